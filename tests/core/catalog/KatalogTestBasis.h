#pragma once

#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"

#include "core/db/DBSchema.h"
#include "core/prefs/GlobaleDaten.h"

#include <memory>

// A fresh database of the parameter's kind with the program's tables, open as the program's
// database, with a model factory on it.
class KatalogTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        frisch = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        ASSERT_TRUE(DBSchema::Erstelle(frisch->db.get(), GetParam()));
        frisch->AlsGlobale();
        fabrik = std::make_unique<ModellFabrik>(*frisch->db);
    }
    void TearDown() override
    {
        fabrik.reset();
        frisch.reset();
    }

    gb::Datenbank &db() { return *frisch->db; }
    int Anzahl(const QString &sql, const QVariantList &p = {})
    {
        return db().SelectWert(sql, p).toInt();
    }

    std::unique_ptr<TestUmgebung::FrischeDatenbank> frisch;
    std::unique_ptr<ModellFabrik> fabrik;
};
