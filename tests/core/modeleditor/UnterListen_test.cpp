/*
 * Runs the list, copy and delete calls of UnterListen against a test database and checks what ends
 * up in the tables. The tests build models and their sub-records through fabrik, make one or more
 * calls, and then read raw columns or count rows, so a wrong write shows up even if the lists
 * would hide it. Both sides are compared by ID, which is why the factory's returned IDs are kept
 * throughout. Values such as jetzt and helpers such as Roh, Anzahl and Bestand come from the
 * shared test base.
 */
#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/modeleditor/UnterListen.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"

using Zeile = UnterListen::Zeile;

class UnterListenTest : public ModelleAktionenTest
{
protected:
    // Reads the stored column directly, not through the class under test. NULL and an empty text
    // both come back as an empty string, so a test that must tell them apart has to call isNull()
    // on Roh() itself.
    QString Text(const char *tabelle, const QString &id, const char *spalte)
    {
        return Roh(s(tabelle), id, s(spalte)).toString();
    }
    // Converts the stored value before comparing, so expectations can be written as QDateTime
    // whatever form the column has. A NULL column gives an invalid QDateTime, which the life log
    // cases rely on.
    QDateTime Datum(const char *tabelle, const QString &id, const char *spalte)
    {
        return gb::DatumAusWert(Roh(s(tabelle), id, s(spalte)));
    }
    // Keeps the order of the rows, so comparing the result with a list of IDs checks sorting as
    // well as membership.
    QStringList Ids(const std::vector<Zeile> &zeilen)
    {
        QStringList ids;
        for (const Zeile &z : zeilen)
            ids << z.id;
        return ids;
    }
};

TEST_P(UnterListenTest, ListRowsShowPresetTextsAndDates)
{
    // Fixes the display format first, because expected cells such as 31.12.2019 depend on it.
    vorEin->SetDatumFormat(0);
    const QString m = fabrik->Modell();
    const QString aktion = fabrik->Vorgabe(s("Aktion"), s("Kauf"));
    const QString h1 = fabrik->Historie(m,
                                        {{s("Aktion"), aktion},
                                         {s("Datum"), ModellFabrik::Datum(2019, 12, 31, 8)},
                                         {s("Titel"), s("Neu")},
                                         {s("Textfeld"), s("a")}});
    // This entry points to an action that has no preset and carries a date in 1700. Both cells
    // must come out empty, and the row itself must still be listed.
    const QString h2 = fabrik->Historie(
        m, {{s("Aktion"), s("gibt es nicht")}, {s("Datum"), ModellFabrik::Datum(1700, 1, 1, 8)}});
    // An entry under another model, which must not turn up in the list for m.
    fabrik->Historie(fabrik->Modell());
    const std::vector<Zeile> hist = UnterListen(db()).HistorieZeilen(m);
    // The entry of 2019 is expected before the one of 1700, so the rows are not sorted by
    // ascending date.
    ASSERT_EQ(Ids(hist), (QStringList {h1, h2}));
    EXPECT_EQ(hist[0].zellen, (QStringList {s("Kauf"), s("31.12.2019"), s("Neu"), s("a")}));
    EXPECT_EQ(hist[1].zellen.mid(0, 2), (QStringList {QString(), QString()}));

    const QString lack = fabrik->Vorgabe(s("Lackierung"), s("grün"));
    fabrik->Leben(m,
                  {{s("Dienststelle"), s("Bw Hof")},
                   {s("VonDatum"), ModellFabrik::Datum(1961, 5, 1, 8)},
                   {s("BisDatum"), ModellFabrik::KeinDatum()},
                   {s("Lackierung"), lack},
                   {s("Textfeld"), s("zwei\nZeilen")}});
    const std::vector<Zeile> leben = UnterListen(db()).LebenZeilen(m);
    ASSERT_EQ(leben.size(), 1u);
    // The end date set to KeinDatum shows as an empty cell, the paint ID is replaced by its preset
    // text, and the line break in the text is kept.
    EXPECT_EQ(leben[0].zellen,
              (QStringList {s("Bw Hof"), s("01.05.1961"), QString(), s("grün"), QString(),
                            QString(), s("zwei\nZeilen")}));

    // The first cell is a label chosen from Art: 1 gives URL, 4 gives Notice, and 7 has no label
    // and gives an empty cell. The raw Art and the address travel separately in weitere.
    for (int art : {1, 4, 7})
        fabrik->Doku(m, {{s("Art"), art}, {s("Titel"), s("T%1").arg(art)}, {s("URL"), s("u")}});
    const std::vector<Zeile> doku = UnterListen(db()).DokuZeilen(m);
    ASSERT_EQ(doku.size(), 3u);
    EXPECT_EQ(doku[0].zellen, (QStringList {s("URL"), s("T1"), QString()}));
    EXPECT_EQ(doku[0].weitere.mid(0, 2), (QStringList {s("1"), s("u")}));
    EXPECT_EQ(doku[1].zellen.at(0), s("Notice"));
    EXPECT_EQ(doku[2].zellen.at(0), QString());
    EXPECT_TRUE(UnterListen(db()).FunktionZeilen(m).empty());
    EXPECT_TRUE(UnterListen(db()).ZugZeilen(m).empty());
}

