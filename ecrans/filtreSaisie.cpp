/*
 * Screens a field's input in two layers: the event filter drops refused keys and trims an input
 * method's text before the field sees them, while a validator is set on the field itself.
 */
#include "ecrans/filtreSaisie.h"

#include "ecrans/validateurSaisie.h"
#include "regles/saisie.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

bool FiltreSaisie::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::KeyPress) {
        const auto *touche = static_cast<QKeyEvent *>(evenement);
        // Returning true ends the event here, so a refused key never reaches the field.
        return !toucheAdmise(touche->text(),
                             touche->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    }
    if (evenement->type() == QEvent::InputMethod) {
        // A composed text keeps its admitted characters, rather than the
        // validator refusing it whole.
        auto *saisie = static_cast<QInputMethodEvent *>(evenement);
        const QString filtre = texteFiltre(saisie->commitString());
        // The event is rewritten only if characters were dropped, keeping its replacement range.
        if (filtre != saisie->commitString())
            saisie->setCommitString(filtre, saisie->replacementStart(), saisie->replacementLength());
    }
    return QObject::eventFilter(objet, evenement);
}

void filtrerSaisie(QLineEdit *champ)
{
    champ->setValidator(new ValidateurSaisie(champ));
    champ->installEventFilter(new FiltreSaisie(champ));
}
