#pragma once

#include <QString>

// Statements go to the handle of Qt's SQLite driver through the SQLite library the program is
// linked against (see RowSet). That is sound only while the driver uses that same library: a
// driver with a copy of its own (or built against another one) would take the program's calls
// on a connection that library does not own.
namespace gb {

// Empty when the driver uses the program's SQLite; otherwise why not, for the user. Checked
// once per process, when first asked; every local database's opening asks.
QString SqliteBibliothekFehler();

namespace detail {
// The same for the driver's code in the shared object at pfad.
QString SqliteBibliothekFehler(const QString &pfad);
} // namespace detail

} // namespace gb