TEST_P(UnterListenTest, AHistoryEntryIsCopiedWithItsSpareParts)
{
    const QString a = fabrik->Modell();
    const QString b = fabrik->Modell();
    const QString h = fabrik->Historie(a,
                                       {{s("Titel"), s("Umbau")},
                                        {s("TextStyled"), s("{\\rtf1 x}")},
                                        {s("Datum"), ModellFabrik::Datum(2001, 2, 3)}});
    fabrik->Ersatzteil(h, {{s("Anzahl"), 2}, {s("Preis"), 1250}, {s("ArtikelNummer"), s("A1")}});
    fabrik->Ersatzteil(h, {{s("Anzahl"), 1}, {s("Preis"), 99}});
    // Row counts per table, taken before the copy so that the growth can be checked at the end.
    const auto vorher = Bestand();

    const QString neu = UnterListen(db()).KopiereHistorie(h, b);
    ASSERT_FALSE(neu.isEmpty());
    EXPECT_NE(neu, h);
    EXPECT_EQ(Text("Historie", neu, "ModellID"), b);
    EXPECT_EQ(Text("Historie", neu, "Titel"), s("Umbau"));
    EXPECT_EQ(Text("Historie", neu, "TextStyled"), s("{\\rtf1 x}"));
    EXPECT_EQ(Datum("Historie", neu, "Datum"), QDateTime(QDate(2001, 2, 3), QTime(0, 0)));
    // Only the change date is set to the current time. Eingearbeitet gets a date in 1715 instead,
    // so the two must not be filled alike.
    EXPECT_EQ(Datum("Historie", neu, "Eingearbeitet").date().year(), 1715);
    EXPECT_EQ(Datum("Historie", neu, "Geaendert"), jetzt);
    EXPECT_EQ(Anzahl(s("ErsatzTeile"), s("HistorieID = ?"), {neu}), 2);
    // Matching all three values in one condition proves that they stayed together on one copied
    // part, which the plain count of 2 cannot show.
    EXPECT_EQ(Anzahl(s("ErsatzTeile"),
                     s("HistorieID = ? and Preis = 1250 and Anzahl = 2 and "
                       "ArtikelNummer = 'A1'"),
                     {neu}),
              1);
    // The source is unchanged.
    EXPECT_EQ(Anzahl(s("ErsatzTeile"), s("HistorieID = ?"), {h}), 2);
    EXPECT_EQ(Anzahl(s("Historie")), vorher.value(s("Historie")) + 1);

    // A record deleted since it was put on the clipboard, or an empty ID, copies nothing.
    const auto danach = Bestand();
    EXPECT_EQ(UnterListen(db()).KopiereHistorie(s("404"), b), QString());
    EXPECT_EQ(UnterListen(db()).KopiereHistorie(QString(), b), QString());
    EXPECT_EQ(UnterListen(db()).KopiereFunktion(s("404"), b), QString());
    EXPECT_EQ(UnterListen(db()).KopiereLeben(s("404"), b), QString());
    EXPECT_EQ(UnterListen(db()).KopiereZug(QString(), b), QString());
    EXPECT_EQ(Bestand(), danach);
}

