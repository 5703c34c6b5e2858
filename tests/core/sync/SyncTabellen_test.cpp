#include "SyncTestBasis.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"
#include "core/schema/DBSchema.h"
#include "core/sync/SyncHttp.h"
#include "framework/Werkstatt.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>

using namespace Synchronisieren;

namespace {

QString d(const char *t)
{
    return QString::fromLatin1(t) + QStringLiteral(" +0000");
}

} // namespace

// Every side table: rows received, then sent back on a global reset as they came (character
// references converted, preset references corrected).
TEST_P(SyncTest, SideTablesTravelBothWays)
{
    const QString teil = fabrik->Vorgabe(s("Ersatzteil"), s("Kupplung"));
    const QString aktion = fabrik->Vorgabe(s("Aktion"), s("Kauf"));
    const QString funktion = fabrik->Vorgabe(s("Funktion"), s("Licht"));
    const QString ts = d("2024-02-03 04:05:06");
    const struct
    {
        const char *tabelle;
        QStringList rein;
        QStringList raus;
    } faelle[] = {
        {"Ersatzteile",
         {s("E1"), ts, s("H1"), s("-3.9"), teil, s("A&#60;1"), s("HER"), s("1299"), s("Note")},
         {s("E1"), ts, s("H1"), s("-3"), teil, s("A<1"), s("HER"), s("1299"), s("Note")}},
        {"Ersatzteile",
         {s("E2"), ts, s(""), s("1"), s("unbekannt"), s(""), s(""), s("12.99"), s("")},
         {s("E2"), ts, s(""), s("1"), teil, s(""), s(""), s("12"), s("")}},
        {"Funktionen",
         {s("F1"), ts, s("M1"), s("nix"), s("F0"), s("an&#38;aus"), s("Text")},
         {s("F1"), ts, s("M1"), funktion, s("F0"), s("an&aus"), s("Text")}},
        {"Historie",
         {s("H1"), ts, s("M1"), aktion, d("2023-07-08 09:10:11"), s("Titel"), s("T")},
         {s("H1"), ts, s("M1"), aktion, d("2023-07-08 09:10:11"), s("Titel"), s("T")}},
        {"Kategorien",
         {s("K1"), ts, s("1"), s("Top"), s("2.7"), s("Dampf&#60;")},
         {s("K1"), ts, s("1"), s("Top"), s("2"), s("Dampf<")}},
        {"Vorgabewerte",
         {s("V1"), ts, s("Wert"), s("Epoche")},
         {s("V1"), ts, s("Wert"), s("Epoche")}},
        {"Lebenslauf",
         {s("L1"), ts, s("M1"), KeineAenderung, d("2024-01-01 00:00:00"),
          d("2024-12-31 00:00:00"), s("Bw"), s("Einsatz"), s("Lack"), s("Text"), s("Umbau"),
          d("2020-01-01 00:00:00")},
         {s("L1"), ts, s("M1"), QString(), d("2024-01-01 00:00:00"), d("2024-12-31 00:00:00"),
          s("Bw"), s("Einsatz"), s("Lack"), s("Text"), s("Umbau"), d("2020-01-01 00:00:00")}},
    };
    Beginne();
    for (const auto &f : faelle) {
        const QString name = s(f.tabelle);
        EXPECT_EQ(Befehl(s("Set") + name, Reihe(f.rein)), s("<MML><Set%1OK></MML>").arg(name));
    }
    Beginne("1970-01-01 00:00:00 +0000", true);
    for (const auto &f : faelle) {
        const QString name = s(f.tabelle);
        const QStringList zeilen = Zeilen(Befehl(s("Get") + name, s("<Art>Start</Art>")));
        EXPECT_TRUE(zeilen.contains(Reihe(f.raus)))
            << name.toStdString() << ": " << zeilen.join(s("\n")).toStdString();
    }
    // Received rows are stamped with the exchange and lose their styled text.
    EXPECT_EQ(Text(s("ErsatzTeile"), s("E1"), s("TextStyled")), QString());
    EXPECT_EQ(Datum(s("Historie"), s("H1"), s("Eingearbeitet")), jetzt);
    // The preset row stored anew has empty contact columns.
    EXPECT_EQ(Roh(s("Vorgabewerte"), s("V1"), s("ZusatzOrt")).toString(), QString());
}

