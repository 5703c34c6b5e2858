#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/dbbase/DBStoerung.h"
#include "core/exchange/ImportVorschau.h"
#include "core/exchange/ImportXML.h"
#include "core/util/DialogPruefung.h"
#include "gui/exchange/ImportDialog.h"
#include "gui/exchange/ImportDialogXML.h"
#include "gui/ui/FortschrittFenster.h"
#include "support/GemalterFortschritt.h"
#include "support/Stoerungen.h"
#include "support/TexteSichtbar.h"

#include "framework/Fortschritt.h"
#include "framework/Werkstatt.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <atomic>
#include <optional>

namespace {

QString daten(const char *name)
{
    return QStringLiteral(GB_QUELLORDNER "/tests/data/exchange/") + QString::fromUtf8(name);
}

// A file of that text in dir, written anew; its path.
QString schreibeDatei(const QTemporaryDir &dir, const QByteArray &inhalt)
{
    QFile f(dir.filePath(QStringLiteral("a.xml")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size())
        ADD_FAILURE() << "no file " << f.fileName().toStdString();
    return f.fileName();
}

} // namespace

class ImportFensterTest : public ModelleAktionenTest
{
protected:
    void SetUp() override
    {
        ModelleAktionenTest::SetUp();
        if (IsSkipped())
            return;
        vorEin->SetDatumFormat(0);
        ImportDialog::ListeNeu() = [this] { ++neu; };
    }
    void TearDown() override
    {
        ImportDialog::ListeNeu() = nullptr;
        ModelleAktionenTest::TearDown();
    }
    int neu = 0;
};

TEST_P(ImportFensterTest, ClipboardRowsCheckAndImportOnce)
{
    vorEin->SetFensterWert(s("ClipboardImport"), 7 + 10, s("2"));
    vorEin->SetFensterWert(s("ClipboardImport"), 13 + 10, s("1"));
    QApplication::clipboard()->setText(s("A1\tBR 01\r\nA2\tV 200\r\n\r\nX\tY"));
    ImportDialog d(nullptr, ImportDialog::Quelle::Clipboard);
    d.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(d.Vorschau().Zeilen(), 2);
    EXPECT_EQ(d.Vorschau().zellen[1], (QStringList {s("V 200"), s("A2")}));
    EXPECT_TRUE(d.OK()->isEnabled());
    d.OK()->click();
    // A second press while the window is gone does nothing.
    d.OK_Action();
    EXPECT_EQ(Anzahl(s("Modelle")), 2);
    EXPECT_EQ(neu, 1);
    // The mapping and the options were stored on the close.
    QString wert;
    ASSERT_TRUE(vorEin->GetFensterWert(s("ClipboardImport"), 17, wert));
    EXPECT_EQ(wert, s("2"));
}

TEST_P(ImportFensterTest, TextFileMarksFailedCellsAndDeleteRunsTheCheckAgain)
{
    vorEin->SetFensterWert(s("DateiImport"), 7 + 10, s("1"));
    vorEin->SetFensterWert(s("DateiImport"), 18 + 10, s("3"));
    ImportDialog d(nullptr, ImportDialog::Quelle::Datei);
    d.show();
    d.SetzeDatei(daten("schlecht.txt"));
    d.Aktualisiere();
    ASSERT_EQ(d.Vorschau().Zeilen(), 1);
    EXPECT_TRUE(d.Vorschau().fehler[0][1]);
    EXPECT_FALSE(d.OK()->isEnabled());
    d.Hauptliste()->selectAll();
    d.Loeschen_Action();
    EXPECT_EQ(d.Vorschau().Zeilen(), 0);
    EXPECT_FALSE(d.OK()->isEnabled());
    d.reject();
    EXPECT_EQ(Anzahl(s("Modelle")), 0);
}

// A refused cell of the clipboard's rows says in its tooltip what it expects, and the line above
// the preview names it with its row and column, the current cell's when it is one.
TEST_P(ImportFensterTest, ARefusedCellSaysWhatItExpects)
{
    vorEin->SetWaehrungTrenn(s(","));
    vorEin->SetWaehrungTausender(s("'"));
    vorEin->SetFensterWert(s("ClipboardImport"), 7 + 10, s("1"));
    vorEin->SetFensterWert(s("ClipboardImport"), 46 + 10, s("2"));
    vorEin->SetFensterWert(s("ClipboardImport"), 47 + 10, s("3"));
    QApplication::clipboard()->setText(
        s("BR 01\t12,50\t01.02.2024\r\nBR 03\t1.250,00\t31.02.2024\r\n"));
    ImportDialog d(nullptr, ImportDialog::Quelle::Clipboard);
    d.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(d.Vorschau().Zeilen(), 2);
    EXPECT_FALSE(d.OK()->isEnabled());
    const QAbstractItemModel *m = d.Hauptliste()->model();
    const QString betrag = d.Vorschau().gruende.value(1).value(1);
    const QString datum = d.Vorschau().gruende.value(1).value(2);
    EXPECT_TRUE(betrag.contains(DialogHilfsroutinen::BetragBeispiel(true))) << betrag.toStdString();
    EXPECT_TRUE(datum.contains(s("DD.MM.YYYY"))) << datum.toStdString();
    EXPECT_EQ(m->data(m->index(1, 1), Qt::ToolTipRole).toString(), betrag);
    EXPECT_EQ(m->data(m->index(1, 2), Qt::ToolTipRole).toString(), datum);
    // A cell that passed shows its text as before.
    EXPECT_EQ(m->data(m->index(0, 1), Qt::ToolTipRole).toString(), s("12,50"));
    const QString titel = m->headerData(1, Qt::Horizontal).toString();
    EXPECT_EQ(d.FehlerGrund()->toolTip(), s("Row 2, ") + titel + s(": ") + betrag);
    d.Hauptliste()->setCurrentIndex(m->index(1, 2));
    EXPECT_EQ(d.FehlerGrund()->toolTip(),
              s("Row 2, ") + m->headerData(2, Qt::Horizontal).toString() + s(": ") + datum);
    EXPECT_FALSE(d.FehlerGrund()->text().isEmpty());
    // Once the row is gone, nothing is refused and nothing is said.
    d.Hauptliste()->selectionModel()->select(
        m->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    d.Loeschen_Action();
    EXPECT_TRUE(d.OK()->isEnabled());
    EXPECT_TRUE(d.FehlerGrund()->text().isEmpty());
    d.reject();
}

// A text file or clipboard text past the caps is refused with a message and an empty preview;
// text past the clipboard's first empty line does not count.
TEST_P(ImportFensterTest, TextPastTheCapsIsRefusedWithAMessage)
{
    QTemporaryDir dir;
    const auto datei = [&](const QByteArray &inhalt) {
        QFile f(dir.filePath(s("gross.txt")));
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
        return f.fileName();
    };
    const QString meldung = s("The data to import cannot be read.\r\rIt may hold up to 32 MB "
                              "in 250000 lines.");
    const QByteArray zeilen = QByteArray("x;y\n").repeated(ImportVorschau::GroessteZeilenzahl);
    struct Fall
    {
        const char *name;
        ImportDialog::Quelle quelle;
        QByteArray inhalt;
        int vorschau; // rows, -1 for refused
    };
    const Fall faelle[] = {
        {"one byte too many", ImportDialog::Quelle::Datei,
         QByteArray(ImportVorschau::GroesstText + 1, 'a'), -1},
        {"one line too many", ImportDialog::Quelle::Datei, zeilen + "x;y", -1},
        {"clipboard, one line too many", ImportDialog::Quelle::Clipboard,
         QByteArray("x\ty\n").repeated(ImportVorschau::GroessteZeilenzahl + 1), -1},
        {"clipboard, more past its end", ImportDialog::Quelle::Clipboard,
         "x\ty\n\n" + QByteArray("\n").repeated(ImportVorschau::GroessteZeilenzahl + 1), 1},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString schluessel = fall.quelle == ImportDialog::Quelle::Datei
            ? s("DateiImport")
            : s("ClipboardImport");
        vorEin->SetFensterWert(schluessel, 7 + 10, s("1"));
        vorEin->SetFensterWert(schluessel, 13 + 10, s("2"));
        if (fall.quelle == ImportDialog::Quelle::Clipboard)
            QApplication::clipboard()->setText(QString::fromUtf8(fall.inhalt));
        TestUmgebung::Gesehen().meldungen.clear();
        ImportDialog d(nullptr, fall.quelle);
        d.show();
        QCoreApplication::processEvents();
        if (fall.quelle == ImportDialog::Quelle::Datei) {
            d.SetzeDatei(datei(fall.inhalt));
            d.Aktualisiere();
        }
        EXPECT_EQ(d.Vorschau().Zeilen(), std::max(fall.vorschau, 0));
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
                  fall.vorschau < 0 ? QStringList {meldung} : QStringList {});
        d.reject();
    }
    EXPECT_EQ(Anzahl(s("Modelle")), 0);
}

TEST_P(ImportFensterTest, SpreadsheetWindowsKeepTheMappingAndNeverImport)
{
    for (const auto q : {ImportDialog::Quelle::Excel, ImportDialog::Quelle::Numbers}) {
        ImportDialog d(nullptr, q);
        d.show();
        d.Zuordnung()[6] = 2;
        d.Ergaenzen()->setChecked(true);
        d.Aktualisiere();
        EXPECT_EQ(d.Vorschau().Zeilen(), 0);
        EXPECT_FALSE(d.OK()->isEnabled());
        d.reject();
    }
    QString wert;
    ASSERT_TRUE(vorEin->GetFensterWert(s("ExcelImport"), 17, wert));
    EXPECT_EQ(wert, s("2"));
    EXPECT_TRUE(vorEin->GetFensterWert(s("NumbersImport"), 5, false));
}

TEST_P(ImportFensterTest, XmlWindowListsErrorsAndImportsAfterAClean)
{
    ImportDialogXML d(nullptr);
    d.show();
    EXPECT_TRUE(d.Ueberschreiben()->isChecked());
    d.SetzeDatei(daten("schlechte_werte.xml"));
    EXPECT_EQ(d.Fehler().size(), 6);
    // A message wider than its column reads whole in the cell's tooltip.
    const QAbstractItemModel *liste = d.findChild<QTreeView *>()->model();
    ASSERT_EQ(liste->rowCount(), 6);
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(liste->index(r, 2).data(Qt::ToolTipRole).toString(), d.Fehler()[r].text);
    EXPECT_FALSE(d.OK()->isEnabled());
    d.SetzeDatei(daten("falsch_verschachtelt.xml"));
    EXPECT_FALSE(d.OK()->isEnabled());
    ASSERT_FALSE(TestUmgebung::Gesehen().meldungen.isEmpty());
    QTemporaryDir dir;
    QFile f(dir.filePath(s("a.xml")));
    f.open(QIODevice::WriteOnly);
    f.write("<G><Liste><Zeile><Class>A</Class></Zeile><Zeile><Class>B</Class></Zeile></Liste></G>");
    f.close();
    d.SetzeDatei(f.fileName());
    ASSERT_TRUE(d.OK()->isEnabled());
    d.OK()->click();
    d.ImportiereDatei();
    EXPECT_EQ(Anzahl(s("Modelle")), 2);
    EXPECT_EQ(neu, 1);
}

// The import runs on the window's thread: its progress window is painted at once and its bar
// moves with the models that the check counted, to its end.
TEST_P(ImportFensterTest, XmlImportPaintsItsProgressAndMovesItsBarWithTheModels)
{
    QByteArray xml = "<G><Liste>";
    for (int i = 0; i < 40; ++i)
        xml += "<Zeile><Class>A" + QByteArray::number(i) + "</Class></Zeile>";
    xml += "</Liste></G>";
    QTemporaryDir dir;
    ImportDialogXML d(nullptr);
    d.show();
    d.SetzeDatei(schreibeDatei(dir, xml));
    ASSERT_TRUE(d.OK()->isEnabled());
    GemalterFortschritt fortschritt;
    d.ImportiereDatei();
    EXPECT_EQ(Anzahl(s("Modelle")), 40);
    QString warum;
    EXPECT_TRUE(fortschritt.GingSichtbarVoran(&warum)) << warum.toStdString();
    ASSERT_FALSE(fortschritt.staende.isEmpty());
    EXPECT_EQ(fortschritt.staende.last().maximum, 40);
}

// The window's check adds no preset; OK adds what that check let pass, even when the box was
// cleared since, and reads the values in the formats the file names.
TEST_P(ImportFensterTest, XmlWindowAddsPresetsOnlyWhenImporting)
{
    vorEin->SetWaehrungTrenn(s("."));
    vorEin->SetWaehrungTausender(s(","));
    vorEin->SetDatumFormat(2);
    QTemporaryDir dir;
    QFile f(dir.filePath(s("a.xml")));
    f.open(QIODevice::WriteOnly);
    f.write("<Gleisbuch Datumsformat=\"DD.MM.YYYY\" Dezimaltrenner=\",\" Nachkommastellen=\"2\">"
            "<Liste><Zeile><Class>A</Class><Maker>526F636F</Maker><PurchasePrice>249,90"
            "</PurchasePrice><PurchaseDate>14.03.2026</PurchaseDate></Zeile></Liste></Gleisbuch>");
    f.close();
    ImportDialogXML d(nullptr);
    d.show();
    d.Ergaenzen()->setChecked(true);
    d.SetzeDatei(f.fileName());
    EXPECT_TRUE(d.Fehler().isEmpty());
    ASSERT_TRUE(d.OK()->isEnabled());
    EXPECT_EQ(Anzahl(s("Vorgabewerte"), s("Wert = ?"), {s("Roco")}), 0);
    d.Ergaenzen()->setChecked(false);
    d.OK()->click();
    EXPECT_EQ(Anzahl(s("Vorgabewerte"), s("Wert = ?"), {s("Roco")}), 1);
    const QString id = db().SelectWert(s("select ID from Modelle where Baureihe = ?"), {s("A")})
                           .toString();
    EXPECT_EQ(db().SelectWert(s("select KaufPreis from Modelle where ID = ?"), {id}).toLongLong(),
              24990);
    EXPECT_EQ(db().SelectWert(s("select Hersteller from Modelle where ID = ?"), {id}).toString(),
              db().SelectWert(s("select ID from Vorgabewerte where Wert = ?"), {s("Roco")})
                  .toString());
}

// A file a German program wrote, opened in the English window: its fields are read, not
// dropped; an element of names no language of the program knows keeps OK off.
TEST_P(ImportFensterTest, XmlWindowReadsAGermanFileAndRefusesAnUnknownOne)
{
    QTemporaryDir dir;
    const auto datei = [&](const char *name, const QByteArray &zeilen) {
        QFile f(dir.filePath(s(name)));
        f.open(QIODevice::WriteOnly);
        f.write("<Gleisbuch Datumsformat=\"DD.MM.YYYY\" Dezimaltrenner=\",\" "
                "Nachkommastellen=\"2\"><Liste>" + zeilen + "</Liste></Gleisbuch>");
        return f.fileName();
    };
    ImportDialogXML d(nullptr);
    d.show();
    d.SetzeDatei(datei("de.xml", "<Zeile><Baureihe>BR 01</Baureihe><Kaufpreis>249,90"
                                 "</Kaufpreis><Historie><Zeile><Titel>Gekauft</Titel></Zeile>"
                                 "</Historie></Zeile>"));
    EXPECT_TRUE(d.Fehler().isEmpty());
    ASSERT_TRUE(d.OK()->isEnabled());
    d.OK()->click();
    EXPECT_EQ(db().SelectWert(s("select KaufPreis from Modelle where Baureihe = ?"), {s("BR 01")})
                  .toLongLong(),
              24990);
    EXPECT_EQ(Anzahl(s("Historie"), s("Titel = ?"), {s("Gekauft")}), 1);

    ImportDialogXML fremd(nullptr);
    fremd.show();
    fremd.SetzeDatei(datei("fr.xml", "<Zeile><Serie>BR 01</Serie></Zeile>"));
    EXPECT_EQ(fremd.Fehler().size(), 1);
    EXPECT_FALSE(fremd.OK()->isEnabled());
}

// A file past the size the import reads is refused with that size, by the check and by the
// import of a file that grew since its check; nothing is written.
TEST_P(ImportFensterTest, XmlWindowNamesTheLimitOfAFileTooLarge)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(s("gross.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<G><Liste><Zeile><Class>A</Class></Zeile></Liste></G>");
    f.close();
    const QString meldung = s("The XML file cannot be read.\r\rIt may hold up to 256 MB.");
    ImportDialogXML d(nullptr);
    d.show();
    d.SetzeDatei(f.fileName());
    ASSERT_TRUE(d.OK()->isEnabled());
    // Grown past the limit (a sparse file: no disk is taken).
    ASSERT_TRUE(f.resize(ImportXML::GroesstDatei + 1));
    TestUmgebung::Gesehen().meldungen.clear();
    d.OK()->click();
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {meldung});
    EXPECT_EQ(Anzahl(s("Modelle")), 0);
    TestUmgebung::Gesehen().meldungen.clear();
    d.Aktualisieren()->click();
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {meldung});
    EXPECT_FALSE(d.OK()->isEnabled());
    d.reject();
}