TEST_P(UnterListenTest, FunctionsAndTrainsAreCopiedWholeUnderTheModel)
{
    const QString a = fabrik->Modell();
    const QString b = fabrik->Modell();
    const QString f = fabrik->Funktion(a, {{s("Nummer"), s("F3")}, {s("Wert"), s("Licht")}});
    const QString z = fabrik->Zug(
        a,
        {{s("WagenNr"), s("7")}, {s("Titel"), s("Rheingold")}, {s("TextStyled"), s("{\\rtf1 y}")}});
    const QString f2 = UnterListen(db()).KopiereFunktion(f, b);
    EXPECT_EQ(Text("Funktionen", f2, "ModellID"), b);
    EXPECT_EQ(Text("Funktionen", f2, "Nummer"), s("F3"));
    EXPECT_EQ(Text("Funktionen", f2, "Wert"), s("Licht"));
    EXPECT_EQ(Datum("Funktionen", f2, "Geaendert"), jetzt);
    // Here source and target are the same model, so the original and the copy end up side by side
    // and the count is 2.
    const QString z2 = UnterListen(db()).KopiereZug(z, a);
    EXPECT_EQ(Text("Zugbildung", z2, "ModellID"), a);
    EXPECT_EQ(Text("Zugbildung", z2, "Titel"), s("Rheingold"));
    EXPECT_EQ(Text("Zugbildung", z2, "TextStyled"), s("{\\rtf1 y}"));
    EXPECT_EQ(Anzahl(s("Zugbildung"), s("ModellID = ?"), {a}), 2);
}

TEST_P(UnterListenTest, ALifeLogCopyContinuesThePeriod)
{
    // One source period and the period its copy must get. Of the new end date only the year is
    // compared.
    struct Fall
    {
        QString von, bis; // stored texts; empty for NULL
        QDateTime neuVon;
        int neuBisJahr; // 0 for NULL
    };
    const QString kein = ModellFabrik::KeinDatum();
    // With both dates set, the copy starts the day after the old end: 30.09.1975 gives 01.10.1975,
    // and 28.02.2004 gives 29.02.2004 because of the leap year. With an end of KeinDatum or NULL
    // there is nothing to continue from, so the start stays at 01.01.1990, and a NULL end stays
    // NULL. With a NULL start nothing is shifted, and the end of 1980 is copied as it is.
    const Fall faelle[] = {
        {ModellFabrik::Datum(1961, 5, 1), ModellFabrik::Datum(1975, 9, 30),
         QDateTime(QDate(1975, 10, 1), QTime(0, 0)), 1715},
        {ModellFabrik::Datum(2003, 1, 1), ModellFabrik::Datum(2004, 2, 28),
         QDateTime(QDate(2004, 2, 29), QTime(0, 0)), 1715},
        {ModellFabrik::Datum(1990, 1, 1), kein, QDateTime(QDate(1990, 1, 1), QTime(0, 0)), 1715},
        {ModellFabrik::Datum(1990, 1, 1), QString(), QDateTime(QDate(1990, 1, 1), QTime(0, 0)), 0},
        {QString(), ModellFabrik::Datum(1980, 1, 1), QDateTime(), 1980},
    };
    const QString m = fabrik->Modell();
    for (const Fall &fall : faelle) {
        gb::DatabaseRow felder {{s("Dienststelle"), s("Bw")}};
        // An empty text in the table of cases is bound as a real NULL, not as an empty string.
        felder.append({s("VonDatum"), fall.von.isEmpty() ? QVariant() : QVariant(fall.von)});
        felder.append({s("BisDatum"), fall.bis.isEmpty() ? QVariant() : QVariant(fall.bis)});
        const QString quelle = fabrik->Leben(m, felder);
        const QString neu = UnterListen(db()).KopiereLeben(quelle, m);
        ASSERT_FALSE(neu.isEmpty());
        const std::string fallText = (fall.von + s(" ") + fall.bis).toStdString();
        EXPECT_EQ(Datum("Lebenslauf", neu, "VonDatum"), fall.neuVon) << fallText;
        const QDateTime bis = Datum("Lebenslauf", neu, "BisDatum");
        EXPECT_EQ(bis.isValid() ? bis.date().year() : 0, fall.neuBisJahr) << fallText;
        EXPECT_EQ(Text("Lebenslauf", neu, "Dienststelle"), s("Bw"));
        // These entries have no picture, so the copy must not get a picture change date. The next
        // test covers the opposite case.
        EXPECT_TRUE(Roh(s("Lebenslauf"), neu, s("BildGeaendert")).isNull());
    }
}

