#pragma once

#include "gui/prefswindow/VoreinMenue.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TextFeld.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QObject;

// One page of the preferences window: it reaches its controls on the window's form by name,
// and a change of one of them, by the user or by code, sets its flag.
class VoreinMenueSeite
{
public:
    explicit VoreinMenueSeite(VoreinMenue &fenster)
        : m_f(fenster)
    {
    }

    // Set by a change of the page, cleared when the window has opened; OK stores the page
    // only when it is set.
    bool Dirty = false;

    // A click that runs fn inside the guard, for as long as kontext lives.
    static void BindeKnopf(QObject *kontext, QAbstractButton *b, std::function<void()> fn);

protected:
    template<class T> T *Hole(const char *name) const;

    // Each change sets the flag, after regel (which may correct the text).
    void BindeText(TextFeld *t, std::function<void()> regel = {});
    void BindePopup(PopupMenu *p);
    // Each toggle sets the flag, then runs danach.
    void BindeHaken(QCheckBox *c, std::function<void()> danach = {});
    void BindeKnopf(QAbstractButton *b, std::function<void()> fn);
    // The rows that every language keeps in number and order; the first one chosen.
    static void FuelleZeilen(PopupMenu *p, const QStringList &texte);
    // A text of one row per line.
    static QStringList Zeilen(const QString &text);

    VoreinMenue &m_f;
};

template<class T> T *VoreinMenueSeite::Hole(const char *name) const
{
    return m_f.Hole<T>(name);
}
