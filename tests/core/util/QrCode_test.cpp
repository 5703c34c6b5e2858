/*
 * Checks QrCode from its tables up to finished symbols: capacities, error correction, segment
 * bits, the choice of version, level and mask, the drawn matrix, and pictures read back by zbar.
 * Expected values are either literal figures or worked out a second time here, as the penalty
 * score and the number of characters that fill a version are. Most tests go through a helper that
 * calls makeSegments and then encodeSegments, while encodeText takes the whole way to a picture
 * and reports refused texts. Tests that compare those reports reset TestUmgebung first, and the
 * zbar tests skip themselves when the program is not installed.
 */
#include "core/util/QrCode.h"

#include "support/TestUmgebung.h"
#include "support/ZBarLeser.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using ECC = QrCode::ECC;
using Mode = QrCode::modeValues;

// Indexes by the enum's value, so it relies on ECC running from L = 0 over M and Q to H = 3. The
// tests that cast a loop counter to ECC rely on the same order.
const char *levelName(ECC level)
{
    static const char *names[] = {"L", "M", "Q", "H"};
    return names[int(level)];
}

QString bitText(const std::vector<bool> &bits)
{
    QString s;
    for (bool b : bits)
        s += b ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Encodes without the picture and the message; fails the test when the text is refused.
QrCode encode(const QString &text, ECC level, int forcedMask = -1)
{
    QrCode qr;
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot stand in
    // a function that returns one. A forcedMask of -1 leaves the choice of the mask to the
    // encoder.
    EXPECT_TRUE(qr.makeSegments(text));
    EXPECT_TRUE(qr.encodeSegments(level, forcedMask)) << text.left(40).toStdString();
    return qr;
}

// ---------------------------------------------------------------- tables

TEST(QrCodeTabellen, RawModulesAndDataCodewordsMatchTheStandard)
{
    struct Fall
    {
        int version;
        int raw;
        std::array<int, 4> data; // L, M, Q, H
    };
    // The raw figure counts modules, including remainder bits that fill no codeword: version 2 has
    // 359 = 44 * 8 + 7. The data figures are codewords left once error correction is taken off.
    const Fall faelle[] = {
        {1, 208, {19, 16, 13, 9}},
        {2, 359, {34, 28, 22, 16}},
        {5, 1079, {108, 86, 62, 46}},
        {6, 1383, {136, 108, 76, 60}},
        {7, 1568, {156, 124, 88, 66}},
        {10, 2768, {274, 216, 154, 122}},
        {40, 29648, {2956, 2334, 1666, 1276}},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(QrCode::getNumRawDataModules(f.version), f.raw) << f.version;
        for (int l = 0; l < 4; ++l) {
            EXPECT_EQ(QrCode::getNumDataCodewords(f.version, ECC(l)), f.data[std::size_t(l)])
                << "version " << f.version << " level " << levelName(ECC(l));
        }
    }
}

TEST(QrCodeTabellen, BlocksShareTheCodewordsOfEveryVersionAndLevel)
{
    for (int v = 1; v <= 40; ++v) {
        // The division drops the remainder bits, since only whole codewords are shared out among
        // the blocks.
        const int rawCodewords = QrCode::getNumRawDataModules(v) / 8;
        for (int l = 0; l < 4; ++l) {
            const int blocks = QrCode::getNUM_ERROR_CORRECTION_BLOCKS(ECC(l), v);
            const int ecc = QrCode::getECC_CODEWORDS_PER_BLOCK(ECC(l), v);
            ASSERT_GE(blocks, 1);
            ASSERT_GE(ecc, 7);
            ASSERT_LE(ecc, 30);
            // Short and long blocks differ by one data codeword, and all carry data.
            EXPECT_GT(rawCodewords / blocks - ecc, 0) << v << levelName(ECC(l));
            // A higher level never holds more data.
            if (l > 0) {
                EXPECT_LT(QrCode::getNumDataCodewords(v, ECC(l)),
                          QrCode::getNumDataCodewords(v, ECC(l - 1)));
            }
        }
    }
}

// Each text fills its version to the last character, so one more must need the next version.
// Version 1 at M has 16 data codewords, or 128 bits; 4 for the mode and 8 for the count leave 116,
// which hold 14 bytes, and a fifteenth moves the text to version 2.
TEST(QrCodeTabellen, CapacityInCharactersMatchesThePublishedFigures)
{
    struct Fall
    {
        int version;
        ECC level;
        QChar zeichen;
        int kapazitaet;
    };
    const Fall faelle[] = {
        {1, ECC::M, QLatin1Char('a'), 14},    {2, ECC::M, QLatin1Char('a'), 26},
        {3, ECC::M, QLatin1Char('a'), 42},    {10, ECC::M, QLatin1Char('a'), 213},
        {20, ECC::M, QLatin1Char('a'), 666},  {40, ECC::M, QLatin1Char('a'), 2331},
        {40, ECC::L, QLatin1Char('a'), 2953}, {40, ECC::H, QLatin1Char('a'), 1273},
        {1, ECC::H, QLatin1Char('7'), 17},    {40, ECC::L, QLatin1Char('7'), 7089},
        {1, ECC::H, QLatin1Char('Z'), 10},    {40, ECC::L, QLatin1Char('Z'), 4296},
        {1, ECC::H, QChar(0x6F22), 4},        {40, ECC::L, QChar(0x6F22), 1817},
    };
    for (const Fall &f : faelle) {
        const QString passt(f.kapazitaet, f.zeichen);
        QrCode qr;
        ASSERT_TRUE(qr.makeSegments(passt));
        ASSERT_TRUE(qr.encodeSegments(f.level)) << f.version;
        EXPECT_EQ(qr.version(), f.version) << f.kapazitaet;
        // A full symbol leaves no room for a higher level, so the level asked for has to come back
        // unchanged.
        EXPECT_EQ(qr.errorCorrectionLevel(), f.level) << f.kapazitaet;

        QrCode zuViel;
        if (f.version == 40) {
            // 7090 digits are refused before any bits are made.
            EXPECT_FALSE(zuViel.makeSegments(passt + f.zeichen) && zuViel.encodeSegments(f.level));
            // The refusal may come from either step, and the object must be left without a symbol
            // in both cases.
            EXPECT_EQ(zuViel.size(), 0);
        } else {
            ASSERT_TRUE(zuViel.makeSegments(passt + f.zeichen));
            ASSERT_TRUE(zuViel.encodeSegments(f.level));
            // Just the version is checked here: the larger symbol may have room enough for the
            // level to be raised.
            EXPECT_EQ(zuViel.version(), f.version + 1);
        }
    }
}

TEST(QrCodeTabellen, FormatAndVersionInformation)
{
    // In the format bits M is 00, so M with mask 0 has five zero data bits and zero check bits,
    // and the result is the standard's bare XOR pattern. The other levels show that the format
    // bits do not follow the enum's order.
    EXPECT_EQ(QrCode::formatInformation(ECC::M, 0), 0x5412);
    EXPECT_EQ(QrCode::formatInformation(ECC::L, 0), 0x77C4);
    EXPECT_EQ(QrCode::formatInformation(ECC::Q, 0), 0x355F);
    EXPECT_EQ(QrCode::formatInformation(ECC::H, 0), 0x1689);
    EXPECT_EQ(QrCode::formatInformation(ECC::L, 7), 0x6976);
    EXPECT_EQ(QrCode::formatInformation(ECC::H, 7), 0x083B);
    // The version stands in the six bits above twelve check bits: 0x07C94 starts with 7, and
    // 0x15683 with 0x15, which is 21.
    EXPECT_EQ(QrCode::versionInformation(7), 0x07C94);
    EXPECT_EQ(QrCode::versionInformation(8), 0x085BC);
    EXPECT_EQ(QrCode::versionInformation(21), 0x15683);
    EXPECT_EQ(QrCode::versionInformation(40), 0x28C69);
}

TEST(QrCodeTabellen, AlignmentPatternPositions)
{
    EXPECT_TRUE(QrCode::getAlignmentPatternPositions(1).isEmpty());
    EXPECT_EQ(QrCode::getAlignmentPatternPositions(2), QList<int>({6, 18}));
    EXPECT_EQ(QrCode::getAlignmentPatternPositions(7), QList<int>({6, 22, 38}));
    EXPECT_EQ(QrCode::getAlignmentPatternPositions(22), QList<int>({6, 26, 50, 74, 98}));
    // The last position is the symbol's size less 7, here 145 - 7 = 138. Positions after the first
    // gap are evenly spaced, so any unevenness falls into that gap: 28 against 26 here, and 18
    // against 26 at version 36.
    EXPECT_EQ(QrCode::getAlignmentPatternPositions(32), QList<int>({6, 34, 60, 86, 112, 138}));
    EXPECT_EQ(QrCode::getAlignmentPatternPositions(36), QList<int>({6, 24, 50, 76, 102, 128, 154}));
    EXPECT_EQ(QrCode::getAlignmentPatternPositions(40), QList<int>({6, 30, 58, 86, 114, 142, 170}));
}

// ---------------------------------------------------------------- error correction

uint8_t alphaPower(int k)
{
    // Doubles its way through the field of 256 elements. When bit 7 was set before the shift,
    // 0x11D brings the value back below 256: 128 becomes 256 ^ 285 = 29, the eighth power.
    int v = 1;
    for (int i = 0; i < k; ++i)
        v = (v << 1) ^ ((v >> 7) * 0x11D);
    return uint8_t(v);
}

// The leading coefficient, which is 1, is not stored, so degree seven gives seven values from the
// highest power down. The last is the product of the powers 0 to 6, and 0 + 1 + ... + 6 = 21.
TEST(QrCodeReedSolomon, GeneratorPolynomialOfDegreeSeven)
{
    const std::vector<uint8_t> expected
        = {alphaPower(87),  alphaPower(229), alphaPower(146), alphaPower(149),
           alphaPower(238), alphaPower(102), alphaPower(21)};
    EXPECT_EQ(QrCode::reedSolomonComputeDivisor(7), expected);
}

// Eleven alphanumeric characters need 4 + 9 + 61 = 74 bits, which the terminator and zero bits
// bring to ten codewords. The alternating 236 and 17 then fill the block to its 16.
TEST(QrCodeReedSolomon, RemainderOfAVersionOneMediumBlock)
{
    // "HELLO WORLD" as version 1 at level M.
    const std::vector<uint8_t> data
        = {32, 91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17, 236, 17, 236, 17};
    const std::vector<uint8_t> ecc = {196, 35, 39, 119, 235, 215, 231, 226, 93, 23};
    EXPECT_EQ(QrCode::reedSolomonComputeRemainder(data, QrCode::reedSolomonComputeDivisor(10)),
              ecc);
    // Version 1 at M is a single block, so interleaving changes nothing: the 16 data codewords
    // come first and the 10 for error correction follow.
    const std::vector<uint8_t> all = QrCode::addEccAndInterleave(data, 1, ECC::M);
    ASSERT_EQ(all.size(), 26u);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), all.begin()));
    EXPECT_TRUE(std::equal(ecc.begin(), ecc.end(), all.begin() + 16));
}

