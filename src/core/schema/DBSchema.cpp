/*
 * Holds the layout of the database's tables in one place and derives from it both the creation SQL
 * and the checks of an existing database. baueTabellen lists the tables with columns, key and
 * indexes, and Tabellen builds that list once and hands it to everything else. Modelle's columns
 * come from the field rows of ModellFelder, so a new field there also changes the table.
 * ErstellungsAnweisungen makes the statements for one database kind, with Dialekt deciding where
 * the kinds differ, and Erstelle runs them up to the first error. HatAufbau and VorhandeneTabellen
 * compare an open database with the same list.
 */
#include "core/schema/DBSchema.h"

#include "core/dbbase/Dialekt.h"
#include "core/prefs/ListenSpalten.h"
#include "core/prefs/ModellFelder.h"
#include "core/schema/DBAnlegen.h"
#include "core/util/HilfsroutinenBasis.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

#include <algorithm>
#include <vector>

namespace DBSchema {

namespace {

// Column types as they are written into Create Table; for kind 5 DBAnlegen::SetDBTyp replaces
// those that PostgreSQL names differently.
const QString V = QStringLiteral("VarChar");
const QString I = QStringLiteral("Integer");
const QString S = QStringLiteral("SmallInt");
const QString D = QStringLiteral("Double");
const QString T = QStringLiteral("Date");
const QString B = QStringLiteral("Boolean");
// Also the mark of a picture: IstBild knows one by this type alone, so a Blob column for other
// data would be treated as a picture too.
const QString L = QStringLiteral("Blob");

// The order of the pairs is the order of the columns in the table, unless GespeicherteFolge moves
// the pictures.
QVector<Spalte> spalten(std::initializer_list<std::pair<const char *, QString>> list)
{
    QVector<Spalte> out;
    out.reserve(int(list.size()));
    for (const auto &[name, typ] : list)
        out.append({QString::fromLatin1(name), typ});
    return out;
}

// Takes the columns as one comma-separated text: "ModellID, ID" becomes "ModellID" and "ID".
// Without colsPg the second list stays empty, which CreateIndex reads as "the same columns for
// every kind".
Index idx(const char *name, const char *cols, const char *colsPg = nullptr)
{
    const auto split = [](const char *s) {
        QStringList l = QString::fromLatin1(s).split(QLatin1Char(','));
        for (QString &c : l)
            c = c.trimmed();
        return l;
    };
    return {QString::fromLatin1(name), split(cols), colsPg ? split(colsPg) : QStringList()};
}

// Every column the main list reads but the pictures' encodings, by name, under the schema's
// spelling: a list without a picture column is read from this index alone. A model row of a
// local file holds its pictures, part of them in the row's own page, so a scan of the rows
// reads many times the pages that the index needs.
Index listenIndex(const QVector<Spalte> &modelle)
{
    QStringList namen;
    for (const ListenSpalten::Spalte &f : ListenSpalten::ListenFelder()) {
        QString name = QString::fromLatin1(f.spalte);
        // A picture field has no column under its bare name. Spalten splits it into five, and the
        // list needs just the path: a field "Bild" is indexed as "BildPfad".
        if (f.art == ListenSpalten::Art::Bild)
            name += QStringLiteral("Pfad");
        // Takes over the spelling of the schema where the names differ only in case; a name
        // without a match stays as it is.
        for (const Spalte &s : modelle) {
            if (s.name.compare(name, Qt::CaseInsensitive) == 0)
                name = s.name;
        }
        namen << name;
    }
    // Sorting makes the index independent of the order in ListenFelder, so moving a list column
    // does not change its definition. ID goes in afterwards because it has to lead.
    std::sort(namen.begin(), namen.end());
    namen.prepend(QStringLiteral("ID"));
    Index i {QStringLiteral("ModelleListe"), namen, {}};
    // Indexe leaves the index out for kinds that Dialekt::LokaleIndexe turns down.
    i.nurLokal = true;
    return i;
}

// Amounts, counts and years share Integer, so the column type no longer tells them apart;
// IstBetrag and LeerWert therefore go by the field's kind or name.
QString sqlTyp(ModellFelder::Art art)
{
    using A = ModellFelder::Art;
    switch (art) {
    case A::Betrag:
    case A::Ganzzahl:
    case A::Anzahl:
    case A::Jahr:
        return I;
    case A::Mass:
        return D;
    case A::Datum:
        return T;
    case A::Flagge:
        return B;
    case A::Bild:
        return L;
    // The text kinds are listed instead of being caught by a default, so that a compiler can warn
    // when a new Art is missing here.
    case A::Text:
    case A::Vorgabe:
    case A::Kategorie:
    case A::Notiz:
        break;
    }
    return V;
}

// Modelle's columns, made from the rows of ModellFelder in the order of their places.
QVector<Spalte> modellSpalten()
{
    // Sorts pointers and leaves the rows of ModellFelder where they are. The pointers outlive the
    // loop, so Alle() has to hand out rows that stay in place. std::sort does not keep the order
    // of equal elements, so two fields with the same platz would have no fixed order.
    std::vector<const ModellFelder::Feld *> zeilen;
    for (const ModellFelder::Feld &f : ModellFelder::Alle())
        zeilen.push_back(&f);
    std::sort(zeilen.begin(), zeilen.end(),
              [](const auto *a, const auto *b) { return a->platz < b->platz; });
    QVector<Spalte> out;
    // One field can add several columns: five for a picture, two for a text with a styled twin.
    for (const ModellFelder::Feld *f : zeilen)
        out += Spalten(*f);
    return out;
}

// Each entry gives name, columns, key and indexes. Index names must differ across all tables,
// since SQLite and PostgreSQL do not keep them per table. No foreign keys are declared, so the
// order of the tables is free and the database does not check links such as ModellID. Any column
// added or removed here makes HatAufbau false for files created before.
QVector<Tabelle> baueTabellen()
{
    const QString id = QStringLiteral("ID");
    QVector<Tabelle> t;

    // The index on ModellID and ID finds the rows of one model already in the order of their IDs;
    // the other tables with a ModellID have the same pair.
    t.append({QStringLiteral("Dokumente"),
              spalten({{"ID", V},
                       {"Art", I},
                       {"BildPNG", L},
                       {"BildJPEG", L},
                       {"ModellID", V},
                       {"Titel", V},
                       {"URL", V},
                       {"DateiPfadAbs", V},
                       {"DateiPfadShell", V},
                       {"Textfeld", V},
                       {"TextStyled", V}}),
              id,
              {idx("DokumenteID", "ID"), idx("DokumenteMD", "ModellID, ID"),
               idx("DokumenteM", "ModellID")}});

    t.append({QStringLiteral("Eingearbeitet"),
              spalten({{"ID", V}, {"Datei", V}, {"Datum", T}}),
              id,
              {idx("EingearbeitetID", "ID"), idx("EingearbeitetDi", "Datei"),
               idx("EingearbeitetDm", "Datum")}});

    // The free text of a spare part may be longer than a PostgreSQL index entry may be, so
    // there the index stops before it; it still serves the order of the pick list.
    t.append({QStringLiteral("ErsatzTeile"),
              spalten({{"ID", V},
                       {"Eingearbeitet", T},
                       {"Geaendert", T},
                       {"HistorieID", V},
                       {"Anzahl", I},
                       {"Art", V},
                       {"ArtikelNummer", V},
                       {"Hersteller", V},
                       {"Preis", I},
                       {"Textfeld", V},
                       {"TextStyled", V}}),
              id,
              {idx("ErsatzTeileID", "ID"), idx("ErsatzTeileHD", "HistorieID, ID"),
               idx("ErsatzTeileA", "Art"),
               idx("ErsatzTeileAHAAPT", "Art, Hersteller, Artikelnummer, Anzahl, Preis, Textfeld",
                   "Art, Hersteller, Artikelnummer, Anzahl, Preis"),
               idx("ErsatzTeileE", "Eingearbeitet"), idx("ErsatzTeileG", "Geaendert")}});

    t.append({QStringLiteral("Funktionen"),
              spalten({{"ID", V},
                       {"Eingearbeitet", T},
                       {"Geaendert", T},
                       {"ModellID", V},
                       {"Funktion", V},
                       {"Nummer", V},
                       {"Wert", V},
                       {"Textfeld", V},
                       {"TextStyled", V}}),
              id,
              {idx("FunktionenID", "ID"), idx("FunktionenMD", "ModellID, ID")}});

    t.append({QStringLiteral("Geloescht"),
              spalten({{"ID", V}, {"LoeschDatum", T}, {"LoeschID", V}, {"LoeschTabelle", V}}),
              id,
              {idx("GeloeschtID", "ID"), idx("GeloeschtD", "LoeschDatum")}});

    t.append(
        {QStringLiteral("Historie"),
         spalten({{"ID", V},
                  {"ModellID", V},
                  {"Aktion", V},
                  {"Datum", T},
                  {"Eingearbeitet", T},
                  {"Geaendert", T},
                  {"Titel", V},
                  {"Textfeld", V},
                  {"TextStyled", V}}),
         id,
         {idx("HistorieID", "ID"), idx("HistorieMD", "ModellID, ID"), idx("HistorieA", "Aktion"),
          idx("EHistorieE", "Eingearbeitet"), idx("HistorieG", "Geaendert")}});

    // KategorieZeile fills all seven columns by name, so a renamed column must be changed there as
    // well.
    t.append({QStringLiteral("Kategorien"),
              spalten({{"ID", V},
                       {"Ebene", S},
                       {"Eingearbeitet", T},
                       {"Geaendert", T},
                       {"MotherNummer", V},
                       {"Nummer", V},
                       {"Wert", V}}),
              id,
              {idx("KategorienID", "ID"), idx("KategorienEM", "Ebene, MotherNummer"),
               idx("KategorienEW", "Ebene, Wert"), idx("KategorienND", "Nummer, ID"),
               idx("KategorienM", "MotherNummer"), idx("KategorienMW", "MotherNummer, Wert"),
               idx("KategorienE", "Eingearbeitet"), idx("KategorienG", "Geaendert")}});

    t.append({QStringLiteral("Lebenslauf"),
              spalten({{"ID", V},
                       {"ModellID", V},
                       {"BildPNG", L},
                       {"BildJPEG", L},
                       {"BildPfad", V},
                       {"BildEingearbeitet", T},
                       {"BildGeaendert", T},
                       {"BisDatum", T},
                       {"Dienststelle", V},
                       {"Eingearbeitet", T},
                       {"Einsatz", V},
                       {"Geaendert", T},
                       {"Lackierung", V},
                       {"Textfeld", V},
                       {"TextStyled", V},
                       {"Umbauten", V},
                       {"VonDatum", T}}),
              id,
              {idx("LebenID", "ID"), idx("LebenMD", "ModellID, ID"), idx("LebenB", "BisDatum"),
               idx("LebenV", "VonDatum"), idx("LebenslaufE", "Eingearbeitet"),
               idx("LebenslaufG", "Geaendert")}});

    // ListenInit sets these nine columns by name; both places must agree.
    t.append(
        {QStringLiteral("ListenAusgabe"),
         spalten({{"ID", V},
                  {"Nummer", I},
                  {"FeldDeutsch", V},
                  {"FeldEnglisch", V},
                  {"Bereich", I},
                  {"InModellListe", B},
                  {"ModellListe", B},
                  {"Steckbrief", B},
                  {"ExportHTML", B}}),
         id,
         {idx("ListenID", "ID"), idx("ListenN", "Nummer"), idx("ListenBN", "Bereich, Nummer")}});

    // Made once and used twice: as the table's columns and as the source of the spelling in
    // listenIndex.
    const QVector<Spalte> modelle = modellSpalten();
    t.append(
        {QStringLiteral("Modelle"),
         modelle,
         id,
         {idx("ModelleID", "ID"),
          idx("ModelleKKKKK", "Kategorie1, Kategorie2, Kategorie3, Kategorie4, Kategorie5"),
          idx("ModelleHHEGABO",
              "Hersteller, Haendler, Epoche, Gesellschaft, Achsfolge, Bewertung, Ort"),
          idx("ModelleBHA", "Baureihe, Hersteller, ArtikelNummer"), idx("ModelleS", "SerienNummer"),
          idx("ModelleG", "Geaendert"), idx("ModelleE", "Eingearbeitet"), listenIndex(modelle)}});

    // The one table without an ID. Its key is the pair Feld and Nummer, so one Feld can hold
    // several values under different numbers.
    t.append({QStringLiteral("Voreinstellung"),
              spalten({{"Feld", V}, {"Nummer", I}, {"Wert", V}}),
              QStringLiteral("Feld, Nummer"),
              {idx("VoreinstellungFN", "Feld, Nummer")}});

    // Seeding sets the first five columns; SchreibeVorgabewerte names none of the Zusatz columns.
    t.append({QStringLiteral("Vorgabewerte"),
              spalten({{"ID", V},
                       {"Art", V},
                       {"Eingearbeitet", T},
                       {"Geaendert", T},
                       {"Wert", V},
                       {"ZusatzName", V},
                       {"ZusatzZusatz", V},
                       {"ZusatzStrasse", V},
                       {"ZusatzPLZ", V},
                       {"ZusatzOrt", V},
                       {"ZusatzLand", V},
                       {"ZusatzTelefon", V},
                       {"ZusatzMobil", V},
                       {"ZusatzFax", V},
                       {"ZusatzMail", V},
                       {"ZusatzWeb", V},
                       {"ZusatzNotiz", V}}),
              id,
              {idx("VorgabewerteID", "ID"), idx("VorgabewerteAW", "Art, Wert"),
               idx("VorgabewerteE", "Eingearbeitet"), idx("EVorgabewerteG", "Geaendert")}});

    t.append({QStringLiteral("Zugbildung"),
              spalten({{"ID", V},
                       {"ModellID", V},
                       {"Titel", V},
                       {"Zug", V},
                       {"WagenNr", V},
                       {"Textfeld", V},
                       {"TextStyled", V}}),
              id,
              {idx("ZugbildungID", "ID"), idx("ZugbildungMD", "ModellID, ID"),
               idx("ZugbildungMT", "ModellID, Titel"), idx("ZugbildungZ", "Zug")}});
    return t;
}

} // namespace

// A picture field "Bild" becomes BildPNG, BildJPEG, BildPfad, BildEingearbeitet and BildGeaendert.
// listenIndex relies on the ending "Pfad", so the two must change together.
QVector<Spalte> Spalten(const ModellFelder::Feld &f)
{
    const QString name = QString::fromLatin1(f.spalte);
    if (f.art == ModellFelder::Art::Bild)
        return {{name + QStringLiteral("PNG"), L},
                {name + QStringLiteral("JPEG"), L},
                {name + QStringLiteral("Pfad"), V},
                {name + QStringLiteral("Eingearbeitet"), T},
                {name + QStringLiteral("Geaendert"), T}};
    QVector<Spalte> out {{name, sqlTyp(f.art)}};
    // styled is null for a field without formatted text, which then has a single column.
    if (f.styled)
        out.append({QString::fromLatin1(f.styled), V});
    return out;
}

// The pointer leads into this table's own vector, so it is valid only while the table lives and
// its columns stay unchanged; nullptr means there is no such column.
const Spalte *Tabelle::FindeSpalte(const QString &spalte) const
{
    for (const Spalte &s : spalten) {
        if (s.name.compare(spalte, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

const QVector<Tabelle> &Tabellen()
{
    // Built on the first call and kept until the program ends, so pointers from FindeTabelle and
    // references from Tabelle_ stay valid. C++ guarantees that the initialisation runs once, even
    // when several threads call at the same time.
    static const QVector<Tabelle> tabellen = baueTabellen();
    return tabellen;
}

const Tabelle *FindeTabelle(const QString &name)
{
    for (const Tabelle &t : Tabellen()) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

// For names that must exist: an unknown one throws a DBFehler, where FindeTabelle returns nullptr
// for the caller to test.
const Tabelle &Tabelle_(const QString &name)
{
    const Tabelle *t = FindeTabelle(name);
    if (!t)
        throw gb::DBFehler(-1, QStringLiteral("Unknown table: %1").arg(name));
    return *t;
}

bool IstBild(const Spalte &s)
{
    return s.typ == L;
}

// An amount is stored as a plain Integer, so the type cannot identify it. For Modelle the answer
// comes from the field list, and a new field of kind Betrag is covered at once; an amount in
// another table has to be named here, as Preis is.
bool IstBetrag(const QString &tabelle, const QString &spalte)
{
    if (tabelle.compare(QLatin1String("Modelle"), Qt::CaseInsensitive) == 0) {
        for (const ModellFelder::Feld &f : ModellFelder::Alle()) {
            if (f.art == ModellFelder::Art::Betrag
                && spalte.compare(QLatin1String(f.spalte), Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
    return tabelle.compare(QLatin1String("ErsatzTeile"), Qt::CaseInsensitive) == 0
        && spalte.compare(QLatin1String("Preis"), Qt::CaseInsensitive) == 0;
}

QVariant LeerWert(ModellFelder::Art art)
{
    using A = ModellFelder::Art;
    switch (art) {
    case A::Betrag:
    case A::Ganzzahl:
    case A::Anzahl:
        return qint64(0);
    // The other whole-number kinds are empty at 0, but a year is empty at 10000, which is greater
    // than any four-digit year and so sorts behind them.
    case A::Jahr:
        return qint64(10000);
    case A::Mass:
        return 0.0;
    case A::Datum:
        return gb::DatumText(Hilfsroutinen::GetDatumUngueltig());
    case A::Flagge:
        return false;
    // A picture without data is null, not a value of its own kind.
    case A::Bild:
        return QVariant();
    case A::Text:
    case A::Vorgabe:
    case A::Kategorie:
    case A::Notiz:
        break;
    }
    return QStringLiteral("");
}

// Moves the picture columns behind all others where the kind asks for it. Two passes keep the
// order within each group: Dokumente becomes ID, Art, ModellID and so on up to TextStyled, then
// BildPNG and BildJPEG. SQLite stores a row's columns in sequence, so the small ones are then
// reached without passing over picture data.
QVector<Spalte> GespeicherteFolge(const Tabelle &t, int typ)
{
    if (!Dialekt::BildSpaltenZuletzt(typ))
        return t.spalten;
    QVector<Spalte> out;
    out.reserve(t.spalten.size());
    for (const Spalte &s : t.spalten) {
        if (!IstBild(s))
            out << s;
    }
    for (const Spalte &s : t.spalten) {
        if (IstBild(s))
            out << s;
    }
    return out;
}

bool HatAufbau(gb::Datenbank &db)
{
    for (const Tabelle &t : Tabellen()) {
        gb::RowSet rs = db.SQLSelect(QStringLiteral("PRAGMA table_info(") + t.name + ')');
        int n = 0;
        bool gleich = true;
        // After a mismatch the names are no longer looked up, but the rows are still counted to
        // the end. Both tests are needed: the names catch an unknown column, the count a missing
        // one. A missing table returns no rows, so n stays 0 and the result is false.
        for (; !rs.AfterLastRow(); rs.MoveNext(), ++n)
            gleich = gleich && t.FindeSpalte(rs.Text(QStringLiteral("name")));
        rs.Close();
        if (!gleich || n != t.spalten.size())
            return false;
    }
    return true;
}

// For a kind that keeps its key inside the statement, Eingearbeitet gives "Create Table
// Eingearbeitet (ID VarChar, Datei VarChar, Datum Date, PRIMARY KEY (ID))". Columns named in ohne
// are left out, but the key is still written in full, so a key column must not be among them.
QString CreateTable(const Tabelle &t, int typ, const QStringList &ohne)
{
    QStringList defs;
    for (const Spalte &s : GespeicherteFolge(t, typ)) {
        if (!ohne.contains(s.name, Qt::CaseInsensitive))
            defs << s.name + QLatin1Char(' ') + s.typ;
    }
    const QString sql = QStringLiteral("Create Table ") + t.name + QStringLiteral(" (")
        + defs.join(QStringLiteral(", ")) + DBAnlegen::AddSQLitePrimary(typ, t.schluessel)
        + QLatin1Char(')');
    // The type mapping runs over the finished statement, so the parts above can use the same type
    // names for every kind.
    return DBAnlegen::SetDBTyp(typ, sql);
}

QVector<Index> Indexe(const Tabelle &t, int typ)
{
    QVector<Index> out;
    for (const Index &i : t.indexe) {
        if (!i.nurLokal || Dialekt::LokaleIndexe(typ))
            out << i;
    }
    return out;
}

// The separate PostgreSQL columns count only when the kind uses them and the index has some;
// ErsatzTeileAHAAPT then ends at Preis instead of Textfeld.
QString CreateIndex(const Tabelle &t, const Index &i, int typ)
{
    const QStringList &cols = (Dialekt::EigeneIndexSpalten(typ) && !i.spaltenPostgreSQL.isEmpty())
        ? i.spaltenPostgreSQL
        : i.spalten;
    // The names stand without quotes, so case does not matter to either database. The index on
    // ErsatzTeile depends on this: it says Artikelnummer where the column is ArtikelNummer.
    return QStringLiteral("Create Index ") + i.name + QStringLiteral(" on ") + t.name
        + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Empty for the kinds whose key already stands in CreateTable; callers must not run the empty text
// as a statement.
QString PrimaryKey(const Tabelle &t, int typ)
{
    if (!Dialekt::SchluesselNachher(typ))
        return QString();
    const QString key = t.schluessel == QLatin1String("ID") ? QStringLiteral("id") : t.schluessel;
    return Dialekt::FuegeSchluesselHinzu(t.name, key);
}

// Within a table the order matters: the key and the indexes need the table to exist. The result is
// plain text, so it can be examined without a database.
QStringList ErstellungsAnweisungen(int typ)
{
    QStringList out;
    for (const Tabelle &t : Tabellen()) {
        out << CreateTable(t, typ);
        if (Dialekt::SchluesselNachher(typ))
            out << PrimaryKey(t, typ);
        for (const Index &i : Indexe(t, typ))
            out << CreateIndex(t, i, typ);
    }
    return out;
}

// Opens no transaction of its own. After a failure the statements already run stay in effect
// unless the caller rolls them back, as DBAnlegen does by working in one transaction.
bool Erstelle(gb::Datenbank *db, int typ)
{
    if (!db || !db->IsOpen())
        throw gb::KeineDatenbank();
    for (const QString &sql : ErstellungsAnweisungen(typ)) {
        db->TryExecute(sql);
        // TryExecute's result is not looked at; the error state of db is read after each
        // statement, before the next one could replace it.
        if (Debug::DBErrorDebug(db))
            return false;
    }
    return true;
}

// Returns the names in the schema's spelling and order; an empty list means that none of the
// program's tables is there. Tables of other origin are ignored.
QStringList VorhandeneTabellen(gb::Datenbank *db)
{
    if (!db || !db->IsOpen())
        throw gb::KeineDatenbank();
    const QStringList vorhanden = db->Tabellen();
    QStringList out;
    for (const Tabelle &t : Tabellen()) {
        // This comparison is exact, so it counts on db->Tabellen() giving names in lower case.
        if (vorhanden.contains(t.name.toLower()))
            out << t.name;
    }
    return out;
}

} // namespace DBSchema
