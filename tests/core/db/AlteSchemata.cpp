/*
 * Builds and fills databases in the layout of schema 17 to 21 and reads them back as plain values
 * or text for comparison. The layout is held as text lists, one entry per table, which Baue turns
 * into CREATE statements for SQLite or PostgreSQL; Fuelle then inserts rows that refer to one
 * another by ID. Both must get the same schema number, because the names of picture columns and
 * the presence of some others depend on it. Pictures sit in the column itself on SQLite, while on
 * PostgreSQL the column holds the number of a large object, so writing and reading them take a
 * different path for each.
 */
#include "AlteSchemata.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace AlteSchemata {

namespace {

// One table as text. Baue puts the columns into the CREATE statement as they stand on SQLite, and
// splits an index at its first space into the name and the column list.
struct Tab
{
    QString name;
    QStringList spalten; // "Name Type"
    QStringList indexe; // "Name (a, b)"
};

// Splits at commas and trims, so a literal may be wrapped over source lines with loose blanks: "ID
// VarChar, Datum Date" gives "ID VarChar" and "Datum Date". An entry therefore cannot contain a
// comma itself.
QStringList liste(const char *text)
{
    QStringList out = QString::fromUtf8(text).split(QLatin1Char(','));
    for (QString &s : out)
        s = s.trimmed();
    return out;
}

// Index definitions have commas inside their parentheses, so they are separated by semicolons:
// "HistorieID (ID); HistorieMD (ModellID, ID)" gives two entries, the second with its column list
// whole.
QStringList semi(const char *text)
{
    QStringList out = QString::fromUtf8(text).split(QLatin1Char(';'));
    for (QString &s : out)
        s = s.trimmed();
    return out;
}

// The one place that decides between old and new names of picture columns: 18 still gives alt, 19
// is the first to give neu.
QString pict(int schema, const QString &alt, const QString &neu)
{
    return schema <= 18 ? alt : neu;
}

// Column order matters here: it becomes the order in the created table, and ModelleSpalten hands
// out the same order as the expected one.
QStringList modelleSpalten(int schema)
{
    QStringList s = liste(
        "ID VarChar, Abnahme Date, Achsfolge VarChar, AktuellerWert Integer, AngAchsen Integer, "
        "Anschluss VarChar, Antrieb VarChar, Anzahl Integer, Anzug Double, ArtikelNummer VarChar, "
        "Ausmusterung Date, Baujahr Integer, Baureihe VarChar, BeleuchtArt VarChar, "
        "BetriebsNr VarChar, Bewertung VarChar, BildPfadAbsolut VarChar, Bauart VarChar, "
        "BildPfadShell VarChar");
    // Four picture groups of five columns each. For n = 1 this gives Bild1Pict, Bild1JPEG,
    // Bild1Pfad, Bild1Eingearbeitet and Bild1Geaendert at schema 18, and Bild1PNG in place of
    // Bild1Pict from 19 on. The Boolean type applies to the first group of schema 17 alone; groups
    // 2 to 4 have Date there too.
    for (int n = 1; n <= 4; ++n) {
        const QString b = QStringLiteral("Bild%1").arg(n);
        s << b + pict(schema, QStringLiteral("Pict"), QStringLiteral("PNG"))
                + QStringLiteral(" Blob")
          << b + QStringLiteral("JPEG Blob") << b + QStringLiteral("Pfad VarChar")
          << b
                + (n == 1 && schema == 17 ? QStringLiteral("Eingearbeitet Boolean")
                                          : QStringLiteral("Eingearbeitet Date"))
          << b + QStringLiteral("Geaendert Date");
    }
    s << liste(
        "Decoder VarChar, DigitalAdresse VarChar, DigitalSchnittstelle VarChar, "
        "Eingearbeitet Date, Epoche VarChar, ErstBaujahr Integer, ErstProduktJahr Integer, "
        "Gattung VarChar, Geaendert Date, Geschwindigkeit1 Double, Geschwindigkeit2 Double, "
        "Geschwindigkeit3 Double, Gesellschaft VarChar, GeschwindigkeitArt1 VarChar, "
        "GeschwindigkeitArt2 VarChar, GeschwindigkeitArt3 VarChar, Gesupert Boolean, "
        "Getriebe VarChar, Gewicht Double, Gleissystem VarChar, Haendler VarChar, "
        "Haftreifen Integer, Hersteller VarChar, Kategorie1 VarChar, Kategorie2 VarChar, "
        "Kategorie3 VarChar, Kategorie4 VarChar, Kategorie5 VarChar, KaufDatum Date, "
        "KatalogPreis Integer, KaufPreis Integer, KupplungsArt VarChar, Lackierung VarChar, "
        "Laenge Double, LetztBaujahr Integer, LetztProduktJahr Integer, Lieferant VarChar, "
        "LieferNr VarChar, Leistung Double, LueP Double, Motor VarChar, MotorTyp VarChar, "
        "NotizPlain VarChar, NotizStyled VarChar, OriginalVerpackung Boolean, OrgText VarChar, "
        "Ort VarChar, Pantograph VarChar, Protokoll VarChar, Rauchgenerator Boolean, "
        "Schwungmasse Integer, SerienNummer VarChar, Sound Boolean, Stromsystem VarChar, "
        "Tender VarChar, Textfeld VarChar, VerkaufsDatum Date, VerkaufsPreis Integer, "
        "Verschrottung Date, ZStellung Date");
    // The additions are cumulative and go to the end: 20 gets these three columns, 21 gets them
    // and the two below.
    if (schema >= 20)
        s << liste("LadeGut VarChar, Aufschrift VarChar, Sondermodell Boolean");
    if (schema >= 21)
        s << liste("Massstab Varchar, Mindestradius Varchar");
    return s;
}

// Of these tables, only Dokumente, Lebenslauf and Modelle change with the schema; the others are
// the same from 17 to 21.
QVector<Tab> tabellen(int schema)
{
    const QString bild = pict(schema, QStringLiteral("BildPICT"), QStringLiteral("BildPNG"));
    QVector<Tab> t;
    t.append({QStringLiteral("Dokumente"),
              QStringList {QStringLiteral("ID VarChar"), QStringLiteral("Art Integer"),
                           bild + QStringLiteral(" Blob"), QStringLiteral("BildJPEG Blob")}
                  + liste("ModellID VarChar, Titel VarChar, URL VarChar, DateiPfadAbs VarChar, "
                          "DateiPfadShell VarChar, Textfeld VarChar, TextStyled VarChar"),
              semi("DokumenteID (ID); DokumenteMD (ModellID, ID); DokumenteM (ModellID)")});
    t.append({QStringLiteral("Eingearbeitet"), liste("ID VarChar, Datei VarChar, Datum Date"),
              semi("EingearbeitetID (ID); EingearbeitetDi (Datei); EingearbeitetDm (Datum)")});
    t.append({QStringLiteral("ErsatzTeile"),
              liste("ID VarChar, Eingearbeitet Date, Geaendert Date, HistorieID VarChar, "
                    "Anzahl Integer, Art VarChar, ArtikelNummer VarChar, Hersteller VarChar, "
                    "Preis Integer, Textfeld VarChar, TextStyled VarChar"),
              semi("ErsatzTeileID (ID); ErsatzTeileHD (HistorieID, ID); ErsatzTeileA (Art); "
                   "ErsatzTeileAHAAPT (Art, Hersteller, Artikelnummer, Anzahl, Preis, Textfeld); "
                   "ErsatzTeileE (Eingearbeitet); ErsatzTeileG (Geaendert)")});
    t.append({QStringLiteral("Funktionen"),
              liste("ID VarChar, Eingearbeitet Date, Geaendert Date, ModellID VarChar, "
                    "Funktion VarChar, Nummer VarChar, Wert VarChar, Textfeld VarChar, "
                    "TextStyled VarChar"),
              semi("FunktionenID (ID); FunktionenMD (ModellID, ID)")});
    t.append({QStringLiteral("Geloescht"),
              liste("ID VarChar, LoeschDatum Date, LoeschID VarChar, LoeschTabelle VarChar"),
              semi("GeloeschtID (ID); GeloeschtD (LoeschDatum)")});
    t.append({QStringLiteral("Historie"),
              liste("ID VarChar, ModellID VarChar, Aktion VarChar, Datum Date, "
                    "Eingearbeitet Date, Geaendert Date, Titel VarChar, Textfeld VarChar, "
                    "TextStyled VarChar"),
              semi("HistorieID (ID); HistorieMD (ModellID, ID); HistorieA (Aktion); "
                   "HistorieE (Eingearbeitet); HistorieG (Geaendert)")});
    t.append({QStringLiteral("Kategorien"),
              liste("ID VarChar, Ebene SmallInt, Eingearbeitet Date, Geaendert Date, "
                    "MotherNummer VarChar, Nummer VarChar, Wert VarChar"),
              semi("KategorienID (ID); KategorienEM (Ebene, MotherNummer); "
                   "KategorienEW (Ebene, Wert); KategorienND (Nummer, ID); "
                   "KategorienM (MotherNummer); KategorienMW (MotherNummer, Wert); "
                   "KategorienE (Eingearbeitet); KategorienG (Geaendert)")});
    t.append({QStringLiteral("Lebenslauf"),
              QStringList {QStringLiteral("ID VarChar"), QStringLiteral("ModellID VarChar"),
                           bild + QStringLiteral(" Blob")}
                  + liste("BildJPEG Blob, BildPfad VarChar, BildEingearbeitet Date, "
                          "BildGeaendert Date, BisDatum Date, Dienststelle VarChar, "
                          "Eingearbeitet Date, Einsatz VarChar, Geaendert Date, "
                          "Lackierung VarChar, Textfeld VarChar, TextStyled VarChar, "
                          "Umbauten VarChar, VonDatum Date"),
              semi("LebenID (ID); LebenMD (ModellID, ID); LebenB (BisDatum); LebenV (VonDatum); "
                   "LebenslaufE (Eingearbeitet); LebenslaufG (Geaendert)")});
    t.append({QStringLiteral("ListenAusgabe"),
              liste("ID VarChar, Nummer Integer, FeldDeutsch VarChar, FeldEnglisch VarChar, "
                    "Bereich Integer, InModellListe Boolean, ModellListe Boolean, "
                    "Steckbrief Boolean, ExportHTML Boolean"),
              semi("ListenID (ID); ListenN (Nummer); ListenBN (Bereich, Nummer)")});
    t.append({QStringLiteral("Modelle"), modelleSpalten(schema),
              semi("ModelleID (ID); "
                   "ModelleKKKKK (Kategorie1, Kategorie2, Kategorie3, Kategorie4, Kategorie5); "
                   "ModelleHHEGABO (Hersteller, Haendler, Epoche, Gesellschaft, Achsfolge, "
                   "Bewertung, Ort); ModelleBHA (Baureihe, Hersteller, ArtikelNummer); "
                   "ModelleS (SerienNummer); ModelleG (Geaendert); ModelleE (Eingearbeitet)")});
    t.append({QStringLiteral("Voreinstellung"), liste("Feld VarChar, Nummer Integer, Wert VarChar"),
              semi("VoreinstellungFN (Feld, Nummer)")});
    t.append({QStringLiteral("Vorgabewerte"),
              liste("ID VarChar, Art VarChar, Eingearbeitet Date, Geaendert Date, Wert VarChar, "
                    "ZusatzName VarChar, ZusatzZusatz VarChar, ZusatzStrasse VarChar, "
                    "ZusatzPLZ VarChar, ZusatzOrt VarChar, ZusatzLand VarChar, "
                    "ZusatzTelefon VarChar, ZusatzMobil VarChar, ZusatzFax VarChar, "
                    "ZusatzMail VarChar, ZusatzWeb VarChar, ZusatzNotiz VarChar"),
              semi("VorgabewerteID (ID); VorgabewerteAW (Art, Wert); "
                   "VorgabewerteE (Eingearbeitet); EVorgabewerteG (Geaendert)")});
    t.append({QStringLiteral("Zugbildung"),
              liste("ID VarChar, ModellID VarChar, Titel VarChar, Zug VarChar, WagenNr VarChar, "
                    "Textfeld VarChar, TextStyled VarChar"),
              semi("ZugbildungID (ID); ZugbildungMD (ModellID, ID); "
                   "ZugbildungMT (ModellID, Titel); ZugbildungZ (Zug)")});
    return t;
}

// Works on its own copy of "Name Type". The blank in the search text ties the match to the type
// behind the name: "Anzug Double" becomes "Anzug double precision", "BildJPEG Blob" becomes
// "BildJPEG OID". Types such as VarChar, Integer and Boolean pass unchanged, as PostgreSQL knows
// them.
QString pgTyp(QString spalte)
{
    spalte.replace(QStringLiteral(" Double"), QStringLiteral(" double precision"));
    spalte.replace(QStringLiteral(" Blob"), QStringLiteral(" OID"));
    return spalte;
}

// NULL gets a marker of its own, since toString() would make it look like an empty text. Bytes are
// written as hex because binary data can hold zero bytes and sequences that are not valid text.
QString wertText(const QVariant &v)
{
    if (v.isNull())
        return QStringLiteral("<null>");
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(v.toByteArray().toHex());
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return v.toString();
}

// Gives the value to put into a picture column. On PostgreSQL each call creates a new large
// object, so call it only for a value that is then stored; otherwise the object stays behind with
// no row pointing to it.
QVariant bildWert(gb::Datenbank &db, const QByteArray &bytes)
{
    if (!db.IstPostgreSQL())
        return bytes;
    // The 0 lets the server choose a free object number. The cast makes the result an ordinary
    // integer, which can be bound again in the INSERT.
    return db.SelectWert(QStringLiteral("SELECT CAST(lo_from_bytea(0, ?) AS bigint)"), {bytes});
}

// Encodes a 4 by 3 picture of one colour. The hue is farbe * 47 modulo 360, so 4 gives 188 and 5
// gives 235; as 47 and 360 share no divisor, the numbers 0 to 359 give different hues. A negative
// farbe would leave the range of hues that fromHsv accepts.
QByteArray bild(const QByteArray &format, int farbe)
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(QColor::fromHsv((farbe * 47) % 360, 200, 200));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format.constData());
    return out;
}

} // namespace

