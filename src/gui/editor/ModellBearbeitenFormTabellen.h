#pragma once

#include "gui/editor/ModellBearbeitenForm.h"

#include <span>

// The tables the editor's form is built from, one row per control: its name, kind, place in
// window coordinates (also on a page), size and place in the focus order of its page, then what
// differs from a plain control of its kind. Anchored left and top unless a row says otherwise.
namespace ModellBearbeitenTabellen {

using Formular::Art;
using K = AnchorLayout::Kanten;
inline constexpr K LB = K(AnchorLayout::L | AnchorLayout::B);
inline constexpr K RB = K(AnchorLayout::R | AnchorLayout::B);
inline constexpr K LTRB = K(AnchorLayout::L | AnchorLayout::T | AnchorLayout::R | AnchorLayout::B);

struct Z : Formular::Element
{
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
    // On that page of the tab panel.
    constexpr Z Seite(int s) const
    {
        return mit([s](Z &z) {
            z.container = "Auswahl";
            z.seite = s;
        });
    }
    constexpr Z Index(int i) const
    {
        return mit([i](Z &z) { z.index = i; });
    }
    constexpr Z Kanten(K k) const
    {
        return mit([k](Z &z) { z.kanten = k; });
    }
    constexpr Z Text(QString (*f)()) const
    {
        return mit([f](Z &z) { z.text = f; });
    }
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
    constexpr Z Feld(int max, const char *m = nullptr) const
    {
        return mit([max, m](Z &z) {
            z.maxLaenge = max;
            z.maske = m;
        });
    }
    constexpr Z Liste(int n, const char *b = nullptr) const
    {
        return mit([n, b](Z &z) {
            z.spalten = n;
            z.breiten = b;
        });
    }
    constexpr Z Umschalter(bool an = false) const
    {
        return mit([an](Z &z) {
            z.umschalter = true;
            z.gedrueckt = an;
        });
    }
    constexpr Z KeinStopp() const
    {
        return mit([](Z &z) { z.tabStopp = false; });
    }
    constexpr Z Versteckt() const
    {
        return mit([](Z &z) { z.sichtbar = false; });
    }
    constexpr Z Groesse(int px) const
    {
        return mit([px](Z &z) { z.textGroesse = px; });
    }
    constexpr Z Mitte() const
    {
        return mit([](Z &z) { z.ausrichtung = Qt::AlignHCenter | Qt::AlignVCenter; });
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

// The captions of the six pages, one a line.
QString Reiter();

// In build order: the header area with the tab panel last, the Model, Original and
// Digital/Marshaling/Notice/Documents pages, the controls added to the pages later (equipment
// and digital rows), the buttons below the tab panel.
std::span<const Formular::Element> Kopf();
std::span<const Formular::Element> Modell();
std::span<const Formular::Element> Original();
std::span<const Formular::Element> Digital();
std::span<const Formular::Element> Ausstattung();
std::span<const Formular::Element> Fensterknoepfe();

} // namespace ModellBearbeitenTabellen
