#pragma once
// The progress chart of one pupil on screen, with a button that saves it as
// a PNG picture for a report or a parents' meeting.

#include "regles/partieLue.h"

#include <QList>

#include <QWidget>

class DessinProgression;
class QPushButton;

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
    DessinProgression *m_dessin;
    QPushButton *m_bouton;
    QString m_nom;
};
