#include "fenetre/fenetreAide.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QtMath>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The screens in the pages are at most as wide as the page, scaled smoothly:
// the text browser would otherwise show them whole, wider than its window, or
// shrink them pixel by pixel when told a width. A window made wider or
// narrower reads the page again at its new width.
class PagesAide : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

protected:
    QVariant loadResource(int type, const QUrl &nom) override
    {
        const QVariant donnees = QTextBrowser::loadResource(type, nom);
        if (type != QTextDocument::ImageResource)
            return donnees;
        QImage image = QImage::fromData(donnees.toByteArray());
        m_largeur = largeurImages();
        if (image.isNull() || image.width() <= m_largeur)
            return image.isNull() ? donnees : QVariant(image);
        const qreal rapport = devicePixelRatioF();
        image = image.scaledToWidth(qRound(m_largeur * rapport), Qt::SmoothTransformation);
        image.setDevicePixelRatio(rapport);
        return image;
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QTextBrowser::resizeEvent(event);
        if (m_largeur == 0 || qAbs(largeurImages() - m_largeur) < ecartRelecture)
            return;
        const int position = verticalScrollBar()->value();
        reload();
        verticalScrollBar()->setValue(position);
    }

private:
    static constexpr int ecartRelecture = 8;

    int largeurImages() const
    {
        return qMax(1, viewport()->width() - 2 * qCeil(document()->documentMargin()) - 2);
    }

    int m_largeur = 0;
};

} // namespace

const QUrl FenetreAide::sommaire(QStringLiteral("qrc:/aide/manuel/index.html"));

namespace {

// The main window's designed width, and a height that leaves room for a
// whole picture of it with its caption.
constexpr int largeurFenetre = 1060;
constexpr int hauteurFenetre = 720;

} // namespace

FenetreAide::FenetreAide(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FenetreAide"));
    m_pages = new PagesAide(this);
    m_pages->setObjectName(QStringLiteral("pagesAide"));
    m_pages->setOpenLinks(true);
    m_pages->setOpenExternalLinks(false);
    // A caret the arrows move, line by line, so a screen reader reads the
    // page as the pupil goes; Tab still goes from link to link.
    m_pages->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);

    const auto bouton = [this](const char *nom, const QString &texte) {
        auto *b = new QPushButton(texte, this);
        b->setObjectName(QLatin1String(nom));
        // Enter belongs to the links of the page, never to a button.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *debut = bouton("boutonSommaire", QStringLiteral("&Sommaire"));
    m_precedente = bouton("boutonPagePrecedente", QStringLiteral("Page &précédente"));
    m_precedente->setShortcut(QKeySequence::Back);
    m_precedente->setEnabled(false);
    QPushButton *fermer = bouton("boutonFermerAide", QStringLiteral("&Fermer"));
    connect(debut, &QPushButton::clicked, m_pages, &QTextBrowser::home);
    connect(m_precedente, &QPushButton::clicked, m_pages, &QTextBrowser::backward);
    connect(m_pages, &QTextBrowser::backwardAvailable, m_precedente, &QPushButton::setEnabled);
    // Escape closes the window too, as any dialog.
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pages, &QTextBrowser::sourceChanged, this, [this] { titrer(); });

    auto *boutons = new QHBoxLayout;
    boutons->addWidget(debut);
    boutons->addWidget(m_precedente);
    boutons->addStretch();
    boutons->addWidget(fermer);
    auto *mise = new QVBoxLayout(this);
    mise->addLayout(boutons);
    mise->addWidget(m_pages);
    setTabOrder(m_pages, debut);
    setTabOrder(debut, m_precedente);
    setTabOrder(m_precedente, fermer);

    // Wide enough for the screens at their size where the screen allows; laid
    // out before the first page, whose pictures take the page's width.
    m_pages->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QSize taille(largeurFenetre, hauteurFenetre);
    if (const QScreen *ecran = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen())
        taille = taille.boundedTo(ecran->availableGeometry().size() * 9 / 10);
    resize(taille);
    layout()->activate();
    m_pages->setSource(sommaire);
    m_pages->setFocus();
}

void FenetreAide::titrer()
{
    const QString page = m_pages->documentTitle();
    const QString titre = QStringLiteral("Aide de Suites");
    setWindowTitle(page.isEmpty() || page == titre ? titre : titre + QStringLiteral(" — ") + page);
}

FenetreAide *FenetreAide::ouvrir(QWidget *parent)
{
    auto *f = parent ? parent->findChild<FenetreAide *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!f) {
        f = new FenetreAide(parent);
        f->setAttribute(Qt::WA_DeleteOnClose);
    }
    f->show();
    f->raise();
    f->activateWindow();
    return f;
}
