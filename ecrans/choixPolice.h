#pragma once
// The chooser of the boxes' font ("ComboBox5"). Listing the installed faces
// opens every one of them, which on a computer with many fonts takes seconds
// and megabytes: the list is filled when the chooser is first opened, never
// at start-up. Until then the face on show is its text, and works as it is.

#include <QComboBox>

class ChoixPolice : public QComboBox
{
    Q_OBJECT

public:
    explicit ChoixPolice(QWidget *parent);

    bool remplie() const { return m_remplie; }
    // The faces that draw digits (polices::proposees), once; the face on show
    // stays, as the current item when listed.
    void remplir();
    // A face the list offers, or would offer once filled: only those are
    // remembered for a pupil, not the letters typed on the way to a name.
    bool propose(const QString &police) const;
    // The face on show, without a change signal.
    void montrer(const QString &police);
    void showPopup() override;

private:
    bool m_remplie = false;
};
