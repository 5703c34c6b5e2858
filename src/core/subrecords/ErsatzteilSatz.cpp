/*
 * Converts the count and prices typed for a spare part into storable whole numbers, and loads,
 * compares, inserts, updates and lists the rows of ErsatzTeile. The Preis column holds the total
 * for the whole quantity; the price of one piece is derived by division for display. An edit runs
 * from Lade, whose Geladen carries the row's values and the basis for the merge, through
 * IstGeaendert to Aendern. Aendern merges against that basis and then brings Geladen up to date,
 * so the same object can serve the next save.
 */
#include "core/subrecords/ErsatzteilSatz.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/queries/DBInterface.h"
#include "core/subrecords/UnterSatz.h"
#include "core/util/DialogPruefung.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

#include <cmath>
#include <limits>

namespace {

// The count's column is Integer: 32 bits on a server database.
constexpr double Min = double(std::numeric_limits<qint32>::min());
constexpr double Max = double(std::numeric_limits<qint32>::max());

// Truncates before the range check, so 2147483647.9 still passes as 2147483647 while 2147483648
// gives nothing. NaN needs the isfinite test, since both comparisons are false for it.
std::optional<qint64> ganz(double v)
{
    v = std::trunc(v);
    if (!std::isfinite(v) || v < Min || v > Max)
        return std::nullopt;
    return qint64(v);
}

// An amount must pass two limits: the 32-bit range of ganz and then BetragImBereich. Fractions of
// a minor unit are cut off, not rounded: 497.5 becomes 497.
std::optional<qint64> betrag(double v)
{
    const std::optional<qint64> b = ganz(v);
    return b && Hilfsroutinen::BetragImBereich(*b) ? b : std::nullopt;
}

std::optional<qint64> preis(const QString &text)
{
    if (!ErsatzteilSatz::PreisGueltig(text))
        return std::nullopt;
    // Converted without the ok flag, because PreisGueltig has just converted the same text
    // successfully.
    return StringUtils::Text2Betrag(text);
}

} // namespace

// A text read as 2.7 counts as 2; one beyond 32 bits gives nothing instead of a clipped number.
std::optional<qint64> ErsatzteilSatz::Anzahl(const QString &text)
{
    if (!DialogHilfsroutinen::IstZahlText(text, false))
        return std::nullopt;
    return ganz(StringUtils::Text2Double(text));
}

bool ErsatzteilSatz::AnzahlGueltig(const QString &text)
{
    return Anzahl(text).has_value();
}

bool ErsatzteilSatz::PreisGueltig(const QString &text)
{
    if (!DialogHilfsroutinen::IstPreisText(text))
        return false;
    bool ok = true;
    const qint64 v = StringUtils::Text2Betrag(text, &ok);
    return ok && Hilfsroutinen::BetragImBereich(v);
}

// Unlike Anzahl, this neither checks the text nor truncates, so a fraction stays in the
// calculation. An infinite or undefined number becomes 0, which Einzel in turn treats as 1.
double ErsatzteilSatz::Rechenmenge(const QString &anzahlText)
{
    const double q = StringUtils::Text2Double(anzahlText);
    return std::isfinite(q) ? q : 0.0;
}

// 199 times 2.5 is 497.5 and gives 497; a product outside the range of betrag gives nothing.
std::optional<qint64> ErsatzteilSatz::Gesamt(qint64 einzel, double menge)
{
    return betrag(double(einzel) * menge);
}

// Not the exact inverse of Gesamt: 1000 for 3 pieces gives 333, and 3 times 333 is only 999. A
// total should therefore be taken from the row, not recalculated from the piece price. A quantity
// of 0 divides by 1, so the piece price equals the total.
std::optional<qint64> ErsatzteilSatz::Einzel(qint64 gesamt, double menge)
{
    return betrag(double(gesamt) / (menge == 0.0 ? 1.0 : menge));
}

