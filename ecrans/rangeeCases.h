#pragma once
// The row panel ("Panel1") and its boxes "CaEdit1", "CaEdit2", …, made and
// removed with each game. It shows the rows the game makes, colours the
// checked boxes and hands the pupil's answers back.

#include "ecrans/caseMarquee.h"
#include "regles/rangee.h"

#include <QWidget>

class QLineEdit;

class RangeeCases : public QWidget
{
    Q_OBJECT

public:
    explicit RangeeCases(QWidget *parent);

    // Box k of the row, from 1, or nullptr when it does not exist.
    QLineEdit *caseNumero(int k) const;
    // The last box made, as the boxes are built one by one.
    QLineEdit *derniereCase() const { return m_derniere; }

    // Every box on the panel is replaced by n boxes numbered as their texts.
    void creerCases(int n, const QString &police);
    void retirerCases(int n);
    // The numbers of the row in the boxes; the given ones coloured and locked,
    // the others empty; the keyboard in the first box to fill and the row
    // said, after what is being said.
    void montrerRangee(const Rangee &rangee);
    // Right boxes green, wrong ones red; given boxes keep their colour.
    void colorerVerification(const QList<bool> &justes);
    // The texts of boxes 1, 2, … up to the first missing one.
    QStringList reponses() const;
    void changerPolice(const QString &police);
    // Font sizes of the boxes whose names start with this prefix.
    void calibrer(const QString &prefixe);
    // The boxes that take the keyboard, in their order.
    QList<QLineEdit *> casesARemplir() const;

    // The row as it is said when it shows: « Nouvelle rangée : 12, 15, vide,
    // 21, vide. », the given numbers only.
    static QString phraseRangee(const Rangee &rangee);

signals:
    // Enter in a box: the pupil checks the row.
    void rangeeValidee();

protected:
    bool focusNextPrevChild(bool suivant) override;
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void viderCase(QLineEdit *c);
    void oterCase(QLineEdit *c);
    void ajusterCase(QLineEdit *c);
    void marquer(QLineEdit *c, CaseMarquee::Marque marque);
    // The left or right arrow: the keyboard to the box beside, given ones included.
    bool allerACote(QLineEdit *c, int pas);
    // Names as a screen reader says them, and which boxes take the keyboard.
    void nommerCases();

    QLineEdit *m_derniere = nullptr;
    int m_nbCases = 0;
    // Changes with every row shown or removed: what waited for a row gone does nothing.
    int m_numeroRangee = 0;
};
