/*
 * Exercises the document list of the model editor: dropping texts and files, editing a title in
 * place, opening a file that moved, deleting, and adding pictures that a worker encodes. DokuTest
 * opens an editor on one stored model; a test either acts through editor->Dokus or writes rows
 * with Dokumente and then calls Aktualisiere so that the list shows them. Results are read from
 * the list with Spalte and from the database with Wert or a query. Answers to questions and file
 * dialogs are queued in TestUmgebung beforehand and used up in that order.
 */
#include "gui/editor/EditorTestBasis.h"

#include "core/modeleditor/Dokumente.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Werkstatt.h"
#include "gui/editor/ModellBearbeiten.h"
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

class DokuTest : public EditorTestBasis
{
protected:
    // Stops after a skip or failure in the base class, as that only leaves the base's own
    // function. The editor is opened last because it needs the stored model.
    void SetUp() override
    {
        EditorTestBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        a = fabrik->Modell();
        ASSERT_TRUE(ordner.isValid());
        editor = &Oeffne({a}, 0);
    }
    // Puts the dialogs back before the base class cleans up, so that no replacement reaches the
    // next test.
    void TearDown() override
    {
        ModellBearbeitenDokumente::SetzeDialoge({});
        EditorTestBasis::TearDown();
    }
    // Reads one column from top to bottom as the list shows it, so the result depends on the
    // sorting in force.
    QStringList Spalte(int spalte)
    {
        QStringList out;
        for (int z = 0; z < editor->DokuListe()->ZeilenAnzahl(); ++z)
            out << editor->DokuListe()->Zelle(z, spalte);
        return out;
    }
    // Creates missing folders on the way. The content is a single "x", enough for a file that only
    // has to exist and also no readable picture, whatever its ending says.
    QString Datei(const char *rel)
    {
        const QString pfad = ordner.filePath(s(rel));
        QDir().mkpath(QFileInfo(pfad).path());
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return pfad;
    }
    // Reads the stored value, not the one shown. A column name cannot be a bound parameter, so it
    // is put into the text; the ID is bound.
    QString Wert(const QString &id, const char *spalte)
    {
        return db->db->SelectWert(s("select %1 from Dokumente where ID = ?").arg(s(spalte)), {id})
            .toString();
    }

    QString a;
    QTemporaryDir ordner;
    // Points to the window opened in SetUp; the fixture does not delete it through this pointer.
    ModellBearbeiten *editor = nullptr;
};

