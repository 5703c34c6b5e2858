/*
 * Exports and prints a chart as PNG, as PDF, through Qt's printer and through a CUPS command, and
 * examines the resulting files with qpdf or Qt's image reader. No dialog waits for a person: the
 * save dialog takes its answers from a queue, and the options dialogs pass through one hook that
 * confirms them or runs the test's own lambda. The hooks, the global preferences and the chart
 * window reach beyond a single test, so the fixture undoes them in a fixed order.
 */
#include "core/pdf/fpdf.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Befehl.h"
#include "framework/Hooks.h"
#include "gui/output/AusgabeLauf.h"
#include "gui/output/DruckCUPS.h"
#include "gui/output/DruckPDF.h"
#include "gui/reports/DiagrammAnzeige.h"
#include "gui/reports/DiagrammAusgabe.h"
#include "gui/reports/Graphiken.h"
#include "gui/ui/PopupMenu.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace DiagrammAusgabe;

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

::testing::AssertionResult qpdfOk(const QString &pfad)
{
    const Befehl::Ergebnis e = Befehl::Ausfuehren(s("qpdf"), {s("--check"), pfad}, 60000);
    // A warning in the output counts as a failure too, not only a bad exit.
    if (e.ok() && !e.ausgabe.contains("WARNING"))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "qpdf --check " << pfad.toStdString() << ":\n"
                                         << e.ausgabe.toStdString() << e.fehler.toStdString();
}

// Asks qpdf for the number of pages. A failed run gives -1, which no expected count matches.
int seiten(const QString &pfad)
{
    const Befehl::Ergebnis e = Befehl::Ausfuehren(s("qpdf"), {s("--show-npages"), pfad}, 60000);
    return e.ok() ? e.ausgabe.trimmed().toInt() : -1;
}

// One flat colour lets any point of a page be compared with it. The picture is twice as wide as
// high, so on an upright page it would leave empty bands unless it was stretched.
QImage testbild()
{
    QImage b(800, 400, QImage::Format_ARGB32);
    b.fill(QColor(0xFF, 0x00, 0x80));
    return b;
}

// The expense chart on an empty SQLite program database, the save dialog answering from a
// queue and recording the names it proposed, PDF files not opened.
class AusgabeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        db = OffeneProgrammDatenbank(gb::DBTyp::SQLite);
        db->AlsGlobale();
        u.MitVoreinstellungen();
        Hooks::SetSaveFile(
            [this](const QString &, const QString &, const QString &name, const QString &filter) {
                vorgeschlagen << name;
                filter_ << filter;
                // An empty queue answers with an empty name, just as a cancelled dialog does, so a
                // test cancels by queuing nothing.
                return antworten.isEmpty() ? QString() : antworten.takeFirst();
            });
        fpdf::SetzeDateiOeffner([](const QString &) {});
        FileTypes::Initialize();
        // The options dialogs are answered here: OK unless a test says otherwise.
        AusgabeLauf::SetzeDialogZeiger([this](QDialog &d) {
            // The name is noted before the answer, so a dialog that gets refused is recorded as
            // well.
            dialoge << d.metaObject()->className();
            return antworte ? antworte(d) : bestaetige(d);
        });
    }
    // Calls the dialogs' own OK_Action, so their fields are processed as they are on a real OK.
    // Any other dialog, Qt's own included, just counts as accepted.
    static bool bestaetige(QDialog &d)
    {
        if (auto *p = qobject_cast<DruckPDF *>(&d))
            p->OK_Action();
        else if (auto *c = qobject_cast<DruckCUPS *>(&d))
            c->OK_Action();
        return true;
    }
    void TearDown() override
    {
        AusgabeLauf::SetzeDialogZeiger({});
        // A chart window left open would still be there when the next test asks for it.
        if (Graphiken *g = Graphiken::Offen(Graphiken::Art::Ausgaben))
            g->close();
        // No event loop runs here, so deletions that closing has put off are carried out by hand
        // while the database is still open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestUmgebung::Installiere();
        fpdf::SetzeDateiOeffner({});
        // The global pointer is cleared before the preferences are destroyed, and the database is
        // closed last.
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        db->db->Close();
    }
    QString pfad(const char *name) const { return dir.filePath(s(name)); }

    // Declared first and so destroyed last, after the database and the preferences.
    QTemporaryDir dir;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    WechselUmgebung u;
    QStringList vorgeschlagen, filter_, antworten, dialoge;
    // Returns whether the dialog counts as accepted. While it is empty, bestaetige answers.
    std::function<bool(QDialog &)> antworte;
};

} // namespace

