/*
 * Puts one pupil's chart above a button that saves it as a PNG. The games and the title live in
 * the drawing widget; the panel keeps only the name, for the file it proposes. Saving draws the
 * chart afresh from those games, so the picture does not depend on the window's size.
 */
#include "enseignant/panneauProgression.h"

#include "commun/boites.h"
#include "enseignant/choixFichier.h"
#include "enseignant/dessinProgression.h"
#include "enseignant/graphiqueProgression.h"
#include "regles/francais.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

PanneauProgression::PanneauProgression(QWidget *parent)
    : QWidget(parent), m_dessin(new DessinProgression(this)),
      m_bouton(new QPushButton(QStringLiteral("Enregistrer l'ima&ge…"), this))
{
    setObjectName(QStringLiteral("PanneauProgression"));
    m_bouton->setObjectName(QStringLiteral("boutonEnregistrerImage"));
    m_bouton->setToolTip(QStringLiteral("Enregistre ce graphique en image PNG, pour l'imprimer ou le joindre à un bilan."));
    // Nothing to save until definir() receives a name.
    m_bouton->setEnabled(false);
    // Enter in the teacher's window must not open a save dialog.
    m_bouton->setAutoDefault(false);
    connect(m_bouton, &QPushButton::clicked, this, [this] { enregistrerImage(); });

    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(m_bouton);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // The stretch gives the chart all the spare height; the button row keeps its own.
    l->addWidget(m_dessin, 1);
    l->addLayout(boutons);
}

// The name decides everything but the games: when empty, there is no title and the button is
// disabled.
void PanneauProgression::definir(const QList<PartieLue> &parties, const QString &nom)
{
    m_nom = nom;
    m_dessin->definir(parties, nom.isEmpty() ? QString() : QStringLiteral("Progression ") + francais::de(nom));
    m_bouton->setEnabled(!nom.isEmpty());
}

bool PanneauProgression::enregistrerImage()
{
    QString chemin = choixFichier::enregistrerSous(this, QStringLiteral("Enregistrer le graphique"),
                                                   QStringLiteral("progression-%1.png").arg(m_nom),
                                                   QStringLiteral("Image PNG (*.png)"));
    if (chemin.isEmpty())
        return false;
    // A typed « bilan » becomes « bilan.png », while « bilan.PNG » is kept as it is.
    if (!chemin.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        chemin += QStringLiteral(".png");
    // 900 × 520 logical pixels at a ratio of 2 give a file of 1800 × 1040.
    const QImage image = graphiqueProgression::dessinerProgression(m_dessin->parties(), tailleImage, 2.0, m_dessin->titre());
    if (image.save(chemin, "PNG"))
        return true;
    boites::erreur(this, QStringLiteral("L'image « %1 » n'a pas pu être enregistrée : choisissez un autre "
                                             "dossier, où vous avez le droit d'écrire.")
                                  .arg(QDir::toNativeSeparators(chemin)));
    return false;
}
