#include "gui/ui/FortschrittFenster.h"

#include "core/prefs/Resourcen.h"
#include "framework/Fortschritt.h"
#include "gui/base/Schutz.h"
#include "gui/ui/AnchorLayout.h"
#include "gui/ui/Knoepfe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QWindow>

namespace {

const Formular::Element Tabelle[] = {
    {.name = "Hinweis",
     .art = Formular::Art::Label,
     .links = 20,
     .oben = 20,
     .breite = 308,
     .hoehe = 18,
     .tabStopp = false},
    {.name = "FortschrittBalken",
     .art = Formular::Art::ProgressBar,
     .links = 20,
     .oben = 51,
     .breite = 308,
     .hoehe = 24,
     .tabStopp = false},
    {.name = "Abbrechen",
     .art = Formular::Art::PushButton,
     .links = 238,
     .oben = 95,
     .breite = 90,
     .hoehe = 20,
     .sichtbar = false,
     .text = Resourcen::ResAbbrechen},
};

// The rows of the table as placed for a text of one line.
constexpr int HinweisHoehe = 18;
constexpr int BalkenOben = 51;
constexpr int AbbrechenOben = 95;
// The room the Cancel button takes below the bar.
constexpr int AbbrechenZeile = 40;

std::function<QWidget *()> &hauptfenster()
{
    static std::function<QWidget *()> fn;
    return fn;
}

// What the lower layers call, passed on to the window of the moment.
class Anzeige : public Fortschritt::Anzeige
{
public:
    void Zeige() override { FortschrittFenster::Instanz().Zeige(); }
    void Schliesse() override
    {
        if (FortschrittFenster *f = FortschrittFenster::Offen())
            f->close();
    }
    void SetzeStart(const QString &hinweis, qint64 maximum) override
    {
        FortschrittFenster::Instanz().SetzeStart(hinweis, maximum);
    }
    void Weiter() override { FortschrittFenster::Instanz().Weiter(); }
    void SetzeAktWert(qint64 wert) override { FortschrittFenster::Instanz().SetzeAktWert(wert); }
    void Bewege() override { FortschrittFenster::Instanz().Bewege(); }
    void SetzeRefreshRate(int rate) override
    {
        FortschrittFenster::Instanz().SetzeRefreshRate(rate);
    }
    void SetzeAbbrechen(std::function<void()> abbrechen) override
    {
        // Taking the button away makes no window for it.
        if (abbrechen)
            FortschrittFenster::Instanz().SetzeAbbrechen(std::move(abbrechen));
        else if (FortschrittFenster *f = FortschrittFenster::Offen())
            f->SetzeAbbrechen({});
    }
};

} // namespace

FortschrittFenster::FortschrittFenster(QWidget *parent)
    : FortschrittBasis(Groesse, Tabelle, parent)
{
    m_abbrechen = Hole<QPushButton>("Abbrechen");
    connect(m_abbrechen, &QPushButton::clicked, this, [this] {
        if (m_abbruch)
            Schutz::Ausfuehren(m_abbruch);
    });
    // A text of more than one line wraps instead of running past the window's edge.
    Hinweis()->setWordWrap(true);
    Merke(this);
    Event_Open();
}

void FortschrittFenster::Installiere()
{
    Fortschritt::Setze(std::make_shared<Anzeige>());
}

void FortschrittFenster::SetzeHauptfenster(std::function<QWidget *()> fn)
{
    hauptfenster() = std::move(fn);
}