namespace {

const QString ErsatzTabelle = QStringLiteral("ErsatzTeile");

// The columns whose loaded values go into the basis. A column that Aendern is to merge belongs
// here too, so that the basis knows its old value.
const QStringList &ersatzSpalten()
{
    static const QStringList s = {QStringLiteral("Art"),      QStringLiteral("Hersteller"),
                                  QStringLiteral("ArtikelNummer"), QStringLiteral("Anzahl"),
                                  QStringLiteral("Preis"),    QStringLiteral("Textfeld"),
                                  QStringLiteral("TextStyled")};
    return s;
}

// The quantity and its price as the window compares them with the row.
bool mengeGeaendert(const ErsatzteilSatz::Geladen &g, const ErsatzteilSatz::Werte &w)
{
    // Compares formatted texts, not numbers: the same number written differently from Double2Text
    // or Betrag2Text counts as a change.
    return StringUtils::Double2Text(double(g.anzahl), false) != w.anzahl
        || StringUtils::Betrag2Text(g.preis, false, false) != w.gesamt;
}

bool notizGeaendert(const ErsatzteilSatz::Geladen &g, const ErsatzteilSatz::Werte &w,
                    const UnterSatz::StyledNorm &norm)
{
    // The styled text is looked at only when the plain texts are equal; norm is handed on for that
    // comparison.
    return g.textfeld != w.textfeld
        || UnterSatz::StyledGeaendert(g.textfeld, g.textStyled, w.textStyled, norm);
}

// The quantity and the total as the columns keep them; false when either cannot be kept.
bool speicherbar(const ErsatzteilSatz::Werte &w, qint64 &anzahl, qint64 &betrag)
{
    // The outputs are set only when both texts convert, so a caller never gets a new quantity with
    // an old total.
    const std::optional<qint64> a = ErsatzteilSatz::Anzahl(w.anzahl);
    const std::optional<qint64> b = preis(w.gesamt);
    if (!a || !b)
        return false;
    anzahl = *a;
    betrag = *b;
    return true;
}

} // namespace

std::optional<ErsatzteilSatz::Geladen> ErsatzteilSatz::Lade(const QString &id)
{
    gb::RowSet rs = DBInterface::DBSelErsatzteileID(m_db, id);
    if (rs.AfterLastRow())
        return std::nullopt;
    Geladen g;
    g.id = rs.Text(QStringLiteral("ID"));
    g.historieID = rs.Text(QStringLiteral("HistorieID"));
    g.art = rs.Text(QStringLiteral("Art"));
    g.hersteller = rs.Text(QStringLiteral("Hersteller"));
    g.artikelNummer = rs.Text(QStringLiteral("ArtikelNummer"));
    g.anzahl = rs.Integer(QStringLiteral("Anzahl"));
    g.preis = rs.Integer(QStringLiteral("Preis"));
    g.textfeld = rs.Text(QStringLiteral("Textfeld"));
    g.textStyled = rs.Text(QStringLiteral("TextStyled"));
    // Taken from the same row as the fields above, so the basis and the displayed values describe
    // one state.
    g.basis = {ErsatzTabelle, Abgleich::Lies(rs, ErsatzTabelle, ersatzSpalten()), {}};
    return g;
}

// A stored 0 is shown as 1, matching the divisor in Einzel: 0 pieces with a total of 500 appear as
// 1 at 500.
QString ErsatzteilSatz::AnzahlText(const Geladen &g)
{
    return StringUtils::Double2Text(double(g.anzahl == 0 ? 1 : g.anzahl), false);
}

QString ErsatzteilSatz::EinzelText(const Geladen &g)
{
    // A piece price outside the range of betrag is shown as 0.
    const qint64 einzel = Einzel(g.preis, double(g.anzahl)).value_or(0);
    return StringUtils::Betrag2Text(einzel, false, false);
}

QString ErsatzteilSatz::GesamtText(const Geladen &g)
{
    return StringUtils::Betrag2Text(g.preis, false, false);
}

bool ErsatzteilSatz::IstGeaendert(const Geladen &g, const Werte &w,
                                  const UnterSatz::StyledNorm &norm)
{
    return g.art != w.art || g.hersteller != w.hersteller || g.artikelNummer != w.artikelNummer
        || mengeGeaendert(g, w) || notizGeaendert(g, w, norm);
}