TEST(QrCodeReedSolomon, InterleavingTakesCodewordsColumnByColumn)
{
    // Version 5 at Q: two blocks of 15 and two of 16 data codewords, 18 EC codewords each.
    std::vector<uint8_t> data(62);
    // Numbering the bytes from 1 makes each value tell its place in the input. The blocks then
    // hold 1 to 15, 16 to 30, 31 to 46 and 47 to 62.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i + 1);
    const std::vector<uint8_t> all = QrCode::addEccAndInterleave(data, 5, ECC::Q);
    ASSERT_EQ(all.size(), std::size_t(QrCode::getNumRawDataModules(5) / 8));
    EXPECT_EQ(std::vector<uint8_t>(all.begin(), all.begin() + 8),
              std::vector<uint8_t>({1, 16, 31, 47, 2, 17, 32, 48}));
    // After the 15th column only the long blocks have data left.
    EXPECT_EQ(std::vector<uint8_t>(all.begin() + 60, all.begin() + 62),
              std::vector<uint8_t>({46, 62}));
    const auto divisor = QrCode::reedSolomonComputeDivisor(18);
    const auto ecc1
        = QrCode::reedSolomonComputeRemainder({data.begin(), data.begin() + 15}, divisor);
    // The fourth block starts after 15 + 15 + 16 = 46 data codewords. The remainder is taken over
    // each block by itself, before anything is interleaved.
    const auto ecc4 = QrCode::reedSolomonComputeRemainder({data.begin() + 46, data.end()}, divisor);
    // Error correction begins after the 62 data codewords and is interleaved over the four blocks
    // as well, so index 62 belongs to the first block, 65 to the fourth, and the very last
    // codeword is the fourth block's eighteenth.
    EXPECT_EQ(all[62], ecc1[0]);
    EXPECT_EQ(all[65], ecc4[0]);
    EXPECT_EQ(all.back(), ecc4.back());
}

