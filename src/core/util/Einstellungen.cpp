#include "core/util/Einstellungen.h"

#include "framework/Debug.h"

#include <QtGlobal>

#include <atomic>

namespace Einstellungen {

namespace {

std::atomic<const Quelle *> quelle {nullptr};

// A program part that forgot the installation would show every amount and date in the fixed
// defaults: say so on every read, in the trace and on the console.
const Quelle *gesucht(const char *einstellung)
{
    const Quelle *q = quelle.load(std::memory_order_acquire);
    if (!q) {
        const QString text = QStringLiteral("Einstellungen: keine Quelle installiert, %1 nimmt "
                                            "die Vorgabe")
                                 .arg(QLatin1String(einstellung));
        qCritical("%s", qPrintable(text));
        Debug::SchreibeDebug(text);
    }
    return q;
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
    const Quelle *q = gesucht("WaehrungTrenn");
    return q ? q->WaehrungTrenn() : QStringLiteral(",");
}

QString WaehrungTausender()
{
    const Quelle *q = gesucht("WaehrungTausender");
    return q ? q->WaehrungTausender() : QStringLiteral("'");
}

qint64 WaehrungNachstellen()
{
    const Quelle *q = gesucht("WaehrungNachstellen");
    return q ? q->WaehrungNachstellen() : 2;
}

qint64 DatumFormat()
{
    const Quelle *q = gesucht("DatumFormat");
    return q ? q->DatumFormat() : 2;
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
    const Quelle *q = gesucht("KategorienName");
    return q ? q->KategorienName(n) : QStringLiteral("Categorie ") + QString::number(n);
}

} // namespace Einstellungen