TEST_P(SyncTest, ChangedRowRule)
{
    const QDateTime abgleich(QDate(2024, 3, 1), QTime(10, 0));
    const auto kat = [&](const char *id, const QVariant &geaendert) {
        db().InsertRecord(s("Kategorien"), {{s("ID"), s(id)},
                                             {s("Ebene"), 1},
                                             {s("MotherNummer"), s("Top")},
                                             {s("Nummer"), s(id)},
                                             {s("Wert"), s(id)},
                                             {s("Geaendert"), geaendert}});
    };
    kat("gleich", gb::DatumText(abgleich));
    kat("spaeter", gb::DatumText(abgleich.addSecs(1)));
    kat("stempel", gb::DatumText(jetzt));
    kat("null", QVariant(QMetaType(QMetaType::QString)));
    Beginne("2024-03-01 10:00:00 +0000");
    // A moment later: a row without change date counts as changed now, not at the stamp.
    uhr.reset();
    uhr = std::make_unique<TestUmgebung::FesteUhr>(jetzt.addSecs(5));
    QStringList ids;
    for (const QString &z : Zeilen(Befehl(s("GetKategorien"))))
        ids << z.split(Spalte).first() + s("@") + z.split(Spalte).at(1);
    ids.sort();
    EXPECT_EQ(ids, (QStringList {s("null@") + Date2SQLDate(jetzt.addSecs(5)),
                                 s("spaeter@2024-03-01 10:00:01 +0000")}));
    Beginne("2024-03-01 10:00:00 +0000", true);
    EXPECT_EQ(Zeilen(Befehl(s("GetKategorien"))).size(), 4);
}

TEST_P(SyncTest, BadRowsAreSkippedAndTheRestWritten)
{
    Beginne();
    const QString gut = Reihe({s("K1"), d("2024-01-01 00:00:00"), s("1"), s("Top"), s("1"), s("A")});
    const QStringList zeilen {
        gut,
        Reihe({s("K2"), d("2024-01-01 00:00:00"), s("1"), s("Top"), s("1")}), // five fields
        Reihe({QString(), d("2024-01-01 00:00:00"), s("1"), s("Top"), s("1"), s("B")}),
        Reihe({s("../x"), d("2024-01-01 00:00:00"), s("1"), s("Top"), s("1"), s("C")}),
        Reihe({s("K3"), d("2024-01-01 00:00:00"), s("1"), s("Top"), s("99999999"), s("D")}),
        Reihe({s("K4"), s("garbage"), s("1"), s("Top"), s("x"), QString(100001, QLatin1Char('a'))}),
        Reihe({s("K5"), s("2024-02-31 00:00:00"), s("1"), s("Top"), s("1"), s("E")}),
    };
    EXPECT_EQ(Befehl(s("SetKategorien"), zeilen.join(Zeile) + Zeile),
              s("<MML><SetKategorienOK></MML>"));
    EXPECT_EQ(Anzahl(s("Kategorien")), 2);
    // An impossible date is stored as no date.
    EXPECT_EQ(Datum(s("Kategorien"), s("K5"), s("Geaendert")), Hilfsroutinen::GetDatumUngueltig());
}

TEST_P(SyncTest, TableCommandsNeedTheTimeExchangeAndErrorsAnswerTheRefusal)
{
    EXPECT_EQ(Befehl(s("GetKategorien")), Fehler);
    EXPECT_EQ(Befehl(s("TesteVerbindung")), s("<MML><VerbindungOK></MML>"));
    EXPECT_EQ(Befehl(s("GetKategorien")), Fehler);
    EXPECT_EQ(Befehl(s("AbgleichZeit"), d("2024-01-01 00:00:00")), s("<MML><AbgleichZeitOK></MML>"));
    EXPECT_EQ(Befehl(s("GetKategorien")), s("<MML></MML>"));
    EXPECT_EQ(Befehl(s("GetKategorienX")), Fehler);
    EXPECT_EQ(Befehl(s("Unbekannt")), Fehler);
    EXPECT_EQ(Befehl(s("getkategorien")), s("<MML></MML>"));
    // A database failure inside a command: the refusal, the rows before it kept.
    Verweigere("INSERT", s("Kategorien"), s("K2"));
    const QString zeilen = Reihe({s("K1"), d("2024-01-01 00:00:00"), s("1"), s("Top"), s("1"), s("A")})
        + Zeile + Reihe({s("K2"), d("2024-01-01 00:00:00"), s("1"), s("Top"), s("1"), s("B")})
        + Zeile + Reihe({s("K3"), d("2024-01-01 00:00:00"), s("1"), s("Top"), s("1"), s("C")});
    EXPECT_EQ(Befehl(s("SetKategorien"), zeilen), Fehler);
    EXPECT_EQ(Anzahl(s("Kategorien")), 1);
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    EXPECT_TRUE(Befehl(s("GetKategorien")).startsWith(s("<MML>")));
}

TEST_P(SyncTest, ReceivedIDsRaiseTheRecordIDMark)
{
    Beginne();
    const QString gross = s("99999999999");
    EXPECT_EQ(Befehl(s("SetHistorie"), Reihe({gross, d("2024-01-01 00:00:00"), s("M"), s(""),
                                              d("2024-01-01 00:00:00"), s("T"), s("")})),
              s("<MML><SetHistorieOK></MML>"));
    EXPECT_GT(Hilfsroutinen::GetUniqueID(GlobaleDaten::DB()).toLongLong(), gross.toLongLong());
}

