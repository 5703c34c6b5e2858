#include "core/util/QrCode.h"

#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// Error-correction characteristics of ISO/IEC 18004, rows L, M, Q, H; index 0 is unused.
constexpr std::array<std::array<int8_t, 41>, 4> eccCodewordsPerBlock = {{
    {-1, 7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {-1, 10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {-1, 13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {-1, 17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
}};

constexpr std::array<std::array<int8_t, 41>, 4> numErrorCorrectionBlocks = {{
    {-1, 1, 1, 1,  1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7, 8,
     8,  9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {-1, 1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9,  10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {-1, 1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8,  10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {-1, 1,  1,  2,  4,  4,  4,  5,  6,  8,  8,  11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
}};

const char alphanumericCharset[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

int alphanumericIndex(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x80)
        return -1;
    const char *p = std::strchr(alphanumericCharset, char(u));
    return u != 0 && p ? int(p - alphanumericCharset) : -1;
}

// The most characters any single segment can hold (numeric, version 40, level L).
constexpr qsizetype MaxZeichen = 7089;

bool getBit(uint32_t value, int i)
{
    return ((value >> i) & 1) != 0;
}

// Shift JIS code of a kanji-mode character, or 0.
int kanjiCode(uint8_t hi, uint8_t lo)
{
    const int code = (hi << 8) | lo;
    if (code >= 0x8140 && code <= 0x9FFC)
        return code - 0x8140;
    if (code >= 0xE040 && code <= 0xEBBF)
        return code - 0xC140;
    return -1;
}

QByteArray shiftJis(const QString &text, bool &ok)
{
    QStringEncoder encoder("Shift_JIS", QStringConverter::Flag::Stateless);
    ok = false;
    if (!encoder.isValid())
        return {};
    QByteArray bytes = encoder.encode(text);
    ok = !encoder.hasError();
    return bytes;
}

// Run history of the finder-pattern penalty, newest run first.
using History = std::array<int, 7>;

void finderPenaltyAddHistory(int length, History &history, int size)
{
    if (history[0] == 0)
        length += size; // the light area outside the symbol
    // Spelt out: a loop here becomes a call to memmove for 24 bytes, once per run.
    history = {length, history[0], history[1], history[2], history[3], history[4], history[5]};
}

int finderPenaltyCountPatterns(const History &h)
{
    const int n = h[1];
    const bool core = n > 0 && h[2] == n && h[3] == n * 3 && h[4] == n && h[5] == n;
    return (core && h[0] >= n * 4 && h[6] >= n ? 1 : 0)
        + (core && h[6] >= n * 4 && h[0] >= n ? 1 : 0);
}

int finderPenaltyTerminateAndCount(bool dark, int length, History &history, int size)
{
    if (dark) {
        finderPenaltyAddHistory(length, history, size);
        length = 0;
    }
    length += size;
    finderPenaltyAddHistory(length, history, size);
    return finderPenaltyCountPatterns(history);
}

// One row of a data mask pattern of ISO/IEC 18004: 1 where the module at (x, y) is inverted.
void maskRow(int mask, int y, int n, uint8_t *out)
{
    auto fill = [&](auto condition) {
        for (int x = 0; x < n; ++x)
            out[x] = uint8_t(condition(x));
    };
    switch (mask) {
    case 0:
        return fill([y](int x) { return (x + y) % 2 == 0; });
    case 1:
        return fill([y](int) { return y % 2 == 0; });
    case 2:
        return fill([](int x) { return x % 3 == 0; });
    case 3:
        return fill([y](int x) { return (x + y) % 3 == 0; });
    case 4:
        return fill([y](int x) { return (x / 3 + y / 2) % 2 == 0; });
    case 5:
        return fill([y](int x) { return x * y % 2 + x * y % 3 == 0; });
    case 6:
        return fill([y](int x) { return (x * y % 2 + x * y % 3) % 2 == 0; });
    default:
        return fill([y](int x) { return ((x + y) % 2 + x * y % 3) % 2 == 0; });
    }
}

// Powers of 2 and their logarithms in GF(256) with the polynomial 0x11D.
struct Galois
{
    std::array<uint8_t, 512> exp {};
    std::array<uint8_t, 256> log {};
    constexpr Galois()
    {
        int v = 1;
        for (int i = 0; i < 255; ++i) {
            exp[std::size_t(i)] = exp[std::size_t(i + 255)] = uint8_t(v);
            log[std::size_t(v)] = uint8_t(i);
            v = (v << 1) ^ ((v >> 7) * 0x11D);
        }
    }
};
constexpr Galois galois;

} // namespace

QString QrCode::SegmentTooLong()
{
    return QCoreApplication::translate("QrCode", "Segment too long", "SegmentTooLong");
}

bool QrCode::encodeText(const QString &text, ECC level, QImage &picture)
{
    if (!makeSegments(text) || !encodeSegments(level)) {
        reset();
        Hooks::Message(SegmentTooLong());
        picture = QImage(LeerBildPixel, LeerBildPixel, QImage::Format_Grayscale8);
        picture.fill(255);
        return false;
    }
    picture = toImage(ModulPixel, RandModule);
    return true;
}

void QrCode::reset()
{
    m_size = 0;
    m_modules.clear();
    m_isFunction.clear();
    m_version = 0;
    m_level = ECC::L;
    m_mask = 0;
    m_mode = modeValues::numeric;
    m_numChars = 0;
    m_eci = 0;
    m_data.clear();
}

// ---- segment

bool QrCode::isNumeric(const QString &text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

bool QrCode::isAlphaNumeric(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return alphanumericIndex(c) >= 0; });
}

bool QrCode::isKanji(const QString &text)
{
    if (text.isEmpty())
        return false;
    bool ok = false;
    const QByteArray bytes = shiftJis(text, ok);
    if (!ok || bytes.size() != text.size() * 2)
        return false;
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        if (kanjiCode(uint8_t(bytes[i]), uint8_t(bytes[i + 1])) < 0)
            return false;
    }
    return true;
}

void QrCode::appendBits(std::vector<bool> &bits, uint32_t value, int length)
{
    for (int i = length - 1; i >= 0; --i)
        bits.push_back(getBit(value, i));
}

bool QrCode::makeSegments(const QString &text)
{
    reset();
    // Refused before any bits are made, so that a huge text costs nothing.
    if (text.size() > MaxZeichen)
        return false;
    m_numChars = int(text.size());
    if (isNumeric(text)) {
        makeNumeric(text);
    } else if (isAlphaNumeric(text)) {
        makeAlphaNumeric(text);
    } else if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; })) {
        makeBytes(text.toLatin1());
    } else if (isKanji(text)) {
        makeKanji(text);
    } else {
        // ISO 8859-1 cannot carry the text: UTF-8, announced by its ECI so readers need not guess.
        const QByteArray utf8 = text.toUtf8();
        if (utf8.size() > MaxZeichen)
            return false;
        m_numChars = int(utf8.size());
        m_eci = EciUtf8;
        makeBytes(utf8);
    }
    return true;
}

void QrCode::makeNumeric(const QString &text)
{
    m_mode = modeValues::numeric;
    m_data.reserve(std::size_t(text.size()) * 10 / 3 + 4);
    for (qsizetype i = 0; i < text.size(); i += 3) {
        const qsizetype n = std::min<qsizetype>(3, text.size() - i);
        uint32_t value = 0;
        for (qsizetype j = 0; j < n; ++j)
            value = value * 10 + uint32_t(text[i + j].unicode() - '0');
        appendBits(m_data, value, int(n) * 3 + 1);
    }
}

void QrCode::makeAlphaNumeric(const QString &text)
{
    m_mode = modeValues::alphanumeric;
    m_data.reserve(std::size_t(text.size()) * 11 / 2 + 6);
    qsizetype i = 0;
    for (; i + 1 < text.size(); i += 2) {
        appendBits(m_data,
                   uint32_t(alphanumericIndex(text[i]) * 45 + alphanumericIndex(text[i + 1])), 11);
    }
    if (i < text.size())
        appendBits(m_data, uint32_t(alphanumericIndex(text[i])), 6);
}

void QrCode::makeKanji(const QString &text)
{
    bool ok = false;
    const QByteArray bytes = shiftJis(text, ok);
    m_mode = modeValues::kanji;
    m_data.reserve(std::size_t(text.size()) * 13);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const int code = kanjiCode(uint8_t(bytes[i]), uint8_t(bytes[i + 1]));
        appendBits(m_data, uint32_t((code >> 8) * 0xC0 + (code & 0xFF)), 13);
    }
}

void QrCode::makeBytes(const QByteArray &codes)
{
    m_mode = modeValues::byte;
    m_data.reserve(std::size_t(codes.size()) * 8);
    for (char c : codes)
        appendBits(m_data, uint8_t(c), 8);
}

// ---- capacity

int QrCode::getModeBits(modeValues mode)
{
    switch (mode) {
    case modeValues::numeric:
        return 0x1;
    case modeValues::alphanumeric:
        return 0x2;
    case modeValues::byte:
        return 0x4;
    case modeValues::kanji:
        return 0x8;
    case modeValues::eci:
        return 0x7;
    }
    return 0;
}

int QrCode::getNumCharCountBits(modeValues mode, int version)
{
    static constexpr int widths[5][3]
        = {{10, 12, 14}, {9, 11, 13}, {8, 16, 16}, {8, 10, 12}, {0, 0, 0}};
    return widths[int(mode)][std::clamp((version + 7) / 17, 0, 2)];
}

int QrCode::getModeBits() const
{
    return getModeBits(m_mode);
}

int QrCode::getNumCharCountBits(int version) const
{
    return getNumCharCountBits(m_mode, version);
}

qint64 QrCode::getTotalBits(int version) const
{
    const qint64 eciBits = m_eci ? 4 + 8 : 0;
    return eciBits + 4 + getNumCharCountBits(version) + qint64(m_data.size());
}

int QrCode::getNumRawDataModules(int version)
{
    int result = (16 * version + 128) * version + 64;
    if (version >= 2) {
        const int n = version / 7 + 2;
        result -= (25 * n - 10) * n - 55;
        if (version >= 7)
            result -= 36;
    }
    return result;
}

int QrCode::getECC_CODEWORDS_PER_BLOCK(ECC level, int version)
{
    return eccCodewordsPerBlock[Ecc2Index(level)][std::clamp(version, MinVersion, MaxVersion)];
}

int QrCode::getNUM_ERROR_CORRECTION_BLOCKS(ECC level, int version)
{
    return numErrorCorrectionBlocks[Ecc2Index(level)][std::clamp(version, MinVersion, MaxVersion)];
}

int QrCode::getNumDataCodewords(int version, ECC level)
{
    return getNumRawDataModules(version) / 8
        - getECC_CODEWORDS_PER_BLOCK(level, version)
        * getNUM_ERROR_CORRECTION_BLOCKS(level, version);
}

// ---- version, level and codewords

bool QrCode::encodeSegments(ECC level, int forcedMask)
{
    int version = 0;
    qint64 used = 0;
    for (int v = MinVersion; v <= MaxVersion; ++v) {
        if (qint64(m_numChars) >= (qint64(1) << getNumCharCountBits(v)))
            continue;
        used = getTotalBits(v);
        if (used > 0x7FFFFFFF)
            continue;
        if (used <= qint64(getNumDataCodewords(v, level)) * 8) {
            version = v;
            break;
        }
    }
    if (version == 0)
        return false;
    for (ECC higher : {ECC::M, ECC::Q, ECC::H}) {
        if (used <= qint64(getNumDataCodewords(version, higher)) * 8)
            level = higher;
    }

    std::vector<bool> bits;
    const int capacity = getNumDataCodewords(version, level) * 8;
    bits.reserve(std::size_t(capacity));
    if (m_eci) {
        appendBits(bits, uint32_t(getModeBits(modeValues::eci)), 4);
        appendBits(bits, uint32_t(m_eci), 8);
    }
    appendBits(bits, uint32_t(getModeBits()), 4);
    appendBits(bits, uint32_t(m_numChars), getNumCharCountBits(version));
    bits.insert(bits.end(), m_data.begin(), m_data.end());
    appendBits(bits, 0, std::min<int>(4, capacity - int(bits.size())));
    appendBits(bits, 0, int((8 - bits.size() % 8) % 8));
    for (uint32_t pad = 0xEC; int(bits.size()) < capacity; pad ^= 0xEC ^ 0x11)
        appendBits(bits, pad, 8);

    std::vector<uint8_t> dataCodewords(bits.size() / 8);
    for (std::size_t i = 0; i < bits.size(); ++i)
        dataCodewords[i >> 3] |= uint8_t(bits[i] << (7 - (i & 7)));
    createModules(version, level, dataCodewords, forcedMask);
    return true;
}

// ---- error correction

uint8_t QrCode::reedSolomonMultiply(uint8_t a, uint8_t b)
{
    if (a == 0 || b == 0)
        return 0;
    return galois.exp[std::size_t(galois.log[a]) + galois.log[b]];
}

std::vector<uint8_t> QrCode::reedSolomonComputeDivisor(int degree)
{
    std::vector<uint8_t> result(std::size_t(std::max(degree, 0)));
    if (degree < 1)
        return result;
    result.back() = 1; // the polynomial 1, leading term left out
    uint8_t root = 1;
    for (int i = 0; i < degree; ++i) {
        for (std::size_t j = 0; j < result.size(); ++j) {
            result[j] = reedSolomonMultiply(result[j], root);
            if (j + 1 < result.size())
                result[j] ^= result[j + 1];
        }
        root = reedSolomonMultiply(root, 0x02);
    }
    return result;
}

std::vector<uint8_t> QrCode::reedSolomonComputeRemainder(const std::vector<uint8_t> &data,
                                                         const std::vector<uint8_t> &divisor)
{
    std::vector<uint8_t> result(divisor.size());
    if (result.empty())
        return result;
    for (uint8_t b : data) {
        const uint8_t factor = b ^ result.front();
        std::move(result.begin() + 1, result.end(), result.begin());
        result.back() = 0;
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] ^= reedSolomonMultiply(divisor[i], factor);
    }
    return result;
}

