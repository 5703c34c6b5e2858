/*
 * Fills a database with a small collection and turns a whole database into sorted text, so that a
 * copy can be checked by comparing two maps. Befuelle writes the rows, Abbilden reads the tables
 * of the schema and has zelle write each value, and NachKopie changes the picture of a source into
 * the one expected of its copy. NachKopie takes apart the "column=value" texts that Abbilden
 * joined with '|', so the two must agree on separators, quotes, null marker and column order.
 */
#include "support/KopierFixture.h"

#include "core/schema/DBSchema.h"
#include "support/ModellFabrik.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QVector>

namespace KopierFixture {

namespace {

QByteArray bild(int breite, int hoehe, Qt::GlobalColor farbe, const char *format)
{
    QImage b(breite, hoehe, QImage::Format_RGB32);
    b.fill(farbe);
    QPainter p(&b);
    p.drawLine(0, 0, breite - 1, hoehe - 1);
    // The painter must let go of the image before it is saved. The line it drew keeps the picture
    // from being one plain colour.
    p.end();
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    b.save(&puffer, format);
    return daten;
}

QString zelle(gb::Datenbank &db, const gb::RowSet &rs, const DBSchema::Spalte &s)
{
    // Null is settled before the type is looked at, so a null text gives <null> while an empty one
    // gives a pair of quotes.
    if (rs.IsNull(s.name))
        return QStringLiteral("<null>");
    if (s.typ == QLatin1String("Blob")) {
        QByteArray daten;
        // On PostgreSQL the column holds only the number of a large object. Selecting through the
        // metadata table gives no row for a number without an object, where a plain lo_get would
        // fail with an error, so a dangling reference becomes a value that can be compared.
        if (db.IstPostgreSQL()) {
            gb::RowSet lo
                = db.SQLSelect(QStringLiteral("SELECT lo_get(m.oid) FROM "
                                              "pg_largeobject_metadata m WHERE m.oid = ?"),
                               {rs.Integer(s.name)});
            if (lo.AfterLastRow())
                return QStringLiteral("<fehlt>");
            daten = lo.Value(0).toByteArray();
        } else {
            daten = rs.Blob(s.name);
        }
        // A picture without bytes still gives "B0:" and a hash, which keeps it apart from a null
        // column.
        return QStringLiteral("B%1:%2")
            .arg(daten.size())
            .arg(QString::fromLatin1(
                QCryptographicHash::hash(daten, QCryptographicHash::Sha1).toHex()));
    }
    if (s.typ == QLatin1String("Boolean"))
        return rs.Boolean(s.name) ? QStringLiteral("1") : QStringLiteral("0");
    // Keeps "2020-02-29 23:59:00", which is 19 characters, and drops anything finer than seconds.
    // NachKopie writes its replacement date in the same form.
    if (s.typ == QLatin1String("Date"))
        return rs.Text(s.name).left(19);
    // 17 significant digits tell any two doubles apart, so even a change in the last bit shows:
    // 0.1 is written as 0.10000000000000001.
    if (s.typ == QLatin1String("Double"))
        return QString::number(rs.Double(s.name), 'g', 17);
    if (s.typ == QLatin1String("Integer") || s.typ == QLatin1String("SmallInt"))
        return QString::number(rs.Integer(s.name));
    return QLatin1Char('"') + rs.Text(s.name) + QLatin1Char('"');
}

} // namespace

QByteArray PngBild(int breite, int hoehe, Qt::GlobalColor farbe)
{
    return bild(breite, hoehe, farbe, "PNG");
}

QByteArray JpegBild(int breite, int hoehe, Qt::GlobalColor farbe)
{
    return bild(breite, hoehe, farbe, "JPEG");
}

Inhalt Befuelle(gb::Datenbank &db)
{
    ModellFabrik f(db);
    Inhalt i;
    i.png = PngBild(40, 30, Qt::red);
    i.jpeg = JpegBild(40, 30, Qt::blue);
    i.lebenPng = PngBild(20, 20, Qt::green);
    i.dokuJpeg = JpegBild(25, 10, Qt::yellow);
    // A null that still has the type of a text, for columns that are to hold NULL rather than an
    // empty string.
    const QVariant keinText(QMetaType::fromType<QString>());

    gb::Transaktion tx(db);
    // The values sit at edges where a copy could change them: quotes and signs beyond ASCII, a
    // leap day, 0.1 with no exact binary form, and a picture of no bytes. 2:30 on 26 March 2023 is
    // a time that clocks in Central Europe skipped, so a detour through local time would move it.
    i.modellMitBildern
        = f.Modell({{QStringLiteral("Baureihe"), QStringLiteral("BR 01 „Pacific“ ß €")},
                    {QStringLiteral("Bild1PNG"), f.Bild(i.png)},
                    {QStringLiteral("Bild1JPEG"), f.Bild(i.jpeg)},
                    {QStringLiteral("Bild1Pfad"), QStringLiteral("/bilder/01.png")},
                    {QStringLiteral("Bild1Eingearbeitet"), ModellFabrik::Datum(2023, 3, 26, 2, 30)},
                    {QStringLiteral("Bild2PNG"), f.Bild(QByteArray("", 0))},
                    {QStringLiteral("Gesupert"), true},
                    {QStringLiteral("Sound"), false},
                    {QStringLiteral("Anzug"), 1.25},
                    {QStringLiteral("LueP"), 0.1},
                    {QStringLiteral("KaufPreis"), 123456},
                    {QStringLiteral("KaufDatum"), ModellFabrik::Datum(2020, 2, 29, 23, 59)}});
    i.modellOhneBilder = f.Modell(
        {{QStringLiteral("Baureihe"), QStringLiteral("")}, {QStringLiteral("Anzahl"), 3}});
    i.historieOhneDatum = f.Historie(i.modellMitBildern,
                                     {{QStringLiteral("Datum"), keinText},
                                      {QStringLiteral("Titel"), QStringLiteral("Radsatz 'neu'")}});
    f.Ersatzteil(i.historieOhneDatum, {{QStringLiteral("Art"), QStringLiteral("Radsatz")}});
    i.leben = f.Leben(i.modellMitBildern,
                      {{QStringLiteral("BildPNG"), f.Bild(i.lebenPng)},
                       {QStringLiteral("Einsatz"), QStringLiteral("Bw Köln")}});
    i.doku = f.Doku(i.modellMitBildern,
                    {{QStringLiteral("BildJPEG"), f.Bild(i.dokuJpeg)},
                     {QStringLiteral("Titel"), QStringLiteral("Anleitung")}});
    f.Funktion(i.modellMitBildern, {{QStringLiteral("Funktion"), QStringLiteral("Licht")}});
    f.Zug(i.modellOhneBilder, {{QStringLiteral("Zug"), QStringLiteral("Rheingold")}});
    f.Vorgabe(QStringLiteral("Hersteller"), QStringLiteral("Märklin"));
    f.Kategorie(1, QStringLiteral("Top"), QStringLiteral("K-900"), QStringLiteral("Sammlung"));
    db.InsertRecord(QStringLiteral("Geloescht"),
                    {{QStringLiteral("ID"), ModellFabrik::NeueID()},
                     {QStringLiteral("LoeschDatum"), ModellFabrik::Datum(2024, 5, 1, 8)},
                     {QStringLiteral("LoeschID"), QStringLiteral("42")},
                     {QStringLiteral("LoeschTabelle"), QStringLiteral("Modelle")}});
    db.InsertRecord(QStringLiteral("Eingearbeitet"),
                    {{QStringLiteral("ID"), ModellFabrik::NeueID()},
                     {QStringLiteral("Datei"), QStringLiteral("import.txt")},
                     {QStringLiteral("Datum"), keinText}});
    const auto einstellung = [&](const char *feld, int nummer, const QString &wert) {
        db.InsertRecord(QStringLiteral("Voreinstellung"),
                        {{QStringLiteral("Feld"), QString::fromLatin1(feld)},
                         {QStringLiteral("Nummer"), nummer},
                         {QStringLiteral("Wert"), wert}});
    };
    einstellung("TestLeer", 1, QStringLiteral(""));
    einstellung("Papierformat", 1, QStringLiteral("A4"));
    // Another spelling of the same setting. NachKopie compares the name without regard to case, so
    // this row is expected to stay behind too.
    einstellung("papierFORMAT", 2, QStringLiteral("Letter"));
    einstellung("TestLeerMarke", 1, QStringLiteral("_Leer_"));
    einstellung("TestWert", 7, QStringLiteral("sieben"));
    tx.Commit();
    return i;
}

Abbild Abbilden(gb::Datenbank &db)
{
    Abbild a;
    // A table that the database lacks gets no entry in the map, while an empty one gets an empty
    // list, so the two remain distinguishable.
    const QStringList vorhanden = DBSchema::VorhandeneTabellen(&db);
    for (const DBSchema::Tabelle &t : DBSchema::Tabellen()) {
        if (!vorhanden.contains(t.name))
            continue;
        // Only the columns the table has (a test may have taken one away).
        QSet<QString> hat;
        // Compared in lower case because PostgreSQL folds unquoted names to it, while the schema
        // may spell them with capitals.
        for (const auto &spalte : db.Spalten(t.name))
            hat.insert(spalte.first.toLower());
        QVector<DBSchema::Spalte> spalten;
        QStringList namen;
        // Order and spelling of the columns come from the schema, not from the database, so that
        // the same row gives the same text on either kind of database.
        for (const DBSchema::Spalte &s : t.spalten) {
            if (hat.contains(s.name.toLower())) {
                spalten << s;
                namen << s.name;
            }
        }
        gb::RowSet rs = db.SQLSelect(
            QStringLiteral("SELECT %1 FROM %2").arg(namen.join(QStringLiteral(", ")), t.name));
        QStringList zeilen;
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            QStringList z;
            for (const DBSchema::Spalte &s : std::as_const(spalten))
                z << s.name + QLatin1Char('=') + zelle(db, rs, s);
            zeilen << z.join(QLatin1Char('|'));
        }
        rs.Close();
        // The query asks for no order, so the rows are sorted here. Duplicates stay in the list,
        // which means that a row copied twice shows as a difference.
        zeilen.sort();
        a.insert(t.name, zeilen);
    }
    return a;
}

