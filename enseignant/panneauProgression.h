#pragma once
// The progress chart of one pupil on screen, with a button that saves it as
// a PNG picture for a report or a parents' meeting.

#include "regles/partieLue.h"

#include <QWidget>

class QPushButton;

class VueProgression : public QWidget
{
    Q_OBJECT

public:
    explicit VueProgression(QWidget *parent = nullptr);
    void definir(const QList<PartieLue> &parties, const QString &titre);
    const QList<PartieLue> &parties() const { return m_parties; }
    QString titre() const { return m_titre; }
    QSize sizeHint() const override { return {640, 360}; }

protected:
    void paintEvent(QPaintEvent *) override;
    // The game under the mouse and what its level asks (graphiqueProgression::aideA).
    bool event(QEvent *e) override;

private:
    QList<PartieLue> m_parties;
    QString m_titre;
};

class PanneauProgression : public QWidget
{
    Q_OBJECT

public:
    explicit PanneauProgression(QWidget *parent = nullptr);

    // The pupil shown; an empty name shows an empty chart.
    void definir(const QList<PartieLue> &parties, const QString &nom);

    // Asks where (choixFichier) and writes the picture; false when the
    // teacher gave up or the file could not be written (said in a box).
    bool enregistrerImage();

    // The saved picture: a print-friendly size, twice the pixels.
    static constexpr QSize tailleImage{900, 520};

    QPushButton *boutonEnregistrer() const { return m_bouton; }

private:
    VueProgression *m_vue;
    QPushButton *m_bouton;
    QString m_nom;
};
