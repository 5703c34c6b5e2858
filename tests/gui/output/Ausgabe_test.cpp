#include "core/dbadmin/ImportDB.h"
#include "core/output/Steckbrief.h"
#include "core/pdf/rezo.h"
#include "core/prefs/DruckBefehle.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/util/StringUtils.h"
#include "framework/Werkstatt.h"
#include "gui/output/AusgabeLauf.h"
#include "gui/output/DruckCUPS.h"
#include "gui/output/DruckPDF.h"
#include "gui/output/ListenDruck.h"
#include "gui/output/SteckbriefDrucken.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/PopupMenu.h"
#include "support/Dateien.h"
#include "support/Foto.h"
#include "support/KopierFixture.h"
#include "support/ModellFabrik.h"
#include "support/Speicher.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// This computer's print commands, as the preferences store them.
bool cupsBefehle(const QString &drucken, const QString &loeschen = s("rm ^1"))
{
    QString fehler;
    return DruckBefehle::Schreibe({drucken, loeschen}, fehler);
}

QString Laufe(const QString &programm, const QStringList &argumente, int *status = nullptr)
{
    QProcess p;
    p.start(programm, argumente);
    p.waitForFinished(60000);
    if (status)
        *status = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of a PDF with their boxes, in points from the top-left corner of their page.
struct Wort
{
    QString text;
    double links = 0, oben = 0, rechts = 0;
};
QList<Wort> Woerter(const QString &pfad)
{
    static const QRegularExpression muster(
        s("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
          "yMax=\"[-0-9.]+\">([^<]*)</word>"));
    QList<Wort> woerter;
    const QString html = Laufe(s("pdftotext"), {s("-bbox"), pfad, s("-")});
    for (auto it = muster.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        woerter.append({m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(),
                        m.captured(3).toDouble()});
    }
    return woerter;
}

// The pixel sizes ("WxH") of the PDF's pictures in their order (pdfimages).
QStringList BildGroessen(const QString &pfad)
{
    QStringList groessen;
    const QStringList zeilen
        = Laufe(s("pdfimages"), {s("-list"), pfad}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &z : zeilen.mid(2)) {
        const QStringList spalten = z.simplified().split(QLatin1Char(' '));
        groessen << spalten.value(3) + QLatin1Char('x') + spalten.value(4);
    }
    return groessen;
}

// The base names of the fonts the PDF lists (pdffonts), sorted.
QStringList Schriften(const QString &pfad)
{
    QStringList namen;
    const QStringList zeilen
        = Laufe(s("pdffonts"), {pfad}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &z : zeilen.mid(2))
        namen << z.section(QLatin1Char(' '), 0, 0);
    namen.sort();
    namen.removeDuplicates();
    return namen;
}

// Answers the options dialogs with OK after the test's own changes.
struct Antworten
{
    std::function<void(DruckPDF &)> pdf;
    std::function<void(DruckCUPS &)> cups;
    std::function<bool(QPrintDialog &)> drucker;
    int gezeigt = 0;
};

void Installiere(Antworten &a)
{
    AusgabeLauf::SetzeDialogZeiger([&a](QDialog &d) {
        ++a.gezeigt;
        if (auto *p = qobject_cast<DruckPDF *>(&d)) {
            if (a.pdf)
                a.pdf(*p);
            p->OK_Action();
            return true;
        }
        if (auto *c = qobject_cast<DruckCUPS *>(&d)) {
            if (a.cups)
                a.cups(*c);
            c->OK_Action();
            return c->result() == QDialog::Accepted;
        }
        if (auto *pd = qobject_cast<QPrintDialog *>(&d))
            return a.drucker && a.drucker(*pd);
        return false;
    });
}

class AusgabeTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        u = std::make_unique<WechselUmgebung>();
        db = OffeneProgrammDatenbank(GetParam());
        db->AlsGlobale();
        u->MitVoreinstellungen();
        Installiere(antworten);
    }
    void TearDown() override
    {
        AusgabeLauf::SetzeDialogZeiger([](QDialog &) { return false; });
        GlobaleDaten::VorEin = nullptr;
        if (u)
            u->vor.reset();
        if (db && db->db)
            db->db->Close();
    }
    Voreinstellungen &vor() { return *GlobaleDaten::VorEin; }

    // A list of n rows with a text, a right-aligned and a picture column.
    std::unique_ptr<ListBox> Liste(int n)
    {
        auto l = std::make_unique<ListBox>();
        l->SetzeSpaltenAnzahl(3);
        l->SetzeUeberschrift(0, s("Class"));
        l->SetzeUeberschrift(1, s("Price"));
        l->SetzeUeberschrift(2, s("Picture"));
        l->SetzeSpaltenBreiten(s("120,60,40"));
        QImage bild(200, 100, QImage::Format_RGB32);
        bild.fill(Qt::red);
        for (int i = 0; i < n; ++i) {
            ListBoxZeile z({s("Row %1").arg(i), s("%1.00").arg(i), {}});
            z.Extras().ausrichtung.insert(1, int(Qt::AlignRight | Qt::AlignVCenter));
            if (i % 10 == 0)
                z.Extras().zellTags.insert(2, bild);
            l->ZeileHinzufuegen(std::move(z));
        }
        return l;
    }

    std::unique_ptr<WechselUmgebung> u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    Antworten antworten;
    QTemporaryDir dir;
};