// ---------------------------------------------------------------- segments

TEST(QrCodeSegment, ModeAndBitsOfEachKindOfText)
{
    struct Fall
    {
        QString text;
        Mode mode;
        int numChars;
        QString bits;
    };
    // The bits are the characters alone, without mode and count. Digits go in threes of ten bits,
    // so 01234567 becomes 012, 345 and a leftover 67 in seven bits; a single leftover digit takes
    // four. Alphanumeric pairs are first * 45 + second in eleven bits: A is 10 and C is 12, which
    // makes 462, and a lone last character takes six.
    const Fall faelle[] = {
        {QString(), Mode::numeric, 0, QString()},
        {QStringLiteral("01234567"), Mode::numeric, 8,
         QStringLiteral("0000001100"
                        "0101011001"
                        "1000011")},
        {QStringLiteral("0"), Mode::numeric, 1, QStringLiteral("0000")},
        {QStringLiteral("12"), Mode::numeric, 2, QStringLiteral("0001100")},
        {QStringLiteral("AC-42"), Mode::alphanumeric, 5,
         QStringLiteral("00111001110"
                        "11100111001"
                        "000010")},
        {QStringLiteral("HELLO WORLD 12 $%*+-./:"), Mode::alphanumeric, 23, QString()},
        {QStringLiteral("HELLO WORLd"), Mode::byte, 11, QString()},
        {QStringLiteral("gleisbuch://"), Mode::byte, 12, QString()},
        {QString(QChar(0xE4)), Mode::byte, 1, QStringLiteral("11100100")},
        {QString::fromUtf8("\xE7\x82\xB9\xE8\x8C\x97"), Mode::kanji, 2,
         QStringLiteral("0110110011111"
                        "1101010101010")},
    };
    for (const Fall &f : faelle) {
        QrCode qr;
        ASSERT_TRUE(qr.makeSegments(f.text));
        EXPECT_EQ(qr.mode(), f.mode) << f.text.toStdString();
        EXPECT_EQ(qr.getNumChars(), f.numChars) << f.text.toStdString();
        EXPECT_EQ(qr.eciAssignment(), 0);
        // No bits given for a text means that they are not compared, except for the empty text,
        // which must really produce none.
        if (!f.bits.isEmpty() || f.text.isEmpty()) {
            EXPECT_EQ(bitText(qr.data()), f.bits) << f.text.toStdString();
        }
    }
}

TEST(QrCodeSegment, ModeIndicatorsAndCountFieldWidths)
{
    struct Fall
    {
        Mode mode;
        int indicator;
        std::array<int, 3> breiten; // versions 1-9, 10-26, 27-40
    };
    const Fall faelle[] = {{Mode::numeric, 0b0001, {10, 12, 14}},
                           {Mode::alphanumeric, 0b0010, {9, 11, 13}},
                           {Mode::byte, 0b0100, {8, 16, 16}},
                           {Mode::kanji, 0b1000, {8, 10, 12}},
                           {Mode::eci, 0b0111, {0, 0, 0}}};
    for (const Fall &f : faelle) {
        EXPECT_EQ(QrCode::getModeBits(f.mode), f.indicator);
        // Both ends of each range are tried, because the width changes between versions 9 and 10
        // and again between 26 and 27.
        for (int v : {1, 9})
            EXPECT_EQ(QrCode::getNumCharCountBits(f.mode, v), f.breiten[0]) << v;
        for (int v : {10, 26})
            EXPECT_EQ(QrCode::getNumCharCountBits(f.mode, v), f.breiten[1]) << v;
        for (int v : {27, 40})
            EXPECT_EQ(QrCode::getNumCharCountBits(f.mode, v), f.breiten[2]) << v;
    }
}

TEST(QrCodeSegment, TextBeyondIsoLatin1IsUtf8AnnouncedByItsEci)
{
    // Euro sign and Greek: not ISO 8859-1, not all kanji.
    const QString text = QString::fromUtf8("gleisbuch://\xE2\x82\xAC 5 \xCE\xA9");
    QrCode qr;
    ASSERT_TRUE(qr.makeSegments(text));
    EXPECT_EQ(qr.mode(), Mode::byte);
    EXPECT_EQ(qr.eciAssignment(), QrCode::EciUtf8);
    // In byte mode the count is that of the encoded bytes: this text has 17 characters but 20
    // bytes, as the euro sign takes three and the Greek letter two.
    EXPECT_EQ(qr.getNumChars(), text.toUtf8().size());
    EXPECT_EQ(qr.data().size(), std::size_t(text.toUtf8().size()) * 8);
    // ECI designator (4 + 8 bits) ahead of mode and count.
    EXPECT_EQ(qr.getTotalBits(1), 12 + 4 + 8 + qint64(qr.data().size()));
}

