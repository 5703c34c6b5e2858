#include "core/util/Einstellungen.h"

#include <QtGlobal>

#include <atomic>

namespace Einstellungen {

namespace {

std::atomic<const Quelle *> quelle {nullptr};

// A program part that forgot the installation would show every amount and date in fixed
// formats as if they were the user's: it stops at once, as a settings object without its
// store does.
const Quelle &gesucht(const char *einstellung)
{
    const Quelle *q = quelle.load(std::memory_order_acquire);
    if (!q)
        qFatal("Einstellungen: no source installed (EinstellungenVorein::Installiere), %s read",
               einstellung);
    return *q;
}

} // namespace

void Installiere(const Quelle *q)
{
    quelle.store(q, std::memory_order_release);
}

const Quelle *Installiert()
{
    return quelle.load(std::memory_order_acquire);
}

QString WaehrungTrenn()
{
    return gesucht("WaehrungTrenn").WaehrungTrenn();
}

QString WaehrungTausender()
{
    return gesucht("WaehrungTausender").WaehrungTausender();
}

qint64 WaehrungNachstellen()
{
    return gesucht("WaehrungNachstellen").WaehrungNachstellen();
}

qint64 DatumFormat()
{
    return gesucht("DatumFormat").DatumFormat();
}

QString DatumTrennVon(qint64 format)
{
    switch (format) {
    case 0:
        return QStringLiteral(".");
    case 1:
    case 2:
    case 3:
        return QStringLiteral("/");
    default:
        return QString();
    }
}

QString KategorienName(qint64 n)
{
    return gesucht("KategorienName").KategorienName(n);
}

} // namespace Einstellungen
