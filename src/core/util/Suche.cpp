#include "core/util/Suche.h"

#include <QStringList>

namespace ErneutFinden {

bool LeseParameter(const QString &info, Parameter &p)
{
    if (info.isEmpty())
        return false;
    const QStringList f = info.split(QLatin1Char(','));
    auto zahl = [&](int i, qint64 vorgabe) {
        bool ok = false;
        const qint64 v = f.value(i).trimmed().toLongLong(&ok);
        return ok ? v : vorgabe;
    };
    p.spalte = zahl(0, 0);
    p.art = zahl(1, 1);
    p.position = zahl(2, -1);
    p.markieren = f.value(3) == QLatin1String("1");
    p.text = f.value(4).toUpper();
    return true;
}

QString SchreibeParameter(const Parameter &p)
{
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(p.spalte)
        .arg(p.art)
        .arg(p.position)
        .arg(p.markieren ? QLatin1String("1") : QLatin1String("0"))
        .arg(p.text);
}

bool Passt(const QString &zelle, qint64 art, const QString &suchTextGross)
{
    const QString z = zelle.toUpper();
    switch (art) {
    case 0:
        return z == suchTextGross;
    case 1:
        return z.contains(suchTextGross);
    case 2:
        return z.startsWith(suchTextGross);
    case 3:
        return z.endsWith(suchTextGross);
    default:
        return false;
    }
}

qint64 SucheAb(const Liste &liste, qint64 ab, qint64 spalte, qint64 art,
               const QString &suchTextGross)
{
    for (qint64 r = std::max<qint64>(0, ab); r < liste.zeilen(); ++r) {
        const qint64 n = liste.spalten();
        qint64 von = 0, bis = n - 1;
        if (spalte > 0) {
            von = bis = spalte - 1;
            if (von >= n)
                return -1;
        }
        for (qint64 s = von; s <= bis; ++s)
            if (Passt(liste.zelle(r, s), art, suchTextGross))
                return r;
    }
    return -1;
}

} // namespace ErneutFinden
