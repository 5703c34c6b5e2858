/*
 * Tests the dialog that shrinks stored pictures to a maximum size, and the reduction behind it.
 * The form tests build the dialog directly and check layout, validation and typing without storing
 * anything. The parameterised tests run once per database kind: the fixture stores a 300 x 200
 * picture for one model, the dialog is operated while it is modal, and the picture is read back
 * from the database to see what happened. As Zeige() returns only after the dialog has closed, the
 * steps to perform in it are queued with sobaldOffen() beforehand.
 */
#include "gui/ui/BildReduzieren.h"

#include "support/FortschrittProtokoll.h"
#include "support/GemalterFortschritt.h"
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"

#include "core/dbadmin/BildReduktion.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"
#include "core/schema/DBAnlegen.h"
#include "core/schema/DBSchema.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// A picture with varying content, so that there is something real to scale. The colour values wrap
// at 256: in a picture 300 wide, column 256 starts again at red 0.
QImage verlauf(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y, qRgb(x % 256, y % 256, 90));
    return bild;
}

// Runs fn on the dialog once it is shown modally.
void sobaldOffen(const std::function<void(BildReduzieren *)> &fn)
{
    // The zero timer fires only when an event loop runs, which here is the one of the modal
    // dialog, so this has to be called before Zeige(). fn is captured by copy because the caller's
    // temporary is gone by then. A failed ASSERT_NE leaves just the lambda, skipping fn.
    QTimer::singleShot(0, [fn] {
        auto *d = qobject_cast<BildReduzieren *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        fn(d);
    });
}

} // namespace

TEST(BildReduzierenForm, FixedDialogWithItsControlsInPlace)
{
    TestUmgebung::Zuruecksetzen();
    BildReduzieren d;
    EXPECT_EQ(d.size(), QSize(401, 173));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    EXPECT_EQ(d.minimumSize(), QSize(401, 173));
    EXPECT_EQ(d.maximumSize(), QSize(401, 173));
    EXPECT_TRUE(d.windowTitle().isEmpty());
    EXPECT_TRUE(d.isModal());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);

    struct Fall
    {
        QWidget *control;
        const char *name;
        QRect platz; // window coordinates
        const char *text;
    };
    const Fall faelle[] = {
        {d.ListenBox(), "ListenBox", {20, 20, 123, 94}, "Lists:"},
        {d.ListeModelle(), "ListeModelle", {32, 45, 100, 20}, "Models"},
        {d.ListeLebenslauf(), "ListeLebenslauf", {32, 65, 100, 20}, "Life Cycle"},
        {d.ListeDokumente(), "ListeDokumente", {32, 85, 100, 20}, "Documents"},
        {d.MaxGroesseBox(), "MaxGroesseBox", {159, 20, 222, 94}, "Max size:"},
        {d.MaxBreiteText(), "MaxBreiteText", {171, 51, 105, 18}, "Maximum width:"},
        {d.MaxBreite(), "MaxBreite", {279, 49, 50, 22}, "1024"},
        {d.MaxBreiteNach(), "MaxBreiteNach", {336, 51, 33, 18}, "Pixel"},
        {d.MaxHoeheText(), "MaxHoeheText", {171, 81, 105, 18}, "Maximum height:"},
        {d.MaxHoehe(), "MaxHoehe", {279, 79, 50, 22}, "768"},
        {d.MaxHoeheNach(), "MaxHoeheNach", {336, 81, 33, 18}, "Pixel"},
        // OK and Cancel as they stand once the dialog is open: OK first, Cancel right-aligned.
        {d.OK(), "OK", {208, 136, 62, 20}, "OK"},
        {d.Abbrechen(), "Abbrechen", {294, 136, 90, 20}, "Cancel"},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(f.control->objectName(), QLatin1String(f.name));
        // mapTo() adds up the offsets of all parents in between, so controls inside a group box
        // are compared in the same window coordinates as those placed on the dialog itself.
        const QRect imFenster(f.control->mapTo(&d, QPoint(0, 0)), f.control->size());
        // A label whose text is wider than its place at the desktop's font grows to the right.
        if (qobject_cast<QLabel *>(f.control)) {
            EXPECT_EQ(imFenster.topLeft(), f.platz.topLeft()) << f.name;
            EXPECT_EQ(imFenster.height(), f.platz.height()) << f.name;
            EXPECT_GE(imFenster.width(), f.platz.width()) << f.name;
        } else {
            EXPECT_EQ(imFenster, f.platz) << f.name;
        }
        // Labels, check boxes, line edits and buttons all have a "text" property. A group box has
        // none and would yield an empty string, hence its title is taken instead.
        QString text = f.control->property("text").toString();
        if (auto *box = qobject_cast<QGroupBox *>(f.control))
            text = box->title();
        EXPECT_EQ(text, s(f.text)) << f.name;
    }
    for (QCheckBox *c : {d.ListeModelle(), d.ListeLebenslauf(), d.ListeDokumente()})
        EXPECT_FALSE(c->isChecked());
    EXPECT_TRUE(d.OK()->isEnabled());
    EXPECT_TRUE(d.OK()->isDefault());
    EXPECT_FALSE(d.Abbrechen()->isDefault());

    // Focus order: the three lists, the two maxima, Cancel, OK.
    const QWidget *kette[] = {d.ListeModelle(),
                              d.ListeLebenslauf(),
                              d.ListeDokumente(),
                              d.MaxBreite(),
                              d.MaxHoehe(),
                              d.Abbrechen(),
                              d.OK()};
    // The focus chain is a ring through all widgets, including labels and group boxes; those that
    // Tab does not stop at are skipped.
    const auto naechstes = [](const QWidget *w) {
        QWidget *n = w->nextInFocusChain();
        while (!(n->focusPolicy() & Qt::TabFocus))
            n = n->nextInFocusChain();
        return n;
    };
    // Seven widgets give six neighbouring pairs; the step from OK back to the start is not
    // checked.
    for (size_t i = 0; i + 1 < std::size(kette); ++i)
        EXPECT_EQ(naechstes(kette[i]), kette[i + 1]) << i;
}