std::vector<uint8_t> QrCode::addEccAndInterleave(const std::vector<uint8_t> &data, int version,
                                                 ECC level)
{
    const int numBlocks = getNUM_ERROR_CORRECTION_BLOCKS(level, version);
    const int blockEccLen = getECC_CODEWORDS_PER_BLOCK(level, version);
    const int rawCodewords = getNumRawDataModules(version) / 8;
    const int numShortBlocks = numBlocks - rawCodewords % numBlocks;
    const int shortBlockLen = rawCodewords / numBlocks;
    if (int(data.size()) != getNumDataCodewords(version, level))
        return {};

    const std::vector<uint8_t> divisor = reedSolomonComputeDivisor(blockEccLen);
    std::vector<std::vector<uint8_t>> blocks;
    blocks.reserve(std::size_t(numBlocks));
    std::size_t k = 0;
    for (int i = 0; i < numBlocks; ++i) {
        const std::size_t len
            = std::size_t(shortBlockLen - blockEccLen + (i < numShortBlocks ? 0 : 1));
        std::vector<uint8_t> block(data.begin() + std::ptrdiff_t(k),
                                   data.begin() + std::ptrdiff_t(k + len));
        k += len;
        const std::vector<uint8_t> ecc = reedSolomonComputeRemainder(block, divisor);
        if (i < numShortBlocks)
            block.push_back(0); // placeholder, skipped when interleaving
        block.insert(block.end(), ecc.begin(), ecc.end());
        blocks.push_back(std::move(block));
    }

    std::vector<uint8_t> result;
    result.reserve(std::size_t(rawCodewords));
    for (std::size_t i = 0; i < blocks.front().size(); ++i) {
        for (int j = 0; j < numBlocks; ++j) {
            if (int(i) != shortBlockLen - blockEccLen || j >= numShortBlocks)
                result.push_back(blocks[std::size_t(j)][i]);
        }
    }
    return result;
}

