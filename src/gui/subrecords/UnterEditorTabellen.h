/*
 * Builds the rows of form tables as constant expressions. A row starts with the seven values that
 * Z's constructor takes and is refined by chained calls; each call goes through mit, which copies
 * the row, changes the copy and returns it. A call whose result is dropped therefore has no
 * effect, and of two calls that set the same field the later one wins.
 */
#pragma once

#include "gui/ui/Formular.h"

// Rows of the sub-record editors' form tables: a control's name, kind, place, size and place in
// the focus order, then what differs from a plain control of its kind. Anchored left and top
// unless a row says otherwise.
namespace UnterEditorTabellen {

using Formular::Art;
using K = AnchorLayout::Kanten;
inline constexpr K LT = K(AnchorLayout::L | AnchorLayout::T);
inline constexpr K LRT = K(AnchorLayout::L | AnchorLayout::R | AnchorLayout::T);
inline constexpr K RT = K(AnchorLayout::R | AnchorLayout::T);
inline constexpr K LB = K(AnchorLayout::L | AnchorLayout::B);
inline constexpr K RB = K(AnchorLayout::R | AnchorLayout::B);
inline constexpr K LTRB = K(AnchorLayout::L | AnchorLayout::T | AnchorLayout::R | AnchorLayout::B);

// Adds no data of its own, so a finished row can be copied into a plain Formular::Element without
// losing anything.
struct Z : Formular::Element
{
    // The width (b) comes before the height (h). Fields not set here keep the defaults of
    // Formular::Element.
    constexpr Z(const char *n, Art a, int l, int t, int b, int h, int fokus)
    {
        name = n;
        art = a;
        links = l;
        oben = t;
        breite = b;
        hoehe = h;
        tab = fokus;
    }
    constexpr Z Kanten(K k) const
    {
        return mit([k](Z &z) { z.kanten = k; });
    }
    // Keeps the function, not its result: no text is fetched while the table is being made.
    constexpr Z Text(QString (*f)()) const
    {
        return mit([f](Z &z) { z.text = f; });
    }
    // Only the pointer is kept, so the string must outlive the row, as a literal does.
    constexpr Z Fest(const char *t) const
    {
        return mit([t](Z &z) { z.festText = t; });
    }
    constexpr Z Hilfe(QString (*f)()) const
    {
        return mit([f](Z &z) { z.hilfe = f; });
    }
    constexpr Z Bild(QPixmap (*f)()) const
    {
        return mit([f](Z &z) { z.bild = f; });
    }
    // Sets both fields: without m, a mask set earlier in the chain is cleared.
    constexpr Z Feld(int max, const char *m = nullptr) const
    {
        return mit([max, m](Z &z) {
            z.maxLaenge = max;
            z.maske = m;
        });
    }
    constexpr Z Liste(int n) const
    {
        return mit([n](Z &z) { z.spalten = n; });
    }
    constexpr Z Breiten(const char *b) const
    {
        return mit([b](Z &z) { z.breiten = b; });
    }
    constexpr Z KeinStopp() const
    {
        return mit([](Z &z) { z.tabStopp = false; });
    }
    constexpr Z Versteckt() const
    {
        return mit([](Z &z) { z.sichtbar = false; });
    }
    constexpr Z Aus() const
    {
        return mit([](Z &z) { z.aktiv = false; });
    }
    constexpr Z Groesse(int px) const
    {
        return mit([px](Z &z) { z.textGroesse = px; });
    }
    constexpr Z Ev(const char *e) const
    {
        return mit([e](Z &z) { z.ereignisse = e; });
    }

private:
    template<class F> constexpr Z mit(F f) const
    {
        Z z = *this;
        f(z);
        return z;
    }
};

} // namespace UnterEditorTabellen
