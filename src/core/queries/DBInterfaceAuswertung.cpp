/*
 * Builds the select statements behind the charts, the spare-part lists, the function list, the
 * history overview and the train overview. Column and table names are fixed text from this code,
 * while filter values travel as bound parameters. The helpers therefore grow two lists side by
 * side, conditions and parameters, and the n-th "?" of the finished text has to meet the n-th
 * parameter. An unset popup adds nothing to either list. Each statement ends in Select, whose row
 * set goes straight back to the caller.
 */
#include "core/queries/DBInterface.h"
#include "core/queries/DBInterfaceIntern.h"

namespace DBInterface {

using Intern::Select;
using Intern::Text;

namespace {

// The chart queries: the fixed select plus one condition per set popup.
gb::RowSet diagramm(gb::Datenbank &db, const char *spalten, const DiagrammFilter &f,
                    const char *tabellen = "Modelle")
{
    // The names stand bare here and get "Modelle." in front below. The prefix is needed once
    // tables are joined: Ersatzteile has a Hersteller column too, and a bare name would be
    // ambiguous.
    const std::pair<const char *, const PopupWahl *> popups[] = {
        {"Epoche", &f.epoche},
        {"Haendler", &f.haendler},
        {"Hersteller", &f.hersteller},
        {"Kategorie1", &f.kategorie[0]},
        {"Kategorie2", &f.kategorie[1]},
        {"Kategorie3", &f.kategorie[2]},
        {"Kategorie4", &f.kategorie[3]},
        {"Kategorie5", &f.kategorie[4]},
        {"Ort", &f.ort},
    };
    // The two-argument arg fills both markers in one pass, so text put in for %1 is not searched
    // again for %2.
    QString sql = QStringLiteral("select %1 from %2")
                      .arg(QLatin1String(spalten), QLatin1String(tabellen));
    QStringList bedingungen;
    QVariantList params;
    for (const auto &[spalte, popup] : popups) {
        if (!popup->gesetzt())
            continue;
        bedingungen << QStringLiteral("Modelle.") + QLatin1String(spalte)
                + QStringLiteral(" = ?");
        // Added in the same pass as its condition, which keeps both lists in step. With only
        // Epoche and Ort set, the text ends in " Where Modelle.Epoche = ? and Modelle.Ort = ?" and
        // params holds the Epoche tag, then the Ort tag.
        params << Text(popup->tag);
    }
    if (!bedingungen.isEmpty())
        sql += QStringLiteral(" Where ") + bedingungen.join(QStringLiteral(" and "));
    return Select(db, sql, params);
}

// An empty value means "no restriction" and adds neither condition nor parameter; adding just one
// of them would shift the binding of everything after it. The column goes into the statement text
// as it is, so it has to be a fixed name and not user input.
void optional(QStringList &bedingungen, QVariantList &params, const char *spalte,
              const QString &wert)
{
    if (wert.isEmpty())
        return;
    bedingungen << QLatin1String(spalte) + QStringLiteral(" = ?");
    params << wert;
}

// A spare part joined with its history entry and that entry's model: parts whose entry or
// model is gone drop out.
const QString &ersatzteilJoin()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. It contains no "?", so it can stand anywhere among the conditions without moving a
    // parameter.
    static const QString j
        = QStringLiteral("Ersatzteile.HistorieID = Historie.ID and Historie.ModellID = Modelle.ID");
    return j;
}

// The model's category columns, each only when its number is given.
void kategorieFilter(QStringList &bedingungen, QVariantList &params,
                     const std::array<QString, 5> &kategorien)
{
    // The position decides: index 0 of kategorien belongs to Kategorie1, index 4 to Kategorie5.
    // The loop bound has to change together with this table and the array type.
    static const char *const spalten[]
        = {"Modelle.Kategorie1", "Modelle.Kategorie2", "Modelle.Kategorie3", "Modelle.Kategorie4",
           "Modelle.Kategorie5"};
    for (int i = 0; i < 5; ++i)
        optional(bedingungen, params, spalten[i], kategorien[i]);
}

} // namespace

