/*
 * Drives the model editor through its real controls with synthesised keys and clicks, and checks
 * what a user would see: the field's text, its italic mark, the OK button, the changed flags and
 * the saved row. A case opens the editor by Aendere or Neu, types with Tippe and moves the focus
 * away, because dates and formulas are worked out on leaving a field. Popups are answered by a
 * callback given to SobaldOffen before the click that opens them. The settings behind
 * GlobaleDaten::VorEin are shared by the test and the open editor, so a case sets them before the
 * step that reads them. The last case fills the fields from the ModellSatz::Felder table, saves,
 * reopens the model and compares.
 */
#include "EditorFelderBasis.h"

#include "core/prefs/Resourcen.h"
#include "core/util/FormelParser.h"
#include "gui/catalog/KategorienBearbeiten.h"
#include "gui/catalog/ZusatzInfo.h"
#include "gui/fields/FeldHandler.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/EinheitenPopUp.h"
#include "gui/ui/KalenderPopUp.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/QrPopUp.h"
#include "gui/ui/StyleContainer.h"
#include "support/Modal.h"
#include "support/TsUebersetzer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QToolTip>

#include <cstdlib>
#include <ctime>

namespace {

// The field handlers driven through the editor's real controls. Cases whose handlers never
// reach the database run on a local file only.
class FelderBasis : public EditorBasis
{
protected:
    // The preset editor callback is static state, and the lambda a case installs refers to that
    // case's local variables. It is taken out first, so that nothing in the base teardown can run
    // it after those variables are gone.
    void TearDown() override
    {
        PopMenues::SetzeEditor(nullptr);
        EditorBasis::TearDown();
    }
    // A new model, as the main window's insert opens it.
    ModellBearbeiten &Neu()
    {
        haupt().Einfuege();
        ModellBearbeiten *e = ModellBearbeiten::Offen();
        EXPECT_NE(e, nullptr);
        // Delivers the events still pending from opening, so that a case does not start on a
        // half-shown window.
        QCoreApplication::processEvents();
        return *e;
    }
    // The focus is put on the field first, so there is always a focus to lose, then moved to
    // Baureihe, which runs the field's leaving step. On a field with a formula this brings the
    // formula up and evaluates it again.
    static void Verlasse(ModellBearbeiten &e, QLineEdit *feld)
    {
        feld->setFocus();
        e.Baureihe()->setFocus();
        QCoreApplication::processEvents();
    }
    // Empties the field, then enters the text one character at a time, so masks and checks see
    // every intermediate state as they would with a user. Leaving at the end sets off the
    // rewriting of dates and formulas.
    static void TippeUndVerlasse(ModellBearbeiten &e, QLineEdit *feld, const QString &text)
    {
        Tippe(feld, QString());
        // QTest types ASCII only: other characters come as an input method commits them.
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(feld, char(c.unicode()));
            else
                feld->insert(QString(c));
        }
        Verlasse(e, feld);
    }
    // The light yellow base colour marks a field that shows the result of a formula, not a value
    // typed as such.
    static bool Formelgrund(const QLineEdit *feld)
    {
        return feld->palette().color(QPalette::Base) == GlobaleDaten::HellGelb;
    }
    static void StrgTaste(QWidget *w, Qt::Key taste)
    {
        QTest::keyClick(w, taste, Qt::ControlModifier);
    }
};

// A suite of its own because the database kinds are bound to the suite, not to the single case.
// Cases based on it run with SQLite only.
class FelderDatei : public FelderBasis
{
};
INSTANTIATE_KIND(FelderDatei, gb::DBTyp::SQLite);

// For cases whose result depends on stored presets, categories or numbers, so they have to hold on
// both database kinds.
class FelderBeide : public FelderBasis
{
};
INSTANTIATE_BOTH_KINDS(FelderBeide);

} // namespace

// ---- Plain fields ------------------------------------------------------------------------------

TEST_P(FelderDatei, LoadingMarksNothingAndEveryCheckBoxMarksItsPage)
{
    ModellBearbeiten &e = Aendere(0);
    // Loading fills the controls by code, and that must not count as an edit.
    EXPECT_FALSE(e.IsGeaendert());
    QTest::mouseClick(e.Gesupert(), Qt::LeftButton);
    QTest::mouseClick(e.Gesupert(), Qt::LeftButton);
    EXPECT_TRUE(e.ModellDirty); // back to the old value, still marked
    // The flags are kept per part of the form: a check box on the model page leaves the header's
    // flag alone.
    EXPECT_FALSE(e.AllgemeinDirty);

    // A letter in the year without a mask: invalid until emptied.
    Tippe(e.ErstBaujahr(), s("19x5"));
    EXPECT_FALSE(e.OK()->isEnabled());
    EXPECT_TRUE(e.ErstBaujahr()->font().italic());
    Tippe(e.ErstBaujahr(), s(""));
    EXPECT_TRUE(e.OK()->isEnabled());
    // The year is checked for its form, not its range: both 0000 and 2525 leave OK enabled.
    for (const char *jahr : {"0000", "2525"}) {
        Tippe(e.Baujahr(), s(jahr));
        EXPECT_TRUE(e.OK()->isEnabled()) << jahr;
    }
    Tippe(e.Baujahr(), s("19a"));
    EXPECT_EQ(e.Baujahr()->text(), s("19")); // the mask takes digits only
}

TEST_P(FelderDatei, AnyKeyInTheNumberMarksTheHeader)
{
    ModellBearbeiten &e = Aendere(1);
    e.BetriebsNr()->setFocus();
    // The left arrow changes no text, so the flag can only come from the key press itself.
    QTest::keyClick(e.BetriebsNr(), Qt::Key_Left);
    EXPECT_TRUE(e.AllgemeinDirty);
    EXPECT_FALSE(e.ModellDirty);
}

TEST_P(FelderDatei, TheNoteCountsEveryMoveOfTheCaret)
{
    ModellBearbeiten &e = Aendere(0);
    // The note's page is brought to the front first, since a widget on a hidden page does not get
    // the keyboard focus.
    e.Auswahl()->SetzeWert(ModellBearbeitenForm::SeiteNotiz);
    e.NotizFeld()->setFocus();
    QTest::keyClicks(e.NotizFeld(), s("ab"));
    // Typing has set the flag already. It is cleared so that the next check sees the caret move
    // alone.
    e.NotizDirty = false;
    QTest::keyClick(e.NotizFeld(), Qt::Key_Left);
    EXPECT_TRUE(e.NotizDirty);
    // The caret stands between a and b after the left arrow, so Backspace removes the a and leaves
    // "b".
    QTest::keyClick(e.NotizFeld(), Qt::Key_Backspace);
    EXPECT_EQ(e.NotizFeld()->toPlainText(), s("b"));

    // The style bar works on the selection and shows its style.
    e.NotizFeld()->selectAll();
    QTest::mouseClick(e.Stile()->findChild<StyleContainer *>()->BoldButton(), Qt::LeftButton);
    EXPECT_TRUE(e.NotizFeld()->textCursor().charFormat().fontWeight() >= QFont::Bold);
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    // The note is saved twice: with its styles, where bold shows as \b, and as bare text without
    // them.
    EXPECT_TRUE(Wert(ids[0], "NotizStyled").toString().contains(s("\\b")));
    EXPECT_EQ(Wert(ids[0], "NotizPlain").toString(), s("b"));
}

