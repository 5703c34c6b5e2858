/*
 * Exercises the picture slots of the model editor and the web fetch settings window through real
 * widgets, files, the clipboard and a local HTTP server. BilderTest stores two models, the first
 * with a picture, and the tests open an editor on them, choose a slot with the BildAuswahl
 * buttons, act on it and read back Bild, Pfad and Dirty at that slot's index. Answers for file
 * dialogs have to be queued in TestUmgebung before the call that asks for them, and the messages a
 * user would see collect there. Tests that install a hook for menus, full size windows or worker
 * jobs take it out again at their end.
 */
#include "gui/editor/EditorTestBasis.h"

#include "core/modeleditor/BildSlots.h"
#include "core/modeleditor/WebBild.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Werkstatt.h"
#include "gui/editor/ModellBearbeiten.h"
#include "gui/editor/WebFetchKonfigurieren.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/TextFeld.h"
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// Encodes a picture of one colour in memory. The same arguments give the same bytes, and the full
// size test counts on that: it calls this again to get the bytes it expects back from the
// database.
QByteArray Kodiert(QColor farbe, QSize groesse = QSize(40, 20), const char *format = "PNG")
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, format);
    return daten;
}

// Pins the fitting rule: the picture is scaled by the smaller of the two side ratios, keeps its
// proportions, and the room left over goes to the left or above it.
TEST(BildSlotsTest, APictureStandsAgainstTheRightAndBottomEdge)
{
    const QSize flaeche(273, 139);
    struct Fall
    {
        QSize bild;
        QRect erwartet;
    };
    // Worked through: 546 by 139 has to halve to fit the width, which makes 273 by 69 (69.5 cut
    // off) and a top of 139 - 69 = 70. 100 by 278 halves to 50 by 139, so its left is 273 - 50 =
    // 223. 27 by 13 grows to the full width, 13 * 273 / 27 = 131 high, with a top of 8. A picture
    // without width gives an empty rectangle instead of a division by zero.
    const Fall faelle[] = {
        {{546, 139}, {0, 70, 273, 69}},
        {{100, 278}, {223, 0, 50, 139}},
        {{273, 139}, {0, 0, 273, 139}},
        {{27, 13}, {0, 8, 273, 131}}, // smaller pictures are enlarged
        {{0, 10}, {}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(BildSlots::ZeichenRechteck(f.bild, flaeche), f.erwartet)
            << f.bild.width() << "x" << f.bild.height();
}

// A server that hands out one picture, slowly when asked.
class BildServer : public QTcpServer
{
public:
    // Listens on the loopback address without naming a port, so the system picks a free one and
    // parallel test runs do not collide. A failed listen is not reported here; the test has to ask
    // isListening().
    BildServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Takes the waiting connections until none is left. The sockets belong to the server
            // and go with it at the latest.
            while (QTcpSocket *sock = nextPendingConnection())
                connect(sock, &QTcpSocket::readyRead, this, [this, sock] { antworte(sock); });
        });
        listen(QHostAddress::LocalHost);
    }
    // Builds an address from a path without its leading slash. The port is known only once the
    // server listens, so this is for use after construction.
    QString Url(const char *pfad) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(s(pfad));
    }
    std::function<void()> beiLangsam;

