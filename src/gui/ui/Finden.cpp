/*
 * Searches the rows of a list box, first from a dialog and then again from a parameter string.
 * Finden gathers column, comparison and text, searches from row 0 and leaves its settings with the
 * row found in SpeicherWert. The functions in ErneutFinden read such a string into the namespace
 * variables, go on after that row and return a new string, so the caller carries the state from
 * one search to the next. SetzeWert has to run before the dialog can search, as it hands over the
 * list and fills the column menu.
 */
#include "gui/ui/Finden.h"

#include "core/prefs/Resourcen.h"
#include "gui/base/Schutz.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/Formular.h"
#include "gui/ui/HilfsroutinenPopup.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TextFeld.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

using Formular::Art;
// The names are the keys by which the accessors below find their controls.
const Formular::Element form[] = {
    {.name = "Spalte",
     .art = Art::PopupMenu,
     .links = 20,
     .oben = 19,
     .breite = 150,
     .hoehe = 20,
     .tab = 0},
    {.name = "Vergleich",
     .art = Art::PopupMenu,
     .links = 178,
     .oben = 19,
     .breite = 127,
     .hoehe = 20,
     .tab = 1},
    {.name = "Text",
     .art = Art::TextFeld,
     .links = 314,
     .oben = 17,
     .breite = 112,
     .hoehe = 22,
     .tab = 2},
    {.name = "Abbrechen",
     .art = Art::PushButton,
     .links = 226,
     .oben = 60,
     .breite = 90,
     .hoehe = 20,
     .tab = 3},
    {.name = "OK",
     .art = Art::PushButton,
     .links = 336,
     .oben = 60,
     .breite = 90,
     .hoehe = 20,
     .tab = 4},
};

} // namespace

QString Finden::ResFensterTitel()
{
    return QCoreApplication::translate("Finden", "Find", "ResFensterTitel");
}

QString Finden::ResFinden()
{
    return QCoreApplication::translate("Finden", "Find", "ResFinden");
}

QString Finden::ResVergleich1()
{
    return QCoreApplication::translate("Finden", "is like", "ResVergleich1");
}

QString Finden::ResVergleich2()
{
    return QCoreApplication::translate("Finden", "contains", "ResVergleich2");
}

QString Finden::ResVergleich3()
{
    return QCoreApplication::translate("Finden", "starts with", "ResVergleich3");
}

QString Finden::ResVergleich4()
{
    return QCoreApplication::translate("Finden", "ends with", "ResVergleich4");
}

QString Finden::ResAlleSpalten()
{
    return QCoreApplication::translate("Finden", "All Columns", "ResAlleSpalten");
}

Finden::Finden(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(ResFensterTitel());
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setFixedSize(446, 100);
    m_form = std::make_unique<Formular::Form>(this, QSize(446, 100));
    m_form->Baue(form);
    Abbrechen()->setText(Resourcen::ResAbbrechen());
    OK()->setText(ResFinden());
    StandardKnoepfe::Setze(this, OK(), Abbrechen());

    Spalte()->Change = [this] { Spalte_Change(); };
    Vergleich()->Change = [this] { Vergleich_Change(); };
    Text()->TextChange = [this] { Text_TextChange(); };
    Text()->MouseDown = [this](int x, int y) { return Text_MouseDown(x, y); };
    connect(Abbrechen(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { Abbrechen_Action(); }); });
    connect(OK(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { OK_Action(); }); });

    // The open handlers, then the window's own.
    Vergleich_Open();
    Event_Open();
}

Finden::~Finden() = default;

PopupMenu *Finden::Spalte() const
{
    return m_form->Hole<PopupMenu>(QStringLiteral("Spalte"));
}

PopupMenu *Finden::Vergleich() const
{
    return m_form->Hole<PopupMenu>(QStringLiteral("Vergleich"));
}

TextFeld *Finden::Text() const
{
    return m_form->Hole<TextFeld>(QStringLiteral("Text"));
}

QPushButton *Finden::Abbrechen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Abbrechen"));
}

QPushButton *Finden::OK() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("OK"));
}

void Finden::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this);
    // GetWert therefore gives an empty string until a search has found a row.
    SpeicherWert.clear();
}

void Finden::Vergleich_Open()
{
    PopupMenu *v = Vergleich();
    Hilfsroutinen::DeleteAllRows(v);
    // The position in this menu is itself the kind of comparison handed to SucheAb and written
    // into the parameter string: 0 is like, 1 contains, 2 starts with, 3 ends with. Another order
    // here would change the meaning of both.
    v->ZeileHinzufuegen(ResVergleich1());
    v->ZeileHinzufuegen(ResVergleich2());
    v->ZeileHinzufuegen(ResVergleich3());
    v->ZeileHinzufuegen(ResVergleich4());
    // Begins with "contains", the same kind as the initial value of SuchArt.
    v->SetzeIndex(1);
}

void Finden::SetzeWert(ListBox *liste, bool markieren)
{
    AktListe = liste;
    Markieren = markieren;
    PopupMenu *s = Spalte();
    Hilfsroutinen::DeleteAllRows(s);
    // This entry takes index 0 and shifts the columns by one: the list's column 2 stands at index
    // 3. The search gets the menu index as it is, so 0 means all columns there.
    s->ZeileHinzufuegen(ResAlleSpalten());
    if (liste)
        for (int i = 0; i < liste->SpaltenAnzahl(); ++i)
            s->ZeileHinzufuegen(liste->Ueberschrift(i));
    s->SetzeIndex(0);
    DimOK();
}

