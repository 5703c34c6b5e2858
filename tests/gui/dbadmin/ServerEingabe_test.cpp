/*
 * Checks the server entry window against the connection fields in GlobaleDaten. A window reads
 * them when it is built, writes them back on OK and leaves them alone on Cancel or Escape, so a
 * test sets the fields first and builds the window afterwards. Text is entered as key events, so
 * that the window's own key handling and length limit take part.
 */
#include "core/opening/DBWechsel.h"
#include "core/opening/DBWechselServer.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Verbindungsfelder.h"
#include "gui/dbadmin/ServerEingabe.h"
#include "support/TestUmgebung.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// The fields are global and outlive a window, hence the reset both before and after a test.
class ServerEingabeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        DBWechsel::VergissLoginVersuch();
    }
    void TearDown() override { TestUmgebung::Zuruecksetzen(); }

    static void setzeFelder()
    {
        DBWechsel::InVerbindungsfelder({QStringLiteral("sammlung"), QStringLiteral("db.local"),
                                        5432, QStringLiteral("anna"), QStringLiteral("geheim")});
    }

    // The Delete key matters for an empty text: keyClicks then sends nothing, and without it the
    // old content would stay.
    static void tippe(QLineEdit *feld, const QString &text)
    {
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, text);
    }
};

TEST_F(ServerEingabeTest, StartsWithTheConnectionFields)
{
    {
        // Built in a block of its own, before the fields are set, to show the empty state; an
        // unset port appears as 0, not as an empty text.
        ServerEingabe d;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Enter Server data"));
        EXPECT_EQ(d.size(), QSize(260, 223));
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(d.Name()->text().isEmpty());
        EXPECT_EQ(d.Port()->text(), QStringLiteral("0"));
        EXPECT_TRUE(d.Passwort()->text().isEmpty());
    }
    setzeFelder();
    ServerEingabe d;
    EXPECT_EQ(d.Name()->text(), QStringLiteral("sammlung"));
    EXPECT_EQ(d.Host()->text(), QStringLiteral("db.local"));
    EXPECT_EQ(d.Port()->text(), QStringLiteral("5432"));
    EXPECT_EQ(d.User()->text(), QStringLiteral("anna"));
    EXPECT_EQ(d.Passwort()->text(), QStringLiteral("geheim"));
    // The password is never shown, also when filled in by the program.
    EXPECT_EQ(d.Passwort()->echoMode(), QLineEdit::Password);
    // In password mode displayText returns the mask characters, while text still returns the real
    // value.
    EXPECT_NE(d.Passwort()->displayText(), QStringLiteral("geheim"));
    EXPECT_FALSE(d.GetOKGedrueckt());
}

TEST_F(ServerEingabeTest, OkStoresWhatWasTyped)
{
    setzeFelder();
    ServerEingabe d;
    d.show();
    tippe(d.Name(), QStringLiteral("neu"));
    tippe(d.Host(), QStringLiteral("127.0.0.1"));
    // The fraction is cut off, not rounded: 5433.9 is stored as 5433, where rounding would give
    // 5434.
    tippe(d.Port(), QStringLiteral("5433.9"));
    tippe(d.User(), QStringLiteral("bert"));
    tippe(d.Passwort(), QStringLiteral("pw2"));
    QTest::mouseClick(d.OK(), Qt::LeftButton);
    EXPECT_TRUE(d.GetOKGedrueckt());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(GlobaleDaten::DatenbankName, QStringLiteral("neu"));
    EXPECT_EQ(GlobaleDaten::DatenbankHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(GlobaleDaten::DatenbankPort, 5433);
    EXPECT_EQ(GlobaleDaten::DatenbankUserName, QStringLiteral("bert"));
    EXPECT_EQ(GlobaleDaten::DatenbankPassword, QStringLiteral("pw2"));
}

TEST_F(ServerEingabeTest, ReturnIsOkAndAllEmptyIsAccepted)
{
    setzeFelder();
    ServerEingabe d;
    d.show();
    for (QLineEdit *f : {d.Name(), d.Host(), d.Port(), d.User(), d.Passwort()})
        tippe(f, QString());
    // Return is pressed inside a field and still has to reach OK. The emptied port is stored as 0.
    QTest::keyClick(d.Passwort(), Qt::Key_Return);
    EXPECT_TRUE(d.GetOKGedrueckt());
    EXPECT_TRUE(GlobaleDaten::DatenbankName.isEmpty());
    EXPECT_TRUE(GlobaleDaten::DatenbankHost.isEmpty());
    EXPECT_EQ(GlobaleDaten::DatenbankPort, 0);
    EXPECT_TRUE(GlobaleDaten::DatenbankPassword.isEmpty());
}

TEST_F(ServerEingabeTest, CancelAndEscapeLeaveTheFieldsAlone)
{
    setzeFelder();
    // The fields are not set again for the second round, so it also depends on the first one
    // having written nothing.
    for (bool escape : {false, true}) {
        ServerEingabe d;
        d.show();
        tippe(d.Name(), QStringLiteral("anders"));
        tippe(d.Passwort(), QStringLiteral("x"));
        if (escape)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            QTest::mouseClick(d.Abbrechen(), Qt::LeftButton);
        EXPECT_FALSE(d.GetOKGedrueckt());
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(GlobaleDaten::DatenbankName, QStringLiteral("sammlung"));
        EXPECT_EQ(GlobaleDaten::DatenbankPassword, QStringLiteral("geheim"));
    }
    // A new window reads the fields again and must not bring back the discarded text.
    ServerEingabe wieder;
    EXPECT_EQ(wieder.Name()->text(), QStringLiteral("sammlung"));
}

TEST_F(ServerEingabeTest, TypingStopsAt250Characters)
{
    ServerEingabe d;
    d.show();
    for (QLineEdit *f : {d.Name(), d.Host(), d.Port(), d.User(), d.Passwort()}) {
        // One key more than fits: the 251st is dropped and 250 characters remain.
        tippe(f, QString(251, QLatin1Char('a')));
        EXPECT_EQ(f->text().size(), 250);
    }
    // A longer value held by the program is shown whole.
    DBWechsel::InVerbindungsfelder({QString(300, QLatin1Char('n')), {}, 0, {}, {}});
    ServerEingabe lang;
    EXPECT_EQ(lang.Name()->text().size(), 300);
}
