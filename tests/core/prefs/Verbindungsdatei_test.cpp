/*
 * Checks the connection file's encoder, decoder and disk writer against fixed bytes. The small
 * helpers build single fields by hand, while schreibe runs the real encoder on a Felder; the bytes
 * are then compared or handed to Lese. Lese answers with a stand, the number of whole fields and
 * their values, and the damaged inputs check stand and count together, since a partly read file
 * still hands over what it has. The last two cases leave the byte format: one covers the names
 * under which passwords are stored, the other writes real files in a temporary folder.
 */
#include "core/prefs/Verbindungsdatei.h"

#include "support/TestUmgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

using Verbindungsdatei::Felder;
using Verbindungsdatei::Lesestand;

namespace {

// Takes ints so that values such as 0xa0 can be listed without a cast at each call; the cast keeps
// the low eight bits.
QByteArray bytes(std::initializer_list<int> b)
{
    QByteArray out;
    for (int x : b)
        out.append(static_cast<char>(x));
    return out;
}

// One length byte, then the text. The length counts UTF-8 bytes, not characters, and fits up to
// 255; an empty text is the single byte 0.
QByteArray text(const QByteArray &utf8)
{
    return QByteArray(1, static_cast<char>(utf8.size())) + utf8;
}

// Shifts the most significant byte out first, so the result does not depend on the machine's byte
// order: 5.0f is 0x40a00000 and gives 40 a0 00 00.
QByteArray floatBytes(float f)
{
    const quint32 bits = std::bit_cast<quint32>(f);
    return bytes(
        {int(bits >> 24) & 0xff, int(bits >> 16) & 0xff, int(bits >> 8) & 0xff, int(bits) & 0xff});
}

// EXPECT rather than ASSERT, because googletest's ASSERT macros need a void function. After a
// refusal the test goes on with whatever out holds.
QByteArray schreibe(const Felder &f)
{
    QByteArray out;
    EXPECT_TRUE(Verbindungsdatei::Schreibe(f, out));
    return out;
}

} // namespace

// The byte layout, checked against bytes written by hand.
TEST(Verbindungsdatei, LayoutByteForByte)
{
    Felder f;
    f.typ = 5;
    f.pfad = QStringLiteral("/home/anna/Züge.rsd");
    f.name = QStringLiteral("trains");
    f.host = QStringLiteral("db.local");
    f.port = 5432;
    f.user = QStringLiteral("anna");
    // Set on purpose: the expected bytes end in a lone zero length, so a password that reached the
    // output would fail the comparison.
    f.password = QStringLiteral("never-written");

    // The path has 19 characters but a length byte of 20, because the ü takes two bytes.
    const QByteArray erwartet = bytes({0x40, 0xa0, 0x00, 0x00}) // 5.0f big-endian
        + text("/home/anna/Z\xc3\xbcge.rsd") + text("trains") + text("db.local")
        + bytes({0x45, 0xa9, 0xc0, 0x00}) // 5432.0f
        + text("anna") + bytes({0x00});
    EXPECT_EQ(schreibe(f), erwartet);
}

TEST(Verbindungsdatei, AllEmptyIsThirteenBytesWithEmptyPasswordField)
{
    const QByteArray b = schreibe(Felder());
    // Two floats of 4 bytes and five texts of one length byte each: 8 + 5 = 13.
    ASSERT_EQ(b.size(), 13);
    EXPECT_EQ(b.back(), '\0');
    EXPECT_EQ(b.left(4), floatBytes(0.0f));
}

TEST(Verbindungsdatei, RoundTrip)
{
    struct Fall
    {
        int typ;
        QString pfad, name, host;
        int port;
        QString user;
    };
    // The largest text one length byte can describe; the refusal case below starts one byte
    // higher.
    const QString lang255 = QString(85, QChar(0x20ac)); // 85 x 3 bytes = 255 bytes
    // The negative kind and port show that the sign survives the way through float, and 65535 that
    // a large port comes back exact.
    const Fall faelle[] = {
        {3, QStringLiteral("/data/Trains.rsd"), {}, {}, 0, {}},
        {5, QStringLiteral("/old/local.rsd"), QStringLiteral("sammlung"),
         QStringLiteral("192.168.1.20"), 5432, QStringLiteral("bahn")},
        {2, QStringLiteral("C:\\Users\\x\\Trains.rsd"), {}, {}, 65535, {}},
        {-1, {}, {}, {}, -5, {}},
        {7, lang255, lang255, lang255, 1, lang255},
    };
    for (const Fall &fall : faelle) {
        Felder f;
        f.typ = fall.typ;
        f.pfad = fall.pfad;
        f.name = fall.name;
        f.host = fall.host;
        f.port = fall.port;
        f.user = fall.user;
        const auto g = Verbindungsdatei::Lese(schreibe(f));
        EXPECT_EQ(g.stand, Lesestand::Vollstaendig);
        // The password counts as a field although it is empty, so a whole file always reports 7.
        EXPECT_EQ(g.anzahl, 7);
        EXPECT_EQ(g.felder.typ, fall.typ);
        EXPECT_EQ(g.felder.pfad, fall.pfad);
        EXPECT_EQ(g.felder.name, fall.name);
        EXPECT_EQ(g.felder.host, fall.host);
        EXPECT_EQ(g.felder.port, fall.port);
        EXPECT_EQ(g.felder.user, fall.user);
        EXPECT_TRUE(g.felder.password.isEmpty());
    }
}

