#pragma once

#include "gui/dbadmin/KopiereDBFrage.h"

// Offered right after a new local file was made while a server database was in use: copies
// the server database into the new file.
class KopiereDBLokal : public KopiereDBFrage
{
    Q_OBJECT

public:
    explicit KopiereDBLokal(QWidget *parent = nullptr);

    static QString ResFensterTitel(const QString &kommentar = QString());
    static QString ResMeldung(const QString &kommentar = QString());
};
