#pragma once

#include <QString>

#include <functional>
#include <memory>

// The progress window of long work, as the lower layers see it. The windows layer installs the
// real window; until then (and in tests that install nothing) every call does nothing.
namespace Fortschritt {

class Anzeige
{
public:
    virtual ~Anzeige() = default;
    virtual void Zeige() { }
    virtual void Schliesse() { }
    // Shows the hint, sets the bar's maximum and its value to 0, lets pending events run.
    virtual void SetzeStart(const QString &hinweis, qint64 maximum)
    {
        Q_UNUSED(hinweis)
        Q_UNUSED(maximum)
    }
    // One step further, never beyond the maximum.
    virtual void Weiter() { }
    virtual void SetzeAktWert(qint64 wert) { Q_UNUSED(wert) }
    // Keeps the window alive during a step of unknown length; redraws after every rate + 1
    // calls (SetzeStart sets the rate to 500).
    virtual void Bewege() { }
    virtual void SetzeRefreshRate(int rate) { Q_UNUSED(rate) }
    // Work that can be stopped: a Cancel button, which, as Escape and closing the window do,
    // calls abbrechen on the window's thread and leaves the window open until the work has
    // ended. An empty function takes the button away again; other work never shows it.
    virtual void SetzeAbbrechen(std::function<void()> abbrechen) { Q_UNUSED(abbrechen) }
};

// The one progress window.
Anzeige &Fortschritt();
// Installs the window; nullptr goes back to the silent one.
void Setze(std::shared_ptr<Anzeige> anzeige);

// Shows the window for the lifetime of the object when sichtbar is set, and closes it again
// however the scope is left.
class Sichtbar
{
public:
    explicit Sichtbar(bool sichtbar = true);
    // Shown with a Cancel button that calls abbrechen (Anzeige::SetzeAbbrechen).
    explicit Sichtbar(std::function<void()> abbrechen);
    ~Sichtbar();
    Sichtbar(const Sichtbar &) = delete;
    Sichtbar &operator=(const Sichtbar &) = delete;

private:
    std::shared_ptr<Anzeige> m_anzeige;
    bool m_abbrechbar = false;
};

} // namespace Fortschritt
