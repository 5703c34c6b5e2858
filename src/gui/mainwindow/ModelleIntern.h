#pragma once

#include <QPointer>
#include <QSize>
#include <QString>

class Modelle;

// What the files of the main window share: the open window, its key in the settings table and
// its sizes.
namespace ModelleIntern {

extern QPointer<Modelle> instanz;
const QString fensterKey = QStringLiteral("Modelle");

constexpr QSize designGroesse(1098, 480);
constexpr int minBreite = 1100;
constexpr int minHoehe = 270;
// The hint keeps at least this height at the window's smallest size (and the list 30 more).
constexpr int minHinweisHoehe = 20;

bool datenbankOffen();

} // namespace ModelleIntern