ErsatzteilSatz::Ergebnis ErsatzteilSatz::Einfuegen(const QString &historieID,
                                                   bool historieGespeichert, const Werte &w,
                                                   QString *neueID)
{
    qint64 anzahl = 0;
    qint64 betrag = 0;
    // Checked before the transaction begins, so input that cannot be stored touches nothing in the
    // database.
    if (!speicherbar(w, anzahl, betrag))
        return Ergebnis::Ungueltig;
    gb::Transaktion t(m_db);
    // Asked inside the transaction that also inserts. With historieGespeichert false the check is
    // skipped, and the part is stored under an ID whose history entry need not exist yet.
    if (historieGespeichert && !DBInterface::DBAvailHistorieID(m_db, historieID))
        return Ergebnis::KeineHistorie;
    const QString id = Hilfsroutinen::GetUniqueID(m_db);
    gb::DatabaseRow zeile;
    zeile.append({QStringLiteral("ID"), id});
    zeile.append({QStringLiteral("Eingearbeitet"), UnterSatz::Ungueltig()});
    zeile.append({QStringLiteral("Geaendert"), UnterSatz::Jetzt()});
    zeile.append({QStringLiteral("HistorieID"), UnterSatz::Text(historieID)});
    zeile.append({QStringLiteral("Anzahl"), anzahl});
    zeile.append({QStringLiteral("Art"), UnterSatz::Text(w.art)});
    zeile.append({QStringLiteral("ArtikelNummer"), UnterSatz::Text(w.artikelNummer)});
    zeile.append({QStringLiteral("Hersteller"), UnterSatz::Text(w.hersteller)});
    zeile.append({QStringLiteral("Preis"), betrag});
    zeile.append({QStringLiteral("Textfeld"), UnterSatz::Text(w.textfeld)});
    // The styled text passes through KorrLinuxFromRTF first, so the column may differ from what
    // the window supplied.
    zeile.append({QStringLiteral("TextStyled"),
                  UnterSatz::Text(StringUtils::KorrLinuxFromRTF(w.textStyled))});
    m_db.InsertRecord(QStringLiteral("ErsatzTeile"), zeile);
    Debug::SchreibeDebug(QStringLiteral("Insert Ersatzeile bearbeiten"));
    UnterSatz::Commit(t, m_db);
    // Set only after the commit; if writing raises an error, the caller's string keeps its old
    // content.
    if (neueID)
        *neueID = id;
    return Ergebnis::Geschrieben;
}