void FortschrittFenster::Zeige()
{
    if (!isVisible()) {
        // A dialog without an owner is transient for a hidden window of the program's, and a
        // window manager stacks it below the modal window that waits for the work, or below
        // the main window that takes the clicks meant for its Cancel.
        QWidget *eigner = QApplication::activeModalWidget();
        if (!eigner || eigner == this)
            eigner = QApplication::activeWindow();
        if ((!eigner || eigner == this) && hauptfenster()) {
            eigner = hauptfenster()();
            if (eigner && !eigner->isVisible())
                eigner = nullptr;
        }
        if (eigner == this)
            eigner = nullptr;
        if (eigner != parentWidget())
            setParent(eigner, windowFlags());
    }
    show();
    // The work runs on this thread: a window that only the next turn of events would draw
    // stays an empty frame through a long step. It is drawn now, once the window system has
    // mapped it (a short wait, bounded for one that never does).
    const QPointer<FortschrittFenster> selbst(this);
    const QPointer<QWindow> fenster = windowHandle();
    const QDeadlineTimer frist(500);
    while (fenster && !fenster->isExposed() && !frist.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Work that ended meanwhile may have closed it (gone at once where no event loop runs
        // yet), or shown it again as another window's, which waited for that one itself.
        if (!selbst || !isVisible() || windowHandle() != fenster)
            return;
        QThread::msleep(2);
    }
    Neuzeichnen();
}

void FortschrittFenster::Ereignisse()
{
    QCoreApplication::processEvents();
}

void FortschrittFenster::Neuzeichnen()
{
    ++m_neu;
    if (isVisible())
        repaint();
}

void FortschrittFenster::SetzeAbbrechen(std::function<void()> abbrechen)
{
    m_abbruch = std::move(abbrechen);
    const bool mit = bool(m_abbruch);
    // The title bar's close button closes it too, once it can stop its work, and it holds the
    // other windows meanwhile, as the work has the program's data; both can change only while
    // it is hidden.
    if (!isVisible()) {
        setWindowFlag(Qt::WindowCloseButtonHint, mit);
        setWindowModality(mit ? Qt::ApplicationModal : Qt::NonModal);
    }
    m_abbrechen->setVisible(mit);
    StandardKnoepfe::Setze(this, nullptr, mit ? m_abbrechen : nullptr);
    Einpassen();
}

void FortschrittFenster::closeEvent(QCloseEvent *event)
{
    // Work that can be stopped is asked to stop; its end closes the window.
    if (m_abbruch) {
        event->ignore();
        Schutz::Ausfuehren(m_abbruch);
        return;
    }
    FortschrittBasis::closeEvent(event);
}

void FortschrittFenster::Einpassen()
{
    // The text wraps within its width, and the window grows by the lines it adds.
    QLabel *hinweis = Hinweis();
    const QRect h = AnchorLayout::Platz(hinweis);
    const int hoehe = std::max(HinweisHoehe, hinweis->heightForWidth(h.width()));
    const int mehr = hoehe - HinweisHoehe;
    AnchorLayout::SetzePlatz(hinweis, QRect(h.left(), h.top(), h.width(), hoehe));
    QProgressBar *balken = FortschrittBalken();
    const QRect b = AnchorLayout::Platz(balken);
    AnchorLayout::SetzePlatz(balken, QRect(b.left(), BalkenOben + mehr, b.width(), b.height()));
    const QRect a = AnchorLayout::Platz(m_abbrechen);
    AnchorLayout::SetzePlatz(m_abbrechen,
                             QRect(a.left(), AbbrechenOben + mehr, a.width(), a.height()));
    SetzeGroesse(
        QSize(Groesse.width(), Groesse.height() + mehr + (m_abbruch ? AbbrechenZeile : 0)));
}

void FortschrittFenster::SetzeStart(const QString &text, qint64 maximum)
{
    Hinweis()->setText(text);
    Einpassen();
    SetzeBereich(maximum);
    m_wert = 0;
    RefreshRate = 500;
    // Drawn before the events run: work that ends among them may close the window, and it goes.
    Neuzeichnen();
    Ereignisse();
}

void FortschrittFenster::Weiter()
{
    if (m_wert < Maximum()) {
        ZeigeWert(m_wert + 1);
        Neuzeichnen();
    }
    Ereignisse();
}

void FortschrittFenster::SetzeAktWert(qint64 wert)
{
    ZeigeWert(wert);
    Ereignisse();
}

void FortschrittFenster::ZeigeWert(qint64 wert)
{
    // The window keeps the value as set; the bar, which drops a value outside its range, shows
    // it held to the range.
    m_wert = wert;
    QProgressBar *balken = FortschrittBalken();
    balken->setValue(int(qBound(qint64(balken->minimum()), wert, qint64(balken->maximum()))));
}

void FortschrittFenster::Bewege()
{
    ++RefreshValue;
    if (RefreshRate < RefreshValue) {
        Neuzeichnen();
        RefreshValue = 0;
    }
    Ereignisse();
}

void FortschrittFenster::SetzeRefreshRate(int rate)
{
    RefreshRate = rate;
}
