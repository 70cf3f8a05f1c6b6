#pragma once
// The handbook read inside the program (F1, « Information › Aide »): its
// pages and pictures are built into the program, so it opens offline, from a
// build tree and on every system alike, in a window of its own that the
// keyboard and screen readers can use.

#include <QDialog>
#include <QUrl>

class QPushButton;
class QTextBrowser;

class FenetreAide : public QDialog
{
    Q_OBJECT

public:
    // Where the pages lie, and the first one.
    static const QUrl sommaire;

    // The help window of `parent`, made and shown, or brought to the front
    // when it is already open. It deletes itself when closed.
    static FenetreAide *ouvrir(QWidget *parent);

    QTextBrowser *pages() const { return m_pages; }

private:
    explicit FenetreAide(QWidget *parent);
    void titrer();

    QTextBrowser *m_pages = nullptr;
    QPushButton *m_precedente = nullptr;
};
