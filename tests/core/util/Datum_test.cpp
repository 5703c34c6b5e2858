/*
 * Pins how date texts are read, written, stepped and turned into sort keys by ZeitUtils,
 * StringUtils and DialogHilfsroutinen. Most parser cases go through Lies, which hands over the
 * format and a fixed today, so they depend neither on the clock nor on settings. Cases that leave
 * the format out rely on no preferences being present, which means format 2. Tests that depend on
 * the time zone change it for the whole process through a scoped object, which has to be created
 * before the first date is computed.
 */
#include "QtDruck.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/util/DialogPruefung.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"
#include "framework/Datenbank.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cstdlib>
#include <ctime>

namespace {

// Fills the parts a text leaves out, so the expected dates below are tied to it: "5" becomes 5 May
// 2024 and ".3" becomes 15 March 2024.
const QDate kHeute(2024, 5, 15);

// The date that the text gives in the format, or an invalid QDate when it is refused.
QDate Lies(const QString &text, qint64 format, const QDate &heute = kHeute)
{
    QDateTime d;
    // An invalid QDate equals another invalid one, so a refused text can be compared with QDate()
    // like any other result.
    if (!ZeitUtils::ParseDatum(text, format, heute, d))
        return QDate();
    // An accepted text must give midnight. The check is an EXPECT because the ASSERT macros need a
    // function that returns void.
    EXPECT_EQ(d.time(), QTime(0, 0)) << text.toStdString();
    return d.date();
}

// Switches the process to a time zone for the lifetime of the object.
class Zeitzone
{
public:
    // The setting concerns the whole process, so code running at the same time would see it too.
    // Objects that overlap must end in reverse order of their creation, as scoped variables do, or
    // the wrong zone is put back.
    explicit Zeitzone(const char *tz)
    {
        const char *alt = std::getenv("TZ");
        hatteAlt = alt != nullptr;
        // The pointer from getenv may no longer hold after setenv, so the old value is copied
        // before TZ is overwritten.
        if (alt)
            altWert = alt;
        setenv("TZ", tz, 1);
        // Makes the C library take up the new TZ; a conversion that does not do this by itself
        // would go on with the old zone.
        tzset();
    }
    // A variable that was not set is removed again instead of being set to an empty text, because
    // the C library treats an unset TZ and an empty one differently.
    ~Zeitzone()
    {
        if (hatteAlt)
            setenv("TZ", altWert.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Tells a TZ that was not set from one set to the empty text, which altWert alone cannot do.
    bool hatteAlt = false;
    std::string altWert;
};

struct ParseFall
{
    const char *text;
    qint64 format;
    QDate erwartet; // invalid: refused
};

} // namespace

// Years from 0 to 50 gain 2000, those from 51 to 99 gain 1900, and from 100 on they stand as
// written. The value decides: "0050" is 50 and so gives 2050, although it has four digits.
TEST(ParseDatum, FollowsEveryRuleInEveryFormat)
{
    // Eight digits are cut in the order of the format before they are checked. "02012023" in
    // format 2 is month 02, day 01, thus 1 February 2023. "20230201" in format 0 would be day 20
    // of month 23 and is refused, while format 3 reads it as 1 February 2023. Six, seven or nine
    // digits are not regrouped.
    const ParseFall faelle[] = {
        // Missing parts come from today.
        {"5", 0, QDate(2024, 5, 5)},
        {"5.3", 0, QDate(2024, 3, 5)},
        {".3", 0, QDate(2024, 3, 15)},
        {"..2020", 0, QDate(2020, 5, 15)},
        {"", 0, QDate()},
        // Two-digit years by value, not by the number of digits.
        {"1.2.3", 0, QDate(2003, 2, 1)},
        {"1.2.0", 0, QDate(2000, 2, 1)},
        {"1.2.50", 0, QDate(2050, 2, 1)},
        {"1.2.51", 0, QDate(1951, 2, 1)},
        {"1.2.99", 0, QDate(1999, 2, 1)},
        {"1.2.0050", 0, QDate(2050, 2, 1)},
        {"1.2.100", 0, QDate(100, 2, 1)},
        {"1.2.1", 0, QDate(2001, 2, 1)},
        // "," counts as "." and therefore only in format 0.
        {"1,2,2023", 0, QDate(2023, 2, 1)},
        {"1,2,2023", 1, QDate()},
        {"1,2,2023", 2, QDate()},
        {"1,2,2023", 3, QDate()},
        {"1.2.2023.9", 0, QDate(2023, 2, 1)},
        // Eight digits are regrouped by the format.
        {"01022023", 0, QDate(2023, 2, 1)},
        {"01022023", 1, QDate(2023, 2, 1)},
        {"02012023", 2, QDate(2023, 2, 1)},
        {"20230201", 0, QDate()},
        {"20230201", 3, QDate(2023, 2, 1)},
        {"15", 0, QDate(2024, 5, 15)},
        {"150224", 0, QDate()},
        {"1502202", 0, QDate()},
        {"150220245", 0, QDate()},
        {"--------", 0, QDate()},
        // Dates the calendar does not have.
        {"31.02.2023", 0, QDate()},
        {"0.5.2023", 0, QDate()},
        {"5.13.2023", 0, QDate()},
        {"5.0.2023", 0, QDate()},
        {"29.02.1900", 0, QDate()},
        {"29.02.2000", 0, QDate(2000, 2, 29)},
        {"29.02.2024", 0, QDate(2024, 2, 29)},
        {"31.12.9999", 0, QDate(9999, 12, 31)},
        // Foreign characters.
        {" 1.2.2023", 0, QDate()},
        {"1.2.2023 ", 0, QDate()},
        {"1-2-2023", 0, QDate()},
        {"1/2/2023", 0, QDate()},
        {"1.2.2023", 1, QDate()},
        {"a", 0, QDate()},
        {"\xd9\xa1.2.2023", 0, QDate()}, // Arabic-Indic digit one
        // The order of the parts.
        {"3/4/2024", 2, QDate(2024, 3, 4)},
        {"3/4/2024", 1, QDate(2024, 4, 3)},
        {"2024", 3, QDate(2024, 5, 15)},
        {"24/3", 3, QDate(2024, 3, 15)},
        {"2024/03/05", 3, QDate(2024, 3, 5)},
        {"05.03.2024", 0, QDate(2024, 3, 5)},
        {"05/03/2024", 1, QDate(2024, 3, 5)},
        {"03/05/2024", 2, QDate(2024, 3, 5)},
        {"/", 1, QDate(2024, 5, 15)},
        {"//", 2, QDate(2024, 5, 15)},
        // No format but the four.
        {"1.2.2023", 4, QDate()},
        {"1.2.2023", -1, QDate()},
    };
    // The row goes into the message in quotes, so that a leading or trailing blank can be seen
    // when a case fails.
    for (const ParseFall &f : faelle)
        EXPECT_EQ(Lies(QString::fromUtf8(f.text), f.format), f.erwartet)
            << "\"" << f.text << "\" in format " << f.format;
}

// The day taken from today is not shortened to fit the month. With today at 31 May, ".4" would
// mean 31 April and is refused, while ".3" gives 31 March. With today at 29 February 2024,
// "..2023" would mean 29 February 2023, which does not exist either.
TEST(ParseDatum, MissingDayOfTheMonthFromTodayCanBeRefused)
{
    EXPECT_FALSE(Lies(QStringLiteral(".4"), 0, QDate(2024, 5, 31)).isValid());
    EXPECT_EQ(Lies(QStringLiteral(".3"), 0, QDate(2024, 5, 31)), QDate(2024, 3, 31));
    EXPECT_FALSE(Lies(QStringLiteral("..2023"), 0, QDate(2024, 2, 29)).isValid());
}

TEST(ParseDatum, YearsBeyondTheStoredFormAreRefusedWithoutOverflow)
{
    // The 20 and 26 digit numbers exceed 64 bits, so a plain conversion would overflow.
    // 99999999999 fits into 64 bits but not into 32, which would reveal a part narrowed before its
    // range is checked. Year 10000 is the first one past the limit.
    const char *faelle[] = {"1.2.10000", "1.2.99999999999999999999999999", "99999999999.1.2024",
                            "1.99999999999999999999.2024", "1.2.-5"};
    for (const char *t : faelle)
        EXPECT_FALSE(Lies(QString::fromLatin1(t), 0).isValid()) << t;
}

TEST(ParseDatum, RefusedTextLeavesTheDateUnchanged)
{
    // Noon on a date that none of the texts names shows a parser that resets its output, or sets
    // only the time to midnight, before it refuses.
    const QDateTime vorher(QDate(2001, 1, 1), QTime(12, 0));
    // The three texts fail for different reasons: nothing to read, a foreign character, and parts
    // that split well but name no day of the calendar.
    for (const char *t : {"", "x", "31.02.2023"}) {
        QDateTime d = vorher;
        EXPECT_FALSE(ZeitUtils::ParseDatum(QString::fromLatin1(t), 0, kHeute, d));
        EXPECT_EQ(d, vorher) << t;
    }
}

TEST(ParseDatum, ReadsTheSettingsAndTodayWhenNotGiven)
{
    // Without preferences the English default, format 2, applies.
    QDateTime d;
    // The text also shows which format was used: format 2 gives 4 March, format 1 would give 3
    // April.
    ASSERT_TRUE(ZeitUtils::ParseDatum(QStringLiteral("3/4/2024"), d));
    EXPECT_EQ(d.date(), QDate(2024, 3, 4));
    ASSERT_TRUE(ZeitUtils::ParseDatum(QStringLiteral("3/4"), d));
    // Only the year is compared, because month and day are in the text and the year alone comes
    // from today.
    EXPECT_EQ(d.date().year(), Hilfsroutinen::GetDatumHeute().date().year());
}

TEST(Date2Text, WritesEachFormat)
{
    // Day 5 and month 3 differ, so swapped parts would show, and the time of 17:45 must leave no
    // trace in the text.
    const QDateTime d(QDate(2024, 3, 5), QTime(17, 45));
    EXPECT_EQ(StringUtils::Date2Text(d, 0), QStringLiteral("05.03.2024"));
    EXPECT_EQ(StringUtils::Date2Text(d, 1), QStringLiteral("05/03/2024"));
    EXPECT_EQ(StringUtils::Date2Text(d, 2), QStringLiteral("03/05/2024"));
    EXPECT_EQ(StringUtils::Date2Text(d, 3), QStringLiteral("2024/03/05"));
    // An unknown format gives an empty text and does not fall back on the default format.
    EXPECT_EQ(StringUtils::Date2Text(d, 4), QString());
    EXPECT_EQ(StringUtils::Date2Text(d), QStringLiteral("03/05/2024")); // default format 2
}

TEST(Date2Text, DatesBefore1716AreEmpty)
{
    // The date that stands for "no date" lies in 1715, below the limit, so it shows as an empty
    // field without a special case for the caller.
    EXPECT_EQ(StringUtils::Date2Text(Hilfsroutinen::GetDatumUngueltig(), 0), QString());
    EXPECT_EQ(StringUtils::Date2Text(QDateTime(QDate(1715, 12, 31), QTime(23, 59)), 0), QString());
    // The first day that is written; one minute earlier, at 23:59 on 31 December 1715, the text is
    // still empty.
    EXPECT_EQ(StringUtils::Date2Text(QDateTime(QDate(1716, 1, 1), QTime(0, 0)), 0),
              QStringLiteral("01.01.1716"));
    EXPECT_EQ(StringUtils::Date2Text(QDateTime(), 0), QString());
    EXPECT_EQ(StringUtils::Date2Text(QDateTime()), QString());
}

TEST(DateTexts, RoundTripEveryDayInEveryFormat)
{
    for (qint64 format = 0; format <= 3; ++format) {
        // Steps of 97 days take a sample that moves through months and days of the month. The 385
        // years hold about 140,600 days, which makes some 1,450 dates for each format.
        for (QDate tag(1716, 1, 1); tag.year() <= 2100; tag = tag.addDays(97)) {
            const QString text = StringUtils::Date2Text(ZeitUtils::Mitternacht(tag), format);
            // The written texts carry full four-digit years, so neither the rule for short years
            // nor today's date has a part in the result.
            EXPECT_EQ(Lies(text, format), tag) << text.toStdString();
        }
    }
}

TEST(Text2Date, EmptyAndRefusedTextsGiveTheInvalidDate)
{
    // This date is the answer to a text that gives none. Date2Text writes it as an empty text, so
    // an empty field stays empty when it is read and written again.
    const QDateTime ungueltig = Hilfsroutinen::GetDatumUngueltig();
    EXPECT_EQ(StringUtils::Text2Date(QString()), ungueltig);
    EXPECT_EQ(ungueltig, QDateTime(QDate(1715, 1, 1), QTime(0, 0)));
    // Never an unset value and never "now", whatever made the text fail.
    for (const char *t : {"x", "31/02/2023", "13/01/2023", "1.2.2023", "0/1/2023"}) {
        // In format 2 the month comes first, so "31/02/2023" and "13/01/2023" fail on months 31
        // and 13, and "0/1/2023" on month 0. "1.2.2023" fails on its separators.
        EXPECT_EQ(StringUtils::Text2Date(QString::fromLatin1(t)), ungueltig) << t;
    }
    EXPECT_EQ(StringUtils::Text2Date(QStringLiteral("02/01/2023")),
              QDateTime(QDate(2023, 2, 1), QTime(0, 0)));
}

TEST(DatumTrennKorrekt, RewritesAcceptedEntriesOnly)
{
    EXPECT_EQ(StringUtils::DatumTrennKorrekt(QStringLiteral("2/1/23")),
              QStringLiteral("02/01/2023"));
    EXPECT_EQ(StringUtils::DatumTrennKorrekt(QStringLiteral("02012023")),
              QStringLiteral("02/01/2023"));
    // There is no 30 February, so the text comes back as typed and the entry can still be
    // corrected.
    EXPECT_EQ(StringUtils::DatumTrennKorrekt(QStringLiteral("2/30/2023")),
              QStringLiteral("2/30/2023"));
    // The parser accepts year 100 as it stands, but the date lies before 1716, so writing it gives
    // an empty text. An accepted entry can therefore come back empty.
    EXPECT_EQ(StringUtils::DatumTrennKorrekt(QStringLiteral("2/1/100")), QString());
    EXPECT_EQ(StringUtils::DatumTrennKorrekt(QString()), QString());
}

TEST(Years, TextsAndNoYear)
{
    // 10000 means "no year" in both directions: the empty text is read as 10000, and 10000 is
    // written as the empty text. The number 0 is something else, namely the result for a text that
    // is no number.
    EXPECT_EQ(StringUtils::Text2Jahr(QString()), 10000);
    EXPECT_EQ(StringUtils::Text2Jahr(QStringLiteral("1987")), 1987);
    // No century is added here, unlike in a full date, where 87 would become 1987.
    EXPECT_EQ(StringUtils::Text2Jahr(QStringLiteral("87")), 87);
    EXPECT_EQ(StringUtils::Text2Jahr(QStringLiteral("1987.9")), 1987);
    // Decimals are cut towards zero, not rounded down, which would give -13.
    EXPECT_EQ(StringUtils::Text2Jahr(QStringLiteral("-12.9")), -12);
    EXPECT_EQ(StringUtils::Text2Jahr(QStringLiteral("abc")), 0);
    // Forty digits exceed qint64, and the result is the value for "no year" instead of a wrapped
    // number.
    EXPECT_EQ(StringUtils::Text2Jahr(QString(40, QLatin1Char('9'))), 10000);
    EXPECT_EQ(StringUtils::Jahr2Text(10000), QString());
    EXPECT_EQ(StringUtils::Jahr2Text(987), QStringLiteral("0987"));
    EXPECT_EQ(StringUtils::Jahr2Text(1987), QStringLiteral("1987"));
    EXPECT_EQ(StringUtils::Jahr2Text(12345), QStringLiteral("12345"));
    // The sign does not count towards the four digits, so -5 becomes a minus followed by 0005.
    EXPECT_EQ(StringUtils::Jahr2Text(-5), QStringLiteral("-0005"));
    // The smallest qint64 has no positive counterpart, so an implementation that simply negates
    // the number to pad it would overflow here.
    EXPECT_EQ(StringUtils::Jahr2Text(std::numeric_limits<qint64>::min()),
              QStringLiteral("-9223372036854775808"));
}

TEST(LetztTagVonMonat, Lengths)
{
    // 1900 is divisible by 100 but not by 400 and has no leap day; 2000 is divisible by 400 and
    // has one.
    EXPECT_EQ(ZeitUtils::LetztTagVonMonat(2, 1900), 28);
    EXPECT_EQ(ZeitUtils::LetztTagVonMonat(2, 2000), 29);
    EXPECT_EQ(ZeitUtils::LetztTagVonMonat(2, 2024), 29);
    EXPECT_EQ(ZeitUtils::LetztTagVonMonat(2, 2023), 28);
    // A month outside 1 to 12 gives 0 days, so a day from 1 on compared with the result is too
    // large.
    EXPECT_EQ(ZeitUtils::LetztTagVonMonat(13, 2024), 0);
    EXPECT_EQ(ZeitUtils::LetztTagVonMonat(0, 2024), 0);
    for (int m : {1, 3, 5, 7, 8, 10, 12})
        EXPECT_EQ(ZeitUtils::LetztTagVonMonat(m, 2023), 31);
    for (int m : {4, 6, 9, 11})
        EXPECT_EQ(ZeitUtils::LetztTagVonMonat(m, 2023), 30);
}

TEST(DateParts, SplittingAndForeignCharacters)
{
    // The start values show which parts were written. "1..3.4" splits into 1, nothing, 3 and 4:
    // the empty second part leaves b at 8, and the fourth part is dropped.
    qint64 a = 7, b = 8, c = 9;
    ZeitUtils::ZerlegeDatum(QStringLiteral("1..3.4"), QStringLiteral("."), a, b, c);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 8);
    EXPECT_EQ(c, 3);
    // Set again because the first call changed a and c; without this, a part left alone could not
    // be told from one written earlier.
    a = 7, b = 8, c = 9;
    ZeitUtils::ZerlegeDatum(QStringLiteral("12"), QStringLiteral("/"), a, b, c);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 8);
    EXPECT_EQ(c, 9);
    // True means that a foreign character was found, so an empty text passes this check and has to
    // be refused elsewhere.
    EXPECT_FALSE(ZeitUtils::FalschDatumZeichen(QString(), QStringLiteral(".")));
    EXPECT_FALSE(ZeitUtils::FalschDatumZeichen(QStringLiteral("1.2.3"), QStringLiteral(".")));
    EXPECT_TRUE(ZeitUtils::FalschDatumZeichen(QStringLiteral("1.2/3"), QStringLiteral(".")));
}