Abbild NachKopie(Abbild a, bool zumServer)
{
    // The names are gathered over all tables and later looked up without the table, so a name used
    // for a date must mean a date wherever it occurs.
    QSet<QString> datumSpalten;
    for (const DBSchema::Tabelle &t : DBSchema::Tabellen()) {
        for (const DBSchema::Spalte &s : t.spalten) {
            if (s.typ == QLatin1String("Date"))
                datumSpalten.insert(s.name);
        }
    }
    for (auto it = a.begin(); it != a.end(); ++it) {
        QStringList neu;
        for (const QString &zeile : std::as_const(it.value())) {
            QStringList felder = zeile.split(QLatin1Char('|'));
            for (QString &f : felder) {
                // "Datum=<null>" becomes "Datum=1715-01-01 00:00:00"; a date that is set stays as
                // it is.
                const QString name = f.section(QLatin1Char('='), 0, 0);
                if (datumSpalten.contains(name) && f.endsWith(QStringLiteral("=<null>")))
                    f = name + QStringLiteral("=1715-01-01 00:00:00");
            }
            if (zumServer && it.key() == QLatin1String("Voreinstellung")) {
                // Cuts at the first '=' only, so a value may contain more of them. Text values
                // keep the quotes that zelle put around them, which is why the comparisons below
                // include quotes.
                const auto inhalt = [&](int i) {
                    const QString f = felder.value(i);
                    return f.mid(f.indexOf(QLatin1Char('=')) + 1);
                };
                // The positions rely on Abbilden giving the name first and the value third. For
                // Feld="papierFORMAT"|Nummer=2|Wert="Letter" the name matches and the row is left
                // out.
                const QString feld = inhalt(0);
                const QString wert = inhalt(2);
                if (wert == QLatin1String("\"\"") || wert == QLatin1String("<null>")
                    || feld.compare(QLatin1String("\"Papierformat\""), Qt::CaseInsensitive) == 0)
                    continue;
            }
            neu << felder.join(QLatin1Char('|'));
        }
        // A replaced date can move its row: '<' sorts after the digits, but 1715 sorts before
        // later years. Without sorting again, equal contents could compare as different.
        neu.sort();
        it.value() = neu;
    }
    return a;
}

qint64 GrosseObjekte(gb::Datenbank &db)
{
    // Counts the objects of the whole database, including those that no row refers to, so objects
    // left over by a copy raise the number. The catalogue exists on PostgreSQL only.
    return db.SelectWert(QStringLiteral("SELECT COUNT(*) FROM pg_largeobject_metadata"))
        .toLongLong();
}

} // namespace KopierFixture
