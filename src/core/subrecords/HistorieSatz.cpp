/*
 * Reads and writes history entries and the spare parts below them. Lade fills a record together
 * with a basis, the stored columns as read; Aendern hands that basis to the comparison with the
 * current row, writes the parts the plan allows and then brings record and basis up to date, so
 * the same record can serve the next save. Writes open a transaction first and do their existence
 * tests inside it; a return before the commit stores nothing. The lists turn preset IDs into texts
 * through one lookup object per call.
 */
#include "core/subrecords/HistorieSatz.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/queries/DBInterface.h"
#include "core/subrecords/UnterSatz.h"
#include "core/util/HilfsroutinenBasis.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

#include <cmath>

namespace {

const QString HistorieTabelle = QStringLiteral("Historie");

// Insert and update both convert the date field through this function, so a date is stored in the
// same form either way.
QString datumSpeicher(const QString &text)
{
    // An empty text, and one the parser refuses, give the invalid date.
    return gb::DatumText(StringUtils::Text2Date(text));
}

// The columns Lade reads into the basis. They cover the four parts Aendern can write; a column
// added to a part there belongs here too.
const QStringList &historieSpalten()
{
    static const QStringList s = {QStringLiteral("Aktion"), QStringLiteral("Datum"),
                                  QStringLiteral("Titel"), QStringLiteral("Textfeld"),
                                  QStringLiteral("TextStyled")};
    return s;
}

// A changed plain text settles the question; the styled texts are compared only when the plain
// ones are equal. IstGeaendert and Aendern share this test, so both judge the note alike.
bool notizGeaendert(const HistorieSatz::Geladen &g, const HistorieSatz::Werte &w,
                    const UnterSatz::StyledNorm &norm)
{
    return g.textfeld != w.textfeld
        || UnterSatz::StyledGeaendert(g.textfeld, g.textStyled, w.textStyled, norm);
}

} // namespace

std::optional<HistorieSatz::Geladen> HistorieSatz::Lade(const QString &id)
{
    gb::RowSet rs = DBInterface::DBSelHistorieID(m_db, id);
    if (rs.AfterLastRow())
        return std::nullopt;
    Geladen g;
    g.id = id;
    g.modellID = rs.Text(QStringLiteral("ModellID"));
    g.aktion = rs.Text(QStringLiteral("Aktion"));
    g.datum = rs.Date(QStringLiteral("Datum"));
    g.titel = rs.Text(QStringLiteral("Titel"));
    g.textfeld = rs.Text(QStringLiteral("Textfeld"));
    g.textStyled = rs.Text(QStringLiteral("TextStyled"));
    // The basis comes from the same row set as the members above, so both describe one state of
    // the row.
    g.basis = {HistorieTabelle, Abgleich::Lies(rs, HistorieTabelle, historieSpalten()), {}};
    return g;
}

bool HistorieSatz::IstGeaendert(const Geladen &g, const Werte &w, const UnterSatz::StyledNorm &norm)
{
    // The loaded date is turned into text and compared with the field's text as it stands, so
    // another spelling of the same day counts as a change.
    return g.aktion != w.aktion || UnterSatz::DatumText(g.datum) != w.datum || g.titel != w.titel
        || notizGeaendert(g, w, norm);
}