private:
    // Chooses the reply by the start of the path: /fehlt gets a 404, /langsam the picture in two
    // parts, and everything else the picture at once, whatever the rest of the path says.
    void antworte(QTcpSocket *sock)
    {
        const QByteArray anfrage = sock->readAll();
        // The second word of the request line: "GET /fehlt/bild.png HTTP/1.1" gives
        // "/fehlt/bild.png".
        const QByteArray pfad = anfrage.split(' ').value(1);
        const QByteArray koerper = Kodiert(Qt::green);
        // The length is that of the encoded bytes, so the client can tell a complete picture from
        // one still on its way.
        const QByteArray kopf = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: "
            + QByteArray::number(koerper.size()) + "\r\nConnection: close\r\n\r\n";
        if (pfad.startsWith("/fehlt")) {
            sock->write("HTTP/1.1 404 X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            sock->disconnectFromHost();
            return;
        }
        if (pfad.startsWith("/langsam")) {
            sock->write(kopf);
            // The header is already out and the body follows 300 ms later, which keeps the
            // download running long enough to be interrupted. The socket is the timer's context,
            // so nothing is written if it is destroyed first. The body is captured by value
            // because the local one is gone by then.
            QTimer::singleShot(300, sock, [sock, koerper] {
                sock->write(koerper);
                sock->disconnectFromHost();
            });
            if (beiLangsam)
                beiLangsam();
            return;
        }
        sock->write(kopf + koerper);
        // disconnectFromHost() closes only after the pending bytes are written, so the picture is
        // not cut short.
        sock->disconnectFromHost();
    }
};

