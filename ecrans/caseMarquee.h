#pragma once
// A box of the row that tells right from wrong by a mark as well as by its
// colour: a tick or a cross in its top right corner, black on a white disc,
// so a pupil who does not see red and green apart still reads the check.
// Unchecked, it draws exactly as a plain line edit.

#include <QLineEdit>

class CaseMarquee : public QLineEdit
{
    Q_OBJECT

public:
    enum class Marque { Aucune, Juste, Fausse };

    explicit CaseMarquee(QWidget *parent);

    Marque marque() const { return m_marque; }
    void marquer(Marque marque);
    // Where the mark is drawn, in the box's coordinates.
    QRect zoneMarque() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Marque m_marque = Marque::Aucune;
};
