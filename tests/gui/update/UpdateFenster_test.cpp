/*
 * Exercises the picture window, about box, distribution chooser, update question and progress
 * window as a user would, with clicks and keys, against a fresh database and a local HTTP server.
 * The fixture publishes its database, settings and main menu through globals, which the windows
 * under test share, and takes them down again in the reverse order of dependence. Modal windows
 * are answered by a callback registered before the blocking call. Work that finishes later, such
 * as decoding, downloads and deferred deletion, is awaited or flushed before its result is
 * checked. Hooks set for one test (keyboard, addresses, home folder) have to be undone in that
 * test, since they outlive it.
 */
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBSchema.h"
#include "core/update/UpdateLaden.h"
#include "core/update/UpdatePruefen.h"
#include "core/util/HilfsroutinenUmgebung.h"
#include "core/util/StringUtils.h"
#include "framework/Werkstatt.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/Menue.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopupMenu.h"
#include "gui/update/About.h"
#include "gui/update/EinzelFenster.h"
#include "gui/update/LinuxDistribution.h"
#include "gui/update/UpdateFenster.h"
#include "gui/update/UpdateFortschritt.h"
#include "gui/update/UpdateFragen.h"
#include "support/HttpServer.h"
#include "support/MenueNachDialog.h"
#include "support/Modal.h"
#include "support/TestUmgebung.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using TestUmgebung::Gesehen;

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// A plain area of one colour, for tests that look at sizes and bars and not at what is drawn.
QImage bild(int w, int h)
{
    QImage b(w, h, QImage::Format_RGB32);
    b.fill(Qt::darkGreen);
    return b;
}

// A picture's encoding: a red block of 200 x 100 at the top left on green.
QByteArray kodiert(int w, int h, const char *format = "JPEG")
{
    QImage b = bild(w, h);
    b.fill(QColor(0, 160, 0));
    // The block reaches to x = 199 and y = 99, so the picture must measure at least 200 x 100;
    // setPixel accepts no coordinate outside it.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            b.setPixel(x, y, qRgb(220, 0, 0));
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    b.save(&puffer, format, 90);
    return daten;
}

// Thresholds instead of equality, because JPEG is lossy: the block's 220, 0, 0 comes back only
// roughly. Points to be tested should keep some distance from the block's edge, where the colours
// bleed.
bool rot(const QImage &b, int x, int y)
{
    const QColor c = b.pixelColor(x, y);
    return c.red() > 180 && c.green() < 60;
}

// The counterpart for the ground, 0, 160, 0. A point can be neither red nor green, so a blank
// canvas fails both checks.
bool gruen(const QImage &b, int x, int y)
{
    const QColor c = b.pixelColor(x, y);
    return c.green() > 120 && c.red() < 60;
}

// The windows of this folder on a fresh program database with its settings.
class UpdateFensterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        // The same 3 goes to the database, to its schema and to DatenbankTyp below; the three have
        // to be changed together.
        frisch = std::make_unique<TestUmgebung::FrischeDatenbank>(3);
        ASSERT_TRUE(DBSchema::Erstelle(frisch->db.get(), 3));
        frisch->AlsGlobale();
        GlobaleDaten::DatenbankTyp = 3;
        vor = std::make_unique<Voreinstellungen>(false);
        // The global is a bare pointer and owns nothing; vor keeps the object alive and must
        // outlast each use through the global.
        GlobaleDaten::VorEin = vor.get();
        GlobaleDaten::FensterStatusSpeichern = true;
        // Dropping the menu first makes Instanz build a new one, so no window entries of an
        // earlier test are left in it.
        HauptMenue::Freigeben();
        HauptMenue::Instanz();
    }
    void TearDown() override
    {
        // The windows are collected before any is deleted, as guarded pointers: should one
        // deletion take another window with it, that entry turns null, and deleting null does
        // nothing.
        QList<QPointer<QWidget>> uebrig;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<EinzelFenster *>(w) || qobject_cast<About *>(w)
                || qobject_cast<UpdateFortschritt *>(w))
                uebrig << w;
        for (const QPointer<QWidget> &w : uebrig)
            delete w.data();
        // A download that a test has started or planted is still held here; if there is none, the
        // pointer is null and the line has no effect.
        delete GlobaleDaten::UpdateVerfuegbar.data();
        GlobaleDaten::FensterStatusSpeichern = false;
        // Cleared before the object behind it goes, so the global never points to freed settings.
        // The settings go before the database for the same reason.
        GlobaleDaten::VorEin = nullptr;
        vor.reset();
        frisch.reset();
        HauptMenue::Freigeben();
    }
    QString Einstellung(const char *feld)
    {
        auto rs = frisch->db->SQLSelect(
            s("SELECT Wert FROM Voreinstellung WHERE Feld = ? AND Nummer = 1"), {s(feld)});
        return rs.AfterLastRow() ? s("<none>") : rs.Text(s("Wert"));
    }
    // A start with no picture window's geometry stored.
    void VergissGeometrie()
    {
        frisch->db->SQLExecute(s("DELETE FROM Voreinstellung WHERE Feld LIKE ?"),
                               {s("%Vollbild%")});
        // The assignment below builds the new settings first and then destroys the old ones. With
        // the global at null in between, nobody can reach the object that is about to go.
        GlobaleDaten::VorEin = nullptr;
        vor = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = vor.get();
    }
    // The titles in menu order, with duplicates kept: two windows on the same picture give two
    // equal entries.
    static QStringList FensterMenue()
    {
        QStringList titel;
        MenuItem *m = HauptMenue::Instanz()->Finde(s("FensterListe"));
        for (int i = 0; i < m->Count(); ++i)
            titel << m->Item(i)->Text();
        return titel;
    }

    // Declared before vor, so that even without TearDown the settings would be destroyed first and
    // the database after them.
    std::unique_ptr<TestUmgebung::FrischeDatenbank> frisch;
    std::unique_ptr<Voreinstellungen> vor;
};

} // namespace

