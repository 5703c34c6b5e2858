#include "core/db/Hilfsroutinen.h"

namespace Hilfsroutinen {

QString GetUniqueID() { return QString(); }
void LadeUniqueID(bool) {}
void SpeichereUniqueID() {}
void GetMaxID(const QString &, double &) {}
QDateTime GetDatumHeute() { return QDateTime::currentDateTime(); }
QDateTime GetDatumUngueltig() { return QDateTime(QDate(1715, 1, 1), QTime(0, 0)); }
bool IstDatum(const QDateTime &d) { return d.isValid() && d.date().year() >= 1716; }
qint64 Faktorisieren(qint64 n)
{
    qint64 f = 1;
    for (qint64 i = 0; i < n; ++i)
        f *= 10;
    return f;
}
qint64 GetTargetOS() { return 0; }

} // namespace Hilfsroutinen