// A file nested too deep, or of an element of too many attributes, is refused with the limit
// it passed, by the check and by the import of a file changed since its check; nothing is
// written.
TEST_P(ImportFensterTest, XmlWindowNamesTheLimitsOfNestingAndAttributes)
{
    QByteArray attribute;
    for (int i = 0; i <= ImportXML::GroessteAttributzahl; ++i)
        attribute += " a" + QByteArray::number(i) + "=\"1\"";
    const struct
    {
        const char *name;
        QByteArray text;
        const char *meldung;
    } faelle[] = {
        {"nested", "<G><Liste>\n" + QByteArray("<a>").repeated(300),
         "The XML file cannot be read.\r\rIts elements are nested deeper than 256 levels (line "
         "2)."},
        {"attributes",
         "<G><Liste>\n\n<Zeile" + attribute + "><Class>A</Class></Zeile></Liste></G>",
         "The XML file cannot be read.\r\rThe element in line 3 has more than 32 attributes."},
    };
    QTemporaryDir dir;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        ImportDialogXML d(nullptr);
        d.show();
        d.SetzeDatei(schreibeDatei(dir, "<G><Liste><Zeile><Class>A</Class></Zeile></Liste></G>"));
        ASSERT_TRUE(d.OK()->isEnabled());
        schreibeDatei(dir, fall.text);
        TestUmgebung::Gesehen().meldungen.clear();
        d.OK()->click();
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {s(fall.meldung)});
        EXPECT_EQ(Anzahl(s("Modelle")), 0);
        TestUmgebung::Gesehen().meldungen.clear();
        d.Aktualisieren()->click();
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {s(fall.meldung)});
        EXPECT_FALSE(d.OK()->isEnabled());
        d.reject();
    }
}