// The purchase date is returned but not tested, so models without one come along and the caller
// has to deal with them. Without an "order by" the row order is up to the database.
gb::RowSet DBSelModelleAusgaben(gb::Datenbank &db, const DiagrammFilter &f)
{
    return diagramm(db,
                    "ID, Hersteller, Haendler, Epoche, Kategorie1, Kategorie2, Kategorie3, "
                    "Kategorie4, Kategorie5, Ort, KaufDatum, Anzahl, KaufPreis",
                    f);
}

// Unsold models are not sorted out here either: VerkaufsDatum is only a result column, and no
// condition asks for it.
gb::RowSet DBSelModelleEinnahmen(gb::Datenbank &db, const DiagrammFilter &f)
{
    return diagramm(db,
                    "Hersteller, Kategorie1, Kategorie2, Kategorie3, Kategorie4, Kategorie5, "
                    "Ort, VerkaufsDatum, Anzahl, VerkaufsPreis",
                    f);
}

// Both dates are delivered so that the caller can work out from when until when a model counts
// towards the value.
gb::RowSet DBSelModelleAktWert(gb::Datenbank &db, const DiagrammFilter &f)
{
    return diagramm(db,
                    "Hersteller, Kategorie1, Kategorie2, Kategorie3, Kategorie4, Kategorie5, "
                    "Ort, KaufDatum, VerkaufsDatum, Anzahl, AktuellerWert",
                    f);
}

gb::RowSet DBSelModelleKatPreis(gb::Datenbank &db, const DiagrammFilter &f)
{
    return diagramm(db,
                    "Hersteller, Kategorie1, Kategorie2, Kategorie3, Kategorie4, Kategorie5, "
                    "Ort, KaufDatum, VerkaufsDatum, Anzahl, KatalogPreis",
                    f);
}

gb::RowSet DBSelModelleKaufPreis(gb::Datenbank &db, const DiagrammFilter &f)
{
    return diagramm(db,
                    "Hersteller, Kategorie1, Kategorie2, Kategorie3, Kategorie4, Kategorie5, "
                    "Ort, KaufDatum, VerkaufsDatum, Anzahl, KaufPreis",
                    f);
}

// The popups still filter on the model, so a set Hersteller means the maker of the model and not
// of the part. Both joins are inner: a model without spare parts gives no row, one with three
// parts gives three.
gb::RowSet DBSelErsatzteilPreiseDiagramm(gb::Datenbank &db, const DiagrammFilter &f)
{
    return diagramm(db, "Historie.Datum, Ersatzteile.Preis", f,
                    "Modelle join Historie on Historie.ModellID = Modelle.ID "
                    "join Ersatzteile on Ersatzteile.HistorieID = Historie.ID");
}

// Takes no filter and reads the whole table; ordering by ID gives repeated calls the same row
// order.
gb::RowSet DBSelModelleKatVerteilung(gb::Datenbank &db)
{
    return Select(
        db,
        QStringLiteral(
            "select Hersteller, Kategorie1, Kategorie2, Kategorie3, Kategorie4, Kategorie5, "
            "KaufDatum, Anzahl, KatalogPreis, AktuellerWert, KaufPreis, VerkaufsPreis from Modelle "
            "order by ID"));
}

// Gives one row per combination of part type, maker and article number. ErsatzPreis adds up the
// stored Preis of the rows without multiplying by Anzahl: two rows with Anzahl 2 and 1 and Preis 5
// each give ErsatzAnzahl 3 and ErsatzPreis 10.
gb::RowSet DBCountErsatzteile(gb::Datenbank &db, const QString &art, const QString &hersteller,
                              const QString &kategorie1, const QString &kategorie2,
                              const QString &kategorie3, const QString &kategorie4,
                              const QString &kategorie5)
{
    QStringList bedingungen;
    QVariantList params;
    // The join always comes first, so the list is never empty and the "where" of the statement
    // needs no test.
    bedingungen << ersatzteilJoin();
    optional(bedingungen, params, "Ersatzteile.Art", art);
    optional(bedingungen, params, "Ersatzteile.Hersteller", hersteller);
    kategorieFilter(bedingungen, params,
                    {kategorie1, kategorie2, kategorie3, kategorie4, kategorie5});
    // Every column outside the grouping is an aggregate, so that PostgreSQL takes the statement
    // as SQLite does; NULLS FIRST gives both kinds the same order.
    return Select(
        db,
        QStringLiteral(
            "select Ersatzteile.Art AS ErsatzArt, Ersatzteile.Hersteller AS ErsatzHersteller, "
            "Ersatzteile.ArtikelNummer AS ErsatzArtikelnummer, "
            "MIN(Ersatzteile.Textfeld) AS ErsatzTextfeld, "
            "SUM(Ersatzteile.Anzahl) AS ErsatzAnzahl, SUM(Ersatzteile.Preis) AS ErsatzPreis "
            "from Ersatzteile, Historie, Modelle where %1 "
            "group by Ersatzteile.Art, Ersatzteile.Hersteller, Ersatzteile.ArtikelNummer "
            "order by Ersatzteile.Art NULLS FIRST, Ersatzteile.Hersteller NULLS FIRST, "
            "Ersatzteile.ArtikelNummer NULLS FIRST")
            .arg(bedingungen.join(QStringLiteral(" and "))),
        params);
}

