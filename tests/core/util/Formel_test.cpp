/*
 * Pins the results and errors of the formula parser, once for amounts with fixed decimals and once
 * for plain numbers. Two helpers bundle the returned text with the error argument, since a formula
 * gives either a result or an error. One test looks below them at the token lists, which are
 * static members shared between calls.
 */
#include "QtDruck.h"
#include "core/util/FormelParser.h"

#include <gtest/gtest.h>

namespace {

struct Ergebnis
{
    QString text;
    QString fehler;
};

// Writes the result as an amount, which here means a decimal comma and two places: "10/3" gives
// "3,33".
Ergebnis Betrag(const QString &formel)
{
    Ergebnis e;
    e.text = FormelParser::ParseFormelBetrag(formel, e.fehler);
    return e;
}

// Writes as many decimals as the number needs, up to the five seen for 1/3, so "2*3" gives "6".
Ergebnis Zahl(const QString &formel)
{
    Ergebnis e;
    e.text = FormelParser::ParseFormelDouble(formel, e.fehler);
    return e;
}

} // namespace

TEST(FormelParser, EvaluatesAmountFormulas)
{
    // A missing operand counts as 0, which explains the odd rows: "2*-3" is read as 2*0-3 = -3,
    // and "2--3" as 2-0-3 = -1. A number next to a parenthesis is multiplied, so "2(3+4)" is 14.
    // Halves are rounded away from zero: 0,005 becomes 0,01.
    struct Fall
    {
        const char *formel;
        const char *ergebnis;
    } faelle[] = {
        {"1,5+2", "3,50"},
        {"1.5+2", "3,50"},
        {"10/3", "3,33"},
        {"2+3*4", "14,00"},
        {"(2+3)*4", "20,00"},
        {"8-2-1", "5,00"},
        {"8/2/2", "2,00"},
        {"2(3+4)", "14,00"},
        {"(2)3", "6,00"},
        {"-5", "-5,00"},
        {"5+", "5,00"},
        {"*5", "0,00"},
        {"2*-3", "-3,00"},
        {"2--3", "-1,00"},
        {"2+-3", "-1,00"},
        {"(-5)", "-5,00"},
        {"2 + 3", "5,00"},
        {"abc", "0,00"},
        {"(1+2)*(3)", "9,00"},
        {"(1+2)(3+4)", "21,00"},
        {"20/3", "6,67"},
        {"-20/3", "-6,67"},
        {"0,005*1", "0,01"},
        {"12€+1", "13,00"},
        {"1.", "1,00"},
        {".5+.5", "1,00"},
        {"0", "0,00"},
        {"()", "0,00"},
        {"1000000*1000000", "1000000000000,00"},
    };
    for (const Fall &f : faelle) {
        const Ergebnis e = Betrag(QString::fromUtf8(f.formel));
        EXPECT_EQ(e.text, QString::fromUtf8(f.ergebnis)) << f.formel;
        EXPECT_EQ(e.fehler, QString()) << f.formel;
    }
}

TEST(FormelParser, ReportsItsErrors)
{
    // A divisor is checked after it has been computed, so "5/(1-1)" fails like "5/0". Parentheses
    // directly inside others, thousands separators and a second decimal point all end in the
    // missing operand error.
    struct Fall
    {
        const char *formel;
        QString fehler;
    } faelle[] = {
        {"5/0", FormelParser::ResDivisionNull()},
        {"5/(1-1)", FormelParser::ResDivisionNull()},
        {"((2))", FormelParser::ResOperandFehlt()},
        {"((1+2))", FormelParser::ResOperandFehlt()},
        {"1'000+1", FormelParser::ResOperandFehlt()},
        {"1.2.3", FormelParser::ResOperandFehlt()},
        {"(1+2", FormelParser::ResOperandFehlt()},
        {"1+2)", FormelParser::ResOperandFehlt()},
        {"5*(", FormelParser::ResFehlendeSchliessendeKlammer()},
        {"1+)", FormelParser::ResFehlendeOeffnendeKlammer()},
        {")(", FormelParser::ResOperandFehlt()},
    };
    for (const Fall &f : faelle) {
        const Ergebnis e = Betrag(QString::fromUtf8(f.formel));
        // With an error the text is empty, so no partial result can be taken for the answer.
        EXPECT_EQ(e.text, QString()) << f.formel;
        EXPECT_EQ(e.fehler, f.fehler) << f.formel;
    }
    // The cases above compare the parser with these same functions; only here are the actual words
    // pinned.
    EXPECT_EQ(FormelParser::ResDivisionNull(), QStringLiteral("Division by 0"));
    EXPECT_EQ(FormelParser::ResOperandFehlt(), QStringLiteral("No operand"));
    EXPECT_EQ(FormelParser::ResFehlendeSchliessendeKlammer(),
              QStringLiteral("Closing parenthesis missed"));
    EXPECT_EQ(FormelParser::ResFehlendeOeffnendeKlammer(),
              QStringLiteral("Opening parenthesis missed"));
}