// The error list's line is the file's line of the model element, the one its texts name.
TEST_P(ImportFensterTest, XmlWindowListsTheFilesLineOfEachModel)
{
    QTemporaryDir dir;
    ImportDialogXML d(nullptr);
    d.show();
    d.SetzeDatei(schreibeDatei(dir, "<G><Liste>\n<Zeile><Class>A</Class></Zeile>\n<Zeile>"
                                    "<Drivenaxles>2.5</Drivenaxles></Zeile>\n\n<a/>\n</Liste></G>"));
    const QAbstractItemModel *liste = d.findChild<QTreeView *>()->model();
    ASSERT_EQ(liste->rowCount(), 2);
    EXPECT_EQ(liste->index(0, 0).data().toString(), s("3"));
    EXPECT_EQ(liste->index(0, 1).data().toString(), s("Drivenaxles"));
    EXPECT_EQ(liste->index(1, 0).data().toString(), s("5"));
    EXPECT_TRUE(liste->index(1, 2).data().toString().contains(s("element a in line 5 ")))
        << liste->index(1, 2).data().toString().toStdString();
}

// The file is checked on a worker: the window's event loop goes on meanwhile, and its Cancel
// stops the check, which leaves the window with nothing checked and the database as it was; a
// check run again goes to its end.
TEST_P(ImportFensterTest, XmlCheckRunsBesideTheWindowAndCancelStopsIt)
{
    QTemporaryDir dir;
    QByteArray modelle;
    for (int i = 0; i < 2000; ++i)
        modelle += "<Zeile><Class>K" + QByteArray::number(i) + "</Class></Zeile>\n";
    const QString pfad = schreibeDatei(dir, "<G><Liste>" + modelle + "</Liste></G>");
    const QMap<QString, int> vorher = Bestand();
    ImportDialogXML d(nullptr);
    d.show();
    // The check's job waits until the window's Cancel was clicked.
    const QThread *fenster = QThread::currentThread();
    std::atomic<bool> abgebrochen {false};
    std::atomic<bool> beiseite {false};
    gb::Werkstatt::SetzePruefung([&](const QString &name) {
        if (name != s("exchange file check"))
            return;
        beiseite = QThread::currentThread() != fenster;
        // Bounded, so that a window that never gets there fails instead of hanging.
        for (int i = 0; i < 20000 && !abgebrochen; ++i)
            QThread::msleep(1);
    });
    int schlaege = 0;
    QTimer herz;
    herz.setInterval(1);
    QObject::connect(&herz, &QTimer::timeout, [&] {
        if (++schlaege == 3) {
            d.findChild<QPushButton *>(s("Abbrechen"))->click();
            abgebrochen = true;
        }
    });
    herz.start();
    TestUmgebung::Gesehen().meldungen.clear();
    d.SetzeDatei(pfad);
    herz.stop();
    gb::Werkstatt::SetzePruefung({});
    EXPECT_TRUE(beiseite);
    EXPECT_TRUE(abgebrochen);
    EXPECT_GE(schlaege, 3);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.OK()->isEnabled());
    EXPECT_TRUE(d.Fehler().isEmpty());
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_EQ(Bestand(), vorher);

    d.Aktualisieren()->click();
    EXPECT_TRUE(d.OK()->isEnabled());
    EXPECT_EQ(Bestand(), vorher);
    d.reject();
    EXPECT_FALSE(d.isVisible());
}

