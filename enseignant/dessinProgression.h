#pragma once
// The progress chart of one pupil drawn on a widget, as
// graphiqueProgression draws it.

#include "regles/partieLue.h"

#include <QList>
#include <QWidget>

class DessinProgression : public QWidget
{
    Q_OBJECT

public:
    explicit DessinProgression(QWidget *parent = nullptr);
    void definir(const QList<PartieLue> &parties, const QString &titre);
    const QList<PartieLue> &parties() const { return m_parties; }
    QString titre() const { return m_titre; }
    QSize sizeHint() const override { return {640, 360}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QList<PartieLue> m_parties;
    QString m_titre;
};