// ---- The full-size picture window
// ----------------------------------------------------------------

TEST_F(UpdateFensterTest, ThePictureWindowFitsThePictureWithinTheScreen)
{
    // The expected sizes hold only on a screen wide enough for a 516 wide content area and too low
    // for a picture 2500 high; on another screen the test stops here instead of failing further
    // down.
    const QSize schirm = QGuiApplication::screens().value(0)->geometry().size();
    ASSERT_GT(schirm.width(), 520);
    ASSERT_LT(schirm.height(), 2000);
    struct Fall
    {
        QSize bild;
        QSize inhalt; // the content area
        int hori, vert; // the bars' maxima
    };
    // Each direction is decided on its own. 500 x 400 fits, so the canvas is 516 - 15 = 501 by 417
    // - 14 = 403 and neither bar has a range. 3000 x 2500 fits in neither, so the content falls
    // back to 420 x 193, which leaves a canvas of 405 x 179 and maxima of 2595 and 2321. 500 x
    // 2500 fits in width only and mixes the two.
    const Fall faelle[] = {
        {{500, 400}, {516, 417}, 0, 0},
        {{3000, 2500}, {420, 193}, 3000 - 405, 2500 - 179},
        {{500, 2500}, {516, 193}, 0, 2500 - 179},
    };
    for (const Fall &f : faelle) {
        // A closed window leaves its geometry behind for the next one; without this the second
        // case would open at the first one's size.
        VergissGeometrie();
        EinzelFenster *w = EinzelFenster::Zeige(bild(f.bild.width(), f.bild.height()), {});
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(w->Inhalt()->size(), f.inhalt) << f.bild.width() << "x" << f.bild.height();
        EXPECT_EQ(w->Anzeige()->size(), f.inhalt - QSize(15, 14));
        EXPECT_EQ(w->ScrollHori()->maximum(), f.hori);
        EXPECT_EQ(w->ScrollVert()->maximum(), f.vert);
        // At most the picture and the bars.
        EXPECT_EQ(w->maximumWidth(), qMax(f.bild.width() + 16, w->minimumWidth()));
        // Paints once with the picture scrolled to its right end. Nothing is compared; the drawing
        // just has to cope with the largest offset.
        w->ScrollHori()->setValue(w->ScrollHori()->maximum());
        w->grab();
        w->close();
        QApplication::processEvents();
    }
}

TEST_F(UpdateFensterTest, MaximisingAsksForThePicturesWholeSizeAndResizingRecalculatesTheBars)
{
    EinzelFenster *w = EinzelFenster::Zeige(bild(500, 2500), {});
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    // Scrolled to the end first, so that the 0 expected below proves a reset and not merely an
    // untouched bar.
    w->ScrollVert()->setValue(w->ScrollVert()->maximum());
    w->setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    // The maximised state is not kept: the request is turned into a resize to the maximum size,
    // which is the picture plus bars, 500 + 16 by 2500 + 17.
    EXPECT_FALSE(w->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w->size(), w->maximumSize());
    EXPECT_EQ(w->Inhalt()->size(), QSize(516, 2517));
    // The canvas now holds the whole picture: the bars come back to 0.
    EXPECT_EQ(w->ScrollVert()->maximum(), 0);
    EXPECT_EQ(w->ScrollVert()->value(), 0);
    EXPECT_EQ(w->ScrollHori()->maximum(), 0);
    w->close();
}

TEST_F(UpdateFensterTest, TinyAndUnreadablePictures)
{
    EinzelFenster *w = EinzelFenster::Zeige(bild(1, 1), s("klein"));
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    // One pixel plus the bars would be far too small for a window, so the minimum size takes over,
    // and the bars have no range.
    EXPECT_GE(w->width(), EinzelFenster::MinGroesse.width());
    EXPECT_EQ(w->ScrollHori()->maximum(), 0);
    EXPECT_EQ(w->ScrollVert()->maximum(), 0);
    w->grab();
    w->close();

    // A null image opens nothing and returns null, so callers have to check the result. The user
    // gets exactly one message.
    EXPECT_EQ(EinzelFenster::Zeige(QImage(), s("kaputt")), nullptr);
    EXPECT_EQ(Gesehen().meldungen, QStringList {EinzelFenster::ResKeinBild()});
    // 20,000 x 20,000 lies beyond Qt's allocation limit: it does not decode, and the window
    // says so instead of opening.
    QImage riesig;
    EXPECT_FALSE(
        riesig.loadFromData(QByteArray("P5\n20000 20000\n255\n") + QByteArray(100, 'x'), "PGM"));
    EXPECT_EQ(EinzelFenster::Zeige(riesig, {}), nullptr);
}

