// The rescue's reading of a damaged file's pages: any bytes as a database file, its schema, its
// trees, their overflow chains, the pages no tree reaches and the rows and entries on them. Every
// length, offset and page number is the input's; whatever it says, the reading ends, and no
// buffer it reads a value into grows past the file.
#include "core/rescue/RettungIntern.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Rettung::Seiten::Datei datei(bytes);
    if (!datei.Gueltig())
        return 0;
    const Rettung::Karte::Karte karte(datei);
    Rettung::detail::Leser leser(karte, {});
    leser.Lies();
    QByteArray puffer;
    std::vector<Rettung::Seiten::Wert> werte;
    for (const Rettung::detail::Tabellenstand &t : leser.Tabellen()) {
        for (const Rettung::detail::Zeile &z : t.zeilen) {
            if (leser.Werte(z, puffer, werte) > int(t.nachSpalte.size()))
                std::abort(); // a row of more values than its table has columns was taken
            if (puffer.size() > qsizetype(size))
                std::abort();
        }
        for (const Rettung::detail::Indexstand &i : t.indexe)
            for (const Rettung::detail::Eintrag &e : i.eintraege) {
                leser.Eintragswerte(i, e, puffer, werte);
                if (puffer.size() > qsizetype(size))
                    std::abort();
            }
    }
    return 0;
}