TEST_P(AusgabeTest, ListPdfPassesQpdfAndReadsBack)
{
    auto liste = Liste(120);
    const QString pfad = QDir(dir.path()).filePath(s("liste.pdf"));
    TestUmgebung::AntworteDatei(pfad);
    Drucken::ExportiereListePDF(liste.get(), false, s("Trains"));
    ASSERT_TRUE(QFile::exists(pfad));
    int status = -1;
    Laufe(s("qpdf"), {s("--check"), pfad}, &status);
    EXPECT_EQ(status, 0);
    const QString text = Laufe(s("pdftotext"), {s("-layout"), pfad, s("-")});
    EXPECT_TRUE(text.contains(s("Trains")));
    EXPECT_TRUE(text.contains(s("Row 0")));
    EXPECT_TRUE(text.contains(s("Row 119")));
    EXPECT_TRUE(text.contains(s("Page:1")));
    const QString info = Laufe(s("pdfinfo"), {pfad});
    EXPECT_TRUE(info.contains(QRegularExpression(
        s("Creator:\\s+") + QRegularExpression::escape(StringUtils::GetProgName()))))
        << info.toStdString();
    const QString bilder = Laufe(s("pdfimages"), {s("-list"), pfad});
    EXPECT_EQ(bilder.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() - 2, 12)
        << bilder.toStdString();
}

TEST_P(AusgabeTest, CancelledSaveWritesNothingAndHugeBordersAreRefused)
{
    auto liste = Liste(3);
    Drucken::ExportiereListePDF(liste.get(), false, s("Trains"));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    antworten.pdf = [](DruckPDF &d) { d.BlattRand()->setText(s("5000")); };
    TestUmgebung::AntworteDatei(QDir(dir.path()).filePath(s("x.pdf")));
    Drucken::ExportiereListePDF(liste.get(), false, s("Trains"));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen[0], Drucken::ResRaenderZuGross());
}

TEST_P(AusgabeTest, CupsRunSendsOnePicturePerPage)
{
    vor().SetDruckenPDF(false);
    vor().SetDruckenCUPS(true);
    const QString ablage = dir.path();
    // A harmless command: each page picture is copied into the test's folder, the earlier
    // pages kept as numbered backups.
    ASSERT_TRUE(cupsBefehle(s("cp --backup=numbered ^2 \"") + ablage + s("/seite-^1.jpg\"")));
    auto liste = Liste(150);
    Drucken::DruckeListe(liste.get(), false, s("Trains"));
    const QStringList seiten = QDir(ablage).entryList({s("seite-*")});
    ASSERT_GE(seiten.size(), 2);
    for (const QString &n : seiten) {
        EXPECT_TRUE(n.startsWith(s("seite-A4.jpg"))) << n.toStdString();
        QImage bild;
        EXPECT_TRUE(bild.load(QDir(ablage).filePath(n), "JPEG")) << n.toStdString();
        EXPECT_EQ(bild.size(), QSize(1190, 1684)) << n.toStdString();
    }
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());

    // A failing command is reported once, at the end of the run.
    ASSERT_TRUE(cupsBefehle(s("false")));
    Drucken::DruckeListe(liste.get(), false, s("Trains"));
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen[0], Drucken::ResCupsFehler());
}