// ---- matrix

bool QrCode::getModule(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_size && y < m_size && modul(x, y);
}

bool QrCode::isFunctionModule(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_size && y < m_size
        && m_isFunction[std::size_t(y) * m_size + x];
}

void QrCode::setFunctionModule(int x, int y, bool dark)
{
    modul(x, y) = dark;
    m_isFunction[std::size_t(y) * m_size + x] = 1;
}

void QrCode::createModules(int version, ECC level, const std::vector<uint8_t> &dataCodewords,
                           int forcedMask)
{
    m_version = version;
    m_level = level;
    m_size = version * 4 + 17;
    m_modules.assign(std::size_t(m_size) * m_size, 0);
    m_isFunction.assign(std::size_t(m_size) * m_size, 0);

    drawFunctionPatterns();
    drawCodewords(addEccAndInterleave(dataCodewords, version, level));

    int best = forcedMask;
    if (best < 0 || best > 7) {
        int minPenalty = 0;
        for (int m = 0; m < 8; ++m) {
            applyMask(m);
            drawFormatBits(m);
            const int penalty = getPenaltyScore();
            if (m == 0 || penalty < minPenalty) {
                best = m;
                minPenalty = penalty;
            }
            applyMask(m); // undoes it
        }
    }
    m_mask = best;
    applyMask(best);
    drawFormatBits(best);
}