TEST(FormelParser, EmptyTextAndTheErrorTextLeaveTheErrorArgumentAlone)
{
    QString fehler = QStringLiteral("untouched");
    EXPECT_EQ(FormelParser::ParseFormelBetrag(QString(), fehler), QString());
    EXPECT_EQ(fehler, QStringLiteral("untouched"));
    // A text that begins with "Error", in either case of its first letter, is the trace of an
    // earlier failure. It is returned as "Error" without being evaluated, and the argument keeps
    // its old content.
    EXPECT_EQ(FormelParser::ParseFormelBetrag(QStringLiteral("Error+1"), fehler),
              QStringLiteral("Error"));
    EXPECT_EQ(FormelParser::ParseFormelBetrag(QStringLiteral("error*2"), fehler),
              QStringLiteral("Error"));
    EXPECT_EQ(fehler, QStringLiteral("untouched"));
    EXPECT_EQ(FormelParser::ParseFormelDouble(QString(), fehler), QString());
    EXPECT_EQ(fehler, QStringLiteral("untouched"));
    // A successful evaluation clears the argument.
    EXPECT_EQ(FormelParser::ParseFormelBetrag(QStringLiteral("1+1"), fehler),
              QStringLiteral("2,00"));
    EXPECT_EQ(fehler, QString());
}

TEST(FormelParser, EvaluatesNumberFormulas)
{
    EXPECT_EQ(Zahl(QStringLiteral("1,5*3")).text, QStringLiteral("4,5"));
    EXPECT_EQ(Zahl(QStringLiteral("2*3")).text, QStringLiteral("6"));
    // The number variant has no such rule: the word counts as the operand 0, and 0+1 gives 1.
    EXPECT_EQ(Zahl(QStringLiteral("Error+1")).text, QStringLiteral("1"));
    EXPECT_EQ(Zahl(QStringLiteral("1-1")).text, QStringLiteral("0"));
    EXPECT_EQ(Zahl(QStringLiteral("1/3")).text, QStringLiteral("0,33333"));
    const Ergebnis e = Zahl(QStringLiteral("1/0"));
    EXPECT_EQ(e.text, QString());
    EXPECT_EQ(e.fehler, FormelParser::ResDivisionNull());
}

TEST(FormelParser, KnowsWhatIsAFormula)
{
    // A single leading minus is the sign of a number and makes no formula, but a leading plus
    // does, and so does a second minus. Parentheses alone, as in "(5)", are not enough.
    for (const char *t : {"5-3", "5*2", "+5", "(1)/2", "1+1", "--5"})
        EXPECT_TRUE(FormelParser::IsFormel(QString::fromLatin1(t))) << t;
    for (const char *t : {"-5", "(5)", "5", "", "1,5", "abc"})
        EXPECT_FALSE(FormelParser::IsFormel(QString::fromLatin1(t))) << t;
}

