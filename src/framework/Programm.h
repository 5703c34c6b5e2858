#pragma once

#include <QString>

// The program's identity, needed below the helpers that format texts.
namespace Programm {

inline QString Name() { return QStringLiteral("Gleisbuch"); }
// Replaces every "^P" by the program's name.
inline QString MitName(QString text) { return text.replace(QStringLiteral("^P"), Name()); }

} // namespace Programm
