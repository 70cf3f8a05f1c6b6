#include "commun/plateforme.h"

#include <QMessageBox>
#include <QWidget>

ErreurSuites::ErreurSuites(const QString &texte)
    : std::runtime_error(texte.toStdString()), m_texte(texte)
{
}

namespace plateforme {
namespace {

Recepteur &recepteurCourant()
{
    static Recepteur r;
    return r;
}

void afficher(Boite boite, QWidget *parent, const QString &texte)
{
    if (recepteurCourant()) {
        recepteurCourant()(boite, texte);
        return;
    }
    QString lignes = texte;
    lignes.replace(QChar(13), QChar('\n'));
    QMessageBox boiteQt(boite == Boite::Erreur ? QMessageBox::Critical : QMessageBox::NoIcon,
                        QStringLiteral("Suites"), lignes, QMessageBox::Ok, parent);
    boiteQt.exec();
}

} // namespace

void message(QWidget *parent, const QString &texte) { afficher(Boite::Message, parent, texte); }

void erreur(QWidget *parent, const QString &texte) { afficher(Boite::Erreur, parent, texte); }

Recepteur remplacer(Recepteur recepteur)
{
    Recepteur ancien = std::move(recepteurCourant());
    recepteurCourant() = std::move(recepteur);
    return ancien;
}

void executer(const std::function<void(const QString &)> &signaler, const std::function<void()> &gestionnaire)
{
    try {
        gestionnaire();
    } catch (const ErreurSuites &e) {
        signaler(e.texte());
    } catch (const std::exception &e) {
        signaler(QStringLiteral("Erreur inattendue : %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        signaler(QStringLiteral("Erreur inattendue."));
    }
}

void executer(QWidget *parent, const std::function<void()> &gestionnaire)
{
    executer([parent](const QString &texte) { erreur(parent, texte); }, gestionnaire);
}

std::function<void()> garde(QWidget *parent, std::function<void()> gestionnaire)
{
    return [parent, g = std::move(gestionnaire)] { executer(parent, g); };
}

int versEntier(const QString &texte)
{
    // Only an optional minus sign and the digits 0 to 9: no blanks, no plus
    // sign, no thousands separator, nothing after a NUL (which the conversion
    // below would stop at), so what is accepted here is what is written back.
    const qsizetype debut = texte.startsWith(QLatin1Char('-')) ? 1 : 0;
    bool chiffres = texte.size() > debut;
    for (qsizetype i = debut; chiffres && i < texte.size(); ++i)
        chiffres = texte.at(i) >= QLatin1Char('0') && texte.at(i) <= QLatin1Char('9');
    bool ok = false;
    const int valeur = chiffres ? texte.toInt(&ok, 10) : 0;
    if (!ok)
        throw ErreurSuites(QStringLiteral("« %1 » n'est pas un nombre entier valide.").arg(texte));
    return valeur;
}

} // namespace plateforme

#include <QCoreApplication>

namespace plateforme {
namespace {
std::function<void()> &terminaisonCourante()
{
    static std::function<void()> t;
    return t;
}
} // namespace

void terminer()
{
    if (terminaisonCourante())
        terminaisonCourante()();
    else
        QCoreApplication::quit();
}

std::function<void()> remplacerTerminaison(std::function<void()> terminaison)
{
    auto ancienne = std::move(terminaisonCourante());
    terminaisonCourante() = std::move(terminaison);
    return ancienne;
}

} // namespace plateforme
