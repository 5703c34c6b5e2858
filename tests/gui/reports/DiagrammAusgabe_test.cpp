#include "core/pdf/fpdf.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Befehl.h"
#include "framework/Hooks.h"
#include "gui/reports/DiagrammAnzeige.h"
#include "gui/reports/DiagrammAusgabe.h"
#include "gui/reports/Graphiken.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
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
    const Befehl::Ergebnis e
        = Befehl::Ausfuehren(s("qpdf"), {s("--check"), pfad}, 60000);
    if (e.ok() && !e.ausgabe.contains("WARNING"))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "qpdf --check " << pfad.toStdString() << ":\n"
                                         << e.ausgabe.toStdString() << e.fehler.toStdString();
}

int seiten(const QString &pfad)
{
    const Befehl::Ergebnis e = Befehl::Ausfuehren(s("qpdf"), {s("--show-npages"), pfad}, 60000);
    return e.ok() ? e.ausgabe.trimmed().toInt() : -1;
}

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
        Hooks::SetSaveFile([this](const QString &, const QString &, const QString &name,
                                  const QString &filter) {
            vorgeschlagen << name;
            filter_ << filter;
            return antworten.isEmpty() ? QString() : antworten.takeFirst();
        });
        fpdf::SetzeDateiOeffner([](const QString &) {});
    }
    void TearDown() override
    {
        SetzePdfDialog({});
        SetzeCupsDialog({});
        SetzeDruckDialog({});
        if (Graphiken *g = Graphiken::Offen(Graphiken::Art::Ausgaben))
            g->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestUmgebung::Installiere();
        fpdf::SetzeDateiOeffner({});
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        db->db->Close();
    }
    QString pfad(const char *name) const { return dir.filePath(s(name)); }

    QTemporaryDir dir;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    WechselUmgebung u;
    QStringList vorgeschlagen, filter_, antworten;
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
    QImageReader leser(pfad("Kosten"));
    EXPECT_EQ(leser.format(), QByteArray("png"));
    const QImage bild = leser.read();
    EXPECT_EQ(bild.size(), g->Anzeige()->size());
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());

    // Cancelled: nothing written, nothing said.
    g->MenuAction(s("ExportierenDatei"), 0);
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
    for (const QString &ziel : {pfad("ordner"), pfad("fehlt/x.png")}) {
        TestUmgebung::Zuruecksetzen();
        EXPECT_FALSE(SchreibePNG(testbild(), ziel)) << ziel.toStdString();
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
                  QStringList {Resourcen::ResSchreibschutztDatei()});
    }
    TestUmgebung::Zuruecksetzen();
    EXPECT_FALSE(SchreibePNG(QImage(), pfad("alt.png")));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));
}