TEST_P(AusgabeTest, ADatabaseWithPlantedCommandsRunsOnlyTheLocalOnes)
{
    const QString marke = QDir(dir.path()).filePath(s("planted"));
    const QString befehl = s("touch '") + marke + s("'");
    const auto pflanze = [&](gb::Datenbank &ziel) {
        for (const char *feld : {"CUPSDrucken", "CUPSLoeschen"}) {
            ziel.SQLExecute(s("DELETE FROM Voreinstellung WHERE Feld = ?"), {s(feld)});
            ziel.SQLExecute(s("INSERT INTO Voreinstellung (Feld, Nummer, Wert) VALUES (?, 1, ?)"),
                            {s(feld), befehl});
        }
    };
    const QString kopien = QDir(dir.path()).filePath(s("kopien"));
    ASSERT_TRUE(QDir().mkpath(kopien));
    ASSERT_TRUE(cupsBefehle(s("cp --backup=numbered ^2 \"") + kopien + s("/seite.jpg\"")));
    auto liste = Liste(3);
    const auto druckeUndPruefe = [&](const char *fall) {
        QDir(kopien).removeRecursively();
        QDir().mkpath(kopien);
        GlobaleDaten::VorEin->ResetPuffer();
        GlobaleDaten::VorEin->SetDruckenPDF(false);
        GlobaleDaten::VorEin->SetDruckenCUPS(true);
        antworten.gezeigt = 0;
        antworten.cups = [](DruckCUPS &d) {
            // The dialog shows this computer's commands, and OK keeps them here.
            EXPECT_TRUE(d.DruckPara()->text().startsWith(s("cp --backup")));
            EXPECT_EQ(d.LoeschPara()->text(), s("rm ^1"));
        };
        Drucken::DruckeListe(liste.get(), false, s("Trains"));
        EXPECT_EQ(antworten.gezeigt, 1) << fall;
        EXPECT_FALSE(QFile::exists(marke)) << fall;
        EXPECT_EQ(QDir(kopien).entryList(QDir::Files).size(), 1) << fall;
    };

    // A shared catalogue or an opened file that carries the rows.
    pflanze(*GlobaleDaten::OffeneDatenbank());
    druckeUndPruefe("open database");

    // A file brought in with Import > Database, which takes its settings along.
    if (GetParam() == 3) {
        GlobaleDaten::VorEin = nullptr;
        u->vor.reset();
        GlobaleDaten::OffeneDatenbank()->Close();
        GlobaleDaten::SetzeOffeneDatenbank(nullptr);
        const QString ordner = QDir(dir.path()).filePath(s("daten"));
        QDir().mkpath(ordner);
        const QString offen = QDir(ordner).filePath(s("Trains.rsd"));
        auto leer = ProgrammDatenbank(3);
        ASSERT_TRUE(QFile::copy(leer->pfad, offen));
        const QString fremd = QDir(dir.path()).filePath(s("Fremd.rsd"));
        ASSERT_TRUE(QFile::copy(leer->pfad, fremd));
        {
            gb::DatenbankPtr f = gb::Datenbank::OeffneSQLite(fremd, false);
            pflanze(*f);
            f->Close();
        }
        GlobaleDaten::SetzeOffeneDatenbank(gb::Datenbank::OeffneSQLite(offen, false));
        GlobaleDaten::DatenbankPfad = QDir::toNativeSeparators(offen);
        GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
        u->MitVoreinstellungen();
        TestUmgebung::AntworteFrage(0);
        TestUmgebung::AntworteDatei(fremd);
        ImportDB::Importieren();
        ASSERT_TRUE(GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen());
        ASSERT_EQ(GlobaleDaten::OffeneDatenbank()
                      ->SelectWert(s("SELECT Wert FROM Voreinstellung WHERE Feld = 'CUPSDrucken'"))
                      .toString(),
                  befehl);
        if (!GlobaleDaten::VorEin)
            u->MitVoreinstellungen();
        druckeUndPruefe("imported file");
        // Closed while its folder and lock are still there.
        GlobaleDaten::VorEin = nullptr;
        u->vor.reset();
        GlobaleDaten::OffeneDatenbank()->Close();
        GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    }
}

TEST_P(AusgabeTest, PrinterRangeDrawsOnlyItsPages)
{
    vor().SetDruckenPDF(false);
    vor().SetDruckenCUPS(false);
    vor().SetPapierformat(Drucken::SeitenText(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point)));
    const QString pfad = QDir(dir.path()).filePath(s("drucker.pdf"));
    antworten.drucker = [&](QPrintDialog &d) {
        d.printer()->setOutputFormat(QPrinter::PdfFormat);
        d.printer()->setOutputFileName(pfad);
        d.printer()->setResolution(300);
        d.printer()->setPrintRange(QPrinter::PageRange);
        d.printer()->setFromTo(2, 3);
        return true;
    };
    auto liste = Liste(400);
    Drucken::DruckeListe(liste.get(), false, s("Trains"));
    ASSERT_TRUE(QFile::exists(pfad));
    const QString info = Laufe(s("pdfinfo"), {pfad});
    EXPECT_TRUE(info.contains(QRegularExpression(s("Pages:\\s+2\\n")))) << info.toStdString();
    const QString text = Laufe(s("pdftotext"), {pfad, s("-")});
    EXPECT_FALSE(text.contains(s("Page:1")));
    EXPECT_TRUE(text.contains(s("Page:2")));
    EXPECT_TRUE(text.contains(s("Page:3")));
    EXPECT_FALSE(text.contains(s("Page:4")));
}

// A list wider than the page, printed into our own PDF and on a printer (a painter writing a
// PDF at 300 dpi): no character lies right of the page width less the border, on any page.
TEST_P(AusgabeTest, AListWiderThanThePagePrintsNothingPastTheBorder)
{
    auto liste = std::make_unique<ListBox>();
    const int spalten = 14;
    liste->SetzeSpaltenAnzahl(spalten);
    QStringList breiten;
    for (int c = 0; c < spalten; ++c) {
        liste->SetzeUeberschrift(c, s("Head%1x").arg(c));
        breiten << s("90");
    }
    liste->SetzeSpaltenBreiten(breiten.join(QLatin1Char(',')));
    for (int i = 0; i < 60; ++i) {
        QStringList zellen;
        for (int c = 0; c < spalten; ++c)
            zellen << s("W%1r%2").arg(c).arg(i);
        ListBoxZeile z(zellen << QString());
        for (int c = 0; c < spalten; ++c)
            z.Extras().ausrichtung.insert(
                c, int((i % 3 == 1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter));
        liste->ZeileHinzufuegen(std::move(z));
    }
    const auto pruefe = [&](const QString &pfad, double grenze) {
        const QList<Wort> woerter = Woerter(pfad);
        ASSERT_FALSE(woerter.isEmpty());
        QStringList gedruckt;
        for (const Wort &w : woerter) {
            EXPECT_LE(w.rechts, grenze + 0.5) << w.text.toStdString();
            gedruckt << w.text;
        }
        // The first columns are there, the last ones print empty.
        EXPECT_TRUE(gedruckt.contains(s("Head0x")));
        EXPECT_TRUE(gedruckt.contains(s("W0r59")));
        EXPECT_FALSE(gedruckt.contains(s("Head13x")));
        EXPECT_FALSE(gedruckt.contains(s("W13r0")));
    };

    // Our own PDF writer: A4, 595 points wide, border 20.
    antworten.pdf = [&](DruckPDF &d) {
        d.Papierformat()->SetzeIndex(1);
        d.Ausrichtung()->SetzeIndex(0);
        d.BlattLinks()->setText(s("40"));
        d.BlattRand()->setText(s("20"));
    };
    const QString pdf = QDir(dir.path()).filePath(s("breit.pdf"));
    TestUmgebung::AntworteDatei(pdf);
    Drucken::ExportiereListePDF(liste.get(), false, s("Trains"));
    ASSERT_TRUE(QFile::exists(pdf));
    {
        SCOPED_TRACE("PDF");
        pruefe(pdf, 595 - 20);
    }

    // The printer: at 300 dpi the factor is 4, the border 5 x 4 dots, 4.8 points.
    vor().SetDruckenPDF(false);
    vor().SetDruckenCUPS(false);
    vor().SetPapierformat(Drucken::SeitenText(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point)));
    const QString gedruckt = QDir(dir.path()).filePath(s("drucker.pdf"));
    antworten.drucker = [&](QPrintDialog &d) {
        d.printer()->setOutputFormat(QPrinter::PdfFormat);
        d.printer()->setOutputFileName(gedruckt);
        d.printer()->setResolution(300);
        return true;
    };
    Drucken::DruckeListe(liste.get(), false, s("Trains"));
    ASSERT_TRUE(QFile::exists(gedruckt));
    {
        SCOPED_TRACE("printer");
        pruefe(gedruckt, QPageSize(QPageSize::A4).size(QPageSize::Point).width() - 4.8);
    }
}

