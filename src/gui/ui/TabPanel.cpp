/*
 * Stacks pages of equal size over one another and shows the one numbered m_aktuell, with or
 * without a tab bar on top. A click on the bar and a call to SetzeWert both end in Zeige, which
 * itself never runs Change; the two callers do so afterwards. The bar's own signal is blocked
 * while code moves it, so one switch gives one Change.
 */
#include "gui/ui/TabPanel.h"

#include "gui/base/Schutz.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

TabPanel::TabPanel(QSize design, bool mitReitern, QWidget *parent)
    : QWidget(parent)
    , m_design(design)
{
    if (mitReitern) {
        m_reiter = new QTabBar(this);
        m_reiter->setDrawBase(false);
        m_reiter->setExpanding(false);
        connect(m_reiter, &QTabBar::currentChanged, this, [this](int i) {
            if (i == m_aktuell)
                return;
            Zeige(i);
            if (Change)
                Schutz::Ausfuehren([this] { Change(); });
        });
    }
    resize(design);
}

QWidget *TabPanel::SeiteHinzufuegen(const QString &titel)
{
    auto *seite = new QWidget(this);
    seite->setObjectName(QStringLiteral("Seite%1").arg(m_seiten.size()));
    new AnchorLayout(seite, m_design);
    seite->setGeometry(rect());
    m_seiten.append(seite);
    if (m_reiter) {
        // Adding the first tab selects it and would emit currentChanged; unblocked, Change would
        // run while the page is still being added.
        QSignalBlocker sperre(m_reiter);
        m_reiter->addTab(titel);
        m_reiter->raise();
    }
    // The first page becomes the current one without running Change. Later pages need the explicit
    // hide, or they would appear together with the panel.
    if (m_aktuell < 0)
        Zeige(0);
    else
        seite->hide();
    Anordnen();
    return seite;
}

QString TabPanel::Titel(int i) const
{
    return m_reiter ? m_reiter->tabText(i) : QString();
}

void TabPanel::SetzeTitel(int i, const QString &titel)
{
    if (m_reiter)
        m_reiter->setTabText(i, titel);
}

void TabPanel::Zeige(int i)
{
    if (i < 0 || i >= m_seiten.size())
        return;
    m_aktuell = i;
    for (int k = 0; k < m_seiten.size(); ++k)
        m_seiten[k]->setVisible(k == i);
    if (m_reiter) {
        QSignalBlocker sperre(m_reiter);
        m_reiter->setCurrentIndex(i);
        m_reiter->raise();
    }
}

void TabPanel::SetzeWert(int i)
{
    Zeige(i);
    if (Change)
        Schutz::Ausfuehren([this] { Change(); });
}

void TabPanel::Anordnen()
{
    for (auto *s : m_seiten) {
        s->setGeometry(rect());
        // A hidden page's layout waits for its first show; its controls take their places now,
        // so that code reading them finds where they will be.
        if (s->isHidden() && s->layout())
            s->layout()->setGeometry(s->rect());
    }
    if (m_reiter) {
        const QSize h = m_reiter->sizeHint();
        m_reiter->setGeometry(0, 0, std::min(width(), h.width()), h.height());
        m_reiter->raise();
    }
}

void TabPanel::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Anordnen();
}

void TabPanel::paintEvent(QPaintEvent *)
{
    if (!m_reiter)
        return;
    QPainter p(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    const int oben = m_reiter->sizeHint().height();
    // The frame starts one pixel above the bar's lower edge, so the two overlap: with a bar 24
    // high its top lies at 23.
    opt.rect = rect().adjusted(0, oben - 1, 0, 0);
    opt.tabBarSize = m_reiter->sizeHint();
    opt.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}
