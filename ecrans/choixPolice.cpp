#include "ecrans/choixPolice.h"

#include "ecrans/polices.h"

#include <QFontDatabase>


ChoixPolice::ChoixPolice(QWidget *parent) : QComboBox(parent) {}

void ChoixPolice::remplir()
{
    if (m_remplie)
        return;
    m_remplie = true;
    const QString police = currentText();
    const QSignalBlocker bloque(this);
    addItems(polices::proposees());
    montrer(police);
}

bool ChoixPolice::propose(const QString &police) const
{
    if (m_remplie)
        return findText(police, Qt::MatchFixedString) >= 0;
    return QFontDatabase::hasFamily(police) && polices::dessineChiffres(police);
}

void ChoixPolice::montrer(const QString &police)
{
    // The list's current item is the face on show (none when that face is
    // not listed), never the list's first family under another name.
    const QSignalBlocker bloque(this);
    setCurrentIndex(findText(police, Qt::MatchFixedString));
    setEditText(police);
}

void ChoixPolice::showPopup()
{
    remplir();
    QComboBox::showPopup();
}
