/*
 * Drives the unit conversion popup as a user would, by clicks and typed keys, and checks what ends
 * up in the field it was opened for. A test first loads the popup from a line edit with one of the
 * setters, which also fixes the unit to convert into. It then runs the popup modally and finally
 * lets it hand its value back. The entry is shown with a decimal point, while the value written
 * back uses a decimal comma, so expected texts differ between the two sides.
 */
#include "gui/ui/EinheitenPopUp.h"

#include "gui/ui/AnchorLayout.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TextFeld.h"
#include "support/Modal.h"
#include "support/TestUmgebung.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

class EinheitenPopUpTest : public ::testing::Test
{
protected:
    void SetUp() override { TestUmgebung::Zuruecksetzen(); }
    // Runs the popup modally as the unit buttons do, acting on it once it shows.
    static void Zeige(EinheitenPopUp &p, QLineEdit &feld, std::function<void(EinheitenPopUp &)> tun)
    {
        // The action has to be registered before exec, because exec blocks until the popup closes.
        // It must itself close the popup, or the call would not return.
        SobaldOffen<EinheitenPopUp>(std::move(tun));
        p.exec();
        // Called however the popup was closed. The popup itself decides whether there is a value
        // to hand over, which is what the tests for cancelling rely on.
        p.LeseWert(&feld);
    }
    static void Tippe(QLineEdit *feld, const QString &text)
    {
        // Replaces the whole content through key events instead of setText, since QLineEdit emits
        // textEdited only for changes made by the user.
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, text);
    }
};

TEST_F(EinheitenPopUpTest, ASmallFixedWindowWithOKRightOfCancel)
{
    EinheitenPopUp p;
    EXPECT_EQ(p.size(), QSize(367, 95));
    EXPECT_TRUE(p.isModal());
    EXPECT_TRUE(p.windowTitle().isEmpty());
    EXPECT_EQ(AnchorLayout::Platz(p.VonWert()), QRect(17, 18, 80, 22));
    EXPECT_EQ(AnchorLayout::Platz(p.NachWert()), QRect(225, 20, 125, 18));
    // The pair exchanged its places and keeps its right edge.
    EXPECT_EQ(AnchorLayout::Platz(p.OK()).left(), 192);
    // QRect::right() is left plus width minus 1, so 349 means the button ends at 350, flush with
    // the result field, which starts at 225 and is 125 wide.
    EXPECT_EQ(AnchorLayout::Platz(p.Abbrechen()).right(), 349);
    EXPECT_FALSE(p.Pfeil()->focusPolicy() & Qt::TabFocus);
}

TEST_F(EinheitenPopUpTest, AChangeOfUnitKeepsTheQuantity)
{
    QLineEdit feld(s("1200"));
    EinheitenPopUp p;
    p.SetzeLaenge(&feld, 40, 50, s("mm"));
    EXPECT_EQ(p.pos(), QPoint(40, 50));
    EXPECT_EQ(p.VonPop()->Text(), s("mm"));
    EXPECT_EQ(p.NachWert()->text(), s("1200 mm"));
    Zeige(p, feld, [](EinheitenPopUp &w) {
        // The user's pick of "m": the entry is expressed anew, the result stays.
        QTest::mouseClick(w.VonPop(), Qt::LeftButton);
        w.VonPop()->hidePopup();
        w.VonPop()->setCurrentIndex(0);
        EXPECT_EQ(w.VonWert()->text(), s("1.2"));
        EXPECT_EQ(w.NachWert()->text(), s("1200 mm"));
        Tippe(w.VonWert(), s("2"));
        EXPECT_EQ(w.NachWert()->text(), s("2000 mm"));
        QTest::mouseClick(w.OK(), Qt::LeftButton);
    });
    EXPECT_EQ(feld.text(), s("2000"));
}