TEST(BildReduzierenForm, OKNeedsBothMaximaAboveTen)
{
    TestUmgebung::Zuruecksetzen();
    BildReduzieren d;
    struct Fall
    {
        const char *breite;
        const char *hoehe;
        bool ok;
        bool breiteGueltig;
        bool hoeheGueltig;
    };
    // The limit is exclusive: 10 is refused, 11 accepted. "12px" passes, so trailing letters do
    // not spoil a leading number, whereas "abc" and an empty field fail. OK is enabled only if
    // both fields are valid. All rows use the same dialog, so the marks of an invalid field must
    // also disappear again, as for the width from the first row to the second.
    const Fall faelle[] = {
        {"10", "768", false, false, true},   {"11", "768", true, true, true},
        {"1024", "", false, true, false},    {"abc", "abc", false, false, false},
        {"12px", "99999", true, true, true}, {"0", "11", false, false, true},
    };
    for (const Fall &f : faelle) {
        d.MaxBreite()->setText(s(f.breite)); // text set by code stays as it is
        d.MaxHoehe()->setText(s(f.hoehe));
        EXPECT_EQ(d.MaxBreite()->text(), s(f.breite));
        EXPECT_EQ(d.OK()->isEnabled(), f.ok) << f.breite << " " << f.hoehe;
        for (auto [feld, gueltig] : {std::pair {d.MaxBreite(), f.breiteGueltig},
                                     std::pair {d.MaxHoehe(), f.hoeheGueltig}}) {
            // An invalid field is marked in three ways: italics, red text and a "?" placeholder.
            // The placeholder covers the empty field, which has no text that could be seen in red.
            EXPECT_EQ(feld->font().italic(), !gueltig) << f.breite << " " << f.hoehe;
            EXPECT_EQ(feld->placeholderText(), gueltig ? s("") : s("?"));
            EXPECT_EQ(feld->palette().color(QPalette::Text) == GlobaleDaten::Rot, !gueltig);
        }
    }
}