TEST_F(UpdateFensterTest, ALargeJpegIsFirstShownFromAQuickCopyThenInFull)
{
    VergissGeometrie();
    const QByteArray daten = kodiert(2400, 1800);
    // Guards the premise: with a threshold above these 4,320,000 pixels the picture would be
    // decoded at once and the test would show nothing about the two steps.
    ASSERT_GE(2400 * 1800, EinzelFenster::StufenAb);
    EinzelFenster *w = EinzelFenster::Zeige(daten, s("BR 01"));
    ASSERT_NE(w, nullptr);
    QSignalSpy voll(w, &EinzelFenster::Vollstaendig);
    // The copy stands in with the picture's size: bars and title as for the picture itself.
    ASSERT_TRUE(w->Vorlaeufig());
    // AktBild stays null as long as the copy stands in, so the size must be asked from BildGroesse
    // in that time.
    EXPECT_TRUE(w->AktBild.isNull());
    EXPECT_EQ(w->BildGroesse(), QSize(2400, 1800));
    EXPECT_EQ(w->windowTitle(), EinzelFenster::ResFensterTitel() + s(" (BR 01)"));
    EXPECT_EQ(w->ScrollHori()->maximum(), 2400 - w->Anzeige()->width());
    EXPECT_EQ(w->ScrollVert()->maximum(), 1800 - w->Anzeige()->height());
    // The first paint draws it at the picture's scale: the red block where it belongs.
    const QImage zuerst = w->Anzeige()->grab().toImage();
    // Two points inside the 200 x 100 block, then one to the right of it and one below. A copy of
    // half the size drawn without scaling would end the block at 100 x 50, and the point 180, 80
    // would already be green.
    EXPECT_TRUE(rot(zuerst, 20, 20));
    EXPECT_TRUE(rot(zuerst, 180, 80));
    EXPECT_TRUE(gruen(zuerst, 230, 20));
    EXPECT_TRUE(gruen(zuerst, 20, 130));

    // The full picture may have arrived during the checks above. wait() waits for a further
    // signal, so without the look at the count it would run into its timeout.
    ASSERT_TRUE(voll.count() == 1 || voll.wait(60000));
    EXPECT_FALSE(w->Vorlaeufig());
    // The picture in full is the one the bytes decode to.
    EXPECT_EQ(w->AktBild, Hilfsroutinen::BildAusDaten(daten));
    EXPECT_EQ(w->ScrollHori()->maximum(), 2400 - w->Anzeige()->width());
    // With the picture moved 100 to the left, the block covers the canvas only up to x = 99. The
    // point 20 shows picture column 120, still red, and the point 130 shows column 230, already
    // green.
    w->ScrollHori()->setValue(100);
    const QImage dann = w->Anzeige()->grab().toImage();
    EXPECT_TRUE(rot(dann, 20, 20));
    EXPECT_TRUE(gruen(dann, 130, 20));
    w->close();
}

// A decoding that throws on its worker (no memory left) leaves the quick copy standing.
TEST_F(UpdateFensterTest, ADecodingThatFailsOnItsWorkerLeavesTheQuickCopy)
{
    // The check is called with a job's name, and throwing from it stands for a job that fails.
    // Only the job named "background" is hit.
    gb::Werkstatt::SetzePruefung([](const QString &name) {
        if (name == QLatin1String("background"))
            throw std::bad_alloc();
    });
    EinzelFenster *w = EinzelFenster::Zeige(kodiert(2400, 1800), {});
    ASSERT_NE(w, nullptr);
    QSignalSpy voll(w, &EinzelFenster::Vollstaendig);
    // The worker must be finished before the check is removed, or the job could still run and
    // succeed. Handling the events afterwards gives a wrongly sent result the chance to arrive,
    // which makes the count of 0 mean something.
    gb::Werkstatt::Allgemein().Warte();
    gb::Werkstatt::SetzePruefung({});
    QApplication::processEvents();
    EXPECT_EQ(voll.count(), 0);
    EXPECT_TRUE(w->Vorlaeufig());
    EXPECT_EQ(w->BildGroesse(), QSize(2400, 1800));
    EXPECT_TRUE(rot(w->Anzeige()->grab().toImage(), 20, 20));
    w->close();
}

TEST_F(UpdateFensterTest, ClosingTheWindowWhileThePictureDecodesLeavesTheDecodingNowhereToGo)
{
    const QByteArray daten = kodiert(2400, 1800);
    QPointer<EinzelFenster> w = EinzelFenster::Zeige(daten, {});
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Vorlaeufig());
    w->close();
    // Deferred deletions are not handled by a plain processEvents here, so they are sent
    // explicitly; only then is the window really gone while its picture may still be decoding.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    // Now the decoding ends without its window, and whatever it posted is delivered. There is
    // nothing to compare: the test holds if no one touches the deleted window.
    gb::Werkstatt::Allgemein().Warte();
    QApplication::processEvents();
}