// ---- Dates -------------------------------------------------------------------------------------

TEST_P(FelderDatei, LeavingADateWritesItAnewInThePreferenceFormat)
{
    // Incomplete dates are filled up from the clock, so it is held at 10 June 2024: "15" then
    // becomes 15.06.2024.
    TestUmgebung::FesteUhr uhr(QDateTime(QDate(2024, 6, 10), QTime(9, 0)));
    struct Fall
    {
        int format;
        const char *getippt;
        const char *danach;
        bool gueltig;
    };
    // The first number is the preference's date format. Format 0 takes points, commas or eight
    // bare digits, while format 1 refuses points. In format 2 the month comes first, so "2/1/24"
    // is 1 February. Text that is refused stays as typed for correcting, and 31.02.2024 is not
    // rolled over into March. The one date from 1700 is emptied and leaves the field valid.
    const Fall faelle[] = {
        {0, "1.2.24", "01.02.2024", true},     {0, "01022024", "01.02.2024", true},
        {0, "15", "15.06.2024", true},         {0, "1,2,24", "01.02.2024", true},
        {3, "2024/2/1", "2024/02/01", true},   {2, "2/1/24", "02/01/2024", true},
        {0, "31.02.2024", "31.02.2024", false}, {0, "01.01.1700", "", true},
        {0, "1.2.x", "1.2.x", false},     {1, "1/2/24", "01/02/2024", true},
        {1, "1.2.24", "1.2.24", false},   {0, "32.01.2024", "32.01.2024", false},
        {0, "01.13.2024", "01.13.2024", false}, {0, "00.01.2024", "00.01.2024", false},
        {3, "01/02/2024", "01/02/2024", false}, {0, "", "", true},
    };
    ModellBearbeiten &e = Aendere(0);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.getippt);
        // Set while the editor is already open: the field has to go by the format in force when it
        // is left, not by the one at opening.
        GlobaleDaten::VorEin->SetDatumFormat(f.format);
        TippeUndVerlasse(e, e.KaufDatum(), s(f.getippt));
        EXPECT_EQ(e.KaufDatum()->text(), s(f.danach));
        EXPECT_EQ(e.OK()->isEnabled(), f.gueltig);
        EXPECT_EQ(e.KaufDatum()->font().italic(), !f.gueltig);
    }
    Tippe(e.KaufDatum(), s("01.02.2024x"));
    EXPECT_EQ(e.KaufDatum()->text(), s("01.02.2024")); // ten characters at most
}

