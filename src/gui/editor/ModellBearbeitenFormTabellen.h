#pragma once

#include "gui/editor/ModellBearbeitenForm.h"
#include "gui/ui/FormZeile.h"

#include <span>

// The tables the editor's form is built from, one row per control: its name, kind, place in
// window coordinates (also on a page), size and place in the focus order of its page, then what
// differs from a plain control of its kind. Anchored left and top unless a row says otherwise.
namespace ModellBearbeitenTabellen {

using Formular::Art;
using Formular::K;
using Formular::LB;
using Formular::LTRB;
using Formular::RB;

struct Z : Formular::ZeileBasis<Z>
{
    using ZeileBasis::ZeileBasis;
    // On that page of the tab panel.
    constexpr Z Seite(int s) const { return In("Auswahl", s); }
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
