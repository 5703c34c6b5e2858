/*
 * Fills existing Modelle rows with test values and builds a shown main list over them, so that
 * list benchmarks run on repeatable data. The fill derives its values from rowid and only updates
 * rows, so the models must be in the table before it runs. A view then writes its column titles to
 * ListenAusgabe before it sets up the list.
 */
#include "support/BenchBestand.h"

#include "support/ModellFabrik.h"

#include "core/mainlist/ModellListe.h"
#include "core/prefs/ListenSpalten.h"
#include "core/prefs/ResourcenSpalten.h"
#include "gui/ui/CopyListe.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace BenchBestand {

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

QStringList StandardSpalten()
{
    return Resourcen::ResSpaltenInitial().split(QLatin1Char(';'));
}

QStringList AlleSpalten()
{
    // The first pass has no limit of its own; only the presets of the second pass stop at
    // MaxSpalten. The result therefore stays within the limit as long as the fields of the other
    // kinds do.
    QStringList out;
    for (const ModellListe::Feld &f : ListenSpalten::ListenFelder()) {
        if (f.art != ModellListe::Art::Vorgabe && f.art != ModellListe::Art::Bild)
            out << s(f.deutsch);
    }
    for (const ModellListe::Feld &f : ListenSpalten::ListenFelder()) {
        if (f.art == ModellListe::Art::Vorgabe && out.size() < ModellListe::MaxSpalten)
            out << s(f.deutsch);
    }
    return out;
}

QStringList Spalten(int welche)
{
    // Any value but 0 gives the full set.
    return welche == 0 ? StandardSpalten() : AlleSpalten();
}