TEST_F(AusgabeTest, PngExportWritesAPngUnderTheChosenName)
{
    Graphiken *g = Graphiken::Instanz(Graphiken::Art::Ausgaben);
    g->resize(900, 560);
    g->show();
    g->Aktualisiere();
    antworten << pfad("Kosten"); // typed without ".png"
    g->MenuAction(s("ExportierenDatei"), 0);
    EXPECT_EQ(vorgeschlagen, QStringList {s("Costs")});
    // The file carries the name exactly as typed, without an ending, so the reader has to tell the
    // format from the content.
    QImageReader leser(pfad("Kosten"));
    EXPECT_EQ(leser.format(), QByteArray("png"));
    const QImage bild = leser.read();
    EXPECT_EQ(bild.size(), g->Anzeige()->size());
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());

    // Cancelled: nothing written, nothing said.
    g->MenuAction(s("ExportierenDatei"), 0);
    // The one file is that of the first export; the queue was empty for the second.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_F(AusgabeTest, AFailedPngWriteSaysSoAndLeavesTheOldFile)
{
    QFile alt(pfad("alt.png"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(s("ordner")));
    // Two targets that cannot be opened for writing: a name that is already a folder, and a file
    // inside a folder that does not exist.
    for (const QString &ziel : {pfad("ordner"), pfad("fehlt/x.png")}) {
        // Resets the recorded messages, so each target has to bring exactly one of its own.
        TestUmgebung::Zuruecksetzen();
        EXPECT_FALSE(SchreibePNG(testbild(), ziel)) << ziel.toStdString();
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
                  QStringList {Resourcen::ResSchreibschutztDatei()});
    }
    TestUmgebung::Zuruecksetzen();
    // A null picture cannot be written. The file already there has to keep its content, so it must
    // not be emptied before the picture has proved good.
    EXPECT_FALSE(SchreibePNG(QImage(), pfad("alt.png")));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));
}