// Fixture with two stored models and a temporary folder for the files a test drops, imports or
// exports. The editor is not opened here but by each test, since some have to change settings or
// install hooks first.
class BilderTest : public EditorTestBasis
{
protected:
    void SetUp() override
    {
        EditorTestBasis::SetUp();
        // A skip or a failed ASSERT in the base class only leaves the base's SetUp, so it has to
        // be asked for here; otherwise the lines below would use a database and a factory that may
        // not exist.
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::VorEin->SetAutoSpeichern(false);
        // The columns count from 1 and the slots from 0: Bild1PNG and Bild1JPEG fill slot 0 of the
        // first model with a red picture of 40 by 20. The second model has no picture.
        a = fabrik->Modell({{s("Baureihe"), s("BR 01")},
                            {s("Bild1PNG"), fabrik->Bild(Kodiert(Qt::red))},
                            {s("Bild1JPEG"), fabrik->Bild(Kodiert(Qt::red, {40, 20}, "JPEG"))}});
        b = fabrik->Modell({{s("Baureihe"), s("BR 03")}});
        ASSERT_TRUE(ordner.isValid());
    }
    // Opens the editor at index 0 of the list {a, b}, so one step forward leads to b. The call is
    // qualified because this function hides the base's one of the same name.
    ModellBearbeiten &Oeffne() { return EditorTestBasis::Oeffne({a, b}, 0); }
    // Writes the bytes and returns the full path. The file is flushed and closed when f is
    // destroyed, so it can be read as soon as the function has returned.
    QString Datei(const char *name, const QByteArray &inhalt)
    {
        QFile f(ordner.filePath(s(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return f.fileName();
    }
    // Builds what a file manager would drop. The paths need not exist, which the test with a
    // missing file uses. The caller owns the result.
    static QMimeData *Dateien(const QStringList &pfade)
    {
        auto *d = new QMimeData;
        QList<QUrl> urls;
        for (const QString &p : pfade)
            urls << QUrl::fromLocalFile(p);
        d->setUrls(urls);
        return d;
    }

    QString a, b;
    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir ordner;
};

// Runs as one long session on the same editor: slot index 2 stays chosen from the first click
// until the cut, so each part starts with the picture the part before it left there.
TEST_P(BilderTest, SlotsTakeFilesAndDropsAndKeepTheirPictureOnBadInput)
{
    ModellBearbeiten &e = Oeffne();
    // The stored picture shows up at once, and loading it does not count as a change.
    ASSERT_FALSE(e.Bilder.Bild[0].isNull());
    EXPECT_FALSE(e.Bilder.Dirty[0]);

    // Slot "3" takes a dropped picture file with its path.
    QTest::mouseClick(e.BildAuswahl(2), Qt::LeftButton);
    EXPECT_EQ(e.Bilder.GetBildNr(), 2);
    // A second click on the chosen button must not uncheck it, as it would with an ordinary
    // checkable button; some slot has to stay chosen.
    QTest::mouseClick(e.BildAuswahl(2), Qt::LeftButton);
    EXPECT_TRUE(e.BildAuswahl(2)->isChecked());
    EXPECT_FALSE(e.BildAuswahl(0)->isChecked());
    const QString gut = Datei("lok.png", Kodiert(Qt::blue, {30, 60}));
    std::unique_ptr<QMimeData> drop(Dateien({gut}));
    EXPECT_TRUE(e.Bilder.Bild_DropObject(drop.get()));
    EXPECT_EQ(e.Bilder.Bild[2].size(), QSize(30, 60));
    EXPECT_EQ(e.Bilder.Pfad[2], gut);
    EXPECT_TRUE(e.Bilder.Dirty[2]);
    EXPECT_FALSE(e.Bilder.Dirty[0]);

    // Unreadable, truncated and huge files are reported and leave the slot as it was.
    const QByteArray gross = [] {
        // A PNG header that claims 50 000 by 50 000 pixels.
        QByteArray d = Kodiert(Qt::white, {8, 8});
        // A PNG starts with 8 bytes of signature, then 4 bytes of length and 4 of type for its
        // header chunk, so the width is at offset 16 and the height at 20, both big-endian. At 4
        // bytes a pixel the claimed size would need 10 GB.
        const quint32 w = qToBigEndian<quint32>(50000);
        memcpy(d.data() + 16, &w, 4);
        memcpy(d.data() + 20, &w, 4);
        return d;
    }();
    for (const QString &schlecht :
         {Datei("kaputt.png", "no picture at all"),
          Datei("halb.jpg", Kodiert(Qt::blue, {300, 300}, "JPEG").left(200)),
          Datei("riesig.png", gross), ordner.filePath(s("fehlt.png"))}) {
        // Messages pile up over the rounds, so the count is taken anew each time and exactly one
        // more is expected.
        const int meldungen = int(TestUmgebung::Gesehen().meldungen.size());
        std::unique_ptr<QMimeData> d(Dateien({schlecht}));
        EXPECT_FALSE(e.Bilder.Bild_DropObject(d.get())) << schlecht.toStdString();
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), meldungen + 1)
            << schlecht.toStdString();
        EXPECT_EQ(e.Bilder.Bild[2].size(), QSize(30, 60));
        EXPECT_EQ(e.Bilder.Pfad[2], gut);
    }
    // Importing through the dialog goes the same way.
    TestUmgebung::AntworteDatei(Datei("zwei.png", Kodiert(Qt::yellow, {10, 10})));
    // Uses up the file answer queued above and puts the picture into the slot still chosen, index
    // 2.
    e.Bilder.BildImportiere();
    EXPECT_EQ(e.Bilder.Bild[2].size(), QSize(10, 10));

    // A pasted picture has no path; copy and cut go through the clipboard.
    QGuiApplication::clipboard()->setImage(QImage(5, 5, QImage::Format_RGB32));
    // Only the size is compared afterwards, so the pixels of the pasted picture were left unset.
    e.Bilder.BildEinfuegen();
    EXPECT_EQ(e.Bilder.Bild[2].size(), QSize(5, 5));
    EXPECT_TRUE(e.Bilder.Pfad[2].isEmpty());
    // Cutting acts on the chosen slot, so slot 0 with the stored picture is chosen first; its 40
    // by 20 then turns up on the clipboard.
    QTest::mouseClick(e.BildAuswahl(0), Qt::LeftButton);
    e.Bilder.BildAusschneiden();
    EXPECT_TRUE(e.Bilder.Bild[0].isNull());
    EXPECT_TRUE(e.Bilder.Dirty[0]);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(40, 20));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());

    // Cancelling keeps the stored picture.
    e.close();
    // Delivers pending deferred deletions, so that a closed editor waiting for deletion is gone
    // before the next one opens. The reference e must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ModellBearbeiten &e2 = Oeffne();
    EXPECT_FALSE(e2.Bilder.Bild[0].isNull());
}