ErsatzteilSatz::Ergebnis ErsatzteilSatz::Aendern(const QString &id, const Werte &w, Geladen &g,
                                                 QVector<Abgleich::Konflikt> *konflikte,
                                                 const UnterSatz::StyledNorm &norm)
{
    qint64 anzahl = 0;
    qint64 betrag = 0;
    // Applies even when only another field was edited: a quantity or total that cannot be stored
    // stops the whole save.
    if (!speicherbar(w, anzahl, betrag))
        return Ergebnis::Ungueltig;
    // The price is the total of the quantity: a quantity with another's price means neither.
    const QVector<Abgleich::Teil> teile = {
        UnterSatz::TextTeil(QStringLiteral("Art"), QStringLiteral("Art"), g.art, w.art),
        UnterSatz::TextTeil(QStringLiteral("Hersteller"), QStringLiteral("Hersteller"),
                            g.hersteller, w.hersteller),
        UnterSatz::TextTeil(QStringLiteral("ArtikelNr"), QStringLiteral("ArtikelNummer"),
                            g.artikelNummer, w.artikelNummer),
        {QStringLiteral("Anzahl+Gesamt"),
         {QStringLiteral("Anzahl"), QStringLiteral("Preis")},
         mengeGeaendert(g, w),
         {anzahl, betrag},
         false},
        UnterSatz::NotizTeil(notizGeaendert(g, w, norm), w.textfeld, w.textStyled),
    };
    gb::Transaktion t(m_db);
    const std::optional<Abgleich::Plan> plan = UnterSatz::SchreibeTeile(
        m_db, ErsatzTabelle, id, {{QStringLiteral("Geaendert"), UnterSatz::Jetzt()}}, teile,
        g.basis);
    if (!plan)
        return Ergebnis::KeinEintrag;
    // Returns before the commit and before g is touched, so the caller can settle the conflicts
    // and try again with the same basis. The result is Konflikt even when no list was passed.
    if (!plan->konflikte.isEmpty()) {
        if (konflikte)
            *konflikte = plan->konflikte;
        return Ergebnis::Konflikt;
    }
    // Read back before the commit, so the new basis comes from the row itself and not from the
    // values sent to it.
    const Abgleich::Stand nachher
        = Abgleich::LiesGesperrt(m_db, ErsatzTabelle, Abgleich::Spalten(teile, *plan), id)
              .value_or(Abgleich::Stand());
    Debug::SchreibeDebug(QStringLiteral("Modify Ersatzteile bearbeiten"));
    UnterSatz::Commit(t, m_db);
    // After the commit on purpose: if that raises, g and its basis still describe the state before
    // the save.
    Abgleich::Gespeichert(g.basis, nachher);
    // The indexes 0 to 4 below are positions in teile; reordering or inserting a part there means
    // adjusting them here. Parts that were not written keep their loaded values in g.
    const auto geschrieben = [&](qsizetype i) { return plan->schreiben.value(i); };
    if (geschrieben(0))
        g.art = w.art;
    if (geschrieben(1))
        g.hersteller = w.hersteller;
    if (geschrieben(2))
        g.artikelNummer = w.artikelNummer;
    if (geschrieben(3)) {
        g.anzahl = anzahl;
        g.preis = betrag;
    }
    if (geschrieben(4)) {
        g.textfeld = w.textfeld;
        // Taken from the part that was written, not from w, since NotizTeil may have prepared the
        // styled text for storage. Position 1 is the styled text, position 0 the plain one.
        g.textStyled = teile.at(4).werte.value(1).toString();
    }
    return Ergebnis::Geschrieben;
}

std::vector<ErsatzteilSatz::BenutzterTeil> ErsatzteilSatz::BenutzteTeile()
{
    Debug::SchreibeDebug(QStringLiteral("ErsatzteilListe"));
    std::vector<BenutzterTeil> zeilen;
    UnterSatz::VorgabeTexte vorgaben(m_db);
    // Duplicates are dropped by comparing with the last kept row alone, so the order of this
    // select matters: A, A, B, A would come out as A, B, A.
    gb::RowSet rs = DBInterface::DBSelErsatzteileOrderAHAAPT(m_db);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        BenutzterTeil t;
        t.art = vorgaben.Text(rs.Text(QStringLiteral("Art")));
        t.hersteller = vorgaben.Text(rs.Text(QStringLiteral("Hersteller")));
        t.artikelNummer = rs.Text(QStringLiteral("ArtikelNummer"));
        t.anzahl = StringUtils::Double2Text(double(rs.Integer(QStringLiteral("Anzahl"))), false);
        t.preis = StringUtils::Betrag2Text(rs.Integer(QStringLiteral("Preis")), false, true);
        t.textfeld = rs.Text(QStringLiteral("Textfeld"));
        if (!zeilen.empty()) {
            const BenutzterTeil &l = zeilen.back();
            // Compared as displayed, after presets are resolved, so rows that look alike merge
            // even if their stored values differ. The styled text is left out: the first row of a
            // group supplies it.
            if (l.art == t.art && l.hersteller == t.hersteller && l.artikelNummer == t.artikelNummer
                && l.anzahl == t.anzahl && l.preis == t.preis && l.textfeld == t.textfeld)
                continue;
        }
        // Read only for a row that is kept, which spares fetching the styled text of duplicates.
        t.textStyled = rs.Text(QStringLiteral("TextStyled"));
        zeilen.push_back(std::move(t));
    }
    Debug::SchreibeDebug(QStringLiteral("ErsatzteilListe Ende"));
    return zeilen;
}
