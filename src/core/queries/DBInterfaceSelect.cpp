/*
 * Reads models and the rows that hang on them, as well as categories, preset values and list
 * columns. Most functions only name a table, a key column and an order, and leave the SQL to
 * nachSchluessel for one key, inSpalten for one key in several columns, or nachListe for many
 * models at once. These put the names into the SQL text, bind the keys as parameters and return
 * the row set from Select. DBSelBildObjekte works differently: it runs two selects, the second
 * built on what the first found, and returns the contents in a hash.
 */
#include "core/dbbase/Dialekt.h"
#include "core/prefs/ModellFelder.h"
#include "core/queries/DBInterface.h"
#include "core/queries/DBInterfaceIntern.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace DBInterface {

using Intern::Select;
using Intern::Text;

namespace {

// "select * from <table> where <column> = ?[ order by <order>]" for one text key.
gb::RowSet nachSchluessel(gb::Datenbank &db, const char *tabelle, const char *spalte,
                          const QString &wert, const char *ordnung = nullptr)
{
    // Table, column and order become part of the SQL text and must be fixed names; only the key is
    // bound. Going through Text makes a null key match rows that hold the empty text.
    QString sql = QStringLiteral("select * from %1 where %2 = ?")
                      .arg(QLatin1String(tabelle), QLatin1String(spalte));
    // Without an order the database may return the rows in any sequence, so a caller that relies
    // on the first row has to pass one.
    if (ordnung)
        sql += QStringLiteral(" order by ") + QLatin1String(ordnung);
    return Select(db, sql, {Text(wert)});
}

// The same argument tested against several columns, joined by "or".
gb::RowSet inSpalten(gb::Datenbank &db, const char *tabelle, const QStringList &spalten,
                     const QString &wert)
{
    // The columns Art and Hersteller give "Art = ? or Hersteller = ?" with the key bound twice,
    // since each placeholder takes its own value. The list needs at least one column, or the where
    // clause stays empty and the SQL is invalid.
    QStringList bedingungen;
    QVariantList params;
    for (const QString &s : spalten) {
        bedingungen << s + QStringLiteral(" = ?");
        params << Text(wert);
    }
    return Select(db,
                  QStringLiteral("select * from %1 where %2")
                      .arg(QLatin1String(tabelle), bedingungen.join(QStringLiteral(" or "))),
                  params);
}

} // namespace

// The list is built from the field table on the first call and kept, so the returned reference
// stays valid while the program runs. A new field of the kind Vorgabe is included without a change
// here.
const QStringList &ModellVorgabeSpalten()
{
    // Every model column that stores a preset ID: a preset still named in any of them is in
    // use and must not be deleted.
    static const QStringList spalten = [] {
        QStringList l;
        for (const ModellFelder::Feld &f : ModellFelder::Alle()) {
            if (f.art == ModellFelder::Art::Vorgabe)
                l << QString::fromLatin1(f.spalte);
        }
        return l;
    }();
    return spalten;
}

// Models

gb::RowSet DBSelModellID(gb::Datenbank &db, const QString &id)
{
    return nachSchluessel(db, "Modelle", "ID", id);
}

// Reads one model without the columns whose names end in PNG or JPEG, so the picture contents stay
// in the database. The column list is taken from the first database passed in and then reused, so
// one object should serve only databases with the same Modelle columns.
gb::RowSet ModellOhneBilder::Lies(gb::Datenbank &db, const QString &id)
{
    if (m_spalten.isEmpty()) {
        QStringList spalten;
        for (const auto &[name, typ] : db.Spalten(QStringLiteral("Modelle"))) {
            if (!name.endsWith(QLatin1String("PNG"), Qt::CaseInsensitive)
                && !name.endsWith(QLatin1String("JPEG"), Qt::CaseInsensitive))
                spalten << name;
        }
        // With no column names to select, the whole row is read instead. m_spalten stays empty, so
        // the next call asks for the columns again.
        if (spalten.isEmpty())
            return DBSelModellID(db, id);
        m_spalten = spalten.join(u',');
    }
    return Select(db, QStringLiteral("select %1 from Modelle where ID = ?").arg(m_spalten),
                  {Text(id)});
}

namespace {

// Packs a list of any length into one parameter: the IDs 12 and 7 become ["12","7"], and an empty
// list becomes []. The SQL text therefore doesn't grow with the number of IDs.
QString jsonListe(const QStringList &texte)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(texte)).toJson(QJsonDocument::Compact));
}