// The menu is not shown: the function given to SetzeZeige receives it and returns the entry whose
// text equals waehle, or null for no choice.
TEST_P(BilderTest, AContextClickOnThePictureRunsTheChosenEntry)
{
    ModellBearbeiten &e = Oeffne();
    ASSERT_FALSE(e.Bilder.Bild[0].isNull());
    // Captured by reference, so assigning a new text before a click changes what that click
    // chooses.
    QString waehle;
    CMRoutinen::SetzeZeige([&](QMenu *m) -> QAction * {
        for (QAction *a : m->actions())
            if (a->text() == waehle)
                return a;
        return nullptr;
    });
    {
        // The surrounding block ends this object's life; the mouse presses inside it are taken as
        // context clicks.
        Eingabe::KontextKlickScope kontext(true);
        // Emptied first, so a picture found afterwards can only come from Copy.
        QGuiApplication::clipboard()->clear();
        waehle = s("Copy");
        e.Bilder.Bild_MouseDown(0, 0);
        EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(40, 20));
        EXPECT_FALSE(e.Bilder.Dirty[0]);
        // No choice leaves the picture; Delete empties the slot.
        waehle.clear();
        e.Bilder.Bild_MouseDown(0, 0);
        EXPECT_FALSE(e.Bilder.Bild[0].isNull());
        // The entry's text comes from the code that names it, so the test follows a change of
        // wording.
        waehle = CMRoutinen::ResBildDelete();
        e.Bilder.Bild_MouseDown(0, 0);
        EXPECT_TRUE(e.Bilder.Bild[0].isNull());
        EXPECT_TRUE(e.Bilder.Dirty[0]);
    }
    // The hook refers to local variables of this test and must be gone before they are.
    CMRoutinen::SetzeZeige(nullptr);
}

// Covers four ways out of an export: a written file, a path that cannot be opened, a cancelled
// dialog and an empty slot. Only the second one gives a message, so the count stays at 1 from
// there on.
TEST_P(BilderTest, ExportWritesThePictureOrSaysTheFileCannotBeWritten)
{
    ModellBearbeiten &e = Oeffne();
    const QString ziel = ordner.filePath(s("aus.png"));
    TestUmgebung::AntworteDatei(ziel);
    e.Bilder.BildExportiere();
    EXPECT_EQ(QImage(ziel).size(), QSize(40, 20));
    // The folders of this path do not exist, so the file cannot be created.
    TestUmgebung::AntworteDatei(ordner.filePath(s("gibt/es/nicht/aus.png")));
    e.Bilder.BildExportiere();
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    // Cancelled dialog, empty slot: nothing written, nothing said.
    e.Bilder.BildExportiere();
    QTest::mouseClick(e.BildAuswahl(3), Qt::LeftButton);
    // An answer is queued on purpose: an export that did not stop at the empty slot would have a
    // place to write to, and the file would show it.
    TestUmgebung::AntworteDatei(ordner.filePath(s("leer.png")));
    e.Bilder.BildExportiere();
    EXPECT_FALSE(QFile::exists(ordner.filePath(s("leer.png"))));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
}