TEST(QrCodeSegment, LatinOneTextStaysOneBytePerCharacterEvenWhenShiftJisCouldCarryIt)
{
    // The degree and section signs exist in Shift JIS, but ISO 8859-1 is what readers expect.
    const QString text = QString(QChar(0xB0)) + QChar(0xA7);
    QrCode qr;
    ASSERT_TRUE(qr.makeSegments(text));
    EXPECT_EQ(qr.mode(), Mode::byte);
    // The two bytes are 0xB0 and 0xA7, the characters' own ISO 8859-1 codes; as kanji the text
    // would have taken 2 * 13 = 26 bits.
    EXPECT_EQ(bitText(qr.data()), QStringLiteral("1011000010100111"));
}

// ---------------------------------------------------------------- version and level

TEST(QrCodeVersion, SmallestVersionAndRaisedLevel)
{
    struct Fall
    {
        QString text;
        ECC requested;
        int version;
        ECC level;
    };
    // The smallest version is found for the requested level first, and then the level rises as far
    // as that version allows. The link with 12 is 14 bytes, or 124 bits, and fits the 128 of
    // version 1 at M, but not the 104 at Q. With 123 it needs 132 bits and goes to version 2,
    // where Q holds 176 and H just 128, so the result is Q.
    const Fall faelle[] = {
        {QString(), ECC::M, 1, ECC::H},
        {QString(), ECC::L, 1, ECC::H},
        {QStringLiteral("gleisbuch://"), ECC::M, 1, ECC::M},
        {QStringLiteral("gleisbuch://1"), ECC::M, 1, ECC::M},
        {QStringLiteral("gleisbuch://12"), ECC::M, 1, ECC::M},
        {QStringLiteral("gleisbuch://123"), ECC::M, 2, ECC::Q},
        {QStringLiteral("gleisbuch://12345678"), ECC::M, 2, ECC::Q},
        {QStringLiteral("gleisbuch://123456789"), ECC::M, 2, ECC::M},
        {QStringLiteral("gleisbuch://12345678901234"), ECC::M, 2, ECC::M},
        {QStringLiteral("gleisbuch://123456789012345"), ECC::M, 3, ECC::Q},
        {QStringLiteral("gleisbuch://12345678901234567890"), ECC::M, 3, ECC::Q},
        {QStringLiteral("gleisbuch://123456789012345678901"), ECC::M, 3, ECC::M},
        {QStringLiteral("gleisbuch://123456789012345678901234567890"), ECC::M, 3, ECC::M},
        {QStringLiteral("gleisbuch://"), ECC::L, 1, ECC::M},
        {QStringLiteral("gleisbuch://"), ECC::H, 2, ECC::H},
        {QStringLiteral("HELLO WORLD"), ECC::M, 1, ECC::Q},
        {QStringLiteral("HELLO WORLD"), ECC::H, 2, ECC::H},
    };
    for (const Fall &f : faelle) {
        const QrCode qr = encode(f.text, f.requested);
        EXPECT_EQ(qr.version(), f.version) << f.text.toStdString();
        EXPECT_EQ(qr.errorCorrectionLevel(), f.level) << f.text.toStdString();
        EXPECT_EQ(qr.size(), f.version * 4 + 17);
    }
}

// ---------------------------------------------------------------- refused texts

class QrCodeZuLang : public ::testing::Test
{
protected:
    // The tests compare the complete list of messages, so it must not hold any from an earlier
    // test.
    void SetUp() override { TestUmgebung::Zuruecksetzen(); }
};

TEST_F(QrCodeZuLang, TextsThatNoVersionHoldsAreReportedWithABlankPicture)
{
    struct Fall
    {
        const char *name;
        QString text;
        ECC level;
    };
    // The first five cases are one character over what version 40 holds: the link's 12 bytes and
    // 2320 umlauts make 2332, where 2331 fit at M. The 800 euro signs look short but are 2400
    // bytes in UTF-8.
    const Fall faelle[] = {
        {"2332 bytes at M", QString(2332, QLatin1Char('a')), ECC::M},
        {"2954 bytes at L", QString(2954, QLatin1Char('a')), ECC::L},
        {"7090 digits", QString(7090, QLatin1Char('1')), ECC::L},
        {"1818 kanji", QString(1818, QChar(0x6F22)), ECC::L},
        {"2320 umlauts after the link", QStringLiteral("gleisbuch://") + QString(2320, QChar(0xE4)),
         ECC::M},
        {"utf-8 beyond version 40", QString(800, QChar(0x20AC)), ECC::M},
        {"five million characters", QString(5'000'000, QLatin1Char('x')), ECC::M},
    };
    for (const Fall &f : faelle) {
        TestUmgebung::Zuruecksetzen();
        QrCode qr;
        // Starts at another size, so the white 40 x 40 picture expected below can only come from
        // encodeText replacing it.
        QImage picture(7, 7, QImage::Format_RGB32);
        EXPECT_FALSE(qr.encodeText(f.text, f.level, picture)) << f.name;
        // Comparing the whole list also catches a message that is reported twice.
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
                  QStringList {QStringLiteral("Segment too long")})
            << f.name;
        EXPECT_EQ(qr.size(), 0) << f.name;
        EXPECT_EQ(qr.version(), 0) << f.name;
        EXPECT_FALSE(qr.getModule(0, 0));
        // The size is asserted before the loops, which would otherwise read pixels outside the
        // picture.
        ASSERT_EQ(picture.size(), QSize(40, 40)) << f.name;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(picture.pixel(x, y), qRgb(255, 255, 255)) << f.name;
        }
    }
}