QByteArray Png()
{
    QImage bild(160, 90, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

void FuelleAlleSpalten(gb::Datenbank &db, ModellFabrik &fabrik, int bilder)
{
    gb::Transaktion tx(db);
    for (const char *spalte :
         {"Achsfolge", "Anschluss", "BeleuchtArt", "Bewertung", "Decoder", "Gesellschaft",
          "Gleissystem", "KupplungsArt", "Lackierung", "LadeGut", "Lieferant", "Massstab",
          "Mindestradius", "MotorTyp", "Pantograph", "Protokoll", "DigitalSchnittstelle",
          "Stromsystem", "Tender"}) {
        QStringList ids;
        for (int i = 0; i < 7; ++i)
            ids << fabrik.Vorgabe(s(spalte), s("%1 %2").arg(s(spalte)).arg(i));
        // The seven presets are spread by remainder: rowid 10 gives 3 and so ids[3], for Decoder
        // the preset "Decoder 3"; remainder 6 falls to the else. The column name is put into the
        // text because SQL cannot bind an identifier.
        db.SQLExecute(s("update Modelle set %1 = case rowid % 7 when 0 then ? when 1 then ? "
                        "when 2 then ? when 3 then ? when 4 then ? when 5 then ? else ? end")
                          .arg(s(spalte)),
                      {ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6]});
    }
    // Three top categories with seven children each, 21 in all. Each parent is created before its
    // children, which name it by its key, as K0-3 names K0.
    for (int k = 0; k < 3; ++k) {
        fabrik.Kategorie(1, s("Top"), s("K%1").arg(k), s("Kategorie %1").arg(k));
        for (int j = 0; j < 7; ++j)
            fabrik.Kategorie(2, s("K%1").arg(k), s("K%1-%2").arg(k).arg(j),
                             s("Unterkategorie %1-%2").arg(k).arg(j));
    }
    // In SQLite || binds tighter than %, so the brackets in 'DB ' || (rowid % 40) are needed:
    // rowid 100 gives 'DB 20'. Divisors such as 3.0 keep the fraction, 10 / 3.0 being 3.33 where
    // 10 / 3 would be 3. The same row gets AktuellerWert 3700 and Abnahme 1950-04-11 00:00:00.
    db.SQLExecute(
        s("update Modelle set Aufschrift = 'DB ' || (rowid % 40), DigitalAdresse = rowid % 255,"
          " Antrieb = 'Stangen', Bauart = 'Bauart ' || (rowid % 30), BetriebsNr = '01 ' || rowid,"
          " Gattung = 'S 36.20', Getriebe = 'Zahnrad', LieferNr = 'L-' || rowid,"
          " Motor = 'Dreipol', SerienNummer = rowid, SammlungsNummer = 'S' || rowid,"
          " OrgText = 'Original ' || (rowid % 100), AktuellerWert = rowid * 37 % 100000,"
          " KatalogPreis = rowid * 13 % 90000, VerkaufsPreis = rowid % 3 * 5000,"
          " AngAchsen = rowid % 5, Haftreifen = rowid % 3, Schwungmasse = rowid % 2,"
          " Anzahl = 1 + rowid % 4, Anzug = (rowid % 90) / 3.0, Laenge = (rowid % 400) / 10.0,"
          " Gewicht = rowid % 120, ModellGewicht = (rowid % 900) / 7.0, Leistung = rowid % 3000,"
          " LueP = (rowid % 250) / 10.0, Geschwindigkeit1 = rowid % 160,"
          " Geschwindigkeit2 = (rowid % 99) / 1.5, Geschwindigkeit3 = 0,"
          " Baujahr = 1900 + rowid % 120, ErstBaujahr = 1900 + rowid % 100,"
          " LetztBaujahr = 1950 + rowid % 70,"
          " Abnahme = date('1950-01-01', '+' || (rowid % 20000) || ' days') || ' 00:00:00',"
          " Ausmusterung = date('1980-01-01', '+' || (rowid % 15000) || ' days') || ' 00:00:00',"
          " Verschrottung = date('1990-01-01', '+' || (rowid % 9000) || ' days') || ' 00:00:00',"
          " ZStellung = date('1985-01-01', '+' || (rowid % 9000) || ' days') || ' 00:00:00',"
          " VerkaufsDatum = case when rowid % 3 = 0 then"
          "   date('2010-01-01', '+' || (rowid % 4000) || ' days') || ' 12:00:00'"
          "   else '1715-01-01 00:00:00' end,"
          " Gesupert = rowid % 2, OriginalVerpackung = 1, Rauchgenerator = rowid % 5 = 0,"
          " Sondermodell = 0, Sound = rowid % 3 = 0,"
          " Kategorie3 = '', Kategorie4 = '', Kategorie5 = ''"));
    // The limit compares row numbers, so it equals a count of models only if these run from 1
    // without gaps. Each chosen row stores the same picture bytes.
    if (bilder > 0)
        db.SQLExecute(s("update Modelle set Bild1PNG = ?, Bild1Pfad = '/bilder/lok.png' "
                        "where rowid <= ?"),
                      {Png(), bilder});
    if (!tx.Commit())
        throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
    // Runs after the commit, so the planner's statistics describe the filled columns.
    db.SQLExecute(s("ANALYZE"));
}

Ansicht::Ansicht(gb::Datenbank &db, const QStringList &titel)
{
    // Clears the titles an earlier view left in the same database, which would otherwise mix with
    // the new ones.
    db.SQLExecute(s("DELETE FROM ListenAusgabe WHERE Bereich = 1"));
    ModellFabrik fabrik(db);
    for (int i = 0; i < titel.size(); ++i)
        fabrik.ListenSpalte(i + 1, titel.at(i), 1);
    fenster.resize(1200, 800);
    teile.liste = new CopyListe(&fenster);
    teile.liste->setGeometry(10, 10, 1180, 700);
    teile.anzahlAus = new QLabel(&fenster);
    teile.inArbeit = new QWidget(&fenster);
    teile.einfuegen = new QPushButton(&fenster);
    teile.aendern = new QPushButton(&fenster);
    teile.loeschen = new QPushButton(&fenster);
    teile.kopieren = new QPushButton(&fenster);
    // The parts are handed over here, so each widget has to exist by now.
    liste = std::make_unique<Hauptliste>(teile);
    liste->ErstelleModellTitel();
    fenster.show();
    // Handles the pending show and paint events now, so they don't fall into the caller's first
    // measurement.
    QApplication::processEvents();
}

Ansicht::~Ansicht()
{
    // The list goes before the widgets it was given; those are children of fenster and are deleted
    // with it afterwards.
    liste.reset();
}

qint64 SpitzenSpeicher()
{
    QFile f(s("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &zeile : f.readAll().split('\n')) {
        // The kernel gives the value in kB: "VmHWM:   12345 kB" is cut to "12345" and becomes
        // 12641280 bytes. The peak never falls, so a small run after a large one still shows the
        // large one's figure.
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    // 0 means that no figure was found, as when /proc cannot be read.
    return 0;
}

} // namespace BenchBestand