TEST_F(UpdateFensterTest, SmallOrOtherPicturesAreDecodedAtOnceAndBadBytesGiveTheMessage)
{
    for (const auto &[daten, groesse] :
         {std::pair {kodiert(300, 200), QSize(300, 200)},
          std::pair {kodiert(2100, 2000, "PNG"), QSize(2100, 2000)}}) {
        EinzelFenster *w = EinzelFenster::Zeige(daten, {});
        ASSERT_NE(w, nullptr);
        // Here the picture is complete as soon as Zeige returns, with no copy and no signal to
        // wait for.
        EXPECT_FALSE(w->Vorlaeufig());
        EXPECT_EQ(w->AktBild.size(), groesse);
        EXPECT_TRUE(rot(w->Anzeige()->grab().toImage(), 20, 20));
        w->close();
    }
    // A JPEG whose header claims 20,000 x 20,000 lies beyond the decoding limit.
    QByteArray riesig = kodiert(300, 200);
    // The marker opens the JPEG's frame header: two bytes of marker, two of length, one of
    // precision, then height and width with two bytes each. The four bytes from offset 5 are
    // therefore the size, and only they are replaced; the image data remains that of 300 x 200.
    const qsizetype sof = riesig.indexOf("\xff\xc0");
    ASSERT_GT(sof, 0);
    riesig.replace(sof + 5, 4, QByteArray("\x4e\x20\x4e\x20", 4));
    for (const QByteArray &daten : {QByteArray("no picture"), QByteArray(), riesig}) {
        // Emptied on each pass, so the list compared below holds this pass's message alone.
        Gesehen() = {};
        EXPECT_EQ(EinzelFenster::Zeige(daten, {}), nullptr);
        EXPECT_EQ(Gesehen().meldungen, QStringList {EinzelFenster::ResKeinBild()});
    }
}

TEST_F(UpdateFensterTest, TitleWindowMenuCloseAndGeometryFollowTheWindows)
{
    QPointer<EinzelFenster> a = EinzelFenster::Zeige(bild(600, 500), s("BR 01"));
    QPointer<EinzelFenster> b = EinzelFenster::Zeige(bild(600, 500), s("BR 01"));
    QPointer<EinzelFenster> c = EinzelFenster::Zeige(bild(600, 500), {});
    ASSERT_TRUE(a && b && c);
    const QString titel = EinzelFenster::ResFensterTitel() + s(" (BR 01)");
    EXPECT_EQ(a->windowTitle(), titel);
    EXPECT_EQ(c->windowTitle(), EinzelFenster::ResFensterTitel());
    EXPECT_EQ(FensterMenue(), (QStringList {titel, titel, EinzelFenster::ResFensterTitel()}));
    EXPECT_EQ(FensterRoutinen::Fenster(s("Vollbild")).size(), 3);
    EXPECT_TRUE(vor->IstOffen(s("Vollbild")));

    // Its own Close closes this window only.
    a->resize(450, 300);
    // The return value says whether the window took the command; EditCopy below is one it does not
    // take.
    EXPECT_TRUE(a->MenuAction(s("AblageSchliessen"), 0));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b && b->isVisible());
    EXPECT_EQ(FensterMenue(), (QStringList {titel, EinzelFenster::ResFensterTitel()}));
    EXPECT_FALSE(b->MenuAction(s("EditCopy"), 0));

    // The next window starts from the geometry stored last.
    EinzelFenster *d = EinzelFenster::Zeige(bild(3000, 3000), {});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->size(), QSize(450, 300));
    for (EinzelFenster *w : {b.data(), c.data(), d})
        w->close();
    QApplication::processEvents();
    EXPECT_TRUE(FensterMenue().isEmpty());
}

TEST_F(UpdateFensterTest, MenusOfThePictureWindowComeBackWholeAfterEveryKindOfDialog)
{
    EinzelFenster *w = EinzelFenster::Zeige(bild(300, 200), {});
    ASSERT_NE(w, nullptr);
    MenueNachDialog::PruefeDialoge(w, MenueNachDialog::ExportImport());
    w->close();
}

TEST_F(UpdateFensterTest, WhileAPictureWindowIsInFrontTheDatabaseCommandsAreOff)
{
    EinzelFenster *w = EinzelFenster::Zeige(bild(300, 200), {});
    ASSERT_NE(w, nullptr);
    // The general adjustment runs first and the window's own after it; the expectations describe
    // the shared menu after both.
    Menue::AdjustMenu();
    w->EnableMenuItems();
    for (const char *name :
         {"AblageDatenbank", "AblageDatensicherung", "AblageReorg", "BearbeitenVoreinstellungen"})
        EXPECT_FALSE(HauptMenue::Instanz()->Finde(s(name))->Enabled()) << name;
    // The counter-check: the window switches off certain commands and not the whole menu.
    EXPECT_TRUE(HauptMenue::Instanz()->Finde(s("AblageBeenden"))->Enabled());
    // The window shows the one shared bar.
    EXPECT_EQ(w->menuBar()->actions().size(), 5);
    w->close();
}