QByteArray Png(int farbe)
{
    return bild("png", farbe);
}

QByteArray Jpeg(int farbe)
{
    return bild("jpeg", farbe);
}

QByteArray KeinBild()
{
    // The macro takes the length from the literal, so the zero byte behind the first four letters
    // does not end the array.
    return QByteArrayLiteral("PICT\x00\x11\x02\xff this is no picture a reader knows");
}

// Lets the image reader recognise the format from the content, whatever column the bytes came
// from. The data has to be set before the buffer is opened, as an open QBuffer ignores setData.
QByteArray Format(const QByteArray &b)
{
    QBuffer buf;
    buf.setData(b);
    buf.open(QIODevice::ReadOnly);
    return QImageReader(&buf).format();
}

// Takes 18 for the old names and 19 for the new, two schemas whose lists differ here only in the
// four picture names. The columns added at 20 and 21 are therefore not in the result. Only the
// part before the first blank is kept: "ID VarChar" gives "ID".
QStringList ModelleSpalten(bool p)
{
    QStringList out;
    for (const QString &s : modelleSpalten(p ? 18 : 19))
        out << s.section(QLatin1Char(' '), 0, 0);
    return out;
}

// Replaces the schema row. A null wert leaves the database without one, whereas an empty but
// non-null text is stored as a row; the value is free text, so it need not be a number.
void SetzeSchema(gb::Datenbank &db, const QString &wert)
{
    // Deleting first keeps it to one row when called again. Where the table has its key on Feld
    // and Nummer, a second INSERT of ('Schema', 1) would fail.
    db.SQLExecute(QStringLiteral("DELETE FROM Voreinstellung WHERE Feld = 'Schema'"));
    if (!wert.isNull())
        db.SQLExecute(QStringLiteral("INSERT INTO Voreinstellung (Feld, Nummer, Wert) VALUES "
                                     "('Schema', 1, ?)"),
                      {wert});
}

