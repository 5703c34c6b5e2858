// The encoder is compiled into this unit so that the fuzzer's coverage and the sanitizers
// reach it; the library's copy is then never linked in.
#include "core/util/QrCode.cpp"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any text at any level: either a well-formed symbol or a clean refusal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const auto level = QrCode::ECC(data[0] & 3);
    const int forcedMask = (data[0] >> 2) % 9 - 1;
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(data + 1),
                                            qsizetype((size - 1) / 2));
    QrCode qr;
    if (!qr.makeSegments(text) || !qr.encodeSegments(level, forcedMask)) {
        if (qr.size() != 0)
            std::abort();
        return 0;
    }
    if (qr.version() < 1 || qr.version() > 40 || qr.size() != qr.version() * 4 + 17
        || int(qr.errorCorrectionLevel()) < int(level) || qr.mask() < 0 || qr.mask() > 7
        || (forcedMask >= 0 && qr.mask() != forcedMask))
        std::abort();
    if (qr.toImage(1, 0).width() != qr.size())
        std::abort();
    return 0;
}
