#include "commun/boites.h"

#include "commun/erreur.h"
#include "commun/messages.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMessageBox>
#include <QWidget>

namespace boites {
namespace {

Recepteur &recepteurCourant()
{
    static Recepteur r;
    return r;
}

// The window a box goes over: the control's own, or the window of the view
// that draws it when it sits in a graphics scene (the client area drawn smaller).
QWidget *fenetreDe(QWidget *w)
{
    QWidget *fenetre = w ? w->window() : nullptr;
    if (const QGraphicsProxyWidget *mandataire = fenetre ? fenetre->graphicsProxyWidget() : nullptr)
        if (mandataire->scene() && !mandataire->scene()->views().isEmpty())
            return mandataire->scene()->views().constFirst()->window();
    return fenetre;
}

void afficher(Boite boite, QWidget *parent, const QString &texte)
{
    if (recepteurCourant()) {
        recepteurCourant()(boite, texte);
        return;
    }
    // Over the control's window: a box whose parent is a titled group would
    // be named by that title for assistive tools.
    QMessageBox boiteQt(boite == Boite::Erreur ? QMessageBox::Critical : QMessageBox::NoIcon,
                        QStringLiteral("Suites"), texteDeBoite(texte), QMessageBox::Ok, fenetreDe(parent));
    // Plain text: a name or a line read from a file is never taken for markup.
    boiteQt.setTextFormat(Qt::PlainText);
    boiteQt.exec();
}

} // namespace

QString texteDeBoite(const QString &texte)
{
    QString lignes = texte;
    lignes.replace(messages::finDeLigne, QChar('\n'));
    QStringList l = lignes.split(QLatin1Char('\n'));
    bool coupe = l.size() > lignesDeBoiteMax;
    if (coupe)
        l.resize(lignesDeBoiteMax);
    lignes = l.join(QLatin1Char('\n'));
    if (lignes.size() > caracteresDeBoiteMax) {
        lignes.truncate(caracteresDeBoiteMax);
        // Never half of a surrogate pair.
        if (lignes.back().isHighSurrogate())
            lignes.chop(1);
        coupe = true;
    }
    if (coupe)
        lignes += QChar(0x2026);
    return lignes;
}

void message(QWidget *parent, const QString &texte) { afficher(Boite::Message, parent, texte); }

void erreur(QWidget *parent, const QString &texte) { afficher(Boite::Erreur, parent, texte); }

Recepteur remplacer(Recepteur recepteur) { return std::exchange(recepteurCourant(), std::move(recepteur)); }

void executer(QWidget *parent, const std::function<void()> &gestionnaire)
{
    erreur::executer([parent](const QString &texte) { erreur(parent, texte); }, gestionnaire);
}

std::function<void()> garde(QWidget *parent, std::function<void()> gestionnaire)
{
    return [parent, g = std::move(gestionnaire)] { executer(parent, g); };
}

} // namespace boites