TEST(DateSeconds, SortKeysAndStepping)
{
    // Without preferences: format 2.
    EXPECT_EQ(ZeitUtils::Date2Seconds(QString()), 0);
    EXPECT_EQ(ZeitUtils::Date2Seconds(QStringLiteral("nonsense")), 0);
    const double s = ZeitUtils::Date2Seconds(QStringLiteral("03/05/2024"));
    // The key counts from midnight in local time, so the expected value is computed in the same
    // zone instead of being written down as a number.
    EXPECT_EQ(s, double(QDateTime(QDate(2024, 3, 5), QTime(0, 0)).toSecsSinceEpoch()));
    // Compared as text, "12/31/2023" would come after "01/01/2024"; the seconds put the two in
    // calendar order.
    EXPECT_LT(ZeitUtils::Date2Seconds(QStringLiteral("12/31/2023")),
              ZeitUtils::Date2Seconds(QStringLiteral("01/01/2024")));
}

TEST(DateSeconds, SteppingByDaysIsRightAcrossDaylightSavingChanges)
{
    const Zeitzone berlin("Europe/Berlin");
    // Proves that the zone is really in force: after the change of that morning Berlin is one hour
    // ahead of UTC. Without its zone data the cases below would pass on days of 24 hours and show
    // nothing.
    ASSERT_EQ(QDateTime(QDate(2024, 10, 27), QTime(12, 0)).offsetFromUtc(), 3600);
    // 27 October 2024 has 25 hours, so adding 86400 seconds to its midnight ends at 23:00 on the
    // same day. 31 March has 23 hours, so going back 86400 seconds from 1 April ends on 30 March.
    // At the last readable date, 12/31/9999, a step changes nothing. A text without a date counts
    // as second 0, and one day on is 2 January 1970.
    struct Fall
    {
        const char *von;
        qint64 tage;
        const char *nach;
    } faelle[] = {
        {"10/27/2024", 1, "10/28/2024"},   {"10/28/2024", -1, "10/27/2024"},
        {"10/26/2024", 1, "10/27/2024"},   {"03/31/2024", 1, "04/01/2024"},
        {"04/01/2024", -1, "03/31/2024"},  {"03/30/2024", 1, "03/31/2024"},
        {"12/31/2023", 1, "01/01/2024"},   {"03/01/2024", -1, "02/29/2024"},
        {"03/01/2024", 365, "03/01/2025"}, {"12/31/9999", 1, "12/31/9999"},
        {"not a date", 1, "01/02/1970"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(DialogHilfsroutinen::DatumSchritt(QString::fromLatin1(f.von), f.tage),
                  QString::fromLatin1(f.nach))
            << f.von << " + " << f.tage;
}

TEST(DateSeconds, MidnightInADaylightSavingGapStillGivesThatDay)
{
    // Sao Paulo moved its clocks from 00:00 to 01:00 on 4 November 2018.
    const Zeitzone saoPaulo("America/Sao_Paulo");
    QDateTime d;
    // Called directly and not through Lies, which expects midnight, a time this day does not have
    // in this zone.
    ASSERT_TRUE(ZeitUtils::ParseDatum(QStringLiteral("04.11.2018"), 0, kHeute, d));
    EXPECT_EQ(d.date(), QDate(2018, 11, 4));
    EXPECT_EQ(StringUtils::Date2Text(d, 0), QStringLiteral("04.11.2018"));
    // One step leads into the day with the gap, the next one out of it; neither may stick or skip
    // a day.
    EXPECT_EQ(DialogHilfsroutinen::DatumSchritt(QStringLiteral("11/03/2018"), 1),
              QStringLiteral("11/04/2018"));
    EXPECT_EQ(DialogHilfsroutinen::DatumSchritt(QStringLiteral("11/04/2018"), 1),
              QStringLiteral("11/05/2018"));
    const double sekunden = ZeitUtils::Date2Seconds(QStringLiteral("11/04/2018"));
    // Had the missing midnight been moved back by an hour, the seconds would read as 23:00 on 3
    // November.
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(qint64(sekunden)).date(), QDate(2018, 11, 4));
}

TEST(StoredDates, TheStoredFormReadsAsTheFullReadingDoesInEveryZone)
{
    // Where the quick reading takes a text, it names the day and time the full reading finds,
    // and no day where that finds none; every other form is left to the full reading.
    struct Fall
    {
        const char *text;
        bool form;
    } faelle[] = {
        {"2024-05-31 23:59:59", true},     {"2024-06-01 00:00:00", true},
        {"2024-02-29 12:00:00", true},     {"2023-02-29 00:00:00", true},
        {"2021-13-01 00:00:00", true},     {"1715-01-01 00:00:00", true},
        {"0000-01-01 00:00:00", true},     {"2018-11-04 00:30:00", true},
        {"2024-05-31 10:00:00.250", true}, {"2024-05-31", false},
        {"2024-5-31 00:00:00", false},     {" 2024-05-31 00:00:00", false},
        {"2024-05-31T10:00:00", false},    {"2024-05-31 24:00:00", false},
        {"2024-05-31 10:61:00", false},    {"abcd-ef-gh ij:kl:mn", false},
        {"", false},
    };
    // The full reading in a zone without gaps; in Sao Paulo, whose clocks skipped from 00:00
    // to 01:00 on 4 November 2018, the full reading finds no such day, the quick one still does.
    std::vector<QDateTime> voll;
    {
        // The block ends the UTC setting before the loop below sets its own zones. The results are
        // kept in the order of the table, because they are looked up by the same index.
        const Zeitzone utc("UTC");
        for (const Fall &f : faelle)
            voll.push_back(gb::DatumAusWert(QString::fromLatin1(f.text)));
    }
    for (const char *zone : {"UTC", "America/Sao_Paulo"}) {
        const Zeitzone z(zone);
        for (size_t i = 0; i < std::size(faelle); ++i) {
            const Fall &f = faelle[i];
            SCOPED_TRACE(std::string(zone) + " " + f.text);
            const QByteArray text(f.text);
            QDate tag;
            QTime zeit;
            ASSERT_EQ(ZeitUtils::GespeichertesDatum(text, tag, zeit), f.form);
            // A declined text has no day or time to compare, as it is left to the full reading.
            if (!f.form)
                continue;
            EXPECT_EQ(tag.isValid(), voll[i].isValid());
            if (voll[i].isValid()) {
                EXPECT_EQ(tag, voll[i].date());
                EXPECT_EQ(zeit, voll[i].time());
            }
        }
    }
}
