/*
 * Sends the input through Lese, Schreibe and Lese again and aborts when the second reading differs
 * from the first; input that does not read whole is simply passed over.
 */
#include "core/prefs/Verbindungsdatei.h"

#include <cstdint>
#include <cstdlib>

// Any bytes read as a connection file; what reads whole must write and read back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Verbindungsdatei::Gelesen g = Verbindungsdatei::Lese(bytes);
    if (g.stand != Verbindungsdatei::Lesestand::Vollstaendig)
        return 0;
    QByteArray neu;
    if (!Verbindungsdatei::Schreibe(g.felder, neu))
        abort();
    const Verbindungsdatei::Gelesen h = Verbindungsdatei::Lese(neu);
    const Verbindungsdatei::Felder &a = g.felder;
    const Verbindungsdatei::Felder &b = h.felder;
    // The password is not compared with the first reading: whatever that one found, the written
    // file must read back with an empty password.
    if (h.stand != Verbindungsdatei::Lesestand::Vollstaendig || a.pfad != b.pfad || a.name != b.name
        || a.host != b.host || a.user != b.user || a.typ != b.typ || a.port != b.port
        || !b.password.isEmpty())
        abort();
    return 0;
}
