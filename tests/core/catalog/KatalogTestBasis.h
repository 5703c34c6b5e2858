#pragma once

#include "core/db/DBInterfaceTestBasis.h"

// The database fixture of the statement tests, with a count over any select.
class KatalogTest : public DBInterfaceTest
{
protected:
    int Zaehle(const QString &sql, const QVariantList &p = {})
    {
        return db().SelectWert(sql, p).toInt();
    }
};
