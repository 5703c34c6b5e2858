#pragma once

#include "gui/ui/Formular.h"

// A row of a form table: a control's name, kind, place, size and place in the focus order, then
// what differs from a plain control of its kind, chained ("...).Text(f).Feld(40)"). Anchored
// left and top unless a row says otherwise. A window's table derives its own row type (Self) to
// add its shortcuts, such as the page of its own tab panel.
namespace Formular {

using K = AnchorLayout::Kanten;
inline constexpr K LT = K(AnchorLayout::L | AnchorLayout::T);
inline constexpr K LRT = K(AnchorLayout::L | AnchorLayout::R | AnchorLayout::T);
inline constexpr K RT = K(AnchorLayout::R | AnchorLayout::T);
inline constexpr K LB = K(AnchorLayout::L | AnchorLayout::B);
inline constexpr K RB = K(AnchorLayout::R | AnchorLayout::B);
inline constexpr K LTRB = K(AnchorLayout::L | AnchorLayout::T | AnchorLayout::R | AnchorLayout::B);

template<class Self> struct ZeileBasis : Element
{
    constexpr ZeileBasis(const char *n, Art a, int l, int t, int b, int h, int fokus = 0)
    {
        name = n;
        art = a;
        links = l;
        oben = t;
        breite = b;
        hoehe = h;
        tab = fokus;
    }
    // Inside a container built before, on its page s.
    constexpr Self In(const char *c, int s = 0) const
    {
        return mit([c, s](Self &z) {
            z.container = c;
            z.seite = s;
        });
    }
    constexpr Self Index(int i) const
    {
        return mit([i](Self &z) { z.index = i; });
    }
    constexpr Self Kanten(K k) const
    {
        return mit([k](Self &z) { z.kanten = k; });
    }
    constexpr Self Text(QString (*f)()) const
    {
        return mit([f](Self &z) { z.text = f; });
    }
    constexpr Self Fest(const char *t) const
    {
        return mit([t](Self &z) { z.festText = t; });
    }
    constexpr Self Hilfe(QString (*f)()) const
    {
        return mit([f](Self &z) { z.hilfe = f; });
    }
    constexpr Self Bild(QPixmap (*f)()) const
    {
        return mit([f](Self &z) { z.bild = f; });
    }
    constexpr Self Feld(int max, const char *m = nullptr) const
    {
        return mit([max, m](Self &z) {
            z.maxLaenge = max;
            z.maske = m;
        });
    }
    constexpr Self Liste(int n, const char *b = nullptr) const
    {
        return mit([n, b](Self &z) {
            z.spalten = n;
            z.breiten = b;
        });
    }
    constexpr Self Breiten(const char *b) const
    {
        return mit([b](Self &z) { z.breiten = b; });
    }
    constexpr Self Umschalter(bool an = false) const
    {
        return mit([an](Self &z) {
            z.umschalter = true;
            z.gedrueckt = an;
        });
    }
    constexpr Self KeinStopp() const
    {
        return mit([](Self &z) { z.tabStopp = false; });
    }
    constexpr Self Versteckt() const
    {
        return mit([](Self &z) { z.sichtbar = false; });
    }
    constexpr Self Aus() const
    {
        return mit([](Self &z) { z.aktiv = false; });
    }
    constexpr Self Groesse(int px) const
    {
        return mit([px](Self &z) { z.textGroesse = px; });
    }
    constexpr Self Fett() const
    {
        return mit([](Self &z) { z.fett = true; });
    }
    constexpr Self Mitte() const
    {
        return mit([](Self &z) { z.ausrichtung = Qt::AlignHCenter | Qt::AlignVCenter; });
    }
    constexpr Self Rechts() const
    {
        return mit([](Self &z) { z.ausrichtung = Qt::AlignRight | Qt::AlignVCenter; });
    }
    constexpr Self Ev(const char *e) const
    {
        return mit([e](Self &z) { z.ereignisse = e; });
    }

protected:
    template<class F> constexpr Self mit(F f) const
    {
        Self z = static_cast<const Self &>(*this);
        f(z);
        return z;
    }
};

// A row of a table with no shortcuts of its own.
struct Zeile : ZeileBasis<Zeile>
{
    using ZeileBasis::ZeileBasis;
};

} // namespace Formular