TEST_P(SyncTest, StoredTextsHoldingMarkersStayHome)
{
    fabrik->Kategorie(1, s("Top"), s("1"), s("gut"));
    fabrik->Kategorie(1, s("Top"), s("2"), s("a<Zeile>b"));
    Beginne("1970-01-01 00:00:00 +0000", true);
    const QStringList zeilen = Zeilen(Befehl(s("GetKategorien")));
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_TRUE(zeilen.first().endsWith(s("gut")));
    EXPECT_TRUE(Spur().join(s("\n")).contains(s("kept back 1 rows")));
}

// ---- Models

TEST_P(SyncTest, ModelLayoutsWriteWhatTheyHold)
{
    Beginne();
    QStringList f90 = ModellFelder(s("M90"));
    f90[3] = s("Bo&#38;Bo");
    f90[8] = s("12.9");
    f90[9] = s("2.5");
    f90[40] = s("1");
    f90[49] = s("K3");
    f90[57] = s("2.5");
    f90[83] = s("Aufschrift");
    f90[88] = s("S-7");
    f90[89] = s("0.125");
    QStringList f83 = ModellFelder(s("M83"), 83);
    const QString zeilen = Reihe(f90) + Zeile + Reihe(f83) + Zeile
        + Reihe(ModellFelder(s("M84"), 84));
    EXPECT_EQ(Befehl(s("SetModelle"), zeilen), s("<MML><SetModelleOK></MML>"));
    EXPECT_EQ(Anzahl(s("Modelle")), 2);
    EXPECT_EQ(Text(s("Modelle"), s("M90"), s("Achsfolge")), s("Bo&Bo"));
    EXPECT_EQ(Roh(s("Modelle"), s("M90"), s("Anzahl")).toLongLong(), 12);
    EXPECT_DOUBLE_EQ(Roh(s("Modelle"), s("M90"), s("Anzug")).toDouble(), 2.5);
    EXPECT_TRUE(Roh(s("Modelle"), s("M90"), s("Gesupert")).toBool());
    EXPECT_EQ(Text(s("Modelle"), s("M90"), s("Kategorie3")), s("K3"));
    EXPECT_EQ(Text(s("Modelle"), s("M90"), s("Kategorie1")), QString());
    EXPECT_EQ(Text(s("Modelle"), s("M90"), s("SammlungsNummer")), s("S-7"));
    EXPECT_EQ(Text(s("Modelle"), s("M83"), s("Aufschrift")), QString());
    EXPECT_TRUE(Roh(s("Modelle"), s("M83"), s("SammlungsNummer")).isNull());
    EXPECT_FALSE(Roh(s("Modelle"), s("M83"), s("Sondermodell")).toBool());

    // An 83-field update leaves the later groups alone.
    QStringList upd = ModellFelder(s("M90"), 83);
    upd[14] = s("BR 01");
    upd[3] = f90[3];
    upd[8] = f90[8];
    upd[9] = f90[9];
    EXPECT_EQ(Befehl(s("SetModelle"), Reihe(upd)), s("<MML><SetModelleOK></MML>"));
    EXPECT_EQ(Text(s("Modelle"), s("M90"), s("Baureihe")), s("BR 01"));
    EXPECT_EQ(Text(s("Modelle"), s("M90"), s("Aufschrift")), s("Aufschrift"));
    EXPECT_EQ(Text(s("Modelle"), s("M90"), s("SammlungsNummer")), s("S-7"));

    // Sent back: every field, the 90 in the order received.
    Beginne("1970-01-01 00:00:00 +0000", true);
    QStringList raus;
    for (const QString &z : Zeilen(Befehl(s("GetModelle"), s("<Art>Start</Art>")))) {
        if (z.startsWith(s("M90")))
            raus = z.split(Spalte);
    }
    ASSERT_EQ(raus.size(), GesendeteModellFelder());
    EXPECT_EQ(raus[3], s("Bo&Bo"));
    EXPECT_EQ(raus[8], s("12"));
    EXPECT_EQ(raus[9], s("2"));
    EXPECT_EQ(raus[14], s("BR 01"));
    EXPECT_EQ(raus[47], s("-undefined-"));
    EXPECT_EQ(raus[89], s("0.125"));
}

