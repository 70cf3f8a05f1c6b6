#include "commun/plateforme.h"

#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMessageBox>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
                        QStringLiteral("Suites"), texteDeBoite(texte), QMessageBox::Ok,
                        fenetreDe(parent));
    // Plain text: a name or a line read from a file is never taken for markup.
    boiteQt.setTextFormat(Qt::PlainText);
    boiteQt.exec();
}

} // namespace

QString texteDeBoite(const QString &texte)
{
    QString lignes = texte;
    lignes.replace(QChar(13), QChar('\n'));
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

void synchroniserDossier(const QString &dossier)
{
#ifdef Q_OS_WIN
    Q_UNUSED(dossier);
#else
    const int d = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0)
        return;
    ::fsync(d);
    ::close(d);
#endif
}

bool processusVivant(qint64 pid)
{
#ifdef Q_OS_WIN
    HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!h)
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool vivant = ::GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
    ::CloseHandle(h);
    return vivant;
#else
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

void rafraichir(const QString &chemin)
{
#ifdef Q_OS_LINUX
    // AT_STATX_FORCE_SYNC: the kernel asks the server (FUSE, NFS, CIFS) even
    // while its copy of the attributes has not expired; the new size then
    // bounds the next read.
    struct statx etat;
    ::statx(AT_FDCWD, QFile::encodeName(chemin).constData(), AT_STATX_FORCE_SYNC, STATX_SIZE | STATX_MTIME, &etat);
#else
    Q_UNUSED(chemin);
#endif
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