TEST_P(FelderDatei, ControlArrowsStepByCalendarDaysAcrossTimeChanges)
{
    // A day of 23 hours lies between the two dates here.
    const QByteArray tzVorher = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // The C library takes up a changed TZ only with this call. It comes before the clock is fixed,
    // because that local time is to be read in the new zone.
    tzset();
    TestUmgebung::FesteUhr uhr(QDateTime(QDate(2024, 3, 30), QTime(12, 0)));
    ModellBearbeiten &e = Aendere(0);
    TextFeld *f = e.Abnahme();
    f->setFocus();
    StrgTaste(f, Qt::Key_Up);
    EXPECT_EQ(f->text(), s("30.03.2024")); // empty: today
    StrgTaste(f, Qt::Key_Up);
    EXPECT_EQ(f->text(), s("31.03.2024"));
    StrgTaste(f, Qt::Key_Up);
    EXPECT_EQ(f->text(), s("01.04.2024"));
    // Three calendar days back from 1 April is 29 March. Taking 24 hours from midnight of 1 April
    // would give 23:00 on 30 March, which skips the 31st and ends at the 28th.
    StrgTaste(f, Qt::Key_Down);
    StrgTaste(f, Qt::Key_Down);
    StrgTaste(f, Qt::Key_Down);
    EXPECT_EQ(f->text(), s("29.03.2024"));
    EXPECT_TRUE(e.OriginalDirty);
    // Without Control the arrows stay with the field.
    QTest::keyClick(f, Qt::Key_Up);
    EXPECT_EQ(f->text(), s("29.03.2024"));
    // A text that is no date counts from 1 January 1970.
    Tippe(f, s("x"));
    StrgTaste(f, Qt::Key_Up);
    EXPECT_EQ(f->text(), s("02.01.1970"));
    Tippe(f, s("x"));
    // One day before the starting date: the step goes below 1970 and does not stop there.
    StrgTaste(f, Qt::Key_Down);
    EXPECT_EQ(f->text(), s("31.12.1969"));
    // The environment belongs to the whole process, so the old zone is put back for later cases.
    // qgetenv gives a null array for a variable that was not set, which is told apart here from
    // one set to an empty text.
    if (tzVorher.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", tzVorher);
    tzset();
}

TEST_P(FelderDatei, TheCalendarButtonMarksThePageAndChecksItsResult)
{
    TestUmgebung::FesteUhr uhr(QDateTime(QDate(2024, 6, 10), QTime(9, 0)));
    ModellBearbeiten &e = Aendere(0);
    // Cancelled: the text stays, the page counts as changed.
    Tippe(e.VerkaufsDatum(), s("03.04.2022"));
    // Typing the date has marked the page. The flag is cleared so that only the calendar button
    // can set it again.
    e.ModellDirty = false;
    QRect platz;
    SobaldOffen<KalenderPopUp>([&](KalenderPopUp &k) {
        // The place is copied out here, since the popup is at hand only inside the callback. It is
        // compared after the click, which returns once the popup has been answered.
        platz = QRect(k.pos(), k.size());
        QTest::mouseClick(k.Cancel(), Qt::LeftButton);
    });
    QTest::mouseClick(e.VerkaufsDatumKalender(), Qt::LeftButton);
    EXPECT_EQ(e.VerkaufsDatum()->text(), s("03.04.2022"));
    EXPECT_TRUE(e.ModellDirty);
    // At the button's corner, or left of it where the screen ends.
    const QPoint ecke = e.VerkaufsDatumKalender()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(platz.y(), ecke.y());
    EXPECT_TRUE(platz.x() == ecke.x() || platz.x() == ecke.x() - platz.width()) << platz.x();

    // A field without a date opens at today; the day picked with OK makes it valid.
    Tippe(e.Verschrottung(), s("31.02.2020"));
    EXPECT_FALSE(e.OK()->isEnabled());
    SobaldOffen<KalenderPopUp>([](KalenderPopUp &k) {
        // The button is found by its label among the visible ones, so the case does not depend on
        // where the month starts in the grid.
        for (int i = 1; i <= 42; ++i)
            if (k.Tag(i)->isVisible() && k.Tag(i)->text() == s("15"))
                QTest::mouseClick(k.Tag(i), Qt::LeftButton);
        QTest::mouseClick(k.OK(), Qt::LeftButton);
    });
    QTest::mouseClick(e.VerschrottungKalender(), Qt::LeftButton);
    EXPECT_EQ(e.Verschrottung()->text(), s("15.06.2024"));
    EXPECT_TRUE(e.OK()->isEnabled());
}

// ---- Formulas ----------------------------------------------------------------------------------

TEST_P(FelderDatei, AFormulaIsEvaluatedOnLeavingAndComesBackOnEntering)
{
    ModellBearbeiten &e = Aendere(0);
    TippeUndVerlasse(e, e.Laenge(), s("2*3"));
    EXPECT_EQ(e.Laenge()->text(), s("6"));
    // The formula is kept beside the shown result: the text is 6 while Formel still gives "2*3".
    // Entering the field swaps the formula in, and leaving it evaluates again.
    EXPECT_EQ(e.Formel(s("Laenge")), s("2*3"));
    EXPECT_TRUE(e.FeldOK(s("Laenge")));
    EXPECT_TRUE(Formelgrund(e.Laenge()));
    e.Laenge()->setFocus();
    EXPECT_EQ(e.Laenge()->text(), s("2*3"));
    Verlasse(e, e.Laenge());

    struct Fall
    {
        QLineEdit *feld;
        const char *getippt;
        const char *ergebnis;
        bool gueltig;
    };
    // Measures keep up to five places, so 1/3 gives 0,33333, while prices are written with the
    // currency's two places, so 10/3 gives 3,33. A leading minus is a plain value, "5-2" a
    // calculation. Division by zero, unbalanced brackets and malformed numbers all end in the text
    // Error.
    const Fall faelle[] = {
        {e.Laenge(), "12,5*2", "25", true},
        {e.Anzug(), "-5", "-5", true},
        {e.Anzug(), "5-2", "3", true},
        {e.Leistung(), "10/0", "Error", false},
        {e.Luep(), "(2+3", "Error", false},
        {e.Luep(), "2+3)", "Error", false},
        {e.Laenge(), "5*(", "Error", false},
        {e.Laenge(), "1+)", "Error", false},
        {e.Laenge(), "1.2.3+1", "Error", false},
        {e.Laenge(), "1/3", "0,33333", true},
        {e.Hoechst(2), "80+40", "120", true},
        {e.KatalogPreis(), "10+5", "15,00", true},
        {e.KaufPreis(), "10/3", "3,33", true},
        {e.AktuellerWert(), "12,5*2", "25,00", true},
        {e.VerkaufsPreis(), "Error+1", "Error", false},
        // Beyond 64-bit minor units: refused, never wrapped.
        {e.KatalogPreis(), "99999999999*99999999999", "Error", false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.getippt);
        TippeUndVerlasse(e, f.feld, s(f.getippt));
        EXPECT_EQ(f.feld->text(), s(f.ergebnis));
        EXPECT_EQ(e.OK()->isEnabled(), f.gueltig);
        // A refused formula is emptied at the end of its round. Otherwise it would keep OK
        // disabled and the next row's check of the button would fail.
        if (!f.gueltig) {
            EXPECT_TRUE(f.feld->font().italic());
            f.feld->setFocus();
            EXPECT_EQ(f.feld->text(), s(f.getippt)); // the formula back for correcting
            Tippe(f.feld, s(""));
            Verlasse(e, f.feld);
        }
    }
    // Rows of the speed box are independent.
    TippeUndVerlasse(e, e.Hoechst(2), s("10/0"));
    // FeldOK names the speed rows Hoechst1 to Hoechst3, while Formel takes the name and the row
    // number apart. One bad row is enough to disable OK for the whole form.
    EXPECT_FALSE(e.FeldOK(s("Hoechst2")));
    EXPECT_TRUE(e.FeldOK(s("Hoechst1")));
    EXPECT_TRUE(e.FeldOK(s("Hoechst3")));
    EXPECT_FALSE(e.OK()->isEnabled());
    Tippe(e.Hoechst(2), s("7"));
    Verlasse(e, e.Hoechst(2));
    EXPECT_TRUE(e.OK()->isEnabled());

    // A plain value typed over the result gives the formula up.
    EXPECT_EQ(e.Formel(s("Hoechst"), 2), s(""));
    EXPECT_FALSE(Formelgrund(e.Hoechst(2)));
    // With the formula given up, entering the field shows the 7 itself, not the earlier 10/0.
    e.Hoechst(2)->setFocus();
    EXPECT_EQ(e.Hoechst(2)->text(), s("7"));
    Verlasse(e, e.Hoechst(2));

    TippeUndVerlasse(e, e.KatalogPreis(), s("10+5"));
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    // Prices are stored in minor units, so 15,00 is saved as 1500. The length was last set by
    // "1/3" and is saved as the rounded result the field shows, not as the formula or the full
    // quotient.
    EXPECT_EQ(Wert(ids[0], "KatalogPreis").toLongLong(), 1500);
    EXPECT_EQ(Wert(ids[0], "Laenge").toDouble(), 0.33333);
}

TEST_P(FelderDatei, AmountsFollowTheCurrencySettings)
{
    ModellBearbeiten &e = Aendere(0);
    struct Fall
    {
        const char *stellen;
        const char *getippt;
        bool gueltig;
    };
    // With two places "1,2" is enough but "1,234" is one digit too many, and with none any
    // decimals are refused. The last row is 9223372036854775808 minor units, one more than a
    // signed 64-bit number holds.
    const Fall faelle[] = {
        {"2", "1,234", false}, {"2", "1,2", true},       {"0", "1,2", false},
        {"2", "1'000,50", true}, {"2", "-5", true},      {"2", "12 Euro", false},
        {"2", "1,2,3", false}, {"2", "92233720368547758,08", false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.getippt);
        GlobaleDaten::VorEin->SetWaehrungNachstellen(s(f.stellen));
        Tippe(e.KaufPreis(), s(f.getippt));
        EXPECT_EQ(e.FeldOK(s("KaufPreis")), f.gueltig);
    }
    GlobaleDaten::VorEin->SetWaehrungNachstellen(s("0"));
    // With no decimal places the result is rounded to a whole amount, 3 instead of 3,33.
    TippeUndVerlasse(e, e.KaufPreis(), s("10/3"));
    EXPECT_EQ(e.KaufPreis()->text(), s("3"));
}

// An amount typed with another thousands mark than the one set ("1.250,00" where the settings
// take "'" and "."): marked with Insert off as before, and the field says what it expects, at
// once beside it as it is typed and in its tooltip, by the settings' marks and places. An
// amount that reads, or a formula, takes the hint away.
TEST_P(FelderDatei, AnAmountThatDoesNotReadSaysWhatTheFieldExpects)
{
    // Each row sets the marks and places, then gives a text that clashes with them and one that
    // fits. The expected hint shows the amount with and without the thousands mark. With no such
    // mark set both would be the same, so the third row expects the wording with a single example.
    const struct
    {
        const char *trenn;
        const char *tausender;
        const char *stellen;
        const char *falsch;
        const char *richtig;
        QString erwartet;
    } faelle[] = {
        {".", "'", "2", "1.250,00", "1'250.00",
         StringUtils::ErsetzeText(DialogHilfsroutinen::ResBetragErwartet(), s("1'250.00"),
                                  s("1250.00"))},
        {",", ".", "0", "1,5", "1.250",
         StringUtils::ErsetzeText(DialogHilfsroutinen::ResBetragErwartet(), s("1.250"), s("1250"))},
        {",", "", "1", "1.250,0", "1250,0",
         DialogHilfsroutinen::ResBetragErwartetEins().replace(s("^1"), s("1250,0"))},
    };
    ModellBearbeiten &e = Neu();
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.falsch);
        Voreinstellungen *vor = GlobaleDaten::VorEin;
        vor->SetWaehrungTrenn(s(f.trenn));
        vor->SetWaehrungTausender(s(f.tausender));
        vor->SetWaehrungNachstellen(s(f.stellen));
        // KaufPreis and KatalogPreis must both give the hint, so neither can be wired up alone.
        for (TextFeld *feld : {e.KaufPreis(), e.KatalogPreis()}) {
            SCOPED_TRACE(feld->objectName().toStdString());
            Tippe(feld, s(f.falsch));
            EXPECT_FALSE(e.FeldOK(feld->objectName()));
            EXPECT_FALSE(e.OK()->isEnabled());
            EXPECT_EQ(feld->toolTip(), f.erwartet);
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), f.erwartet);
            Tippe(feld, s(f.richtig));
            EXPECT_TRUE(e.FeldOK(feld->objectName()));
            EXPECT_EQ(feld->toolTip(), QString());
            // Qt takes a tooltip away after a short delay, so its going is waited for, up to five
            // seconds, instead of being checked at once.
            EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
            // A formula is evaluated only on leaving, so while it is being typed it must not be
            // reported as an unreadable amount.
            Tippe(feld, s("10+5"));
            EXPECT_EQ(feld->toolTip(), QString());
            Tippe(feld, QString());
        }
    }
}

