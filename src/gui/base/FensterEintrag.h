#pragma once

#include "gui/base/HauptMenue.h"

// An entry of the Window menu: one open window, found again by its title.
class FensterEintrag : public MenuItem
{
    Q_OBJECT

public:
    explicit FensterEintrag(const QString &titel);

    // Brings every open window of the entry's title to the front.
    void Event_Action() override;
};