// Expects that none of the tables exist, since the statements carry no IF NOT EXISTS. Tables,
// indexes and the schema row are made in one transaction.
void Baue(gb::Datenbank &db, int schema)
{
    gb::Transaktion tx(db);
    const bool pg = db.IstPostgreSQL();
    const bool alt = schema <= 18;
    for (const Tab &t : tabellen(schema)) {
        QStringList spalten = t.spalten;
        // SQLite accepts any type name in a CREATE statement, so only PostgreSQL needs the
        // translation.
        if (pg)
            std::transform(spalten.begin(), spalten.end(), spalten.begin(), pgTyp);
        // Voreinstellung has no ID column; its rows are told apart by the pair of Feld and Nummer.
        const QString schluessel = t.name == QLatin1String("Voreinstellung")
            ? QStringLiteral("Feld, Nummer")
            : QStringLiteral("ID");
        QString sql = QStringLiteral("Create Table ") + t.name + QStringLiteral(" (")
            + spalten.join(QStringLiteral(", "));
        // SQLite cannot add a primary key to an existing table, so the key has to be part of the
        // CREATE statement.
        if (!pg && !alt)
            sql += QStringLiteral(", PRIMARY KEY (") + schluessel + QLatin1Char(')');
        db.SQLExecute(sql + QLatin1Char(')'));
        // From 19 on the first half of the condition holds for each table. The constraint name is
        // unquoted, so PostgreSQL stores it in lower case, for example modelle_pkey, and creates
        // an index of that name with it.
        if (pg && (!alt || t.name != QLatin1String("Dokumente")))
            db.SQLExecute(QStringLiteral("ALTER TABLE ") + t.name
                          + QStringLiteral(" ADD CONSTRAINT ") + t.name
                          + QStringLiteral("_pKey PRIMARY KEY(") + schluessel + QLatin1Char(')'));
        // "HistorieMD (ModellID, ID)" is cut into the name HistorieMD and the rest "(ModellID,
        // ID)", whose parentheses go into the statement as they are.
        for (const QString &i : t.indexe) {
            const QString name = i.section(QLatin1Char(' '), 0, 0);
            const QString spaltenListe = i.mid(name.size()).trimmed();
            db.SQLExecute(QStringLiteral("Create Index ") + name + QStringLiteral(" on ") + t.name
                          + QLatin1Char(' ') + spaltenListe);
        }
    }
    // Has to follow the loop, because the row goes into Voreinstellung, which is created there.
    SetzeSchema(db, QString::number(schema));
    tx.Commit();
}

