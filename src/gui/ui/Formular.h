#pragma once

#include "gui/ui/AnchorLayout.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <span>

class QAbstractButton;
class QStyleOptionButton;

// Forms are built from tables: one row per control with its kind, its design rectangle in the
// window's content coordinates (also for controls inside containers), its locks, its container
// and its tab index. Form::Baue creates the controls in table order, names them, places them
// through AnchorLayout and sets the tab order.
namespace Formular {

enum class Art {
    Label,
    TextFeld,
    TextArea,
    PopupMenu,
    ComboBox,
    PushButton,
    BevelButton,
    CheckBox,
    RadioButton,
    GroupBox,
    ListBox,
    TabPanel,
    SeitenPanel, // a page panel: pages without tabs
    Leinwand,
    BusyWheel,
    ProgressBar,
};

struct Element
{
    const char *name;
    Art art;
    int links = 0, oben = 0, breite = 0, hoehe = 0;
    AnchorLayout::Kanten kanten = AnchorLayout::Kanten(AnchorLayout::L | AnchorLayout::T);
    const char *container = nullptr; // a TabPanel, SeitenPanel or GroupBox built before
    int seite = 0; // its page
    int tab = 0; // tab index within the container
    bool tabStopp = true;
    int textGroesse = 0; // pixels; 0: the system size
    bool fett = false;
    bool kursiv = false;
    Qt::Alignment ausrichtung = {};
    bool aktiv = true;
    bool sichtbar = true;
    int maxLaenge = 0; // text fields
    const char *maske = nullptr; // text fields
    int seiten = 1; // tab and page panels
    int index = -1; // a control array's element index (name shared)
};

// The forms' font at the pixel size (0: the system size): Liberation Sans, metric-compatible with
// Arial, which the figures were drawn for; the desktop font where it is missing.
QFont Schrift(int pixel);

// Lets every text of the window's controls read whole: a label, button, check box, radio button or
// group box whose text is wider than its place takes a smaller font, by whole pixels down to 9,
// or grows into free space on its right without reaching a neighbour. Runs now, and again each
// time the window is shown and after a language change, undoing its earlier changes first, so
// it may be called as often as texts change. Forms built by Form get it without a call.
void TexteEinpassen(QWidget *fenster);

// The style option a button paints itself with (its own maker is protected).
QStyleOptionButton KnopfOption(const QAbstractButton *b);

// The design text size of a control: 0 for the system size. Kept as a property of the widget,
// since QFont cannot tell a size of its own from an inherited one.
int TextGroesse(const QWidget *w);
// Sets the pixel size (0: the system size) and keeps it as the design size.
void SetzeTextGroesse(QWidget *w, int pixel);
// The forms' font at the pixel size (0: the system size), kept as the design size.
void SetzeSystemSchrift(QWidget *w, int pixel);
// The array index of a control built from a table row with an index; -1 otherwise.
int Index(const QWidget *w);

class Form
{
public:
    // inhalt: the window's content widget; design: its design size.
    Form(QWidget *inhalt, QSize design);

    QWidget *Inhalt() const { return m_inhalt; }
    AnchorLayout *Layout() const { return m_layout; }

    QWidget *Baue(const Element &e);
    void Baue(std::span<const Element> tabelle);
    // Chains the tab order of everything built so far: window level by tab index, a
    // container's controls right after the container.
    void SetzeTabReihenfolge();

    QWidget *Element(const QString &name, int index = -1) const;
    template<class T> T *Hole(const QString &name, int index = -1) const
    {
        return qobject_cast<T *>(Element(name, index));
    }
    // The controls in build order.
    QList<QWidget *> Alle() const;

private:
    struct Gebaut
    {
        QPointer<QWidget> widget;
        QString name;
        int index;
        QString container;
        int seite;
        int tab;
        bool tabStopp;
        QPoint ursprung; // a container's origin in window coordinates
    };
    const Gebaut *Finde(const QString &name, int index = -1) const;

    QWidget *m_inhalt;
    AnchorLayout *m_layout;
    QList<Gebaut> m_gebaut;
};

} // namespace Formular