TEST_P(SyncTest, ModelPicturesTravelAndStayWhenUnchanged)
{
    Beginne();
    QStringList f = ModellFelder(s("MB"));
    f[18] = JpegText(Qt::red, 600, 500);
    f[19] = d("2024-02-02 02:02:02");
    f[20] = s("not a picture");
    f[22] = KeineAenderung;
    EXPECT_EQ(Befehl(s("SetModelle"), Reihe(f)), s("<MML><SetModelleOK></MML>"));
    EXPECT_FALSE(Gespeichert(s("Modelle"), s("MB"), s("Bild1JPEG")).isEmpty());
    EXPECT_TRUE(Gespeichert(s("Modelle"), s("MB"), s("Bild2JPEG")).isEmpty());
    EXPECT_EQ(Datum(s("Modelle"), s("MB"), s("Geaendert")),
              QDateTime(QDate(2024, 2, 2), QTime(2, 2, 2)));

    // In full on a reset, scaled to fit 300 x 250.
    Beginne("1970-01-01 00:00:00 +0000", true);
    QStringList raus = Zeilen(Befehl(s("GetModelle"), s("<Art>Start</Art>"))).first().split(Spalte);
    EXPECT_EQ(Text2Bild(raus[18]).size(), QSize(300, 250));
    EXPECT_EQ(raus[19], d("2024-02-02 02:02:02"));
    EXPECT_EQ(raus[20], QString());
    // Unchanged since the comparison time: the marker, never an empty field.
    Befehl(s("GlobalReset"), s("0"));
    db().SQLExecute(s("update Modelle set Geaendert = ? where ID = 'MB'"),
                    {gb::DatumText(jetzt.addDays(1))});
    Befehl(s("AbgleichZeit"), d("2024-03-01 00:00:00"));
    raus = Zeilen(Befehl(s("GetModelle"), s("<Art>Start</Art>"))).first().split(Spalte);
    EXPECT_EQ(raus[18], KeineAenderung);

    // The empty text deletes the stored picture.
    f[18] = QString();
    EXPECT_EQ(Befehl(s("SetModelle"), Reihe(f)), s("<MML><SetModelleOK></MML>"));
    EXPECT_TRUE(Gespeichert(s("Modelle"), s("MB"), s("Bild1JPEG")).isEmpty());
    if (pg()) {
        EXPECT_EQ(GrosseObjekte(), 0);
    }
}

// A stored model's new picture goes into one statement with the row's fields and the pictures
// the row removes. Where no picture of the row can be read, its fields and removals are written
// all the same.
TEST_P(SyncTest, AStoredModelsNewPictureComesWithItsFieldsAndRemovals)
{
    Beginne();
    QStringList f = ModellFelder(s("MR"));
    f[14] = s("BR 01");
    f[18] = JpegText(Qt::red, 600, 500);
    f[20] = JpegText(Qt::blue, 400, 300);
    ASSERT_EQ(Befehl(s("SetModelle"), Reihe(f)), s("<MML><SetModelleOK></MML>"));
    ASSERT_FALSE(Gespeichert(s("Modelle"), s("MR"), s("Bild2JPEG")).isEmpty());
    const auto bild = [&](const char *gruppe) {
        return Hilfsroutinen::BildAusDaten(
            Gespeichert(s("Modelle"), s("MR"), s(gruppe) + s("JPEG")));
    };

    // The new picture's own date wins over the row's.
    f[1] = d("2025-01-01 01:01:01");
    f[14] = s("BR 03");
    f[18] = JpegText(Qt::green, 320, 240);
    f[19] = d("2025-05-05 05:05:05");
    f[20] = QString();
    ASSERT_EQ(Befehl(s("SetModelle"), Reihe(f)), s("<MML><SetModelleOK></MML>"));
    EXPECT_EQ(Text(s("Modelle"), s("MR"), s("Baureihe")), s("BR 03"));
    EXPECT_EQ(bild("Bild1").size(), QSize(320, 240));
    EXPECT_GT(bild("Bild1").pixelColor(10, 10).green(), 200);
    EXPECT_TRUE(Gespeichert(s("Modelle"), s("MR"), s("Bild2JPEG")).isEmpty());
    EXPECT_TRUE(Gespeichert(s("Modelle"), s("MR"), s("Bild2PNG")).isEmpty());
    EXPECT_EQ(Datum(s("Modelle"), s("MR"), s("Geaendert")),
              QDateTime(QDate(2025, 5, 5), QTime(5, 5, 5)));

    // The first picture cannot be read: the second takes the fields.
    f[14] = s("BR 05");
    f[18] = s("not a picture");
    f[20] = JpegText(Qt::blue, 200, 100);
    ASSERT_EQ(Befehl(s("SetModelle"), Reihe(f)), s("<MML><SetModelleOK></MML>"));
    EXPECT_EQ(Text(s("Modelle"), s("MR"), s("Baureihe")), s("BR 05"));
    EXPECT_EQ(bild("Bild1").size(), QSize(320, 240));
    EXPECT_EQ(bild("Bild2").size(), QSize(200, 100));

    // None can be read: the fields and the removal on their own.
    f[14] = s("BR 10");
    f[20] = QString();
    ASSERT_EQ(Befehl(s("SetModelle"), Reihe(f)), s("<MML><SetModelleOK></MML>"));
    EXPECT_EQ(Text(s("Modelle"), s("MR"), s("Baureihe")), s("BR 10"));
    EXPECT_EQ(bild("Bild1").size(), QSize(320, 240));
    EXPECT_TRUE(Gespeichert(s("Modelle"), s("MR"), s("Bild2JPEG")).isEmpty());
    if (pg()) {
        EXPECT_EQ(GrosseObjekte(), 2);
    }
}

