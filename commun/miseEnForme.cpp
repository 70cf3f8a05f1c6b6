#include "commun/miseEnForme.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace miseEnForme {

namespace {

class LargeurAuPremierAffichage : public QObject
{
public:
    LargeurAuPremierAffichage(QLabel *label, const QFont &police, const QString &texte)
        : QObject(label), m_police(police), m_texte(texte), m_largeur(label->width())
    {
    }

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *label = static_cast<QLabel *>(objet);
            const int largeurTexte = QFontMetrics(m_police).horizontalAdvance(m_texte);
            if (largeurTexte > m_largeur && label->width() == m_largeur)
                label->resize(largeurTexte, label->height());
            objet->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QFont m_police;
    QString m_texte;
    int m_largeur;
};

// A button's text in the face actually drawn: a computer without the designed
// face draws another one, often wider (Wine has neither Times New Roman nor
// Arial), and the button keeps its designed size: the text gets a smaller
// size until it fits between the button's margins, rather than lose letters.
class TexteDansLeBouton : public QObject
{
public:
    explicit TexteDansLeBouton(QPushButton *bouton) : QObject(bouton) {}

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *bouton = static_cast<QPushButton *>(objet);
            const int place = bouton->width() - 2 * bouton->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, bouton);
            QFont police = bouton->font();
            constexpr int pixelsMin = 8;
            while (police.pixelSize() > pixelsMin && QFontMetrics(police).horizontalAdvance(bouton->text()) > place)
                police.setPixelSize(police.pixelSize() - 1);
            if (police != bouton->font())
                bouton->setFont(police);
            objet->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void appliquer(QWidget *w, const Police &p, QPalette::ColorRole role)
{
    QFont f(QString::fromLatin1(p.nom));
    f.setPixelSize(p.pixels);
    f.setBold(p.gras);
    f.setItalic(p.italique);
    f.setStyleStrategy(QFont::PreferDefault);
    w->setFont(f);
    // Active and inactive only: a disabled control keeps the style's grey text.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Active, role, couleurLcl(p.couleur));
    pal.setColor(QPalette::Inactive, role, couleurLcl(p.couleur));
    w->setPalette(pal);
}

void fond(QWidget *w, quint32 couleur, QPalette::ColorRole role)
{
    QPalette pal = w->palette();
    pal.setColor(role, couleurLcl(couleur));
    w->setPalette(pal);
    if (role == QPalette::Window)
        w->setAutoFillBackground(true);
}

QLabel *etiquette(QWidget *parent, const char *nom, int x, int y, int w, int h, const QString &texte,
                  const Police *p)
{
    auto *l = creer<QLabel>(parent, nom, x, y, w, h);
    l->setText(texte);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (p)
        appliquer(l, *p, QPalette::WindowText);
    // The designer's labels size themselves to their text; our faces run a few
    // pixels wider than the designer's, and a label never cuts its last letters.
    // Measured when first shown: measuring loads the face at its size, and
    // most labels lie on panels that the first frame does not show.
    l->installEventFilter(new LargeurAuPremierAffichage(l, l->font(), texte));
    return l;
}

QPushButton *bouton(QWidget *parent, const char *nom, int x, int y, int w, int h, const QString &texte,
                    const Police *p)
{
    auto *b = creer<QPushButton>(parent, nom, x, y, w, h);
    b->setText(texte);
    if (p) {
        appliquer(b, *p, QPalette::ButtonText);
        b->installEventFilter(new TexteDansLeBouton(b));
    }
    return b;
}

void preparerListe(QComboBox *c, bool editable)
{
    c->setEditable(editable);
    if (editable) {
        // What the user types stays as typed: no completion rewrites it.
        c->setCompleter(nullptr);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
}

QLabel *image(QWidget *parent, const char *nom, int x, int y, int w, int h, const char *chemin)
{
    auto *l = creer<QLabel>(parent, nom, x, y, w, h);
    l->setPixmap(QPixmap(QString::fromLatin1(chemin)));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

void poserPanneau(QWidget *panneau, const char *nom, int x, int y, int w, int h, quint32 couleur)
{
    panneau->setObjectName(QLatin1String(nom));
    panneau->setGeometry(x, y, w, h);
    fond(panneau, couleur);
}

} // namespace miseEnForme
