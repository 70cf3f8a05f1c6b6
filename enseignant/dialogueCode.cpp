/*
 * Builds a dialog that sets, changes or removes the teacher's code, with CodeEnseignant doing the
 * storing. Both button actions follow one path: refuse if the settings have a problem, wait out
 * earlier wrong tries, run the change inside boites::executer, then reset the count of tries,
 * refresh the fields and announce the result. actualiser() is the one place where the widgets are
 * brought in line with the stored state, at construction and after each successful change.
 */
#include "enseignant/dialogueCode.h"

#include "commun/boites.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *champCode(QWidget *parent, const QString &nom)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(nom);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

} // namespace

DialogueCode::DialogueCode(const DossierClasse &classe, QWidget *parent)
    : QDialog(parent), m_code(classe), m_etat(new QLabel(this)),
      m_ancien(champCode(this, QStringLiteral("codeAncien"))),
      m_nouveau(champCode(this, QStringLiteral("codeNouveau"))),
      m_confirmation(champCode(this, QStringLiteral("codeConfirmation"))),
      m_libelleAncien(new QLabel(QStringLiteral("Code actuel :"), this)),
      m_enregistrer(new QPushButton(QStringLiteral("Enregistrer le code"), this)),
      m_retirer(new QPushButton(QStringLiteral("Retirer le code"), this))
{
    setObjectName(QStringLiteral("DialogueCode"));
    setWindowTitle(QStringLiteral("Code de l'enseignant"));
    m_etat->setWordWrap(true);
    m_enregistrer->setObjectName(QStringLiteral("boutonEnregistrerCode"));
    m_retirer->setObjectName(QStringLiteral("boutonRetirerCode"));
    auto *fermer = new QPushButton(QStringLiteral("Fermer"), this);

    auto *champs = new QFormLayout;
    // A label put in a form by hand names its field only as its buddy.
    m_libelleAncien->setBuddy(m_ancien);
    champs->addRow(m_libelleAncien, m_ancien);
    champs->addRow(QStringLiteral("Nouveau code :"), m_nouveau);
    champs->addRow(QStringLiteral("Nouveau code, encore :"), m_confirmation);
    auto *boutons = new QHBoxLayout;
    boutons->addWidget(m_enregistrer);
    boutons->addWidget(m_retirer);
    boutons->addStretch();
    boutons->addWidget(fermer);
    auto *l = new QVBoxLayout(this);
    // Never smaller than its fields need.
    l->setSizeConstraint(QLayout::SetMinimumSize);
    l->addWidget(m_etat);
    l->addLayout(champs);
    l->addLayout(boutons);

    connect(m_enregistrer, &QPushButton::clicked, this, [this] { enregistrer(); });
    connect(m_retirer, &QPushButton::clicked, this, [this] { retirer(); });
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    // Last, because it needs the widgets placed in the layout: it shows or hides the old code's
    // row and then measures sizeHint().
    actualiser();
}

void DialogueCode::actualiser()
{
    const bool defini = m_code.codeDefini();
    const QString probleme = m_code.probleme();
    // A problem takes precedence over both states: its text is shown whatever codeDefini()
    // answered.
    m_etat->setText(!probleme.isEmpty() ? probleme
                    : defini ? QStringLiteral("Un code est en place : « Niveau précédent », « Niveau suivant », "
                                            "« Paramètres individuels » et le tableau de la classe le demandent.")
                           : QStringLiteral("Aucun code : les commandes de l'enseignant sont ouvertes à tous."));
    m_libelleAncien->setVisible(defini);
    m_ancien->setVisible(defini);
    m_retirer->setEnabled(defini);
    m_ancien->clear();
    m_nouveau->clear();
    m_confirmation->clear();
    // The old code's row may have come: the dialog grows to hold every field
    // at its height rather than squeezing them.
    if (layout()) {
        // activate() makes the layout take in the row just shown or hidden before sizeHint() is
        // read. expandedTo() takes the larger of each side, so this step does not shrink the
        // dialog: 500 × 200 with a hint of 420 × 240 becomes 500 × 240.
        layout()->activate();
        resize(size().expandedTo(sizeHint()));
    }
}

// The old code is a code typed like any other: wrong ones make the next try
// wait, as at the commands.
bool DialogueCode::attendreAvantEssai()
{
    // With no code set there is nothing to guess, so no wait applies.
    if (!m_code.codeDefini())
        return true;
    // An empty text means no wait is running; otherwise it is the message to show.
    const QString a = codeEnseignant::attendre();
    if (a.isEmpty())
        return true;
    boites::message(this, a);
    return false;
}

void DialogueCode::ancienFaux(const QString &texte) { boites::message(this, codeEnseignant::codeFaux(texte)); }

bool DialogueCode::enregistrer()
{
    if (const QString p = m_code.probleme(); !p.isEmpty()) {
        boites::message(this, p);
        return false;
    }
    // Typing mistakes are looked for before the old code is tried, so an empty, mismatched or
    // short new code does not count as a wrong try.
    if (m_nouveau->text().isEmpty()) {
        boites::message(this, QStringLiteral("Tapez le nouveau code deux fois."));
        return false;
    }
    if (m_nouveau->text() != m_confirmation->text()) {
        boites::message(this, QStringLiteral("Les deux nouveaux codes ne sont pas les mêmes : tapez-les encore."));
        return false;
    }
    if (m_nouveau->text().size() < CodeEnseignant::longueurMin) {
        boites::message(this, QStringLiteral("Le code doit compter au moins %1 caractères (lettres, chiffres "
                                                 "ou signes) : choisissez-en un plus long.")
                                      .arg(CodeEnseignant::longueurMin));
        return false;
    }
    if (!attendreAvantEssai())
        return false;
    // Stays false if definirCode() throws before the assignment, so the success steps below are
    // skipped.
    bool fait = false;
    boites::executer(this, [&] {
        fait = m_code.definirCode(m_ancien->text(), m_nouveau->text());
        if (!fait)
            ancienFaux(QStringLiteral("Le code actuel n'est pas le bon : rien n'est changé."));
    });
    if (fait) {
        codeEnseignant::tentatives().reussite();
        // Empties the three fields before the message box opens, so the codes do not stay in them
        // while it is shown.
        actualiser();
        boites::message(this, QStringLiteral("Le code est enregistré."));
    }
    return fait;
}

// Same path as enregistrer() without the checks on a new code: only the old code's field is read.
// After success actualiser() hides that field and disables the button.
bool DialogueCode::retirer()
{
    if (const QString p = m_code.probleme(); !p.isEmpty()) {
        boites::message(this, p);
        return false;
    }
    if (!attendreAvantEssai())
        return false;
    bool fait = false;
    boites::executer(this, [&] {
        fait = m_code.retirerCode(m_ancien->text());
        if (!fait)
            ancienFaux(QStringLiteral("Le code actuel n'est pas le bon : le code reste en place."));
    });
    if (fait) {
        codeEnseignant::tentatives().reussite();
        actualiser();
        boites::message(this, QStringLiteral("Le code est retiré : les commandes ne le demandent plus."));
    }
    return fait;
}