TEST(Verbindungsdatei, TextOver255BytesIsRefusedNotCut)
{
    Felder f;
    // Only 128 characters, yet too long: the limit is on encoded bytes.
    f.pfad = QString(128, QChar(0xe4)); // 256 bytes in UTF-8
    // Filled beforehand so that a half-written result would show; a refusal must leave the
    // caller's bytes alone and report the offending text in zuLang.
    QByteArray out = "unchanged";
    QString zuLang;
    EXPECT_FALSE(Verbindungsdatei::Schreibe(f, out, &zuLang));
    EXPECT_EQ(out, "unchanged");
    EXPECT_EQ(zuLang, f.pfad);

    Felder g;
    g.user = QString(256, QLatin1Char('u'));
    EXPECT_FALSE(Verbindungsdatei::Schreibe(g, out, &zuLang));
    EXPECT_EQ(zuLang, g.user);
}

TEST(Verbindungsdatei, FloatsAreTruncatedTowardZero)
{
    // Values where the ways of rounding differ: rounding to nearest would give 5 and -5433, and
    // rounding down would also give -5433.
    const QByteArray b = floatBytes(4.9f) + text("") + text("") + text("") + floatBytes(-5432.7f)
        + text("") + text("");
    const auto g = Verbindungsdatei::Lese(b);
    EXPECT_EQ(g.stand, Lesestand::Vollstaendig);
    EXPECT_EQ(g.felder.typ, 4);
    EXPECT_EQ(g.felder.port, -5432);
}

TEST(Verbindungsdatei, PasswordFieldOfAnOlderFileIsRead)
{
    // Put together by hand, because Schreibe leaves the password field empty and could not produce
    // such a file.
    const QByteArray b = floatBytes(5) + text("") + text("db") + text("host") + floatBytes(5432)
        + text("user") + text("s3cret");
    const auto g = Verbindungsdatei::Lese(b);
    EXPECT_EQ(g.stand, Lesestand::Vollstaendig);
    EXPECT_EQ(g.felder.password, QStringLiteral("s3cret"));
}

// A file cut at any point keeps the fields that were read whole and nothing of the one cut.
TEST(Verbindungsdatei, TruncatedAtEveryLength)
{
    Felder f;
    f.typ = 5;
    f.pfad = QStringLiteral("/p.rsd");
    f.name = QStringLiteral("nm");
    f.host = QStringLiteral("hst");
    f.port = 5432;
    f.user = QStringLiteral("usr");
    const QByteArray voll = schreibe(f);
    // End offset of each field: kind 4, path 4+7, name +3, host +4, port +4, user +4, pw +1.
    const int ende[] = {4, 11, 14, 18, 22, 26, 27};
    ASSERT_EQ(voll.size(), 27);
    for (int n = 0; n < voll.size(); ++n) {
        const auto g = Verbindungsdatei::Lese(voll.left(n));
        // Counts the fields that end at or before the cut. With n = 17 the ends 4, 11 and 14 fit
        // but 18 does not, so three fields are expected and the host, short of one byte, stays
        // empty.
        int erwartet = 0;
        while (erwartet < 7 && ende[erwartet] <= n)
            ++erwartet;
        SCOPED_TRACE(n);
        EXPECT_EQ(g.stand, Lesestand::Abgebrochen);
        EXPECT_EQ(g.anzahl, erwartet);
        // Fields after the cut keep their defaults, 0 or the empty string.
        EXPECT_EQ(g.felder.typ, erwartet >= 1 ? 5 : 0);
        EXPECT_EQ(g.felder.pfad, erwartet >= 2 ? f.pfad : QString());
        EXPECT_EQ(g.felder.name, erwartet >= 3 ? f.name : QString());
        EXPECT_EQ(g.felder.host, erwartet >= 4 ? f.host : QString());
        EXPECT_EQ(g.felder.port, erwartet >= 5 ? 5432 : 0);
        EXPECT_EQ(g.felder.user, erwartet >= 6 ? f.user : QString());
    }
    // Bytes past the seventh field are ignored.
    const auto g = Verbindungsdatei::Lese(voll + "trailing");
    EXPECT_EQ(g.stand, Lesestand::Vollstaendig);
    EXPECT_EQ(g.felder.user, f.user);
}