// A picture whose encoding fails on its worker (no memory left) goes out as the marker, never as
// a deletion; the row and its other picture go out all the same.
TEST_P(SyncTest, APictureWhoseEncodingFailsGoesOutAsUnchanged)
{
    Beginne();
    QStringList f = ModellFelder(s("MF"));
    f[18] = JpegText(Qt::red, 600, 500);
    f[20] = JpegText(Qt::blue, 400, 300);
    ASSERT_EQ(Befehl(s("SetModelle"), Reihe(f)), s("<MML><SetModelleOK></MML>"));
    std::atomic<int> n {0};
    gb::Werkstatt::SetzePruefung([&n](const QString &name) {
        if (name == QLatin1String("sync pictures") && ++n == 1)
            throw std::bad_alloc();
    });
    Beginne("1970-01-01 00:00:00 +0000", true);
    const QStringList raus
        = Zeilen(Befehl(s("GetModelle"), s("<Art>Start</Art>"))).first().split(Spalte);
    gb::Werkstatt::SetzePruefung({});
    EXPECT_EQ(n.load(), 2);
    ASSERT_EQ(raus.size(), GesendeteModellFelder());
    EXPECT_EQ(raus[0], s("MF"));
    const bool erstes = raus[18] == KeineAenderung;
    EXPECT_NE(erstes, raus[20] == KeineAenderung);
    EXPECT_FALSE(Text2Bild(erstes ? raus[20] : raus[18]).isNull());
}

TEST_P(SyncTest, ModelsComeInPiecesThroughACursorOfIDs)
{
    for (int i = 0; i < 30; ++i)
        fabrik->Modell({{s("Textfeld"), QString(1500, QLatin1Char('x'))}});
    Beginne();
    QStringList alle;
    int stuecke = 0;
    QString parameter = s("<Art>Start</Art>");
    for (;;) {
        const QString a = Befehl(s("GetModelle"), parameter);
        parameter = QString();
        ++stuecke;
        alle += Zeilen(a);
        if (!a.endsWith(s("<Continue></MML>"))) {
            EXPECT_TRUE(a.endsWith(s("<Zeile><Finish></MML>")) || a == s("<MML></MML>"));
            break;
        }
        // A model written meanwhile neither shifts nor repeats the transfer.
        if (stuecke == 1)
            fabrik->Modell();
        ASSERT_LT(stuecke, 40);
    }
    EXPECT_GT(stuecke, 2);
    EXPECT_EQ(alle.size(), 30);
    alle.removeDuplicates();
    EXPECT_EQ(alle.size(), 30);
    // After the end and after a new time alignment: the empty envelope.
    EXPECT_EQ(Befehl(s("GetModelle")), s("<MML></MML>"));
    Befehl(s("GetModelle"), s("<Art>Start</Art>"));
    Befehl(s("AbgleichZeit"), d("1970-01-01 00:00:00"));
    EXPECT_EQ(Befehl(s("GetModelle")), s("<MML></MML>"));
}

// ---- Deletions

TEST_P(SyncTest, DeletionsTravelAndDeleteNamedRows)
{
    const QString m = fabrik->Modell();
    const QString h = fabrik->Historie(m);
    const QString k = fabrik->Kategorie(1, s("Top"), s("1"), s("A"));
    Beginne();
    const QStringList zeilen {
        Reihe({d("2024-03-02 00:00:00"), m, s("Modelle")}),
        Reihe({d("2024-03-02 00:00:00"), k, s("Kategorie")}),
        Reihe({d("2024-03-02 00:00:00"), s("x"), s("Funktionen")}),
        Reihe({d("2024-03-02 00:00:00"), s("y"), s("Neuland")}),
        Reihe({d("2024-03-02 00:00:00"), s("z"), s("&lt;Zeile&gt;Modelle")}),
        Reihe({d("2024-03-02 00:00:00"), s("../x"), s("Historie")}),
        Reihe({d("2024-03-02 00:00:00"), s("x"), s("Historie"), s("4")}),
    };
    EXPECT_EQ(Befehl(s("SetGeloescht"), zeilen.join(Zeile)), s("<MML><SetGeloeschtOK></MML>"));
    EXPECT_EQ(Anzahl(s("Modelle")), 0);
    EXPECT_EQ(Anzahl(s("Kategorien")), 0);
    EXPECT_EQ(Anzahl(s("Historie")), 1); // the model's history stays
    EXPECT_EQ(Anzahl(s("Funktionen")), 0);
    // Received and logged again, two rows each; a table not deleted here is only logged, under
    // the name received; a name that would break the markup is refused.
    EXPECT_EQ(Anzahl(s("Geloescht")), 6);
    for (const auto &[id, tabelle] : {std::pair {"x", "Funktionen"}, std::pair {"y", "Neuland"}}) {
        EXPECT_EQ(Anzahl(s("Geloescht"), s("LoeschID = ? and LoeschTabelle = ?"),
                         {s(id), s(tabelle)}),
                  1)
            << tabelle;
        EXPECT_EQ(gb::DatumAusWert(db().SelectWert(
                      s("select LoeschDatum from Geloescht where LoeschID = ?"), {s(id)})),
                  QDateTime(QDate(2024, 3, 2), QTime(0, 0)))
            << tabelle;
    }
    EXPECT_EQ(Anzahl(s("Geloescht"), s("LoeschID = ?"), {s("z")}), 0);

    // Sent from the day of the comparison time on.
    db().SQLExecute(s("delete from Geloescht"));
    for (const auto &[id, wann] : {std::pair {"a", QDateTime(QDate(2024, 3, 2), QTime(0, 0))},
                                   std::pair {"b", QDateTime(QDate(2024, 3, 1), QTime(8, 0))},
                                   std::pair {"c", QDateTime(QDate(2024, 2, 28), QTime(23, 0))}})
        DBInterface::SetDelTable(GlobaleDaten::DB(), s("Historie"), s(id), wann);
    Beginne("2024-03-01 12:00:00 +0000");
    QStringList ids;
    for (const QString &z : Zeilen(Befehl(s("GetGeloescht"))))
        ids << z.split(Spalte).at(1);
    ids.sort();
    EXPECT_EQ(ids, (QStringList {s("a"), s("b")}));
    Beginne("2024-03-01 12:00:00 +0000", true);
    EXPECT_EQ(Zeilen(Befehl(s("GetGeloescht"))).size(), 3);
}

