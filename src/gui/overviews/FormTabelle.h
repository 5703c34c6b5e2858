/*
 * Builds the rows of a window's form table as constant expressions: el() fills the common part of
 * an element, and the other functions call it or take a finished element and return a changed
 * copy, so that a row is put together by nesting calls.
 */
#pragma once

#include "gui/ui/Formular.h"

// Rows of the windows' form tables.
namespace FormTabelle {

using Formular::Art;
using K = AnchorLayout::Kanten;
constexpr K LT = K(AnchorLayout::L | AnchorLayout::T);
constexpr K TR = K(AnchorLayout::T | AnchorLayout::R);
constexpr K LB = K(AnchorLayout::L | AnchorLayout::B);
constexpr K RB = K(AnchorLayout::R | AnchorLayout::B);
constexpr K LTRB = K(AnchorLayout::L | AnchorLayout::T | AnchorLayout::R | AnchorLayout::B);

// Starts from a value-initialised element, so what is not set here keeps the element's default;
// without kanten the control is held at the left and top.
constexpr Formular::Element el(const char *name, Art art, int l, int t, int w, int h, int tab,
                               K kanten = LT)
{
    Formular::Element e {};
    e.name = name;
    e.art = art;
    e.links = l;
    e.oben = t;
    e.breite = w;
    e.hoehe = h;
    e.kanten = kanten;
    e.tab = tab;
    return e;
}

constexpr Formular::Element keinStopp(Formular::Element e)
{
    e.tabStopp = false;
    return e;
}

constexpr Formular::Element index(Formular::Element e, int i)
{
    e.index = i;
    return e;
}

// The busy wheel, hidden until a build runs.
constexpr Formular::Element rad(int l, int t, int tab, K kanten)
{
    Formular::Element e = keinStopp(el("InArbeit", Art::BusyWheel, l, t, 16, 16, tab, kanten));
    e.sichtbar = false;
    return e;
}

// The red hint over the list.
constexpr Formular::Element hinweis(int l, int t, int w, int h, int tab)
{
    // Tied to all four edges like the list in liste(), so that the two stay aligned when the
    // window is resized.
    Formular::Element e = el("Hinweis", Art::Label, l, t, w, h, tab, LTRB);
    e.textGroesse = 36;
    e.ausrichtung = Qt::AlignHCenter | Qt::AlignVCenter;
    return e;
}

constexpr Formular::Element liste(int l, int t, int w, int h, int tab, int spalten,
                                  QString (*ueberschriften)(), const char *breiten = nullptr)
{
    Formular::Element e = keinStopp(el("Hauptliste", Art::ListBox, l, t, w, h, tab, LTRB));
    e.spalten = spalten;
    // Stays a function pointer, so no text is translated when the row is made.
    e.text = ueberschriften;
    e.breiten = breiten;
    return e;
}

constexpr Formular::Element klappe(const char *name, int l, int t, int tab)
{
    Formular::Element e = el(name, Art::BevelButton, l, t, 24, 24, tab, LB);
    e.fett = true;
    return e;
}

} // namespace FormTabelle