// ---- The about box and splash
// ----------------------------------------------------------------------

TEST_F(UpdateFensterTest, TheAboutBoxShowsTheVersionAndTheBuildWhileAModifierIsHeld)
{
    const QString version = s("Version ") + StringUtils::GetProgVersion();
    struct Fall
    {
        Qt::KeyboardModifiers tasten;
        QString text;
    };
    // Shift alone does not count. Control, Alt or Meta each append the build to the version.
    const Fall faelle[] = {
        {Qt::NoModifier, version},
        {Qt::ShiftModifier, version},
        {Qt::ControlModifier, version + s("-2231")},
        {Qt::AltModifier, version + s("-2231")},
        {Qt::MetaModifier, version + s("-2231")},
    };
    for (const Fall &f : faelle) {
        // Set before Instanz, because the texts are made together with the box. For the same
        // reason the box is deleted at the end of each pass; otherwise the next pass would get the
        // old text back.
        About::SetzeTastatur([&f] { return f.tasten; });
        About &a = About::Instanz();
        EXPECT_EQ(a.Version()->text(), f.text);
        EXPECT_EQ(a.Copyright()->text(), s("Gleisbuch-Projekt 2024"));
        EXPECT_TRUE(a.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(a.size(), About::Groesse);
        delete &a;
    }
    // The stored function refers to the local table of cases, so it must be gone before the test
    // returns.
    About::SetzeTastatur(nullptr);
}

TEST_F(UpdateFensterTest, EscapeDismissesTheAboutBoxButNeverTheSplash)
{
    struct Fall
    {
        const char *name;
        bool splash;
    };
    for (const Fall &f : {Fall {"splash", true}, Fall {"about box", false}}) {
        SCOPED_TRACE(f.name);
        QPointer<About> a(&About::Instanz());
        a->show();
        f.splash ? a->SetzeStart() : a->SetzeAufruf();
        QTest::keyClick(a.data(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The null check comes first, since a dismissed box may already be deleted. The splash
        // must survive and stay visible; for the box, deleted and hidden are equally good.
        EXPECT_EQ(!a.isNull() && a->isVisible(), f.splash);
        delete a.data();
    }
}

TEST_F(UpdateFensterTest, SplashAndAboutModesAndWhatOKLeavesBehind)
{
    About::SetzeTastatur([] { return Qt::KeyboardModifiers(Qt::ControlModifier); });
    About &a = About::Instanz();
    a.show();
    a.SetzeStart();
    EXPECT_FALSE(a.OK()->isVisible());
    EXPECT_TRUE(a.StartText()->isVisible());
    EXPECT_EQ(a.StartText()->text(), About::ResStarte());
    EXPECT_TRUE(a.SchriftLin()->isVisible());
    a.SetzeAufruf();
    EXPECT_TRUE(a.OK()->isVisible());
    EXPECT_FALSE(a.StartText()->isVisible());

    // Fedora: OK hides the box and keeps it, with the texts made when it was made.
    vor->SetLinuxDistribution(5);
    a.OK_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(About::Offen(), &a);
    EXPECT_FALSE(a.isVisible());
    About::SetzeTastatur(nullptr);
    // The keyboard hook is gone, so a newly made box would not have got its build from it. The
    // ending that is still there shows that the hidden box was reused.
    EXPECT_TRUE(About::Instanz().Version()->text().endsWith(s("-2231")));

    // Any other setting closes it; the next use makes a new box.
    vor->SetLinuxDistribution(1);
    QPointer<About> alt(&a);
    a.show();
    // The box is deleted only when the posted event below is sent, so the button still exists for
    // the click even if the key has already dismissed the box.
    QTest::keyClick(a.OK(), Qt::Key_Return);
    a.OK()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alt.isNull());
    EXPECT_EQ(About::Offen(), nullptr);
}

// ---- The distribution chooser
// ---------------------------------------------------------------------

TEST_F(UpdateFensterTest, TheDescriptionProposesARowAndOKStoresTheChosenOne)
{
    struct Fall
    {
        const char *beschreibung;
        int zeile;
    };
    // The earlier row wins when a text names two, as "Ubuntu Mint" shows. Whatever is not
    // recognised, an empty text and Debian included, ends on row 4.
    const Fall faelle[] = {
        {"Ubuntu 22.04.3 LTS", 0},
        {"Linux Mint 21.2 Victoria", 1},
        {"openSUSE Leap 15.5", 2},
        {"Manjaro Linux", 3},
        {"Fedora Linux 39", 4},
        {"Debian GNU/Linux 12", 4},
        {"", 4},
        {"Ubuntu Mint", 0},
        {"\x01\x02", 4},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(LinuxDistribution::Vorauswahl(s(f.beschreibung)), f.zeile) << f.beschreibung;

    LinuxDistribution::SetzeBeschreibung([] { return s("Linux Mint 21.2 Victoria"); });
    LinuxDistribution::SetzeZeigen(nullptr);
    ASSERT_FALSE(vor->GetLinuxDistributionEingestellt());
    // Registered before Frage, which does not return until the chooser is closed; set up
    // afterwards, the answer would never be given.
    SobaldOffen<LinuxDistribution>([](LinuxDistribution &d) {
        EXPECT_EQ(d.Auswahl()->Index(), 1);
        EXPECT_EQ(d.Auswahl()->ZeilenAnzahl(), 5);
        // Escape and the window's close leave it open: only OK ends it.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        d.Auswahl()->SetzeIndex(3);
        QTest::keyClick(&d, Qt::Key_Return);
    });
    LinuxDistribution::Frage();
    // Rows count from 0 and the stored number from 1, so row 3 becomes "4". The table and the live
    // settings object are both checked, as one could change without the other.
    EXPECT_EQ(Einstellung("LinuxDistribution"), s("4"));
    EXPECT_EQ(vor->GetLinuxDistribution(), 4);
    TestUmgebung::Installiere();
}

TEST_F(UpdateFensterTest, TheSystemsOsReleaseProposesItsRowOrItsFamilysRow)
{
    struct Fall
    {
        const char *text;
        int zeile;
    };
    // The system's own ID decides before its family: linuxmint gives row 1 although ID_LIKE names
    // ubuntu, while pop is not listed and falls back to its family's row 0. Quotes of both kinds,
    // capitals and a carriage return do not matter. A commented line, VARIANT_ID and NAME are not
    // taken for an ID, and without a match the result is -1.
    const Fall faelle[] = {
        {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nID=debian\n",
         0},
        {"NAME=\"Ubuntu\"\nID=ubuntu\nID_LIKE=debian\n", 0},
        {"NAME=\"Linux Mint\"\nID=linuxmint\nID_LIKE=\"ubuntu debian\"\n", 1},
        {"NAME=\"Pop!_OS\"\nID=pop\nID_LIKE=\"ubuntu debian\"\n", 0},
        {"NAME=\"openSUSE Leap\"\nID=\"opensuse-leap\"\nID_LIKE=\"suse opensuse\"\n", 2},
        {"NAME=\"SLES\"\nID=\"sles\"\n", 2},
        {"NAME=\"Manjaro Linux\"\nID=manjaro\nID_LIKE=arch\n", 3},
        {"NAME=\"Arch Linux\"\nID=arch\n", 3},
        {"NAME=\"Fedora Linux\"\nID=fedora\n", 4},
        {"NAME=\"Rocky Linux\"\nID=\"rocky\"\nID_LIKE=\"rhel centos fedora\"\n", 4},
        {"ID='Ubuntu'\r\n", 0},
        {"# ID=fedora\nVARIANT_ID=ubuntu\nID=gentoo\n", -1},
        {"NAME=Debian\n", -1},
        {"", -1},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(Hilfsroutinen::DistributionAusOsRelease(f.text), f.zeile) << f.text;

    // The chooser on a planted os-release file: the file decides over the description; a
    // file that names no listed family, or none at all, leaves it to the description.
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(s("os-release"));
    struct Start
    {
        const char *datei; // nullptr: no file
        const char *beschreibung;
        int zeile;
    };
    // In the second case file and description disagree, and the file's row 1 wins. In the third
    // the file gives -1, so the description supplies row 3.
    const Start starts[] = {
        {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n", "", 0},
        {"ID=linuxmint\nID_LIKE=\"ubuntu debian\"\n", "Ubuntu 22.04", 1},
        {"ID=gentoo\n", "Manjaro Linux", 3},
        {nullptr, "openSUSE Leap 15.5", 2},
        {nullptr, "", 4},
    };
    LinuxDistribution::SetzeZeigen(nullptr);
    for (const Start &f : starts) {
        // Removes the file of the previous pass, so that a case without a file really finds none.
        QFile::remove(datei);
        if (f.datei) {
            QFile out(datei);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(f.datei);
        }
        Hilfsroutinen::SetzeOsReleasePfad(datei);
        const QString beschreibung = s(f.beschreibung);
        // Captured by value, because the stored function outlives this pass and its local string.
        LinuxDistribution::SetzeBeschreibung([beschreibung] { return beschreibung; });
        // Neither a row nor the -1 for "no match", so a chooser that never opened cannot pass for
        // a result.
        int gesehen = -2;
        SobaldOffen<LinuxDistribution>([&](LinuxDistribution &d) {
            gesehen = d.Auswahl()->Index();
            QTest::keyClick(&d, Qt::Key_Return);
        });
        LinuxDistribution::Frage();
        EXPECT_EQ(gesehen, f.zeile) << (f.datei ? f.datei : "no file") << f.beschreibung;
        EXPECT_EQ(vor->GetLinuxDistribution(), f.zeile + 1);
    }
    TestUmgebung::Installiere();
}

// ---- The question window
// --------------------------------------------------------------------------

TEST_F(UpdateFensterTest, TheQuestionShowsThePagesTextAndLoadsNothingElse)
{
    HttpServer server;
    // Picture and stylesheet both point to the test server, so any attempt to load one of them
    // would show up in its list of requests.
    const QString seite = s("<html><body><h1>Version 11.0</h1><img src=\"")
        + server.Url("/bild.png") + s("\"><link rel=stylesheet href=\"") + server.Url("/stil.css")
        + s("\"><script>document.write('x')</script></body></html>");
    UpdateFragen f;
    f.SetzeHinweis(seite);
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.UpdateText()->isVisible());
    EXPECT_FALSE(f.UpdateTitel()->isVisible());
    EXPECT_TRUE(f.UpdateText()->toPlainText().contains(s("Version 11.0")));
    f.grab();
    // Gives a request the time to arrive; checked straight after painting, the empty list would
    // prove little.
    QTest::qWait(50);
    EXPECT_TRUE(server.anfragen.isEmpty());
    // After the opening Load stands left of Later.
    EXPECT_LT(f.Laden()->x(), f.Spaeter()->x());
    EXPECT_LT(f.Deaktivieren()->x(), f.Laden()->x());
    EXPECT_LT(f.Spaeter()->x(), f.Installieren()->x());
    EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);

    // A null text, one of blanks only and one with control characters count as no page at all: the
    // window shows its own title and hint instead, at a fixed size.
    for (const QString &schlecht : {QString(), s("  \n"), s("Version 11\x01\x02")}) {
        UpdateFragen g;
        g.SetzeHinweis(schlecht);
        g.show();
        EXPECT_FALSE(g.UpdateText()->isVisible());
        EXPECT_TRUE(g.UpdateTitel()->isVisible());
        EXPECT_TRUE(g.UpdateHinweis()->isVisible());
        EXPECT_EQ(g.size(), UpdateFragen::MinGroesse);
        EXPECT_EQ(g.minimumSize(), g.maximumSize());
    }
}

TEST_F(UpdateFensterTest, LaterAndDeactivateStoreWhatTheySayAndInstallNeedsALocalDatabase)
{
    {
        UpdateFragen f;
        f.SetzeHinweis(s("Version 11.0"));
        EXPECT_TRUE(f.Installieren()->isEnabled());
        f.Spaeter()->click();
        EXPECT_EQ(f.result(), QDialog::Rejected);
        // Later writes nothing, so the row is still missing and not, say, set to 1.
        EXPECT_EQ(Einstellung("AutoUpdate"), s("<none>"));
    }
    {
        UpdateFragen f;
        f.Deaktivieren()->click();
        EXPECT_EQ(Einstellung("AutoUpdate"), s("0"));
        EXPECT_FALSE(vor->GetAutoUpdate());
    }
    {
        // Load, then Cancel in the save dialog: nothing starts.
        UpdateFragen f;
        f.Laden()->click();
        EXPECT_EQ(GlobaleDaten::UpdateVerfuegbar.data(), nullptr);
    }
    // The open database's kind counts, not the one the connection file names.
    GlobaleDaten::DatenbankTyp = 5;
    EXPECT_TRUE(UpdateFragen().Installieren()->isEnabled());
    if (TestUmgebung::HatPostgreSQL()) {
        TestUmgebung::FrischeDatenbank server(5);
        ASSERT_TRUE(DBSchema::Erstelle(server.db.get(), 5));
        server.AlsGlobale();
        GlobaleDaten::DatenbankTyp = 3;
        UpdateFragen f;
        EXPECT_FALSE(f.Installieren()->isEnabled());
        EXPECT_TRUE(f.Laden()->isEnabled());
    }
    // The server database ended with its block; the global one has to be the fixture's again
    // before TearDown takes the fixture apart.
    frisch->AlsGlobale();
}

TEST_F(UpdateFensterTest, LoadAndInstallStartTheDownloadThatTheProgressWindowFollows)
{
    QTemporaryDir tmp;
    HttpServer server;
    const QByteArray archiv(300 * 1000, 'a');
    server.Setze("/Media/Programme/GleisbuchARM.zip", {200, {}, archiv});
    // The archive is expected on the host of the version page, under its own path; this address
    // therefore leads the download to the test server as well.
    UpdatePruefen::SetzeVersionsAdresse(
        QUrl(server.Url("/Seiten/Versionen/GleisbuchVersion.html")));
    const QString ziel = tmp.filePath(s("eigen.zip"));
    // A page without a checksum starts nothing.
    TestUmgebung::AntworteDatei(ziel);
    {
        UpdateFragen f;
        f.SetzeHinweis(s("Version 11.0"));
        f.Laden()->click();
    }
    // The question window is already destroyed here. The download lives on by itself and is found
    // only through the global.
    auto *ohne = qobject_cast<UpdateLaden *>(GlobaleDaten::UpdateVerfuegbar.data());
    ASSERT_NE(ohne, nullptr);
    // The spy is attached after the click, which works because the refusal too is reported later,
    // from the event loop, and not within the click.
    QSignalSpy abgelehnt(ohne, &UpdateLaden::Fertig);
    ASSERT_TRUE(abgelehnt.wait(10000));
    EXPECT_FALSE(abgelehnt.first().at(0).toBool());
    EXPECT_EQ(Gesehen().meldungen,
              QStringList {StringUtils::ErsetzeText(UpdateLaden::ResKeinePruefsumme())});
    // The refusal comes before any network traffic: nothing is requested and no file is left at
    // the target.
    EXPECT_TRUE(server.anfragen.isEmpty());
    EXPECT_FALSE(QFile::exists(ziel));
    Gesehen() = {};

    const QString summe
        = QString::fromLatin1(QCryptographicHash::hash(archiv, QCryptographicHash::Sha256).toHex());
    TestUmgebung::AntworteDatei(ziel);
    {
        UpdateFragen f;
        f.SetzeHinweis(s("Version 11.0<br>SHA-256: ") + summe);
        f.Laden()->click();
    }
    auto *laden = qobject_cast<UpdateLaden *>(GlobaleDaten::UpdateVerfuegbar.data());
    ASSERT_NE(laden, nullptr);
    // Empty for a plain load. Only Install names an archive to be installed, as the last part of
    // this test shows.
    EXPECT_TRUE(laden->UpdateDatei().isEmpty());
    QSignalSpy fertig(laden, &UpdateLaden::Fertig);
    bool fensterGesehen = false;
    // Collected over all signals, because the progress window is gone by the time the download has
    // ended. With laden as context the connection ends with the download, so the reference to the
    // local flag is not used after that.
    QObject::connect(laden, &UpdateLaden::AktWert, laden, [&] {
        fensterGesehen = fensterGesehen
            || (UpdateFortschritt::Offen() && UpdateFortschritt::Offen()->isVisible());
    });
    ASSERT_TRUE(fertig.wait(20000));
    EXPECT_TRUE(fertig.first().at(0).toBool());
    EXPECT_TRUE(fensterGesehen);
    QApplication::processEvents();
    EXPECT_EQ(UpdateFortschritt::Offen(), nullptr);
    QFile datei(ziel);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), archiv);
    EXPECT_EQ(Gesehen().meldungen, QStringList {UpdateLaden::ResKomplett()});
    EXPECT_EQ(Gesehen().quitAnfragen, 1);

    // Install: into the Downloads folder, and that archive is the one to install.
    UpdateLaden::SetzeHeimOrdner(tmp.path());
    ASSERT_TRUE(QDir(tmp.path()).mkpath(s("Downloads")));
    {
        UpdateFragen f;
        f.Installieren()->click();
    }
    laden = qobject_cast<UpdateLaden *>(GlobaleDaten::UpdateVerfuegbar.data());
    ASSERT_NE(laden, nullptr);
    EXPECT_EQ(laden->UpdateDatei(), tmp.filePath(s("Downloads/Gleisbuch.zip")));
    // Deleted before the event loop runs again: only the target's name is of interest here, not a
    // second download.
    delete laden;
    UpdateLaden::SetzeHeimOrdner(QString());
    UpdatePruefen::SetzeVersionsAdresse(QUrl());
}

TEST_F(UpdateFensterTest, TheProgressBarCountsAndItsButtonCancelsTheDownload)
{
    UpdateFortschritt &f = UpdateFortschritt::Instanz();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Hinweis()->text(), UpdateFortschritt::ResHinweis());
    EXPECT_EQ(f.Abbrechen()->text(), s("Abbrechen"));
    f.SetzeStart(500);
    f.SetzeAktWert(120);
    EXPECT_EQ(f.FortschrittBalken()->value(), 120);
    EXPECT_EQ(f.FortschrittBalken()->maximum(), 500);
    // SetzeStart also sets the value back: the same maximum again takes the bar from 120 to 0.
    f.SetzeStart(500);
    EXPECT_EQ(f.FortschrittBalken()->value(), 0);

    auto *laden = new UpdateLaden;
    // The window finds the download to cancel through this global. It was never started, and
    // TearDown deletes it.
    GlobaleDaten::UpdateVerfuegbar = laden;
    QTest::keyClick(&f, Qt::Key_Escape);
    // Escape acts like the button: it only raises the flag on the download and leaves the ending
    // to it.
    EXPECT_TRUE(laden->Abgebrochen);
    // It closes only when the download ends.
    EXPECT_TRUE(f.isVisible());
    f.close();
}

