/*
 * Drives the calendar popup through its whole round: SetzeDatum reads a text field and sets year,
 * month and day, the action methods or mouse clicks change them, OK_Action or Cancel_Action ends
 * the choice, and LeseDatum then writes the result back to the field. The days lie in 42 cells,
 * numbered from 1 in rows of seven that begin on Monday, so a month's first cell is the weekday of
 * its first day. Reading and writing both follow the date format in the global settings, which the
 * fixture therefore sets up before each test.
 */
#include "gui/ui/KalenderPopUp.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

class KalenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        db = OffeneProgrammDatenbank(3);
        db->AlsGlobale();
        u.MitVoreinstellungen();
        // Format 0 is day.month.year, the form in which the tests write their dates.
        GlobaleDaten::VorEin->SetDatumFormat(0);
    }
    void TearDown() override
    {
        // The global pointer is cleared before the settings held in u are released, so it is not
        // left pointing at them; the database is closed last.
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        db->db->Close();
    }
    // The shown cells and the pressed one.
    static std::pair<int, int> Zellen(const KalenderPopUp &k, int *gedrueckt = nullptr)
    {
        // Cells count from 1, so 0 means that none is shown. *gedrueckt is written only for a cell
        // that is both shown and pressed; otherwise the caller's earlier value stays in it.
        int erste = 0, letzte = 0;
        for (int i = 1; i <= 42; ++i) {
            if (k.Tag(i)->isHidden())
                continue;
            if (!erste)
                erste = i;
            letzte = i;
            if (gedrueckt && k.Tag(i)->isChecked())
                *gedrueckt = i;
        }
        return {erste, letzte};
    }
    void Oeffne(KalenderPopUp &k, const QString &text)
    {
        // The text must be in the field before SetzeDatum reads it. The position 10, 10 is far
        // enough from the right and lower screen edges that the popup is not shifted.
        feld.setText(text);
        k.SetzeDatum(&feld, 10, 10);
    }

    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    QLineEdit feld;
};

