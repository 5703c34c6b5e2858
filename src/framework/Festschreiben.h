#pragma once

#include <QSaveFile>

namespace Datei {

// Puts a QSaveFile in place; false (and the old file kept) on any failure. Qt's commit misses
// a failure of its own last flush (a full disk): it would put the file in place cut short or
// empty and report success.
inline bool Festschreiben(QSaveFile &datei)
{
    if (!datei.flush()) {
        datei.cancelWriting();
        datei.commit();
        return false;
    }
    return datei.commit();
}

} // namespace Datei
