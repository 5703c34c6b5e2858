#pragma once

#include <QUrl>

#include <functional>

// Hands addresses and files to the desktop's default handlers (browser, mail program, PDF
// viewer). Tests replace the handler to see what would have been opened.
namespace Desktop {

using OeffnerFn = std::function<bool(const QUrl &adresse)>;
void SetzeOeffner(OeffnerFn fn);

// Opens the address as it is; the outcome is the desktop's.
bool Oeffne(const QUrl &adresse);

} // namespace Desktop