// Lists the single parts behind one group of DBCountErsatzteile. The first three values name the
// group, so an empty one means "the column holds nothing", whereas in DBCountErsatzteile an empty
// value lifts the restriction.
gb::RowSet DBSelErsatzteileHistorieModell(gb::Datenbank &db, const QString &art,
                                          const QString &hersteller, const QString &artikelNummer,
                                          const QString &kategorie1, const QString &kategorie2,
                                          const QString &kategorie3, const QString &kategorie4,
                                          const QString &kategorie5)
{
    QStringList bedingungen;
    QVariantList params;
    bedingungen << ersatzteilJoin();
    const std::pair<const char *, const QString *> gruppe[] = {
        {"Ersatzteile.Art", &art},
        {"Ersatzteile.Hersteller", &hersteller},
        {"Ersatzteile.ArtikelNummer", &artikelNummer},
    };
    for (const auto &[spalte, wert] : gruppe) {
        if (wert->isEmpty()) {
            // In SQL a comparison with NULL is never true, so missing and empty text need a test
            // each. One arg call fills both places of %1, and no parameter is added because the
            // condition has no "?".
            bedingungen << QStringLiteral("(%1 IS NULL OR %1 = '')").arg(QLatin1String(spalte));
        } else {
            bedingungen << QLatin1String(spalte) + QStringLiteral(" = ?");
            params << *wert;
        }
    }
    // The categories keep the other meaning: an empty number leaves its column unrestricted.
    kategorieFilter(bedingungen, params,
                    {kategorie1, kategorie2, kategorie3, kategorie4, kategorie5});
    // Modelle.ID and Modelle.Hersteller come before the spare part's and the history entry's
    // columns of the same names: a row set reads the first of equal names.
    return Select(
        db,
        QStringLiteral(
            "select Ersatzteile.Art AS ErsatzArt, Ersatzteile.Hersteller AS ErsatzHersteller, "
            "Ersatzteile.ArtikelNummer AS ErsatzArtikelnummer, "
            "Ersatzteile.Anzahl AS ErsatzAnzahl, Ersatzteile.Textfeld AS ErsatzTextfeld, "
            "Historie.Textfeld AS HistorieTextfeld, Modelle.Textfeld AS ModelleTextfeld, "
            "Modelle.ID AS ID, Modelle.Hersteller AS Hersteller, "
            "Ersatzteile.*, Historie.*, Modelle.* "
            "from Ersatzteile, Historie, Modelle where %1 "
            "order by Ersatzteile.Art NULLS FIRST, Ersatzteile.Hersteller NULLS FIRST, "
            "Ersatzteile.ArtikelNummer NULLS FIRST")
            .arg(bedingungen.join(QStringLiteral(" and "))),
        params);
}

// The inner join leaves out models without functions and repeats a model's columns for each
// function it has; the ordering keeps those rows together. Both tables have an ID, hence the alias
// ModID for the model's.
gb::RowSet DBSelModelleFunktionen(gb::Datenbank &db)
{
    return Select(
        db,
        QStringLiteral(
            "select Modelle.ID As ModID, Modelle.Textfeld As ModText, Modelle.ArtikelNummer, "
            "Modelle.*, Funktionen.* from Modelle, Funktionen "
            "where Modelle.ID = Funktionen.ModellID Order by Modelle.ID, Funktionen.ID"));
}