TEST_F(QrCodeZuLang, TheLargestTextsStillFitVersionForty)
{
    // 12 bytes of link and 2319 umlauts of one byte each make 2331, exactly the capacity of
    // version 40 at M.
    const QString link = QStringLiteral("gleisbuch://") + QString(2319, QChar(0xE4));
    QrCode qr;
    QImage picture;
    EXPECT_TRUE(qr.encodeText(link, ECC::M, picture));
    EXPECT_EQ(qr.version(), 40);
    EXPECT_EQ(qr.errorCorrectionLevel(), ECC::M);
    // 177 modules and two of margin on each side, at ten pixels each, make 1810 pixels.
    EXPECT_EQ(picture.size(), QSize((177 + 4) * 10, (177 + 4) * 10));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());

    // An object can be used again after a refusal.
    EXPECT_FALSE(qr.encodeText(link + QLatin1Char('x'), ECC::M, picture));
    EXPECT_TRUE(qr.encodeText(QStringLiteral("gleisbuch://1"), ECC::M, picture));
    EXPECT_EQ(qr.version(), 1);
}

// ---------------------------------------------------------------- matrix and picture

int formatBitsAt(const QrCode &qr, bool secondCopy)
{
    const int s = qr.size();
    int bits = 0;
    auto put = [&](int i, int x, int y) { bits |= int(qr.getModule(x, y)) << i; };
    if (!secondCopy) {
        // Bit 0 is the lowest. The first copy bends around the top left finder: down column 8,
        // then left along row 8. Row 6 and column 6 belong to the timing patterns, so bit 6 jumps
        // to row 7 and bit 9 to column 5.
        for (int i = 0; i <= 5; ++i)
            put(i, 8, i);
        put(6, 8, 7);
        put(7, 8, 8);
        put(8, 7, 8);
        for (int i = 9; i < 15; ++i)
            put(i, 14 - i, 8);
    } else {
        // The second copy is split: bits 0 to 7 run left from the right edge along row 8, and bits
        // 8 to 14 run down column 8 to the bottom edge, starting at row s - 7.
        for (int i = 0; i < 8; ++i)
            put(i, s - 1 - i, 8);
        for (int i = 8; i < 15; ++i)
            put(i, 8, s - 15 + i);
    }
    return bits;
}

void expectFinder(const QrCode &qr, int cx, int cy)
{
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const int x = cx + dx;
            const int y = cy + dy;
            // Each finder touches two edges of the symbol, so part of the light ring around it
            // lies outside and is left out.
            if (x < 0 || y < 0 || x >= qr.size() || y >= qr.size())
                continue;
            // The larger of the two distances numbers the square rings around the centre: 0 and 1
            // are dark, 2 is light, 3 is dark, and 4 is the light separator.
            const int d = std::max(std::abs(dx), std::abs(dy));
            ASSERT_EQ(qr.getModule(x, y), d != 2 && d != 4) << x << "," << y;
            ASSERT_TRUE(qr.isFunctionModule(x, y));
        }
    }
}

TEST(QrCodeMatrix, FunctionPatternsOfEveryVersion)
{
    for (int v = 1; v <= 40; ++v) {
        // A byte text of the full capacity at H forces version v.
        const int bytes = (QrCode::getNumDataCodewords(v, ECC::H) * 8 - 4
                           - QrCode::getNumCharCountBits(Mode::byte, v))
            / 8;
        // For version 1 this gives (9 * 8 - 4 - 8) / 8 = 7 letters. Lower-case letters keep the
        // text in byte mode, and as H is the highest level, no raise can follow.
        const QrCode qr = encode(QString(bytes, QLatin1Char('q')), ECC::H);
        ASSERT_EQ(qr.version(), v);
        const int s = qr.size();
        ASSERT_EQ(s, 4 * v + 17);

        expectFinder(qr, 3, 3);
        expectFinder(qr, s - 4, 3);
        expectFinder(qr, 3, s - 4);
        // The timing patterns run between the separators, dark on even coordinates.
        for (int i = 8; i < s - 8; ++i) {
            ASSERT_EQ(qr.getModule(6, i), i % 2 == 0) << v;
            ASSERT_EQ(qr.getModule(i, 6), i % 2 == 0) << v;
        }
        // This module is dark in every symbol and sits just above the lower part of the second
        // format copy, of which it is no part.
        EXPECT_TRUE(qr.getModule(8, s - 8));

        const QList<int> pos = QrCode::getAlignmentPatternPositions(v);
        for (int cy : pos) {
            for (int cx : pos) {
                // Three corners of the grid would fall on the finders and carry no alignment
                // pattern; the fourth, at the bottom right, does. Version 1 has no positions, so
                // the loops do not run and last() is not called on an empty list.
                const bool corner = (cx == 6 && cy == 6) || (cx == 6 && cy == pos.last())
                    || (cx == pos.last() && cy == 6);
                if (corner)
                    continue;
                // Three samples tell the rings apart: a dark centre, a light ring at distance 1
                // and a dark one at distance 2.
                EXPECT_TRUE(qr.getModule(cx, cy));
                EXPECT_FALSE(qr.getModule(cx + 1, cy - 1));
                EXPECT_TRUE(qr.getModule(cx - 2, cy + 2));
                EXPECT_TRUE(qr.isFunctionModule(cx + 2, cy));
            }
        }

        const int format = QrCode::formatInformation(qr.errorCorrectionLevel(), qr.mask());
        EXPECT_EQ(formatBitsAt(qr, false), format) << v;
        EXPECT_EQ(formatBitsAt(qr, true), format) << v;

        // Version information exists from version 7 on, as two blocks of 18 bits that mirror each
        // other across the diagonal: one above the lower left finder, one left of the upper right
        // finder.
        if (v >= 7) {
            int below = 0;
            int right = 0;
            for (int i = 0; i < 18; ++i) {
                below |= int(qr.getModule(i / 3, s - 11 + i % 3)) << i;
                right |= int(qr.getModule(s - 11 + i % 3, i / 3)) << i;
            }
            EXPECT_EQ(below, QrCode::versionInformation(v));
            EXPECT_EQ(right, QrCode::versionInformation(v));
        }

        // Everything that is not a function pattern carries codewords (and remainder bits).
        int dataModules = 0;
        for (int y = 0; y < s; ++y) {
            for (int x = 0; x < s; ++x)
                dataModules += qr.isFunctionModule(x, y) ? 0 : 1;
        }
        // A pattern that is drawn but not marked as a function module, or marked where nothing is
        // drawn, would shift this count even if the picture looked right.
        EXPECT_EQ(dataModules, QrCode::getNumRawDataModules(v)) << v;
    }
}