// "select u.n as ListenPlatz, t.* from <ids> join <tabelle> t on t.<spalte> = u.wert order by
// u.n, <ordnung>"; the rest of the from clause may join further.
gb::RowSet nachListe(gb::Datenbank &db, const QStringList &ids, const QString &tabelle,
                     const char *spalte, const char *ordnung, const QString &weiter = QString())
{
    // Sorting by u.n first keeps the rows in the order of the list, and ListenPlatz tells the
    // caller which entry a row belongs to. An ID without a matching row gives none, as the join is
    // an inner one. The extra join text is set directly before "order by", so it has to end with a
    // space, and some table in the from clause must carry the alias t.
    return Select(db,
                  QStringLiteral("select u.n as ListenPlatz, t.* from %1 join %2 on %3 = u.wert "
                                 "%4order by u.n, %5")
                      .arg(Dialekt::TextListe(db), tabelle, QLatin1String(spalte), weiter,
                           QLatin1String(ordnung)),
                  {jsonListe(ids)});
}

} // namespace

gb::RowSet DBSelModelleIDs(gb::Datenbank &db, const QStringList &ids)
{
    return nachListe(db, ids, QStringLiteral("Modelle t"), "t.ID", "t.ID");
}

// A model with several entries gives several rows with the same ListenPlatz. The ID after the date
// fixes the order of entries from the same day.
gb::RowSet DBSelHistorieModelle(gb::Datenbank &db, const QStringList &ids)
{
    return nachListe(db, ids, QStringLiteral("Historie t"), "t.ModellID", "t.Datum, t.ID");
}

// Spare parts are reached through their history entry, so the list is matched against Historie,
// and Ersatzteile joins as t to supply the returned columns. A history entry without parts gives
// no row.
gb::RowSet DBSelErsatzteileModelle(gb::Datenbank &db, const QStringList &ids)
{
    return nachListe(db, ids, QStringLiteral("Historie h"), "h.ModellID", "h.Datum, h.ID, t.ID",
                     QStringLiteral("join Ersatzteile t on t.HistorieID = h.ID "));
}

gb::RowSet DBSelFunktionenModelle(gb::Datenbank &db, const QStringList &ids)
{
    return nachListe(db, ids, QStringLiteral("Funktionen t"), "t.ModellID", "t.Funktion, t.ID");
}

gb::RowSet DBSelLebenModelle(gb::Datenbank &db, const QStringList &ids)
{
    return nachListe(db, ids, QStringLiteral("Lebenslauf t"), "t.ModellID",
                     "t.VonDatum, t.BisDatum, t.ID");
}

gb::RowSet DBSelZugbildungModelle(gb::Datenbank &db, const QStringList &ids)
{
    return nachListe(db, ids, QStringLiteral("Zugbildung t"), "t.ModellID", "t.ID");
}

// Fetches the picture objects of many models, keyed by object ID. The PNG columns are read first;
// a JPEG column is read only where its PNG column didn't already deliver JPEG data. An object
// named by several models is stored once.
QHash<qint64, QByteArray> DBSelBildObjekte(gb::Datenbank &db, const QStringList &ids,
                                           const QStringList &gruppen)
{
    QHash<qint64, QByteArray> objekte;
    // Empty groups would leave "in ()" in the SQL, which the server rejects. Databases without
    // large objects get an empty hash as well.
    if (!Dialekt::GrosseObjekte(db) || ids.isEmpty() || gruppen.isEmpty())
        return objekte;
    static const QRegularExpression gruppe(QStringLiteral("^Bild[1-4]$"));
    QStringList png;
    QStringList paare;
    for (const QString &g : gruppen) {
        // The group becomes part of a column name and can't be bound, so a name that fails the
        // pattern throws before either select runs.
        if (!gruppe.match(g).hasMatch())
            throw gb::DBFehler(-1, QStringLiteral("No picture group: ") + g);
        png << QStringLiteral("m.%1PNG").arg(g);
        paare << QStringLiteral("(m.%1PNG, m.%1JPEG)").arg(g);
    }
    const QString modelle
        = QStringLiteral("from %1 join Modelle m on m.ID = u.wert ").arg(Dialekt::TextListe(db));
    const QString liste = jsonListe(ids);
    // The metadata join skips an object that is gone instead of failing the transaction.
    gb::RowSet rs = Select(
        db,
        QStringLiteral("select o.oid::bigint, lo_get(o.oid) ") + modelle
            + QStringLiteral("join pg_largeobject_metadata o on o.oid in (%1)").arg(png.join(u',')),
        {liste});
    QStringList jpeg;
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const qint64 oid = rs.Value(0).toLongLong();
        const QByteArray daten = rs.Value(1).toByteArray();
        // JPEG data starts with the bytes FF D8, whatever the column is called. These object IDs
        // are remembered so that the second select can leave out their JPEG partners.
        if (daten.startsWith("\xFF\xD8"))
            jpeg << QString::number(oid);
        objekte.insert(oid, daten);
    }
    rs.Close();
    // The lateral values turn each model into one row per group, which keeps a PNG column paired
    // with the JPEG column of the same group. If the first select found JPEG data in 41 and 57,
    // "{41,57}" is bound and pairs with those PNG objects drop out. A pair without a PNG object
    // counts as 0; left as NULL, the condition would be NULL too and its JPEG would be lost.
    rs = Select(db,
                QStringLiteral("select o.oid::bigint, lo_get(o.oid) ") + modelle
                    + QStringLiteral("cross join lateral (values %1) as g(png, jpeg) "
                                     "join pg_largeobject_metadata o on o.oid = g.jpeg "
                                     "where not (coalesce(g.png::bigint, 0) = any(cast(? as "
                                     "bigint[])))")
                          .arg(paare.join(u',')),
                {liste, QStringLiteral("{%1}").arg(jpeg.join(u','))});
    for (; !rs.AfterLastRow(); rs.MoveNext())
        objekte.insert(rs.Value(0).toLongLong(), rs.Value(1).toByteArray());
    return objekte;
}

