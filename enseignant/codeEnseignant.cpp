/*
 * Sets, checks and removes the teacher's code, and guards commands with it. The class's settings
 * hold a salt, a number of rounds and the resulting hash, and are read again at each check rather
 * than cached. demanderCode() lets a command through at once when no code is set; otherwise it
 * refuses during a waiting time, asks for the code and compares hashes. A wrong code lengthens the
 * wait and a right one clears it, through a single Tentatives shared by the whole program and kept
 * in memory only.
 */
#include "enseignant/codeEnseignant.h"

#include "commun/boites.h"
#include "classe/reglagesCode.h"

#include <QCryptographicHash>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace {

QString affiche(const QString &chemin) { return QDir::toNativeSeparators(chemin); }

// No early exit on the first differing byte: the time taken says nothing.
bool egales(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Differences pile up: 0x41 against 0x43 leaves 0x02 in diff, and no later byte can clear it.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

// The code given opens these settings: no code set, or this one.
bool ouvre(const reglagesCode::Reglages &r, const QString &code)
{
    // Tested first: settings that could not be read may have an empty hash, which the next test
    // takes for "no code set".
    if (!r.lisible)
        return false;
    if (r.empreinte.isEmpty())
        return true;
    // Uses the number of rounds stored with the hash, not the current constant, so changing the
    // constant leaves existing codes valid.
    return egales(CodeEnseignant::empreinte(r.sel, code, r.iterations), r.empreinte);
}

} // namespace

CodeEnseignant::CodeEnseignant(const DossierClasse &classe) : m_chemin(reglagesCode::chemin(classe)) {}

QByteArray CodeEnseignant::empreinte(const QByteArray &sel, const QString &code, int iterations)
{
    // This is the first round, hence the loop from 1: three iterations make three hashes in all,
    // and 0 or 1 makes just this one.
    QByteArray h = QCryptographicHash::hash(sel + code.toUtf8(), QCryptographicHash::Sha256);
    // Repeated, so that trying every short code on a copied file takes long.
    for (int i = 1; i < iterations; ++i)
        h = QCryptographicHash::hash(h + sel, QCryptographicHash::Sha256);
    return h;
}

bool CodeEnseignant::codeDefini() const { return reglagesCode::lire(m_chemin).codeDefini(); }

QString CodeEnseignant::probleme() const
{
    if (reglagesCode::lire(m_chemin).lisible)
        return {};
    return QStringLiteral("Le fichier des réglages de la classe « %1 » est illisible ou abîmé. Pour retirer le "
                          "code de l'enseignant, supprimez ce fichier.")
        .arg(affiche(m_chemin));
}

bool CodeEnseignant::verifierCode(const QString &code) const { return ouvre(reglagesCode::lire(m_chemin), code); }

bool CodeEnseignant::definirCode(const QString &ancien, const QString &nouveau)
{
    if (nouveau.size() < longueurMin)
        return false;
    bool fait = false;
    reglagesCode::modifier(m_chemin, [&](reglagesCode::Reglages &r) {
        // The old code is checked against the very settings being changed, not an earlier reading.
        // When no code is set, whatever is given as the old one passes.
        if (!ouvre(r, ancien))
            return false;
        // Drawn as 32-bit words, four for a 16-byte salt. tailleSel must stay a multiple of 4,
        // since that many bytes are copied from the array below.
        std::array<quint32, reglagesCode::tailleSel / 4> hasard;
        QRandomGenerator::system()->fillRange(hasard.data(), hasard.size());
        r.sel = QByteArray(reinterpret_cast<const char *>(hasard.data()), reglagesCode::tailleSel);
        r.iterations = iterations;
        r.empreinte = empreinte(r.sel, nouveau, r.iterations);
        return fait = true;
    });
    return fait;
}

bool CodeEnseignant::retirerCode(const QString &ancien)
{
    bool fait = false;
    reglagesCode::modifier(m_chemin, [&](reglagesCode::Reglages &r) {
        if (!ouvre(r, ancien))
            return false;
        // The salt and the rounds go back to their defaults along with the hash.
        r = {};
        return fait = true;
    });
    return fait;
}