TEST(QrCodeMatrix, PictureHasTenPixelModulesInsideATwoModuleMargin)
{
    for (const QString &text :
         {QStringLiteral("gleisbuch://"), QStringLiteral("gleisbuch://123")}) {
        TestUmgebung::Zuruecksetzen();
        QrCode qr;
        QImage picture;
        ASSERT_TRUE(qr.encodeText(text, ECC::M, picture));
        const int side = (qr.size() + 4) * 10;
        ASSERT_EQ(picture.size(), QSize(side, side));
        // The link alone is 12 bytes and fits version 1, (21 + 4) * 10 = 250; with 123 it needs
        // version 2, (25 + 4) * 10 = 290.
        EXPECT_EQ(side, qr.version() == 1 ? 250 : 290);
        for (int py = 0; py < side; ++py) {
            for (int px = 0; px < side; ++px) {
                // Pixels 0 to 19 give module -2 or -1, and the far margin lies beyond the last
                // module. The comparison therefore also needs getModule to answer light outside
                // the symbol.
                const bool dark = qr.getModule(px / 10 - 2, py / 10 - 2);
                ASSERT_EQ(picture.pixel(px, py), dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255))
                    << px << "," << py;
            }
        }
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    }
}

// ---------------------------------------------------------------- masks

// Penalty of a finished matrix, counted the plain way: runs, 2 x 2 blocks, finder-like
// sequences of whole runs (the area outside the symbol counts as light) and the balance.
int plainPenalty(const QrCode &qr)
{
    const int n = qr.size();
    int p = 0;
    // The first pass reads rows and the second columns, so both directions share the same
    // counting.
    for (int transpose = 0; transpose < 2; ++transpose) {
        for (int a = 0; a < n; ++a) {
            std::vector<std::pair<bool, int>> runs;
            for (int b = 0; b < n; ++b) {
                const bool dark = transpose ? qr.getModule(a, b) : qr.getModule(b, a);
                if (!runs.empty() && runs.back().first == dark)
                    ++runs.back().second;
                else
                    runs.push_back({dark, 1});
            }
            for (const auto &r : runs) {
                // A run of five costs 3 points and each further module one more: seven in a row
                // cost 5.
                if (r.second >= 5)
                    p += 3 + r.second - 5;
            }
            // The light area outside is added only after the runs are scored. Added earlier, its n
            // modules would turn the edge of every line into a long run and cost points.
            if (runs.front().first)
                runs.insert(runs.begin(), {false, n});
            else
                runs.front().second += n;
            if (runs.back().first)
                runs.push_back({false, n});
            else
                runs.back().second += n;
            // Seven neighbouring runs make one candidate: light, then dark and light in the ratio
            // 1:1:3:1:1, then light. Colours alternate, so it is enough to ask that the first run
            // is light.
            for (std::size_t i = 0; i + 6 < runs.size(); ++i) {
                if (runs[i].first)
                    continue;
                auto len = [&](std::size_t j) { return runs[i + j].second; };
                const int u = len(1);
                if (len(2) == u && len(3) == 3 * u && len(4) == u && len(5) == u) {
                    // One side needs four units of light and the other at least one. With four on
                    // both sides, both lines count and the sequence costs 80.
                    p += len(0) >= 4 * u && len(6) >= u ? 40 : 0;
                    p += len(6) >= 4 * u && len(0) >= u ? 40 : 0;
                }
            }
        }
    }
    int dark = 0;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            dark += qr.getModule(x, y);
            if (x + 1 < n && y + 1 < n) {
                const bool c = qr.getModule(x, y);
                if (c == qr.getModule(x + 1, y) && c == qr.getModule(x, y + 1)
                    && c == qr.getModule(x + 1, y + 1))
                    p += 3;
            }
        }
    }
    const int total = n * n;
    // Costs 10 points for each full step of five percent away from half dark. With 250 dark
    // modules of 441 the fraction is (590 + 440) / 441 = 2, less 1, so 10 points. The side is odd,
    // hence dark is never exactly half and the quotient does not drop to 0, which would give -10.
    return p + 10 * ((std::abs(20 * dark - 10 * total) + total - 1) / total - 1);
}

std::array<int, 8> penaltiesOfAllMasks(const QString &text, ECC level)
{
    std::array<int, 8> result {};
    for (int m = 0; m < 8; ++m) {
        // The matrices come from QrCode with the mask forced; the scoring is what is done a second
        // time here.
        const QrCode qr = encode(text, level, m);
        EXPECT_EQ(qr.mask(), m);
        result[std::size_t(m)] = plainPenalty(qr);
    }
    return result;
}