// Pasted text that holds control characters is no number and no date: the field is marked and
// nothing of it is saved.
TEST_P(FelderDatei, PastedControlCharactersAreMarkedAndNotSaved)
{
    ModellBearbeiten &e = Aendere(0);
    // Kept for comparing at the end, so the check does not depend on which date the fixture
    // stores.
    const QString vorherDatum = Wert(ids[0], "KaufDatum").toString();
    struct Fall
    {
        QLineEdit *feld;
        const char *text;
    };
    // Dropping the control character silently would turn some of these into other valid values:
    // 12, tab, 5 would pass as 125.
    const Fall faelle[] = {{e.Laenge(), "12\t5"}, {e.KaufDatum(), "01.02.20\n"},
                           {e.KatalogPreis(), "1\r2"}, {e.Hoechst(1), "8\x01"}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        // The text goes in by the clipboard, because typed keys would act instead of being
        // entered: a Tab, for one, moves the focus.
        QGuiApplication::clipboard()->setText(s(f.text));
        f.feld->setFocus();
        f.feld->selectAll();
        QTest::keyClick(f.feld, Qt::Key_V, Qt::ControlModifier);
        EXPECT_FALSE(e.OK()->isEnabled());
        EXPECT_TRUE(f.feld->font().italic());
        // OK is disabled, so the click must do nothing: the same editor is still open afterwards
        // and the row is unchanged.
        QTest::mouseClick(e.OK(), Qt::LeftButton);
        EXPECT_EQ(ModellBearbeiten::Offen(), &e);
        Tippe(f.feld, s(""));
    }
    EXPECT_EQ(Wert(ids[0], "KaufDatum").toString(), vorherDatum);
    EXPECT_EQ(Wert(ids[0], "Laenge").toDouble(), 0.0);
}

TEST_P(FelderDatei, TheCurrencyLabelsShowTheCurrencyName)
{
    ModellBearbeiten &e = Aendere(0);
    EXPECT_EQ(e.KatalogPreisWaehrung()->text(), s("Eur"));
    e.close();
    // A posted deletion is not carried out by a plain processEvents at this level. It is forced
    // here so that the first editor is gone before the second one opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobaleDaten::VorEin->SetWaehrungVor(s("CHF"));
    ModellBearbeiten &n = Aendere(0);
    for (QLabel *l : {n.KatalogPreisWaehrung(), n.KaufPreisWaehrung(), n.AktuellerWertWaehrung(),
                      n.VerkaufspreisWaehrung()})
        EXPECT_EQ(l->text(), s("CHF"));
}

// ---- Units -------------------------------------------------------------------------------------