TEST_P(AusgabeTest, DataSheetOfModelsWithNotesAndSubRecords)
{
    ModellFabrik f(*db->db);
    const QString maerklin = f.Vorgabe(s("Hersteller"), s("Märklin"));
    const QString a = f.Modell({{s("Baureihe"), s("BR 01")},
                                {s("Hersteller"), maerklin},
                                {s("KaufPreis"), 123456},
                                {s("NotizPlain"),
                                 s("Preis 5 € – „gut“ …\nzweite Zeile ")
                                     + QString(300, QLatin1Char('W'))}});
    const QString h = f.Historie(a, {{s("Titel"), s("Revision")}});
    f.Ersatzteil(h, {{s("ArtikelNummer"), s("E-123")}});
    f.Modell({{s("Baureihe"), s("BR 03")}});
    const QString pfad = QDir(dir.path()).filePath(s("Abstract.pdf"));
    TestUmgebung::AntworteDatei(pfad);
    auto liste = std::make_unique<ListBox>();
    liste->SetzeSpaltenAnzahl(1);
    gb::RowSet rs = db->db->SQLSelect(s("SELECT ID, Baureihe FROM Modelle ORDER BY ID"));
    for (; !rs.AfterLastRow(); rs.MoveNext())
        liste->ZeileHinzufuegen({rs.Text(s("Baureihe")), rs.Text(s("ID"))});
    rs.Close();
    Steckbrief::DruckeSteckbrief(liste.get());
    ASSERT_TRUE(QFile::exists(pfad));
    int status = -1;
    Laufe(s("qpdf"), {s("--check"), pfad}, &status);
    EXPECT_EQ(status, 0);
    const QString text = Laufe(s("pdftotext"), {pfad, s("-")});
    EXPECT_TRUE(text.contains(s("BR 01")));
    EXPECT_TRUE(text.contains(s("BR 03")));
    EXPECT_TRUE(text.contains(s("Märklin")));
    EXPECT_TRUE(text.contains(s("Revision")));
    EXPECT_TRUE(text.contains(s("E-123")));
    // The euro sign, dashes and quotes stay inside their line.
    EXPECT_TRUE(text.contains(s("Preis 5 € – „gut“ …"))) << text.toStdString();
    EXPECT_TRUE(text.contains(s("zweite Zeile")));
}

TEST_P(AusgabeTest, DataSheetPicturesEnterThePdfAtThreeTimesTheirDrawnSize)
{
    const auto jpeg = [](int w, int h) { return KopierFixture::JpegBild(w, h, Qt::darkGreen); };
    ModellFabrik f(*db->db);
    // Courier 10: a line is 11 points, a picture three lines high, 33 points high and (cut to
    // whole points) 43 wide for both.
    const QString id = f.Modell({{s("Baureihe"), s("BR 50")},
                                 {s("Bild1JPEG"), f.Bild(jpeg(1600, 1200))},
                                 {s("Bild2JPEG"), f.Bild(jpeg(40, 30))}});
    const QString pfad = QDir(dir.path()).filePath(s("Abstract.pdf"));
    TestUmgebung::AntworteDatei(pfad);
    Steckbrief::DruckeSteckbrief(nullptr, id);
    ASSERT_TRUE(QFile::exists(pfad));
    int status = -1;
    Laufe(s("qpdf"), {s("--check"), pfad}, &status);
    EXPECT_EQ(status, 0);
    // The photograph at three times its drawn size, the small one as it is.
    const QStringList groessen = BildGroessen(pfad);
    EXPECT_EQ(groessen, QStringList({s("129x96"), s("40x30")}));
}