TEST(QrCodeMaske, LowestPenaltyWinsAndTheLowerMaskOnEqualPenalties)
{
    QStringList texts = {QStringLiteral("gleisbuch://799819"),
                         QStringLiteral("gleisbuch://1504610"),
                         QString(),
                         QStringLiteral("0123456789012345678901234567890123456789"),
                         QStringLiteral("GLEISBUCH 1:87 H0 $%*+-./:"),
                         QString(300, QLatin1Char('z')),
                         QString(1200, QLatin1Char('7'))};
    for (int i = 0; i < 24; ++i)
        texts << QStringLiteral("gleisbuch://%1").arg(i * 104729 + 17);
    int ties = 0;
    for (const QString &text : texts) {
        const std::array<int, 8> p = penaltiesOfAllMasks(text, ECC::M);
        // min_element returns the first of equal values, which is the lower mask and so the one
        // the encoder has to choose.
        const auto best = std::min_element(p.begin(), p.end());
        // Counts the texts whose lowest penalty is shared by several masks. Without any, the rule
        // for equal penalties would pass untried.
        ties += std::count(p.begin(), p.end(), *best) > 1 ? 1 : 0;
        const QrCode qr = encode(text, ECC::M);
        EXPECT_EQ(qr.mask(), int(best - p.begin())) << text.left(30).toStdString();
    }
    // The first two texts have two masks with the lowest penalty.
    EXPECT_GE(ties, 2);
}

// The ties lie between neighbouring masks and between masks further apart. A search that let a
// later mask win on equal penalties would give 7 and 3 instead of 6 and 0.
TEST(QrCodeMaske, KnownTiesTakeTheLowerMask)
{
    const std::array<int, 8> a = penaltiesOfAllMasks(QStringLiteral("gleisbuch://799819"), ECC::M);
    EXPECT_EQ(a[6], a[7]);
    EXPECT_EQ(*std::min_element(a.begin(), a.end()), a[6]);
    EXPECT_EQ(encode(QStringLiteral("gleisbuch://799819"), ECC::M).mask(), 6);

    const std::array<int, 8> b = penaltiesOfAllMasks(QStringLiteral("gleisbuch://1504610"), ECC::M);
    EXPECT_EQ(b[0], b[3]);
    EXPECT_EQ(*std::min_element(b.begin(), b.end()), b[0]);
    EXPECT_EQ(encode(QStringLiteral("gleisbuch://1504610"), ECC::M).mask(), 0);
}

// ---------------------------------------------------------------- read back by zbar

class QrCodeZBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so a machine without the program
        // reports the tests as skipped and not as failed.
        if (!ZBarLeser::Vorhanden())
            GTEST_SKIP() << "zbarimg not installed (Debian zbar-tools)";
    }
};

// Characters of a mode that fill version v at the level exactly, counted the standard's way.
int fullLength(Mode mode, int version, ECC level)
{
    // The rows are indexed by the mode's value, so numeric, alphanumeric, byte and kanji must be 0
    // to 3 in this order.
    static const int widths[4][3] = {{10, 12, 14}, {9, 11, 13}, {8, 16, 16}, {8, 10, 12}};
    const int cc = widths[int(mode)][version <= 9 ? 0 : version <= 26 ? 1 : 2];
    const int capacity = QrCode::getNumDataCodewords(version, level) * 8 - 4 - cc;
    auto bits = [mode](int n) {
        switch (mode) {
        case Mode::numeric:
            return 10 * (n / 3) + (n % 3 == 0 ? 0 : n % 3 == 1 ? 4 : 7);
        case Mode::alphanumeric:
            return 11 * (n / 2) + 6 * (n % 2);
        case Mode::byte:
            return 8 * n;
        default:
            return 13 * n;
        }
    };
    // Starts from a third of the bits and steps until the count fits. Numeric at version 1 and H
    // has 72 - 4 - 10 = 58 bits: the start is 19 digits at 64 bits, and 17 digits at 57 bits are
    // the first that fit.
    int n = capacity / 3;
    while (bits(n + 1) <= capacity)
        ++n;
    while (bits(n) > capacity)
        --n;
    return n;
}

QString kanjiText(int length)
{
    // Railway words in kanji and kana, all double-byte Shift JIS.
    const QString pool = QString::fromUtf8("鉄道模型機関車客車貨車線路駅時刻表の旅点茗日本語漢字");
    QString s;
    s.reserve(length);
    // The pool has 26 characters, which share no factor with the step of 7, so each round uses all
    // of them; adding i / 26 shifts every following round by one.
    for (int i = 0; i < length; ++i)
        s += pool[(i * 7 + i / pool.size()) % pool.size()];
    return s;
}

QString sampleText(Mode mode, int length, int seed)
{
    static const QString alnum = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:");
    QString s;
    s.reserve(length);
    for (int i = 0; i < length; ++i) {
        // The seed moves the starting character, so neighbouring versions get different texts, and
        // the extra step after every five characters breaks up the plain stride of 31.
        const int k = i * 31 + seed * 7 + i / 5;
        switch (mode) {
        case Mode::numeric:
            s += QLatin1Char(char('0' + k % 10));
            break;
        case Mode::alphanumeric:
            s += alnum[k % alnum.size()];
            break;
        default:
            // Printable ISO 8859-1 with lower-case letters and umlauts.
            s += QChar(0x20 + k % (0x100 - 0x20));
            break;
        }
    }
    if (mode == Mode::kanji)
        return kanjiText(length);
    return s;
}

