// Picture decoding of stored and opened pictures; the fuzz build instruments the library
// itself, so coverage and the sanitizers reach the end-marker walk that decoding runs on JPEG
// bytes.
#include "core/pictures/HilfsroutinenBilder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any bytes: a picture with no error, a partial one marked damaged, or nothing, within the
// memory bound.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const QByteArray daten
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    Hilfsroutinen::BildFehler fehler = Hilfsroutinen::BildFehler::Keiner;
    const QImage bild = Hilfsroutinen::BildAusDaten(daten, &fehler);
    switch (fehler) {
    case Hilfsroutinen::BildFehler::Keiner:
        if (bild.isNull())
            std::abort();
        break;
    case Hilfsroutinen::BildFehler::KeinBild:
    case Hilfsroutinen::BildFehler::ZuGross:
        if (!bild.isNull())
            std::abort();
        break;
    case Hilfsroutinen::BildFehler::Beschaedigt:
        break;
    }
    if (qint64(bild.sizeInBytes()) > qint64(Hilfsroutinen::BildGrenzeMB) * 1024 * 1024)
        std::abort();
    return 0;
}