TEST_P(SyncTest, RefreshPrunesTheLogOlderThanAYear)
{
    DBInterface::SetDelTable(GlobaleDaten::DB(), s("Historie"), s("alt"), jetzt.addMonths(-13));
    DBInterface::SetDelTable(GlobaleDaten::DB(), s("Historie"), s("neu"), jetzt.addMonths(-11));
    int aktualisiert = 0;
    SetzeGesamtAktualisierung([&] { ++aktualisiert; });
    EXPECT_EQ(Befehl(s("SetAktualisieren")), s("<MML><SetAktualisierenOK></MML>"));
    SetzeGesamtAktualisierung(nullptr);
    EXPECT_EQ(Anzahl(s("Geloescht")), 1);
    EXPECT_EQ(aktualisiert, 1);
}

// A long command as a phone sends it: the markup of its pieces, through the server's handling.
class Gegenstelle
{
public:
    explicit Gegenstelle(gb::DatenbankPtr db)
        : m_db(std::move(db))
    {
    }
    QString Nachricht(const QString &mml)
    {
        return SyncHttp::BearbeiteParameter(
            g, QStringLiteral("POST / HTTP/1.1\r\nX-Request: %1\r\n\r\n").arg(++m_nummer) + mml,
            [this](Synchronisieren::Zustand &z, const QString &befehl) {
                return Synchronisieren::Synchronisiere(m_db, z, befehl);
            },
            [this](Synchronisieren::Zustand &z, const QString &puffer, bool ende) {
                Synchronisieren::LiesVoraus(m_db, z, puffer, ende);
            });
    }
    QString Kurz(const QString &name, const QString &parameter = QString())
    {
        return Nachricht(
            QStringLiteral("<MML><ShortMessage><%1>%2</%1></MML>").arg(name, parameter));
    }
    void Beginne()
    {
        ASSERT_EQ(Kurz(QStringLiteral("TesteVerbindung")),
                  QStringLiteral("<MML><VerbindungOK></MML>"));
        Kurz(QStringLiteral("GlobalReset"), QStringLiteral("0"));
        Kurz(QStringLiteral("AbgleichZeit"), QStringLiteral("1970-01-01 00:00:00 +0000"));
    }
    // The text in pieces of the given size, after the start.
    void Teile(const QString &text, qsizetype stueck)
    {
        for (qsizetype i = 0; i < text.size(); i += stueck)
            ASSERT_EQ(Nachricht(QStringLiteral("<MML><Content>") + text.mid(i, stueck)
                                + QStringLiteral("</MML>")),
                      QStringLiteral("<MML><CNT></MML>"));
    }
    SyncHttp::Gegenstelle g;

private:
    gb::DatenbankPtr m_db;
    int m_nummer = 0;
};

// Waits until n jobs of the sync's pictures ran (or ten seconds passed).
bool wartetAuf(const std::atomic<int> &jobs, int n)
{
    QElapsedTimer uhr;
    uhr.start();
    while (jobs.load() < n && uhr.elapsed() < 10000)
        QThread::msleep(2);
    return jobs.load() >= n;
}