// The value column of a PDF data sheet starts at the left margin plus 1.1 times the widest
// label (with ": ", in the document's plain font) and one point; the file names only the fonts
// its text uses.
TEST_P(AusgabeTest, APdfDataSheetPlacesItsValuesPastTheLabelAndNamesOnlyItsFonts)
{
    db->db->SQLExecute(s("UPDATE ListenAusgabe SET Steckbrief = ?"), {false});
    db->db->SQLExecute(s("UPDATE ListenAusgabe SET Steckbrief = ? WHERE FeldDeutsch = ?"),
                       {true, s("Baureihe")});
    // A label whose bold and plain widths differ by more than a point in Helvetica.
    const QString label = s("Wheel Arrangement");
    db->db->SQLExecute(s("UPDATE ListenAusgabe SET FeldEnglisch = ? WHERE FeldDeutsch = ?"),
                       {label, s("Baureihe")});
    ModellFabrik f(*db->db);
    const QString id = f.Modell({{s("Baureihe"), s("Zqx77")}});
    // The width of the label and ": " at 10 points in a core font's style.
    const auto breite = [&](const char *familie, const char *stil) {
        rezo pdf(s("P"), s("pt"), s("A4"));
        pdf.SetFont(s(familie), s(stil), 10);
        return pdf.GetStringWidth(label + s(": "));
    };
    const struct
    {
        int schrift; // row of the font popup
        QStringList namen;
        const char *familie; // the core font its text is in
    } faelle[] = {
        {1, {s("Courier"), s("Courier-Bold")}, "Courier"},
        {2, {s("Helvetica"), s("Helvetica-Bold")}, "Helvetica"},
        {3, {s("Times-Bold"), s("Times-Roman")}, "Times"},
    };
    EXPECT_GT(breite("Helvetica", "B") - breite("Helvetica", ""), 1.0);
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.schrift);
        antworten.pdf = [&](DruckPDF &d) {
            d.SchriftArt()->SetzeIndex(fall.schrift);
            d.SchriftGroesse()->SetzeIndex(1);
            d.BlattLinks()->setText(s("40"));
            d.BlattRand()->setText(s("20"));
        };
        const QString pfad = QDir(dir.path()).filePath(s("Abstract%1.pdf").arg(fall.schrift));
        TestUmgebung::AntworteDatei(pfad);
        Steckbrief::DruckeSteckbrief(nullptr, id);
        ASSERT_TRUE(QFile::exists(pfad));
        EXPECT_EQ(Schriften(pfad), fall.namen);
        const QList<Wort> woerter = Woerter(pfad);
        const Wort *beschriftung = nullptr;
        for (const Wort &w : woerter)
            if (w.text == s("Wheel"))
                beschriftung = &w;
        ASSERT_NE(beschriftung, nullptr);
        EXPECT_NEAR(beschriftung->links, 40, 0.05);
        const double erwartet = 40 + std::trunc(1.1 * breite(fall.familie, "") + 1);
        bool gefunden = false;
        for (const Wort &w : woerter)
            if (w.text == s("Zqx77") && std::abs(w.oben - beschriftung->oben) < 1) {
                EXPECT_NEAR(w.links, erwartet, 0.05);
                gefunden = true;
            }
        EXPECT_TRUE(gefunden);
    }
}

// Border fields left empty mean the default margins (90 left, 5 border, in points; in CUPS
// page pixels times the factor): text never starts at the paper's edge.
TEST_P(AusgabeTest, EmptyBorderFieldsGiveTheDefaultMargins)
{
    const struct
    {
        const char *links, *rand;
        double x; // the first column
        double rechts; // the right end of the page number, A4 595 points wide
    } faelle[] = {
        {"", "", 90, 590},
        {"  ", "12", 90, 583},
        {"30", "", 30, 590},
        {"0", "0", 0, 595},
    };
    auto liste = Liste(3);
    int n = 0;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(std::string(fall.links) + "|" + fall.rand);
        antworten.pdf = [&](DruckPDF &d) {
            d.Papierformat()->SetzeIndex(1);
            d.Ausrichtung()->SetzeIndex(0);
            d.BlattLinks()->setText(s(fall.links));
            d.BlattRand()->setText(s(fall.rand));
        };
        const QString pfad = QDir(dir.path()).filePath(s("liste%1.pdf").arg(++n));
        TestUmgebung::AntworteDatei(pfad);
        Drucken::ExportiereListePDF(liste.get(), false, s("Trains"));
        ASSERT_TRUE(QFile::exists(pfad));
        bool zeile = false, seite = false;
        for (const Wort &w : Woerter(pfad)) {
            if (w.text == s("Row")) {
                EXPECT_NEAR(w.links, fall.x, 0.05);
                zeile = true;
            }
            if (w.text.startsWith(s("Page:"))) {
                EXPECT_NEAR(w.rechts, fall.rechts, 0.5);
                seite = true;
            }
        }
        EXPECT_TRUE(zeile);
        EXPECT_TRUE(seite);
    }

    DruckCUPS d;
    d.Papierformat()->SetzeIndex(0);
    d.DruckAufloesung()->SetzeIndex(0);
    d.Links()->clear();
    d.Rand()->setText(s(" "));
    d.OK_Action();
    Optionen::CupsWerte w;
    ASSERT_TRUE(d.GetWerte(w));
    EXPECT_EQ(w.faktor, 2);
    EXPECT_EQ(w.links, 180);
    EXPECT_EQ(w.rand, 10);
}