TEST_F(EinheitenPopUpTest, ConversionsOfEachQuantity)
{
    // One conversion: the setter chooses the quantity, nach is the unit of the field, von the unit
    // picked in the popup, wert the typed entry and ergebnis the text expected in the field.
    struct Fall
    {
        void (EinheitenPopUp::*setze)(const QLineEdit *, int, int, const QString &);
        const char *nach;
        const char *von;
        const char *wert;
        const char *ergebnis;
    };
    // Results carry at most five decimals without trailing zeros: 1 lb is 0.45359237 kg and
    // appears as 0,45359, while 10 m/s times 3.6 is plainly 36. An entry may use a point or a
    // comma; 1.5 in and 1,5 in both give 38,1 mm.
    const Fall faelle[] = {
        {&EinheitenPopUp::SetzeGeschwindigkeit, "km/h", "m/s", "10", "36"},
        {&EinheitenPopUp::SetzeGeschwindigkeit, "km/h", "kts", "1", "1,852"},
        {&EinheitenPopUp::SetzeAnzug, "N", "Mp", "1", "9806,65"},
        {&EinheitenPopUp::SetzeGewicht, "t", "kg", "1500", "1,5"},
        {&EinheitenPopUp::SetzeGewicht, "kg", "lb", "1", "0,45359"},
        {&EinheitenPopUp::SetzeLeistung, "kW", "hp", "100", "73,54988"},
        {&EinheitenPopUp::SetzeLeistung, "kW", "hpi", "100", "74,56999"},
        {&EinheitenPopUp::SetzeLeistung, "W", "kW", "1,5", "1500"},
        {&EinheitenPopUp::SetzeLaenge, "mm", "in", "1.5", "38,1"},
        // The same value with a decimal comma.
        {&EinheitenPopUp::SetzeLaenge, "mm", "in", "1,5", "38,1"},
        // Without a number the entry counts as 0.
        {&EinheitenPopUp::SetzeLaenge, "m", "ft", "x", "0"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.von);
        QLineEdit feld;
        EinheitenPopUp p;
        (p.*f.setze)(&feld, 0, 0, s(f.nach));
        const QString von = s(f.von);
        Zeige(p, feld, [von, f](EinheitenPopUp &w) {
            // The row is looked up by its text, as its position depends on the quantity. The
            // number is typed after the unit is set, because a change of unit may rewrite the
            // entry.
            for (int i = 0; i < w.VonPop()->ZeilenAnzahl(); ++i)
                if (w.VonPop()->ZeilenText(i) == von)
                    w.VonPop()->SetzeIndex(i);
            Tippe(w.VonWert(), s(f.wert));
            QTest::keyClick(&w, Qt::Key_Return);
        });
        EXPECT_EQ(feld.text(), s(f.ergebnis));
    }
}

TEST_F(EinheitenPopUpTest, OKAloneWritesTheValueInTheResultsForm)
{
    // Nothing is edited here, yet OK rewrites the field: 12.50 comes back as 12,5, with a comma
    // and without the trailing zero.
    QLineEdit feld(s("12.50"));
    EinheitenPopUp p;
    p.SetzeLaenge(&feld, 0, 0, s("cm"));
    Zeige(p, feld, [](EinheitenPopUp &w) { QTest::mouseClick(w.OK(), Qt::LeftButton); });
    EXPECT_EQ(feld.text(), s("12,5"));
}

TEST_F(EinheitenPopUpTest, CancelAndEscapeLeaveTheField)
{
    // The value is changed to 99 before leaving, so an unchanged 7 proves that the entry was
    // dropped and not merely that nothing had been typed.
    for (bool escape : {false, true}) {
        QLineEdit feld(s("7"));
        EinheitenPopUp p;
        p.SetzeAnzug(&feld, 0, 0, s("kN"));
        Zeige(p, feld, [escape](EinheitenPopUp &w) {
            Tippe(w.VonWert(), s("99"));
            if (escape)
                QTest::keyClick(&w, Qt::Key_Escape);
            else
                QTest::mouseClick(w.Abbrechen(), Qt::LeftButton);
        });
        EXPECT_EQ(feld.text(), s("7"));
    }
}

// A field unit the popup does not offer: nothing to convert into, and the field keeps its
// value whatever is chosen.
TEST_F(EinheitenPopUpTest, AnUnknownTargetUnitHandsNothingBack)
{
    QLineEdit feld(s("3"));
    EinheitenPopUp p;
    p.SetzeLaenge(&feld, 0, 0, s("yd"));
    // A factor of 0 marks the missing target unit, and no source unit is preselected. Choosing one
    // by hand and typing 5 still produces no result, so even OK leaves the 3 in place.
    EXPECT_EQ(p.NachFaktor(), 0.0);
    EXPECT_EQ(p.VonPop()->Index(), -1);
    EXPECT_TRUE(p.NachWert()->text().isEmpty());
    Zeige(p, feld, [](EinheitenPopUp &w) {
        w.VonPop()->SetzeIndex(0);
        Tippe(w.VonWert(), s("5"));
        EXPECT_TRUE(w.NachWert()->text().isEmpty());
        QTest::mouseClick(w.OK(), Qt::LeftButton);
    });
    EXPECT_EQ(feld.text(), s("3"));
}

TEST_F(EinheitenPopUpTest, AUnitChosenByKeysAlsoKeepsTheQuantity)
{
    QLineEdit feld(s("2"));
    EinheitenPopUp p;
    p.SetzeGewicht(&feld, 0, 0, s("kg"));
    Zeige(p, feld, [](EinheitenPopUp &w) {
        w.VonPop()->setFocus();
        // The entry is rewritten to 0.002 because 2 kg are 0.002 t, while the result side stays at
        // 2 kg. OK then writes the same 2 the field began with.
        QTest::keyClick(w.VonPop(), Qt::Key_Up); // kg to t
        EXPECT_EQ(w.VonPop()->Text(), s("t"));
        EXPECT_EQ(w.VonWert()->text(), s("0.002"));
        EXPECT_EQ(w.NachWert()->text(), s("2 kg"));
        QTest::mouseClick(w.OK(), Qt::LeftButton);
    });
    EXPECT_EQ(feld.text(), s("2"));
}

} // namespace
