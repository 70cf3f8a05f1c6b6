#pragma once
// A fresh working folder and the bytes of files, with nothing that draws: the
// suites that link the engine alone use these (a widget below the screens
// then fails to link).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

// Makes the current folder a new empty one for the life of the object.
class DossierDeTravail
{
public:
    DossierDeTravail() : m_precedent(QDir::currentPath())
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dossier.path());
    }
    // Inside this folder instead of the system's temporary folder (a network
    // share mounted for the test).
    explicit DossierDeTravail(const QString &parent)
        : m_dossier(parent + QStringLiteral("/essai-XXXXXX")), m_precedent(QDir::currentPath())
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir::setCurrent(m_dossier.path());
    }
    ~DossierDeTravail() { QDir::setCurrent(m_precedent); }
    QString chemin(const QString &relatif = QString()) const
    {
        return relatif.isEmpty() ? m_dossier.path() : m_dossier.filePath(relatif);
    }

private:
    QTemporaryDir m_dossier;
    QString m_precedent;
};

// The bytes of a file, or an empty array when it cannot be read.
inline QByteArray octetsDe(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bytes of a file holding these lines, each ended by CR LF.
inline QByteArray octetsLignes(const QStringList &lignes)
{
    QByteArray o;
    for (const QString &l : lignes)
        o += l.toUtf8() + "\r\n";
    return o;
}

inline void ecrireOctets(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}