TEST_F(AusgabeTest, PdfExportIsOnePageHoldingTheStretchedChart)
{
    Graphiken *g = Graphiken::Instanz(Graphiken::Art::Ausgaben);
    g->show();
    g->Aktualisiere();
    bool randAus = false;
    antworte = [&](QDialog &d) {
        auto *p = qobject_cast<DruckPDF *>(&d);
        if (!p)
            return false;
        // Noted inside the hook and checked later, since the dialog can be reached only while it
        // is being answered.
        randAus = !p->BlattRand()->isEnabled() && !p->BlattLinks()->isEnabled();
        p->Ausrichtung()->SetzeIndex(1); // landscape
        return bestaetige(d);
    };
    antworten << pfad("Costs.pdf");
    g->MenuAction(s("ExportierenPDF"), 0);
    EXPECT_TRUE(randAus);
    EXPECT_EQ(vorgeschlagen, QStringList {s("Costs.pdf")});
    ASSERT_TRUE(QFile::exists(pfad("Costs.pdf")));
    EXPECT_TRUE(qpdfOk(pfad("Costs.pdf")));
    EXPECT_EQ(seiten(pfad("Costs.pdf")), 1);
    QFile f(pfad("Costs.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.contains("/Title (Costs)"));
    // A4 on its side, in points of 1/72 inch: 297 mm / 25.4 * 72 = 841.89 wide and 210 mm / 25.4 *
    // 72 = 595.28 high.
    EXPECT_TRUE(inhalt.contains("/MediaBox [0 0 841.89 595.28]"));
    EXPECT_EQ(inhalt.count("/Subtype /Image"), 1);

    // With the default preferences (PDF output on) the print command writes a PDF too.
    antworte = nullptr;
    antworten << pfad("Druck.pdf");
    // The export above has left its own entry, which would otherwise be counted with the one from
    // printing.
    dialoge.clear();
    g->MenuAction(s("AblageDrucken"), 0);
    EXPECT_EQ(dialoge, QStringList {s("DruckPDF")});
    EXPECT_TRUE(qpdfOk(pfad("Druck.pdf")));

    // A cancelled options dialog asks for no file.
    antworte = [](QDialog &) { return false; };
    // Once this is empty, any name in it would mean that the save dialog had been asked after all.
    vorgeschlagen.clear();
    g->MenuAction(s("ExportierenPDF"), 0);
    EXPECT_TRUE(vorgeschlagen.isEmpty());
}

TEST_F(AusgabeTest, ThePrinterGetsEachCopyOnce)
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    // With both PDF and CUPS output off, printing goes through Qt's page set-up and print dialogs.
    vor->SetDruckenPDF(false);
    vor->SetDruckenCUPS(false);
    Graphiken *g = Graphiken::Instanz(Graphiken::Art::Ausgaben);
    g->show();
    g->Aktualisiere();
    antworte = [&](QDialog &d) {
        if (auto *p = qobject_cast<QPrintDialog *>(&d)) {
            // Sends the print job to a PDF file, so the test needs no printer and can count the
            // pages.
            p->printer()->setOutputFormat(QPrinter::PdfFormat);
            p->printer()->setOutputFileName(pfad("drucker.pdf"));
            p->printer()->setCopyCount(3);
        }
        return true;
    };
    // The chart is handed over as a function. The counter shows that it is called once for a print
    // with three copies, and not at all when the print dialog is refused.
    int bilder = 0;
    EXPECT_TRUE(DiagrammAusgabe::Drucken(g, s("Costs"), [&] {
        ++bilder;
        return g->Anzeige()->Bild();
    }));
    EXPECT_EQ(bilder, 1);
    EXPECT_EQ(dialoge, (QStringList {s("QPageSetupDialog"), s("QPrintDialog")}));
    EXPECT_TRUE(qpdfOk(pfad("drucker.pdf")));
    // Qt's print system makes the copies; the document holds the chart once.
    EXPECT_EQ(seiten(pfad("drucker.pdf")), 1);

    // The page set-up is stored: the next print asks the print dialog alone.
    dialoge.clear();
    antworte = [](QDialog &) { return false; };
    EXPECT_FALSE(DiagrammAusgabe::Drucken(g, s("Costs"), [&] {
        ++bilder;
        return testbild();
    }));
    EXPECT_EQ(dialoge, QStringList {s("QPrintDialog")});
    EXPECT_EQ(bilder, 1);
}

TEST_F(AusgabeTest, ACupsPageHoldsTheStretchedChart)
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    vor->SetDruckenPDF(false);
    vor->SetDruckenCUPS(true);
    antworte = [&](QDialog &d) {
        if (auto *c = qobject_cast<DruckCUPS *>(&d)) {
            c->Papierformat()->SetzeIndex(1); // Letter
            // The print command becomes a plain copy. The path of the page picture takes the place
            // of ^2, so the page lands where the test can read it.
            c->DruckPara()->setText(s("cp ^2 ") + pfad("seite.jpg"));
            c->LoeschPara()->setText(s("rm ^1"));
        }
        return bestaetige(d);
    };
    EXPECT_TRUE(DiagrammAusgabe::Drucken(nullptr, s("Costs"), testbild));
    QImageReader leser(pfad("seite.jpg"));
    EXPECT_EQ(leser.format(), QByteArray("jpeg"));
    const QImage seite = leser.read();
    // Ends the test if there is no picture, because the pixels read below would then not exist.
    ASSERT_FALSE(seite.isNull());
    // The chart fills the page: its colour in the middle and near the corners.
    for (const QPoint &p : {QPoint(seite.width() / 2, seite.height() / 2), QPoint(3, 3),
                            QPoint(seite.width() - 4, seite.height() - 4)}) {
        const QColor c = seite.pixelColor(p);
        // JPEG does not keep colours exactly, so each channel may be off by up to 24; red, for
        // example, may lie between 231 and 255.
        EXPECT_NEAR(c.red(), 0xFF, 24) << p.x() << "," << p.y();
        EXPECT_NEAR(c.green(), 0x00, 24);
        EXPECT_NEAR(c.blue(), 0x80, 24);
    }

    // Page sizes that cannot be a picture print nothing and never reach the command.
    for (const char *groesse : {"0", "99999"}) {
        // Removes the page of an earlier pass, so that a missing file shows that the copy command
        // did not run.
        QFile::remove(pfad("seite.jpg"));
        antworte = [&](QDialog &d) {
            if (auto *c = qobject_cast<DruckCUPS *>(&d)) {
                c->DruckPara()->setText(s("cp ^2 ") + pfad("seite.jpg"));
                // Width and height get the same text, so the two passes cover both ends: no area
                // at all with 0, and far too much with 99999.
                c->Breite()->setText(QLatin1String(groesse));
                c->Hoehe()->setText(QLatin1String(groesse));
            }
            return bestaetige(d);
        };
        EXPECT_FALSE(DiagrammAusgabe::Drucken(nullptr, s("Costs"), testbild)) << groesse;
        EXPECT_FALSE(QFile::exists(pfad("seite.jpg"))) << groesse;
    }
}
