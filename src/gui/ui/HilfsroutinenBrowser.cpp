/*
 * Turns the text into a URL through BrowserAdresse and hands it to the desktop; an empty URL
 * counts as refusal, which is logged, shown as a message and returned as false.
 */
#include "gui/ui/HilfsroutinenBrowser.h"

#include "core/util/HilfsroutinenUmgebung.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

#include <QDesktopServices>

namespace Hilfsroutinen {

bool StarteBrowser(const QString &adresse)
{
    const QUrl url = BrowserAdresse(adresse);
    if (url.isEmpty()) {
        Debug::SchreibeDebug(QStringLiteral("StarteBrowser: keine Webadresse: ") + adresse);
        Hooks::Message(StringUtils::ErsetzeText(ResKeineWebAdresse(), adresse));
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace Hilfsroutinen
