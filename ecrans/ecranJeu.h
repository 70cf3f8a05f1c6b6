#pragma once
// The game screen: the row of boxes in its frame, "Vérifier" and
// "Commencer", the operator over its ellipse, the gauge with the points, and
// the chooser of the boxes' font. It follows the game and hands it what the
// pupil does.

#include "regles/dureePartie.h"
#include "regles/sens.h"

#include <QWidget>

class LabelDessin;
class Forme;
class Partie;
class ChoixPolice;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RangeeCases;

class EcranJeu : public QWidget
{
    Q_OBJECT

public:
    EcranJeu(Partie &partie, QWidget *parent);

    // The operator label over the ellipse: « + 1 », « - 1 ».
    static QString legendeOperateur(Sens sens, int ecart);

    // Widths of the frame, the row panel and the gauge on wide screens.
    void elargir(int cadre, int rangee, int jauge);
    // The face in play shown in the font chooser; the chooser lists the
    // installed faces when first opened.
    void montrerPoliceEnJeu();
    void afficherJauge(PartFaite faite, int points);

    RangeeCases *rangee() const { return m_rangee; }
    QPushButton *boutonVerifier() const { return m_boutonVerifier; }
    QPushButton *boutonCommencer() const { return m_boutonCommencer; }
    ChoixPolice *choixPolice() const { return m_choixPolice; }
    LabelDessin *jauge() const { return m_jauge; }
    QLabel *operateur() const { return m_operateur; }
    Forme *ellipse() const { return m_ellipse; }

private:
    void construire();
    void montrerOperateur(bool montre, Sens sens, int ecart);
    void verifier();
    // The chosen pupil's face is remembered for that pupil and taken back
    // when the pupil is chosen again.
    void reprendrePolice(const QString &police);

    Partie &m_partie;
    // The gauge last drawn, drawn again when its canvas no longer fits.
    struct Jauge
    {
        PartFaite faite{};
        int points = 0;
    } m_jaugeMontree;
    QLabel *m_fleche = nullptr;
    LabelDessin *m_jauge = nullptr;
    QLabel *m_consigne = nullptr;
    QLabel *m_duree = nullptr;
    Forme *m_ellipse = nullptr;
    QLabel *m_operateur = nullptr;
    QLabel *m_invitePolice = nullptr;
    ChoixPolice *m_choixPolice = nullptr;
    QPushButton *m_boutonVerifier = nullptr;
    QPushButton *m_boutonCommencer = nullptr;
    QGroupBox *m_cadreRangee = nullptr;
    RangeeCases *m_rangee = nullptr;
};