void QrCode::drawFunctionPatterns()
{
    for (int i = 0; i < m_size; ++i) {
        setFunctionModule(6, i, i % 2 == 0);
        setFunctionModule(i, 6, i % 2 == 0);
    }
    drawFinderPattern(3, 3);
    drawFinderPattern(m_size - 4, 3);
    drawFinderPattern(3, m_size - 4);

    const QList<int> positions = getAlignmentPatternPositions(m_version);
    const qsizetype n = positions.size();
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = 0; j < n; ++j) {
            const bool corner
                = (i == 0 && j == 0) || (i == 0 && j == n - 1) || (i == n - 1 && j == 0);
            if (!corner)
                drawAlignmentPattern(positions[i], positions[j]);
        }
    }
    drawFormatBits(0);
    drawVersion();
}

void QrCode::drawFinderPattern(int x, int y)
{
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const int d = std::max(std::abs(dx), std::abs(dy));
            const int xx = x + dx;
            const int yy = y + dy;
            if (xx >= 0 && xx < m_size && yy >= 0 && yy < m_size)
                setFunctionModule(xx, yy, d != 2 && d != 4);
        }
    }
}

void QrCode::drawAlignmentPattern(int x, int y)
{
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
            setFunctionModule(x + dx, y + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
    }
}