// The addresses are templates kept in the settings under numbers that count from 1, and Starte
// gets such a number. They are set before the editor opens.
TEST_P(BilderTest, AWebPictureArrivesInTheShownSlotOrIsDropped)
{
    BildServer server;
    ASSERT_TRUE(server.isListening());
    // The server answers any path but the two special ones with the picture, so what the
    // placeholder turns into is not checked here.
    GlobaleDaten::VorEin->SetWebFetchURL(1, server.Url("<Class>/bild.png"));
    GlobaleDaten::VorEin->SetWebFetchURL(2, server.Url("fehlt/bild.png"));
    GlobaleDaten::VorEin->SetWebFetchURL(3, server.Url("langsam/bild.png"));
    ModellBearbeiten &e = Oeffne();
    // Has to exist before the first Starte, or a quick answer could go by unnoticed.
    QSignalSpy fertig(e.Web.Laden(), &WebBild::Laden::Fertig);

    // The slot shown when it arrives takes it.
    e.Web.Starte(1);
    // Slot 0 is chosen when the download starts and slot 1 when it ends. A target fixed at the
    // start would put the picture into slot 0 and fail the checks below.
    QTest::mouseClick(e.BildAuswahl(1), Qt::LeftButton);
    ASSERT_TRUE(fertig.wait(5000));
    EXPECT_EQ(e.Bilder.Bild[1].size(), QSize(40, 20));
    EXPECT_TRUE(e.Bilder.Dirty[1]);
    EXPECT_TRUE(e.Bilder.Pfad[1].isEmpty());

    // A 404 says so and keeps the slot.
    e.Web.Starte(2);
    // Fertig comes for a failed download too; without it this would wait the full 5 seconds.
    ASSERT_TRUE(fertig.wait(5000));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.last().contains(s("404")));
    EXPECT_EQ(e.Bilder.Bild[1].size(), QSize(40, 20));

    // A template that names no picture is refused before anything is fetched.
    GlobaleDaten::VorEin->SetWebFetchURL(4, s("http://"));
    // The message is there when the call returns, so there is no signal to wait for.
    e.Web.Starte(4);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 2);
    EXPECT_FALSE(e.Web.Laeuft());

    // A download still running when the editor steps to the next model is dropped.
    QTest::mouseClick(e.BildAuswahl(3), Qt::LeftButton);
    e.Web.Starte(3);
    EXPECT_TRUE(e.Web.Laeuft());
    e.WechselVor();
    EXPECT_EQ(e.ModellID, b);
    EXPECT_FALSE(e.Web.Laeuft());
    // Twice the server's delay of 300 ms, so a body that was still accepted would have arrived by
    // now and filled the slot.
    QTest::qWait(600);
    EXPECT_TRUE(e.Bilder.Bild[3].isNull());
    EXPECT_FALSE(e.Bilder.Dirty[3]);
}

// The rows count from 1. The window works on its fields alone; only OK writes them to the
// settings, which is read back here after each way of closing.
TEST_P(BilderTest, TheWebFetchWindowStoresItsRowsAndInsertsPlaceholders)
{
    WebFetchKonfigurieren &w = WebFetchKonfigurieren::Instanz();
    EXPECT_EQ(w.Name(3)->text(), s("URL 3"));
    EXPECT_EQ(w.URL(3)->text(), s("http://"));
    EXPECT_EQ(w.NameText(3)->text(), s("Name 3:"));
    EXPECT_EQ(w.URLText(9)->text(), s("URL 9:"));

    TextFeld *url = w.URL(5);
    url->setText(s("ab"));
    url->setCursorPosition(1);
    // The focus is moved to another row so that the insertion has to go by the row number it is
    // given, not by the field in use.
    w.Name(2)->setFocus();
    w.URLPopup_Action(5, s("Maker"));
    EXPECT_EQ(url->text(), s("a<Maker>b"));
    // The cursor stood at 1 and "<Maker>" has 7 characters, so it ends behind the placeholder at
    // 8.
    EXPECT_EQ(url->cursorPosition(), 8);
    EXPECT_EQ(w.URL(2)->text(), s("http://"));
    url->setText(s("http://x/123/y.jpg"));
    url->setSelection(9, 3);
    w.URLPopup_Action(5, s("Item Number"));
    EXPECT_EQ(url->text(), s("http://x/<Item Number>/y.jpg"));

    w.Name(1)->clear();
    w.OK_Action();
    // A window waiting for deletion goes now, so the next Instanz() cannot hand back the old one.
    // The reference w is not to be used any more.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A cleared name is stored as cleared and does not return to "URL 1", while the untouched row
    // keeps its default.
    EXPECT_EQ(GlobaleDaten::VorEin->GetWebFetchName(1), QString());
    EXPECT_EQ(GlobaleDaten::VorEin->GetWebFetchName(2), s("URL 2"));
    EXPECT_EQ(GlobaleDaten::VorEin->GetWebFetchURL(5), s("http://x/<Item Number>/y.jpg"));

    // Cancel stores nothing; the next opening reads the settings again.
    WebFetchKonfigurieren &w2 = WebFetchKonfigurieren::Instanz();
    EXPECT_EQ(w2.Name(1)->text(), QString());
    w2.URL(5)->setText(s("weg"));
    w2.Abbrechen_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GlobaleDaten::VorEin->GetWebFetchURL(5), s("http://x/<Item Number>/y.jpg"));
}

