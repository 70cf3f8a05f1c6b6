#pragma once
// What a box of the row or a numeric field of the panel lets in, whatever
// brings it: keys, paste (Ctrl+V, Shift+Insert, the context menu), the X11
// middle-click paste, a drop, an input method. The text the program sets
// itself (setText) is taken as it is.

#include <QObject>

class QLineEdit;

// Drops the keys that are neither editing keys, shortcuts nor admitted
// characters before QLineEdit sees them, and keeps only the admitted
// characters of an input method's text.
class FiltreSaisie : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
};

// Installs it and ValidateurSaisie on the field; they belong to it.
void filtrerSaisie(QLineEdit *champ);
