#pragma once

#include <QString>

// The program's shared localisable texts.
namespace Resourcen {

QString ResSchreibschutztDatei();

} // namespace Resourcen
