/*
 * Fills a database with test rows. A method for a single row builds it from default values and
 * passes it to einfuegen, which lays the caller's fields over it, inserts it and returns its ID.
 * These IDs link the rows, so a parent is seeded first: Modell, then Historie with the model's ID,
 * then Ersatzteil with the ID of the history entry. The IDs come from one counter shared by all
 * instances in the process. VieleModelle is built on the same methods, while
 * VieleEintraegeAufDemServer has the server multiply entries that are already there.
 */
#include "support/ModellFabrik.h"

#include <QAtomicInteger>
#include <QDateTime>

namespace {

QAtomicInteger<qint64> naechsteID(1000000000);

using Zeile = gb::DatabaseRow;

// Reads the literal as UTF-8, which the umlaut in the dealers' names of VieleModelle needs.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

// Only a reference is kept, so db must outlive the factory.
ModellFabrik::ModellFabrik(gb::Datenbank &db)
    : m_db(db)
{}

QString ModellFabrik::NeueID()
{
    // The atomic step gives each number out once, even to threads that seed at the same time.
    // Relaxed order is enough, as no other data depends on the counter. The first call returns
    // 1000000000, the next 1000000001.
    return QString::number(naechsteID.fetchAndAddRelaxed(1));
}

QString ModellFabrik::Datum(int jahr, int monat, int tag, int stunde, int minute)
{
    return gb::DatumText(QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute)));
}

QString ModellFabrik::KeinDatum()
{
    return Datum(1715, 1, 1);
}

// Works on its own copy of the defaults in zeile. With the default Anzahl 1 and a given field
// "anzahl" of 3, the row keeps the column name Anzahl and gets the value 3; a name without a
// default is appended as a further column. If felder names a column twice, the later value wins.
QString ModellFabrik::einfuegen(const QString &tabelle, Zeile zeile, const Zeile &felder)
{
    for (const auto &[name, wert] : felder) {
        bool ersetzt = false;
        for (auto &[n, w] : zeile) {
            if (n.compare(name, Qt::CaseInsensitive) == 0) {
                w = wert;
                ersetzt = true;
            }
        }
        if (!ersetzt)
            zeile.append({name, wert});
    }
    // The ID is read after the merge, so a caller who sets ID in felder gets that one back and not
    // the generated one.
    QString id;
    for (auto &[n, w] : zeile) {
        if (n.compare(s("ID"), Qt::CaseInsensitive) == 0)
            id = w.toString();
    }
    m_db.InsertRecord(tabelle, zeile);
    return id;
}

QString ModellFabrik::Modell(const Zeile &felder)
{
    const QString kein = KeinDatum();
    // Typed as qint64 so that the year columns get an integer of 64 bits.
    const qint64 keinJahr = 10000;
    Zeile z = {{s("ID"), NeueID()},
               {s("Anzahl"), 1},
               {s("Baureihe"), s("")},
               {s("Eingearbeitet"), Datum(2024, 1, 1)},
               {s("Geaendert"), Datum(2024, 1, 1)},
               {s("KaufDatum"), kein},
               {s("VerkaufsDatum"), kein},
               {s("Abnahme"), kein},
               {s("Ausmusterung"), kein},
               {s("Verschrottung"), kein},
               {s("ZStellung"), kein},
               {s("Baujahr"), keinJahr},
               {s("ErstBaujahr"), keinJahr},
               {s("LetztBaujahr"), keinJahr},
               {s("ErstProduktJahr"), keinJahr},
               {s("LetztProduktJahr"), keinJahr},
               {s("KaufPreis"), 0},
               {s("KatalogPreis"), 0},
               {s("AktuellerWert"), 0},
               {s("VerkaufsPreis"), 0}};
    return einfuegen(s("Modelle"), z, felder);
}