HistorieSatz::Ergebnis HistorieSatz::Einfuegen(const QString &id, const QString &modellID,
                                               bool modellGespeichert, const Werte &w)
{
    gb::Transaktion t(m_db);
    // The test shares the transaction with the insert. It is skipped for a model that had no row
    // when the editor was set up, so entries can be added to a model not yet saved.
    if (modellGespeichert && !DBInterface::DBAvailModellID(m_db, modellID))
        return Ergebnis::KeinModell;
    gb::DatabaseRow zeile;
    zeile.append({QStringLiteral("ID"), UnterSatz::Text(id)});
    // A new row starts with the invalid date in Eingearbeitet and the current time in Geaendert.
    zeile.append({QStringLiteral("Eingearbeitet"), UnterSatz::Ungueltig()});
    zeile.append({QStringLiteral("Geaendert"), UnterSatz::Jetzt()});
    zeile.append({QStringLiteral("ModellID"), UnterSatz::Text(modellID)});
    zeile.append({QStringLiteral("Aktion"), UnterSatz::Text(w.aktion)});
    zeile.append({QStringLiteral("Datum"), datumSpeicher(w.datum)});
    zeile.append({QStringLiteral("Titel"), UnterSatz::Text(w.titel)});
    zeile.append({QStringLiteral("Textfeld"), UnterSatz::Text(w.textfeld)});
    zeile.append({QStringLiteral("TextStyled"),
                  UnterSatz::Text(StringUtils::KorrLinuxFromRTF(w.textStyled))});
    m_db.InsertRecord(HistorieTabelle, zeile);
    Debug::SchreibeDebug(QStringLiteral("Insert Historie bearbeiten"));
    UnterSatz::Commit(t, m_db);
    return Ergebnis::Geschrieben;
}

HistorieSatz::Ergebnis HistorieSatz::Aendern(const QString &id, const Werte &w, Geladen &g,
                                             QVector<Abgleich::Konflikt> *konflikte,
                                             const UnterSatz::StyledNorm &norm)
{
    // The order matters: the indexes 0 to 3 are used again below to ask the plan which parts were
    // written, and index 3 must stay the note. Each part carries its own changed flag, here from
    // the same comparisons as in IstGeaendert.
    const QVector<Abgleich::Teil> teile = {
        UnterSatz::TextTeil(QStringLiteral("Aktion"), QStringLiteral("Aktion"), g.aktion, w.aktion),
        {QStringLiteral("Datum"),
         {QStringLiteral("Datum")},
         UnterSatz::DatumText(g.datum) != w.datum,
         {datumSpeicher(w.datum)},
         false},
        UnterSatz::TextTeil(QStringLiteral("Titel"), QStringLiteral("Titel"), g.titel, w.titel),
        UnterSatz::NotizTeil(notizGeaendert(g, w, norm), w.textfeld, w.textStyled),
    };
    gb::Transaktion t(m_db);
    // Geaendert is passed apart from the parts, since it is set by the save itself and is no value
    // the user edited.
    const std::optional<Abgleich::Plan> plan = UnterSatz::SchreibeTeile(
        m_db, HistorieTabelle, id, {{QStringLiteral("Geaendert"), UnterSatz::Jetzt()}}, teile,
        g.basis);
    if (!plan)
        return Ergebnis::KeinEintrag;
    // The caller may pass no list and still learns of the conflict from the result. Returning here
    // skips the commit and the updates of the members of g.
    if (!plan->konflikte.isEmpty()) {
        if (konflikte)
            *konflikte = plan->konflikte;
        return Ergebnis::Konflikt;
    }
    // Reads the columns back within the same transaction, before the commit, so that the new basis
    // holds what the database stored and not merely what was sent. If no row comes back, an empty
    // state takes its place.
    const Abgleich::Stand nachher
        = Abgleich::LiesGesperrt(m_db, HistorieTabelle, Abgleich::Spalten(teile, *plan), id)
              .value_or(Abgleich::Stand());
    Debug::SchreibeDebug(QStringLiteral("Modify Historie bearbeiten"));
    UnterSatz::Commit(t, m_db);
    // This and the member updates below come after the commit: if that throws, they are not
    // reached and g does not claim values that were never stored.
    Abgleich::Gespeichert(g.basis, nachher);
    // A part the plan did not write keeps its loaded value in g, even when the window shows
    // something else.
    const auto geschrieben = [&](qsizetype i) { return plan->schreiben.value(i); };
    if (geschrieben(0))
        g.aktion = w.aktion;
    if (geschrieben(1))
        g.datum = StringUtils::Text2Date(w.datum);
    if (geschrieben(2))
        g.titel = w.titel;
    if (geschrieben(3)) {
        g.textfeld = w.textfeld;
        // Taken from the part's second value, the styled text as handed over for writing, which
        // need not equal the text in w.
        g.textStyled = teile.at(3).werte.value(1).toString();
    }
    return Ergebnis::Geschrieben;
}

// ---- The spare-parts list ------------------------------------------------------------------

