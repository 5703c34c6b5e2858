#include "core/util/Einstellungen.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"

#include <QCoreApplication>

#include <cmath>

// These read the rows directly until the typed getters of the preferences object take over;
// keys, numbers and defaults are those of the getters.
namespace Einstellungen {

namespace {

bool Lade(const QString &feld, qint64 nummer, QString &wert)
{
    if (!GlobaleDaten::VorEin)
        return false;
    return GlobaleDaten::VorEin->LadeFeld(feld, nummer, wert);
}

QString Text(const QString &feld, const QString &standard)
{
    QString wert;
    return Lade(feld, 1, wert) ? wert : standard;
}

// A stored number is read like any number text; what does not fit an integer counts as 0.
qint64 Ganzzahl(const QString &text)
{
    const double d = std::trunc(StringUtils::Val(text));
    if (!std::isfinite(d) || std::fabs(d) > 9.0e18)
        return 0;
    return static_cast<qint64>(d);
}

} // namespace

QString WaehrungTrenn()
{
    return Text(QStringLiteral("WaehrungTrenn"), QStringLiteral(","));
}

QString WaehrungTausender()
{
    return Text(QStringLiteral("WaehrungTausender"), QStringLiteral("'"));
}

qint64 WaehrungNachstellen()
{
    QString wert;
    if (!Lade(QStringLiteral("WaehrungNachstellen"), 1, wert))
        return 2;
    return Ganzzahl(wert);
}

qint64 DatumFormat()
{
    QString wert;
    if (Lade(QStringLiteral("DatumFormat"), 1, wert))
        return Ganzzahl(wert);
    const bool deutsch = QCoreApplication::translate("GlobaleDaten", "English", "Variante")
        == QLatin1String("Deutsch");
    const QString standard = deutsch ? QStringLiteral("0") : QStringLiteral("2");
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SpeichereFeld(QStringLiteral("DatumFormat"), 1, standard);
    return deutsch ? 0 : 2;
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

QString DatumTrenn()
{
    return DatumTrennVon(DatumFormat());
}

QString KategorienName(qint64 n)
{
    QString wert;
    if (Lade(QStringLiteral("KategorienName"), n, wert))
        return wert;
    return QCoreApplication::translate("Voreinstellungen", "Categorie ", "ResKategorie")
        + QString::number(n);
}

} // namespace Einstellungen
