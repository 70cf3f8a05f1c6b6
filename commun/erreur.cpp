/*
 * Turns an exception thrown by a handler into a text for signaler, then returns normally.
 */
#include "commun/erreur.h"

ErreurSuites::ErreurSuites(const QString &texte)
    : std::runtime_error(texte.toStdString()), m_texte(texte)
{
}

namespace erreur {

void executer(const std::function<void(const QString &)> &signaler, const std::function<void()> &gestionnaire)
{
    try {
        gestionnaire();
    } catch (const ErreurSuites &e) {
        // Caught before its base std::exception, which would put the unexpected-error prefix
        // before this text.
        signaler(e.texte());
    } catch (const std::exception &e) {
        signaler(QStringLiteral("Erreur inattendue : %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        signaler(QStringLiteral("Erreur inattendue."));
    }
}

} // namespace erreur
