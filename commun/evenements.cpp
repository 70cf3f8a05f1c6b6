/*
 * Gives a widget up to three callbacks through a single event filter, kept as its child. Each
 * registration finds or creates that filter and sets one slot, so registering again replaces the
 * earlier callback. Qt shows the filter the widget's events first, and an event it does not stop
 * goes on to the widget.
 */
#include "commun/evenements.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

class FiltreEvenements : public QObject
{
public:
    static FiltreEvenements *de(QWidget *w)
    {
        FiltreEvenements *f = nullptr;
        // The widget's children serve as the registry: w must not be null, and the filter is
        // destroyed with it.
        for (QObject *enfant : w->children())
            if ((f = dynamic_cast<FiltreEvenements *>(enfant)))
                break;
        if (!f) {
            f = new FiltreEvenements(w);
            w->installEventFilter(f);
        }
        return f;
    }

    std::function<void(QChar &)> touche;
    std::function<void()> doubleClic;
    std::function<void()> sortie;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            if (touche) {
                auto *k = static_cast<QKeyEvent *>(e);
                // Keys without text, such as the arrows, skip the callback and go straight to the
                // widget.
                if (k->text().size() == 1) {
                    QChar c = k->text().at(0);
                    touche(c);
                    if (c.isNull())
                        return true;
                }
            }
            break;
        case QEvent::MouseButtonDblClick:
            if (doubleClic) {
                doubleClic();
                // Stopped here, so the widget's own double-click action does not run as well.
                return true;
            }
            break;
        case QEvent::FocusOut: {
            // Leaving a field is moving to another control: a window taking
            // the focus, or a menu opening, leaves the field as it was.
            const Qt::FocusReason raison = static_cast<QFocusEvent *>(e)->reason();
            if (sortie && raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason)
                sortie();
            // Not stopped: the widget must still handle its own loss of focus.
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    explicit FiltreEvenements(QObject *parent) : QObject(parent) {}
};

} // namespace

namespace evenements {

void surTouche(QWidget *w, std::function<void(QChar &)> rappel) { FiltreEvenements::de(w)->touche = std::move(rappel); }

void surDoubleClic(QWidget *w, std::function<void()> rappel)
{
    FiltreEvenements::de(w)->doubleClic = std::move(rappel);
}

void surSortie(QWidget *w, std::function<void()> rappel) { FiltreEvenements::de(w)->sortie = std::move(rappel); }

} // namespace evenements
