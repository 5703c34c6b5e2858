#pragma once

#include <QString>

#include <functional>

class ListBox;
class QWidget;

// Printing and exporting a list window's list. The list printing and the list exports are
// reached through these entry points, which the application fills at start-up; one that is
// not filled says that it is not available yet.
namespace ListenAusgabe {

struct Ziele
{
    // The list, the column-span flag and the title of the pages.
    std::function<void(ListBox *liste, bool spannen, const QString &titel)> drucken;
    std::function<void(ListBox *liste, bool spannen, const QString &titel)> pdf;
    // The list, the proposed file name and the whole-list flag.
    std::function<void(ListBox *liste, const QString &name, bool ganz)> datei;
    // The list and the whole-list flag.
    std::function<void(ListBox *liste, bool ganz)> clipboard;
    std::function<void(ListBox *liste, bool ganz)> html;
};
Ziele &Setze();

// The list commands of a list window: print, PDF, the exports, find and find next. True when
// the name was one of them. titel is the title of printed pages, name the proposed file name.
bool Befehl(const QString &befehl, QWidget *fenster, ListBox *liste, QString &findeInfo,
            const QString &titel, const QString &name);
// The window's share of a menu-enabling pass.
void EnableMenuItems(const QString &findeInfo);

} // namespace ListenAusgabe
