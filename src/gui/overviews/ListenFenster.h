#pragma once

#include "gui/base/MenueFenster.h"
#include "gui/ui/FormZeile.h"

#include <QMainWindow>
#include <QString>

#include <memory>
#include <span>

class BevelButton;
class ListBox;
class QLabel;
class QPainter;
class QProgressBar;
class QPushButton;

// The rows of the controls every list window has, for the windows' form tables.
namespace ListenZeilen {

using Z = Formular::Zeile;
using Formular::Art;

// The busy wheel, hidden until a build runs.
constexpr Z Rad(int l, int t, int tab, Formular::K kanten)
{
    return Z("InArbeit", Art::BusyWheel, l, t, 16, 16, tab).Kanten(kanten).KeinStopp().Versteckt();
}

// The red hint over the list.
constexpr Z Hinweis(int l, int t, int b, int h, int tab)
{
    return Z("Hinweis", Art::Label, l, t, b, h, tab).Kanten(Formular::LTRB).Groesse(36).Mitte();
}

constexpr Z Liste(int l, int t, int b, int h, int tab, int spalten, QString (*ueberschriften)(),
                  const char *breiten = nullptr)
{
    return Z("Hauptliste", Art::ListBox, l, t, b, h, tab)
        .Kanten(Formular::LTRB)
        .KeinStopp()
        .Liste(spalten, breiten)
        .Text(ueberschriften);
}

// AufKlappen or ZuKlappen.
constexpr Z Klappe(const char *name, int l, int t, int tab)
{
    return Z(name, Art::BevelButton, l, t, 24, 24, tab).Kanten(Formular::LB).Fett();
}

// One of the five category popups of the filter row.
constexpr Z Kategorie(int n, int l, int tab)
{
    return Z("Kategorie", Art::PopupMenu, l, 50, 120, 20, tab).Index(n);
}

} // namespace ListenZeilen

// What the overview and evaluation windows share: a form built from a table with the list
// Hauptliste, the red hint Hinweis over it, the buttons Aktualisieren and Schliessen and the
// busy wheel InArbeit; the hint's rule; the list commands of the menu bar; opening the model
// editor on a row, stepping through this list's model rows; expanding and collapsing all rows;
// and the guard of work that lets events run: while a build or an expansion is under way, a
// second build waits until it ends and runs then, and closing the window waits as well.
class ListenFenster : public QMainWindow, public MenueFenster
{
    Q_OBJECT

public:
    // key: the open-window key and settings name; design: the form's content size.
    ListenFenster(const QString &key, const QString &titel, QSize design, QSize minimum,
                  QWidget *parent = nullptr);
    ~ListenFenster() override;

    QString Key() const { return m_key; }
    QString FindeInfo;

    ListBox *Hauptliste() const;
    QLabel *Hinweis() const;
    QPushButton *Aktualisieren() const;
    QPushButton *Schliessen() const;
    QPushButton *Aendern() const; // nullptr in windows without one
    QProgressBar *InArbeit() const;
    BevelButton *AufKlappen() const;
    BevelButton *ZuKlappen() const;
    QWidget *Element(const QString &name, int index = -1) const;
    template<class T> T *Hole(const char *name, int index = -1) const
    {
        return qobject_cast<T *>(Element(QLatin1String(name), index));
    }

    // Rebuilds the list; while other work of the window runs, once that has ended.
    void Aktualisiere();
    bool Beschaeftigt() const { return m_tiefe > 0; }

    bool MenuAction(const QString &name, int index) override;
    void EnableMenuItems() override;

    // Expands every folder row, the rows added on the way too, with the progress window.
    void AufKlappen_Action();
    void ZuKlappen_Action();

protected:
    void BaueFormular(std::span<const Formular::Element> tabelle);
    // The list's build, between the busy wheel's showing and hiding.
    virtual void ErstelleListe() = 0;
    // The title of printed pages and of the PDF file.
    virtual QString DruckTitel() const = 0;
    virtual void Event_Close() = 0;

    // The refresh hint: shown over a disabled list with Update the default button while the
    // filters differ from those of the last build; hidden again when they do not.
    void DimHinweis(bool geaendert, bool neuZeichnen = true);
    // Hint hidden, list enabled, Update disabled and Close the default button.
    void SetzeAktuell();

    // Puts the category level names into the headings of columns 0 to 4.
    void SetzeKategorienTitel();
    // Draws the cell's text in bold (from a CellTextPaint hook); true: the text is drawn.
    bool ZeichneFett(QPainter &g, int zeile, int spalte, const QRect &r, bool rechts);

    // Lets pending events run once; a build or close asked for meanwhile waits.
    void LassEreignisseLaufen();

    // Opens the model editor on the selected row for the model in the hidden cell spalte;
    // the editor steps through the rows of this list that name a model.
    void OeffneModell(int spalte);

    // The stored geometry; false at the first opening, which then widens the window until
    // the list's columns show whole (at its first build too).
    bool LadeFenster();
    // The column widths stored as window value 1; without them the columns fit their
    // headings and cells.
    void LadeSpalten();
    void SpeichereSpalten();

    void closeEvent(QCloseEvent *event) override;

    // Marks work that lets events run; the window's own requests wait until the last ends.
    class Arbeit
    {
    public:
        explicit Arbeit(ListenFenster &f);
        ~Arbeit();
        Arbeit(const Arbeit &) = delete;
        Arbeit &operator=(const Arbeit &) = delete;

    private:
        ListenFenster &m_f;
    };

    QWidget *m_inhalt = nullptr;
    std::unique_ptr<Formular::Form> m_form;
    bool m_registriert = false;

private:
    void ArbeitEnde();
    void PasseFensterAn();

    QString m_key;
    int m_tiefe = 0;
    bool m_nochmal = false;
    bool m_schliessen = false;
    bool m_erstesOeffnen = false;
};
