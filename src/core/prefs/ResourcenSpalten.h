#pragma once

#include <QString>

// The titles of the list columns (table ListenAusgabe). The German titles are the keys by which
// the main list, the data sheet and the HTML export find a field, whatever language is shown.
namespace Resourcen {

// 107 entries separated by ";": area digit, "1" or "0" (may be a main-list column), German title.
QString ResSpaltenDeutsch();
// The 107 English titles, paired with ResSpaltenDeutsch by position.
QString ResSpaltenEnglisch();
// The German titles that a new database shows in the main list.
QString ResSpaltenInitial();

} // namespace Resourcen
