#pragma once

#include "gui/ui/EinFenster.h"
#include "gui/ui/FortschrittBasis.h"

#include <functional>

class QPushButton;

// The progress window of long work: its text and a bar; a Cancel button only for work that
// asks for one (SetzeAbbrechen). Every call lets the pending interface events run, so that the
// program keeps drawing and reacting while the work runs on the interface thread. A text wider
// than the window wraps, and the window grows to hold it. One window for the whole program,
// made on first use; closing it ends it (unless it has a Cancel button), and the next use
// makes a fresh one. Lower layers reach it through framework/Fortschritt once Installiere has
// run.
class FortschrittFenster : public FortschrittBasis, public EinFenster<FortschrittFenster>
{
    Q_OBJECT

public:
    static constexpr QSize Groesse {348, 95};

    explicit FortschrittFenster(QWidget *parent = nullptr);

    // Makes this window the one framework/Fortschritt drives.
    static void Installiere();
    // The program's main window, the owner when no window is active (empty: none).
    static void SetzeHauptfenster(std::function<QWidget *()> hauptfenster);

    // Shows the window as a window of the one that started the work: the modal window, else
    // the active one, else the main window (none is active for a moment once a box or file
    // dialog has gone).
    void Zeige();

    void SetzeStart(const QString &text, qint64 maximum);
    void Weiter();
    void SetzeAktWert(qint64 wert);
    void Bewege();
    void SetzeRefreshRate(int rate);
    // Shows the Cancel button for work that can be stopped: it, Escape and closing the window
    // call abbrechen, and the window stays until the work closes it. Empty: no button.
    void SetzeAbbrechen(std::function<void()> abbrechen);
    QPushButton *Abbrechen() const { return m_abbrechen; }

    int RefreshRate = 0;
    int RefreshValue = 0;
    // How often the window was redrawn at once, for the tests of the rate.
    int Neuzeichnungen() const { return m_neu; }
    // The value as last set or stepped, also beyond the bar's range.
    qint64 Wert() const { return m_wert; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Neuzeichnen();
    void Einpassen();
    void ZeigeWert(qint64 wert);
    static void Ereignisse();

    int m_neu = 0;
    qint64 m_wert = 0;
    QPushButton *m_abbrechen = nullptr;
    std::function<void()> m_abbruch;
};