QString ModellFabrik::Historie(const QString &modellID, const Zeile &felder)
{
    Zeile z = {{s("ID"), NeueID()},
               {s("ModellID"), modellID},
               {s("Datum"), Datum(2024, 1, 1)},
               {s("Eingearbeitet"), Datum(2024, 1, 1)},
               {s("Geaendert"), Datum(2024, 1, 1)}};
    return einfuegen(s("Historie"), z, felder);
}

QString ModellFabrik::Ersatzteil(const QString &historieID, const Zeile &felder)
{
    Zeile z = {{s("ID"), NeueID()},
               {s("HistorieID"), historieID},
               {s("Anzahl"), 1},
               {s("Preis"), 0},
               {s("Eingearbeitet"), Datum(2024, 1, 1)},
               {s("Geaendert"), Datum(2024, 1, 1)}};
    return einfuegen(s("Ersatzteile"), z, felder);
}

QString ModellFabrik::Leben(const QString &modellID, const Zeile &felder)
{
    Zeile z = {{s("ID"), NeueID()},
               {s("ModellID"), modellID},
               {s("VonDatum"), KeinDatum()},
               {s("BisDatum"), KeinDatum()},
               {s("Eingearbeitet"), Datum(2024, 1, 1)},
               {s("Geaendert"), Datum(2024, 1, 1)}};
    return einfuegen(s("Lebenslauf"), z, felder);
}

QString ModellFabrik::Doku(const QString &modellID, const Zeile &felder)
{
    Zeile z = {{s("ID"), NeueID()}, {s("ModellID"), modellID}, {s("Art"), 4}};
    return einfuegen(s("Dokumente"), z, felder);
}

QString ModellFabrik::Funktion(const QString &modellID, const Zeile &felder)
{
    Zeile z = {{s("ID"), NeueID()},
               {s("ModellID"), modellID},
               {s("Eingearbeitet"), Datum(2024, 1, 1)},
               {s("Geaendert"), Datum(2024, 1, 1)}};
    return einfuegen(s("Funktionen"), z, felder);
}

QString ModellFabrik::Zug(const QString &modellID, const Zeile &felder)
{
    Zeile z = {{s("ID"), NeueID()}, {s("ModellID"), modellID}};
    return einfuegen(s("Zugbildung"), z, felder);
}

// Other rows store the returned ID to point at the preset, as VieleModelle does for makers and
// places. A given id is used as it is, so two calls with the same id insert it twice.
QString ModellFabrik::Vorgabe(const QString &art, const QString &wert, const QString &id)
{
    Zeile z = {{s("ID"), id.isEmpty() ? NeueID() : id},
               {s("Art"), art},
               {s("Wert"), wert},
               {s("Eingearbeitet"), Datum(2024, 1, 1)},
               {s("Geaendert"), Datum(2024, 1, 1)}};
    return einfuegen(s("Vorgabewerte"), z, {});
}

QString ModellFabrik::Kategorie(int ebene, const QString &motherNummer, const QString &nummer,
                                const QString &wert)
{
    Zeile z = {{s("ID"), NeueID()},
               {s("Ebene"), ebene},
               {s("MotherNummer"), motherNummer},
               {s("Nummer"), nummer},
               {s("Wert"), wert},
               {s("Eingearbeitet"), Datum(2024, 1, 1)},
               {s("Geaendert"), Datum(2024, 1, 1)}};
    return einfuegen(s("Kategorien"), z, {});
}

// Both language columns get the same name, feldDeutsch.
QString ModellFabrik::ListenSpalte(int nummer, const QString &feldDeutsch, int bereich,
                                   bool modellListe)
{
    Zeile z = {{s("ID"), NeueID()},
               {s("Nummer"), nummer},
               {s("FeldDeutsch"), feldDeutsch},
               {s("FeldEnglisch"), feldDeutsch},
               {s("Bereich"), bereich},
               {s("InModellListe"), true},
               {s("ModellListe"), modellListe},
               {s("Steckbrief"), true},
               {s("ExportHTML"), true}};
    return einfuegen(s("ListenAusgabe"), z, {});
}