TEST_P(FelderDatei, AUnitButtonConvertsIntoTheFieldsUnit)
{
    // Set before the editor opens. With kN the button of Anzug can be used; with the default Nm,
    // tested further down, it stays disabled.
    GlobaleDaten::VorEin->SetAnzugEinheit(s("kN"));
    ModellBearbeiten &e = Aendere(0);
    EXPECT_EQ(e.LaengeEinheit()->text(), s("mm"));
    EXPECT_EQ(e.HoechstEinheit(3)->text(), s("km/h"));
    EXPECT_EQ(e.AnzugEinheit()->text(), s("kN"));
    EXPECT_TRUE(e.AnzugEinheit()->isEnabled());

    QPoint ort;
    SobaldOffen<EinheitenPopUp>([&](EinheitenPopUp &p) {
        ort = p.pos();
        // The index picks the unit converted from; the target is the unit of the field. One metre
        // therefore arrives as 1000 in a field that counts in mm.
        p.VonPop()->SetzeIndex(0); // m
        Tippe(p.VonWert(), s("1"));
        QTest::mouseClick(p.OK(), Qt::LeftButton);
    });
    QTest::mouseClick(e.LaengeEinheit(), Qt::LeftButton);
    EXPECT_EQ(e.Laenge()->text(), s("1000"));
    EXPECT_EQ(ort, e.LaengeEinheit()->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(e.ModellDirty);

    // 10 m/s times 3.6 is 36 km/h. The button belongs to the third speed row, so the result has to
    // land in that row.
    SobaldOffen<EinheitenPopUp>([&](EinheitenPopUp &p) {
        p.VonPop()->SetzeIndex(1); // m/s
        Tippe(p.VonWert(), s("10"));
        QTest::mouseClick(p.OK(), Qt::LeftButton);
    });
    QTest::mouseClick(e.HoechstEinheit(3), Qt::LeftButton);
    EXPECT_EQ(e.Hoechst(3)->text(), s("36"));
    EXPECT_TRUE(e.OriginalDirty);

    // Cancelled: the text stays, the page counts as changed.
    Tippe(e.Leistung(), s("12"));
    // Cleared after typing, so that the check below sees only what opening the popup does.
    e.OriginalDirty = false;
    SobaldOffen<EinheitenPopUp>([](EinheitenPopUp &p) {
        Tippe(p.VonWert(), s("99"));
        QTest::keyClick(&p, Qt::Key_Escape);
    });
    QTest::mouseClick(e.LeistungEinheit(), Qt::LeftButton);
    EXPECT_EQ(e.Leistung()->text(), s("12"));
    EXPECT_TRUE(e.OriginalDirty);
}

TEST_P(FelderDatei, TheDefaultForceUnitLeavesItsButtonDisabled)
{
    ModellBearbeiten &e = Aendere(0);
    EXPECT_EQ(e.AnzugEinheit()->text(), s("Nm"));
    EXPECT_FALSE(e.AnzugEinheit()->isEnabled());
}

// ---- Counters ----------------------------------------------------------------------------------

TEST_P(FelderDatei, CountersStepWithoutBounds)
{
    ModellBearbeiten &e = Aendere(0);
    const auto pfeil = [](AufAbPfeile *p, bool auf) {
        QTest::mouseClick(auf ? p->Auf() : p->Ab(), Qt::LeftButton);
    };
    // An empty counter steps as if it held 0: up gives 1, down gives -1, and nothing stops it at
    // zero.
    Tippe(e.AngAchsen(), s(""));
    EXPECT_TRUE(e.OK()->isEnabled()); // an empty axle count is allowed
    pfeil(e.AngAchsenArrows(), true);
    EXPECT_EQ(e.AngAchsen()->text(), s("1"));
    // After a click on an arrow the field has the focus and its number is selected, so the next
    // key typed replaces it.
    EXPECT_EQ(e.AngAchsen()->selectedText(), s("1"));
    EXPECT_TRUE(e.AngAchsen()->hasFocus());
    Tippe(e.AngAchsen(), s(""));
    pfeil(e.AngAchsenArrows(), false);
    EXPECT_EQ(e.AngAchsen()->text(), s("-1"));
    pfeil(e.AngAchsenArrows(), false);
    EXPECT_EQ(e.AngAchsen()->text(), s("-2"));
    EXPECT_TRUE(e.OK()->isEnabled());

    Tippe(e.Haftreifen(), s("9999"));
    pfeil(e.HaftreifenArrows(), true);
    EXPECT_EQ(e.Haftreifen()->text(), s("10000"));
    EXPECT_TRUE(e.OK()->isEnabled());

    // The keys differ from the arrow buttons here: from an empty field both Control+Up and
    // Control+Down give 1. They also leave the text unselected.
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Down}) {
        Tippe(e.Schwungmasse(), s(""));
        StrgTaste(e.Schwungmasse(), k);
        EXPECT_EQ(e.Schwungmasse()->text(), s("1"));
    }
    StrgTaste(e.Schwungmasse(), Qt::Key_Up);
    EXPECT_EQ(e.Schwungmasse()->text(), s("2"));
    EXPECT_TRUE(e.Schwungmasse()->selectedText().isEmpty());

    // Beyond what the Integer column holds: refused, never wrapped.
    e.Schwungmasse()->setText(s("2147483647"));
    pfeil(e.SchwungmasseArrows(), true);
    EXPECT_EQ(e.Schwungmasse()->text(), s("2147483648"));
    EXPECT_FALSE(e.OK()->isEnabled());
    pfeil(e.SchwungmasseArrows(), false);
    EXPECT_TRUE(e.OK()->isEnabled());

    // Unlike the axle count this field may not be empty. OK stays off and a question mark stands
    // in the field until a number is there.
    Tippe(e.Anzahl(), s(""));
    EXPECT_FALSE(e.OK()->isEnabled());
    EXPECT_EQ(e.Anzahl()->placeholderText(), s("?"));
    pfeil(e.AnzahlArrows(), true);
    EXPECT_TRUE(e.OK()->isEnabled());
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    EXPECT_EQ(Wert(ids[0], "Haftreifen").toInt(), 10000);
    EXPECT_EQ(Wert(ids[0], "AngAchsen").toInt(), -2);
}

// ---- Preset popups -----------------------------------------------------------------------------