std::vector<HistorieSatz::ErsatzZeile> HistorieSatz::Ersatzteile(const QString &historieID)
{
    std::vector<ErsatzZeile> zeilen;
    UnterSatz::VorgabeTexte vorgaben(m_db);
    gb::RowSet rs = DBInterface::DBSelErsatzteileHistorieID(m_db, historieID);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        ErsatzZeile z;
        z.art = vorgaben.Text(rs.Text(QStringLiteral("Art")));
        z.hersteller = vorgaben.Text(rs.Text(QStringLiteral("Hersteller")));
        z.artikelNummer = rs.Text(QStringLiteral("ArtikelNummer"));
        z.anzahl = StringUtils::Double2Text(double(rs.Integer(QStringLiteral("Anzahl"))), false);
        z.preis = StringUtils::Betrag2Text(rs.Integer(QStringLiteral("Preis")), false, true);
        z.textfeld = rs.Text(QStringLiteral("Textfeld"));
        z.id = rs.Text(QStringLiteral("ID"));
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

void HistorieSatz::LoescheErsatzteile(const QStringList &ids)
{
    // One transaction around the loop: if a deletion throws halfway, the earlier ones are not
    // committed either.
    gb::Transaktion t(m_db);
    for (const QString &id : ids)
        DBInterface::DBDelErsatzteilID(m_db, id);
    UnterSatz::Commit(t, m_db);
}

namespace {

// Adds a copy of the spare part at the row set's current row under a new ID.
void kopiereZeile(gb::Datenbank &db, const gb::RowSet &rs, const QString &historieID)
{
    // Columns are listed one by one: ID, dates and parent entry are set anew, the rest is taken
    // from the source row. A column added to ErsatzTeile must be added here, or copies lose it.
    // The caller supplies the transaction and a row set standing on a row.
    gb::DatabaseRow zeile;
    zeile.append({QStringLiteral("ID"), Hilfsroutinen::GetUniqueID(db)});
    zeile.append({QStringLiteral("Eingearbeitet"), UnterSatz::Ungueltig()});
    zeile.append({QStringLiteral("Geaendert"), UnterSatz::Jetzt()});
    zeile.append({QStringLiteral("HistorieID"), UnterSatz::Text(historieID)});
    zeile.append({QStringLiteral("Anzahl"), rs.Integer(QStringLiteral("Anzahl"))});
    zeile.append({QStringLiteral("Art"), UnterSatz::Text(rs.Text(QStringLiteral("Art")))});
    zeile.append({QStringLiteral("ArtikelNummer"),
                  UnterSatz::Text(rs.Text(QStringLiteral("ArtikelNummer")))});
    zeile.append(
        {QStringLiteral("Hersteller"), UnterSatz::Text(rs.Text(QStringLiteral("Hersteller")))});
    zeile.append({QStringLiteral("Preis"), rs.Integer(QStringLiteral("Preis"))});
    zeile.append(
        {QStringLiteral("Textfeld"), UnterSatz::Text(rs.Text(QStringLiteral("Textfeld")))});
    zeile.append(
        {QStringLiteral("TextStyled"), UnterSatz::Text(rs.Text(QStringLiteral("TextStyled")))});
    db.InsertRecord(QStringLiteral("ErsatzTeile"), zeile);
}

} // namespace

bool HistorieSatz::KopiereErsatzteil(const QString &id, const QString &historieID)
{
    Debug::SchreibeDebug(QStringLiteral("Ersatzteil kopieren"));
    gb::Transaktion t(m_db);
    gb::RowSet rs = DBInterface::DBSelErsatzteileID(m_db, id);
    if (rs.AfterLastRow())
        return false;
    kopiereZeile(m_db, rs, historieID);
    // The row set has to stay open until kopiereZeile has read its columns, and is closed before
    // the commit.
    rs.Close();
    UnterSatz::Commit(t, m_db);
    Debug::SchreibeDebug(QStringLiteral("Ersatzteil kopieren beendet"));
    return true;
}

int HistorieSatz::KopiereErsatz(const QString &quelleID, const QString &zielID)
{
    Debug::SchreibeDebug(QStringLiteral("Ersatzteil kopieren"));
    gb::Transaktion t(m_db);
    // Read all first: a copy into the source itself must not meet its own new rows.
    QStringList ids;
    {
        gb::RowSet rs = DBInterface::DBSelErsatzteileHistorieID(m_db, quelleID);
        for (; !rs.AfterLastRow(); rs.MoveNext())
            ids << rs.Text(QStringLiteral("ID"));
    }
    // Each full row is fetched by its ID just before it is copied. If an entry with parts 1 and 2
    // is copied into itself, the list stays at these two IDs, two new rows are added and the
    // result is 2.
    for (const QString &id : ids) {
        gb::RowSet rs = DBInterface::DBSelErsatzteileID(m_db, id);
        if (!rs.AfterLastRow())
            kopiereZeile(m_db, rs, zielID);
    }
    UnterSatz::Commit(t, m_db);
    Debug::SchreibeDebug(QStringLiteral("Ersatzteil kopieren beendet"));
    return int(ids.size());
}

int HistorieSatz::LoescheVerwaiste(const QString &historieID)
{
    // Without this return an empty ID would go on to the delete below, which could then hit parts
    // stored with an empty HistorieID.
    if (historieID.isEmpty())
        return 0;
    gb::Transaktion t(m_db);
    // An entry that has a row keeps its parts. Test and delete share one transaction.
    if (DBInterface::DBAvailHistorieID(m_db, historieID))
        return 0;
    int anzahl = 0;
    {
        // The parts are counted before the delete, as they can no longer be counted afterwards;
        // with none found, nothing is deleted or committed.
        gb::RowSet rs = DBInterface::DBSelErsatzteileHistorieID(m_db, historieID);
        for (; !rs.AfterLastRow(); rs.MoveNext())
            ++anzahl;
    }
    if (anzahl == 0)
        return 0;
    DBInterface::DBDelErsatzteilHistorieID(m_db, historieID);
    UnterSatz::Commit(t, m_db);
    return anzahl;
}

double HistorieSatz::ArtikelNummerSchluessel(const QString &text)
{
    // Cutting goes toward zero: 12.7 gives 12 and -3.5 gives -3. Infinity and NaN become 0,
    // because a NaN key compares false with everything and would upset the sort.
    const double v = std::trunc(StringUtils::Text2Double(text));
    return std::isfinite(v) ? v : 0.0;
}

double HistorieSatz::PreisSchluessel(const QString &text)
{
    // Whole numbers up to 2^53 stay exact in a double, so amounts in that range that differ keep
    // different keys.
    return double(StringUtils::FixText2Betrag(text));
}

// ---- Pick list of used entries -------------------------------------------------------------

std::vector<HistorieSatz::BenutzterEintrag> HistorieSatz::BenutzteEintraege()
{
    Debug::SchreibeDebug(QStringLiteral("HistorieListe"));
    std::vector<BenutzterEintrag> zeilen;
    UnterSatz::VorgabeTexte vorgaben(m_db);
    gb::RowSet rs = DBInterface::DBSelHistorieOrderATT(m_db);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        BenutzterEintrag e;
        e.aktion = vorgaben.Text(rs.Text(QStringLiteral("Aktion")));
        e.titel = rs.Text(QStringLiteral("Titel"));
        e.textfeld = rs.Text(QStringLiteral("Textfeld"));
        // Only the last row kept is compared, so equal entries merge only when they are neighbours
        // in the query's order. The action is compared by its text, so two presets with the same
        // text count as equal. The merged row keeps the ID and styled text of the run's first
        // entry.
        if (!zeilen.empty()) {
            const BenutzterEintrag &l = zeilen.back();
            if (l.aktion == e.aktion && l.titel == e.titel && l.textfeld == e.textfeld)
                continue;
        }
        e.textStyled = rs.Text(QStringLiteral("TextStyled"));
        e.id = rs.Text(QStringLiteral("ID"));
        zeilen.push_back(std::move(e));
    }
    Debug::SchreibeDebug(QStringLiteral("HistorieListe Ende"));
    return zeilen;
}