// The pictures of a long command's rows are encoded while its later pieces still come, and the
// rows are stored as when the pictures began at its end: wherever the pieces cut the rows and
// their markers, with refused rows and an ID sent twice (the later row wins), each row with
// its own picture.
TEST_P(SyncTest, ALongCommandsPicturesBeginBeforeItsLastPiece)
{
    std::atomic<int> jobs {0};
    gb::Werkstatt::SetzePruefung([&jobs](const QString &name) {
        if (name == QLatin1String("sync pictures"))
            ++jobs;
    });
    const Synchronisieren::Tabelle &t = *Synchronisieren::FindeTabelle(s("Modelle"));
    int ganz = 1;
    while (t.felder.at(ganz).ein != Synchronisieren::Ein::Ganz)
        ++ganz;
    for (const qsizetype stueck :
         {qsizetype(7), qsizetype(61), qsizetype(1000), qsizetype(1) << 20}) {
        SCOPED_TRACE(stueck);
        const QString n = QString::number(stueck);
        Gegenstelle p(frisch->db);
        p.Beginne();
        const auto zeile = [](const QString &id, const QString &bild1, const QString &bild2 = {}) {
            QStringList f = ModellFelder(id);
            f[18] = bild1;
            f[20] = bild2;
            return Reihe(f);
        };
        // Refused for its number: the row after it has the same ID and another picture.
        QStringList falsch = ModellFelder(s("C") + n);
        falsch[18] = JpegText(Qt::darkRed, 90, 90);
        falsch[ganz] = s("eins");
        const QStringList zeilen {
            zeile(s("A") + n, JpegText(Qt::red, 600, 500)),
            zeile(s("B") + n, JpegText(Qt::blue, 400, 300), JpegText(Qt::green, 200, 100)),
            zeile(s("kein ID ") + n, JpegText(Qt::cyan, 90, 90)),
            Reihe(falsch),
            zeile(s("C") + n, JpegText(Qt::gray, 120, 60)),
            zeile(s("A") + n, JpegText(Qt::yellow, 320, 240)),
            zeile(s("E") + n, JpegText(Qt::magenta, 100, 80)),
        };
        const QString befehl = s("<SetModelle>") + zeilen.join(Zeile) + s("</SetModelle>");
        jobs = 0;
        ASSERT_EQ(p.Nachricht(s("<MML><Start></MML>")), s("<MML><CNT></MML>"));
        p.Teile(befehl, stueck);
        // All but the last row's, which waits for the end, and the one without a valid ID.
        EXPECT_TRUE(wartetAuf(jobs, 6));
        EXPECT_EQ(p.Nachricht(s("<MML><Finish></MML>")), s("<MML><SetModelleOK></MML>"));
        EXPECT_EQ(jobs.load(), 7);
        const auto groesse = [&](const QString &id, const char *spalte) {
            return QImage::fromData(Gespeichert(s("Modelle"), id, s(spalte))).size();
        };
        EXPECT_EQ(groesse(s("A") + n, "Bild1JPEG"), QSize(320, 240));
        EXPECT_EQ(groesse(s("B") + n, "Bild1JPEG"), QSize(400, 300));
        EXPECT_EQ(groesse(s("B") + n, "Bild2JPEG"), QSize(200, 100));
        EXPECT_EQ(groesse(s("C") + n, "Bild1JPEG"), QSize(120, 60));
        EXPECT_EQ(groesse(s("E") + n, "Bild1JPEG"), QSize(100, 80));
        if (!pg()) {
            EXPECT_EQ(groesse(s("E") + n, "Bild1PNG"), QSize(100, 80));
        }
        EXPECT_TRUE(Text(s("Modelle"), s("kein ID ") + n, s("ID")).isEmpty());
    }
    gb::Werkstatt::SetzePruefung({});
}

// What was read ahead of a command the phone began again is never stored, and a short command
// between the pieces stores its own picture.
TEST_P(SyncTest, AStartAgainDropsThePicturesReadAheadAndShortCommandsKeepTheirOwn)
{
    std::atomic<int> jobs {0};
    gb::Werkstatt::SetzePruefung([&jobs](const QString &name) {
        if (name == QLatin1String("sync pictures"))
            ++jobs;
    });
    Gegenstelle p(frisch->db);
    p.Beginne();
    const auto zeile = [](const QString &id, const QString &bild) {
        QStringList f = ModellFelder(id);
        f[18] = bild;
        return Reihe(f);
    };
    ASSERT_EQ(p.Nachricht(s("<MML><Start></MML>")), s("<MML><CNT></MML>"));
    p.Teile(s("<SetModelle>") + zeile(s("A"), JpegText(Qt::red, 600, 500)) + Zeile, 1000);
    EXPECT_TRUE(wartetAuf(jobs, 1));
    // Begun again, with another picture for the same model.
    ASSERT_EQ(p.Nachricht(s("<MML><Start></MML>")), s("<MML><CNT></MML>"));
    const QString befehl = s("<SetModelle>") + zeile(s("A"), JpegText(Qt::blue, 400, 300)) + Zeile
        + zeile(s("B"), JpegText(Qt::green, 200, 100)) + s("</SetModelle>");
    const qsizetype mitte = befehl.indexOf(Zeile) + Zeile.size() + 10;
    p.Teile(befehl.left(mitte), 1 << 20);
    EXPECT_EQ(p.Kurz(s("SetModelle"), zeile(s("B"), JpegText(Qt::yellow, 320, 240))),
              s("<MML><SetModelleOK></MML>"));
    const auto groesse = [&](const QString &id) {
        return QImage::fromData(Gespeichert(s("Modelle"), id, s("Bild1JPEG"))).size();
    };
    EXPECT_EQ(groesse(s("B")), QSize(320, 240));
    EXPECT_TRUE(Gespeichert(s("Modelle"), s("A"), s("Bild1JPEG")).isEmpty());
    p.Teile(befehl.mid(mitte), 1 << 20);
    EXPECT_EQ(p.Nachricht(s("<MML><Finish></MML>")), s("<MML><SetModelleOK></MML>"));
    EXPECT_EQ(groesse(s("A")), QSize(400, 300));
    EXPECT_EQ(groesse(s("B")), QSize(200, 100));
    gb::Werkstatt::SetzePruefung({});
}

