#include "gui/ui/FortschrittFenster.h"

#include "framework/Fortschritt.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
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
};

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
};

} // namespace

FortschrittFenster::FortschrittFenster(QWidget *parent)
    : FortschrittBasis(Groesse, Tabelle, parent)
{
    Merke(this);
    Event_Open();
}

void FortschrittFenster::Installiere()
{
    Fortschritt::Setze(std::make_shared<Anzeige>());
}

void FortschrittFenster::Zeige()
{
    if (!isVisible()) {
        // A dialog without an owner is transient for a hidden window of the program's, and a
        // window manager stacks it below the modal window that waits for the work.
        QWidget *eigner = QApplication::activeModalWidget();
        if (!eigner || eigner == this)
            eigner = QApplication::activeWindow();
        if (eigner == this)
            eigner = nullptr;
        if (eigner != parentWidget())
            setParent(eigner, windowFlags());
    }
    show();
    // The work runs on this thread: a window that only the next turn of events would draw
    // stays an empty frame through a long step. It is drawn now, once the window system has
    // mapped it (a short wait, bounded for one that never does).
    if (QWindow *fenster = windowHandle()) {
        const QDeadlineTimer frist(500);
        while (!fenster->isExposed() && !frist.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QThread::msleep(2);
        }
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

void FortschrittFenster::SetzeStart(const QString &text, qint64 maximum)
{
    Hinweis()->setText(text);
    SetzeBereich(maximum);
    m_wert = 0;
    RefreshRate = 500;
    Ereignisse();
    Neuzeichnen();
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
