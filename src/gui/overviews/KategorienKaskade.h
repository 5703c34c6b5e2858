#pragma once

#include "core/mainlist/ModellListeFilter.h"
#include "core/queries/DBInterface.h"

#include <array>
#include <functional>

class PopupMenu;

// The five cascading category popups of a filter panel: level n lists the categories below
// the choice of level n - 1, keeps its row position when its new list is long enough, and is
// disabled while it offers nothing but its empty row. A choice refills every level below it.
class KategorienKaskade
{
public:
    // The popups of levels 1 to 5, and what runs after a choice of the user or a restore has
    // refilled the levels below (the hint's evaluation).
    void Setze(std::array<PopupMenu *, 5> popups, std::function<void()> geaendert);
    // Refills the level (1 to 5) and every level below it.
    void Erstelle(int ebene);

private:
    void Schreibe(int ab);

    std::array<PopupMenu *, 5> m_popups {};
    std::array<ModellListe::KategorieEbene, 5> m_ebenen;
    bool m_kaskade = false;
};

// A filter popup's choice; a disabled popup filters nothing.
DBInterface::PopupWahl FilterWahl(const PopupMenu *p);
