/*
 * Runs the text conversions against settings from two sides. The first fixture builds a database
 * with a settings table, puts a Voreinstellungen object on it and makes both global, so that a
 * setter can be followed at once by a conversion. The second one swaps the source installed in
 * Einstellungen and needs no database. Both change state shared by the process, so each restores
 * or clears it after a test.
 */
#include "QtDruck.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/DialogPruefung.h"
#include "core/util/Einstellungen.h"
#include "core/util/FormelParser.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"
#include "support/TestUmgebung.h"

#include <gtest/gtest.h>

#include <memory>

// The conversions on a real settings store: each call reads the settings anew, so a changed
// setting applies from the next call on.
class EinstellungenTest : public ::testing::TestWithParam<int>
{
protected:
    // The order matters: the settings object works on the global database, so the table must exist
    // and the database be global before it is created and published.
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        fresh->db->SQLExecute(
            QStringLiteral("CREATE TABLE Voreinstellung (Feld TEXT, Nummer INTEGER, Wert TEXT)"));
        fresh->AlsGlobale();
        vor = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = vor.get();
    }
    // Taken down in reverse: the global pointer is cleared before its object goes, and the
    // settings go before the database they read.
    void TearDown() override
    {
        GlobaleDaten::VorEin = nullptr;
        vor.reset();
        fresh.reset();
    }
    // Asks the database directly, past the settings object, and so shows what was really stored.
    QString zeile(const QString &feld)
    {
        return fresh->db
            ->SelectWert(QStringLiteral("SELECT Wert FROM Voreinstellung WHERE Feld = ?"), {feld})
            .toString();
    }

    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
    std::unique_ptr<Voreinstellungen> vor;
};

TEST_P(EinstellungenTest, AmountsFollowTheCurrencySettings)
{
    // Amounts are whole numbers of the smallest unit, and the number of decimals decides where the
    // point goes: 123456 is 1'234,56 with two decimals and 12,345.6 with one. Changing the setting
    // therefore changes what a number is worth.
    EXPECT_EQ(StringUtils::Betrag2Text(123456, false, true), QStringLiteral("1'234,56"));
    vor->SetWaehrungTrenn(QStringLiteral("."));
    vor->SetWaehrungTausender(QStringLiteral(","));
    vor->SetWaehrungNachstellen(QStringLiteral("1"));
    EXPECT_EQ(StringUtils::Betrag2Text(123456, false, true), QStringLiteral("12,345.6"));
    EXPECT_EQ(StringUtils::Text2Betrag(QStringLiteral("12,345.6")), 123456);
    EXPECT_TRUE(StringUtils::IstBetrag(QStringLiteral("12,345.6"), true, true));
    // Two decimals are one more than the setting now allows.
    EXPECT_FALSE(StringUtils::IstBetrag(QStringLiteral("1.25"), true, true));
    QString fehler;
    // The sum is 3.25 and is rounded to the one decimal of the setting, giving 3.3. The formula
    // itself may carry more decimals than an amount entry.
    EXPECT_EQ(FormelParser::ParseFormelBetrag(QStringLiteral("1.25+2"), fehler),
              QStringLiteral("3.3"));
    EXPECT_EQ(StringUtils::Double2Text(2.5, false), QStringLiteral("2.5"));

    vor->SetWaehrungTausender(QString());
    vor->SetWaehrungNachstellen(QStringLiteral("0"));
    EXPECT_EQ(StringUtils::Betrag2Text(1234567, false, true), QStringLiteral("1234567"));
}

TEST_P(EinstellungenTest, DatesFollowTheDateFormat)
{
    const QDateTime d(QDate(2024, 3, 5), QTime(0, 0));
    // A new database in English: the first read stores format 2.
    EXPECT_EQ(StringUtils::Date2Text(d), QStringLiteral("03/05/2024"));
    // The conversion above was only a read, yet it has written the default into the table.
    EXPECT_EQ(zeile(QStringLiteral("DatumFormat")), QStringLiteral("2"));

    vor->SetDatumFormat(3);
    EXPECT_EQ(StringUtils::Date2Text(d), QStringLiteral("2024/03/05"));
    EXPECT_EQ(StringUtils::Text2Date(QStringLiteral("2024/3/5")), d);
    vor->SetDatumFormat(0);
    EXPECT_EQ(StringUtils::DatumTrennKorrekt(QStringLiteral("5,3,24")),
              QStringLiteral("05.03.2024"));
    // Five days before 5 March is 29 February, since 2024 is a leap year.
    EXPECT_EQ(DialogHilfsroutinen::DatumSchritt(QStringLiteral("05.03.2024"), -5),
              QStringLiteral("29.02.2024"));

    // A format the program does not know writes nothing and reads nothing.
    vor->SetDatumFormat(7);
    EXPECT_EQ(StringUtils::Date2Text(d), QString());
    QDateTime x;
    EXPECT_FALSE(ZeitUtils::ParseDatum(QStringLiteral("05.03.2024"), x));
    EXPECT_EQ(StringUtils::Text2Date(QStringLiteral("05.03.2024")),
              QDateTime(QDate(1715, 1, 1), QTime(0, 0)));
}