// A model that names the preset in two columns still comes back once, because the columns are
// joined by "or" within one row.
gb::RowSet DBSelModellVorgabe(gb::Datenbank &db, const QString &vorgabeID)
{
    return inSpalten(db, "Modelle", ModellVorgabeSpalten(), vorgabeID);
}

// History entries

gb::RowSet DBSelHistorieID(gb::Datenbank &db, const QString &id)
{
    return nachSchluessel(db, "Historie", "ID", id);
}

gb::RowSet DBSelHistorieModellID(gb::Datenbank &db, const QString &modellID)
{
    return nachSchluessel(db, "Historie", "ModellID", modellID, "ID");
}

// Entries of the same day have no fixed order among themselves here, unlike in
// DBSelHistorieModelle, which adds the ID.
gb::RowSet DBSelHistorieModellIDDatum(gb::Datenbank &db, const QString &modellID)
{
    return nachSchluessel(db, "Historie", "ModellID", modellID, "Datum");
}

gb::RowSet DBSelHistorieVorgabe(gb::Datenbank &db, const QString &vorgabeID)
{
    return nachSchluessel(db, "Historie", "Aktion", vorgabeID);
}

// Entries that agree in all three columns come out next to each other.
gb::RowSet DBSelHistorieOrderATT(gb::Datenbank &db)
{
    return Select(db, QStringLiteral("select * from Historie order by Aktion, Titel, Textfeld"));
}

// Spare parts

gb::RowSet DBSelErsatzteileID(gb::Datenbank &db, const QString &id)
{
    return nachSchluessel(db, "Ersatzteile", "ID", id, "ID");
}

gb::RowSet DBSelErsatzteileHistorieID(gb::Datenbank &db, const QString &historieID)
{
    return nachSchluessel(db, "Ersatzteile", "HistorieID", historieID, "ID");
}

// A spare part can name a preset in two columns, so both are tested.
gb::RowSet DBSelErsatzteileVorgabe(gb::Datenbank &db, const QString &vorgabeID)
{
    return inSpalten(db, "Ersatzteile", {QStringLiteral("Art"), QStringLiteral("Hersteller")},
                     vorgabeID);
}

gb::RowSet DBSelErsatzteileOrderAHAAPT(gb::Datenbank &db)
{
    return Select(db,
                  QStringLiteral("select * from Ersatzteile order by Art, Hersteller, "
                                 "Artikelnummer, Anzahl, Preis, Textfeld"));
}

// Life log

gb::RowSet DBSelLebenID(gb::Datenbank &db, const QString &id)
{
    return nachSchluessel(db, "Lebenslauf", "ID", id);
}

gb::RowSet DBSelLebenModellID(gb::Datenbank &db, const QString &modellID)
{
    return nachSchluessel(db, "Lebenslauf", "ModellID", modellID, "ID");
}

// The plain text of both columns is the order, so entries with the same start are sorted by their
// end.
gb::RowSet DBSelLebenModellIDVonBis(gb::Datenbank &db, const QString &modellID)
{
    return nachSchluessel(db, "Lebenslauf", "ModellID", modellID, "VonDatum, BisDatum");
}

gb::RowSet DBSelLebenVorgabe(gb::Datenbank &db, const QString &vorgabeID)
{
    return nachSchluessel(db, "Lebenslauf", "Lackierung", vorgabeID);
}

