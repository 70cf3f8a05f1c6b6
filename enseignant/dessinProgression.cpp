#include "enseignant/dessinProgression.h"

#include "enseignant/graphiqueProgression.h"

#include <QPainter>

DessinProgression::DessinProgression(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VueProgression"));
    setMinimumSize(360, 220);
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
