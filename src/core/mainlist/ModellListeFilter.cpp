/*
 * Holds the logic behind the filter panel, from checking typed ranges to preparing the query and
 * the free-text terms. The range checks store their results as flags in the filter state, and the
 * refresh rule reads those flags together with a comparison against the remembered values; the
 * checks must therefore have run on the current values before the rule is asked. The category
 * cascade works on level data the caller owns and is the one part here that reads the database.
 */
#include "core/mainlist/ModellListeFilter.h"

#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"

namespace ModellListe {

namespace {

// Empty and unreadable text both give an invalid QDate, so a half-typed date never reaches the
// query as a value.
QDate datum(const QString &text)
{
    QDateTime d;
    if (text.isEmpty() || !ZeitUtils::ParseDatum(text, d))
        return QDate();
    return d.date();
}

// A from/to pair: each field its own check, then To must not lie before From.
void bereichTesten(const QString &von, const QString &bis, bool &vonOK, bool &bisOK)
{
    // The flags are references to the caller's members and are both rewritten on each call. A
    // wrong order is charged to the To field alone; equal dates pass, and an open end on either
    // side skips the comparison.
    vonOK = DatumTesten(von);
    bisOK = DatumTesten(bis);
    if (vonOK && bisOK && !von.isEmpty() && !bis.isEmpty())
        bisOK = StringUtils::Text2Date(von) <= StringUtils::Text2Date(bis);
}

// The value of a field of digits only, compared as a number of any length.
int vergleicheZiffern(QStringView a, QStringView b)
{
    // Leading zeros go first, because the length decides below; the last digit stays, so "000"
    // becomes "0".
    while (a.size() > 1 && a.front() == QLatin1Char('0'))
        a = a.mid(1);
    while (b.size() > 1 && b.front() == QLatin1Char('0'))
        b = b.mid(1);
    // Without leading zeros the longer number is the larger: "999" comes before "1000", which a
    // plain text comparison would reverse.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // At equal length, text order is number order.
    return a.compare(b);
}

} // namespace

// The train choice, the free text and its mode are not handed over: they are not part of the
// query. The extended values are copied even while the panel is hidden, with erweitert beside them
// to tell the two cases apart.
DBInterface::ModellListenFilter AbfrageFilter(const QStringList &titelNamen, const FilterWerte &f)
{
    DBInterface::ModellListenFilter q;
    q.titelNamen = titelNamen;
    q.baureihe = f.baureihe;
    q.haendler = f.haendler;
    q.hersteller = f.hersteller;
    q.kategorie = f.kategorie;
    q.erweitert = f.erweitert;
    q.gesellschaft = f.gesellschaft;
    q.protokoll = f.protokoll;
    q.massstab = f.massstab;
    q.ort = f.ort;
    q.gleisSystem = f.gleisSystem;
    q.bewertung = f.bewertung;
    q.epoche = f.epoche;
    q.erstProduktJahr = f.erstProduktJahr;
    q.letztProduktJahr = f.letztProduktJahr;
    q.kaufDatumVon = datum(f.kaufDatumVon);
    q.kaufDatumBis = datum(f.kaufDatumBis);
    q.verkaufsDatumVon = datum(f.verkaufsDatumVon);
    q.verkaufsDatumBis = datum(f.verkaufsDatumBis);
    return q;
}

bool FilterGesetzt(const FilterWerte &f)
{
    // Index 0 (the empty entry) and -1 (nothing selected) both count as not chosen.
    if (!f.baureihe.isEmpty() || f.haendler.index > 0 || f.hersteller.index > 0)
        return true;
    if (f.erweitert
        && (f.protokoll.index > 0 || f.gesellschaft.index > 0 || f.zug.index > 0
            || f.epoche.index > 0 || f.ort.index > 0 || f.bewertung.index > 0))
        return true;
    for (const DBInterface::PopupWahl &k : f.kategorie) {
        if (k.index > 0)
            return true;
    }
    return false;
}

// ---- Filter state -----------------------------------------------------------------------------

bool FilterStand::Geaendert(const FilterWerte &a) const
{
    // Comes before any comparison: after a failed build the values may equal the remembered ones
    // although the list does not show their result.
    if (m_nichtAngewandt)
        return true;
    const FilterWerte &l = m_letzt;
    if (a.baureihe != l.baureihe || a.haendler.index != l.haendler.index
        || a.hersteller.index != l.hersteller.index)
        return true;
    if (a.erweitert
        && (a.gesellschaft.index != l.gesellschaft.index || a.protokoll.index != l.protokoll.index
            || a.massstab.index != l.massstab.index || a.zug.index != l.zug.index
            || a.ort.index != l.ort.index || a.gleisSystem.index != l.gleisSystem.index
            || a.bewertung.index != l.bewertung.index || a.erstProduktJahr != l.erstProduktJahr
            || a.letztProduktJahr != l.letztProduktJahr || a.kaufDatumVon != l.kaufDatumVon
            || a.kaufDatumBis != l.kaufDatumBis || a.verkaufsDatumVon != l.verkaufsDatumVon
            || a.verkaufsDatumBis != l.verkaufsDatumBis || a.epoche.index != l.epoche.index))
        return true;
    for (int n = 0; n < 5; ++n) {
        if (a.kategorie[n].index != l.kategorie[n].index)
            return true;
    }
    // Showing or hiding the panel counts as a change by itself; with the panel hidden, the block
    // above was skipped and would not notice it.
    if (a.erweitert != l.erweitert)
        return true;
    return a.filter != l.filter || a.filterArt != l.filterArt;
}

// Button and hint go together, and the list is their opposite, so a usable filter enables either
// the list or the update. With an invalid range field in the shown panel all three stay off, and
// only the marks tell the user why.
Schalter FilterStand::DimAktualisiere(const FilterWerte &aktuell) const
{
    Schalter s;
    const bool geaendert = Geaendert(aktuell);
    if (aktuell.erweitert) {
        s.markieren = true;
        s.marken = {erstProduktJahrOK, letztProduktJahrOK, kaufDatumVonOK,
                    kaufDatumBisOK,    verkaufsDatumVonOK, verkaufsDatumBisOK};
    }
    // A hidden panel's range fields cannot block the list, whatever their flags say.
    const bool brauchbar = !aktuell.erweitert
        || (erstProduktJahrOK && letztProduktJahrOK && kaufDatumVonOK && kaufDatumBisOK
            && verkaufsDatumVonOK && verkaufsDatumBisOK);
    s.aktualisieren = brauchbar && geaendert;
    s.liste = brauchbar && !geaendert;
    s.hinweis = brauchbar && geaendert;
    return s;
}

void FilterStand::KaufDatumTesten(const FilterWerte &a)
{
    bereichTesten(a.kaufDatumVon, a.kaufDatumBis, kaufDatumVonOK, kaufDatumBisOK);
}

void FilterStand::VerkaufsDatumTesten(const FilterWerte &a)
{
    bereichTesten(a.verkaufsDatumVon, a.verkaufsDatumBis, verkaufsDatumVonOK, verkaufsDatumBisOK);
}

void FilterStand::ProduktJahreTesten(const FilterWerte &a)
{
    // Empty year fields are valid. With 1990 and 1985 both pass this check, then the comparison
    // below clears the flag of the last year only.
    erstProduktJahrOK = PositivZahlTesten(a.erstProduktJahr, true);
    letztProduktJahrOK = PositivZahlTesten(a.letztProduktJahr, true);
    // Compared digit by digit, so that a year too long for a number cannot overflow.
    if (erstProduktJahrOK && letztProduktJahrOK && !a.erstProduktJahr.isEmpty()
        && !a.letztProduktJahr.isEmpty())
        letztProduktJahrOK = vergleicheZiffern(a.erstProduktJahr, a.letztProduktJahr) <= 0;
}

void FilterStand::AlleTesten(const FilterWerte &aktuell)
{
    ProduktJahreTesten(aktuell);
    KaufDatumTesten(aktuell);
    VerkaufsDatumTesten(aktuell);
}

bool DatumTesten(const QString &text)
{
    if (text.isEmpty())
        return true;
    QDateTime d;
    return ZeitUtils::ParseDatum(text, d);
}

bool PositivZahlTesten(const QString &text, bool vorgabe)
{
    if (text.isEmpty())
        return vorgabe;
    return StringUtils::IstPositivZahl(text);
}

// ---- Category cascade -------------------------------------------------------------------------

DBInterface::PopupWahl KategorieEbene::wahl() const
{
    DBInterface::PopupWahl w;
    w.index = index;
    // An index outside the entries keeps its value but gets no tag, so a level not yet filled can
    // be asked as well.
    if (index >= 0 && index < eintraege.size())
        w.tag = eintraege.at(index).nummer;
    return w;
}

// Going top down matters: each level reads the choice of the one above after that was rebuilt.
// With ab = 3, level 3 takes its mother from the untouched level 2, then 4 from 3 and 5 from 4.
void ErstelleKategorienListe(gb::Datenbank &db, std::array<KategorieEbene, 5> &ebenen, int ab)
{
    for (int n = qMax(ab, 1); n <= 5; ++n) {
        QString mutter = QStringLiteral("Top");
        if (n > 1) {
            const KategorieEbene &oben = ebenen[n - 2];
            // The empty entry has index 0 and an empty tag, so the level below it ends up with
            // just its own empty entry. "Top" remains as mother only when nothing at all (-1) is
            // selected above.
            if (oben.index >= 0)
                mutter = oben.wahl().tag;
        }
        KategorieEbene &e = ebenen[n - 1];
        const int vorher = e.index;
        e.eintraege = {KategorieEintrag {}};
        // No category has the empty text as mother: spare the query.
        if (!mutter.isEmpty()) {
            gb::RowSet rs = DBInterface::DBSelKategorienEbeneMother(db, n, mutter);
            for (; !rs.AfterLastRow(); rs.MoveNext())
                e.eintraege.append(
                    {rs.Text(QStringLiteral("Wert")), rs.Text(QStringLiteral("Nummer"))});
        }
        // The position is kept, not the category, which may now be another one. Row 0 exists in
        // every rebuilt list, so the fallback is valid and -1 becomes 0 too.
        e.index = vorher >= 0 && vorher < e.eintraege.size() ? vorher : 0;
    }
}

// ---- Panel layout -----------------------------------------------------------------------------

PanelLage SetzeEinAusGeblendet(bool erweitert, int positionEin, int positionAus, int filterTextTop,
                               int kategorieTop, int einfuegenTop)
{
    PanelLage l;
    // The rows below keep their distance to the category row. With t = 200, a distance of 30 and
    // einfuegenTop = 700, f is 230, the list runs from 270 to 680 and the hint from 290 to 670.
    const int t = erweitert ? positionEin : positionAus;
    l.knopfText = erweitert ? QStringLiteral(u"\u25B2") : QStringLiteral(u"\u25C0\uFE0E");
    l.kategorieTop = t;
    const int f = t + (filterTextTop - kategorieTop);
    l.filterTextTop = f;
    l.filterTop = f - 1;
    l.listeTop = f + 40;
    l.listeHoehe = einfuegenTop - (f + 40) - 20;
    l.hinweisTop = f + 60;
    l.hinweisHoehe = einfuegenTop - (f + 60) - 30;
    return l;
}

// ---- Free-text filter -------------------------------------------------------------------------

QStringList FilterBegriffe(const QString &text)
{
    QStringList out;
    // Only the blank separates terms; trimming removes other white space at a piece's ends, while
    // a tab inside a piece stays part of the term.
    for (QStringView teil : QStringView(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringView t = teil.trimmed();
        if (!t.isEmpty())
            out << t.toString();
    }
    return out;
}

// Terms are folded once here because IsAusgeben compares them exactly with folded cell texts. The
// whole text is kept untrimmed, so a word group must match its blanks too.
FreiText::FreiText(const QString &text, int art)
    : m_text(text)
    , m_ganz(text.toCaseFolded())
    , m_art(art)
{
    if (art == 0 || art == 1) {
        for (const QString &b : FilterBegriffe(text))
            m_begriffe << b.toCaseFolded();
    }
}

} // namespace ModellListe