// Pictures are decoded ahead across models: each model still gets its own, in the list's
// order, past a model that is gone and past the bound of pictures held ahead.
TEST_P(AusgabeTest, DataSheetPicturesDecodedAheadStayWithTheirModels)
{
    const auto jpeg = [](int w, int h) { return KopierFixture::JpegBild(w, h, Qt::darkBlue); };
    ModellFabrik f(*db->db);
    ListBox liste;
    liste.SetzeSpaltenAnzahl(1);
    QStringList erwartet;
    for (int k = 0; k < 40; ++k) {
        const QString id = f.Modell({{s("Baureihe"), s("BR %1").arg(k)},
                                     {s("Bild1JPEG"), f.Bild(jpeg(20 + k, 15))},
                                     {s("Bild2JPEG"), f.Bild(jpeg(70 + k, 15))}});
        liste.ZeileHinzufuegen({s("BR %1").arg(k), id});
        erwartet << s("%1x15").arg(20 + k) << s("%1x15").arg(70 + k);
        if (k == 5)
            liste.ZeileHinzufuegen({s("gone"), s("999999")});
    }
    const QString pfad = QDir(dir.path()).filePath(s("Sheets.pdf"));
    TestUmgebung::AntworteDatei(pfad);
    Steckbrief::DruckeSteckbrief(&liste);
    ASSERT_TRUE(QFile::exists(pfad));
    const QStringList groessen = BildGroessen(pfad);
    EXPECT_EQ(groessen, erwartet);
}

// The pictures are read and decoded on other threads; one that gives none there is loaded as
// before from the sources after it (on a local file the file its path names), a damaged one
// comes with the part that decodes, and each model keeps its own.
TEST_P(AusgabeTest, DataSheetPicturesThatDoNotDecodeAheadFallBackToTheirOtherSources)
{
    const auto jpeg = [](int w, int h) { return KopierFixture::JpegBild(w, h, Qt::darkRed); };
    // A JPEG whose header reads but whose scan names Huffman tables that do not exist.
    QByteArray kaputt = jpeg(40, 15);
    const qsizetype scan = kaputt.indexOf("\xff\xda");
    ASSERT_GT(scan, 0);
    for (int k = 0; k < int(kaputt[scan + 4]); ++k)
        kaputt[scan + 6 + 2 * k] = char(0xff);
    const QString datei = QDir(dir.path()).filePath(s("foto.jpg"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(jpeg(60, 15));
    }
    ModellFabrik f(*db->db);
    ListBox liste;
    liste.SetzeSpaltenAnzahl(1);
    const auto modell = [&](const gb::DatabaseRow &felder) {
        const QString id = f.Modell(felder);
        liste.ZeileHinzufuegen({id, id});
    };
    modell({{s("Bild1JPEG"), f.Bild("kein Bild")}, {s("Bild1Pfad"), datei}});
    modell({{s("Bild1JPEG"), f.Bild(kaputt)}, {s("Bild2JPEG"), f.Bild(jpeg(30, 15))}});
    modell({});
    modell({{s("Bild1JPEG"), f.Bild(jpeg(50, 15))}});
    const QString pfad = QDir(dir.path()).filePath(s("Fallback.pdf"));
    TestUmgebung::AntworteDatei(pfad);
    Steckbrief::DruckeSteckbrief(&liste);
    ASSERT_TRUE(QFile::exists(pfad));
    const QStringList groessen = BildGroessen(pfad);
    // A server loads no file for a picture its objects do not give.
    const QStringList erwartet = GetParam() == gb::DBTyp::PostgreSQL
        ? QStringList {s("40x15"), s("30x15"), s("50x15")}
        : QStringList {s("60x15"), s("40x15"), s("30x15"), s("50x15")};
    EXPECT_EQ(groessen, erwartet);
}

// Data sheets of camera photographs to a printer, to CUPS page pictures and to a PDF, each
// printed in a process of its own: every picture is decoded at the size it is drawn, and what
// is decoded ahead stays within its bytes, however many cores decode.
TEST_P(AusgabeTest, DataSheetsOfCameraPhotosStayWithinTheirMemoryOnEveryTarget)
{
    const QString rolle = Speicher::Rolle();
    if (rolle.isEmpty()) {
        for (const char *ziel : {"printer", "cups", "pdf"}) {
            SCOPED_TRACE(ziel);
            const Speicher::Kind k = Speicher::ImKind(s(ziel));
            ASSERT_EQ(k.zeilen.size(), 1) << k.ausgabe.toStdString();
            const qint64 kb = k.zeilen[0].toLongLong();
            std::cout << ziel << ": the peak grew by " << kb / 1024 << " MB" << std::endl;
            if (Speicher::Messbar()) {
                EXPECT_LT(kb, 150 * 1024);
            }
            // Its own checks passed.
            EXPECT_EQ(k.rc, 0) << k.ausgabe.toStdString();
        }
        return;
    }
    // Eight models of four 12 MP photographs each, about 4 MB each as JPEG and 48 MB decoded.
    constexpr int modelle = 8;
    ModellFabrik f(*db->db);
    ListBox liste;
    liste.SetzeSpaltenAnzahl(1);
    {
        std::vector<QByteArray> fotos;
        for (int v = 1; v <= 4; ++v)
            fotos.push_back(Foto::KameraJpeg(QSize(4000, 3000), v));
        for (int k = 0; k < modelle; ++k) {
            const QString id = f.Modell({{s("Baureihe"), s("BR %1").arg(k)},
                                         {s("Bild1JPEG"), f.Bild(fotos[0])},
                                         {s("Bild2JPEG"), f.Bild(fotos[1])},
                                         {s("Bild3JPEG"), f.Bild(fotos[2])},
                                         {s("Bild4JPEG"), f.Bild(fotos[3])}});
            liste.ZeileHinzufuegen({id, id});
        }
    }
    const QString pfad = QDir(dir.path()).filePath(s("Blatt.pdf"));
    if (rolle == QLatin1String("printer")) {
        vor().SetDruckenPDF(false);
        vor().SetDruckenCUPS(false);
        vor().SetPapierformat(Drucken::SeitenText(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point)));
        antworten.drucker = [&](QPrintDialog &d) {
            d.printer()->setOutputFormat(QPrinter::PdfFormat);
            d.printer()->setOutputFileName(pfad);
            d.printer()->setResolution(600);
            return true;
        };
    } else if (rolle == QLatin1String("cups")) {
        vor().SetDruckenPDF(false);
        vor().SetDruckenCUPS(true);
        ASSERT_TRUE(cupsBefehle(s("true ^2")));
    } else {
        TestUmgebung::AntworteDatei(pfad);
    }
    const qint64 vorher = Speicher::Neubeginn();
    Steckbrief::DruckeSteckbrief(&liste);
    const qint64 gewachsen = Speicher::Spitze() - vorher;
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    if (rolle != QLatin1String("cups")) {
        // Every picture drawn, and at about its drawn size: three lines high on a printer at
        // 600 dpi, three times that in our PDF.
        const QStringList groessen = BildGroessen(pfad);
        EXPECT_EQ(groessen.size(), 4 * modelle);
        for (const QString &g : groessen)
            EXPECT_LT(g.section(QLatin1Char('x'), 1).toInt(), 400) << g.toStdString();
    }
    Speicher::Melde(QString::number(gewachsen));
}

