/*
 * Runs small POSIX programs through Befehl::Ausfuehren and checks the Ergebnis it returns. The
 * cases cover a normal end with an error code, a program that cannot start, one cut off by the
 * time limit and one that dies by a signal.
 */
#include "framework/Befehl.h"

#include <gtest/gtest.h>

TEST(Befehl, OutputErrorsAndExitCodeAreReadAfterTheEnd)
{
    const Befehl::Ergebnis e = Befehl::Ausfuehren(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("echo aus; echo fehl >&2; exit 3")}, 10000);
    EXPECT_TRUE(e.gestartet);
    EXPECT_FALSE(e.zeitUeberschritten);
    EXPECT_EQ(e.exitCode, 3);
    EXPECT_EQ(e.ausgabe, QByteArray("aus\n"));
    EXPECT_EQ(e.fehler, QByteArray("fehl\n"));
    EXPECT_FALSE(e.ok());
}

TEST(Befehl, ArgumentsAreNeverReadByAShell)
{
    // printf "%s" echoes its argument, so a shell in between would show: it would run $(...) and
    // strip the quotes.
    const QString arg = QStringLiteral("$(echo gefaehrlich); `id` ; 'x' \"y\" *");
    const Befehl::Ergebnis e
        = Befehl::Ausfuehren(QStringLiteral("printf"), {QStringLiteral("%s"), arg}, 10000);
    EXPECT_TRUE(e.ok());
    EXPECT_EQ(QString::fromUtf8(e.ausgabe), arg);
}

TEST(Befehl, AMissingProgramDoesNotStart)
{
    const Befehl::Ergebnis e
        = Befehl::Ausfuehren(QStringLiteral("gleisbuch-gibt-es-nicht"), {}, 10000);
    EXPECT_FALSE(e.gestartet);
    EXPECT_FALSE(e.ok());
}

TEST(Befehl, AProgramThatRunsTooLongIsKilled)
{
    const Befehl::Ergebnis e
        = Befehl::Ausfuehren(QStringLiteral("sleep"), {QStringLiteral("30")}, 300);
    EXPECT_TRUE(e.gestartet);
    EXPECT_TRUE(e.zeitUeberschritten);
    EXPECT_EQ(e.exitCode, -1);
    EXPECT_FALSE(e.ok());
}

TEST(Befehl, AKilledProgramHasNoExitCode)
{
    // $$ is the shell's own process ID, so sh dies by signal 9 well within the limit.
    const Befehl::Ergebnis e = Befehl::Ausfuehren(
        QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("kill -9 $$")}, 10000);
    EXPECT_TRUE(e.gestartet);
    EXPECT_FALSE(e.zeitUeberschritten);
    EXPECT_EQ(e.exitCode, -1);
}