TEST_P(DokuTest, DropsMakeAddressesNotesAndFiles)
{
    // In the order they were made.
    editor->DokuListe()->SetzeSortierSpalte(-1);
    // The scheme is in capitals to show that an address is recognised regardless of case; column 5
    // later has it just as it was dropped.
    QMimeData text;
    text.setText(s("HTTPS://www.bahn.example/plan/x.pdf"));
    EXPECT_TRUE(editor->Dokus.DropObject(&text));
    QMimeData notiz;
    notiz.setText(s("Erste Zeile lang genug\nzweite"));
    EXPECT_TRUE(editor->Dokus.DropObject(&notiz));
    QMimeData dateien;
    // One drop with two files has to give two rows.
    dateien.setUrls({QUrl::fromLocalFile(Datei("a.pdf")), QUrl::fromLocalFile(Datei("b c.txt"))});
    EXPECT_TRUE(editor->Dokus.DropObject(&dateien));

    EXPECT_EQ(Spalte(0), (QStringList {s("URL"), s("Notice"), s("File"), s("File")}));
    // The title of an address is its host, that of a file its name. A note takes the first 20
    // characters of its text: "Erste Zeile lang genug" ends at "gen".
    EXPECT_EQ(
        Spalte(1),
        (QStringList {s("www.bahn.example"), s("Erste Zeile lang gen"), s("a.pdf"), s("b c.txt")}));
    // The cell shows the note on one line, so the line break is dropped without a space in its
    // place.
    EXPECT_EQ(Spalte(2).at(1), s("Erste Zeile lang genugzweite"));
    EXPECT_EQ(Spalte(5).at(0), s("HTTPS://www.bahn.example/plan/x.pdf"));
    EXPECT_TRUE(editor->Dokus.Dirty);
    // A note's text is not edited in place; its title is.
    EXPECT_FALSE(editor->DokuListe()
                     ->Modell()
                     ->flags(editor->DokuListe()->Modell()->index(1, 2))
                     .testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(editor->DokuListe()
                    ->Modell()
                    ->flags(editor->DokuListe()->Modell()->index(1, 1))
                    .testFlag(Qt::ItemIsEditable));
}

// The edit goes through the list's model with the index of row 0 while row 1 is selected. Code
// that took the ID from the selection would rename the wrong document.
TEST_P(DokuTest, AnInPlaceEditIsStoredForTheEditedRow)
{
    const QString d1 = Dokumente::FuegeURLEin(GlobaleDaten::DB(), a, s("eins"), s("1"),
                                              s("http://eins.example/"));
    const QString d2 = Dokumente::FuegeURLEin(GlobaleDaten::DB(), a, s("zwei"), s("2"),
                                              s("http://zwei.example/"));
    // The rows were written past the editor, which shows them only after reading again.
    editor->Aktualisiere();
    ListBox *l = editor->DokuListe();
    // Another row is selected while the first one is edited.
    l->SetzeAuswahlIndex(1);
    ASSERT_TRUE(l->Modell()->setData(l->Modell()->index(0, 1), s("neu"), Qt::EditRole));
    EXPECT_EQ(Wert(d1, "Titel"), s("neu"));
    EXPECT_EQ(Wert(d2, "Titel"), s("zwei"));
}

// The two documents belong to different models but lie in the same folder, and neither file was
// created. Choosing the first one's new place offers to move every path in that folder along.
TEST_P(DokuTest, AMovedFileIsChosenAgainAndItsFolderCarriedOver)
{
    const QString alt = ordner.filePath(s("alt/plan.pdf"));
    const QString d1 = Dokumente::FuegeDateiEin(GlobaleDaten::DB(), a, alt);
    const QString d2 = Dokumente::FuegeDateiEin(GlobaleDaten::DB(), fabrik->Modell(),
                                                ordner.filePath(s("alt/x.pdf")));
    const QString neu = Datei("neu/plan.pdf");
    editor->Aktualisiere();
    editor->DokuListe()->SetzeAuswahlIndex(0);
    TestUmgebung::AntworteFrage(0); // choose it again
    TestUmgebung::AntworteDatei(neu);
    TestUmgebung::AntworteFrage(0); // carry the folder over
    editor->Dokus.Oeffne();
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 2);
    EXPECT_EQ(Wert(d1, "DateiPfadAbs"), neu);
    // The folder is exchanged and the name kept. No file x.pdf was made in the new folder, so the
    // path is rewritten without one being there.
    EXPECT_EQ(Wert(d2, "DateiPfadAbs"), ordner.filePath(s("neu/x.pdf")));

    // Programs are not started.
    const QString prog = Datei("neu/start.desktop");
    // This file exists, so the message that follows is about its kind and not about a missing
    // file.
    Dokumente::FuegeDateiEin(GlobaleDaten::DB(), a, prog);
    editor->Aktualisiere();
    editor->DokuListe()->SetzeAuswahlIndex(1);
    editor->Dokus.Oeffne();
    ASSERT_FALSE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.last().contains(prog));
}

// The rows chosen are 0 and 2 with an unselected one between them, so taking the whole range would
// be noticed.
TEST_P(DokuTest, DeletingTakesTheSelectedDocumentsOnly)
{
    for (const char *t : {"a", "b", "c"})
        Dokumente::FuegeURLEin(GlobaleDaten::DB(), a, s(t), s(t), s("http://x.example/"));
    editor->Aktualisiere();
    editor->DokuListe()->SetzeAusgewaehlt(0, true);
    editor->DokuListe()->SetzeAusgewaehlt(2, true);
    // Opening needs a single document, deleting takes several.
    EXPECT_FALSE(editor->DokuOeffnen()->isEnabled());
    EXPECT_TRUE(editor->DokuLoeschen()->isEnabled());
    TestUmgebung::AntworteFrage(0);
    editor->Dokus.Loesche();
    EXPECT_EQ(Spalte(1), (QStringList {s("b")}));
    // Deleted documents leave no entry in this table.
    EXPECT_EQ(db->db->SelectWert(s("select count(*) from Geloescht")).toInt(), 0);
}