QVariant ModellFabrik::Bild(const QByteArray &daten)
{
    if (!m_db.IstPostgreSQL())
        return daten;
    // The 0 lets the server choose a free object number. That number, not the bytes, is what the
    // picture column then holds.
    return m_db.SelectWert(s("SELECT lo_from_bytea(0, ?)"), {daten}).toLongLong();
}

QStringList ModellFabrik::VieleModelle(int anzahl)
{
    // The presets are inserted before the transaction is opened, so they are not part of it. The
    // lists keep their IDs for the models below.
    QStringList hersteller, haendler, epochen, orte;
    for (int i = 0; i < 8; ++i)
        hersteller << Vorgabe(s("Hersteller"), s("Hersteller %1").arg(i));
    for (int i = 0; i < 5; ++i)
        haendler << Vorgabe(s("Haendler"), s("Händler %1").arg(i));
    for (int i = 0; i < 6; ++i)
        epochen << Vorgabe(s("Epoche"), s("Epoche %1").arg(i));
    for (int i = 0; i < 4; ++i)
        orte << Vorgabe(s("Ort"), s("Ort %1").arg(i));

    QStringList ids;
    ids.reserve(anzahl);
    gb::Transaktion tx(m_db);
    for (int i = 0; i < anzahl; ++i) {
        // The purchase days run from 2000-01-01 to 2024-08-21 and then start again: model 9000 has
        // the day of model 0.
        const QDate kauf = QDate(2000, 1, 1).addDays(i % 9000);
        // Each column cycles with its own period, so the values mix, and a given i yields the same
        // values on each run except for the IDs. Model 251 gets "BR 1", the fourth maker, the
        // second dealer, category K2 with K2-6, and the price 1000 + 251 * 100 = 26100.
        ids << Modell({{s("Baureihe"), s("BR %1").arg(i % 250)},
                       {s("Hersteller"), hersteller.at(i % hersteller.size())},
                       {s("Haendler"), haendler.at(i % haendler.size())},
                       {s("Epoche"), epochen.at(i % epochen.size())},
                       {s("Ort"), orte.at(i % orte.size())},
                       {s("Kategorie1"), s("K%1").arg(i % 3)},
                       {s("Kategorie2"), s("K%1-%2").arg(i % 3).arg(i % 7)},
                       {s("ArtikelNummer"), s("%1").arg(10000 + i)},
                       {s("KaufDatum"), gb::DatumText(QDateTime(kauf, QTime(12, 0)))},
                       {s("KaufPreis"), 1000 + (i % 500) * 100},
                       {s("ErstProduktJahr"), 1970 + i % 50},
                       {s("LetztProduktJahr"), 1980 + i % 45},
                       {s("Textfeld"), s("Modell Nummer %1").arg(i)}});
    }
    // The IDs are returned only after a successful commit. A failed one throws with the
    // connection's code and message, so no caller goes on with models that were not stored.
    if (!tx.Commit())
        throw gb::DBFehler(m_db.ErrorCode(), m_db.ErrorMessage());
    return ids;
}

void ModellFabrik::VieleEintraegeAufDemServer(int anzahl, int textLaenge)
{
    // The select sees only the entries present before the statement, so copies are not copied
    // again. Entry 1000000007 with anzahl 2 yields 1000000007-1 and 1000000007-2; a second call
    // would build the same IDs again. The values are bound in the order of the text, so textLaenge
    // comes before anzahl, and the casts fix the type of the placeholders for repeat and
    // generate_series.
    m_db.SQLExecute(QStringLiteral("insert into Historie (ID, ModellID, Aktion, Datum, "
                                   "Eingearbeitet, Geaendert, Titel, Textfeld, TextStyled) "
                                   "select ID || '-' || n, ModellID, Aktion, Datum, Eingearbeitet, "
                                   "Geaendert, Titel, repeat('x', cast(? as integer)), TextStyled "
                                   "from Historie, generate_series(1, cast(? as integer)) n"),
                    {textLaenge, anzahl});
}