namespace {

// The conditions of the overview filters on the joined model (and, for the history, entry).
void uebersichtFilter(QStringList &bedingungen, QVariantList &params, const UebersichtFilter &f,
                      const char *vorgabeSpalte, const char *herstellerSpalte,
                      const char *epocheSpalte)
{
    // The last three columns come from the caller because the overviews apply these popups to
    // different columns, or to none. All names are qualified, so the statement has to bring in
    // Modelle under its own name.
    const std::pair<const char *, const PopupWahl *> popups[] = {
        {"Modelle.Kategorie1", &f.kategorie[0]},
        {"Modelle.Kategorie2", &f.kategorie[1]},
        {"Modelle.Kategorie3", &f.kategorie[2]},
        {"Modelle.Kategorie4", &f.kategorie[3]},
        {"Modelle.Kategorie5", &f.kategorie[4]},
        {vorgabeSpalte, &f.vorgabe},
        {herstellerSpalte, &f.hersteller},
        {epocheSpalte, &f.epoche},
    };
    for (const auto &[spalte, popup] : popups) {
        // A null column switches the popup off even when it is set. The test has to come first,
        // because QLatin1String would otherwise turn the null into an empty name in front of " =
        // ?".
        if (!spalte || !popup->gesetzt())
            continue;
        bedingungen << QLatin1String(spalte) + QStringLiteral(" = ?");
        params << Text(popup->tag);
    }
}

} // namespace

// The vorgabe popup is passed over because in the history overview it concerns the entry's Aktion,
// which historieEintraege handles. The epoche popup has no effect here.
gb::RowSet DBSelHistorieModelle(gb::Datenbank &db, const UebersichtFilter &f)
{
    QStringList bedingungen;
    QVariantList params;
    uebersichtFilter(bedingungen, params, f, nullptr, "Modelle.Hersteller", nullptr);
    QString sql = QStringLiteral("select ID, Baureihe, BetriebsNr, Hersteller, SerienNummer, "
                                 "Textfeld from Modelle");
    if (!bedingungen.isEmpty())
        sql += QStringLiteral(" where ") + bedingungen.join(QStringLiteral(" and "));
    return Select(db, sql, params);
}

// Both lists start out filled with the ID, so the filter's conditions and parameters follow it in
// the same order. A model that exists but fails the filter gives an empty row set.
gb::RowSet DBSelHistorieModell(gb::Datenbank &db, const QString &id, const UebersichtFilter &f)
{
    QStringList bedingungen {QStringLiteral("ID = ?")};
    QVariantList params {Text(id)};
    uebersichtFilter(bedingungen, params, f, nullptr, "Modelle.Hersteller", nullptr);
    return Select(db,
                  QStringLiteral("select ID, Baureihe, BetriebsNr, Hersteller, SerienNummer, "
                                 "Textfeld from Modelle where ")
                      + bedingungen.join(QStringLiteral(" and ")),
                  params);
}

namespace {

// Shared by DBSelHistorieEintraege and DBSelHistorieModelleDerErsten. Neither select has an "order
// by", so using the same text for both is what lets their first rows correspond.
constexpr const char *spaltenEintraege = "Aktion, Datum, Titel, Textfeld, ModellID";

// The entries' select of the history overview with the given columns.
QString historieEintraege(const UebersichtFilter &f, const char *spalten, QVariantList &params)
{
    QStringList bedingungen;
    if (f.vorgabe.gesetzt()) {
        bedingungen << QStringLiteral("Aktion = ?");
        params << Text(f.vorgabe.tag);
    }
    // The model conditions are collected apart because they end up inside a subselect. Their
    // parameters are appended after the Aktion tag, matching the place of the subselect in the
    // text.
    QStringList modelle;
    QVariantList modellParams;
    uebersichtFilter(modelle, modellParams, f, nullptr, "Modelle.Hersteller", nullptr);
    if (!modelle.isEmpty()) {
        // With a model filter, entries whose model is gone drop out; without one the subselect is
        // absent and they stay. Being a test and not a join, it can't multiply entries.
        bedingungen << QStringLiteral("ModellID in (select Modelle.ID from Modelle where %1)")
                           .arg(modelle.join(QStringLiteral(" and ")));
        params << modellParams;
    }
    QString sql = QStringLiteral("select %1 from Historie").arg(QLatin1String(spalten));
    if (!bedingungen.isEmpty())
        sql += QStringLiteral(" where ") + bedingungen.join(QStringLiteral(" and "));
    return sql;
}

} // namespace

