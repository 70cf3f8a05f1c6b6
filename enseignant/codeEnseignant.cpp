#include "enseignant/codeEnseignant.h"

#include "commun/fichierTexte.h"
#include "commun/plateforme.h"
#include "classe/dossierClasse.h"

#include <QCryptographicHash>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QRandomGenerator>

#include <array>

namespace {

constexpr int tailleSel = 16;

QString affiche(const QString &chemin) { return QDir::toNativeSeparators(chemin); }

// No early exit on the first differing byte: the time taken says nothing.
bool egales(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

} // namespace

CodeEnseignant::CodeEnseignant(const QString &dossierEleves)
    : m_chemin(dossierClasse::chemin(dossierEleves) + QStringLiteral("reglages.ini"))
{
}

QByteArray CodeEnseignant::empreinte(const QByteArray &sel, const QString &code, int iterations)
{
    QByteArray h = QCryptographicHash::hash(sel + code.toUtf8(), QCryptographicHash::Sha256);
    // Repeated, so that trying every short code on a copied file takes long.
    for (int i = 1; i < iterations; ++i)
        h = QCryptographicHash::hash(h + sel, QCryptographicHash::Sha256);
    return h;
}

CodeEnseignant::Reglages CodeEnseignant::lire() const
{
    Reglages r;
    const std::optional<QStringList> lignes = dossierClasse::lireReglages(m_chemin);
    if (!lignes) {
        r.lisible = false;
        return r;
    }
    bool empreinteVue = false;
    for (const QString &ligne : *lignes) {
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        if (egal < 0)
            continue;
        const QString cle = ligne.first(egal).trimmed();
        const QByteArray valeur = ligne.sliced(egal + 1).trimmed().toLatin1();
        if (cle == QLatin1String("sel"))
            r.sel = QByteArray::fromHex(valeur);
        else if (cle == QLatin1String("iterations"))
            r.iterations = valeur.toInt();
        else if (cle == QLatin1String("empreinte")) {
            r.empreinte = QByteArray::fromHex(valeur);
            empreinteVue = !valeur.isEmpty();
        }
    }
    if (empreinteVue && (r.sel.size() != tailleSel || r.empreinte.size() != 32 || r.iterations < 1))
        r.lisible = false;
    return r;
}

void CodeEnseignant::ecrire(const Reglages &r)
{
    QStringList lignes{QStringLiteral("[code]")};
    if (!r.empreinte.isEmpty())
        lignes << QStringLiteral("sel=") + QString::fromLatin1(r.sel.toHex())
               << QStringLiteral("iterations=") + QString::number(r.iterations)
               << QStringLiteral("empreinte=") + QString::fromLatin1(r.empreinte.toHex());
    fichierTexte::ecrireLignes(m_chemin, lignes);
}

bool CodeEnseignant::codeDefini() const
{
    const Reglages r = lire();
    return !r.lisible || !r.empreinte.isEmpty();
}

QString CodeEnseignant::probleme() const
{
    if (lire().lisible)
        return {};
    return QStringLiteral("Le fichier des réglages de la classe « %1 » est illisible. Pour retirer le code "
                          "de l'enseignant, supprimez ce fichier.")
        .arg(affiche(m_chemin));
}

bool CodeEnseignant::verifierCode(const QString &code) const
{
    const Reglages r = lire();
    if (!r.lisible)
        return false;
    if (r.empreinte.isEmpty())
        return true;
    return egales(empreinte(r.sel, code, r.iterations), r.empreinte);
}

bool CodeEnseignant::definirCode(const QString &ancien, const QString &nouveau)
{
    if (nouveau.isEmpty() || !verifierCode(ancien))
        return false;
    Reglages r;
    std::array<quint32, tailleSel / 4> hasard;
    QRandomGenerator::system()->fillRange(hasard.data(), hasard.size());
    r.sel = QByteArray(reinterpret_cast<const char *>(hasard.data()), tailleSel);
    r.iterations = iterations;
    r.empreinte = empreinte(r.sel, nouveau, r.iterations);
    ecrire(r);
    return true;
}

bool CodeEnseignant::retirerCode(const QString &ancien)
{
    if (!verifierCode(ancien))
        return false;
    ecrire({});
    return true;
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

bool demanderCode(QWidget *parent, const CodeEnseignant &code)
{
    if (!code.codeDefini())
        return true;
    if (const QString p = code.probleme(); !p.isEmpty()) {
        plateforme::message(parent, p);
        return false;
    }
    const QString question = QStringLiteral("Cette commande est réservée à l'enseignant. Tapez le code :");
    const std::optional<QString> tape =
        demandeCourante() ? demandeCourante()(parent, question) : demandeParDialogue(parent, question);
    if (!tape)
        return false;
    if (code.verifierCode(*tape))
        return true;
    plateforme::message(parent, QStringLiteral("Ce code n'est pas le bon : la commande n'est pas faite."));
    return false;
}

} // namespace codeEnseignant