TEST_P(FelderBeide, APresetPopupOpensTheEditorOnlyForTheUsersPick)
{
    // Clears the stored eras so that the rows are known: 0 is the empty row, 1 is III and 2 opens
    // the editor.
    db->db->SQLExecute(s("delete from Vorgabewerte where Art = 'Epoche'"));
    const QString fleisch = fabrik->Vorgabe(s("Epoche"), s("III"));
    ModellBearbeiten &e = Aendere(0);
    PopupMenu *p = e.Epoche();
    ASSERT_EQ(p->ZeilenAnzahl(), 3);
    EXPECT_EQ(p->AnzeigeText(2), PopMenues::ResVorgabeAendern());
    EXPECT_FALSE(e.EpocheInfo()->isEnabled());

    int geoeffnet = 0;
    QString zurueck;
    // Stands in for the preset dialog. It stores a new value and returns the name to select, with
    // an empty text meaning that nothing was chosen. The title comes translated, while the kind is
    // the key used in the table.
    PopMenues::SetzeEditor([&](const QString &titel, const QString &art) {
        ++geoeffnet;
        EXPECT_EQ(titel, s("Era"));
        EXPECT_EQ(art, s("Epoche"));
        fabrik->Vorgabe(s("Epoche"), s("IV & V"));
        return zurueck;
    });
    // Code that lands on the editor row opens nothing and goes back to a value row.
    p->SetzeIndex(2);
    EXPECT_EQ(geoeffnet, 0);
    EXPECT_LT(p->Index(), 2);

    // The user's pick: a value with "&" added and chosen afterwards.
    zurueck = s("IV & V");
    p->setFocus();
    // The End key goes to the last row, which is the editor row, and counts as a pick by the user,
    // unlike SetzeIndex above.
    QTest::keyClick(p, Qt::Key_End);
    EXPECT_EQ(geoeffnet, 1);
    ASSERT_EQ(p->ZeilenAnzahl(), 4);
    // The ampersand has to show as typed and must not be swallowed as a shortcut mark.
    EXPECT_EQ(p->AnzeigeText(p->Index()), s("IV & V"));
    EXPECT_TRUE(e.EpocheInfo()->isEnabled());
    EXPECT_TRUE(e.ModellDirty);

    // Nothing edited: the row before the pick again.
    zurueck.clear();
    p->SetzeIndex(1);
    p->setFocus();
    QTest::keyClick(p, Qt::Key_End);
    EXPECT_EQ(geoeffnet, 2);
    EXPECT_EQ(PopMenues::RowTag2Index(p), fleisch);

    QTest::mouseClick(e.OK(), Qt::LeftButton);
    // What is saved is the key held by the row, not the text it displays.
    EXPECT_EQ(Wert(ids[0], "Epoche").toString(), fleisch);
}

TEST_P(FelderBeide, InformationButtonsFollowTheirPopups)
{
    db->db->SQLExecute(s("delete from Vorgabewerte where Art in ('Epoche', 'Stromsystem')"));
    fabrik->Vorgabe(s("Epoche"), s("III"));
    fabrik->Vorgabe(s("Stromsystem"), s("AC"));
    ModellBearbeiten &e = Aendere(0);
    QStringList gezeigt;
    // Notes which form of the details dialog came up: with the name field it is the full one,
    // without it the note alone. isVisibleTo asks relative to the dialog, so the answer does not
    // depend on the dialog itself being on screen.
    const auto merke = [&gezeigt](ZusatzInfo &z) {
        gezeigt << (z.Name()->isVisibleTo(&z) ? s("alle") : s("Notiz"));
        QTest::mouseClick(z.Abbrechen(), Qt::LeftButton);
    };
    EXPECT_FALSE(e.HerstellerInfo()->isEnabled());
    e.Hersteller()->SetzeIndex(Zeile(e.Hersteller(), s("Werk Nord")));
    EXPECT_TRUE(e.HerstellerInfo()->isEnabled());
    SobaldOffen<ZusatzInfo>(merke);
    QTest::mouseClick(e.HerstellerInfo(), Qt::LeftButton);
    e.Epoche()->SetzeIndex(1);
    // The callback is handed over again before each click that opens a dialog.
    SobaldOffen<ZusatzInfo>(merke);
    QTest::mouseClick(e.EpocheInfo(), Qt::LeftButton);
    EXPECT_EQ(gezeigt, (QStringList {s("alle"), s("Notiz")}));

    // The empty row: no details, and saved as no value.
    e.Hersteller()->SetzeIndex(0);
    EXPECT_FALSE(e.HerstellerInfo()->isEnabled());
    e.StromSystem()->SetzeIndex(1);
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    EXPECT_EQ(Wert(ids[0], "Hersteller").toString(), s(""));

    // Loading a model with a stored value enables its button and marks nothing.
    db->db->SQLExecute(s("update Modelle set Hersteller = ? where ID = ?"), {roco, ids[1]});
    // The row was changed directly in the database, so the main window reads its list again before
    // the model is opened from it.
    haupt().Aktualisiere();
    ModellBearbeiten &n = Aendere(ZeileVon(s("BR 03")));
    EXPECT_TRUE(n.HerstellerInfo()->isEnabled());
    EXPECT_FALSE(n.EpocheInfo()->isEnabled());
    EXPECT_FALSE(n.IsGeaendert());
}

// ---- Category cascade --------------------------------------------------------------------------

TEST_P(FelderBeide, TheCategoryLevelsFollowEachOtherAndNeverLandOnChange)
{
    // Dampf (9001) holds Tender (9002); Elektro holds four, Diesel three.
    db->db->SQLExecute(s("delete from Kategorien where Nummer not in ('9001', '9002')"));
    fabrik->Kategorie(1, s("Top"), s("9101"), s("Elektro"));
    for (int i = 1; i <= 4; ++i)
        fabrik->Kategorie(2, s("9101"), s("922%1").arg(i), s("E%1").arg(i));
    fabrik->Kategorie(1, s("Top"), s("9201"), s("Diesel"));
    for (int i = 1; i <= 3; ++i)
        fabrik->Kategorie(2, s("9201"), s("933%1").arg(i), s("D%1").arg(i));
    fabrik->Kategorie(3, s("9223"), s("9400"), s("Unter E3"));
    ModellBearbeiten &e = Aendere(0);
    PopupMenu *k1 = e.Kategorie(1);
    // Three categories and the row for changing them. This list has no empty row, so Dampf stands
    // at index 0.
    ASSERT_EQ(k1->ZeilenAnzahl(), 4);
    EXPECT_EQ(k1->AnzeigeText(3), Resourcen::ResAendern());
    EXPECT_FALSE(e.Kategorie(4)->isEnabled()); // nothing below

    k1->SetzeIndex(Zeile(k1, s("Elektro")));
    e.Kategorie(2)->SetzeIndex(2);
    EXPECT_EQ(e.Kategorie(3)->AnzeigeText(0), s("Unter E3"));
    EXPECT_TRUE(e.Kategorie(3)->isEnabled());
    // Diesel has three: the third again; Dampf has one: the first; never "Change".
    k1->SetzeIndex(Zeile(k1, s("Diesel")));
    // Level 2 keeps its row index when the list above changes: index 2 was E3 and is D3 in the new
    // list. Below Dampf there is no third category, so it falls back to the first.
    EXPECT_EQ(e.Kategorie(2)->AnzeigeText(e.Kategorie(2)->Index()), s("D3"));
    EXPECT_FALSE(e.Kategorie(3)->isEnabled());
    k1->SetzeIndex(Zeile(k1, s("Dampf")));
    EXPECT_EQ(e.Kategorie(2)->AnzeigeText(e.Kategorie(2)->Index()), s("Tender"));
    EXPECT_TRUE(e.AllgemeinDirty);

    // Code selecting "Change" opens nothing; the user's pick opens the editor.
    int editor = 0;
    // Handed over before the selection by code, so a dialog opened wrongly there would be counted.
    // It is still waiting when the End key makes the real pick.
    SobaldOffen<KategorienBearbeiten>([&](KategorienBearbeiten &k) {
        ++editor;
        QTest::mouseClick(k.Abbrechen(), Qt::LeftButton);
    });
    k1->SetzeIndex(3);
    // Gives an opening that was only posted the time to happen; without the wait the check for 0
    // could pass too early.
    QTest::qWait(50);
    EXPECT_EQ(editor, 0);
    EXPECT_EQ(k1->Index(), 0);
    k1->setFocus();
    QTest::keyClick(k1, Qt::Key_End);
    EXPECT_EQ(editor, 1);
    EXPECT_EQ(k1->Index(), 0);
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    EXPECT_EQ(Wert(ids[0], "Kategorie1").toString(), s("9001"));
    EXPECT_EQ(Wert(ids[0], "Kategorie2").toString(), s("9002"));
    EXPECT_EQ(Wert(ids[0], "Kategorie3").toString(), s(""));

    // A stored path: an empty third level shows what the rebuild chose, never "Change".
    db->db->SQLExecute(s("update Modelle set Kategorie1 = '9101', Kategorie2 = '9223', "
                         "Kategorie3 = '' where ID = ?"),
                       {ids[1]});
    haupt().Aktualisiere();
    ModellBearbeiten &n = Aendere(ZeileVon(s("BR 03")));
    EXPECT_EQ(n.Kategorie(2)->AnzeigeText(n.Kategorie(2)->Index()), s("E3"));
    EXPECT_EQ(n.Kategorie(3)->AnzeigeText(n.Kategorie(3)->Index()), s("Unter E3"));
    // The third level shows Unter E3 although the stored value is empty. This difference comes
    // from loading and must not mark the model as changed.
    EXPECT_FALSE(n.IsGeaendert());
    EXPECT_EQ(editor, 1);
}