// Fetches the models for the first anzahl entries, each model once: with anzahl 3 and entries of
// the models 7, 7 and 9 it returns two rows.
gb::RowSet DBSelHistorieModelleDerErsten(gb::Datenbank &db, int anzahl, const UebersichtFilter &f)
{
    QVariantList params;
    // The entries' own columns: an index holding ModellID alone would give other first rows.
    const QString eintraege
        = historieEintraege(f, spaltenEintraege, params);
    // Parameters follow the text: first those of the entries' select, then the limit, then those
    // of the join. With Aktion and Hersteller set the order is Aktion, Hersteller, anzahl,
    // Hersteller.
    params << anzahl;
    // The filter belongs to the join condition and not to a "where", which would remove the rows
    // without a match. This way Gesucht still names the ID looked for, while the model's columns
    // stay NULL.
    QStringList verbindung {QStringLiteral("Modelle.ID = E.ModellID")};
    uebersichtFilter(verbindung, params, f, nullptr, "Modelle.Hersteller", nullptr);
    return Select(db,
                  QStringLiteral("select E.ModellID AS Gesucht, Modelle.ID AS ID, "
                                 "Modelle.Baureihe AS Baureihe, Modelle.BetriebsNr AS BetriebsNr, "
                                 "Modelle.Hersteller AS Hersteller, "
                                 "Modelle.SerienNummer AS SerienNummer, "
                                 "Modelle.Textfeld AS Textfeld "
                                 "from (select distinct ModellID from (%1 limit ?) X) E "
                                 "left join Modelle on %2")
                      .arg(eintraege, verbindung.join(QStringLiteral(" and "))),
                  params);
}

// Returns all matching entries without a limit, in the order the database delivers them.
gb::RowSet DBSelHistorieEintraege(gb::Datenbank &db, const UebersichtFilter &f)
{
    QVariantList params;
    const QString sql = historieEintraege(f, spaltenEintraege, params);
    return Select(db, sql, params);
}

// Each Zugbildung row adds its model's length, so a model entered twice counts twice: 120, 120 and
// 80 give 320. A train with no row left after filtering is absent from the result and does not
// appear with 0. The vorgabe popup means Gesellschaft here, and the hersteller popup is ignored.
gb::RowSet DBSumZugLaenge(gb::Datenbank &db, const UebersichtFilter &f)
{
    QStringList bedingungen {QStringLiteral("Zugbildung.ModellID = Modelle.ID")};
    QVariantList params;
    uebersichtFilter(bedingungen, params, f, "Modelle.Gesellschaft", nullptr, "Modelle.Epoche");
    return Select(db,
                  QStringLiteral("select Zugbildung.Zug AS Zug, SUM(Modelle.Laenge) AS Laenge "
                                 "from Zugbildung, Modelle where %1 group by Zugbildung.Zug")
                      .arg(bedingungen.join(QStringLiteral(" and "))),
                  params);
}

// Applies the same filter columns as DBSumZugLaenge, so the listed models are the ones that make
// up the train's sum. The order follows the IDs of the Zugbildung rows, not WagenNr.
gb::RowSet DBSelZugbildungZugModelle(gb::Datenbank &db, const QString &zugID,
                                     const UebersichtFilter &f)
{
    QStringList bedingungen {QStringLiteral("Zugbildung.ModellID = Modelle.ID"),
                             QStringLiteral("Zugbildung.Zug = ?")};
    QVariantList params {Text(zugID)};
    uebersichtFilter(bedingungen, params, f, "Modelle.Gesellschaft", nullptr, "Modelle.Epoche");
    return Select(db,
                  QStringLiteral("select Zugbildung.WagenNr AS ZugWagenNr, Modelle.* "
                                 "from Zugbildung, Modelle where %1 order by Zugbildung.ID")
                      .arg(bedingungen.join(QStringLiteral(" and "))),
                  params);
}

} // namespace DBInterface