// A search needs a column, a comparison and some text. The text is not trimmed, so a single blank
// is enough.
void Finden::DimOK()
{
    OK()->setEnabled(Spalte()->Index() >= 0 && Vergleich()->Index() >= 0
                     && !Text()->text().isEmpty());
}

void Finden::Spalte_Change()
{
    DimOK();
}

void Finden::Vergleich_Change()
{
    DimOK();
}

void Finden::Text_TextChange()
{
    DimOK();
}

bool Finden::Text_MouseDown(int, int)
{
    CMRoutinen::CMEditModal(Text());
    return false;
}

void Finden::Abbrechen_Action()
{
    close();
}

void Finden::OK_Action()
{
    Suche();
}

void Finden::Suche()
{
    ListBox *liste = AktListe;
    const QString text = Text()->text().toUpper();
    // AktListe is a QPointer and turns null when the list box is destroyed. That case counts as a
    // miss, which also keeps the branch below from using a null list.
    const qint64 zeile = liste
        ? ErneutFinden::SucheAb(ErneutFinden::ListeVon(liste), 0, Spalte()->Index(),
                                Vergleich()->Index(), text)
        : -1;
    if (zeile >= 0) {
        liste->SetzeAuswahlIndex(int(zeile));
        // The row becomes the current one in either case; Markieren decides whether it is set as
        // selected or as not selected.
        liste->SetzeAusgewaehlt(int(zeile), Markieren);
        liste->scrollTo(liste->Modell()->IndexVon(liste->Modell()->Sichtbar(int(zeile))));
        // Must follow SetzeAuswahlIndex, because the row number is read back from the list's
        // current selection.
        SpeichereWert();
    } else {
        Eingabe::Piep();
        SpeicherWert.clear();
    }
    close();
}

// Joins column, comparison, row, mark and text with commas: all columns, "contains", row 4, marked
// and the text "Lok" give "0,1,4,1,Lok". The text stands last, so a comma in it has no field
// behind it to upset, and it is appended rather than passed to arg(), so a "%1" typed by the user
// stays as it is.
void Finden::SpeichereWert()
{
    SpeicherWert = QStringLiteral("%1,%2,%3,%4")
                       .arg(Spalte()->Index())
                       .arg(Vergleich()->Index())
                       .arg(AktListe ? AktListe->AuswahlIndex() : -1)
                       .arg(Markieren ? QLatin1String("1,") : QLatin1String("0,"))
        + Text()->text();
}

namespace ErneutFinden {

QPointer<ListBox> AktListe;
qint64 SuchSpalte = 0;
qint64 SuchArt = 1;
QString SuchText;
// The last row found; -1 when there is none, so that the next search begins at row 0.
qint64 AktPos = -1;
bool Markieren = true;

// The three functions keep the bare pointer, so the result must not be used after the list box is
// gone, and the list must not be null.
Liste ListeVon(const ListBox *liste)
{
    return Liste {[liste] { return qint64(liste->ZeilenAnzahl()); },
                  [liste] { return qint64(liste->SpaltenAnzahl()); },
                  [liste](qint64 r, qint64 s) { return liste->Zelle(int(r), int(s)); }};
}

// Replaces all five search values together, so none is left over from a search in another list.
void LeseParameter(const QString &info)
{
    Parameter p;
    LeseParameter(info, p);
    SuchSpalte = p.spalte;
    SuchArt = p.art;
    AktPos = p.position;
    Markieren = p.markieren;
    SuchText = p.text;
}

// Goes on one row below AktPos and wraps only at the call after a miss. With 10 rows and the last
// hit in row 9, the start would be 10, so it beeps and sets AktPos to -1; the next call then
// begins at row 0. Without a list it resets the position silently.
void SucheNaechst()
{
    ListBox *liste = AktListe;
    if (!liste) {
        AktPos = -1;
        return;
    }
    const qint64 ab = AktPos + 1;
    const qint64 zeile = ab >= liste->ZeilenAnzahl()
        ? -1
        : SucheAb(ListeVon(liste), ab, SuchSpalte, SuchArt, SuchText);
    if (zeile < 0) {
        Eingabe::Piep();
        AktPos = -1;
        return;
    }
    liste->SetzeAuswahlIndex(int(zeile));
    liste->SetzeAusgewaehlt(int(zeile), Markieren);
    liste->scrollTo(liste->Modell()->IndexVon(liste->Modell()->Sichtbar(int(zeile))));
    AktPos = zeile;
}

QString SchreibeParameter()
{
    return SchreibeParameter(Parameter {SuchSpalte, SuchArt, AktPos, Markieren, SuchText});
}

// With an empty string the variables stay untouched and an empty string goes back. Otherwise the
// parameters must be read before the search, which works on the variables alone, and written after
// it, so that the new string carries the new row. After a miss that row is -1.
QString ErneutFinden(ListBox *liste, const QString &info)
{
    if (info.isEmpty()) {
        Eingabe::Piep();
        return {};
    }
    AktListe = liste;
    LeseParameter(info);
    SucheNaechst();
    return SchreibeParameter();
}

} // namespace ErneutFinden