// ---- Serial and collection numbers -------------------------------------------------------------

TEST_P(FelderBeide, AutomaticNumbersCountOnEveryStoredValue)
{
    GlobaleDaten::VorEin->SetAutoSeriennummer(true);
    GlobaleDaten::VorEin->SetAutoSammlungsnummer(true);
    struct Fall
    {
        const char *name;
        std::initializer_list<const char *> werte;
        const char *erwartet;
    };
    // The next number is the highest stored one plus one, and texts that are no number count for
    // nothing. The last case needs more than 32 bits: 999999999999 is followed by 1000000000000.
    const Fall faelle[] = {
        {"empty", {"", ""}, "1"},
        {"not numeric", {"A-12", "x"}, "1"},
        {"twelve digits", {"999999999999", "17"}, "1000000000000"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // Empties the numbers of all models first, so that only the values of this case and none
        // from the round before are counted.
        db->db->SQLExecute(s("update Modelle set SerienNummer = '', SammlungsNummer = ''"));
        int i = 0;
        for (const char *w : f.werte)
            db->db->SQLExecute(s("update Modelle set SerienNummer = ?, SammlungsNummer = ? "
                                 "where ID = ?"),
                               {s(w), s(w), ids[i++]});
        ModellBearbeiten &e = Neu();
        EXPECT_EQ(e.SerienNr()->text(), s(f.erwartet));
        EXPECT_EQ(e.SammlungsNr()->text(), s(f.erwartet));
        EXPECT_TRUE(e.SammlungsNrCode()->isEnabled());
        // Numbers filled in by the editor itself are not an edit by the user.
        EXPECT_FALSE(e.IsGeaendert());
        e.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(FelderDatei, TheCollectionNumberDrivesItsQRButton)
{
    GlobaleDaten::VorEin->SetAutoSammlungsnummer(true);
    ModellBearbeiten &e = Aendere(0);
    // With automatic numbering the collection number takes up to twelve digits, while the serial
    // number has no mask and keeps letters and signs.
    EXPECT_EQ(e.SammlungsNr()->Maske(), s("999999999999"));
    EXPECT_EQ(e.SerienNr()->Maske(), s(""));
    // The mask drops the a and stops after twelve digits: of 1234567890123 the last 3 is lost.
    Tippe(e.SammlungsNr(), s("12a34567890123"));
    EXPECT_EQ(e.SammlungsNr()->text(), s("123456789012"));
    Tippe(e.SerienNr(), s("SN-1/b"));
    EXPECT_EQ(e.SerienNr()->text(), s("SN-1/b"));
    Tippe(e.SammlungsNr(), s(""));
    EXPECT_FALSE(e.SammlungsNrCode()->isEnabled());
    QTest::keyClicks(e.SammlungsNr(), s("1"));
    EXPECT_TRUE(e.SammlungsNrCode()->isEnabled());
    QTest::keyClicks(e.SammlungsNr(), s("234"));
    EXPECT_TRUE(e.ModellDirty);

    bool bild = false;
    SobaldOffen<QrPopUp>([&](QrPopUp &p) {
        // The picture is checked inside the callback, while the popup is open; only the answer is
        // carried out.
        bild = !p.AusgabeBild().isNull();
        QTest::mouseClick(p.OK(), Qt::LeftButton);
    });
    QTest::mouseClick(e.SammlungsNrCode(), Qt::LeftButton);
    EXPECT_TRUE(bild);
}

// ---- A model typed in as a whole ---------------------------------------------------------------

namespace {

// The settings for one round of the case below: language, date format, decimal and thousands
// marks, and decimal places.
struct Format
{
    bool deutsch;
    int datum; // 0 DD.MM.YYYY, 1 DD/MM/YYYY, 2 MM/DD/YYYY, 3 YYYY/MM/DD
    const char *trenn; // the amount decimal separator
    const char *tausender;
    int stellen;
};

QString DatumText(const QDate &d, int format)
{
    // The order must match the codes of the date format, since the code is used directly as the
    // index.
    static const char *const muster[] = {"dd.MM.yyyy", "dd/MM/yyyy", "MM/dd/yyyy", "yyyy/MM/dd"};
    return d.toString(QLatin1String(muster[format]));
}

} // namespace

// Every field typed in the way the user gives it, saved, and loaded back identical: in both
// languages and in the date and money formats of the preferences.
TEST_P(FelderBeide, EveryFieldTypedInComesBackIdentical)
{
    const Format formate[] = {
        {false, 0, ",", "'", 2}, {true, 1, ".", ",", 2}, {false, 2, ".", "'", 1},
        {true, 3, ",", ".", 0},  {true, 0, ",", "'", 2},
    };
    int runde = 0;
    for (const Format &fm : formate) {
        SCOPED_TRACE(runde);
        // Installing a translator does not hand over ownership. It is held here for the whole
        // round, because the editor has to be built, used and closed while it exists.
        std::unique_ptr<TsUebersetzer> deutsch;
        if (fm.deutsch) {
            deutsch = std::make_unique<TsUebersetzer>();
            QCoreApplication::installTranslator(deutsch.get());
        }
        Voreinstellungen *vor = GlobaleDaten::VorEin;
        vor->SetDatumFormat(fm.datum);
        vor->SetWaehrungTrenn(s(fm.trenn));
        vor->SetWaehrungTausender(s(fm.tausender));
        vor->SetWaehrungNachstellen(QString::number(fm.stellen));
        // Measures are typed with the same decimal sign as amounts, so both follow the currency's
        // separator.
        const QString komma = s(fm.trenn) == s(",") ? s(",") : s(".");
        // Rounds go through the models in turn and start over when there are fewer models than
        // rounds.
        const QString id = ids[runde % ids.size()];
        ModellBearbeiten *e = &Aendere(ZeileVonID(id));
        ASSERT_EQ(e->ModellID, id);

        ModellSatz::Werte getippt;
        int n = 0;
        for (const Feld &f : ModellSatz::Felder()) {
            // The step grows with the round, so neighbouring fields differ and the same field
            // differs between rounds: 1, 2, 3 in the first, 3, 6, 9 in the third. A mixed-up
            // column or a value left from an earlier round would show.
            n += 1 + runde;
            // Fields in rows, such as the speeds, are found by name and row number; a single
            // control is asked for with -1.
            QWidget *c = e->Control(f.element, f.index > 0 ? f.index : -1);
            ASSERT_NE(c, nullptr) << f.element.toStdString();
            QString text;
            switch (f.art) {
            case Art::Text:
                text = s("%1 & Nr. %2 ü").arg(f.element).arg(n);
                break;
            case Art::Betrag:
                // Written with exactly the places of the setting, so that leaving the field
                // changes nothing. For n = 12 and two places it is 84,22.
                text = QString::number(n * 7);
                if (fm.stellen > 0)
                    text += komma + QString::number(n % 10).repeated(fm.stellen);
                break;
            case Art::Anzahl:
                text = QString::number(n);
                break;
            case Art::Jahr:
                text = QString::number(1800 + n);
                break;
            case Art::Datum:
                // The day never goes above 28, so it exists in every month. For n = 30 this is 3
                // July 1930.
                text = DatumText(QDate(1900 + n, n % 12 + 1, n % 28 + 1), fm.datum);
                break;
            case Art::Messwert:
                text = QString::number(n % 100) + komma + s("25");
                break;
            case Art::Vorgabe: {
                auto *p = qobject_cast<PopupMenu *>(c);
                // Picks among the real values only, leaving out the empty row at 0 and the last
                // row, which opens the editor. With four rows the index is 1 or 2; with two there
                // is nothing to pick.
                if (p->ZeilenAnzahl() > 2)
                    p->SetzeIndex(1 + n % (p->ZeilenAnzahl() - 2));
                getippt.texte[f.spalte] = PopMenues::RowTag2Index(p);
                continue;
            }
            case Art::Kategorie:
                // The levels depend on each other, so they are not set one by one here but
                // together after the loop.
                continue;
            case Art::Schalter: {
                auto *b = qobject_cast<QCheckBox *>(c);
                QTest::mouseClick(b, Qt::LeftButton);
                // The click turns over whatever state was loaded, so the expected value is read
                // from the box afterwards.
                getippt.schalter[f.spalte] = b->isChecked();
                continue;
            }
            }
            auto *feld = qobject_cast<TextFeld *>(c);
            ASSERT_NE(feld, nullptr) << f.element.toStdString();
            // A longer text would be cut by the field itself, and the comparison after leaving
            // would then fail.
            if (feld->MaxLaenge() > 0)
                text = text.left(feld->MaxLaenge());
            TippeUndVerlasse(*e, feld, text);
            // Stops the round at the first field that rewrites its text on leaving, since the
            // comparison after saving relies on the text as typed.
            ASSERT_EQ(feld->text(), text) << f.element.toStdString();
            getippt.texte[f.spalte] = text;
        }
        // Choosing Dampf by code puts the only category below it into the second level, which is
        // why 9002 is expected without being set.
        e->Kategorie(1)->SetzeIndex(Zeile(e->Kategorie(1), s("Dampf")));
        getippt.texte[s("Kategorie1")] = s("9001");
        getippt.texte[s("Kategorie2")] = s("9002");
        e->Auswahl()->SetzeWert(ModellBearbeitenForm::SeiteNotiz);
        e->NotizFeld()->setFocus();
        // Selects the old note so that the new one replaces it; a model used in an earlier round
        // already has one.
        e->NotizFeld()->selectAll();
        QTest::keyClicks(e->NotizFeld(), s("Notiz & Co. %1").arg(runde));
        ASSERT_TRUE(e->OK()->isEnabled());
        QTest::mouseClick(e->OK(), Qt::LeftButton);
        QCoreApplication::processEvents();
        // Saving has to close the editor, and without any message to the user.
        ASSERT_EQ(ModellBearbeiten::Offen(), nullptr);
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());

        // The row is looked up anew by the model's ID, because saving new values may have moved it
        // in the list.
        e = &Aendere(ZeileVonID(id));
        // Read from the controls of the reopened editor, so the comparison covers saving, loading
        // and formatting in one go.
        const ModellSatz::Werte geladen = e->LeseWerte();
        for (auto it = getippt.texte.cbegin(); it != getippt.texte.cend(); ++it)
            EXPECT_EQ(geladen.Text(it.key()).toStdString(), it.value().toStdString())
                << it.key().toStdString();
        for (auto it = getippt.schalter.cbegin(); it != getippt.schalter.cend(); ++it)
            EXPECT_EQ(geladen.Schalter(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(e->NotizFeld()->toPlainText(), s("Notiz & Co. %1").arg(runde));
        EXPECT_FALSE(e->IsGeaendert());
        e->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Taken out only after the editor has really been deleted and before the translator goes
        // at the end of the round, so the next round starts untranslated.
        if (deutsch)
            QCoreApplication::removeTranslator(deutsch.get());
        ++runde;
    }
}