TEST_F(QrCodeZBar, EveryVersionModeAndLevelReadsBack)
{
    struct Symbol
    {
        int version;
        Mode mode;
        ECC level;
        QString text;
    };
    std::vector<Symbol> symbols;
    QList<ZBarLeser::Auftrag> jobs;
    const Mode modes[] = {Mode::numeric, Mode::alphanumeric, Mode::byte, Mode::kanji};
    for (int v = 1; v <= 40; ++v) {
        for (int m = 0; m < 4; ++m) {
            // Each version meets every level once over its four modes.
            const ECC level = ECC((v + m) % 4);
            // A text that fills its version exactly pins down version and level: one level higher
            // it would no longer fit, so the encoder cannot raise what was asked for.
            const QString text = sampleText(modes[m], fullLength(modes[m], v, level), v);
            const QrCode qr = encode(text, level);
            ASSERT_EQ(qr.mode(), modes[m]) << v;
            ASSERT_EQ(qr.version(), v) << int(modes[m]);
            ASSERT_EQ(qr.errorCorrectionLevel(), level) << v << " " << int(modes[m]);
            symbols.push_back({v, modes[m], level, text});
            // Byte texts are compared as the bytes stored, since zbar guesses their charset.
            jobs.append({qr.toImage(2, 4), modes[m] == Mode::byte});
        }
    }
    // All 160 symbols go to the reader in one call, and results are matched to symbols by position
    // alone.
    const QList<ZBarLeser::Ergebnis> read = ZBarLeser::Lese(jobs);
    ASSERT_EQ(read.size(), qsizetype(symbols.size()));
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const Symbol &s = symbols[i];
        const ZBarLeser::Ergebnis &r = read[qsizetype(i)];
        ASSERT_TRUE(r.gelesen) << "version " << s.version << " mode " << int(s.mode) << " level "
                               << levelName(s.level) << ": " << r.fehler.toStdString();
        // Byte texts come back as the stored ISO 8859-1 bytes, while the digits, capitals and
        // kanji come back as text in UTF-8.
        const QString decoded
            = s.mode == Mode::byte ? QString::fromLatin1(r.daten) : QString::fromUtf8(r.daten);
        EXPECT_EQ(decoded, s.text) << "version " << s.version << " mode " << int(s.mode)
                                   << " level " << levelName(s.level);
    }
}

TEST_F(QrCodeZBar, ReaderKeepsThePicturesOfOneRunApart)
{
    // Blank pictures stand between and after the symbols, once in each way of reading. If the
    // reader left out pictures without a symbol, 4711 would move up to index 1 and be taken for
    // the blank one's result.
    QImage blank(100, 100, QImage::Format_Grayscale8);
    blank.fill(255);
    const QList<ZBarLeser::Auftrag> jobs = {{encode(QStringLiteral("ERSTE"), ECC::M).toImage(4, 4)},
                                            {blank},
                                            {encode(QStringLiteral("4711"), ECC::M).toImage(4, 4)},
                                            {blank, true}};
    const QList<ZBarLeser::Ergebnis> read = ZBarLeser::Lese(jobs);
    ASSERT_EQ(read.size(), 4);
    EXPECT_TRUE(read[0].gelesen);
    EXPECT_EQ(read[0].daten, "ERSTE");
    EXPECT_FALSE(read[1].gelesen);
    EXPECT_TRUE(read[2].gelesen);
    EXPECT_EQ(read[2].daten, "4711");
    EXPECT_FALSE(read[3].gelesen);
}

TEST_F(QrCodeZBar, EveryMaskReadsBack)
{
    const QString text = QStringLiteral("gleisbuch://H0-4711 Stra\u00DFe");
    QList<ZBarLeser::Auftrag> jobs;
    for (int m = 0; m < 8; ++m) {
        // The mask is forced because the encoder's own choice would give this text a single mask
        // and leave the other seven unread.
        const QrCode qr = encode(text, ECC::Q, m);
        ASSERT_EQ(qr.mask(), m);
        jobs.append({qr.toImage(4, 4), true});
    }
    const QList<ZBarLeser::Ergebnis> read = ZBarLeser::Lese(jobs);
    for (int m = 0; m < 8; ++m) {
        ASSERT_TRUE(read[m].gelesen) << "mask " << m << ": " << read[m].fehler.toStdString();
        EXPECT_EQ(read[m].daten, text.toLatin1()) << "mask " << m;
    }
}

TEST_F(QrCodeZBar, PicturesOfEncodeTextReadBack)
{
    struct Fall
    {
        QString text;
        bool binaer;
        QByteArray expected;
    };
    // The euro sign and the Greek letter lie outside ISO 8859-1, so this text is stored as UTF-8,
    // whereas the umlauts of the next one stay one byte each.
    const QString euro = QString::fromUtf8("gleisbuch://\xE2\x82\xAC 5 \xCE\xA9 Lok");
    const QString umlaut = QStringLiteral("gleisbuch://M\u00E4rklin \u00C4-12");
    const Fall faelle[] = {
        {QStringLiteral("gleisbuch://"), false, "gleisbuch://"},
        {QStringLiteral("gleisbuch://12345678901234"), false, "gleisbuch://12345678901234"},
        {umlaut, true, umlaut.toLatin1()},
        // ECI 26: zbar turns the bytes into the same text, and they are the UTF-8 bytes.
        {euro, false, euro.toUtf8()},
        {euro, true, euro.toUtf8()},
        {kanjiText(40), false, kanjiText(40).toUtf8()},
        // Beyond the 16-bit plane: four UTF-8 bytes for one character.
        {QString::fromUtf8("gleisbuch://\xF0\x9F\x9A\x82 BR 01"), false,
         QByteArray("gleisbuch://\xF0\x9F\x9A\x82 BR 01")},
    };
    QList<ZBarLeser::Auftrag> jobs;
    for (const Fall &f : faelle) {
        TestUmgebung::Zuruecksetzen();
        QrCode qr;
        QImage picture;
        // These pictures have a margin of two modules, where the standard asks for four, so the
        // test also shows that zbar reads them with the narrower one.
        ASSERT_TRUE(qr.encodeText(f.text, ECC::M, picture));
        jobs.append({picture, f.binaer});
    }
    const QList<ZBarLeser::Ergebnis> read = ZBarLeser::Lese(jobs);
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        // Each case added exactly one job, in order, so the same index finds the case and its
        // result.
        const Fall &f = faelle[i];
        ASSERT_TRUE(read[i].gelesen)
            << f.text.toStdString() << ": " << read[i].fehler.toStdString();
        EXPECT_EQ(read[i].daten, f.expected) << f.text.toStdString();
    }
}

} // namespace
