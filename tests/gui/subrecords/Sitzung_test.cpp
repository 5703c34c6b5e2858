/*
 * Plays one fixed editing session on a SQLite file and again on PostgreSQL and expects the same
 * stored content from both. Sitzung prepares a fresh database with presets, works through the
 * editors for functions, train membership, life log and spare parts, and has Lies read the result
 * before the connection closes. Lies turns four tables into a map of texts in which IDs are
 * replaced by names or row numbers, since IDs of separate runs need not agree. The test first
 * checks some values of the SQLite map and then compares both maps key by key.
 */
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "gui/subrecords/ErsatzteilBearbeiten.h"
#include "gui/subrecords/FunktionBearbeiten.h"
#include "gui/subrecords/LebenBearbeiten.h"
#include "gui/subrecords/Untereditoren.h"
#include "gui/subrecords/ZugBearbeiten.h"
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Decodes as UTF-8, so umlauts in literals such as grün arrive intact.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

using Bestand = QMap<QString, QString>;

// The same session in the editors on a local file and on the server leaves the same rows.
class SitzungTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        ASSERT_TRUE(ordner.isValid());
        // Width and height differ on purpose: swapped sides or a rescaled picture would no longer
        // read 60x30 at the end.
        QImage bild(60, 30, QImage::Format_RGB32);
        bild.fill(QColor(10, 120, 200));
        bildDatei = ordner.filePath(s("lok.png"));
        ASSERT_TRUE(bild.save(bildDatei, "PNG"));
    }

    // Finds a popup row by its visible text, because the presets' IDs differ between databases.
    // Returns -1 if no row matches.
    static int Zeile(PopupMenu *p, const QString &text)
    {
        for (int i = 0; i < p->ZeilenAnzahl(); ++i)
            if (p->AnzeigeText(i) == text)
                return i;
        return -1;
    }

    // Runs the session on a fresh program database of that kind; every row it left, keyed by
    // table, the row's place among the table's rows in ID order and column.
    Bestand Sitzung(int typ)
    {
        // The session runs twice within one test, so each run starts by resetting the shared test
        // state.
        TestUmgebung::Zuruecksetzen();
        // With the clock fixed, both runs write the same change stamps; otherwise those columns
        // would differ by the time between the runs.
        TestUmgebung::FesteUhr uhr(QDateTime(QDate(2025, 6, 7), QTime(8, 9, 10)));
        WechselUmgebung u;
        auto db = OffeneProgrammDatenbank(typ);
        db->AlsGlobale();
        u.MitVoreinstellungen();
        GlobaleDaten::VorEin->SetDatumFormat(0);
        // Lets the step to the next function further down save the changed one without a question.
        GlobaleDaten::VorEin->SetAutoSpeichern(true);
        Untereditoren::Installiere();
        ModellFabrik f(*db->db);
        const QString modell = f.Modell({{s("Baureihe"), s("BR 01")}});
        f.Vorgabe(s("Funktion"), s("Licht"));
        f.Vorgabe(s("Funktion"), s("Horn"));
        f.Vorgabe(s("Lackierung"), s("grün"));
        // Serves only as the owner of the spare part; the session does not edit the history entry
        // itself.
        const QString historie = f.Historie(modell);

        // Stands in for the list that opens an editor. Its callbacks query the database afresh on
        // each call and hold db by reference, so no editor may use them once this session has
        // ended.
        const auto oeffner = [&](const char *tabelle) {
            UnterFenster::Oeffner o;
            o.elternID = modell;
            o.anzahl = [&db, tabelle, modell] {
                return db->db
                    ->SelectWert(s("select count(*) from %1 where ModellID = ?").arg(s(tabelle)),
                                 {modell})
                    .toInt();
            };
            // Walks z rows forward in ID order and returns an empty string past the end. Lies
            // numbers its rows by the same order, so position 0 here is row 0 there.
            o.id = [&db, tabelle, modell](int z) {
                gb::RowSet rs = db->db->SQLSelect(
                    s("select ID from %1 where ModellID = ? order by ID").arg(s(tabelle)),
                    {modell});
                for (int i = 0; i < z && !rs.AfterLastRow(); ++i)
                    rs.MoveNext();
                return rs.AfterLastRow() ? QString() : rs.Text(s("ID"));
            };
            o.offen = [] { return true; };
            return o;
        };

        // Two functions.
        for (const char *funktion : {"Licht", "Horn"}) {
            EXPECT_TRUE(
                UnterFenster::Einfuegen(UnterFenster::Art::Funktion, oeffner("Funktionen")));
            FunktionBearbeiten &e = *FunktionBearbeiten::Offen();
            e.Funktion()->SetzeIndex(Zeile(e.Funktion(), s(funktion)));
            // Gives the two functions the numbers FL and FH.
            e.Nummer()->setText(s("F") + s(funktion).left(1));
            e.Wert()->setText(s(funktion) + s(" an"));
            e.Text()->setPlainText(s("Notiz zu ") + s(funktion));
            QTest::mouseClick(e.OK(), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        // A train membership.
        EXPECT_TRUE(UnterFenster::Einfuegen(UnterFenster::Art::Zug, oeffner("Zugbildung")));
        {
            ZugBearbeiten &e = *ZugBearbeiten::Offen();
            e.WagenNr()->setText(s("3a"));
            e.Titel()->setText(s("Speisewagen"));
            QTest::mouseClick(e.OK(), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        // A life-log entry with a picture.
        EXPECT_TRUE(UnterFenster::Einfuegen(UnterFenster::Art::Leben, oeffner("Lebenslauf")));
        {
            LebenBearbeiten &e = *LebenBearbeiten::Offen();
            e.Dienststelle()->setText(s("Bw Köln"));
            e.Von()->setText(s("01.05.1960"));
            e.Bis()->setText(s("31.12.1968"));
            e.Lackierung()->SetzeIndex(Zeile(e.Lackierung(), s("grün")));
            // The file name is queued before the import, which asks for it.
            TestUmgebung::AntworteDatei(bildDatei);
            e.BildImportiere();
            QTest::mouseClick(e.OK(), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        // A spare part of a history entry.
        {
            // This editor is fetched directly and saved with DBEinfuegen instead of through an
            // opener and OK. Its parent is the history entry, not the model.
            ErsatzteilBearbeiten &e = Fenster::ErsatzteilBearbeiten();
            e.SetzeEinfuegen(historie);
            e.ArtikelNr()->setText(s("E 123"));
            e.Anzahl()->setText(s("2"));
            e.Einzel()->setText(s("12,50"));
            e.SetzePreisGesamt();
            EXPECT_TRUE(e.DBEinfuegen());
            e.close();
        }
        // Step: the first function changed, saved on the step to the second.
        {
            const QString erste = oeffner("Funktionen").id(0);
            EXPECT_TRUE(UnterFenster::Aendern(UnterFenster::Art::Funktion, oeffner("Funktionen"),
                                              erste, 0));
            FunktionBearbeiten &e = *FunktionBearbeiten::Offen();
            e.Wert()->setText(s("Fernlicht"));
            // The step itself saves Fernlicht, so the window can be closed afterwards without
            // pressing OK.
            EXPECT_TRUE(e.WechselVor());
            e.close();
        }
        // Delete one: the second function.
        DBInterface::DBDelFunktionenID(GlobaleDaten::DB(), oeffner("Funktionen").id(1));
        // Deletes the closed editors while the database and the settings they may use still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A message seen during the session makes the test fail with its wording, which is easier
        // to trace than a differing row.
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty())
            << TestUmgebung::Gesehen().meldungen.join(s(" | ")).toStdString();

        Bestand b = Lies(*db->db, modell, historie);
        // The global pointer is cleared before u.vor is reset, so it does not go on pointing to
        // settings that are gone.
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        db->db->Close();
        return b;
    }

    Bestand Lies(gb::Datenbank &db, const QString &modell, const QString &historie)
    {
        // IDs and preset references by what they stand for, pictures by what they show.
        QHash<QString, QString> namen {{modell, s("<Modell>")}, {historie, s("<Historie>")}};
        {
            // Maps each preset's ID to its kind and value, for example <Funktion Licht>, so that
            // references compare by meaning.
            gb::RowSet rs = db.SQLSelect(s("select ID, Art, Wert from Vorgabewerte"));
            for (; !rs.AfterLastRow(); rs.MoveNext())
                namen.insert(rs.Text(s("ID")),
                             s("<%1 %2>").arg(rs.Text(s("Art")), rs.Text(s("Wert"))));
        }
        // The columns that refer to a model, a history entry or a preset.
        const QStringList verweise {s("modellid"),   s("historieid"), s("funktion"),  s("zug"),
                                    s("lackierung"), s("art"),        s("hersteller")};
        Bestand b;
        for (const char *tabelle : {"Funktionen", "Zugbildung", "Lebenslauf", "ErsatzTeile"}) {
            gb::RowSet rs = db.SQLSelect(s("select * from %1 order by ID").arg(s(tabelle)));
            for (int n = 0; !rs.AfterLastRow(); rs.MoveNext(), ++n) {
                const QString id = rs.Text(s("ID"));
                for (int i = 0; i < rs.ColumnCount(); ++i) {
                    // PostgreSQL folds unquoted column names to lower case, so both sides are
                    // brought to that form before names are compared or used in keys.
                    const QString spalte = rs.ColumnName(i).toLower();
                    const QVariant v = rs.Value(i);
                    // NULL gets a text of its own, otherwise it could not be told from an empty
                    // string.
                    QString text = v.isNull() ? s("<NULL>") : v.toString();
                    // The ID becomes the row number. A reference found in namen is replaced by its
                    // name; an unknown one keeps its raw value and so stays visible in the
                    // comparison.
                    if (spalte == s("id"))
                        text = s("#%1").arg(n);
                    else if (verweise.contains(spalte))
                        text = namen.value(text, text);
                    else if (spalte == s("bildpng") || spalte == s("bildjpeg")) {
                        const QImage bild = Hilfsroutinen::LadeBildSpalte(rs, rs.ColumnName(i));
                        // The server keeps both encodings as JPEG: the colours may differ a little.
                        text = bild.isNull()
                            ? s("<kein Bild>")
                            : s("<Bild %1x%2>").arg(bild.width()).arg(bild.height());
                    } else if (spalte.contains(s("datum")) || spalte.contains(s("eingearbeitet"))
                               || spalte.contains(s("geaendert")))
                        text = gb::DatumText(gb::DatumAusWert(v));
                    // A key reads like "Funktionen 0 wert": table, row number and column in lower
                    // case.
                    b.insert(s("%1 %2 %3").arg(s(tabelle)).arg(n).arg(spalte), text);
                }
                Q_UNUSED(id)
            }
        }
        return b;
    }

    // Holds the picture file for both sessions and removes it together with the fixture.
    QTemporaryDir ordner;
    QString bildDatei;
};

// Needs both kinds at once: runs where the server is.
INSTANTIATE_KIND(SitzungTest, 5);

// The parameter only decides in SetUp whether the test can run; the two kinds compared are named
// in the body.
TEST_P(SitzungTest, SameSessionLeavesTheSameRowsOnBothKinds)
{
    const Bestand lokal = Sitzung(gb::DBTyp::SQLite);
    const Bestand server = Sitzung(gb::DBTyp::PostgreSQL);
    // What the session should have left, on the local file.
    EXPECT_EQ(lokal.value(s("Funktionen 0 wert")), s("Fernlicht"));
    // Licht was entered first, so row 0 relies on IDs that ascend in the order of creation.
    EXPECT_EQ(lokal.value(s("Funktionen 0 funktion")), s("<Funktion Licht>"));
    // Horn was row 1 until the session deleted it, so no key with that number may remain.
    EXPECT_FALSE(lokal.contains(s("Funktionen 1 id")));
    EXPECT_EQ(lokal.value(s("Zugbildung 0 wagennr")), s("3a"));
    EXPECT_EQ(lokal.value(s("Lebenslauf 0 vondatum")), s("1960-05-01 00:00:00"));
    EXPECT_EQ(lokal.value(s("Lebenslauf 0 bildpng")), s("<Bild 60x30>"));
    EXPECT_EQ(lokal.value(s("Lebenslauf 0 lackierung")), s("<Lackierung grün>"));
    EXPECT_EQ(lokal.value(s("ErsatzTeile 0 anzahl")), s("2"));
    // Column by column the same on the server.
    EXPECT_EQ(lokal.keys(), server.keys());
    // The key sets were compared first because value() returns an empty string for a missing key,
    // which would look like an empty column here.
    for (auto it = lokal.cbegin(); it != lokal.cend(); ++it)
        EXPECT_EQ(it.value().toStdString(), server.value(it.key()).toStdString())
            << it.key().toStdString();
}

} // namespace
