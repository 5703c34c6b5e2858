#include "core/util/ZeitUtils.h"

#include "core/util/Einstellungen.h"
#include "core/util/HilfsroutinenBasis.h"
#include "core/util/StringUtils.h"

#include <cmath>
#include <limits>

namespace ZeitUtils {

namespace {

// The largest year that a date may have: dates are stored as "yyyy-MM-dd HH:mm:ss", whose
// year has four digits.
constexpr qint64 kLetztesJahr = 9999;

// A date part read as a whole number. Anything beyond the range of a date is capped, which
// keeps it out of range without overflowing.
qint64 Teil(QStringView feld)
{
    constexpr qint64 kDeckel = 1000000000;
    const bool negativ = feld.startsWith(QLatin1Char('-'));
    qint64 wert = 0;
    for (QChar c : feld.mid(negativ ? 1 : 0)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        wert = qMin(wert * 10 + (c.unicode() - '0'), kDeckel);
    }
    return negativ ? -wert : wert;
}

} // namespace

QDateTime Mitternacht(const QDate &tag)
{
    QDateTime d(tag, QTime(0, 0));
    if (d.isValid() && d.date() == tag)
        return d;
    // Midnight skipped by a daylight-saving change: take the first hour that exists.
    for (int h = 1; h < 24; ++h) {
        d = QDateTime(tag, QTime(h, 0));
        if (d.isValid() && d.date() == tag)
            return d;
    }
    return QDateTime(tag, QTime(0, 0), Qt::UTC).toLocalTime();
}

namespace {

// Today is read only when the text leaves a part out: asking the clock for the local date is
// the dearest step of the parse.
bool Parse(const QString &text, qint64 format, const QDate *heuteGegeben, QDateTime &datum)
{
    if (text.isEmpty() || format < 0 || format > 3)
        return false;
    const QString trenn = Einstellungen::DatumTrennVon(format);
    QString s = text;
    if (s.size() == 8 && StringUtils::IstZahl(s)) {
        const QString j = format == 0 ? QStringLiteral(".") : QStringLiteral("/");
        if (format == 3)
            s = s.left(4) + j + s.mid(4, 2) + j + s.mid(6, 2);
        else
            s = s.left(2) + j + s.mid(2, 2) + j + s.mid(4, 4);
    }
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    if (FalschDatumZeichen(s, trenn))
        return false;

    constexpr qint64 kFehlt = std::numeric_limits<qint64>::min();
    qint64 tag = kFehlt;
    qint64 monat = kFehlt;
    qint64 jahr = kFehlt;
    switch (format) {
    case 0:
    case 1:
        ZerlegeDatum(s, trenn, tag, monat, jahr);
        break;
    case 2:
        ZerlegeDatum(s, trenn, monat, tag, jahr);
        break;
    default:
        ZerlegeDatum(s, trenn, jahr, monat, tag);
        break;
    }
    if (tag == kFehlt || monat == kFehlt || jahr == kFehlt) {
        const QDate heute = heuteGegeben ? *heuteGegeben : Hilfsroutinen::GetDatumHeute().date();
        if (tag == kFehlt)
            tag = heute.day();
        if (monat == kFehlt)
            monat = heute.month();
        if (jahr == kFehlt)
            jahr = heute.year();
    }
    if (jahr >= 0 && jahr <= 50)
        jahr += 2000;
    else if (jahr >= 51 && jahr <= 99)
        jahr += 1900;

    if (monat < 1 || monat > 12 || jahr < 1 || jahr > kLetztesJahr)
        return false;
    if (tag < 1 || tag > LetztTagVonMonat(monat, jahr))
        return false;
    const QDate d(static_cast<int>(jahr), static_cast<int>(monat), static_cast<int>(tag));
    if (!d.isValid())
        return false;
    datum = Mitternacht(d);
    return true;
}

} // namespace

bool ParseDatum(const QString &text, QDateTime &datum)
{
    return Parse(text, Einstellungen::DatumFormat(), nullptr, datum);
}

bool ParseDatum(const QString &text, qint64 format, const QDate &heute, QDateTime &datum)
{
    return Parse(text, format, &heute, datum);
}

void ZerlegeDatum(const QString &text, const QString &trenn, qint64 &erstes, qint64 &zweites,
                  qint64 &drittes)
{
    qint64 *ziele[3] = {&erstes, &zweites, &drittes};
    const QStringView t(text);
    qsizetype start = 0;
    for (int feld = 0; feld < 3; ++feld) {
        qsizetype ende = trenn.isEmpty() ? -1 : t.indexOf(trenn, start);
        if (ende < 0)
            ende = t.size();
        const QStringView stueck = t.mid(start, ende - start);
        if (!stueck.isEmpty())
            *ziele[feld] = Teil(stueck);
        if (ende >= t.size())
            break;
        start = ende + trenn.size();
    }
}

bool FalschDatumZeichen(const QString &text, const QString &trenn)
{
    const QStringView t(text);
    for (qsizetype i = 0; i < t.size();) {
        if (!trenn.isEmpty() && t.mid(i).startsWith(trenn)) {
            i += trenn.size();
            continue;
        }
        const QChar c = t.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return true;
        ++i;
    }
    return false;
}

qint64 LetztTagVonMonat(qint64 monat, qint64 jahr)
{
    switch (monat) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return ((jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0) ? 29 : 28;
    default:
        return 0;
    }
}

double Date2Seconds(const QString &text)
{
    QDateTime d;
    if (!ParseDatum(text, d))
        return 0;
    return static_cast<double>(d.toSecsSinceEpoch());
}

} // namespace ZeitUtils

namespace ZeitUtils {

bool GespeichertesDatum(QByteArrayView text, QDate &tag, QTime &zeit)
{
    if (text.size() < 19)
        return false;
    const char *c = text.data();
    auto zahl = [c](int ab, int stellen, int &wert) {
        wert = 0;
        for (int i = ab; i < ab + stellen; ++i) {
            if (c[i] < '0' || c[i] > '9')
                return false;
            wert = wert * 10 + (c[i] - '0');
        }
        return true;
    };
    int j = 0, mo = 0, t = 0, h = 0, mi = 0, se = 0;
    if (c[4] != '-' || c[7] != '-' || c[10] != ' ' || c[13] != ':' || c[16] != ':'
        || !zahl(0, 4, j) || !zahl(5, 2, mo) || !zahl(8, 2, t) || !zahl(11, 2, h)
        || !zahl(14, 2, mi) || !zahl(17, 2, se))
        return false;
    // A time past the day's end (ISO's 24:00) is left to the full reading.
    if (!QTime::isValid(h, mi, se))
        return false;
    tag = QDate(j, mo, t);
    zeit = QTime(h, mi, se);
    return true;
}

} // namespace ZeitUtils