INSTANTIATE_BOTH_KINDS(SyncTest);

TEST_P(SyncTest, LifeLogPictureStampsTheEntryWithTheExchange)
{
    Beginne();
    const QStringList f {s("L1"), d("2024-01-05 00:00:00"), s("M1"), JpegText(Qt::green, 400, 300),
                         d("2024-01-04 00:00:00"), d("1970-01-01 00:00:00"), s(""), s(""),
                         s(""), s(""), s(""), d("2020-01-01 00:00:00")};
    EXPECT_EQ(Befehl(s("SetLebenslauf"), Reihe(f)), s("<MML><SetLebenslaufOK></MML>"));
    EXPECT_FALSE(Gespeichert(s("Lebenslauf"), s("L1"), s("BildJPEG")).isEmpty());
    EXPECT_EQ(Datum(s("Lebenslauf"), s("L1"), s("Geaendert")), jetzt);
    EXPECT_EQ(Datum(s("Lebenslauf"), s("L1"), s("BildEingearbeitet")),
              QDateTime(QDate(2024, 1, 4), QTime(0, 0)));
    // Stamped by this exchange: not echoed back to the phone.
    EXPECT_EQ(Befehl(s("GetLebenslauf"), s("<Art>Start</Art>")), s("<MML></MML>"));
}

TEST_P(SyncTest, CursorsOfAReplacedDatabaseAreDropped)
{
    QStringList ids;
    for (int i = 0; i < 30; ++i)
        ids << fabrik->Modell({{s("Textfeld"), QString(1500, QLatin1Char('x'))}});
    Beginne();
    ASSERT_TRUE(Befehl(s("GetModelle"), s("<Art>Start</Art>")).endsWith(s("<Continue></MML>")));
    // Another catalogue opened meanwhile: the IDs of the old one mean nothing there, not even
    // where one of its rows has one of them.
    TestUmgebung::FrischeDatenbank andere(GetParam());
    ASSERT_TRUE(DBSchema::Erstelle(andere.db.get(), GetParam()));
    ModellFabrik(*andere.db).Modell({{s("ID"), ids.last()}});
    EXPECT_EQ(Synchronisieren::Synchronisiere(andere.db, z, s("<GetModelle></GetModelle>")),
              s("<MML></MML>"));
}

// Many models in one message, stored ones and new ones mixed (one twice): every row written as
// sent. A row the database refuses in the middle answers the refusal and keeps exactly the
// rows before it, whether they were updates or inserts, and none after it.
TEST_P(SyncTest, ManyModelsKeepTheRowsBeforeARefusedOne)
{
    Beginne();
    const auto reihe = [](int i, const char *baureihe) {
        QStringList f = ModellFelder(s("M%1").arg(i, 3, 10, QLatin1Char('0')));
        f[14] = s(baureihe);
        return Reihe(f);
    };
    QStringList zeilen {reihe(0, "zuerst")};
    for (int i = 0; i < 500; i += 2)
        zeilen << reihe(i, "alt");
    EXPECT_EQ(Befehl(s("SetModelle"), zeilen.join(Zeile)), s("<MML><SetModelleOK></MML>"));
    EXPECT_EQ(Anzahl(s("Modelle")), 250);
    EXPECT_EQ(Text(s("Modelle"), s("M000"), s("Baureihe")), s("alt"));
    EXPECT_EQ(Text(s("Modelle"), s("M498"), s("Baureihe")), s("alt"));

    Verweigere("UPDATE", s("Modelle"), s("M300"));
    zeilen.clear();
    for (int i = 0; i < 500; ++i)
        zeilen << reihe(i, "neu");
    EXPECT_EQ(Befehl(s("SetModelle"), zeilen.join(Zeile)), Fehler);
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    // The 250 stored and the 150 new ones before the refused row.
    EXPECT_EQ(Anzahl(s("Modelle")), 400);
    EXPECT_EQ(Anzahl(s("Modelle"), s("Baureihe = 'neu'")), 300);
    for (const char *id : {"M000", "M001", "M298", "M299"})
        EXPECT_EQ(Text(s("Modelle"), s(id), s("Baureihe")), s("neu")) << id;
    for (const char *id : {"M300", "M302", "M498"})
        EXPECT_EQ(Text(s("Modelle"), s(id), s("Baureihe")), s("alt")) << id;
    EXPECT_EQ(Anzahl(s("Modelle"), s("ID = 'M301'")), 0);
}