// Call it once after Baue with the same schema: the IDs are fixed, so a second run would break the
// keys or double the rows. The tables have no foreign keys, which is why rows may come before
// those they refer to, such as documents before their model 100001.
void Fuelle(gb::Datenbank &db, int schema)
{
    gb::Transaktion tx(db);
    const bool pg = db.IstPostgreSQL();
    // Hides the function bild() in this method, so the pictures below are made with Png() and
    // Jpeg().
    const QString bild = pict(schema, QStringLiteral("BildPICT"), QStringLiteral("BildPNG"));
    // Name of the first picture column of a group in Modelle: p(2) is Bild2Pict up to schema 18
    // and Bild2PNG after it.
    const auto p = [&](int n) {
        return QStringLiteral("Bild%1").arg(n)
            + pict(schema, QStringLiteral("Pict"), QStringLiteral("PNG"));
    };
    const QString tag = QStringLiteral("2021-03-04 00:00:00");
    auto ins = [&](const char *tabelle, const gb::DatabaseRow &zeile) {
        db.InsertRecord(QString::fromLatin1(tabelle), zeile);
    };
    using S = QString;
    // Decoding as UTF-8 matters for the values with umlauts, such as "Räder" and "Märklin".
    const auto s = [](const char *t) { return QString::fromUtf8(t); };

    ins("Dokumente",
        {{s("ID"), s("500001")},
         {s("Art"), 3},
         {bild, bildWert(db, Png(4))},
         {s("BildJPEG"), bildWert(db, Jpeg(4))},
         {s("ModellID"), s("100001")},
         {s("Titel"), s("Foto")}});
    // A document without a picture, so both picture columns are NULL. Its URL has a question mark
    // and single quotes, characters with a meaning in SQL, and shows whether they survive being
    // copied.
    ins("Dokumente",
        {{s("ID"), s("500002")},
         {s("Art"), 1},
         {s("ModellID"), s("100001")},
         {s("URL"), s("https://example.org/?a=1&b='x'")}});
    ins("Eingearbeitet",
        {{s("ID"), s("600001")}, {s("Datei"), s("import.xml")}, {s("Datum"), tag}});
    // Art and Hersteller hold IDs of the Vorgabewerte rows inserted further down, and HistorieID
    // that of the Historie row. The second spare part hangs on the same Historie row but leaves
    // most columns NULL.
    ins("ErsatzTeile",
        {{s("ID"), s("700001")},
         {s("Eingearbeitet"), tag},
         {s("HistorieID"), s("800001")},
         {s("Anzahl"), 2},
         {s("Art"), s("900002")},
         {s("ArtikelNummer"), s("E 12")},
         {s("Hersteller"), s("900001")},
         {s("Preis"), 1999},
         {s("Textfeld"), s("Räder")}});
    ins("ErsatzTeile", {{s("ID"), s("700002")}, {s("HistorieID"), s("800001")}, {s("Preis"), 5}});
    ins("Funktionen",
        {{s("ID"), s("710001")},
         {s("ModellID"), s("100001")},
         {s("Funktion"), s("F0")},
         {s("Nummer"), s("0")},
         {s("Wert"), s("Licht")}});
    // LoeschID 100009 matches none of the models inserted below, as fits a record of a deleted
    // one.
    ins("Geloescht",
        {{s("ID"), s("720001")},
         {s("LoeschDatum"), tag},
         {s("LoeschID"), s("100009")},
         {s("LoeschTabelle"), s("Modelle")}});
    ins("Historie",
        {{s("ID"), s("800001")},
         {s("ModellID"), s("100001")},
         {s("Aktion"), s("900003")},
         {s("Datum"), tag},
         {s("Titel"), s("Reparatur")}});
    ins("Kategorien",
        {{s("ID"), s("810001")},
         {s("Ebene"), 1},
         {s("MotherNummer"), s("Top")},
         {s("Nummer"), s("10001")},
         {s("Wert"), s("Vorhanden")}});
    // Levels are linked by Nummer, not by ID: MotherNummer 10001 is the Nummer of the category
    // above, and model 100001 uses the same number in Kategorie1.
    ins("Kategorien",
        {{s("ID"), s("810002")},
         {s("Ebene"), 2},
         {s("MotherNummer"), s("10001")},
         {s("Nummer"), s("20001")},
         {s("Wert"), s("H0")}});
    ins("Lebenslauf",
        {{s("ID"), s("820001")},
         {s("ModellID"), s("100001")},
         {bild, bildWert(db, Png(5))},
         {s("BildJPEG"), bildWert(db, Jpeg(5))},
         {s("VonDatum"), tag},
         {s("Dienststelle"), s("Bw Hof")}});
    ins("ListenAusgabe",
        {{s("ID"), s("830001")},
         {s("Nummer"), 1},
         {s("FeldDeutsch"), s("Kategorie 1")},
         {s("FeldEnglisch"), s("Category 1")},
         {s("Bereich"), 1},
         {s("InModellListe"), true},
         {s("ModellListe"), true},
         {s("Steckbrief"), false},
         {s("ExportHTML"), false}});
    // The Schema row is not among these, because Baue has already written it.
    ins("Voreinstellung", {{s("Feld"), s("Version")}, {s("Nummer"), 1}, {s("Wert"), s("7.2")}});
    ins("Voreinstellung", {{s("Feld"), s("Waehrung")}, {s("Nummer"), 1}, {s("Wert"), s("EUR")}});
    ins("Vorgabewerte",
        {{s("ID"), s("900001")},
         {s("Art"), s("Hersteller")},
         {s("Wert"), s("Märklin")},
         {s("ZusatzOrt"), s("Göppingen")}});
    ins("Vorgabewerte",
        {{s("ID"), s("900002")}, {s("Art"), s("Ersatzteil")}, {s("Wert"), s("Rad")}});
    ins("Zugbildung",
        {{s("ID"), s("840001")},
         {s("ModellID"), s("100001")},
         {s("Titel"), s("Rheingold")},
         {s("WagenNr"), s("3")}});

    // The picture groups cover different cases: group 1 has the formats its columns name, group 2
    // has them swapped, with JPEG in the first column and PNG in Bild2JPEG, group 3 has bytes that
    // do not decode and no JPEG, and group 4 stays NULL. Code that trusts the column name instead
    // of the content fails on group 2.
    gb::DatabaseRow m1
        = {{s("ID"), s("100001")},          {s("Baureihe"), s("BR 01")},
           {s("Hersteller"), s("900001")},  {s("Anzug"), 1.25},
           {s("Gewicht"), 108.5},           {s("KaufPreis"), 12345},
           {s("Gesupert"), true},           {s("KaufDatum"), tag},
           {s("Kategorie1"), s("10001")},   {s("Textfeld"), s("Text mit ä und 'Hochkomma'")},
           {p(1), bildWert(db, Png(1))},    {s("Bild1JPEG"), bildWert(db, Jpeg(1))},
           {p(2), bildWert(db, Jpeg(2))},   {s("Bild2JPEG"), bildWert(db, Png(2))},
           {p(3), bildWert(db, KeinBild())}};
    // A model without pictures. At schema 17 it still gets a value in Bild1Eingearbeitet below; at
    // later schemas that column stays NULL.
    gb::DatabaseRow m2 = {{s("ID"), s("100002")}, {s("Baureihe"), s("V 200")}, {s("Anzahl"), 1}};
    if (schema == 17) {
        // The boolean column of that schema held the date as text on SQLite.
        m1.append({s("Bild1Eingearbeitet"), pg ? QVariant(true) : QVariant(tag)});
        // So at schema 17 the column holds two kinds of value on SQLite, a date text in the first
        // model and the number 1 in this one, while PostgreSQL holds true and false.
        m2.append({s("Bild1Eingearbeitet"), pg ? QVariant(false) : QVariant(1)});
    } else {
        m1.append({s("Bild1Eingearbeitet"), tag});
    }
    // These columns exist only from 20 on, and Massstab only from 21; naming them in an INSERT for
    // an older schema would fail.
    if (schema >= 20)
        m1 << std::pair<S, QVariant>(s("LadeGut"), s("Kohle"))
           << std::pair<S, QVariant>(s("Sondermodell"), true);
    if (schema >= 21)
        m1 << std::pair<S, QVariant>(s("Massstab"), s("1:87"));
    ins("Modelle", m1);
    ins("Modelle", m2);
    // Only the ID is set, so every other column of this row is NULL.
    ins("Modelle", {{s("ID"), s("100003")}});
    tx.Commit();
}