QList<int> QrCode::getAlignmentPatternPositions(int version)
{
    if (version < 2 || version > MaxVersion)
        return {};
    const int n = version / 7 + 2;
    const int step = version == 32 ? 26 : (version * 4 + n * 2 + 1) / (n * 2 - 2) * 2;
    QList<int> result(n);
    result[0] = 6;
    for (int i = n - 1, pos = version * 4 + 17 - 7; i >= 1; --i, pos -= step)
        result[i] = pos;
    return result;
}

int QrCode::getFormatBits(ECC level)
{
    switch (level) {
    case ECC::L:
        return 1;
    case ECC::M:
        return 0;
    case ECC::Q:
        return 3;
    case ECC::H:
        return 2;
    }
    return 0;
}

int QrCode::formatInformation(ECC level, int mask)
{
    const int data = getFormatBits(level) << 3 | (mask & 7);
    int rem = data;
    for (int i = 0; i < 10; ++i)
        rem = (rem << 1) ^ ((rem >> 9) * 0x537);
    return (data << 10 | rem) ^ 0x5412;
}

int QrCode::versionInformation(int version)
{
    int rem = version;
    for (int i = 0; i < 12; ++i)
        rem = (rem << 1) ^ ((rem >> 11) * 0x1F25);
    return version << 12 | rem;
}

void QrCode::drawFormatBits(int mask)
{
    const uint32_t bits = uint32_t(formatInformation(m_level, mask));
    for (int i = 0; i <= 5; ++i)
        setFunctionModule(8, i, getBit(bits, i));
    setFunctionModule(8, 7, getBit(bits, 6));
    setFunctionModule(8, 8, getBit(bits, 7));
    setFunctionModule(7, 8, getBit(bits, 8));
    for (int i = 9; i < 15; ++i)
        setFunctionModule(14 - i, 8, getBit(bits, i));

    for (int i = 0; i < 8; ++i)
        setFunctionModule(m_size - 1 - i, 8, getBit(bits, i));
    for (int i = 8; i < 15; ++i)
        setFunctionModule(8, m_size - 15 + i, getBit(bits, i));
    setFunctionModule(8, m_size - 8, true);
}

void QrCode::drawVersion()
{
    if (m_version < 7)
        return;
    const uint32_t bits = uint32_t(versionInformation(m_version));
    for (int i = 0; i < 18; ++i) {
        const bool dark = getBit(bits, i);
        const int a = m_size - 11 + i % 3;
        const int b = i / 3;
        setFunctionModule(a, b, dark);
        setFunctionModule(b, a, dark);
    }
}

