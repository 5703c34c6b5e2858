#include "framework/Datenbank.h"

#include <QTimeZone>

// Date-times as both kinds of database store them.

namespace gb {

QString DatumText(const QDateTime &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString GebundenesDatum(const QDateTime &d)
{
    return d.time().msec() == 0 ? DatumText(d)
                                : d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QDateTime Wanduhr(const QDate &tag, const QTime &zeit)
{
    QDateTime d(tag, zeit);
    if (d.isValid() || !tag.isValid() || !zeit.isValid())
        return d;
    // The offset of a day before: the one the clock change left behind.
    const QDateTime vorher = QDateTime(tag, zeit, Qt::UTC).addDays(-1).toLocalTime();
    return QDateTime(tag, zeit, QTimeZone(vorher.offsetFromUtc()));
}

QDateTime DatumAusWert(const QVariant &v)
{
    if (v.isNull())
        return QDateTime();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return Wanduhr(v.toDate(), QTime(0, 0));
    const QString s = v.toString().trimmed();
    const QDate tag = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!tag.isValid())
        return QDateTime();
    // The clock time as written, to the second; whatever follows it (a fraction, a zone) is
    // no part of a wall-clock date. A day without a readable time is its midnight.
    QTime zeit = QTime::fromString(s.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!zeit.isValid())
        zeit = QTime::fromString(s.mid(11, 5), QStringLiteral("HH:mm"));
    if (!zeit.isValid())
        zeit = QTime(0, 0);
    return Wanduhr(tag, zeit);
}

} // namespace gb
