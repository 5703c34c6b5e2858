#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/exchange/ImportXML.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"

#include <QFile>
#include <QTemporaryDir>

// The import of an exchange file as the import window runs it: the file is read on a worker
// while the models read so far are written.
class ImportXMLDatei : public ModelleAktionenTest
{
protected:
    QString datei(const QByteArray &inhalt)
    {
        const QString pfad = dir.filePath(s("modelle.xml"));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }

    // A list of n models named "L<liste>-<i>", each with a history entry and its spare part, a
    // function and a life-log entry that carry the model's name.
    static QByteArray liste(int liste, int n)
    {
        QByteArray x = "<Liste>";
        for (int i = 1; i <= n; ++i) {
            const QByteArray name = "L" + QByteArray::number(liste) + "-" + QByteArray::number(i);
            x += "<Zeile><Class>" + name + "</Class><History><Zeile><Title>" + name
                + "</Title><SpareParts><Zeile><ItemNumber>" + name
                + "</ItemNumber></Zeile></SpareParts></Zeile></History><Functions><Zeile><Value>"
                + name + "</Value></Zeile></Functions><LifeCycle><Zeile><Home>" + name
                + "</Home></Zeile></LifeCycle></Zeile>\n";
        }
        return x + "</Liste>";
    }

    // The model's name that each entry of a table belongs to, joined through its model.
    QStringList Fremde(const char *sql)
    {
        QStringList out;
        gb::RowSet rs = db().SQLSelect(s(sql));
        for (; !rs.AfterLastRow(); rs.MoveNext())
            out << rs.Value(0).toString() + s(" in ") + rs.Value(1).toString();
        return out;
    }

    QTemporaryDir dir;
};

// Many batches over two lists: every model is written once, and every entry belongs to the
// model whose element held it.
TEST_P(ImportXMLDatei, EveryEntryBelongsToTheModelThatHeldIt)
{
    const QString pfad = datei("<Gleisbuch><Sonst><Zeile><Class>nicht</Class></Zeile></Sonst>"
                               + liste(1, 150) + liste(2, 170) + "</Gleisbuch>");
    int schritte = 0;
    const ImportXML::Ergebnis e = ImportXML::LiesUndImportiere(
        GlobaleDaten::DB(), pfad, true, dir.path(), [&](qint64) { ++schritte; });
    ASSERT_TRUE(e.gelesen);
    EXPECT_EQ(e.geschrieben, 320) << e.meldung.toStdString();
    EXPECT_EQ(schritte, 320);
    EXPECT_EQ(Anzahl(s("Modelle")), 320);
    EXPECT_EQ(Anzahl(s("Modelle"), s("Baureihe = ?"), {s("nicht")}), 0);
    EXPECT_EQ(db().SelectWert(s("select count(distinct Baureihe) from Modelle")).toInt(), 320);
    for (const char *t : {"Historie", "ErsatzTeile", "Funktionen", "Lebenslauf"})
        EXPECT_EQ(Anzahl(s(t)), 320) << t;
    EXPECT_EQ(Fremde("select h.Titel, m.Baureihe from Historie h left join Modelle m on m.ID = "
                     "h.ModellID where m.Baureihe is null or h.Titel <> m.Baureihe"),
              QStringList());
    EXPECT_EQ(Fremde("select e.ArtikelNummer, h.Titel from ErsatzTeile e left join Historie h "
                     "on h.ID = e.HistorieID where h.Titel is null or e.ArtikelNummer <> "
                     "h.Titel"),
              QStringList());
    EXPECT_EQ(Fremde("select f.Wert, m.Baureihe from Funktionen f left join Modelle m on m.ID "
                     "= f.ModellID where m.Baureihe is null or f.Wert <> m.Baureihe"),
              QStringList());
    EXPECT_EQ(Fremde("select l.Dienststelle, m.Baureihe from Lebenslauf l left join Modelle m "
                     "on m.ID = l.ModellID where m.Baureihe is null or l.Dienststelle <> "
                     "m.Baureihe"),
              QStringList());
}