// A picture job that throws (no memory left, a decoder's error) fails alone: the run goes on,
// that model's picture is left out and every other model's is printed, in its place.
TEST_P(AusgabeTest, DataSheetPictureJobsThatThrowLeaveOnlyTheirPicturesOut)
{
    std::atomic<int> n {0};
    gb::Werkstatt::SetzePruefung([&n](const QString &name) {
        if (name != QLatin1String("data sheet pictures"))
            return;
        const int i = ++n;
        if (i % 6 == 0)
            throw std::bad_alloc();
        if (i % 3 == 0)
            throw std::runtime_error("bad Huffman code");
    });
    struct Zurueck
    {
        ~Zurueck() { gb::Werkstatt::SetzePruefung({}); }
    } zurueck;
    const auto jpeg = [](int w, int h) { return KopierFixture::JpegBild(w, h, Qt::darkCyan); };
    ModellFabrik f(*db->db);
    ListBox liste;
    liste.SetzeSpaltenAnzahl(1);
    QStringList alle;
    for (int k = 0; k < 30; ++k) {
        const QString id = f.Modell({{s("Bild1JPEG"), f.Bild(jpeg(20 + k, 15))}});
        liste.ZeileHinzufuegen({id, id});
        alle << s("%1x15").arg(20 + k);
    }
    const QString pfad = QDir(dir.path()).filePath(s("Teils.pdf"));
    TestUmgebung::AntworteDatei(pfad);
    Steckbrief::DruckeSteckbrief(&liste);
    ASSERT_TRUE(QFile::exists(pfad));
    EXPECT_EQ(n.load(), 30);
    const QStringList groessen = BildGroessen(pfad);
    EXPECT_EQ(groessen.size(), 20);
    // The others in the list's order.
    qsizetype ab = 0;
    for (const QString &g : groessen) {
        const qsizetype i = alle.indexOf(g, ab);
        EXPECT_GE(i, ab) << g.toStdString();
        ab = i + 1;
    }
}

TEST_P(AusgabeTest, DataSheetWithNothingMarkedSaysSo)
{
    db->db->SQLExecute(s("UPDATE ListenAusgabe SET Steckbrief = ?"), {false});
    Steckbrief::DruckeSteckbrief(nullptr, s("123"));
    EXPECT_EQ(antworten.gezeigt, 0);
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen[0], Steckbrief::ResKeineFelder());
}

INSTANTIATE_BOTH_KINDS(AusgabeTest);

// The commands file is this computer's, whatever the database.
class AusgabeDateiAngriff : public AusgabeTest
{
};

