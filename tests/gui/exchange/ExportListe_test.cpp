/*
 * Checks what the exports take from a ListBox: the shown texts for file and clipboard, the record
 * IDs for XML. SetUp builds the rows A, B and the child of B, with the ID in column 2 behind the
 * two shown columns, and installs a progress display that records its use. The cases set the
 * answers for question and file dialog first, run the export and then compare the file or the
 * clipboard with the recorded calls.
 */
#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/exchange/Export.h"
#include "framework/Fortschritt.h"
#include "gui/exchange/ExportListe.h"
#include "gui/ui/FortschrittFenster.h"
#include "gui/ui/ListBox.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

namespace {

// The real progress window, noting whether it kept the user from the other windows.
class ModalProtokoll : public Fortschritt::Anzeige
{
public:
    void Zeige() override
    {
        FortschrittFenster &f = FortschrittFenster::Instanz();
        f.show();
        // Read after show() and kept in the list, because the window is closed again by the time a
        // case can look.
        modal << (f.windowModality() == Qt::ApplicationModal);
    }
    void Schliesse() override
    {
        // Offen() may give null, and then there is nothing to close.
        if (FortschrittFenster *f = FortschrittFenster::Offen())
            f->close();
    }
    void Bewege() override { ++schritte; }
    QList<bool> modal;
    int schritte = 0;
};

// A file that cannot be opened gives empty bytes, so the comparison in the case fails.
QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ExportListBoxTest : public ModelleAktionenTest
{
protected:
    void SetUp() override
    {
        ModelleAktionenTest::SetUp();
        // A skip in the base SetUp leaves only that function, so it has to be checked again before
        // fabrik is used.
        if (IsSkipped())
            return;
        protokoll = std::make_shared<ModalProtokoll>();
        Fortschritt::Setze(protokoll);
        liste = std::make_unique<ListBox>();
        liste->SetzeSpaltenAnzahl(2);
        liste->SetzeUeberschrift(0, s("Baureihe"));
        liste->SetzeUeberschrift(1, s("Bild"));
        // Runs when B is opened at the end of SetUp and adds its child row. It reads kind only
        // then, so the model must have been created by that time.
        liste->ExpandRow = [this](int zeile) {
            const int r = liste->ZeileHinzufuegen({liste->Zelle(zeile, 0) + s(" Kind"), s("")});
            liste->SetzeZelle(r, 2, kind);
        };
        a = fabrik->Modell({{s("Baureihe"), s("A")}});
        b = fabrik->Modell({{s("Baureihe"), s("B")}});
        kind = fabrik->Modell({{s("Baureihe"), s("K")}});
        ListBoxZeile za({s("A"), s(""), a});
        // The cell has a picture but no text; the exports write it as X.
        za.Extras().zellTags.insert(1, QImage(2, 2, QImage::Format_RGB32));
        liste->ZeileHinzufuegen(std::move(za));
        ListBoxZeile zb({s("B"), s(""), b});
        zb.ordner = true;
        const int rb = liste->ZeileHinzufuegen(std::move(zb));
        liste->SetzeOffen(rb, true); // A, B, B Kind
    }
    void TearDown() override
    {
        // The list goes first, while the members its ExpandRow refers to and the base's set-up
        // still exist.
        liste.reset();
        Fortschritt::Setze(nullptr);
        ModelleAktionenTest::TearDown();
    }

    std::shared_ptr<ModalProtokoll> protokoll;
    std::unique_ptr<ListBox> liste;
    QString a, b, kind;
};

TEST_P(ExportListBoxTest, TextAndClipboardTakeTheRowsAsShown)
{
    const QString ziel = ordner.filePath(s("liste.txt"));
    TestUmgebung::AntworteDatei(ziel);
    Export::ExportiereDatei(liste.get(), s("Modelle"), false);
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty()); // nothing selected
    EXPECT_EQ(lies(ziel), QByteArray("A;X\nB;\nB Kind;\n"));
    EXPECT_EQ(protokoll->modal, QList<bool> {true});
    const FortschrittFenster *f = FortschrittFenster::Offen();
    EXPECT_TRUE(!f || !f->isVisible());

    liste->SetzeAusgewaehlt(2, true);
    // Answer 2 limits the export to the selected rows, here the child alone.
    TestUmgebung::AntworteFrage(2);
    Export::ExportiereClipboard(liste.get(), false);
    EXPECT_EQ(TestUmgebung::Gesehen().fragen, QStringList {Export::ResExportMeldung()});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), s("B Kind\t\n"));
    // The overview windows pass the whole list: no question, every row.
    Export::ExportiereClipboard(liste.get(), true);
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), s("A\tX\nB\t\nB Kind\t\n"));
}

// The child's row reads "B Kind", but its model has the series K. Finding K in the file shows that
// the record behind the row was exported, not its text.
TEST_P(ExportListBoxTest, XmlTakesTheRecordIdsOfTheSelectedRowsTreesIncluded)
{
    liste->SetzeAusgewaehlt(0, true);
    liste->SetzeAusgewaehlt(2, true);
    const QString ziel = ordner.filePath(s("modelle.xml"));
    TestUmgebung::AntworteFrage(2);
    TestUmgebung::AntworteDatei(ziel);
    Export::ExportiereXML(liste.get(), s("Modelle"), false);
    const QString text = QString::fromUtf8(lies(ziel));
    EXPECT_TRUE(text.contains(s("<Class>A</Class>")));
    EXPECT_FALSE(text.contains(s("<Class>B</Class>")));
    EXPECT_TRUE(text.contains(s("<Class>K</Class>")));
    // One step for each of the two selected models.
    EXPECT_EQ(protokoll->schritte, 2);
    EXPECT_EQ(protokoll->modal, QList<bool> {true});

    // Cancel in the question: nothing asked further, nothing written.
    QFile::remove(ziel);
    TestUmgebung::AntworteFrage(1);
    Export::ExportiereHTML(liste.get(), false);
    // The one dialog is from the XML export above; after Cancel no second one may open.
    EXPECT_TRUE(TestUmgebung::Gesehen().dateiDialoge.size() == 1);
    EXPECT_FALSE(QFileInfo::exists(ziel));
}

INSTANTIATE_BOTH_KINDS(ExportListBoxTest);
