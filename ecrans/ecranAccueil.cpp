/*
 * Builds the start panel and ties its widgets to Partie, which holds the game's state. Clicks,
 * Enter and edits go out as calls to jouer, inscrire and choisirEleve; what comes back arrives as
 * signals that refill the chooser, write the history and switch the play button. The prompt in the
 * chooser is ordinary edit text, so an event filter and blocked signals keep it from mixing with
 * typed names or passing for a choice.
 */
#include "ecrans/ecranAccueil.h"

#include "commun/evenements.h"
#include "commun/miseEnForme.h"
#include "commun/boites.h"
#include "jeu/partie.h"
#include "classe/registre.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace miseEnForme;

namespace {

const QString invite = QStringLiteral("Qui joue ?");

// A chooser still showing the program's text (« Qui joue ? ») has it
// selected at the first typed letter, which then replaces it.
class InvitationRemplacee : public QObject
{
public:
    using QObject::QObject;

protected:
    // Selects the prompt, then lets the key through, so the line edit replaces the selection with
    // the letter. That letter marks the text as modified, so the second one is added normally. A
    // listed name is left alone, as are keys without visible text, such as arrows or space.
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        auto *choix = qobject_cast<QComboBox *>(objet);
        if (choix && choix->lineEdit() && event->type() == QEvent::KeyPress
            && !static_cast<QKeyEvent *>(event)->text().trimmed().isEmpty() && !choix->lineEdit()->isModified()
            && choix->findText(choix->currentText()) < 0)
            choix->lineEdit()->selectAll();
        return QObject::eventFilter(objet, event);
    }
};

} // namespace

// construire() comes first: the connections need its widgets, and its setEditText then runs before
// editTextChanged is connected, so the prompt never reaches choisirEleve.
EcranAccueil::EcranAccueil(Partie &partie, QWidget *parent) : QWidget(parent), m_partie(partie)
{
    construire();

    connect(m_boutonJouer, &QPushButton::clicked, this, boites::garde(this, [this] { m_partie.jouer(); }));
    connect(m_boutonInscrire, &QPushButton::clicked, this,
            boites::garde(this, [this] { m_partie.inscrire(m_nomNouveau->text()); }));
    // Every typed key and every pick is a choice; the program's own refill of
    // the list goes through with the signals blocked.
    connect(m_choixEleve, &QComboBox::editTextChanged, this,
            boites::garde(this, [this] { m_partie.choisirEleve(m_choixEleve->currentText()); }));
    evenements::surDoubleClic(m_nomNouveau, boites::garde(this, [this] { m_nomNouveau->clear(); }));
    // From the keyboard: Enter registers the typed name; Enter in the chooser
    // takes the pupil and hands the keyboard to "Jouer"; Tab leaves the history.
    connect(m_nomNouveau, &QLineEdit::returnPressed, this,
            boites::garde(this, [this] { m_partie.inscrire(m_nomNouveau->text()); }));
    connect(m_choixEleve->lineEdit(), &QLineEdit::returnPressed, this, boites::garde(this, [this] {
                m_partie.choisirEleve(m_choixEleve->currentText());
                // Read after choisirEleve, since jouerPermisChange may have switched the button
                // during that call.
                if (m_boutonJouer->isEnabled())
                    m_boutonJouer->setFocus(Qt::OtherFocusReason);
            }));
    m_choixEleve->installEventFilter(new InvitationRemplacee(m_choixEleve));
    m_historique->setTabChangesFocus(true);

    connect(&m_partie, &Partie::elevesListes, this, &EcranAccueil::listerEleves);
    connect(&m_partie, &Partie::historiqueChange, m_historique, &QPlainTextEdit::setPlainText);
    connect(&m_partie, &Partie::historiqueAllonge, m_historique, &QPlainTextEdit::appendPlainText);
    connect(&m_partie, &Partie::jouerPermisChange, m_boutonJouer, &QPushButton::setEnabled);
}

void EcranAccueil::construire()
{
    poserPanneau(this, "Entree", 8, 8, 984, 410, 0x00FFDDDD);
    m_embleme = image(this, "Image1", 8, 6, 127, 127, ":/embleme.png");
    // Must stay editable: lineEdit() is null otherwise, and the constructor connects to it.
    m_choixEleve = liste(this, "ComboBox1", 42, 152, 288, 50, true);
    appliquer(m_choixEleve, {"Times New Roman", 37, violet}, QPalette::Text);
    m_choixEleve->setEditText(invite);
    m_historique = creer<QPlainTextEdit>(this, "Memo1", 363, 72, 608, 328);
    appliquer(m_historique, {"Times New Roman", 16, noir}, QPalette::Text);
    fond(m_historique, 0x00CFFFD0, QPalette::Base);
    m_historique->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_historique->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Shown, never edited: the history is the pupil's file, not this box.
    m_historique->setReadOnly(true);
    const Police jouerGras{"Times New Roman", 48, noir, true};
    m_boutonJouer = bouton(this, "BitBtn1", 112, 224, 155, 150, QStringLiteral("Jouer"), &jouerGras);
    // Stays disabled until jouerPermisChange enables it.
    m_boutonJouer->setEnabled(false);
    m_nomNouveau = creer<QLineEdit>(this, "Edit2", 153, 24, 254, 29);
    m_nomNouveau->setText(registre::inviteInscription);
    appliquer(m_nomNouveau, {"Times New Roman", 21, noir}, QPalette::Text);
    fond(m_nomNouveau, 0x00EDEEFC, QPalette::Base);
    const Police times21gras{"Times New Roman", 21, noir, true};
    m_boutonInscrire = bouton(this, "Button5", 233, 61, 94, 26, QStringLiteral("Inscrire"), &times21gras);
}

// Changes widths only. With largeursPour(1280), 985 and 608 each gain 226: the history then ends
// at 363 + 834 = 1197 in a panel of 1211, the same 14 pixel margin as designed.
void EcranAccueil::elargir(int panneau, int historique)
{
    resize(panneau, height());
    m_historique->resize(historique, m_historique->height());
}

void EcranAccueil::listerEleves(const QStringList &noms)
{
    const QSignalBlocker bloque(m_choixEleve);
    m_choixEleve->clear();
    m_choixEleve->addItems(noms);
    // Filling an empty combo box can select its first name, so the selection is removed; this also
    // empties the text, hence the prompt goes in last. setEditText resets the modified flag too,
    // which rearms InvitationRemplacee.
    m_choixEleve->setCurrentIndex(-1);
    m_choixEleve->setEditText(invite);
}