// A commands file that someone else could have written would run their command at the next
// print: the run says why before the dialog, which shows the standard commands, runs none of
// the file's, and its OK puts the owner's file in the planted one's place.
TEST_P(AusgabeDateiAngriff, APlantedCommandsFileRunsNothingAndOKReplacesIt)
{
    vor().SetDruckenPDF(false);
    vor().SetDruckenCUPS(true);
    const QString pfad = DruckBefehle::Pfad();
    const QString marke = QDir(dir.path()).filePath(s("planted"));
    const QByteArray boese = (s("touch '") + marke + s("'\ntouch '") + marke + s("'\n")).toUtf8();
    const QString fremd = QDir(dir.path()).filePath(s("fremd.cups"));
    const QString kopien = QDir(dir.path()).filePath(s("kopien"));
    const QString befehl = s("cp ^2 \"") + kopien + s("/seite.jpg\"");
    const struct
    {
        const char *name;
        std::function<void()> lege;
    } faelle[] = {
        {"a link to a file of the attacker's",
         [&] {
             QFile::remove(fremd);
             Dateien::schreibe(fremd, boese);
             ASSERT_TRUE(QFile::link(fremd, pfad));
         }},
        {"writable by everyone",
         [&] {
             Dateien::schreibe(pfad, boese);
             ASSERT_TRUE(QFile::setPermissions(
                 pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::WriteOther));
         }},
    };
    auto liste = Liste(3);
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(pfad);
        QDir(kopien).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(kopien));
        TestUmgebung::Gesehen().meldungen.clear();
        f.lege();
        antworten.gezeigt = 0;
        antworten.cups = [&](DruckCUPS &d) {
            EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
            EXPECT_EQ(d.DruckPara()->text(), DruckBefehle::StandardDrucken());
            EXPECT_EQ(d.LoeschPara()->text(), DruckBefehle::StandardLoeschen());
            d.DruckPara()->setText(befehl);
        };
        Drucken::DruckeListe(liste.get(), false, s("Trains"));
        EXPECT_EQ(antworten.gezeigt, 1);
        EXPECT_FALSE(QFile::exists(marke));
        EXPECT_EQ(QDir(kopien).entryList(QDir::Files).size(), 1);
        ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
        const QString meldung = TestUmgebung::Gesehen().meldungen.first();
        EXPECT_TRUE(meldung.contains(QDir::toNativeSeparators(pfad))) << qPrintable(meldung);
        // OK stored the commands in a file of the owner's, in the planted one's place.
        EXPECT_FALSE(QFileInfo(pfad).isSymLink());
        EXPECT_EQ(DruckBefehle::Lese().drucken, befehl);
        if (QFile::exists(fremd)) {
            EXPECT_EQ(Dateien::lies(fremd), boese);
        }
    }
}

INSTANTIATE_KIND(AusgabeDateiAngriff, 3);

class OptionenDialog : public AusgabeTest
{
};

TEST_P(OptionenDialog, PdfOptionsFirstUseOkAndCancel)
{
    {
        DruckPDF d;
        EXPECT_EQ(d.Papierformat()->Text(), s("DIN A4"));
        EXPECT_EQ(d.Ausrichtung()->Text(), s("Portrait"));
        EXPECT_EQ(d.SchriftArt()->Text(), s("Courier"));
        EXPECT_EQ(d.SchriftGroesse()->Text(), s("10"));
        d.Papierformat()->SetzeIndex(4);
        d.Ausrichtung()->SetzeIndex(1);
        d.SchriftGroesse()->SetzeIndex(3);
        d.BlattRand()->setText(s("30"));
        d.BlattLinks()->setText(s("12.7x"));
        d.OK_Action();
        Optionen::PdfWerte w;
        EXPECT_TRUE(d.GetWerte(w));
        EXPECT_EQ(w.papier, s("legal"));
        EXPECT_EQ(w.ausrichtung, s("l"));
        EXPECT_EQ(w.groesse, 13);
        EXPECT_EQ(w.rand, 30);
        EXPECT_EQ(w.links, 12);
    }
    {
        DruckPDF d;
        EXPECT_EQ(d.SchriftGroesse()->Text(), s("13"));
        EXPECT_EQ(d.BlattLinks()->text(), s("12.7x"));
        d.Abbrechen_Action();
        Optionen::PdfWerte w;
        EXPECT_FALSE(d.GetWerte(w));
        EXPECT_TRUE(w.papier.isEmpty());
    }
}

TEST_P(OptionenDialog, CupsOptionsProposeAndRefuseImpossibleSizes)
{
    DruckCUPS d;
    EXPECT_EQ(d.Breite()->text(), s("1190"));
    EXPECT_EQ(d.Hoehe()->text(), s("1684"));
    EXPECT_EQ(d.DruckPara()->text(), s("lpr -o media=^1 ^2"));
    d.Papierformat()->SetzeIndex(1);
    d.DruckAufloesung()->SetzeIndex(1);
    EXPECT_EQ(d.Rand()->text(), s("20"));
    EXPECT_EQ(d.Links()->text(), s("360"));
    EXPECT_EQ(d.Breite()->text(), s("2448"));
    EXPECT_EQ(d.Hoehe()->text(), s("3168"));
    for (const char *falsch : {"0", "", "abc", "-5", "20001"}) {
        d.Breite()->setText(s(falsch));
        EXPECT_FALSE(d.OK()->isEnabled()) << falsch;
    }
    d.Breite()->setText(s("2448.9"));
    EXPECT_TRUE(d.OK()->isEnabled());
    d.OK_Action();
    Optionen::CupsWerte w;
    EXPECT_TRUE(d.GetWerte(w));
    EXPECT_EQ(w.papier, s("Letter"));
    EXPECT_EQ(w.faktor, 4);
    EXPECT_EQ(w.aufloesung, 300);
    EXPECT_EQ(w.breite, 2448);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OptionenDialog, ::testing::Values(3), TestUmgebung::KindName);

} // namespace
