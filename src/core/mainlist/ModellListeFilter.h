#pragma once

#include "core/queries/DBInterface.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <algorithm>
#include <array>
#include <span>

// The filter panel of the main window as data: its values, the memory of the filter of the
// last build, the checks of the range fields, the state of the Update button, the list and
// the hint, the category cascade, the panel layout and the free-text filter.
namespace ModellListe {

// What the panel's controls hold. A popup is its selected index (0 its first, empty entry,
// -1 nothing selected) with the row tag of that entry; a text field its text as typed.
struct FilterWerte
{
    QString baureihe;
    DBInterface::PopupWahl haendler;
    DBInterface::PopupWahl hersteller;
    std::array<DBInterface::PopupWahl, 5> kategorie; // levels 1 to 5
    QString filter; // the free text
    int filterArt = 0; // 0 "Or", 1 "And", 2 "Word group"

    // The extended panel; its controls count only while it is shown.
    bool erweitert = true;
    DBInterface::PopupWahl gesellschaft;
    DBInterface::PopupWahl protokoll;
    DBInterface::PopupWahl massstab;
    DBInterface::PopupWahl zug;
    DBInterface::PopupWahl ort;
    DBInterface::PopupWahl gleisSystem;
    DBInterface::PopupWahl bewertung;
    DBInterface::PopupWahl epoche;
    QString erstProduktJahr;
    QString letztProduktJahr;
    QString kaufDatumVon;
    QString kaufDatumBis;
    QString verkaufsDatumVon;
    QString verkaufsDatumBis;
};

// The filter of the main-list query. Date fields that hold no date in the user's format, and
// year fields that hold no whole number, add no condition.
DBInterface::ModellListenFilter AbfrageFilter(const QStringList &titelNamen, const FilterWerte &f);

// Whether a filter counts as set for the count label of an empty list: the series text, or a
// chosen entry in the dealer, maker, category popups, or (while the extended panel is shown)
// in the protocol, company, train, epoch, place or rating popups. Scale, track system, the
// ranges and the free text are not asked.
bool FilterGesetzt(const FilterWerte &f);

// ---- Filter state -----------------------------------------------------------------------------

// How the refresh rule sets the three controls.
struct Schalter
{
    bool aktualisieren = false; // the Update button is enabled
    bool liste = false; // the list is enabled
    bool hinweis = false; // "Please update" lies over the list
    // Only while the extended panel is shown: the marks of the six range fields, in the order
    // first year, last year, purchase from, to, sale from, to (true: normal, false: red).
    bool markieren = false;
    std::array<bool, 6> marken {};
};

// The memory of the last build's filter and the validity of the six range fields.
class FilterStand
{
public:
    // The current values become those of the last build; controls of a hidden panel too.
    void SetzeLetztWerte(const FilterWerte &aktuell) { m_letzt = aktuell; }
    const FilterWerte &LetztWerte() const { return m_letzt; }
    // A build that failed (a lost server) has not applied the last values: the list counts as
    // changed until a build succeeds, so that what it shows never passes for their result.
    void SetzeAngewandt(bool angewandt) { m_nichtAngewandt = !angewandt; }

    // Whether the filter differs from the last build's (always after a failed build): the
    // always-shown controls, the extended ones only while the panel is shown, the panel's
    // visibility, the free text and its mode. Popups compare by index, texts exactly as typed.
    bool Geaendert(const FilterWerte &aktuell) const;
    // The refresh rule.
    Schalter DimAktualisiere(const FilterWerte &aktuell) const;

    // The range checks: each only sets its flags.
    void KaufDatumTesten(const FilterWerte &aktuell);
    void VerkaufsDatumTesten(const FilterWerte &aktuell);
    void ProduktJahreTesten(const FilterWerte &aktuell);
    // All three, as at the window's opening.
    void AlleTesten(const FilterWerte &aktuell);

