/*
 * Keeps one pupil's games and a title and passes them to graphiqueProgression, which paints the
 * chart over rect() and, from the same games and size(), finds the help text under the mouse.
 */
#include "enseignant/dessinProgression.h"

#include "enseignant/graphiqueProgression.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

DessinProgression::DessinProgression(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VueProgression"));
    // Narrow enough that the chart and the two boxes beside it fit an
    // 800-pixel screen without scrolling.
    setMinimumSize(300, 220);
}

void DessinProgression::definir(const QList<PartieLue> &parties, const QString &titre)
{
    m_parties = parties;
    m_titre = titre;
    update();
}

void DessinProgression::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    graphiqueProgression::peindre(p, m_parties, rect(), m_titre);
}

bool DessinProgression::event(QEvent *e)
{
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);
    const auto *aide = static_cast<QHelpEvent *>(e);
    const QString texte = graphiqueProgression::aideA(m_parties, size(), aide->pos());
    // An empty text means there is nothing to explain at this point, so a tip left from another
    // point is taken down.
    if (texte.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(aide->globalPos(), texte, this);
    return true;
}