TEST(BildReduzierenForm, TypingTakesAtMostFiveDigits)
{
    TestUmgebung::Zuruecksetzen();
    BildReduzieren d;
    d.show();
    d.MaxBreite()->clear();
    d.MaxBreite()->setFocus();
    // Letters, the minus sign and the point are dropped as they are typed. That leaves the digits
    // 1234567, of which the first five stay.
    QTest::keyClicks(d.MaxBreite(), s("1a2-3.4567"));
    EXPECT_EQ(d.MaxBreite()->text(), s("12345"));
    d.MaxBreite()->clear();
    // The height still holds its default of 768, so OK depends on the width alone: disabled at 9,
    // enabled at 99.
    QTest::keyClicks(d.MaxBreite(), s("9"));
    EXPECT_FALSE(d.OK()->isEnabled());
    QTest::keyClicks(d.MaxBreite(), s("9"));
    EXPECT_TRUE(d.OK()->isEnabled());
}

// Gives each test a fresh database of the kind in GetParam(), holding one model with one picture.
class BildReduzierenTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        frisch = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        ASSERT_TRUE(DBSchema::Erstelle(frisch->db.get(), GetParam()));
        // Has to come before the first use of GlobaleDaten::DB() below, which is how the picture
        // reaches this database.
        frisch->AlsGlobale();
        DBAnlegen::ListenInit(frisch->db.get());
        fabrik = std::make_unique<ModellFabrik>(*frisch->db);
        modell = fabrik->Modell();
        gb::RowSet rs = DBInterface::DBSelModellID(GlobaleDaten::DB(), modell);
        ASSERT_TRUE(Hilfsroutinen::BildSpeichern(
            GlobaleDaten::DB(), rs, s("Modelle"), s("Bild1"), verlauf(300, 200), s("/b.png"),
            QString(), QDateTime::currentDateTime(), QDateTime::currentDateTime()));
    }
    void TearDown() override
    {
        // The factory was built on a reference to the database, so it goes first. After a skipped
        // SetUp() both pointers are empty and the resets do nothing.
        fabrik.reset();
        frisch.reset();
    }
    // Queries the row anew on each call, so the size is that of the stored picture and not of a
    // copy in memory.
    QSize gespeichert()
    {
        gb::RowSet rs = DBInterface::DBSelModellID(GlobaleDaten::DB(), modell);
        return Hilfsroutinen::BildLaden(rs, s("Bild1"), false).size();
    }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> frisch;
    std::unique_ptr<ModellFabrik> fabrik;
    QString modell;
};

TEST_P(BildReduzierenTest, ReturnReducesTheTickedListsAndCloses)
{
    FortschrittMitschrift fortschritt;
    sobaldOffen([](BildReduzieren *d) {
        d->ListeModelle()->setChecked(true);
        d->MaxBreite()->setText(s("150"));
        d->MaxHoehe()->setText(s("150"));
        // Sent to the dialog and not to a button: Return triggers the default button, which is OK.
        QTest::keyClick(d, Qt::Key_Return);
    });
    BildReduzieren::Zeige();
    // 300 x 200 has to fit into 150 x 150. The width decides with a factor of 0.5, which gives 150
    // x 100 and keeps the proportions.
    EXPECT_EQ(gespeichert(), QSize(150, 100));
    EXPECT_TRUE(fortschritt.schritte().contains(s("Start Reduce Models... /1")));
    EXPECT_TRUE(fortschritt.schritte().contains(s("Start Reorganize /0")));
    // The end is told once the reorganisation is done too.
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {s("The reduction has finished: one picture was reduced.")});

    // Closing ended the dialog: the next one starts from the defaults.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The old dialog's pending deletion has just been carried out, so Instanz() has to build a new
    // one. While that one exists, further calls return the same object.
    BildReduzieren *neu = BildReduzieren::Instanz();
    EXPECT_FALSE(neu->ListeModelle()->isChecked());
    EXPECT_EQ(neu->MaxBreite()->text(), s("1024"));
    EXPECT_EQ(BildReduzieren::Instanz(), neu);
    // Closed and deleted here so that the shared instance is not carried over into the next test.
    neu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The reduction runs on the window's thread: its progress window is painted at once and its
