#pragma once

#include "gui/dbadmin/KopiereDBFrage.h"

// Offered right after a new server database was made: copies the local database that was in
// use (or one the user chooses) into it.
class KopiereDBServer : public KopiereDBFrage
{
    Q_OBJECT

public:
    explicit KopiereDBServer(QWidget *parent = nullptr);

    static QString ResFensterTitel(const QString &kommentar = QString());
    static QString ResMeldung(const QString &kommentar = QString());
};