// Two hooks stand in for the window: one receives encoded bytes with their name, the other a
// decoded picture. Which of them is called shows whether a slot still has bytes to its picture.
TEST_P(BilderTest, FullSizeHandsTheWindowTheBytesOfAPictureHeldAsAPreview)
{
    QList<QByteArray> daten;
    QList<QImage> bilder;
    ModellBearbeitenBilder::SetzeVollbildDaten(
        [&daten](const QByteArray &d, const QString &) { daten << d; });
    ModellBearbeitenBilder::SetzeVollbild(
        [&bilder](const QImage &b, const QString &) { bilder << b; });
    ModellBearbeiten &e = Oeffne();
    // The stored picture: the bytes its full loading decodes.
    e.Bilder.ZeigeVollBild();
    ASSERT_EQ(daten.size(), 1);
    // The model has a PNG and a JPEG of this picture; the PNG's bytes are the ones handed over.
    EXPECT_EQ(daten[0], Kodiert(Qt::red));
    // A file read into a slot: the file's bytes.
    QTest::mouseClick(e.BildAuswahl(1), Qt::LeftButton);
    const QByteArray datei = Kodiert(Qt::blue, {900, 700}, "JPEG");
    ASSERT_TRUE(e.Bilder.BildDatei(Datei("gross.jpg", datei)));
    e.Bilder.ZeigeVollBild();
    ASSERT_EQ(daten.size(), 2);
    // Equal to the byte, so the file was passed on as read and not encoded again from the picture
    // in the slot.
    EXPECT_EQ(daten[1], datei);
    // A pasted picture has no bytes: the picture itself.
    QGuiApplication::clipboard()->setImage(QImage(5, 5, QImage::Format_RGB32));
    e.Bilder.BildEinfuegen();
    e.Bilder.ZeigeVollBild();
    // Still 2: the pasted picture went to the other hook only.
    EXPECT_EQ(daten.size(), 2);
    ASSERT_EQ(bilder.size(), 1);
    EXPECT_EQ(bilder[0].size(), QSize(5, 5));
    // Both hooks hold references to local lists, so they are taken out before the test returns.
    ModellBearbeitenBilder::SetzeVollbildDaten({});
    ModellBearbeitenBilder::SetzeVollbild({});
}