void QrCode::drawCodewords(const std::vector<uint8_t> &codewords)
{
    const std::size_t totalBits = codewords.size() * 8;
    std::size_t i = 0;
    for (int right = m_size - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5;
        const bool upward = ((right + 1) & 2) == 0;
        for (int vert = 0; vert < m_size; ++vert) {
            const int y = upward ? m_size - 1 - vert : vert;
            for (int j = 0; j < 2; ++j) {
                const int x = right - j;
                if (!m_isFunction[std::size_t(y) * m_size + x] && i < totalBits) {
                    modul(x, y) = getBit(codewords[i >> 3], 7 - int(i & 7));
                    ++i;
                }
            }
        }
    }
}

void QrCode::applyMask(int mask)
{
    // The condition is worked out for a whole row first, so that the inner loops do not branch.
    const int n = m_size;
    std::vector<uint8_t> condition(std::size_t(n), 0);
    for (int y = 0; y < n; ++y) {
        maskRow(mask, y, n, condition.data());
        uint8_t *row = &m_modules[std::size_t(y) * n];
        const uint8_t *function = &m_isFunction[std::size_t(y) * n];
        for (int x = 0; x < n; ++x)
            row[x] ^= condition[std::size_t(x)] & uint8_t(function[x] ^ 1);
    }
}

namespace {

// Run and finder-like penalties of one row or column, its modules side by side.
int linePenalty(const uint8_t *line, int size)
{
    int result = 0;
    bool runDark = false;
    int runLength = 0;
    History history {};
    for (int i = 0; i < size; ++i) {
        const bool dark = line[i] != 0;
        if (dark == runDark) {
            ++runLength;
            if (runLength == 5)
                result += 3;
            else if (runLength > 5)
                ++result;
        } else {
            finderPenaltyAddHistory(runLength, history, size);
            if (!runDark)
                result += finderPenaltyCountPatterns(history) * 40;
            runDark = dark;
            runLength = 1;
        }
    }
    return result + finderPenaltyTerminateAndCount(runDark, runLength, history, size) * 40;
}

} // namespace

int QrCode::getPenaltyScore() const
{
    int result = 0;
    const std::size_t n = std::size_t(m_size);
    // Columns are scanned in a transposed copy, so that both passes read memory in order.
    std::vector<uint8_t> columns(n * n);
    for (std::size_t y = 0; y < n; ++y) {
        for (std::size_t x = 0; x < n; ++x)
            columns[x * n + y] = m_modules[y * n + x];
    }
    for (std::size_t i = 0; i < n; ++i) {
        result += linePenalty(&m_modules[i * n], m_size);
        result += linePenalty(&columns[i * n], m_size);
    }

    for (std::size_t y = 0; y + 1 < n; ++y) {
        const uint8_t *row = &m_modules[y * n];
        const uint8_t *next = row + n;
        for (std::size_t x = 0; x + 1 < n; ++x) {
            const uint8_t c = row[x];
            result += 3 * int((c == row[x + 1]) & (c == next[x]) & (c == next[x + 1]));
        }
    }

    const int total = m_size * m_size;
    const int dark = int(std::count(m_modules.begin(), m_modules.end(), uint8_t(1)));
    const int k = (std::abs(dark * 20 - total * 10) + total - 1) / total - 1;
    result += k * 10;
    return result;
}

// ---- picture

QImage QrCode::toImage(int modulePixels, int marginModules) const
{
    modulePixels = std::max(modulePixels, 1);
    marginModules = std::max(marginModules, 0);
    const int side = (m_size + 2 * marginModules) * modulePixels;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    const int offset = marginModules * modulePixels;
    for (int y = 0; y < m_size; ++y) {
        uchar *first = image.scanLine(offset + y * modulePixels);
        for (int x = 0; x < m_size; ++x) {
            if (modul(x, y))
                std::memset(first + offset + x * modulePixels, 0, std::size_t(modulePixels));
        }
        for (int r = 1; r < modulePixels; ++r)
            std::memcpy(image.scanLine(offset + y * modulePixels + r), first, std::size_t(side));
    }
    return image;
}