// Table and column are pasted into the statement, so they have to be plain names; only the ID is
// bound. A NULL column gives an empty array, without asking for a large object.
QByteArray Bild(gb::Datenbank &db, const QString &tabelle, const QString &spalte, const QString &id)
{
    const QVariant v = db.SelectWert(QStringLiteral("SELECT ") + spalte + QStringLiteral(" FROM ")
                                         + tabelle + QStringLiteral(" WHERE ID = ?"),
                                     {id});
    if (v.isNull())
        return QByteArray();
    if (!db.IstPostgreSQL())
        return v.toByteArray();
    // The column gave only the object's number, so its bytes take a second query. Object numbers
    // are unsigned 32-bit values that can exceed an int, hence the 64-bit value and the cast on
    // the server.
    return db.SelectWert(QStringLiteral("SELECT lo_get(CAST(? AS oid))"), {v.toLongLong()})
        .toByteArray();
}

// The result has the form of wertText: a NULL reads "<null>" and a picture column on SQLite reads
// as hex, so expected values must be written that way.
QString Wert(gb::Datenbank &db, const QString &sql, const QVariantList &params)
{
    return wertText(db.SelectWert(sql, params));
}

qint64 Anzahl(gb::Datenbank &db, const QString &tabelle)
{
    return db.SelectWert(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle).toLongLong();
}

