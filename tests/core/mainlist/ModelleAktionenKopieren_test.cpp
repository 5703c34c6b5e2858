/*
 * Checks that copying a model takes along everything that hangs under it. The helpers read whole
 * rows back into maps, so one comparison covers each column of the schema and a test names just
 * the columns that must differ from the source. Tests on the database build rows through fabrik,
 * call TiefeKopie and then compare rows, counts and the trace from Spur. The list tests go through
 * Aktionen, where the selection or a given ID picks the source and a hook counts the rebuilds.
 * Where pictures are large objects, the tests also check that a copy has objects of its own.
 */
#include "ModelleAktionenTestBasis.h"

#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"

using namespace ModelleAktionen;

TEST(ModelleAktionenNummer, WholeNumbersRiseByOneEverythingElseStays)
{
    // Each pair is input and expected output. 0815 gives 816, so leading zeros are lost; -1 gives
    // 0 and -0 gives 1. The long row of nines lies above the range of a 64-bit integer, so a
    // conversion to qint64 would not pass this case. A text that is not a whole number comes back
    // unchanged, blanks included.
    const std::pair<const char *, const char *> faelle[] = {
        {"41", "42"},    {"0815", "816"},
        {"0", "1"},      {"000", "1"},
        {"999", "1000"}, {" 41 ", "42"},
        {"+7", "8"},     {"-5", "-4"},
        {"-1", "0"},     {"-0", "1"},
        {"-100", "-99"}, {"99999999999999999999", "100000000000000000000"},
        {"A41", "A41"},  {"41a", "41a"},
        {"4.5", "4.5"},  {"1e3", "1e3"},
        {"4 1", "4 1"},  {"", ""},
        {"  ", "  "},    {"-", "-"},
        {"+", "+"},      {"\xd9\xa3", "\xd9\xa3"}, // a digit, but not one of 0 to 9
    };
    for (const auto &[ein, aus] : faelle)
        EXPECT_EQ(ErhoeheNummer(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;
}

// The tests branch on pg() where the storage of pictures differs: there a picture column holds the
// number of a large object, otherwise the picture's bytes.
class ModelleKopierenTest : public ModelleAktionenTest
{
protected:
    // The two values that the dates of a copy are reset to, in the text form that Reihe produces,
    // so they compare directly with its map.
    QString Ungueltig() const { return ModellFabrik::KeinDatum(); }
    QString Heute() const { return gb::DatumText(jetzt); }

    // Every column of the table for one row, the dates as stored text, NULL as an invalid
    // QVariant.
    QMap<QString, QVariant> Reihe(const QString &tabelle, const QString &id)
    {
        // The column list comes from DBSchema, so a column added to the schema joins the
        // comparisons by itself, and a copy that forgets it shows up wherever the source holds a
        // value.
        const DBSchema::Tabelle &t = DBSchema::Tabelle_(tabelle);
        gb::RowSet rs = db().SQLSelect(s("select * from %1 where ID = ?").arg(tabelle), {id});
        QMap<QString, QVariant> out;
        // No such row gives an empty map. An existing row has a key for each column, even where
        // the column is NULL, so the two cases stay apart.
        if (rs.AfterLastRow())
            return out;
        // Types not named below, Blob among them, fall to the last branch and are kept as text.
        // For a picture on the server that text is the object's number, which is why
        // VergleicheKopie reads pictures by other means.
        for (const DBSchema::Spalte &c : t.spalten) {
            // NULL is tested before the typed getters, so that an empty column is not mistaken for
            // 0, false or an empty text.
            if (rs.IsNull(c.name))
                out.insert(c.name, QVariant());
            else if (c.typ == s("Date"))
                out.insert(c.name, gb::DatumText(rs.Date(c.name)));
            else if (c.typ == s("Boolean"))
                out.insert(c.name, rs.Boolean(c.name));
            else if (c.typ == s("Double"))
                out.insert(c.name, rs.Double(c.name));
            else if (c.typ == s("Integer") || c.typ == s("SmallInt"))
                out.insert(c.name, rs.Integer(c.name));
            else
                out.insert(c.name, rs.Value(c.name).toString());
        }
        return out;
    }
    // The IDs under one parent in ascending order. As new IDs keep rising, element i of a copy's
    // children can be paired with the i-th child of the source. Spare parts hang under a history
    // entry and need HistorieID as spalte.
    QStringList Kinder(const QString &tabelle, const QString &eltern,
                       const char *spalte = "ModellID")
    {
        QStringList out;
        gb::RowSet rs = db().SQLSelect(
            s("select ID from %1 where %2 = ? order by ID").arg(tabelle, s(spalte)), {eltern});
        for (; !rs.AfterLastRow(); rs.MoveNext())
            out << rs.Text(s("ID"));
        return out;
    }
    // A copied row against its source: the columns named in anders hold the given values,
    // the picture columns in bilder hold the source's content in objects of their own, and
    // every other column equals the source's.
    void VergleicheKopie(const QString &tabelle, const QString &quelle, const QString &kopie,
                         const QMap<QString, QVariant> &anders, const QStringList &bilder = {})
    {
        SCOPED_TRACE((tabelle + s(" ") + quelle + s(" -> ") + kopie).toStdString());
        const QMap<QString, QVariant> q = Reihe(tabelle, quelle);
        const QMap<QString, QVariant> k = Reihe(tabelle, kopie);
        // ASSERT leaves only this helper; the calling test goes on. A missing copy gives one clear
        // failure here instead of a mismatch per filled column.
        ASSERT_FALSE(k.isEmpty());
        // The loop runs over the source's columns, so the source row must still exist at this
        // point; an empty map would leave nothing to compare.
        for (auto it = q.cbegin(); it != q.cend(); ++it) {
            const QString &spalte = it.key();
            SCOPED_TRACE(spalte.toStdString());
            // anders is looked up before bilder, so a column named in both is held to the value in
            // anders. An invalid QVariant there demands NULL in the copy.
            if (anders.contains(spalte)) {
                EXPECT_EQ(k.value(spalte), anders.value(spalte));
            } else if (bilder.contains(spalte)) {
                EXPECT_EQ(Gespeichert(tabelle, kopie, spalte),
                          Gespeichert(tabelle, quelle, spalte));
                // On the server the raw value is the object's number. Equal numbers would mean one
                // object shared by two rows, and deleting the source would take the copy's picture
                // with it. A column listed in bilder must hold a picture in the source: two NULLs
                // would be equal and fail here.
                if (pg()) {
                    EXPECT_NE(Roh(tabelle, kopie, spalte), Roh(tabelle, quelle, spalte));
                }
            } else {
                EXPECT_EQ(k.value(spalte), it.value());
            }
        }
    }

    // A model with a distinct value in every column, its pictures in both encodings and the
    // given numbers.
    QString VollesModell(const QString &sammlung, const QString &serie)
    {
        const DBSchema::Tabelle &t = DBSchema::Tabelle_(s("Modelle"));
        gb::DatabaseRow felder;
        int i = 0;
        for (const DBSchema::Spalte &c : t.spalten) {
            // i counts the skipped ID column too, so a value tells the position of its column: the
            // seventh gets v7- and its name, 1007, 7.25 or false, depending on its type. A date in
            // the tenth is 13 February 2001. Text or number columns swapped by the copy therefore
            // show up.
            ++i;
            if (c.name == s("ID"))
                continue;
            // Picture columns take their red share from i, so they differ in colour. For a type
            // that no branch handles, SmallInt for one, w stays invalid and is appended that way.
            QVariant w;
            if (c.typ == s("VarChar"))
                w = s("v%1-").arg(i) + c.name;
            else if (c.typ == s("Integer"))
                w = 1000 + i;
            else if (c.typ == s("Double"))
                w = i + 0.25;
            else if (c.typ == s("Boolean"))
                w = i % 2 == 0;
            else if (c.typ == s("Date"))
                w = gb::DatumText(QDateTime(QDate(2001, 2, 3).addDays(i), QTime(4, 5, 6)));
            else if (c.typ == s("Blob"))
                w = fabrik->Bild(BildDaten(QColor(i * 2, 100, 200),
                                           c.name.endsWith(s("JPEG")) ? "JPEG" : "PNG"));
            felder.append({c.name, w});
        }
        // The loop has already given these two columns a value, so they stand twice in felder. The
        // expectation that 41 becomes 42 rests on the later entry winning.
        felder.append({s("SammlungsNummer"), sammlung});
        felder.append({s("SerienNummer"), serie});
        return fabrik->Modell(felder);
    }
};

TEST_P(ModelleKopierenTest, TheCopyHoldsEveryColumnAndPicturesOfItsOwn)
{
    const QString quelle = VollesModell(s("41"), s("0815"));
    const QMap<QString, QVariant> vorher = Reihe(s("Modelle"), quelle);
    const QString kopie = TiefeKopie(db(), quelle);
    ASSERT_FALSE(kopie.isEmpty());
    EXPECT_GT(kopie, quelle);

    // Whatever is not listed here or in bilder must equal the source. 41 rises to 42 and 0815 to
    // 816, Geaendert takes the fixture's current time, Eingearbeitet the no-date value, and the
    // two path columns must come out NULL.
    QMap<QString, QVariant> anders = {{s("ID"), kopie},
                                      {s("Eingearbeitet"), Ungueltig()},
                                      {s("Geaendert"), Heute()},
                                      {s("SammlungsNummer"), s("42")},
                                      {s("SerienNummer"), s("816")},
                                      {s("BildPfadAbsolut"), QVariant()},
                                      {s("BildPfadShell"), QVariant()}};
    QStringList bilder;
    for (int n = 1; n <= 4; ++n) {
        anders.insert(s("Bild%1Geaendert").arg(n), Heute());
        anders.insert(s("Bild%1Eingearbeitet").arg(n), Ungueltig());
        bilder << s("Bild%1PNG").arg(n) << s("Bild%1JPEG").arg(n);
    }
    VergleicheKopie(s("Modelle"), quelle, kopie, anders, bilder);
    // Equal contents could also mean that both sides are empty, so one picture is checked to be
    // there at all.
    EXPECT_FALSE(Gespeichert(s("Modelle"), kopie, s("Bild2JPEG")).isEmpty());
    // Copying must not write to the source, neither to its numbers nor to its dates.
    EXPECT_EQ(Reihe(s("Modelle"), quelle), vorher);

    // The copy's pictures outlive the source.
    LoescheModelle(db(), {quelle});
    for (const QString &b : std::as_const(bilder))
        EXPECT_FALSE(Gespeichert(s("Modelle"), kopie, b).isEmpty()) << b.toStdString();

    // A second copy of the same source takes the same raised numbers.
    const QString zweite = TiefeKopie(db(), kopie);
    // The row copied here is the first copy, which already holds 42, so the number rises once more
    // to 43.
    EXPECT_EQ(Reihe(s("Modelle"), zweite).value(s("SammlungsNummer")), s("43"));
}

// A source with almost nothing in it: NULL has to arrive as NULL, not as an empty text.
TEST_P(ModelleKopierenTest, EmptyColumnsStayEmptyAndOtherTextsAreNotRaised)
{
    const QString quelle = fabrik->Modell({{s("SammlungsNummer"), s("A41")}});
    const QString kopie = TiefeKopie(db(), quelle);
    const QMap<QString, QVariant> k = Reihe(s("Modelle"), kopie);
    EXPECT_EQ(k.value(s("SammlungsNummer")), s("A41"));
    EXPECT_EQ(k.value(s("SerienNummer")), QVariant());
    EXPECT_EQ(k.value(s("Textfeld")), QVariant());
    EXPECT_EQ(k.value(s("Bild1PNG")), QVariant());
    // In Modelle the picture date is set even where the slot has no picture. Lebenslauf rows
    // behave differently: without a picture their picture dates become NULL.
    EXPECT_EQ(k.value(s("Bild1Geaendert")), Heute());
    EXPECT_EQ(k.value(s("Anzahl")), qint64(1));
    const QString zweite = TiefeKopie(db(), quelle);
    // A text that is not a whole number is not made unique, so both copies carry A41 and are told
    // apart by their IDs.
    EXPECT_EQ(Reihe(s("Modelle"), zweite).value(s("SammlungsNummer")), s("A41"));
    EXPECT_NE(zweite, kopie);
}

// Builds one source with each kind of sub-record and checks the copy's counts, order, content and
// trace. The values differ from row to row, so a copy that takes the wrong row or skips a filled
// column is noticed.
TEST_P(ModelleKopierenTest, EverySubRecordIsCopiedCompletelyInOrderWithNewIds)
{
    ModellFabrik &F = *fabrik;
    const QString m = F.Modell();
    const QString hersteller = F.Vorgabe(s("Hersteller"), s("Märklin"));
    const QString h1 = F.Historie(m,
                                  {{s("Aktion"), s("Umbau")},
                                   {s("Datum"), ModellFabrik::Datum(2020, 5, 6, 7, 8)},
                                   {s("Titel"), s("Digital")},
                                   {s("Textfeld"), s("neuer Decoder")},
                                   {s("TextStyled"), s("{\\rtf1 neuer Decoder}")}});
    QStringList teile;
    // Three parts under the first entry and none under the second. Quantity, article number, price
    // and text change with i, so a swapped or repeated part cannot match.
    for (int i = 0; i < 3; ++i)
        teile << F.Ersatzteil(h1,
                              {{s("Anzahl"), 2 + i},
                               {s("Art"), s("Decoder")},
                               {s("ArtikelNummer"), s("60%1").arg(i)},
                               {s("Hersteller"), hersteller},
                               {s("Preis"), 123456 + i},
                               {s("Textfeld"), s("Teil %1").arg(i)},
                               {s("TextStyled"), s("styled %1").arg(i)}});
    const QString h2 = F.Historie(m, {{s("Aktion"), s("Wartung")}});
    const QString l1 = F.Leben(m,
                               {{s("BildPNG"), F.Bild(BildDaten(Qt::blue))},
                                {s("BildJPEG"), F.Bild(BildDaten(Qt::blue, "JPEG"))},
                                {s("BildPfad"), s("/bilder/leben.png")},
                                {s("BildEingearbeitet"), ModellFabrik::Datum(2019, 1, 1)},
                                {s("BildGeaendert"), ModellFabrik::Datum(2019, 2, 2)},
                                {s("VonDatum"), ModellFabrik::Datum(1950, 1, 1)},
                                {s("BisDatum"), ModellFabrik::Datum(1960, 1, 1)},
                                {s("Dienststelle"), s("Bw Köln")},
                                {s("Einsatz"), s("Schnellzug")},
                                {s("Lackierung"), s("grün")},
                                {s("Umbauten"), s("Witte-Bleche")}});
    const QString l2 = F.Leben(m,
                               {{s("BildPfad"), s("/bilder/nur-pfad.png")},
                                {s("BildGeaendert"), ModellFabrik::Datum(2019, 2, 2)}});
    const QString z1 = F.Zug(m,
                             {{s("Zug"), s("Rheingold")},
                              {s("WagenNr"), s("3")},
                              {s("Titel"), s("Zug")},
                              {s("Textfeld"), s("t")}});
    // This row gets a picture although its Art is 1, so that the copy has something to leave out.
    const QString dUrl = F.Doku(m,
                                {{s("Art"), 1},
                                 {s("Titel"), s("Seite")},
                                 {s("URL"), s("https://example.org")},
                                 {s("BildPNG"), F.Bild(BildDaten(Qt::gray))}});
    const QString dBild = F.Doku(m,
                                 {{s("Art"), 3},
                                  {s("Titel"), s("Foto")},
                                  {s("BildPNG"), F.Bild(BildDaten(Qt::green))},
                                  {s("BildJPEG"), F.Bild(BildDaten(Qt::green, "JPEG"))},
                                  {s("DateiPfadAbs"), s("/bilder/foto.png")},
                                  {s("DateiPfadShell"), s("'/bilder/foto.png'")}});
    const QString f1 = F.Funktion(m,
                                  {{s("Funktion"), s("Licht")},
                                   {s("Nummer"), s("F0")},
                                   {s("Wert"), s("an")},
                                   {s("TextStyled"), s("x")}});
    const QString f2 = F.Funktion(m, {{s("Funktion"), s("Sound")}, {s("Nummer"), s("F1")}});
    // Another model's rows are not taken along.
    const QString anderes = F.Modell();
    F.Historie(anderes);
    F.Funktion(anderes);

    // Cleared so that the exact list of trace lines below starts with the copy.
    SpurLeeren();
    const QString k = TiefeKopie(db(), m);
    ASSERT_FALSE(k.isEmpty());

    const QStringList kh = Kinder(s("Historie"), k);
    // The sizes are checked with ASSERT because the lists are indexed further down; with a row
    // missing, the test would read past the end of a list.
    ASSERT_EQ(kh.size(), 2);
    const QStringList kt = Kinder(s("ErsatzTeile"), kh[0], "HistorieID");
    ASSERT_EQ(kt.size(), 3);
    EXPECT_TRUE(Kinder(s("ErsatzTeile"), kh[1], "HistorieID").isEmpty());
    const QStringList kl = Kinder(s("Lebenslauf"), k);
    const QStringList kz = Kinder(s("Zugbildung"), k);
    const QStringList kd = Kinder(s("Dokumente"), k);
    const QStringList kf = Kinder(s("Funktionen"), k);
    ASSERT_EQ(kl.size(), 2);
    ASSERT_EQ(kz.size(), 1);
    ASSERT_EQ(kd.size(), 2);
    ASSERT_EQ(kf.size(), 2);

    // IDs are drawn in the order of copying: an entry, its parts, the next entry, and so on.
    const QStringList reihenfolge
        = QStringList {k, kh[0]} + kt + QStringList {kh[1]} + kl + kz + kd + kf;
    // Compared as numbers, since as texts 10 would come before 9. The list has 13 IDs, so 12
    // neighbouring pairs are checked.
    for (int i = 1; i < reihenfolge.size(); ++i)
        EXPECT_LT(reihenfolge[i - 1].toLongLong(), reihenfolge[i].toLongLong()) << i;

    // The two dates that a copied row resets. Zugbildung and Dokumente are compared with an empty
    // map instead, so apart from ID, parent and pictures they must equal the source.
    const QMap<QString, QVariant> datum
        = {{s("Eingearbeitet"), Ungueltig()}, {s("Geaendert"), Heute()}};
    // Adds the two columns that differ in each copied sub-record, its own ID and that of its new
    // parent. The map is taken by value, so datum stays unchanged for the next call.
    auto mit = [&](QMap<QString, QVariant> m2, const QString &id, const char *eltern,
                   const QString &elternID) {
        m2.insert(s("ID"), id);
        m2.insert(s(eltern), elternID);
        return m2;
    };
    VergleicheKopie(s("Historie"), h1, kh[0], mit(datum, kh[0], "ModellID", k));
    VergleicheKopie(s("Historie"), h2, kh[1], mit(datum, kh[1], "ModellID", k));
    for (int i = 0; i < 3; ++i) // quantity and maker included
        VergleicheKopie(s("ErsatzTeile"), teile[i], kt[i], mit(datum, kt[i], "HistorieID", kh[0]));
    auto lebenMit = mit(datum, kl[0], "ModellID", k);
    // This row has a picture, so its picture dates are reset: 1 January 2019 becomes the no-date
    // value and 2 February 2019 the current time.
    lebenMit.insert(s("BildEingearbeitet"), Ungueltig());
    lebenMit.insert(s("BildGeaendert"), Heute());
    VergleicheKopie(s("Lebenslauf"), l1, kl[0], lebenMit, {s("BildPNG"), s("BildJPEG")});
    // Only a path: the path goes along, no picture dates without a picture.
    auto nurPfad = mit(datum, kl[1], "ModellID", k);
    // The source holds 2 February 2019 in BildGeaendert; the copy must hold NULL, neither that
    // date nor today's.
    nurPfad.insert(s("BildEingearbeitet"), QVariant());
    nurPfad.insert(s("BildGeaendert"), QVariant());
    VergleicheKopie(s("Lebenslauf"), l2, kl[1], nurPfad);
    VergleicheKopie(s("Zugbildung"), z1, kz[0], mit({}, kz[0], "ModellID", k));
    // A URL document never carries a picture, whatever its columns hold.
    auto url = mit({}, kd[0], "ModellID", k);
    url.insert(s("BildPNG"), QVariant());
    VergleicheKopie(s("Dokumente"), dUrl, kd[0], url);
    VergleicheKopie(s("Dokumente"), dBild, kd[1], mit({}, kd[1], "ModellID", k),
                    {s("BildPNG"), s("BildJPEG")});
    VergleicheKopie(s("Funktionen"), f1, kf[0], mit(datum, kf[0], "ModellID", k));
    VergleicheKopie(s("Funktionen"), f2, kf[1], mit(datum, kf[1], "ModellID", k));

    // The spare-part lines come once per history entry, not per part: the first pair stands for
    // three parts, the second for none. A step added to the copy or moved within it changes this
    // list.
    EXPECT_EQ(Spur(),
              (QStringList {s("Modelle kopieren"), s("Bilder bearbeiten"), s("Historie kopieren"),
                            s("Ersatzteil kopieren"), s("Ersatzteil kopieren beendet"),
                            s("Ersatzteil kopieren"), s("Ersatzteil kopieren beendet"),
                            s("Historie kopieren beendet"), s("Lebenslauf kopieren"),
                            s("Lebenslauf kopieren beendet"), s("Zug kopieren"),
                            s("Zug kopieren beendet"), s("Dokumente kopieren"),
                            s("Dokumente kopieren beendet"), s("Funktion kopieren"),
                            s("Funktion kopieren beendet"), s("Modelle kopieren beenden")}));

    // The source is as it was, and deleting it leaves the copies' pictures readable.
    EXPECT_EQ(Kinder(s("Historie"), m), (QStringList {h1, h2}));
    LoescheModelle(db(), {m});
    EXPECT_EQ(Gespeichert(s("Lebenslauf"), kl[0], s("BildJPEG")), BildDaten(Qt::blue, "JPEG"));
    EXPECT_EQ(Gespeichert(s("Dokumente"), kd[1], s("BildPNG")), BildDaten(Qt::green));
}

// Damaged content must not abort a copy. Each kind is planted once: undecodable bytes, references
// without a target, a missing large object on the server and a spare part without its entry.
TEST_P(ModelleKopierenTest, BadPicturesAndDanglingReferencesStillGiveACompleteCopy)
{
    ModellFabrik &F = *fabrik;
    const QByteArray kaputt("\x89PNG\r\n\x1a\n truncated");
    const QString m = F.Modell({{s("Bild1PNG"), F.Bild(kaputt)},
                                {s("Kategorie1"), s("weg")},
                                {s("Hersteller"), s("4711")}});
    const QString leben = F.Leben(m, {{s("BildJPEG"), F.Bild(BildDaten(Qt::red, "JPEG"))}});
    if (pg()) {
        // A picture column naming a large object that is gone.
        const qint64 oid = Roh(s("Lebenslauf"), leben, s("BildJPEG")).toLongLong();
        db().SQLSelect(s("select lo_unlink(?)"), {oid}).Close();
    }
    F.Zug(m, {{s("Zug"), s("no such preset")}});
    const QString h = F.Historie(m);
    F.Ersatzteil(h, {{s("Hersteller"), s("no such maker")}});
    F.Ersatzteil(s("4711")); // an orphan under no entry: not reached

    const QString k = TiefeKopie(db(), m);
    ASSERT_FALSE(k.isEmpty());
    // The bytes as stored, decodable or not; the references as they were.
    EXPECT_EQ(Gespeichert(s("Modelle"), k, s("Bild1PNG")), kaputt);
    EXPECT_EQ(Reihe(s("Modelle"), k).value(s("Kategorie1")), s("weg"));
    const QStringList kl = Kinder(s("Lebenslauf"), k);
    ASSERT_EQ(kl.size(), 1);
    if (pg()) {
        // The copy gets NULL instead of a number that leads nowhere, and without a picture there
        // is no picture date either. In the other branch the bytes lie in the row itself, so the
        // picture is copied as usual.
        EXPECT_TRUE(Roh(s("Lebenslauf"), kl[0], s("BildJPEG")).isNull());
        EXPECT_EQ(Reihe(s("Lebenslauf"), kl[0]).value(s("BildGeaendert")), QVariant());
    } else {
        EXPECT_EQ(Gespeichert(s("Lebenslauf"), kl[0], s("BildJPEG")), BildDaten(Qt::red, "JPEG"));
    }
    EXPECT_EQ(Kinder(s("Zugbildung"), k).size(), 1);
    const QStringList kh = Kinder(s("Historie"), k);
    ASSERT_EQ(kh.size(), 1);
    EXPECT_EQ(Kinder(s("ErsatzTeile"), kh[0], "HistorieID").size(), 1);
    // The source's part, the orphan and the copied part: 1 + 1 + 1. A fourth row would mean that
    // the orphan had been copied too.
    EXPECT_EQ(Anzahl(s("ErsatzTeile")), 3);
}

// A missing source is a normal outcome, not an error: the result is an empty string, nothing is
// thrown and no transaction stays open.
TEST_P(ModelleKopierenTest, AnIdWithoutAModelWritesNothing)
{
    const QMap<QString, int> vorher = Bestand();
    const qint64 zaehler = db().IDZaehler().letzte;
    SpurLeeren();
    EXPECT_EQ(TiefeKopie(db(), s("4711")), QString());
    EXPECT_EQ(Bestand(), vorher);
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    EXPECT_GT(db().IDZaehler().letzte, zaehler); // the ID is used up all the same
    EXPECT_EQ(Spur(),
              (QStringList {s("Modelle kopieren"), s("Modelle kopieren: kein Modell 4711")}));
}

// Where rows hold the picture bytes themselves, the copy of a picture document takes in the file
// named by DateiPfadAbs; on the server the column stays NULL.
TEST_P(ModelleKopierenTest, APictureDocumentWhosePictureIsOnlyAFileStoresTheFile)
{
    const QString datei = ordner.filePath(s("foto.png"));
    {
        // The inner block closes the file before the copy reads it, which also writes out what
        // QFile still buffers.
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(BildDaten(Qt::yellow));
    }
    const QString m = fabrik->Modell();
    for (const char *shell : {"'foto.png'", ""})
        fabrik->Doku(m,
                     {{s("Art"), 3}, {s("DateiPfadAbs"), datei}, {s("DateiPfadShell"), s(shell)}});
    fabrik->Doku(m, {{s("Art"), 2}, {s("DateiPfadAbs"), datei}}); // a file document
    const QString k = TiefeKopie(db(), m);
    const QStringList kd = Kinder(s("Dokumente"), k);
    ASSERT_EQ(kd.size(), 3);
    // Children come in ID order, so 0 and 1 are the two picture documents and 2 is the file
    // document, which gets no picture.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QMap<QString, QVariant> r = Reihe(s("Dokumente"), kd[i]);
        EXPECT_EQ(r.value(s("DateiPfadAbs")), datei);
        EXPECT_EQ(r.value(s("DateiPfadShell")), i == 0 ? s("'foto.png'") : s(""));
        if (pg()) {
            // The server never reads the client's files.
            EXPECT_EQ(r.value(s("BildPNG")), QVariant());
        } else {
            const QImage bild = QImage::fromData(Gespeichert(s("Dokumente"), kd[i], s("BildPNG")));
            ASSERT_FALSE(bild.isNull());
            // Decoded and compared by the colour of a pixel, so the test does not pin down the
            // encoding of the stored picture.
            EXPECT_EQ(bild.pixelColor(1, 1), QColor(Qt::yellow));
        }
    }
    EXPECT_EQ(Reihe(s("Dokumente"), kd[2]).value(s("BildPNG")), QVariant());
}

TEST_P(ModelleKopierenTest, AFailureHalfWayLeavesTheDatabaseAsItWas)
{
    struct Fall
    {
        const char *name;
        std::function<void()> stoere;
    };
    // The failures hit different stages. Functions are copied last, so refusing them means that
    // the other rows are already written; a spare part fails early, among the history entries; the
    // refused commit comes after the inserts have succeeded. The lambdas call db() when they run,
    // so they act on the database made by the latest SetUp.
    const Fall faelle[] = {
        {"the last decoder function is refused", [&] { Verweigere("INSERT", s("Funktionen")); }},
        {"a spare part is refused", [&] { Verweigere("INSERT", s("ErsatzTeile")); }},
        {"the documents' table is gone", [&] { db().SQLExecute(s("DROP TABLE Dokumente")); }},
        {"the commit is refused", [&] { VerweigereCommit("INSERT"); }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // A disturbance stays in its database, so each case starts on a new one. The first pass
        // also discards the one set up by the test framework.
        TearDown();
        SetUp();
        ModellFabrik &F = *fabrik;
        const QString m = F.Modell({{s("Bild1PNG"), F.Bild(BildDaten(Qt::red))}});
        const QString h = F.Historie(m);
        F.Ersatzteil(h);
        F.Leben(m, {{s("BildPNG"), F.Bild(BildDaten(Qt::blue))}});
        F.Doku(m, {{s("Art"), 3}, {s("BildPNG"), F.Bild(BildDaten(Qt::green))}});
        F.Funktion(m);
        f.stoere();
        // Counted after the disturbance, because a dropped table is itself a change, made before
        // the copy, that the rollback does not undo.
        const QMap<QString, int> vorher = Bestand();
        const QMap<QString, QVariant> quelle = Reihe(s("Modelle"), m);

        EXPECT_THROW(TiefeKopie(db(), m), gb::DBFehler);
        EXPECT_EQ(db().TransaktionsTiefe(), 0);
        // No row and, on the server, no new large object is left behind.
        EXPECT_EQ(Bestand(), vorher);
        EXPECT_EQ(Reihe(s("Modelle"), m), quelle);
        EXPECT_TRUE(Spur().last().startsWith(s("Modelle kopieren abgebrochen: ")));
    }
}

class ModelleKopierenListeTest : public ModelleKopierenTest
{
protected:
    void SetUp() override
    {
        ModelleKopierenTest::SetUp();
        // A skip in the base SetUp ends only that function, not this one, so it has to be asked
        // for before anything builds on the database.
        if (IsSkipped())
            return;
        aktionen = std::make_unique<Aktionen>(liste, GlobaleDaten::ProgrammQuelle());
        aktionen->Hooks().aktualisiere = [this] { ++aufbauten; };
    }

    // Declared before aktionen, which works on it. Members are destroyed in reverse order, so the
    // list outlives its user.
    TestListe liste;
    std::unique_ptr<Aktionen> aktionen;
    int aufbauten = 0;
};

TEST_P(ModelleKopierenListeTest, TheSelectedRowIsCopiedAndTheListRebuiltOnce)
{
    const QString a = fabrik->Modell(), b = fabrik->Modell();
    liste.Setze({a, b});
    liste.Waehle({1});
    SpurLeeren();
    // Without an argument the source comes from the selection, here the single row 1, which is
    // model b.
    const QString k = aktionen->KopiereModell();
    ASSERT_FALSE(k.isEmpty());
    EXPECT_EQ(aufbauten, 1);
    EXPECT_EQ(Anzahl(s("Modelle")), 3);
    // The refresh line follows the end of the copy, so the rebuilt list can already show the new
    // model.
    EXPECT_EQ(Spur().mid(Spur().size() - 2),
              (QStringList {s("Modelle kopieren beenden"), s("Modelle kopieren Aktualisiere")}));
    // An empty model: the five sub-record copies write their two lines each.
    EXPECT_EQ(Spur().size(), 2 + 10 + 2);

    // Two selected rows or none: nothing.
    liste.Waehle({0});
    EXPECT_EQ(aktionen->KopiereModell(), QString());
    liste.Setze({a, b});
    EXPECT_EQ(aktionen->KopiereModell(), QString());
    EXPECT_EQ(aufbauten, 1);
    EXPECT_EQ(Anzahl(s("Modelle")), 3);
}

// With an ID given, the selection plays no part; liste is not even filled here.
TEST_P(ModelleKopierenListeTest, APastedListCopiesInItsOrderEachOnItsOwn)
{
    const QString a = fabrik->Modell({{s("Baureihe"), s("a")}});
    const QString b = fabrik->Modell({{s("Baureihe"), s("b")}});
    const QString c = fabrik->Modell({{s("Baureihe"), s("c")}});
    QStringList kopien;
    // The missing model in second place gives an empty string and does not stop the ones after it:
    // four calls, three copies and three rebuilds.
    for (const QString &id : {c, s("4711"), a, b})
        kopien << aktionen->KopiereModell(id);
    EXPECT_EQ(kopien[1], QString()); // deleted since it was copied
    EXPECT_EQ(aufbauten, 3);
    QStringList reihen;
    // Baureihe is carried over unchanged and so shows which source a copy stems from.
    for (const QString &k : {kopien[0], kopien[2], kopien[3]})
        reihen << Reihe(s("Modelle"), k).value(s("Baureihe")).toString();
    EXPECT_EQ(reihen, (QStringList {s("c"), s("a"), s("b")}));
    EXPECT_LT(kopien[0], kopien[2]);
    EXPECT_LT(kopien[2], kopien[3]);
}

// A TEST_P runs only for a fixture that is instantiated, so a new fixture class needs its own line
// here.
INSTANTIATE_BOTH_KINDS(ModelleKopierenTest);
INSTANTIATE_BOTH_KINDS(ModelleKopierenListeTest);