// bar moves with the pictures, one step for each model, to its end; not an empty frame until
// the work is done.
TEST_P(BildReduzierenTest, TheProgressWindowIsPaintedAndItsBarMovesWithThePictures)
{
    // Five more models with a picture each, besides the one from SetUp(), make the six expected
    // below.
    for (int i = 0; i < 5; ++i) {
        const QString m = fabrik->Modell();
        gb::RowSet rs = DBInterface::DBSelModellID(GlobaleDaten::DB(), m);
        ASSERT_TRUE(Hilfsroutinen::BildSpeichern(
            GlobaleDaten::DB(), rs, s("Modelle"), s("Bild1"), verlauf(300, 200), s("/b.png"),
            QString(), QDateTime::currentDateTime(), QDateTime::currentDateTime()));
    }
    // Must exist before the reduction starts, to record its progress window from the first step
    // on.
    GemalterFortschritt fortschritt;
    BildReduktion::Auswahl a;
    a.modelle = true;
    a.maxBreite = 150;
    a.maxHoehe = 150;
    // Calls the reduction directly, without the dialog; the result is the number of pictures
    // reduced.
    EXPECT_EQ(BildReduktion::Reduzieren(GlobaleDaten::DB(), a), 6);
    QString warum;
    EXPECT_TRUE(fortschritt.GingSichtbarVoran(&warum)) << warum.toStdString();
    // Stops the test here if nothing was recorded, since last() must not be called on an empty
    // list.
    ASSERT_FALSE(fortschritt.staende.isEmpty());
    EXPECT_EQ(fortschritt.staende.size(), 6);
    EXPECT_EQ(fortschritt.staende.last().maximum, 6);
}

TEST_P(BildReduzierenTest, EscapeAndCancelChangeNothing)
{
    FortschrittMitschrift fortschritt;
    for (bool escape : {true, false}) {
        sobaldOffen([escape](BildReduzieren *d) {
            d->ListeModelle()->setChecked(true);
            // With this width a reduction would leave 50 x 33, so the unchanged 300 x 200 below
            // shows that none ran.
            d->MaxBreite()->setText(s("50"));
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                d->Abbrechen()->click();
        });
        BildReduzieren::Zeige();
        // Deletes the closed dialog now, so that the second pass starts with a new one instead of
        // the first pass's ticks and texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(gespeichert(), QSize(300, 200));
    EXPECT_TRUE(fortschritt.schritte().isEmpty());
}

TEST_P(BildReduzierenTest, ARefusalIsReportedAndTheDialogStillCloses)
{
    frisch->db->SQLExecute(s("ALTER TABLE Kategorien RENAME TO weg")); // the reorganisation fails
    sobaldOffen([](BildReduzieren *d) {
        d->ListeModelle()->setChecked(true);
        // The height keeps its default of 768, so only the width limits the picture: a factor of
        // 1/3 turns 200 into 66.67, and the stored height is 66, with the fraction cut off.
        d->MaxBreite()->setText(s("100"));
        d->OK()->click();
    });
    BildReduzieren::Zeige();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gespeichert(), QSize(100, 66)); // the pictures were stored before
    // In the user's words, the database's own behind the message's details.
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.first(),
              s("This action could not be completed.\r\rThe database reported an error."));
    EXPECT_FALSE(TestUmgebung::Gesehen().details.first().isEmpty());
    // The error must not leave the dialog, or any other modal window, open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Without this instantiation the TEST_P cases above would not run at all.
INSTANTIATE_BOTH_KINDS(BildReduzierenTest);
