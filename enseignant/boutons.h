#pragma once
// The buttons of the teacher's windows: named, with a tooltip, and never a
// dialog's default, so that Enter in the table or a field presses none.

#include <QPushButton>

namespace boutons {

inline QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte, const QString &aide)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setToolTip(aide);
    b->setAutoDefault(false);
    return b;
}

} // namespace boutons