// A picture document is read, decoded and encoded on a worker while the window goes on; its row
// is written with the picture once that is done, or, when the picture fails, the user is told
// and nothing is written: neither the row nor a large object on a server. A picture chosen just
// before the window closes is stored all the same.
TEST_P(DokuTest, APictureIsEncodedOnAWorkerAndStoredWithItsRowOrNotAtAll)
{
    const auto zahl = [this](const char *sql) { return db->db->SelectWert(s(sql)).toInt(); };
    // Counts the large objects of the whole PostgreSQL database, so it is compared with earlier
    // counts; SQLite has none.
    const auto objekte = [&] {
        return GetParam() == gb::DBTyp::PostgreSQL
            ? zahl("SELECT COUNT(*) FROM pg_largeobject_metadata")
            : 0;
    };
    const auto bilder = [&] {
        return db->db->SelectWert(s("SELECT COUNT(*) FROM Dokumente WHERE ModellID = ? AND Art = 3"),
                                  {a})
            .toInt();
    };
    const auto bildDatei = [this](const char *name, QSize groesse) {
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(Qt::darkCyan);
        const QString pfad = ordner.filePath(s(name));
        EXPECT_TRUE(bild.save(pfad, "PNG"));
        return pfad;
    };
    // Waits for a number of stored pictures, a message or 30 seconds, whichever comes first. It
    // has to process events meanwhile, because the end of the worker's job reaches the window
    // through them. Running out of time is no failure here; the checks after the call find out.
    const auto fertig = [&](int soll) {
        const QDeadlineTimer frist(30000);
        while (bilder() < soll && TestUmgebung::Gesehen().meldungen.isEmpty() && !frist.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    const QString gut = bildDatei("lok.png", {40, 30});
    const int objekteVorher = objekte();

    // The worker is held: the choice returns with nothing written yet.
    std::promise<void> frei;
    // A shared future can be waited on by several jobs at once, and all of them go on when the
    // promise is set.
    std::shared_future<void> tor = frei.get_future().share();
    // Atomic because the hook counts on worker threads while the test reads it here.
    std::atomic<int> gelaufen {0};
    gb::Werkstatt::SetzePruefung([tor, &gelaufen](const QString &) {
        ++gelaufen;
        tor.wait();
    });
    TestUmgebung::AntworteDatei(gut);
    editor->Dokus.EinfuegeBild();
    // Reaching this line already shows that the job runs elsewhere: on this thread it would wait
    // for the promise that is only set below, and never return.
    EXPECT_EQ(bilder(), 0);
    EXPECT_TRUE(editor->Dokus.BilderOffen());
    frei.set_value();
    fertig(1);
    // Taken out only after the wait, when the job is done; the hook refers to the local counter.
    gb::Werkstatt::SetzePruefung({});
    EXPECT_FALSE(editor->Dokus.BilderOffen());
    EXPECT_GE(gelaufen.load(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty())
        << TestUmgebung::Gesehen().meldungen.join(s(" | ")).toStdString();
    ASSERT_EQ(bilder(), 1);
    EXPECT_EQ(Spalte(1), (QStringList {s("lok.png")}));
    gb::RowSet rs = db->db->SQLSelect(s("SELECT * FROM Dokumente WHERE ModellID = ?"), {a});
    ASSERT_FALSE(rs.AfterLastRow());
    EXPECT_EQ(Hilfsroutinen::BildLaden(rs, s("Bild"), true).size(), QSize(40, 30));
    EXPECT_EQ(rs.Text(s("DateiPfadAbs")), gut);
    rs.Close();
    // One picture takes two large objects on a server.
    EXPECT_EQ(objekte(), objekteVorher + (GetParam() == gb::DBTyp::PostgreSQL ? 2 : 0));

    const int objekteDanach = objekte();
    // Three failures at different points: a PNG that decodes but is too wide for JPEG, a file that
    // is no picture, and a good picture whose job throws.
    const struct
    {
        const char *fall;
        QString datei;
        bool wirft;
    } faelle[] = {
        // JPEG holds at most 65,500 pixels a side.
        {"a picture too wide for JPEG", bildDatei("breit.png", {70000, 2}), false},
        {"no picture", Datei("kein.png"), false},
        {"a job that threw", gut, true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        // Must be empty before the wait below, which ends at any message and would otherwise
        // return at once.
        TestUmgebung::Gesehen().meldungen.clear();
        if (f.wirft)
            gb::Werkstatt::SetzePruefung([](const QString &) { throw std::runtime_error("seam"); });
        TestUmgebung::AntworteDatei(f.datei);
        editor->Dokus.EinfuegeBild();
        // The second picture never comes in these cases, so it is the message that ends the wait.
        fertig(2);
        gb::Werkstatt::SetzePruefung({});
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
        EXPECT_EQ(bilder(), 1);
        EXPECT_EQ(objekte(), objekteDanach);
    }

    // Chosen, then the window closed at once: the picture is stored before it goes.
    TestUmgebung::AntworteDatei(bildDatei("zwei.png", {20, 10}));
    editor->Dokus.EinfuegeBild();
    editor->Abbrechen_Action();
    // Counted without waiting: the closing itself has to finish the job and write the row, and
    // cancelling the editor does not throw the document away.
    EXPECT_EQ(bilder(), 2);
}

INSTANTIATE_BOTH_KINDS(DokuTest);

} // namespace
