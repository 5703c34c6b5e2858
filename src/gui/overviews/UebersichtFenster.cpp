/*
 * Gives report windows their shared filter handling by preset, maker and five category levels. A
 * derived window calls Baue() first; Event_Open() then restores the stored popup rows and asks for
 * the list through Aktualisiere(). Popup changes end in FilterChange(), which the derived window
 * implements, and FilterGeaendert() compares the present rows with those noted by
 * SetzeLetztWerte(). Filter() and Positionen() read the same popups, one for the query and the
 * other for this comparison.
 */
#include "gui/overviews/UebersichtFenster.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/ZeitUtils.h"
#include "framework/Datenbank.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Schutz.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/PopMenues.h"
#include "gui/ui/PopupMenu.h"

#include <QLabel>
#include <QPushButton>

UebersichtFenster::UebersichtFenster(const QString &key, const QString &titel, QWidget *parent)
    : ListenFenster(key, titel, QSize(730, 370), QSize(730, 240), parent)
{
}

void UebersichtFenster::Baue(std::span<const Formular::Element> tabelle, const char *vorgabe,
                             const QString &vorgabeText, const QString &vorgabeArt, int datumSpalte)
{
    // Stored first, because Vorgabe() finds its popup by this name. Only the pointer is kept, so
    // the string must outlive the window, as a literal does.
    m_vorgabe = vorgabe;
    BaueFormular(tabelle);
    // The label's name is the popup's name plus "Text": "Art" leads to "ArtText".
    Hole<QLabel>((QByteArray(vorgabe) + "Text").constData())->setText(vorgabeText);
    Hole<QLabel>("HerstellerText")->setText(Resourcen::ResHerstellerDP());
    Hole<QLabel>("KategorieText")->setText(Resourcen::ResKategorieDP());
    const auto geschuetzt = [](auto fn) { return [fn] { Schutz::Ausfuehren(fn); }; };
    // The popups' open handlers: the presets and level 1 of the categories.
    PopMenues::ErstellePopVorgabeWerte(Vorgabe(), vorgabeArt, true, false);
    PopMenues::ErstellePopHersteller(Hersteller(), true, false);
    // The cascade needs its popups before level 1 can be filled through it.
    m_kaskade.Setze({Kategorie(1), Kategorie(2), Kategorie(3), Kategorie(4), Kategorie(5)},
                    [this] { FilterChange(); });
    ErstelleKategorienListe(1);
    Vorgabe()->Change = Hersteller()->Change = geschuetzt([this] { FilterChange(); });
    connect(Aendern(), &QPushButton::clicked, this, geschuetzt([this] { Aendere(); }));
    ListBox *l = Hauptliste();
    l->Change = [this] { DimButtons(); };
    // Tied to the button's state, so a double click obeys the same conditions as the button.
    l->DoubleClick = [this] {
        if (Aendern()->isEnabled())
            Aendere();
    };
    // Dates sort by their value, an empty one as the start of 1970; the rest as text.
    l->CompareRows = [datumSpalte](const ListBoxZeile &z, int spalte, ListBoxSchluessel &k) {
        if (spalte != datumSpalte)
            return false;
        k.zahl = true;
        k.wert = ZeitUtils::Date2Seconds(z.Zelle(spalte));
        return true;
    };
}

PopupMenu *UebersichtFenster::Vorgabe() const
{
    return Hole<PopupMenu>(m_vorgabe);
}
PopupMenu *UebersichtFenster::Hersteller() const
{
    return Hole<PopupMenu>("Hersteller");
}
PopupMenu *UebersichtFenster::Kategorie(int n) const
{
    // A level outside 1 to 5 gives null, so callers have to stay within the range.
    return n >= 1 && n <= 5 ? Hole<PopupMenu>("Kategorie", n) : nullptr;
}

// ---- Filters ---------------------------------------------------------------------------------

DBInterface::UebersichtFilter UebersichtFenster::Filter() const
{
    DBInterface::UebersichtFilter f;
    f.vorgabe = FilterWahl(Vorgabe());
    f.hersteller = FilterWahl(Hersteller());
    // Levels count from 1 and the array from 0: level 5 goes into slot 4.
    for (int n = 1; n <= 5; ++n)
        f.kategorie[size_t(n - 1)] = FilterWahl(Kategorie(n));
    return f;
}

Uebersicht::Positionen UebersichtFenster::Positionen() const
{
    // The order is preset, maker, levels 1 to 5. Preset row 2, maker row 0 and row 4 on level 1
    // give 2, 0, 4, 0, 0, 0, 0.
    Uebersicht::Positionen p {Vorgabe()->Index(), Hersteller()->Index()};
    for (int n = 1; n <= 5; ++n)
        p << Kategorie(n)->Index();
    return p;
}

void UebersichtFenster::SetzeLetztWerte()
{
    m_letzt = Positionen();
}

bool UebersichtFenster::FilterGeaendert() const
{
    return Positionen() != m_letzt;
}

void UebersichtFenster::ErstelleKategorienListe(int ebene)
{
    m_kaskade.Erstelle(ebene);
}

// ---- The model editor ------------------------------------------------------------------------

void UebersichtFenster::Aendere()
{
    OeffneModell(SpalteModellID());
}

// ---- Opening and closing ---------------------------------------------------------------------

void UebersichtFenster::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this);
    LadeFenster();
    m_registriert = true;
    LadeSpalten();
    if (Voreinstellungen *vor = GlobaleDaten::VorEin) {
        // Every restore runs the popup's change handler, as a choice of the user does; a
        // position the popup no longer has falls back to its empty row.
        const auto stelle = [&](PopupMenu *p, int nummer) {
            p->SetzeIndex(int(vor->GetFensterWertIndex(Key(), nummer, 0, p->ZeilenAnzahl())));
        };
        // The numbers must match those in Event_Close(): 2 maker, 3 preset, 4 to 8 the levels. The
        // levels are restored from the top down, because the choice on one level determines what
        // the next one offers.
        stelle(Hersteller(), 2);
        stelle(Vorgabe(), 3);
        for (int n = 1; n <= 5; ++n)
            stelle(Kategorie(n), n + 3);
    }
    FindeInfo.clear();
    // Seven entries as in Positionen(); another length would make every comparison report a
    // change.
    m_letzt = Uebersicht::Positionen(7, 0);
    Aktualisiere();
}

void UebersichtFenster::Event_Close()
{
    // The geometry is saved in any case; columns and filter rows need the settings and an open
    // database.
    FensterRoutinen::SpeichereFensterInfo(this, Key());
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    if (!vor || !GlobaleDaten::OffeneDatenbank())
        return;
    SpeichereSpalten();
    vor->SetFensterWert(Key(), 2, QString::number(Hersteller()->Index()));
    vor->SetFensterWert(Key(), 3, QString::number(Vorgabe()->Index()));
    for (int n = 1; n <= 5; ++n)
        vor->SetFensterWert(Key(), n + 3, QString::number(Kategorie(n)->Index()));
}