TEST_P(EinstellungenTest, MissingPartsComeFromTheProgramsToday)
{
    // Holds the program's clock at 31 May 2024. "5" takes month and year from it, ".3" takes day
    // 31, and ".4" is refused because April has no day 31.
    const TestUmgebung::FesteUhr uhr(QDateTime(QDate(2024, 5, 31), QTime(10, 0)));
    vor->SetDatumFormat(0);
    EXPECT_EQ(StringUtils::Text2Date(QStringLiteral("5")),
              QDateTime(QDate(2024, 5, 5), QTime(0, 0)));
    QDateTime d;
    EXPECT_FALSE(ZeitUtils::ParseDatum(QStringLiteral(".4"), d));
    EXPECT_TRUE(ZeitUtils::ParseDatum(QStringLiteral(".3"), d));
    EXPECT_EQ(d.date(), QDate(2024, 3, 31));
}

TEST_P(EinstellungenTest, CategoryLevelNamesFillTitles)
{
    vor->SetKategorienName(2, QStringLiteral("Spurweite"));
    EXPECT_EQ(StringUtils::KategorienNamenErsetzung(QStringLiteral("Category 2")),
              QStringLiteral("Spurweite"));
    // Level 1 was given no name, so its default from the settings appears. The German and the
    // English form of the title are both replaced.
    EXPECT_EQ(StringUtils::KategorienNamenErsetzung(QStringLiteral("Kategorie 1")),
              QStringLiteral("Categorie 1"));
}

INSTANTIATE_BOTH_KINDS(EinstellungenTest);

// util reads its settings through the installed source alone: neither the preferences nor a
// database stand behind these cases.
class EinstellungenQuelleTest : public ::testing::Test
{
protected:
    // The values differ from the defaults seen above (two decimals, date format 2), so a matching
    // result can only come from this source.
    struct FesteQuelle final : Einstellungen::Quelle
    {
        QString WaehrungTrenn() const override { return QStringLiteral("."); }
        QString WaehrungTausender() const override { return QStringLiteral(","); }
        qint64 WaehrungNachstellen() const override { return 1; }
        qint64 DatumFormat() const override { return 3; }
        QString KategorienName(qint64 n) const override
        {
            return QStringLiteral("Stufe") + QString::number(n);
        }
    };

    // The installed source is shared by the process. Without putting it back, later tests would
    // read through a pointer to an object that lived only inside one test.
    void SetUp() override { vorher = Einstellungen::Installiert(); }
    void TearDown() override { Einstellungen::Installiere(vorher); }

    const Einstellungen::Quelle *vorher = nullptr;
};

TEST_F(EinstellungenQuelleTest, ConversionsFollowTheInstalledSource)
{
    const FesteQuelle quelle;
    Einstellungen::Installiere(&quelle);
    EXPECT_EQ(StringUtils::Betrag2Text(123456, false, true), QStringLiteral("12,345.6"));
    EXPECT_EQ(StringUtils::Date2Text(QDateTime(QDate(2024, 3, 5), QTime(0, 0))),
              QStringLiteral("2024/03/05"));
    EXPECT_EQ(Einstellungen::KategorienName(2), QStringLiteral("Stufe2"));
}

// A program part that forgot the installation must not pass for one with settings at their
// defaults: its first read stops the program, naming what it read, as a settings object
// without its store stops it.
TEST_F(EinstellungenQuelleTest, WithoutSourceAReadStopsTheProgram)
{
    // In this style the child process starts the test program anew instead of going on from a
    // plain fork, which matters when other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Lambdas without captures convert to plain function pointers. The last row goes through
    // StringUtils and shows that a conversion is stopped as well, at the first setting it reads.
    const struct
    {
        void (*lies)();
        const char *name;
    } faelle[] = {
        {[] { (void)Einstellungen::WaehrungTrenn(); }, "WaehrungTrenn"},
        {[] { (void)Einstellungen::WaehrungTausender(); }, "WaehrungTausender"},
        {[] { (void)Einstellungen::WaehrungNachstellen(); }, "WaehrungNachstellen"},
        {[] { (void)Einstellungen::DatumFormat(); }, "DatumFormat"},
        {[] { (void)Einstellungen::KategorienName(3); }, "KategorienName"},
        {[] { (void)StringUtils::Betrag2Text(100, false, true); }, "WaehrungTrenn"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // The block runs in a child process, so removing the source there does not touch this one.
        // The pattern is matched against the child's error output and must contain the name of the
        // setting.
        EXPECT_DEATH(
            {
                Einstellungen::Installiere(nullptr);
                f.lies();
            },
            std::string("no source installed.*") + f.name);
    }
}