TEST(Verbindungsdatei, GarbageStopsAtTheFirstBadField)
{
    struct Fall
    {
        const char *name;
        QByteArray daten;
        int anzahl;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The count is the number of good fields before the bad one. 3e9 and -1e10 lie outside a
    // 32-bit int, a lone c3 is a UTF-8 lead byte without its follower, and the length 200 has just
    // 20 bytes behind it. The text file fails at once, because its first four characters "[Dat"
    // read as a float are about 5.5e16.
    const Fall faelle[] = {
        {"NaN kind", floatBytes(nan) + text("") + text("") + text(""), 0},
        {"infinite kind", floatBytes(-inf), 0},
        {"kind beyond int", floatBytes(3e9f) + text(""), 0},
        {"port beyond int", floatBytes(3) + text("/a") + text("") + text("") + floatBytes(-1e10f),
         4},
        {"path not UTF-8", floatBytes(3) + text("\xff\xfe/x"), 1},
        {"host not UTF-8", floatBytes(3) + text("") + text("") + text("\xc3"), 3},
        {"length past end", floatBytes(3) + bytes({200}) + QByteArray(20, 'a'), 1},
        {"text file", QByteArray("[Database]\npath=/home/x/Trains.rsd\n"), 0},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto g = Verbindungsdatei::Lese(fall.daten);
        EXPECT_EQ(g.stand, Lesestand::Abgebrochen);
        EXPECT_EQ(g.anzahl, fall.anzahl);
    }
}

// Equal values must give equal names, or a stored password would not be found again. The last pair
// is one that plain joining would mix up: user "a@" with host "b" and user "a" with host "@b" both
// give "a@@b".
TEST(Verbindungsdatei, CredentialNamesDifferPerConnection)
{
    using Verbindungsdatei::SchluesselbundName;
    const QString a
        = SchluesselbundName(QStringLiteral("h"), 5432, QStringLiteral("db"), QStringLiteral("u"));
    EXPECT_EQ(
        a,
        SchluesselbundName(QStringLiteral("h"), 5432, QStringLiteral("db"), QStringLiteral("u")));
    EXPECT_NE(
        a,
        SchluesselbundName(QStringLiteral("h"), 5433, QStringLiteral("db"), QStringLiteral("u")));
    EXPECT_NE(
        a,
        SchluesselbundName(QStringLiteral("h2"), 5432, QStringLiteral("db"), QStringLiteral("u")));
    EXPECT_NE(
        a,
        SchluesselbundName(QStringLiteral("h"), 5432, QStringLiteral("db2"), QStringLiteral("u")));
    EXPECT_NE(
        a,
        SchluesselbundName(QStringLiteral("h"), 5432, QStringLiteral("db"), QStringLiteral("u2")));
    // Separators inside the values cannot make two connections meet.
    EXPECT_NE(
        SchluesselbundName(QStringLiteral("b"), 1, QStringLiteral("c"), QStringLiteral("a@")),
        SchluesselbundName(QStringLiteral("@b"), 1, QStringLiteral("c"), QStringLiteral("a")));
}

TEST(Verbindungsdatei, WriteThroughSaveFileAndProtection)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("neu/Gleisbuch.ini"));
    // A missing folder is made.
    ASSERT_TRUE(Verbindungsdatei::SchreibeDatei(pfad, "abc"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "abc");
    f.close();

    // A write-protected file stays as it was.
    QFile::setPermissions(pfad, QFileDevice::ReadOwner);
    // On POSIX a rename over a read-only file needs rights on the folder alone, so the refusal has
    // to take the file's own permissions into account.
    EXPECT_FALSE(Verbindungsdatei::SchreibeDatei(pfad, "xyz"));
    QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "abc");
    f.close();

    // A write-protected folder takes no new file.
    const QString ordner = dir.filePath(QStringLiteral("zu"));
    QDir().mkpath(ordner);
    // The execute right stays so that the folder can still be searched. Without it the exists
    // check below would say no even if a file had been made.
    QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(Verbindungsdatei::SchreibeDatei(ordner + QStringLiteral("/Gleisbuch.ini"), "x"));
    EXPECT_FALSE(QFileInfo::exists(ordner + QStringLiteral("/Gleisbuch.ini")));
    QFile::setPermissions(ordner,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
