#pragma once
// The designer's shape: an outlined rectangle or ellipse.

#include <QWidget>

// An outlined figure: black outline, white fill.
class Forme : public QWidget
{
    Q_OBJECT
public:
    enum class Genre { Rectangle, Ellipse };
    Forme(Genre genre, QWidget *parent);
    Genre genre() const { return m_genre; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Genre m_genre;
};
