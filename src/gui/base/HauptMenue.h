#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// One item of the program's menu bar: a menu, a submenu, a command or a separator ("-").
// Every window shows the same items: a command's QAction is shared by the menu bars of all
// windows, and a menu's QAction carries the text and state that each window's QMenu mirrors.
class MenuItem : public QObject
{
    Q_OBJECT

public:
    // The item kinds of the platform's menus; on Linux they differ only in their menu role.
    enum class Klasse { MenuItem, QuitMenuItem, PrefsMenuItem, AppleMenuItem };

    explicit MenuItem(const QString &name, Klasse klasse = Klasse::MenuItem);
    ~MenuItem() override;

    QString Name() const { return m_name; }
    Klasse Art() const { return m_klasse; }
    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    QString Text() const { return m_text; }
    virtual void SetText(const QString &text);
    QString Shortcut() const { return m_shortcut; }
    void SetShortcut(const QString &shortcut);
    bool AutoEnabled() const { return m_autoEnabled; }
    void SetAutoEnabled(bool on) { m_autoEnabled = on; }
    bool Enabled() const;
    void SetEnabled(bool on);
    bool Visible() const;
    void SetVisible(bool on);
    bool IstSeparator() const { return !m_woertlich && m_text == QLatin1String("-"); }
    // A text taken from the user's data (a web-fetch name, a window title) is shown as it
    // is: an "&" in it is no access-key marker, and "-" no separator.
    bool TextWoertlich() const { return m_woertlich; }
    void SetTextWoertlich(bool on);
    // A menu or submenu: shown as a QMenu, even while it has no items (the Window menu).
    bool IstMenue() const { return m_istMenue; }
    void SetIstMenue(bool on) { m_istMenue = on; }

    MenuItem *Parent() const { return m_parent; }
    int Count() const { return int(m_items.size()); }
    MenuItem *Item(int i) const { return m_items.value(i); }
    const QList<MenuItem *> &Items() const { return m_items; }
    // The direct child of that name, or nullptr.
    MenuItem *Child(const QString &name) const;
    // Appends the item (taking ownership); a menu becomes a menu by its first item.
    void AddMenu(MenuItem *item);
    // Deletes the item at i.
    void Remove(int i);

    // The shared action of the item.
    QAction *Action() const { return m_action; }

    // Runs when the item is chosen (menu or shortcut); the default hands the item to the
    // menu dispatch.
    virtual void Event_Action();

Q_SIGNALS:
    // The list of items below this one changed.
    void ItemsGeaendert();

protected:
    // The text the action shows.
    virtual QString AnzeigeText() const;
    void AktualisiereAnzeige();

private:
    QString m_name;
    Klasse m_klasse;
    int m_index = 0;
    QString m_text;
    QString m_shortcut;
    bool m_autoEnabled = true;
    bool m_istMenue = false;
    bool m_woertlich = false;
    MenuItem *m_parent = nullptr;
    QList<MenuItem *> m_items;
    QAction *m_action = nullptr;
};

// The program's one menu bar: File, Edit, Reports, Window and Help, built once and shared by
// the application and every window that shows a menu bar.
class HauptMenue : public MenuItem
{
    Q_OBJECT

public:
    // The one instance, built on first use.
    static HauptMenue *Instanz();
    static bool Existiert();
    // Drops the instance (at the end of the application object's run).
    static void Freigeben();

    // The item of that name anywhere in the bar (the web-fetch family by its index too).
    MenuItem *Finde(const QString &name, int index = 0) const;
    // Turns the item of that name on or off, when the bar has it.
    void SetzeAn(const char *name, bool an) const;

    // A menu bar for a window, showing the shared items and following every change of them.
    QMenuBar *ErzeugeMenuBar(QWidget *fenster);

    // Where chosen items go (the application's menu dispatch).
    using DispatchFn = std::function<void(MenuItem *item)>;
    static void SetzeDispatch(DispatchFn fn);
    static void Dispatch(MenuItem *item);

private:
    HauptMenue();
    ~HauptMenue() override;
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();

    // Builds one item below the item found by walking the names of pfad from the bar.
    MenuItem *Neu(const QStringList &pfad, const QString &name, const QString &text,
                  const QString &shortcut = QString(), Klasse klasse = Klasse::MenuItem);
};
