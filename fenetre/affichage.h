#pragma once
// The menu "Affichage": « Plein écran » (F11) draws the whole window larger
// until it fills the screen, the layout's proportions kept; « Agrandir »,
// « Réduire » and « Taille normale » (Ctrl++, Ctrl+−, Ctrl+0) zoom within
// sane bounds. The choice is kept on this computer (ajustement::Reglage) and
// taken again at the next start. At the designed size nothing changes.

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QGraphicsProxyWidget;
class QGraphicsView;
class QMainWindow;
class QMenuBar;
class QWidget;

class Affichage : public QObject
{
    Q_OBJECT

public:
    // ajusterLargeurs: widens the window's controls for the screen as it is
    // seen at the new factor.
    Affichage(QMainWindow *fenetre, std::function<void()> ajusterLargeurs);

    // Adds the menu after the others.
    void construireMenu(QMenuBar *menu);
    // The first show, at the factor start-up applied (ajustement::preparerEchelle).
    void montrer(bool plein);

    void basculerPleinEcran();
    void pleinEcran(bool plein);
    void agrandir();
    void reduire();
    void tailleNormale();

    QAction *actionPleinEcran() const { return m_pleinEcran; }
    // Below factor 1, the view that draws the client area smaller (else none).
    QGraphicsView *vue() const;

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    // Draws every window at the factor, in full screen or in a window, and
    // keeps the choice; zoom 0 stores no zoom (the window fits any screen).
    void appliquer(double facteur, bool plein, double zoomRetenu);
    // Below 1, the client area drawn smaller by a view; at 1 and above, the
    // client area as it is (Qt draws it larger).
    void reduireClient(double echelle);
    void montrerFenetre(bool plein);
    // The control with the keyboard, the client's own when the view draws it.
    QWidget *clavier() const;
    // Gives it the keyboard back, through the view when it draws the client area.
    void rendreClavier(QWidget *clavier);

    QMainWindow *m_fenetre;
    std::function<void()> m_ajusterLargeurs;
    QAction *m_pleinEcran = nullptr;
    QPointer<QWidget> m_client;
    QPointer<QGraphicsView> m_vue;
    QGraphicsProxyWidget *m_mandataire = nullptr;
};
