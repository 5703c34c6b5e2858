#pragma once

#include <QString>
#include <QStringView>

// The texts made from the field rows: the seed's texts of the list-column table (ListenAusgabe),
// from ListenSpalten, and the exchange's titles, from ModellFelder. The German titles of the
// seed are the keys by which the main list, the data sheet and the HTML export find a field,
// whatever language is shown.
namespace Resourcen {

// One entry for each list-column row, separated by ";": area digit, "1" or "0" (may be a
// main-list column), German title.
QString ResSpaltenDeutsch();
// The English titles, paired with ResSpaltenDeutsch by position.
QString ResSpaltenEnglisch();
// The German titles that a new database shows in the main list.
QString ResSpaltenInitial();

// The exchange fields' titles in the order of their numbers, separated by tabs, in the
// interface's language or a shipped one (Sprachen).
QString ResImportHauptListe();
QString ResImportHauptListe(QStringView sprache);

} // namespace Resourcen