// ---- The check from the Help menu
// -----------------------------------------------------------------

TEST_F(UpdateFensterTest, TheMenusCheckOpensTheQuestionForAnotherVersion)
{
    HttpServer server;
    server.Setze("/v.html", {200, {}, "<p>Version 99.0</p>"});
    UpdatePruefen::SetzeVersionsAdresse(QUrl(server.Url("/v.html")));
    // Connects the check with the question window; the null given to SetzeFrage at the end undoes
    // it, so later tests get no window.
    UpdateFenster::Installiere();
    bool gefragt = false;
    SobaldOffen<UpdateFragen>([&](UpdateFragen &f) {
        gefragt = true;
        EXPECT_TRUE(f.UpdateText()->toPlainText().contains(s("Version 99.0")));
        f.Spaeter()->click();
    });
    UpdateFenster::PruefeManuell();
    EXPECT_TRUE(GlobaleDaten::UpdateManuell);
    // PruefeManuell returns before the page has arrived, so the events must run until the question
    // has been asked and answered.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gefragt; }, 20000));
    EXPECT_TRUE(Gesehen().meldungen.isEmpty());
    UpdatePruefen::SetzeFrage(nullptr);
    UpdatePruefen::SetzeVersionsAdresse(QUrl());
    GlobaleDaten::UpdateManuell = false;
}