TEST_F(AusgabeTest, PdfExportIsOnePageHoldingTheStretchedChart)
{
    Graphiken *g = Graphiken::Instanz(Graphiken::Art::Ausgaben);
    g->show();
    g->Aktualisiere();
    PdfWerte gesehen;
    SetzePdfDialog([&](PdfWerte &w) {
        w.format = s("a4");
        w.ausrichtung = s("l");
        gesehen = w;
        return true;
    });
    antworten << pfad("Costs.pdf");
    g->MenuAction(s("ExportierenPDF"), 0);
    EXPECT_EQ(vorgeschlagen, QStringList {s("Costs.pdf")});
    ASSERT_TRUE(QFile::exists(pfad("Costs.pdf")));
    EXPECT_TRUE(qpdfOk(pfad("Costs.pdf")));
    EXPECT_EQ(seiten(pfad("Costs.pdf")), 1);
    QFile f(pfad("Costs.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.contains("/Title (Costs)"));
    EXPECT_TRUE(inhalt.contains("/MediaBox [0 0 841.89 595.28]"));
    EXPECT_EQ(inhalt.count("/Subtype /Image"), 1);

    // With the default preferences (PDF output on) the print command writes a PDF too.
    antworten << pfad("Druck.pdf");
    g->MenuAction(s("AblageDrucken"), 0);
    EXPECT_TRUE(qpdfOk(pfad("Druck.pdf")));

    // A cancelled options dialog asks for no file.
    SetzePdfDialog([](PdfWerte &) { return false; });
    vorgeschlagen.clear();
    g->MenuAction(s("ExportierenPDF"), 0);
    EXPECT_TRUE(vorgeschlagen.isEmpty());
}

TEST_F(AusgabeTest, ThePrinterGetsEachCopyOnce)
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    vor->SetDruckenPDF(false);
    vor->SetDruckenCUPS(false);
    Graphiken *g = Graphiken::Instanz(Graphiken::Art::Ausgaben);
    g->show();
    g->Aktualisiere();
    int bilder = 0;
    SetzeDruckDialog([&](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pfad("drucker.pdf"));
        p.setCopyCount(3);
        return true;
    });
    EXPECT_TRUE(Drucken(s("Costs"), [&] {
        ++bilder;
        return g->Anzeige()->Bild();
    }));
    EXPECT_EQ(bilder, 1);
    EXPECT_TRUE(qpdfOk(pfad("drucker.pdf")));
    EXPECT_GE(seiten(pfad("drucker.pdf")), 1);

    SetzeDruckDialog([](QPrinter &) { return false; });
    EXPECT_FALSE(Drucken(s("Costs"), [&] {
        ++bilder;
        return testbild();
    }));
    EXPECT_EQ(bilder, 1);
}

TEST_F(AusgabeTest, CupsPagesAreBoundedAndTheFileIsOneWord)
{
    struct Fall
    {
        qint64 b, h;
        bool gut;
    };
    for (const Fall &f : {Fall {0, 100, false}, Fall {100, 0, false}, Fall {99999, 99999, false},
                          Fall {20001, 10, false}, Fall {-5, 10, false}, Fall {1224, 1584, true},
                          Fall {1, 1, true}}) {
        const QImage seite = CupsSeite(testbild(), f.b, f.h);
        EXPECT_EQ(!seite.isNull(), f.gut) << f.b << "x" << f.h;
        if (f.gut) {
            EXPECT_EQ(seite.size(), QSize(int(f.b), int(f.h)));
        }
    }
    EXPECT_EQ(CupsSeite(testbild(), 1224, 1584).pixelColor(600, 800), QColor(0xFF, 0x00, 0x80));

    EXPECT_EQ(CupsBefehl(s("lpr -o media=^1 ^2"), s("Letter"), s("/tmp/a b;rm x/p.jpg")),
              (QStringList {s("lpr"), s("-o"), s("media=Letter"), s("/tmp/a b;rm x/p.jpg")}));
    EXPECT_EQ(CupsBefehl(s("rm ^1"), s("^2 x"), s("y")), (QStringList {s("rm"), s("^2 x")}));

    // The configured command gets the picture; the private folder is gone afterwards.
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    vor->SetCUPSDrucken(s("cp ^2 \"") + pfad("gedruckt ^1.jpg") + s("\""));
    vor->SetCUPSLoeschen(s("rm ^1"));
    ASSERT_TRUE(DruckeSeiteCUPS(s("A4"), CupsSeite(testbild(), 300, 200)));
    QImageReader leser(pfad("gedruckt A4.jpg"));
    EXPECT_EQ(leser.format(), QByteArray("jpeg"));
    EXPECT_EQ(leser.size(), QSize(300, 200));

    // A page size the dialog gives that cannot be a picture: a message, no command.
    vor->SetDruckenPDF(false);
    vor->SetDruckenCUPS(true);
    QFile::remove(pfad("gedruckt A4.jpg"));
    SetzeCupsDialog([](CupsWerte &w) {
        w.breite = 99999;
        w.hoehe = 99999;
        return true;
    });
    EXPECT_FALSE(Drucken(s("Costs"), testbild));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_FALSE(QFile::exists(pfad("gedruckt A4.jpg")));
}