QStringList Spalten(gb::Datenbank &db, const QString &tabelle)
{
    QStringList out;
    // PostgreSQL folds unquoted names to lower case while SQLite keeps them as written; lowering
    // them here lets one expected list serve both.
    for (const auto &[name, typ] : db.Spalten(tabelle))
        out << name.toLower();
    return out;
}

// Includes the index that belongs to a primary key, such as modelle_pkey on PostgreSQL, so a table
// with a key lists more than the indexes Baue names itself.
QStringList Indexe(gb::Datenbank &db, const QString &tabelle)
{
    // The catalogue of PostgreSQL has the folded name, so the argument is lowered; SQLite has the
    // name as written in CREATE, so the comparison ignores case instead.
    gb::RowSet rs = db.IstPostgreSQL()
        ? db.SQLSelect(QStringLiteral("SELECT indexname FROM pg_indexes WHERE "
                                      "schemaname = 'public' AND tablename = ?"),
                       {tabelle.toLower()})
        : db.SQLSelect(QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                      "'index' AND tbl_name = ? COLLATE NOCASE"),
                       {tabelle});
    QStringList out;
    for (; !rs.AfterLastRow(); rs.MoveNext())
        out << rs.Value(0).toString().toLower();
    // Neither query has an ORDER BY, so without sorting the order would be left to the database.
    out.sort();
    return out;
}