// A model refused far into the second list is named by its list and line; the rest is written.
TEST_P(ImportXMLDatei, ARefusedModelIsNamedByItsListAndLine)
{
    VerweigereBaureihe(s("L2-130"));
    const ImportXML::Ergebnis e = ImportXML::LiesUndImportiere(
        GlobaleDaten::DB(), datei("<Gleisbuch>" + liste(1, 100) + liste(2, 150) + "</Gleisbuch>"),
        false, dir.path());
    ASSERT_TRUE(e.gelesen);
    EXPECT_EQ(e.geschrieben, 249);
    ASSERT_EQ(e.fehlgeschlagen.size(), 1);
    EXPECT_TRUE(e.fehlgeschlagen[0].startsWith(s("Line 2.130: "))) << e.meldung.toStdString();
    EXPECT_EQ(Anzahl(s("Modelle")), 249);
    EXPECT_EQ(Anzahl(s("Historie")), 249);
    EXPECT_EQ(Anzahl(s("ErsatzTeile")), 249);
}

// Models so large that one batch of them passes the reader's queue: the writer's look ahead
// at the pictures of the models to come neither waits for a batch the reader cannot hand over
// nor keeps one it let go, and every model is written once.
TEST_P(ImportXMLDatei, ModelsLargerThanTheReadersQueueAreEachWrittenOnce)
{
    constexpr int n = 200;
    const QByteArray fuellung(100 << 10, 'x');
    QByteArray x = "<Gleisbuch><Liste>";
    for (int i = 1; i <= n; ++i)
        x += "<Zeile><Class>G" + QByteArray::number(i) + "</Class><Unbekannt>" + fuellung
            + "</Unbekannt></Zeile>\n";
    const QString pfad = datei(x + "</Liste></Gleisbuch>");
    const ImportXML::Ergebnis e
        = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), pfad, false, dir.path());
    ASSERT_TRUE(e.gelesen);
    EXPECT_EQ(e.geschrieben, n);
    EXPECT_EQ(Anzahl(s("Modelle")), n);
    EXPECT_EQ(Anzahl(s("Modelle"), s("Baureihe = ?"), {s("G%1").arg(n)}), 1);
}

// A file above the largest size is refused before it is read, by the check and by the import.
TEST_P(ImportXMLDatei, AFileAboveTheLargestSizeIsRefusedUnread)
{
    const QMap<QString, QStringList> vorher = Inhalt();
    const QString pfad = datei("<Gleisbuch>" + liste(1, 3) + "</Gleisbuch>");
    // Zeros past the document, without taking the disk.
    ASSERT_TRUE(QFile::resize(pfad, ImportXML::GroesstDatei + 1));
    EXPECT_EQ(ImportXML::Lies(pfad).fehler, s("file too large"));
    const ImportXML::Ergebnis e
        = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), pfad, false, dir.path());
    EXPECT_FALSE(e.gelesen);
    EXPECT_EQ(Inhalt(), vorher);
    ASSERT_TRUE(QFile::resize(pfad, ImportXML::GroesstDatei));
    const ImportXML::Datei d = ImportXML::Lies(pfad);
    EXPECT_FALSE(d.ok);
    EXPECT_NE(d.fehler, s("file too large"));
}

// After a refused model the file is read once more for the pass with savepoints: one replaced
// or changed meanwhile is not taken for the file the first pass read, and nothing is written.
TEST_P(ImportXMLDatei, AFileChangedBeforeItsSecondReadingWritesNothing)
{
    VerweigereBaureihe(s("L1-50"));
    const QMap<QString, QStringList> vorher = Inhalt();
    for (const bool ersetzt : {false, true}) {
        SCOPED_TRACE(ersetzt ? "another file at its path" : "changed in place");
        const QString pfad = datei("<Gleisbuch>" + liste(1, 100) + "</Gleisbuch>");
        int schritte = 0;
        const ImportXML::Ergebnis e = ImportXML::LiesUndImportiere(
            GlobaleDaten::DB(), pfad, false, dir.path(), [&](qint64) {
                // Still in the first pass, before the refused model.
                if (++schritte != 10)
                    return;
                if (ersetzt) {
                    const QString neu = dir.filePath(s("neu.xml"));
                    QFile f(neu);
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    f.write("<Gleisbuch>" + liste(2, 100) + "</Gleisbuch>");
                    f.close();
                    ASSERT_TRUE(QFile::remove(pfad) && QFile::rename(neu, pfad));
                } else {
                    QFile f(pfad);
                    ASSERT_TRUE(f.open(QIODevice::Append));
                    f.write("<!-- -->");
                }
            });
        EXPECT_GE(schritte, 10);
        EXPECT_FALSE(e.gelesen);
        EXPECT_EQ(e.geschrieben, 0);
        EXPECT_EQ(Inhalt(), vorher);
    }
}