Tentatives::Tentatives(Horloge horloge) : m_horloge(std::move(horloge)) {}

std::chrono::milliseconds Tentatives::maintenant() const
{
    if (m_horloge)
        return m_horloge();
    // A steady clock: changing the computer's time neither shortens nor lengthens the wait.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

int Tentatives::attenteRestante() const
{
    const std::chrono::milliseconds reste = m_prochainEssai - maintenant();
    if (m_echecs == 0 || reste.count() <= 0)
        return 0;
    // Rounded up, so 1 ms left gives 1 s and 1001 ms gives 2 s; 0 is returned only once the wait
    // is over.
    return int((reste.count() + 999) / 1000);
}

int Tentatives::echec()
{
    // Doubling from 1 s; the count stops growing long past the cap, so it
    // never overflows however many codes are tried.
    m_echecs = std::min(m_echecs + 1, 31);
    // Failures in a row give 1, 2, 4, 8 s and so on up to attenteMax; the third shifts by 2, hence
    // 4 s.
    const std::chrono::seconds attente = std::min<std::chrono::seconds>(
        std::chrono::seconds(1LL << (m_echecs - 1)), attenteMax);
    m_prochainEssai = maintenant() + attente;
    return int(attente.count());
}

void Tentatives::reussite()
{
    m_echecs = 0;
    m_prochainEssai = std::chrono::milliseconds(0);
}

namespace codeEnseignant {
namespace {

Demande &demandeCourante()
{
    static Demande d;
    return d;
}

std::optional<QString> demandeParDialogue(QWidget *parent, const QString &question)
{
    bool ok = false;
    const QString code = QInputDialog::getText(parent, QStringLiteral("Code de l'enseignant"), question,
                                               QLineEdit::Password, QString(), &ok);
    // Giving up is told apart from an empty text confirmed with OK, which is checked like any
    // other code.
    if (!ok)
        return std::nullopt;
    return code;
}

} // namespace

Demande remplacerDemande(Demande demande)
{
    Demande ancienne = std::move(demandeCourante());
    demandeCourante() = std::move(demande);
    return ancienne;
}

Tentatives &tentatives()
{
    static Tentatives t;
    return t;
}

// Does not block: returns the sentence to show, or an empty text when a code may be tried now.
QString attendre()
{
    const int reste = tentatives().attenteRestante();
    if (reste == 0)
        return {};
    return QStringLiteral("Trop de codes faux : attendez encore %1 seconde%2 avant de taper le code.")
        .arg(reste)
        .arg(reste > 1 ? QStringLiteral("s") : QString());
}

// Also records the failure, so it must be called once for each wrong code, not just to get the
// wording.
QString codeFaux(const QString &texte)
{
    const int attente = tentatives().echec();
    return texte + QStringLiteral(" Attendez %1 seconde%2 avant de réessayer.")
                       .arg(attente)
                       .arg(attente > 1 ? QStringLiteral("s") : QString());
}

bool demanderCode(QWidget *parent, const CodeEnseignant &code)
{
    if (!code.codeDefini())
        return true;
    if (const QString p = code.probleme(); !p.isEmpty()) {
        boites::message(parent, p);
        return false;
    }
    if (const QString a = attendre(); !a.isEmpty()) {
        boites::message(parent, a);
        return false;
    }
    const QString question = QStringLiteral("Cette commande est réservée à l'enseignant. Tapez le code :");
    const std::optional<QString> tape =
        demandeCourante() ? demandeCourante()(parent, question) : demandeParDialogue(parent, question);
    // Giving up refuses the command but counts as no failure, so the wait does not grow.
    if (!tape)
        return false;
    if (code.verifierCode(*tape)) {
        tentatives().reussite();
        return true;
    }
    boites::message(parent, codeFaux(QStringLiteral("Ce code n'est pas le bon : la commande n'est pas faite.")));
    return false;
}

} // namespace codeEnseignant