// The check's progress window belongs to the import window that started it: it is transient
// for it, so that a window manager keeps it above the modal window. Without an owner it was
// transient for a hidden window of the program's and stood below the import window.
TEST_P(ImportFensterTest, XmlCheckShowsItsProgressAboveTheImportWindow)
{
    QTemporaryDir dir;
    const QString pfad
        = schreibeDatei(dir, "<G><Liste><Zeile><Class>A</Class></Zeile></Liste></G>");
    FortschrittFenster::Installiere();
    ImportDialogXML d(nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The check's job waits until the progress window has been seen.
    std::atomic<bool> gesehen {false};
    gb::Werkstatt::SetzePruefung([&](const QString &name) {
        if (name != s("exchange file check"))
            return;
        for (int i = 0; i < 20000 && !gesehen; ++i)
            QThread::msleep(1);
    });
    QWindow *ueber = nullptr;
    QWidget *eigner = nullptr;
    QTimer blick;
    blick.setInterval(1);
    QObject::connect(&blick, &QTimer::timeout, [&] {
        FortschrittFenster *f = FortschrittFenster::Offen();
        if (gesehen || !f || !f->isVisible() || !f->windowHandle())
            return;
        ueber = f->windowHandle()->transientParent();
        eigner = f->parentWidget();
        gesehen = true;
    });
    blick.start();
    d.SetzeDatei(pfad);
    blick.stop();
    gb::Werkstatt::SetzePruefung({});
    Fortschritt::Setze(nullptr);
    ASSERT_TRUE(gesehen) << "no progress window was shown";
    EXPECT_EQ(ueber, d.windowHandle());
    EXPECT_EQ(eigner, &d);
    // The check went to its end, and its window is gone.
    EXPECT_TRUE(d.OK()->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FortschrittFenster::Offen(), nullptr);
    d.reject();
}

// The presets that the check reads before its worker starts cannot be read: the window says the
// file cannot be checked and stays usable, and checks it once they can be read again.
TEST_P(ImportFensterTest, XmlWindowWhosePresetsCannotBeReadSaysSoAndStaysUsable)
{
    QTemporaryDir dir;
    const QString pfad
        = schreibeDatei(dir, "<G><Liste><Zeile><Class>A</Class></Zeile></Liste></G>");
    db().SQLExecute(s("alter table Vorgabewerte rename to VorgabewerteWeg"));
    ImportDialogXML d(nullptr);
    d.show();
    TestUmgebung::Gesehen().meldungen.clear();
    d.SetzeDatei(pfad);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {ImportXML::ResXMLFehler()});
    EXPECT_FALSE(d.OK()->isEnabled());
    db().SQLExecute(s("alter table VorgabewerteWeg rename to Vorgabewerte"));
    d.Aktualisieren()->click();
    EXPECT_TRUE(d.OK()->isEnabled());
    d.reject();
    EXPECT_FALSE(d.isVisible());
}