    bool erstProduktJahrOK = false;
    bool letztProduktJahrOK = false;
    bool kaufDatumVonOK = false;
    bool kaufDatumBisOK = false;
    bool verkaufsDatumVonOK = false;
    bool verkaufsDatumBisOK = false;

private:
    FilterWerte m_letzt;
    bool m_nichtAngewandt = false;
};

// A date field's own check: empty, or a date in the format of the settings.
bool DatumTesten(const QString &text);
// A year field's own check: empty gives vorgabe; otherwise only the digits 0 to 9.
bool PositivZahlTesten(const QString &text, bool vorgabe);

// ---- Category cascade -------------------------------------------------------------------------

struct KategorieEintrag
{
    QString wert; // the shown text
    QString nummer; // the row tag; empty for the empty entry
};

// One category popup: row 0 is the empty entry; enabled while it holds more than that.
struct KategorieEbene
{
    QVector<KategorieEintrag> eintraege;
    int index = -1;
    bool aktiv() const { return eintraege.size() > 1; }
    DBInterface::PopupWahl wahl() const;
};

// Rebuilds level ab (1 to 5) and every level below it, top down: each level lists the
// categories whose mother is the choice one level up ("Top" for level 1), in the order of
// their text, and keeps its row position when the new list is long enough, else falls back
// to the empty entry. Levels above ab are not touched; ab above 5 does nothing.
void ErstelleKategorienListe(gb::Datenbank &db, std::array<KategorieEbene, 5> &ebenen, int ab);

// ---- Panel layout -----------------------------------------------------------------------------

struct PanelLage
{
    QString knopfText; // the caption of the button that shows and hides the panel
    int kategorieTop = 0; // the category label and the five category popups
    int filterTextTop = 0; // the label of the free-text field and the mode popup
    int filterTop = 0; // the free-text field and the panel button
    int listeTop = 0;
    int listeHoehe = 0;
    int hinweisTop = 0;
    int hinweisHoehe = 0;
};
// positionEin/positionAus: the category row's top with the panel shown and hidden;
// filterTextTop, kategorieTop, einfuegenTop: the current tops before anything moves.
PanelLage SetzeEinAusGeblendet(bool erweitert, int positionEin, int positionAus, int filterTextTop,
                               int kategorieTop, int einfuegenTop);

// ---- Free-text filter -------------------------------------------------------------------------

// The terms of "Or" and "And": the text cut at every blank, each piece trimmed, empty pieces
// left out.
QStringList FilterBegriffe(const QString &text);

// The free-text filter of one build: the text and mode are read once.
class FreiText
{
public:
    FreiText(const QString &text, int art);
    // True when nothing is to be filtered (an empty text), whatever the mode.
    bool Leer() const { return m_text.isEmpty(); }

    // Whether a row passes. text(i) gives the text that searched column i (0 to anzahl - 1)
    // shows, case-folded (QString::toCaseFolded); it is asked for only as far as the answer
    // needs, column by column, and may be asked again for another term. A term matches when
    // it occurs in one of the texts, letter case ignored; an empty text matches nothing.
    template<typename Text> bool IsAusgeben(int anzahl, Text &&text) const
    {
        const auto teil = [&](const QString &begriff) {
            for (int i = 0; i < anzahl; ++i) {
                if (text(i).contains(begriff))
                    return true;
            }
            return false;
        };
        if (m_text.isEmpty())
            return true;
        switch (m_art) {
        case 0:
            return std::any_of(m_begriffe.cbegin(), m_begriffe.cend(), teil);
        case 1:
            return std::all_of(m_begriffe.cbegin(), m_begriffe.cend(), teil);
        case 2:
            return teil(m_ganz);
        default:
            return false;
        }
    }

private:
    QString m_text;
    QString m_ganz; // the whole text, case-folded
    int m_art;
    QStringList m_begriffe; // the terms of "Or" and "And", case-folded
};

} // namespace ModellListe