// OK stores a model with every new picture or, when one of them fails to encode, tells the
// user and writes nothing: neither the row nor any picture, nor a large object on a server.
// The failures are real ones: a picture wider than JPEG can hold, and a worker's job that
// throws in the encoder's place.
TEST_P(BilderTest, OKStoresTheModelWithAllItsNewPicturesOrNothing)
{
    const auto zaehle = [this](const char *sql) {
        return db->db->SelectWert(s(sql)).toInt();
    };
    // The table covers the whole PostgreSQL database, so only differences to an earlier count mean
    // anything. With SQLite there are no large objects and the count is always 0.
    const auto objekte = [&] {
        return GetParam() == gb::DBTyp::PostgreSQL
            ? zaehle("SELECT COUNT(*) FROM pg_largeobject_metadata")
            : 0;
    };
    const int modelle = zaehle("SELECT COUNT(*) FROM Modelle");
    const int objekteVorher = objekte();
    // Opened for inserting instead of through the fixture, since the point is a model that has no
    // row yet.
    ModellBearbeiten &e = Fenster::ModellBearbeiten();
    e.hide();
    e.SetzeEinfuegen(s("BR 10"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    e.show();
    QCoreApplication::processEvents();
    // The new model has its ID before it is saved, so the row can be looked for by it after each
    // attempt.
    const QString id = e.ModellID;
    const QColor farben[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::darkYellow};
    // The widths 64, 65 and 66 differ, so the pictures can be told apart when they are read back
    // and one in the wrong column would show.
    for (int n = 0; n < 3; ++n) {
        QTest::mouseClick(e.BildAuswahl(n), Qt::LeftButton);
        ASSERT_TRUE(e.Bilder.BildDatei(Datei(QStringLiteral("b%1.jpg").arg(n).toUtf8().constData(),
                                             Kodiert(farben[n], {64 + n, 48}, "JPEG"))));
    }
    QTest::mouseClick(e.BildAuswahl(3), Qt::LeftButton);
    // JPEG holds at most 65,500 pixels a side.
    QGuiApplication::clipboard()->setImage(QImage(70000, 2, QImage::Format_RGB32));
    e.Bilder.BildEinfuegen();
    ASSERT_EQ(e.Bilder.Bild[3].width(), 70000);

    // Tries to save and checks that nothing came of it: one more message, the window still open,
    // no row and no large object added. The window has to stay because the next attempt goes on
    // with the same input.
    const auto nichtsGeschrieben = [&](const char *fall) {
        SCOPED_TRACE(fall);
        const int meldungen = int(TestUmgebung::Gesehen().meldungen.size());
        e.OK_Action();
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), meldungen + 1)
            << TestUmgebung::Gesehen().meldungen.join(s(" | ")).toStdString();
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(zaehle("SELECT COUNT(*) FROM Modelle"), modelle);
        EXPECT_EQ(db->db->SelectWert(s("SELECT COUNT(*) FROM Modelle WHERE ID = ?"), {id}).toInt(),
                  0);
        EXPECT_EQ(objekte(), objekteVorher);
    };
    nichtsGeschrieben("a picture too wide for JPEG");

    // A worker's job that throws: the encoding of the replaced fourth picture fails.
    gb::Werkstatt::SetzePruefung([](const QString &) { throw std::runtime_error("seam"); });
    // This picture is small enough for both formats, so the exception alone makes the save fail.
    QGuiApplication::clipboard()->setImage(QImage(30, 20, QImage::Format_RGB32));
    e.Bilder.BildEinfuegen();
    nichtsGeschrieben("a job that threw");
    // Taken out before the next save, which would otherwise fail in the same way.
    gb::Werkstatt::SetzePruefung({});

    // With a good fourth picture the model is stored with all four.
    QImage gut(30, 20, QImage::Format_RGB32);
    gut.fill(Qt::magenta);
    QGuiApplication::clipboard()->setImage(gut);
    e.Bilder.BildEinfuegen();
    e.OK_Action();
    EXPECT_FALSE(e.isVisible());
    gb::RowSet rs = db->db->SQLSelect(s("SELECT * FROM Modelle WHERE ID = ?"), {id});
    ASSERT_FALSE(rs.AfterLastRow());
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const QImage bild = Hilfsroutinen::BildLaden(rs, s("Bild%1").arg(n), false);
        // n counts the columns from 1, the loop that filled the slots counted from 0: Bild1 is 64
        // + 1 - 1 = 64 wide, Bild3 is 66. The fourth is the last one pasted.
        EXPECT_EQ(bild.size(), n < 4 ? QSize(64 + n - 1, 48) : QSize(30, 20));
        EXPECT_FALSE(rs.IsNull(s("Bild%1JPEG").arg(n)));
        EXPECT_FALSE(rs.IsNull(s("Bild%1PNG").arg(n)));
    }
    if (GetParam() == gb::DBTyp::SQLite) {
        // The PNG holds the very pixels of the picture.
        const QImage png = Hilfsroutinen::BildAusDaten(rs.Blob(s("Bild4PNG")));
        // JPEG loses detail, so only the PNG can be compared pixel by pixel. It is brought to the
        // format of gut first because comparing two QImages also looks at the format.
        EXPECT_TRUE(png.convertToFormat(QImage::Format_RGB32) == gut);
    } else {
        // Four pictures with two encodings each make 8 large objects, and none is left from the
        // failed attempts.
        EXPECT_EQ(objekte(), objekteVorher + 8);
    }
}

INSTANTIATE_BOTH_KINDS(BilderTest);

} // namespace