INSTANTIATE_KIND(ImportFensterTest, 3);

// Every import window in English and in German: no text is cut or covered.
class ImportFensterTexte : public ModelleAktionenTest
{
};

TEST_P(ImportFensterTexte, TextsReadWhole)
{
    for (const bool deutsch : {false, true}) {
        std::optional<DeutscheTexte> de;
        if (deutsch) {
            de.emplace();
            ASSERT_TRUE(de->Geladen());
        }
        for (const auto q : {ImportDialog::Quelle::Datei, ImportDialog::Quelle::Clipboard,
                             ImportDialog::Quelle::Excel, ImportDialog::Quelle::Numbers}) {
            ImportDialog d(nullptr, q);
            d.show();
            QCoreApplication::processEvents();
            const auto verdeckt = VerdeckteTexte(&d);
            EXPECT_TRUE(verdeckt.isEmpty()) << d.windowTitle().toStdString() << "\n"
                                            << Beschreibe(verdeckt);
            d.reject();
        }
        ImportDialogXML x(nullptr);
        x.show();
        QCoreApplication::processEvents();
        const auto verdeckt = VerdeckteTexte(&x);
        EXPECT_TRUE(verdeckt.isEmpty()) << Beschreibe(verdeckt);
        x.reject();
    }
}

// The XML window's error list in English and in German: every message reads whole in its
// cell, at the column's width as the window opens and narrowed by a wider field column.
TEST_P(ImportFensterTexte, XmlErrorsReadWholeInTheirCells)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(s("fehler.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<G><Liste><Zeile><Drivenaxles>2.5</Drivenaxles><Picture1>"
            "/ein/sehr/langer/pfad/zu/einem/bild/das/es/nicht/gibt/lokomotive-br-01.jpg"
            "</Picture1><PurchaseDate>14/03/2026</PurchaseDate><PurchasePrice>1.234,56"
            "</PurchasePrice><Category1>Nirgends</Category1></Zeile><a><Class>X</Class></a>"
            "<Zeile><Fremd>1</Fremd></Zeile></Liste></G>");
    f.close();
    for (const bool deutsch : {false, true}) {
        SCOPED_TRACE(deutsch ? "de" : "en");
        std::optional<DeutscheTexte> de;
        if (deutsch) {
            de.emplace();
            ASSERT_TRUE(de->Geladen());
        }
        ImportDialogXML x(nullptr);
        x.show();
        x.SetzeDatei(f.fileName());
        ASSERT_EQ(x.Fehler().size(), 7);
        // Tall enough to show every row.
        x.resize(x.width(), 900);
        QCoreApplication::processEvents();
        auto *liste = x.findChild<QTreeView *>();
        for (const int feld : {130, 230}) {
            liste->setColumnWidth(1, feld);
            QCoreApplication::processEvents();
            const auto gekuerzt = GekuerzteSpalten(&x);
            EXPECT_TRUE(gekuerzt.isEmpty()) << feld << "\n" << Beschreibe(gekuerzt);
        }
        x.reject();
    }
}