TEST_F(KalenderTest, FormUndPlaetze)
{
    KalenderPopUp k;
    EXPECT_EQ(k.size(), QSize(171, 239));
    EXPECT_EQ(k.minimumSize(), k.maximumSize());
    EXPECT_TRUE(k.windowTitle().isEmpty());
    EXPECT_FALSE(k.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(k.Jahr()->text(), s("2003"));
    // Day cells are 23 apart across and 19 down: cell 42 is column 6 of row 5, so 5 + 6 * 23 = 143
    // and 92 + 5 * 19 = 187. Months stand six to a row, so the seventh starts the second one.
    const struct
    {
        QWidget *w;
        QPoint ort;
    } plaetze[] = {{k.Tag(1), {5, 92}},   {k.Tag(7), {143, 92}},  {k.Tag(8), {5, 111}},
                   {k.Tag(42), {143, 187}}, {k.Monat(6), {140, 30}}, {k.Monat(7), {5, 51}},
                   {k.Wochentag(6), {143, 75}}, {k.OK(), {32, 211}}, {k.Cancel(), {85, 211}}};
    for (const auto &p : plaetze)
        EXPECT_EQ(p.w->pos(), p.ort) << p.w->objectName().toStdString();
    // Before SetzeDatum has run, the cells all read 31 and none is pressed.
    for (int i = 1; i <= 42; ++i) {
        EXPECT_EQ(k.Tag(i)->text(), s("31"));
        EXPECT_FALSE(k.Tag(i)->isChecked());
    }
    EXPECT_EQ(k.Monat(1)->text(), s("Jan"));
    EXPECT_EQ(k.Monat(12)->text(), s("Dec"));
    EXPECT_EQ(k.Wochentag(0)->text(), s("Mo"));
    EXPECT_EQ(k.Wochentag(6)->text(), s("Su"));
    for (int i = 0; i < 7; ++i) {
        const QColor c = k.Wochentag(i)->palette().color(QPalette::WindowText);
        k.Wochentag(i)->ensurePolished();
        const bool rot = k.Wochentag(i)->styleSheet().contains(s("255, 0, 0"));
        // Weekdays count from 0 for Monday, unlike days and months, so 5 and 6 are the red
        // weekend.
        EXPECT_EQ(rot, i >= 5) << i;
        Q_UNUSED(c)
    }
    EXPECT_TRUE(k.OK()->isDefault());
}

TEST_F(KalenderTest, MonateUndTageFolgenDerAuswahl)
{
    KalenderPopUp k;
    Oeffne(k, s("31.01.2024"));
    int gedrueckt = 0;
    EXPECT_EQ(Zellen(k, &gedrueckt), std::make_pair(1, 31));
    EXPECT_EQ(gedrueckt, 31);
    EXPECT_EQ(k.Jahr()->text(), s("2024"));
    EXPECT_TRUE(k.Monat(1)->isChecked());

    QTest::mouseClick(k.Monat(2), Qt::LeftButton);
    // February 2024 begins on a Thursday, cell 4, and its 29 days end in cell 32. Day 31 does not
    // exist there, so the last day is pressed instead.
    EXPECT_EQ(Zellen(k, &gedrueckt), std::make_pair(4, 32));
    EXPECT_EQ(gedrueckt, 32);
    EXPECT_FALSE(k.Monat(1)->isChecked());
    EXPECT_TRUE(k.Monat(2)->isChecked());

    k.Monat_Action(3);
    EXPECT_EQ(Zellen(k, &gedrueckt).first, 5);
    // The day stays 29 and does not return to 31: March begins in cell 5, and 5 + 28 = 33.
    EXPECT_EQ(gedrueckt, 33);
    EXPECT_EQ(k.Tag(33)->text(), s("29"));

    // The month already selected: nothing changes.
    QTest::mouseClick(k.Monat(3), Qt::LeftButton);
    EXPECT_TRUE(k.Monat(3)->isChecked());
    EXPECT_EQ(Zellen(k, &gedrueckt).first, 5);
    EXPECT_EQ(gedrueckt, 33);
    // A click on the pressed day must not release it, as it would with a plain checkable button.
    QTest::mouseClick(k.Tag(33), Qt::LeftButton);
    EXPECT_TRUE(k.Tag(33)->isChecked());
}

TEST_F(KalenderTest, JahrespfeileUndSchaltjahre)
{
    KalenderPopUp k;
    Oeffne(k, s("29.02.2024"));
    int gedrueckt = 0;
    k.Rechts_Action();
    EXPECT_EQ(k.Jahr()->text(), s("2025"));
    Zellen(k, &gedrueckt);
    // February 2025 begins on a Saturday, cell 6, and has 28 days, so day 29 becomes 28 in cell 6
    // + 27 = 33. Going back to 2024 keeps the 28.
    EXPECT_EQ(gedrueckt, 33);
    EXPECT_EQ(k.Tag(33)->text(), s("28"));
    k.Links_Action();
    Zellen(k, &gedrueckt);
    EXPECT_EQ(k.Tag(gedrueckt)->text(), s("28"));

    // 1900 and 2100 are no leap years but 2000 is: its February runs from cell 2 to 2 + 28 = 30.
    // December 2024 begins on a Sunday and reaches into the sixth row.
    const struct
    {
        const char *datum;
        int erste, letzte;
    } monate[] = {{"01.02.1900", 4, 31}, {"01.02.2100", 1, 28}, {"01.02.2000", 2, 30},
                  {"01.12.2024", 7, 37}, {"01.02.2021", 1, 28}};
    for (const auto &m : monate) {
        KalenderPopUp k2;
        Oeffne(k2, s(m.datum));
        EXPECT_EQ(Zellen(k2), std::make_pair(m.erste, m.letzte)) << m.datum;
    }
}

TEST_F(KalenderTest, VerborgeneZelleZaehltNicht)
{
    KalenderPopUp k;
    Oeffne(k, s("31.12.2023"));
    int gedrueckt = 0;
    Zellen(k, &gedrueckt);
    // December 2023 begins in cell 5, so day 31 is in cell 35. February 2023 ends in cell 30,
    // which hides cell 35; the selection has to move to a shown cell, or OK would have no valid
    // day.
    EXPECT_EQ(gedrueckt, 35);
    k.Monat_Action(2);
    Zellen(k, &gedrueckt);
    EXPECT_EQ(Zellen(k), std::make_pair(3, 30));
    EXPECT_EQ(gedrueckt, 30);
    k.Jahr()->setText(s("2023"));
    k.OK_Action();
    k.LeseDatum(&feld);
    EXPECT_EQ(feld.text(), s("28.02.2023"));
}

TEST_F(KalenderTest, OKSchreibtImFormatDerEinstellungen)
{
    const struct
    {
        int format;
        const char *text;
    } faelle[] = {{0, "05.03.2024"}, {1, "05/03/2024"}, {2, "03/05/2024"}, {3, "2024/03/05"}};
    for (const auto &f : faelle) {
        GlobaleDaten::VorEin->SetDatumFormat(0);
        KalenderPopUp k;
        Oeffne(k, s("05.03.24"));
        // The format changes only after the field was read, so the same date, typed with a
        // two-digit year, is written in each of the four forms.
        GlobaleDaten::VorEin->SetDatumFormat(f.format);
        k.OK_Action();
        k.LeseDatum(&feld);
        EXPECT_EQ(feld.text(), s(f.text));
    }
}

TEST_F(KalenderTest, LeeresFeldUndAbbrechen)
{
    const QDate heute = QDate::currentDate();
    // An empty text, one that is no date and a day that does not exist all open the popup on
    // today.
    for (const char *text : {"", "kein Datum", "30.02.2024"}) {
        KalenderPopUp k;
        Oeffne(k, s(text));
        int gedrueckt = 0;
        Zellen(k, &gedrueckt);
        EXPECT_EQ(k.Tag(gedrueckt)->text().toInt(), heute.day()) << text;
        EXPECT_TRUE(k.Monat(heute.month())->isChecked());
        // Picks another month so that Cancel has a change to discard; the remainder turns December
        // into 1.
        k.Monat_Action(heute.month() % 12 + 1);
        k.Cancel_Action();
        k.LeseDatum(&feld);
        EXPECT_EQ(feld.text(), s(text));
    }
    KalenderPopUp k;
    Oeffne(k, QString());
    k.OK_Action();
    k.LeseDatum(&feld);
    EXPECT_EQ(feld.text(), StringUtils::Date2Text(ZeitUtils::Mitternacht(heute)));
}

TEST_F(KalenderTest, JahreVor1716GebenEinenLeerenText)
{
    KalenderPopUp k;
    Oeffne(k, s("01.06.1715"));
    EXPECT_EQ(k.Jahr()->text(), s("1715"));
    k.OK_Action();
    // The field still holds the typed date here, so LeseDatum must overwrite it even with an empty
    // text.
    k.LeseDatum(&feld);
    EXPECT_TRUE(feld.text().isEmpty());
}

TEST_F(KalenderTest, PlatzAmBildschirmrand)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    // The popup is 171 by 239. Once its far edge reaches the screen's, it moves back by its own
    // width or height: on a screen 1920 wide, x = 1749 gives 1578, while 1748 stays.
    const struct
    {
        int x, y;
        QPoint erwartet;
    } faelle[] = {
        {schirm.width() - 171, 10, {schirm.width() - 342, 10}},
        {schirm.width() - 172, 10, {schirm.width() - 172, 10}},
        {10, schirm.height() - 239, {10, schirm.height() - 478}},
        {10, schirm.height() - 240, {10, schirm.height() - 240}},
    };
    for (const auto &f : faelle) {
        KalenderPopUp k;
        k.SetzeDatum(&feld, f.x, f.y);
        EXPECT_EQ(k.pos(), f.erwartet);
    }
}

TEST_F(KalenderTest, ReturnUndEscape)
{
    {
        KalenderPopUp k;
        Oeffne(k, s("05.03.2024"));
        k.show();
        QTest::keyClick(&k, Qt::Key_Escape);
        EXPECT_EQ(k.result(), QDialog::Rejected);
    }
    KalenderPopUp k;
    Oeffne(k, s("05.03.2024"));
    // March 2024 begins on a Friday, so cell 5 is shown and stands for the 1st.
    k.Tag_Action(k.Tag(5)->isHidden() ? 6 : 5);
    k.show();
    QTest::keyClick(&k, Qt::Key_Return);
    EXPECT_EQ(k.result(), QDialog::Accepted);
    EXPECT_FALSE(k.AusgabeText().isEmpty());
}

} // namespace
