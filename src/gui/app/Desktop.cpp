/*
 * Passes addresses to the handler that was set, or to QDesktopServices while there is none;
 * setting an empty one restores that.
 */
#include "gui/app/Desktop.h"

#include <QDesktopServices>

namespace Desktop {

namespace {
OeffnerFn oeffner;
} // namespace

void SetzeOeffner(OeffnerFn fn)
{
    oeffner = std::move(fn);
}

bool Oeffne(const QUrl &adresse)
{
    return oeffner ? oeffner(adresse) : QDesktopServices::openUrl(adresse);
}

} // namespace Desktop