gb::RowSet DBSelLeben(gb::Datenbank &db)
{
    return Select(db, QStringLiteral("select * from Lebenslauf"));
}

// Documents

gb::RowSet DBSelDokuID(gb::Datenbank &db, const QString &id)
{
    return nachSchluessel(db, "Dokumente", "ID", id);
}

gb::RowSet DBSelDokuModellID(gb::Datenbank &db, const QString &modellID)
{
    return nachSchluessel(db, "Dokumente", "ModellID", modellID, "ID");
}

gb::RowSet DBSelDoku(gb::Datenbank &db)
{
    return Select(db, QStringLiteral("select * from Dokumente"));
}

// Decoder functions

gb::RowSet DBSelFunktionenID(gb::Datenbank &db, const QString &id)
{
    return nachSchluessel(db, "Funktionen", "ID", id);
}

gb::RowSet DBSelFunktionenModellID(gb::Datenbank &db, const QString &modellID)
{
    return nachSchluessel(db, "Funktionen", "ModellID", modellID, "ID");
}

gb::RowSet DBSelFunktionenModellIDFunktion(gb::Datenbank &db, const QString &modellID)
{
    return nachSchluessel(db, "Funktionen", "ModellID", modellID, "Funktion");
}

gb::RowSet DBSelFunktionenVorgabe(gb::Datenbank &db, const QString &vorgabeID)
{
    return nachSchluessel(db, "Funktionen", "Funktion", vorgabeID);
}

// Train memberships

gb::RowSet DBSelZugbildungID(gb::Datenbank &db, const QString &id)
{
    return nachSchluessel(db, "Zugbildung", "ID", id);
}

gb::RowSet DBSelZugbildungModellID(gb::Datenbank &db, const QString &modellID)
{
    return nachSchluessel(db, "Zugbildung", "ModellID", modellID, "ID");
}

gb::RowSet DBSelZugbildungZugID(gb::Datenbank &db, const QString &zugID)
{
    return nachSchluessel(db, "Zugbildung", "Zug", zugID, "ID");
}

// Matches the same rows as DBSelZugbildungZugID, but in no fixed order.
gb::RowSet DBSelZugbildungVorgabe(gb::Datenbank &db, const QString &vorgabeID)
{
    return nachSchluessel(db, "Zugbildung", "Zug", vorgabeID);
}

// Categories

gb::RowSet DBSelKategorienNummer(gb::Datenbank &db, const QString &nummer)
{
    return nachSchluessel(db, "Kategorien", "Nummer", nummer, "ID");
}

gb::RowSet DBSelKategorienMotherNummer(gb::Datenbank &db, const QString &motherNummer)
{
    return nachSchluessel(db, "Kategorien", "MotherNummer", motherNummer);
}

// Both conditions must hold. A null motherNummer is bound as the empty text and finds the rows
// whose MotherNummer is empty.
gb::RowSet DBSelKategorienEbeneMother(gb::Datenbank &db, qint64 ebene, const QString &motherNummer)
{
    return Select(
        db,
        QStringLiteral(
            "select * from Kategorien where Ebene = ? and MotherNummer = ? order by Wert"),
        {ebene, Text(motherNummer)});
}

gb::RowSet DBSelKategorien(gb::Datenbank &db)
{
    return Select(db, QStringLiteral("select * from Kategorien"));
}

// The order by ID matters to AlleKategorien, which keeps the first row of each number and so
// agrees with the single lookup.
gb::RowSet DBSelKategorienTexte(gb::Datenbank &db)
{
    return Select(db, QStringLiteral("select Nummer, Wert, ID from Kategorien order by ID"));
}

// Preset values

gb::RowSet DBSelVorgabewerteID(gb::Datenbank &db, const QString &id)
{
    return nachSchluessel(db, "Vorgabewerte", "ID", id);
}

gb::RowSet DBSelVorgabewerteArt(gb::Datenbank &db, const QString &art)
{
    return nachSchluessel(db, "Vorgabewerte", "Art", art, "Wert");
}

gb::RowSet DBSelVorgabewerteTexte(gb::Datenbank &db)
{
    return Select(db, QStringLiteral("select ID, Wert from Vorgabewerte"));
}

// List columns

gb::RowSet DBSelListenAusgabe(gb::Datenbank &db)
{
    return Select(db, QStringLiteral("select * from ListenAusgabe order by Nummer"));
}

gb::RowSet DBSelListenAusgabeBereich(gb::Datenbank &db, qint64 bereich)
{
    return Select(db,
                  QStringLiteral("select * from ListenAusgabe where Bereich = ? order by Nummer"),
                  {bereich});
}

} // namespace DBInterface