TEST(FormelParser, TokensInOrderOfPositionWithImpliedOnesInserted)
{
    // These lists belong to the class and outlive a call. They are cleared by hand because
    // Analysiere is called directly here, and tokens of an earlier formula must not mix with the
    // new ones.
    FormelParser::Sequence.clear();
    FormelParser::SequencePosition.clear();
    FormelParser::FehlerText.clear();
    FormelParser::Analysiere(QStringLiteral("2 (3 + 4.5) - x"));
    // The "*" is inserted between 2 and the parenthesis, and the unknown x leaves the 0 as the
    // operand after the minus.
    EXPECT_EQ(FormelParser::Sequence,
              (QStringList {"2", "*", "(", "3", "+", "4.5", ")", "-", "0"}));
    EXPECT_TRUE(FormelParser::FehlerText.isEmpty());

    FormelParser::Sequence.clear();
    FormelParser::SequencePosition.clear();
    FormelParser::Analysiere(QStringLiteral("nothing"));
    EXPECT_EQ(FormelParser::Sequence, QStringList {"0"});

    // Element 0 holds the number of entries, and the entries follow from 1 on. An index past the
    // end gives an empty text.
    EXPECT_EQ(FormelParser::GetLink(0), QStringLiteral("4"));
    EXPECT_EQ(FormelParser::GetLink(4), QStringLiteral("/"));
    EXPECT_EQ(FormelParser::GetLink(5), QString());
    EXPECT_EQ(FormelParser::GetKlammern(0), QStringLiteral("2"));
    EXPECT_EQ(FormelParser::GetKlammern(2), QStringLiteral(")"));
    // The result is also a rank: 1 for minus, 2 for the slash that binds tighter, 0 for a token
    // that is no operator.
    EXPECT_EQ(FormelParser::IsLink(QStringLiteral("-")), 1);
    EXPECT_EQ(FormelParser::IsLink(QStringLiteral("/")), 2);
    EXPECT_EQ(FormelParser::IsLink(QStringLiteral("(")), 0);
}

TEST(FormelParser, LongAndDeepFormulasEndInAnErrorNotAStackOverflow)
{
    QString lang;
    for (int i = 0; i < 100000; ++i)
        lang += QStringLiteral("1+");
    lang += QStringLiteral("1");
    Ergebnis e = Betrag(lang);
    EXPECT_EQ(e.text, QString());
    EXPECT_EQ(e.fehler, FormelParser::ResFormelZuLang());

    // A single number inside 50,000 nested parentheses would need as many nested calls in a
    // recursive evaluation, so the length has to be checked first.
    const QString tief
        = QString(50000, QLatin1Char('(')) + QStringLiteral("1") + QString(50000, QLatin1Char(')'));
    e = Zahl(tief);
    EXPECT_EQ(e.text, QString());
    EXPECT_EQ(e.fehler, FormelParser::ResFormelZuLang());

    // Right at the limit the formula is still evaluated.
    QString grenze;
    // Builds the longest sum of ones the limit allows. With a limit of 10 it would be 1+1+1+1+1,
    // nine characters with the sum 5, which is half the limit. The expected value below holds for
    // an even limit only.
    while (grenze.size() + 2 < FormelParser::kMaxLaenge)
        grenze += QStringLiteral("1+");
    grenze += QStringLiteral("1");
    e = Zahl(grenze);
    EXPECT_EQ(e.fehler, QString());
    EXPECT_EQ(e.text, QString::number(FormelParser::kMaxLaenge / 2));

    // Blanks do not count towards the length.
    e = Zahl(QStringLiteral("1") + QString(5000, QLatin1Char(' ')) + QStringLiteral("+1"));
    EXPECT_EQ(e.text, QStringLiteral("2"));
}

TEST(FormelParser, ResultsBeyondTheAmountRangeAreAnError)
{
    // 300 nines still fit into a double, and so does ten times that number. It is the amount, a
    // 64-bit whole number, that cannot hold it.
    const QString riesig = QString(300, QLatin1Char('9'));
    Ergebnis e = Betrag(riesig + QStringLiteral("*10"));
    EXPECT_EQ(e.text, QString());
    EXPECT_EQ(e.fehler, FormelParser::ResZahlZuGross());

    e = Betrag(QStringLiteral("100000000000000000*1000"));
    EXPECT_EQ(e.fehler, FormelParser::ResZahlZuGross());

    // 400 digits are more than a double can hold, so the operand itself is already too large.
    e = Zahl(QString(400, QLatin1Char('9')) + QStringLiteral("+1"));
    EXPECT_EQ(e.text, QString());
    EXPECT_EQ(e.fehler, FormelParser::ResZahlZuGross());

    // Both factors fit into a double, but their product, about 1e600, does not.
    e = Zahl(riesig + QStringLiteral("*") + riesig);
    EXPECT_EQ(e.fehler, FormelParser::ResZahlZuGross());
}
