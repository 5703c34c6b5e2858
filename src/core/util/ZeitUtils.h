#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Reading dates in the configured format, month lengths and date texts as seconds.
namespace ZeitUtils {

// True when the text is a date, which the date then holds (00:00:00 local time). A refused
// text leaves the date unchanged.
bool ParseDatum(const QString &text, QDateTime &datum);
// The same with the format number and "today" given instead of read.
bool ParseDatum(const QString &text, qint64 format, const QDate &heute, QDateTime &datum);

void ZerlegeDatum(const QString &text, const QString &trenn, qint64 &erstes, qint64 &zweites,
                  qint64 &drittes);
bool FalschDatumZeichen(const QString &text, const QString &trenn);
qint64 LetztTagVonMonat(qint64 monat, qint64 jahr);

// Seconds since 1970-01-01 00:00:00 UTC of the local midnight of the day, 0 when the text
// is no date.
double Date2Seconds(const QString &text);

// A date as the database stores it ("yyyy-MM-dd HH:mm:ss", in UTF-8; more after the seconds is
// not read), without the local-time conversion of a QDateTime, which costs more than a whole
// row of a list. False when the text has another form: gb::DatumAusWert reads it then. True
// for a day and time of that form, the day invalid when no calendar has it (no date then).
bool GespeichertesDatum(QByteArrayView text, QDate &tag, QTime &zeit);

// Local midnight of a day. On a day whose midnight falls into a daylight-saving gap, the
// first moment of that day.
QDateTime Mitternacht(const QDate &tag);

} // namespace ZeitUtils
