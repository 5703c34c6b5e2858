#pragma once

#include <QPointer>

// One window of a kind at a time: made on first use, forgotten when it closes or goes, so that
// the next use makes a fresh one. Fenster derives from it beside its widget class and calls
// Merke in its constructor; a window made later takes the place of the one before.
template<class Fenster> class EinFenster
{
public:
    // The one window, made when there is none.
    static Fenster &Instanz()
    {
        if (!s_fenster)
            new Fenster();
        return *s_fenster;
    }
    // The one window; nullptr when none is made.
    static Fenster *Offen() { return s_fenster.data(); }

protected:
    EinFenster() = default;
    ~EinFenster() { Vergiss(); }
    EinFenster(const EinFenster &) = delete;
    EinFenster &operator=(const EinFenster &) = delete;

    void Merke(Fenster *fenster)
    {
        s_fenster = fenster;
        s_eigner = this;
    }
    // Nothing when another window has taken this one's place.
    void Vergiss()
    {
        if (s_eigner != this)
            return;
        s_fenster.clear();
        s_eigner = nullptr;
    }

private:
    static inline QPointer<Fenster> s_fenster;
    // Which window s_fenster is, told apart without casting one half-destroyed.
    static inline const EinFenster *s_eigner = nullptr;
};
