/*
 * Names the attributes that describe an exchange file's formats and reads them into a Dateiformat.
 * Date patterns are translated to and from the format numbers 0 to 3. A date pattern or number of
 * places that cannot be used stays unset, so that the reading of values can fall back on the
 * settings.
 */
#include "core/exchange/Import.h"

namespace Import {

// ---- The formats of an exchange file

QString AttributDatum()
{
    return QStringLiteral("Datumsformat");
}

QString AttributTrenn()
{
    return QStringLiteral("Dezimaltrenner");
}

QString AttributStellen()
{
    return QStringLiteral("Nachkommastellen");
}

QString AttributSprache()
{
    return QStringLiteral("Sprache");
}

QString DatumMuster(qint64 format)
{
    switch (format) {
    case 0:
        return QStringLiteral("DD.MM.YYYY");
    case 1:
        return QStringLiteral("DD/MM/YYYY");
    case 2:
        return QStringLiteral("MM/DD/YYYY");
    case 3:
        return QStringLiteral("YYYY/MM/DD");
    default:
        return QString();
    }
}

// Tries the patterns of DatumMuster in turn, so " dd/mm/yyyy " gives 1. A further format needs its
// case there and a higher bound here.
std::optional<qint64> DatumFormatVon(const QString &muster)
{
    for (qint64 f = 0; f <= 3; ++f) {
        if (muster.trimmed().compare(DatumMuster(f), Qt::CaseInsensitive) == 0)
            return f;
    }
    return std::nullopt;
}

Dateiformat LiesDateiformat(const QVector<std::pair<QString, QString>> &attribute)
{
    Dateiformat f;
    for (const auto &[name, wert] : attribute) {
        if (name == AttributDatum()) {
            f.datum = DatumFormatVon(wert);
        } else if (name == AttributTrenn()) {
            // Kept untrimmed, since an empty separator has a meaning of its own: the decimals are
            // then the last digits of the amount.
            f.trenn = wert;
        } else if (name == AttributStellen()) {
            bool ok = false;
            const int n = wert.trimmed().toInt(&ok);
            if (ok && n >= 0 && n <= 2)
                f.stellen = n;
        } else if (name == AttributSprache()) {
            f.sprache = wert.trimmed();
        }
    }
    return f;
}
} // namespace Import