TEST_P(UnterListenTest, ALifeLogCopyOwnsItsPicture)
{
    const QString m = fabrik->Modell();
    const QString quelle = fabrik->Leben(m,
                                         {{s("BildPNG"), fabrik->Bild(BildDaten(Qt::red))},
                                          {s("BildJPEG"), fabrik->Bild(BildDaten(Qt::red, "JPEG"))},
                                          {s("BildPfad"), s("/weg/bild.png")}});
    const QString neu = UnterListen(db()).KopiereLeben(quelle, m);
    EXPECT_EQ(Text("Lebenslauf", neu, "BildPfad"), s("/weg/bild.png"));
    EXPECT_EQ(Datum("Lebenslauf", neu, "BildGeaendert"), jetzt);
    EXPECT_EQ(Datum("Lebenslauf", neu, "BildEingearbeitet").date().year(), 1715);
    if (pg()) {
        // The raw column values must differ here, since a value shared by both records would tie
        // the copy's picture to the source.
        EXPECT_NE(Roh(s("Lebenslauf"), neu, s("BildPNG")),
                  Roh(s("Lebenslauf"), quelle, s("BildPNG")));
    }
    // The source is deleted before the picture is loaded, so the load succeeds only if the copy
    // has picture data of its own.
    UnterListen(db()).LoescheLeben({quelle});
    gb::RowSet rs = DBInterface::DBSelLebenID(GlobaleDaten::DB(), neu);
    ASSERT_FALSE(rs.AfterLastRow());
    const QImage bild = Hilfsroutinen::BildLaden(rs, s("Bild"), false);
    rs.Close();
    ASSERT_FALSE(bild.isNull());
    // On PostgreSQL both stored forms are JPEG, which may shift a colour a little.
    EXPECT_GE(bild.pixelColor(2, 2).red(), 245);
    EXPECT_LE(bild.pixelColor(2, 2).green(), 10);
}