INSTANTIATE_KIND(ImportFensterTexte, 3);

namespace {

// The program's database on a small disk of its own.
class ImportFensterVoll : public ImportFensterTest
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_ROOT();
        ASSERT_TRUE(platte.Bereit());
        Stoerungen::MitTmpdir(platte.Pfad(), [this] { ImportFensterTest::SetUp(); });
        ASSERT_TRUE(frisch->pfad.startsWith(platte.Pfad()));
    }
    Stoerungen::KleinePlatte platte {16 * 1024 * 1024};
};

INSTANTIATE_KIND(ImportFensterVoll, 3);

} // namespace

// A full disk: one message that says so, and the window stays with its file for another try.
TEST_P(ImportFensterVoll, XmlWindowOnAFullDiskSaysSoOnceAndTriesAgain)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(s("a.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<G><Liste>");
    for (int i = 0; i < 2000; ++i)
        f.write("<Zeile><Class>K" + QByteArray::number(i) + "</Class><Text>" + QByteArray(200, 't')
                + "</Text></Zeile>");
    f.write("</Liste></G>");
    f.close();
    ImportDialogXML d(nullptr);
    d.show();
    d.SetzeDatei(f.fileName());
    ASSERT_TRUE(d.OK()->isEnabled());
    const int vorher = Anzahl(s("Modelle"));

    platte.Fuelle(256 * 1024);
    d.OK()->click();
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    const QString meldung = TestUmgebung::Gesehen().meldungen.first();
    EXPECT_EQ(meldung.count(DBStoerung::Ursache(gb::Ursache::Voll)), 1) << meldung.toStdString();
    EXPECT_FALSE(meldung.contains(ImportXML::ResZeileFehler().left(5))) << meldung.toStdString();
    EXPECT_EQ(Anzahl(s("Modelle")), vorher);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.OK()->isEnabled());
    EXPECT_EQ(neu, 0);

    platte.Leere();
    d.OK()->click();
    EXPECT_EQ(Anzahl(s("Modelle")), vorher + 2000);
    EXPECT_EQ(neu, 1);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
}
