/*
 * Gives the debug log its line encoder, switch and file path before starting it with a title that
 * ends in the program version.
 */
#include "core/app/DebugLog.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/util/MacRoman.h"
#include "core/util/StringUtils.h"

#include <QDir>

namespace Debug {

QString Titel()
{
    return StringUtils::ErsetzeText(TitelZeile()) + QLatin1Char(' ')
        + StringUtils::GetProgVersion();
}

void ErstelleDebug()
{
    SetzeKodierung([](const QString &zeile) { return MacRoman::AusText(zeile); });
    // Without a preference folder the path stays empty; QDir would otherwise resolve the name
    // against the working directory.
    const QString datei = GlobaleDaten::PrefOrdner.isEmpty()
        ? QString()
        : QDir(GlobaleDaten::PrefOrdner).filePath(LogDateiName());
    SetzeAusgabe(GlobaleDaten::DebugAusgeben, datei);
    ErstelleDebug(Titel());
}

} // namespace Debug
