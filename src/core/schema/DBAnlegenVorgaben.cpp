// Seeding a new database: the preset lists and the category tree.

#include "core/schema/DBAnlegen.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/Sprachen.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

#include <algorithm>
#include <array>

namespace DBAnlegen {

namespace {

// Turns the pointer into a reference and throws KeineDatenbank when it is null or closed. Callers
// that drop the result use it as a guard, so that the exception comes before anything is written
// or db is dereferenced.
gb::Datenbank &offen(gb::Datenbank *db)
{
    if (!db || !db->IsOpen())
        throw gb::KeineDatenbank();
    return *db;
}

// A list text split at ";"; entries stay as they are, empty ones included. An empty text is
// no list at all.
QStringList eintraege(const QString &liste)
{
    // Without this test split would return one empty entry for an empty text, and a row with an
    // empty Wert would be written.
    if (liste.isEmpty())
        return {};
    return liste.split(QLatin1Char(';'));
}

// The fixed lists hold umlauts and accents, so their bytes must be read as UTF-8; Latin-1 would
// turn each of these letters into two wrong ones.
QString fest(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// The preset, category and list-column seeds all pass through here. Nothing is returned, so a
// caller cannot tell a refused or skipped row from a written one and must not rely on a particular
// seed row being there.
void FuegeSeedZeileEin(gb::Datenbank *db, const QString &tabelle, const gb::DatabaseRow &zeile)
{
    // The guard stands before the quit test, so a closed database throws even while the program is
    // quitting.
    gb::Datenbank &d = offen(db);
    // After a lock the program is quitting; the remaining rows are not worth the wait.
    if (Hooks::QuitRequested())
        return;
    // On PostgreSQL the savepoint keeps a refused row from aborting the whole transaction.
    if (!d.Tolerant([&] { d.InsertRecord(tabelle, zeile); }))
        Debug::DBErrorDebug(&d);
}

// ---------------------------------------------------------------------------------------------

std::vector<SaatListe> SaatVorgaben(QStringView sprache)
{
    // l calls a text function with the wanted language, while f wraps a list that is the same in
    // every language.
    const auto l = [&](QString (*fn)(QStringView)) { return fn(sprache); };
    const auto f = [](const char *text) { return fest(text); };
    // In the order of their keys.
    return {
        {"Achsfolge",
         f("1A;1A1;2A;1B;2B;2B;2B2;C;1C;2C;1C1;2C1;1C2;2C2;D;1D;1D1;1D2;2D;2D1;2D2;E;E1;1E;2E;"
           "1E1;1E,2;2E1;2F1;CC;(1C)C;(1C)1;(1C)C2;(2C)C2;(2C)C3;DD;(1D)D1;(1D)D2;(2D)D2;"
           "(1E)E1")},
        {"Aktion", l(VorgabeAktion)},
        {"Anschluss",
         f("NEM 651;NEM 652;NEM 660 / MTC / 21MTC;NEM 658 - PluX8;NEM 658 - PluX12;"
           "NEM 658 - PluX16;NEM 658 - PluX22;NEM 662 - NEXT18")},
        {"BeleuchtArt", l(VorgabeBeleuchtArt)},
        {"Bewertung", l(VorgabeBewertung)},
        {"Decoder",
         f("Arnold;Brawa;Dietz;Digitrax;ESU;Fleischmann;Kuehn;Lenz;LGB;Massoth;Roco;Trix;"
           "Uhlenbrock;Viessmann;Zimo")},
        {"DigitalSchnittstelle", l(VorgabeDigitalSchnittstelle)},
        {"Epoche", f("I;II;III;IV;V")},
        {"Ersatzteil", l(VorgabeErsatzteil)},
        {"Funktion", f("Smoke generator;Head light")},
        {"Geschwindigkeit", l(VorgabeGeschwindigkeit)},
        {"Gesellschaft",
         f("DB (Deutsche Bundesbahn);DBP (Deutsche Bundespost);DR (Deutsche Reichsbahn);DRG "
           "(Deutsche Reichsbahngesellschaft);SBB (Schweizer Bundesbahnen)")},
        {"Gleissystem", l(VorgabeGleissystem)},
        {"Haendler",
         f("Conrad;eBay;SMDV;Modellbahn-Fachhandel;Lokshop;Spielwarenhandel;Modellbahnbörse;"
           "Flohmarkt;Wert")},
        {"Hersteller",
         f("Arnold;Bachmann;Bauer;Brawa;Conrad;Dingler;Electrotren;Fleischmann;Gützold;"
           "Hobbytrain;Ibertren;Kato;Lemke;LGB;Lima;Mehano;Märklin;Piko;Rietze;Roco;"
           "Sachsenmodelle;Tillig;Trix;Weinert")},
        {"KupplungsArt", f("NEM-Slot;Telex;Simplex;Digital")},
        {"Lackierung", l(VorgabeLackierung)},
        {"Ladegut", VorgabeLadegut()},
        {"Lieferant", f("ABB;ADtranz;Henschel;Klöckner-Humboldt-Deutz;Krupp;MTU;Siemens")},
        {"Massstab", VorgabeMassstab()},
        {"Mindestradius", VorgabeMindestradius()},
        {"MotorTyp", l(VorgabeMotorTyp)},
        {"Ort", l(VorgabeOrt)},
        {"Pantograph", l(VorgabePantograph)},
        {"Protokoll", f("mfx;mfx+;dcc14;dcc27;dcc28;dcc128")},
        {"Stromsystem", f("16 2/3 Hz (15 kV);16 2/3 Hz (3 kV);16 2/3 Hz (25 kV)")},
        {"Tender", f("3T 20;2´3T 38;2´2´T 34")},
        {"Zugbildung", f("Rheingold;Orientexpress;TEE")},
    };
}

// Runs the three seeding steps one after the other. A refused row does not stop them, but a
// missing or closed database throws before the first one.
void VorgabeInit(gb::Datenbank *db)
{
    offen(db);
    Debug::SchreibeDebug(QStringLiteral("Schreibe DBAnlegen"));
    // The localised lists are looked up now, in the user's language.
    for (const SaatListe &l : SaatVorgaben())
        SchreibeVorgabewerte(db, QString::fromLatin1(l.art), l.liste);
    // Like the preset lists above, the tree is built without a language code, so both come out in
    // the interface's language.
    KategorienInit(db);
    ListenInit(db);
}

// The entries become rows in the order of the list, each with its own ID. Nothing looks for rows
// that are already there, so a second call with the same list adds them again.
void SchreibeVorgabewerte(gb::Datenbank *db, const QString &art, const QString &liste)
{
    // FuegeSeedZeileEin has the same guard, but it would come too late: GetUniqueID(*db) is
    // evaluated while the row is being built, before that call begins.
    offen(db);
    // A seed row carries the invalid date as Eingearbeitet and today as Geaendert; KategorieZeile
    // does the same for categories.
    const QString ungueltig = gb::DatumText(Hilfsroutinen::GetDatumUngueltig());
    for (const QString &wert : eintraege(liste)) {
        FuegeSeedZeileEin(
            db, QStringLiteral("Vorgabewerte"),
            {{QStringLiteral("ID"), Hilfsroutinen::GetUniqueID(*db)},
             {QStringLiteral("Art"), art},
             {QStringLiteral("Eingearbeitet"), ungueltig},
             {QStringLiteral("Geaendert"), gb::DatumText(Hilfsroutinen::GetDatumHeute())},
             {QStringLiteral("Wert"), wert}});
    }
}

// Builds the whole tree in memory, depth first, without touching a database. With the English
// texts below, one gauge has 30 descendants: 3 each for Car and Wagon, 4 for Railcar, 10 each for
// Locomotive and Set. That makes 31 rows per gauge, 249 per status with its 8 gauges, and 996 in
// all.
std::vector<SaatKategorie> SaatKategorien(QStringView sprache)
{
    // The index is the level less one. The gauges are the one level that is not translated.
    const std::array<QStringList, 5> ebenen {
        eintraege(KategorieEbene1(sprache)), eintraege(fest("G;0;I;H0;H0e;TT;N;Z")),
        eintraege(KategorieEbene3(sprache)), eintraege(KategorieEbene4(sprache)),
        eintraege(KategorieEbene5(sprache))};
    // A number is one block per level: the entry's position, or zeros where the level is not
    // reached. With lists of up to nine entries a block is one digit; longer lists widen every
    // block of their level, so that two categories never share a number.
    std::array<int, 5> breite {};
    // The width is the number of digits in the list's size: 8 entries need one digit, 12 need two.
    // An empty list still gets a block of one digit.
    for (int i = 0; i < 5; ++i)
        breite[i] = int(QString::number(std::max<qsizetype>(ebenen[i].size(), 1)).size());
    // Position {2, 4, 1, 0, 0} gives "24100" when every block has one digit. If the second list
    // had 12 entries it would give "204100".
    const auto nummer = [&](std::array<int, 5> pos) {
        QString n;
        for (int i = 0; i < 5; ++i)
            n += QString::number(pos[i]).rightJustified(breite[i], QLatin1Char('0'));
        return n;
    };
    // These three words are compared as whole texts with the entries of level 3. In each language
    // they must be spelled exactly as in KategorieEbene3, otherwise the kind falls through to the
    // full tree with traction and service.
    const QString waggon = ResWaggon(sprache);
    const QString autoWort = ResAuto(sprache);
    const QString triebwagen = ResTriebwagen(sprache);
    // The mother of the first level is this word and not a number, so it cannot clash with a
    // category's Nummer.
    const QString top = QStringLiteral("Top");

    std::vector<SaatKategorie> baum;
    for (int p1 = 1; p1 <= ebenen[0].size(); ++p1) {
        const QString n1 = nummer({p1, 0, 0, 0, 0});
        baum.push_back({n1, top, 1, ebenen[0][p1 - 1]});
        for (int p2 = 1; p2 <= ebenen[1].size(); ++p2) {
            const QString n2 = nummer({p1, p2, 0, 0, 0});
            baum.push_back({n2, n1, 2, ebenen[1][p2 - 1]});
            for (int p3 = 1; p3 <= ebenen[2].size(); ++p3) {
                const QString art = ebenen[2][p3 - 1];
                const QString n3 = nummer({p1, p2, p3, 0, 0});
                baum.push_back({n3, n2, 3, art});
                // Ebene counts the depth in the tree, not the block of the number. Goods under a
                // Car is "24102" with the mother "24100": it sits on level 4, though its position
                // stands in the fifth block and the fourth stays zero.
                if (art == waggon || art == autoWort) {
                    // Cars and wagons have no traction: the services hang directly below.
                    for (int p5 = 1; p5 <= ebenen[4].size(); ++p5)
                        baum.push_back({nummer({p1, p2, p3, 0, p5}), n3, 4, ebenen[4][p5 - 1]});
                    continue;
                }
                for (int p4 = 1; p4 <= ebenen[3].size(); ++p4) {
                    const QString n4 = nummer({p1, p2, p3, p4, 0});
                    baum.push_back({n4, n3, 4, ebenen[3][p4 - 1]});
                    // A railcar ends at its traction, so "24310" (Ownership, H0, Railcar,
                    // Electric) gets no services below it.
                    if (art == triebwagen)
                        continue;
                    // The full path has five levels: "24212" is Ownership, H0, Locomotive,
                    // Electric, Goods, with the mother "24210".
                    for (int p5 = 1; p5 <= ebenen[4].size(); ++p5)
                        baum.push_back({nummer({p1, p2, p3, p4, p5}), n4, 5, ebenen[4][p5 - 1]});
                }
            }
        }
    }
    return baum;
}

// Rows are written in the order of SaatKategorien, so a mother is offered to the database before
// its children.
void KategorienInit(gb::Datenbank *db)
{
    offen(db);
    for (const SaatKategorie &k : SaatKategorien())
        SchreibeKategorieWert(db, k.nummer, k.mutter, k.ebene, k.wert);
}

// Only builds the row; the caller has to insert it. The dates follow the same rule as those of the
// preset rows.
gb::DatabaseRow KategorieZeile(gb::Datenbank &db, const QString &nummer, const QString &mother,
                               qint64 ebene, const QString &wert)
{
    return {{QStringLiteral("ID"), Hilfsroutinen::GetUniqueID(db)},
            {QStringLiteral("Eingearbeitet"), gb::DatumText(Hilfsroutinen::GetDatumUngueltig())},
            {QStringLiteral("Geaendert"), gb::DatumText(Hilfsroutinen::GetDatumHeute())},
            {QStringLiteral("Nummer"), nummer},
            {QStringLiteral("MotherNummer"), mother},
            {QStringLiteral("Ebene"), ebene},
            {QStringLiteral("Wert"), wert}};
}

// db must not be null here: the row is built from *db before FuegeSeedZeileEin gets to check the
// pointer. KategorienInit makes that check before its loop.
void SchreibeKategorieWert(gb::Datenbank *db, const QString &nummer, const QString &mother,
                           int ebene, const QString &wert)
{
    FuegeSeedZeileEin(db, QStringLiteral("Kategorien"),
                      KategorieZeile(*db, nummer, mother, ebene, wert));
}

// ---------------------------------------------------------------------------------------------

QString VorgabeAktion(QStringView sprache)
{
    // In this and the following functions QT_TRANSLATE_NOOP3 only marks the text for the
    // translation tools and passes it on with its comment. The lookup happens in Sprachen::Text at
    // the time of the call. A translation must keep ";" as the separator, because the result is
    // split there.
    return Sprachen::Text(
        sprache, "DBAnlegen",
        QT_TRANSLATE_NOOP3("DBAnlegen", "Maintenance;Repair;Retrofit", "VorgabeAktion"));
}
QString VorgabeBeleuchtArt(QStringView sprache)
{
    return Sprachen::Text(
        sprache, "DBAnlegen",
        QT_TRANSLATE_NOOP3("DBAnlegen", "2 Lights;3 Lights", "VorgabeBeleuchtArt"));
}
QString VorgabeBewertung(QStringView sprache)
{
    // The leading digit is part of the stored value, so the grades also sort in their order when
    // compared as text.
    return Sprachen::Text(
        sprache, "DBAnlegen",
        QT_TRANSLATE_NOOP3("DBAnlegen", "1 very well;2 well;3 satisfying;4 sufficent;5 imperfect",
                           "VorgabeBewertung"));
}
QString VorgabeDigitalSchnittstelle(QStringView sprache)
{
    // A text without ";" is a list of one entry and gives one row.
    return Sprachen::Text(sprache, "DBAnlegen",
                          QT_TRANSLATE_NOOP3("DBAnlegen", "DSS", "VorgabeDigitalSchnittstelle"));
}
QString VorgabeErsatzteil(QStringView sprache)
{
    return Sprachen::Text(
        sprache, "DBAnlegen",
        QT_TRANSLATE_NOOP3("DBAnlegen", "Wheels;Motor;Lamp", "VorgabeErsatzteil"));
}
QString VorgabeGeschwindigkeit(QStringView sprache)
{
    return Sprachen::Text(
        sprache, "DBAnlegen",
        QT_TRANSLATE_NOOP3("DBAnlegen", "Slow gear;Fast gear;Freight transport;Passenger transport",
                           "VorgabeGeschwindigkeit"));
}
QString VorgabeGleissystem(QStringView sprache)
{
    return Sprachen::Text(sprache, "DBAnlegen",
                          QT_TRANSLATE_NOOP3("DBAnlegen", "2-rail;3-rail", "VorgabeGleissystem"));
}
QString VorgabeLackierung(QStringView sprache)
{
    return Sprachen::Text(
        sprache, "DBAnlegen",
        QT_TRANSLATE_NOOP3("DBAnlegen", "Red;Blue;White;Black", "VorgabeLackierung"));
}
QString VorgabeMotorTyp(QStringView sprache)
{
    return Sprachen::Text(sprache, "DBAnlegen",
                          QT_TRANSLATE_NOOP3("DBAnlegen",
                                             "3-pole;5-pole;5-pole slope grooved;Can motor;Sinus",
                                             "VorgabeMotorTyp"));
}
QString VorgabeOrt(QStringView sprache)
{
    return Sprachen::Text(
        sprache, "DBAnlegen",
        QT_TRANSLATE_NOOP3("DBAnlegen", "Exhibition;Suitcase;Showcase;Lent", "VorgabeOrt"));
}
QString VorgabePantograph(QStringView sprache)
{
    return Sprachen::Text(
        sprache, "DBAnlegen",
        QT_TRANSLATE_NOOP3("DBAnlegen", "SBS 54;Single arm;Diamond;Lyra", "VorgabePantograph"));
}
QString KategorieEbene1(QStringView sprache)
{
    // These entries are the roots of the tree, and each one repeats the whole tree below it: one
    // more status would add another 249 rows.
    return Sprachen::Text(
        sprache, "DBAnlegen",
        QT_TRANSLATE_NOOP3("DBAnlegen", "Wanted;Ownership;Sold;Scrapped", "KategorieEbene1"));
}
QString KategorieEbene3(QStringView sprache)
{
    // An entry's position becomes the third block of the category numbers, so a changed order
    // gives the same kinds other numbers. The words for car, wagon and railcar must also appear
    // here exactly as the three functions below return them.
    return Sprachen::Text(
        sprache, "DBAnlegen",
        QT_TRANSLATE_NOOP3("DBAnlegen", "Car;Locomotive;Railcar;Wagon;Set", "KategorieEbene3"));
}
QString KategorieEbene4(QStringView sprache)
{
    return Sprachen::Text(
        sprache, "DBAnlegen",
        QT_TRANSLATE_NOOP3("DBAnlegen", "Electric;Diesel;Steam", "KategorieEbene4"));
}
QString KategorieEbene5(QStringView sprache)
{
    // Used at two depths: on level 4 directly below cars and wagons, on level 5 below a traction.
    return Sprachen::Text(sprache, "DBAnlegen",
                          QT_TRANSLATE_NOOP3("DBAnlegen", "Passenger;Goods", "KategorieEbene5"));
}
QString ResWaggon(QStringView sprache)
{
    // Not written as a row itself; SaatKategorien uses it to recognise the kind that has no
    // traction level. The same holds for ResAuto.
    return Sprachen::Text(sprache, "DBAnlegen",
                          QT_TRANSLATE_NOOP3("DBAnlegen", "Wagon", "ResWaggon"));
}
QString ResAuto(QStringView sprache)
{
    return Sprachen::Text(sprache, "DBAnlegen", QT_TRANSLATE_NOOP3("DBAnlegen", "Car", "ResAuto"));
}
QString ResTriebwagen(QStringView sprache)
{
    // Recognises the kind whose branch stops at the traction level.
    return Sprachen::Text(sprache, "DBAnlegen",
                          QT_TRANSLATE_NOOP3("DBAnlegen", "Railcar", "ResTriebwagen"));
}

QString VorgabeLadegut()
{
    return fest("Kohle;Bretter;Paletten;Schotter;Autos");
}
QString VorgabeMassstab()
{
    // The comma in "1:22,5" is harmless because lists are split at ";" alone.
    return fest("1:220;1:160;1:120;1:80;1:45;1:32;1:28;1:22,5");
}
QString VorgabeMindestradius()
{
    return fest("R1;R2;R3;R4;R5");
}

} // namespace DBAnlegen
