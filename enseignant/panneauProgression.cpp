#include "enseignant/panneauProgression.h"

#include "commun/plateforme.h"
#include "enseignant/choixFichier.h"
#include "enseignant/graphiqueProgression.h"
#include "regles/francais.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QToolTip>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

VueProgression::VueProgression(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VueProgression"));
    setMinimumSize(360, 220);
}

void VueProgression::definir(const QList<PartieLue> &parties, const QString &titre)
{
    m_parties = parties;
    m_titre = titre;
    update();
}

void VueProgression::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    graphiqueProgression::peindre(p, m_parties, rect(), m_titre);
}

bool VueProgression::event(QEvent *e)
{
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);
    const auto *aide = static_cast<QHelpEvent *>(e);
    const QString texte = graphiqueProgression::aideA(m_parties, size(), aide->pos());
    if (texte.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(aide->globalPos(), texte, this);
    return true;
}

PanneauProgression::PanneauProgression(QWidget *parent)
    : QWidget(parent), m_vue(new VueProgression(this)),
      m_bouton(new QPushButton(QStringLiteral("Enregistrer l'image…"), this))
{
    setObjectName(QStringLiteral("PanneauProgression"));
    m_bouton->setObjectName(QStringLiteral("boutonEnregistrerImage"));
    m_bouton->setToolTip(QStringLiteral("Enregistre ce graphique en image PNG, pour l'imprimer ou le joindre à un bilan."));
    m_bouton->setEnabled(false);
    connect(m_bouton, &QPushButton::clicked, this, [this] { enregistrerImage(); });

    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(m_bouton);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_vue, 1);
    l->addLayout(boutons);
}

void PanneauProgression::definir(const QList<PartieLue> &parties, const QString &nom)
{
    m_nom = nom;
    m_vue->definir(parties, nom.isEmpty() ? QString() : QStringLiteral("Progression ") + francais::de(nom));
    m_bouton->setEnabled(!nom.isEmpty());
}

bool PanneauProgression::enregistrerImage()
{
    QString chemin = choixFichier::enregistrerSous(this, QStringLiteral("Enregistrer le graphique"),
                                                   QStringLiteral("progression-%1.png").arg(m_nom),
                                                   QStringLiteral("Image PNG (*.png)"));
    if (chemin.isEmpty())
        return false;
    if (!chemin.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        chemin += QStringLiteral(".png");
    const QImage image = graphiqueProgression::dessinerProgression(m_vue->parties(), tailleImage, 2.0, m_vue->titre());
    if (image.save(chemin, "PNG"))
        return true;
    plateforme::erreur(this, QStringLiteral("L'image « %1 » n'a pas pu être enregistrée : choisissez un autre "
                                             "dossier, où vous avez le droit d'écrire.")
                                  .arg(QDir::toNativeSeparators(chemin)));
    return false;
}
