#pragma once

#include <QString>

// A window that shows the program's menu bar and answers some of its items itself. A chosen
// item goes to the front window first; only when it answers false does the application's
// handler run.
class MenueFenster
{
public:
    virtual ~MenueFenster() = default;

    // The window's own command for the item (the web-fetch family told apart by index).
    virtual bool MenuAction(const QString &name, int index)
    {
        Q_UNUSED(name)
        Q_UNUSED(index)
        return false;
    }

    // The window's part of a menu-enabling pass, run after the application's rules.
    virtual void EnableMenuItems() { }
};