TEST_P(UnterListenTest, TakingOverFunctionsAddsToThoseThere)
{
    const QString ziel = fabrik->Modell();
    const QString decoder = fabrik->Vorgabe(s("Decoder"), s("D1"));
    const QString protokoll = fabrik->Vorgabe(s("Protokoll"), s("DCC"));
    const QString quelle = fabrik->Modell({{s("Decoder"), decoder}, {s("Protokoll"), protokoll}});
    for (int i = 0; i < 3; ++i)
        fabrik->Funktion(ziel, {{s("Nummer"), s("F%1").arg(i)}});
    fabrik->Funktion(quelle, {{s("Nummer"), s("F0")}});
    fabrik->Funktion(quelle, {{s("Nummer"), s("F9")}});
    // The target holds F0 to F2 and the source F0 and F9. Both are added without merging equal
    // numbers, so the target has 3 + 2 = 5 functions and F0 twice, while the source keeps its 2.
    EXPECT_EQ(UnterListen(db()).KopiereFunktionen(quelle, ziel), 2);
    EXPECT_EQ(Anzahl(s("Funktionen"), s("ModellID = ?"), {ziel}), 5);
    EXPECT_EQ(Anzahl(s("Funktionen"), s("ModellID = ?"), {quelle}), 2);
    EXPECT_EQ(Anzahl(s("Funktionen"), s("ModellID = ? and Nummer = 'F0'"), {ziel}), 2);

    // The result is read by position: 0 is the decoder and 3 the protocol, and a field that was
    // never set gives an empty string. An unknown model gives no value at all, so check before
    // dereferencing.
    const auto daten = UnterListen(db()).FunkDaten(quelle);
    ASSERT_TRUE(daten.has_value());
    EXPECT_EQ((*daten)[0], decoder);
    EXPECT_EQ((*daten)[1], QString());
    EXPECT_EQ((*daten)[3], protokoll);
    EXPECT_FALSE(UnterListen(db()).FunkDaten(s("404")).has_value());
}

TEST_P(UnterListenTest, DeletesTakeExactlyTheChosenRecordsAndLogWhatSyncNeeds)
{
    const QString m = fabrik->Modell();
    QStringList hist, leben, funk, zug, doku;
    for (int i = 0; i < 5; ++i) {
        hist << fabrik->Historie(m);
        leben << fabrik->Leben(m);
        funk << fabrik->Funktion(m);
        zug << fabrik->Zug(m);
        doku << fabrik->Doku(m);
    }
    // Both parts hang on an entry that is about to be deleted. They must go with it and be logged
    // one by one.
    fabrik->Ersatzteil(hist[1]);
    fabrik->Ersatzteil(hist[1]);
    const QStringList weg = {hist[0], hist[1], hist[4]};
    UnterListen(db()).LoescheHistorien(weg);
    EXPECT_EQ(Ids(UnterListen(db()).HistorieZeilen(m)), (QStringList {hist[2], hist[3]}));
    EXPECT_EQ(Anzahl(s("ErsatzTeile")), 0);
    EXPECT_EQ(Anzahl(s("Geloescht"), s("LoeschTabelle = 'Historie'")), 3);
    // The log spells this name Ersatzteile, unlike the table name ErsatzTeile used in the count
    // above.
    EXPECT_EQ(Anzahl(s("Geloescht"), s("LoeschTabelle = 'Ersatzteile'")), 2);

    UnterListen(db()).LoescheLeben({leben[0], leben[2], leben[3]});
    EXPECT_EQ(Ids(UnterListen(db()).LebenZeilen(m)), (QStringList {leben[1], leben[4]}));
    EXPECT_EQ(Anzahl(s("Geloescht"), s("LoeschTabelle = 'Lebenslauf'")), 3);

    // Deleting functions, trains and documents must leave the deletion log as it is, unlike
    // history and life log entries, so its size is taken before and compared after.
    const int log = Anzahl(s("Geloescht"));
    UnterListen(db()).LoescheFunktionen({funk[1]});
    UnterListen(db()).LoescheZuege({zug[0], zug[4]});
    UnterListen(db()).LoescheDokus({doku[2]});
    EXPECT_EQ(UnterListen(db()).FunktionZeilen(m).size(), 4u);
    EXPECT_EQ(UnterListen(db()).ZugZeilen(m).size(), 3u);
    EXPECT_EQ(UnterListen(db()).DokuZeilen(m).size(), 4u);
    EXPECT_EQ(Anzahl(s("Geloescht")), log);
}

INSTANTIATE_BOTH_KINDS(UnterListenTest);
