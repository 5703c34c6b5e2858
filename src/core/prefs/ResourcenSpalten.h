#pragma once

#include <QString>

// The seed's texts of the list-column table (ListenAusgabe), made from the rows of
// ListenSpalten. The German titles are the keys by which the main list, the data sheet and the
// HTML export find a field, whatever language is shown.
namespace Resourcen {

// 107 entries separated by ";": area digit, "1" or "0" (may be a main-list column), German title.
QString ResSpaltenDeutsch();
// The 107 English titles, paired with ResSpaltenDeutsch by position.
QString ResSpaltenEnglisch();
// The German titles that a new database shows in the main list.
QString ResSpaltenInitial();

} // namespace Resourcen
