#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

// One QR Code symbol (Model 2, versions 1 to 40) made from one text, and its picture.
// The text always becomes a single segment; the smallest version that holds it is taken and
// the error-correction level is raised as far as the data still fits that version.
class QrCode
{
public:
    // The value is also the row of the error-correction tables.
    enum class ECC { L = 0, M = 1, Q = 2, H = 3 };
    enum class modeValues { numeric = 0, alphanumeric = 1, byte = 2, kanji = 3, eci = 4 };

    static constexpr int MinVersion = 1;
    static constexpr int MaxVersion = 40;
    static constexpr int ModulPixel = 10; // side of one module in the picture
    static constexpr int RandModule = 2; // white margin of the picture, in modules
    static constexpr int LeerBildPixel = 40; // side of the blank picture of a refused text
    // ECI assignment number of UTF-8, announced ahead of a byte segment that is not ISO 8859-1.
    static constexpr int EciUtf8 = 26;

    // The message shown when no version holds the text.
    static QString SegmentTooLong();

    // Encodes the text at the level (raised where the data still fits, never lowered) and hands
    // back the symbol drawn with 10-pixel modules inside a 20-pixel white margin. A text that no
    // version holds is reported to the user; then picture is a blank 40 x 40 square, the object
    // holds no symbol and the result is false.
    bool encodeText(const QString &text, ECC level, QImage &picture);

    // The steps of encodeText, for callers that want the matrix without the picture or the
    // message. makeSegments is false for a text longer than any symbol can hold; encodeSegments
    // is false when no version holds the segment. A mask from 0 to 7 forces that data mask
    // instead of choosing the one with the lowest penalty.
    bool makeSegments(const QString &text);
    bool encodeSegments(ECC level, int forcedMask = -1);

    // The symbol with a white quiet zone, modulePixels to a module side.
    QImage toImage(int modulePixels, int marginModules) const;

    int size() const { return m_size; }
    int version() const { return m_version; }
    ECC errorCorrectionLevel() const { return m_level; }
    int mask() const { return m_mask; }
    modeValues mode() const { return m_mode; }
    int getNumChars() const { return m_numChars; }
    // ECI assignment written ahead of the segment, 0 for none.
    int eciAssignment() const { return m_eci; }
    const std::vector<bool> &data() const { return m_data; }
    // True for a dark module; (x, y) = (column, row). Outside the symbol: light.
    bool getModule(int x, int y) const;
    bool isFunctionModule(int x, int y) const;

    int getModeBits() const;
    int getNumCharCountBits(int version) const;
    // Bits of the whole segment (ECI designator, mode, count and data) at the version.
    qint64 getTotalBits(int version) const;

    static int getModeBits(modeValues mode);
    static int getNumCharCountBits(modeValues mode, int version);
    static int getNumRawDataModules(int version);
    static int getNumDataCodewords(int version, ECC level);
    static int getECC_CODEWORDS_PER_BLOCK(ECC level, int version);
    static int getNUM_ERROR_CORRECTION_BLOCKS(ECC level, int version);
    static int Ecc2Index(ECC level) { return static_cast<int>(level); }
    // The level's two bits in the format information.
    static int getFormatBits(ECC level);
    // The 15 format bits of a level and mask, masked, as placed in the symbol.
    static int formatInformation(ECC level, int mask);
    // The 18 version bits (versions 7 and up).
    static int versionInformation(int version);
    static QList<int> getAlignmentPatternPositions(int version);

    static bool isNumeric(const QString &text);
    static bool isAlphaNumeric(const QString &text);
    // True when every character is a double-byte Shift JIS character of the kanji mode.
    static bool isKanji(const QString &text);

    // Error-correction and interleaving of the data codewords of a version and level.
    static std::vector<uint8_t> addEccAndInterleave(const std::vector<uint8_t> &data, int version,
                                                    ECC level);
    static std::vector<uint8_t> reedSolomonComputeDivisor(int degree);
    static std::vector<uint8_t> reedSolomonComputeRemainder(const std::vector<uint8_t> &data,
                                                            const std::vector<uint8_t> &divisor);
    static uint8_t reedSolomonMultiply(uint8_t a, uint8_t b);

private:
    static void appendBits(std::vector<bool> &bits, uint32_t value, int length);
    void makeNumeric(const QString &text);
    void makeAlphaNumeric(const QString &text);
    void makeKanji(const QString &text);
    void makeBytes(const QByteArray &codes);
    void reset();

    void createModules(int version, ECC level, const std::vector<uint8_t> &dataCodewords,
                       int forcedMask);
    void drawFunctionPatterns();
    void drawFinderPattern(int x, int y);
    void drawAlignmentPattern(int x, int y);
    void drawFormatBits(int mask);
    void drawVersion();
    void setFunctionModule(int x, int y, bool dark);
    void drawCodewords(const std::vector<uint8_t> &codewords);
    void applyMask(int mask);
    int getPenaltyScore() const;

    uint8_t &modul(int x, int y) { return m_modules[std::size_t(y) * m_size + x]; }
    bool modul(int x, int y) const { return m_modules[std::size_t(y) * m_size + x]; }

    int m_size = 0;
    std::vector<uint8_t> m_modules; // row by row, 1 = dark
    std::vector<uint8_t> m_isFunction; // same shape
    int m_version = 0;
    ECC m_level = ECC::L;
    int m_mask = 0;
    modeValues m_mode = modeValues::numeric;
    int m_numChars = 0;
    int m_eci = 0;
    std::vector<bool> m_data;
};