// A file that cannot be read to its end, however many of its models were written meanwhile,
// leaves the database as it was; so does one that cannot be read at all.
TEST_P(ImportXMLDatei, AFileThatBreaksOffLeavesTheDatabaseAsItWas)
{
    fabrik->Modell({{s("Baureihe"), s("L1-3")}});
    const QMap<QString, QStringList> vorher = Inhalt();
    // The first model adds a preset, the later ones replace a stored model and write many
    // batches before the file turns out bad.
    const QByteArray ganz
        = "<Gleisbuch><Liste><Zeile><Class>R</Class><Maker>526F636F</Maker></Zeile></Liste>"
        + liste(1, 300);
    const std::pair<const char *, QByteArray> faelle[] = {
        {"cut short", ganz},
        {"ill-formed at the end", ganz + "</Gleisbuch></Liste>"},
        {"a second root element", ganz + "</Gleisbuch><G/>"},
        {"text that is no UTF-8",
         ganz + "<Liste><Zeile><Class>\xff\xfe</Class></Zeile></Liste></Gleisbuch>"},
        {"an entity", ganz + "<Liste><Zeile><Class>&x;</Class></Zeile></Liste></Gleisbuch>"},
        {"empty", ""},
    };
    for (const auto &[fall, inhalt] : faelle) {
        for (const bool ueberschreiben : {false, true}) {
            SCOPED_TRACE(std::string(fall) + (ueberschreiben ? ", overwriting" : ""));
            const ImportXML::Ergebnis e = ImportXML::LiesUndImportiere(
                GlobaleDaten::DB(), datei(inhalt), ueberschreiben, dir.path(), {}, true);
            EXPECT_FALSE(e.gelesen);
            EXPECT_EQ(e.geschrieben, 0);
            EXPECT_EQ(Inhalt(), vorher);
        }
    }
    const ImportXML::Ergebnis e = ImportXML::LiesUndImportiere(
        GlobaleDaten::DB(), dir.filePath(s("fehlt.xml")), false, dir.path());
    EXPECT_FALSE(e.gelesen);
    EXPECT_EQ(Inhalt(), vorher);
}

// With "overwrite", which stored model an element replaces is decided as if every element had
// been looked at before anything was written: a model or a preset that an earlier element of
// the same file adds is not what a later one replaces or is identified by.
TEST_P(ImportXMLDatei, OverwritingDecidesAgainstTheDatabaseBeforeTheImport)
{
    fabrik->Vorgabe(s("Hersteller"), s("Märklin"));
    const QByteArray inhalt
        = "<Gleisbuch><Liste>"
          // adds the maker "Roco"
          "<Zeile><Class>Y</Class><Maker>526F636F</Maker></Zeile>"
          // "Roco" was no preset before: only the class identifies it, and it replaces X
          "<Zeile><Class>X</Class><Maker>526F636F</Maker><Label>neu</Label></Zeile>"
          // Z was not stored before: the second Z replaces nothing
          "<Zeile><Class>Z</Class></Zeile><Zeile><Class>Z</Class></Zeile>"
          // the first of two elements that name one stored model replaces it, the second is new
          "<Zeile><Class>W</Class><Label>eins</Label></Zeile>"
          "<Zeile><Class>W</Class><Label>zwei</Label></Zeile>"
          "</Liste></Gleisbuch>";
    const QString pfad = datei(inhalt);
    db().SQLExecute(s("delete from Modelle"));
    const QString x = fabrik->Modell({{s("Baureihe"), s("X")}});
    const QString w = fabrik->Modell({{s("Baureihe"), s("W")}});
    const ImportXML::Ergebnis e
        = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), pfad, true, dir.path(), {}, true);
    ASSERT_EQ(e.geschrieben, 6) << e.meldung.toStdString();
    EXPECT_EQ(Anzahl(s("Modelle"), s("ID in (?, ?)"), {x, w}), 0);
    EXPECT_EQ(Anzahl(s("Modelle"), s("Baureihe = 'X' and Aufschrift = 'neu'")), 1);
    EXPECT_EQ(Anzahl(s("Modelle"), s("Baureihe = 'X'")), 1);
    EXPECT_EQ(Anzahl(s("Modelle"), s("Baureihe = 'Z'")), 2);
    EXPECT_EQ(Anzahl(s("Modelle"), s("Baureihe = 'W'")), 2);
    EXPECT_EQ(Anzahl(s("Modelle")), 6);
}

INSTANTIATE_BOTH_KINDS(ImportXMLDatei);