bool HatSchluessel(gb::Datenbank &db, const QString &tabelle)
{
    if (db.IstPostgreSQL())
        return db.SelectWert(QStringLiteral("SELECT COUNT(*) FROM pg_constraint WHERE conrelid = "
                                            "to_regclass(?) AND contype = 'p'"),
                             {tabelle.toLower()})
                   .toInt()
            == 1;
    gb::RowSet rs = db.SQLSelect(QStringLiteral("SELECT pk FROM pragma_table_info(?)"), {tabelle});
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        // pk is 0 for a column outside the key and otherwise its position in it, counted from 1.
        // For a key on Feld and Nummer the values are 1 and 2, so one value above 0 is enough.
        if (rs.Value(0).toInt() > 0)
            return true;
    }
    return false;
}

// Two results are equal only if the content is, whatever order the database returns tables and
// rows in: both are sorted. Columns keep their order, so a moved column shows as a difference.
QStringList Abbild(gb::Datenbank &db)
{
    QStringList out;
    QStringList tabellen = db.Tabellen();
    tabellen.sort();
    for (const QString &t : std::as_const(tabellen)) {
        out << QStringLiteral("table ") + t;
        for (const auto &[name, typ] : db.Spalten(t))
            out << QStringLiteral("  column %1 %2").arg(name.toLower(), typ);
        out << QStringLiteral("  indexes ") + Indexe(db, t).join(QLatin1Char(','));
        out << QStringLiteral("  key %1").arg(HatSchluessel(db, t));
        QStringList zeilen;
        gb::RowSet rs = db.SQLSelect(QStringLiteral("SELECT * FROM ") + t);
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            QStringList werte;
            for (int i = 0; i < rs.ColumnCount(); ++i)
                werte << wertText(rs.Value(i));
            zeilen << QStringLiteral("  row ") + werte.join(QLatin1Char('|'));
        }
        // Sorted as finished text, because SELECT * without ORDER BY promises no order and a
        // rewritten table may return its rows differently.
        zeilen.sort();
        out << zeilen;
    }
    // On PostgreSQL the rows above show only the numbers of the pictures. These lines add a
    // checksum of each large object's bytes, which reveals changed content under the same number
    // as well as objects that no row refers to any more.
    if (db.IstPostgreSQL()) {
        gb::RowSet rs = db.SQLSelect(QStringLiteral(
            "SELECT oid::bigint, md5(lo_get(oid)) FROM pg_largeobject_metadata ORDER BY oid"));
        for (; !rs.AfterLastRow(); rs.MoveNext())
            out << QStringLiteral("lo %1 %2").arg(rs.Value(0).toString(), rs.Value(1).toString());
    } else {
        // Adds the stored CREATE text, so a difference shows even when columns and indexes read
        // the same. Indexes that SQLite makes itself for a key have no such text and end in an
        // empty one.
        gb::RowSet rs = db.SQLSelect(
            QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
        for (; !rs.AfterLastRow(); rs.MoveNext())
            out << QStringLiteral("schema %1 %2 %3")
                       .arg(rs.Value(0).toString(), rs.Value(1).toString(), rs.Value(2).toString());
    }
    return out;
}

} // namespace AlteSchemata
