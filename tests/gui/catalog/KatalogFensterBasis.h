#pragma once

#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include "core/prefs/GlobaleDaten.h"

#include <memory>

// An empty program database of the parameter's kind (tables only, no seed rows), open as the
// program's database, with its settings store and a model factory.
class KatalogFensterTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        db = OffeneProgrammDatenbank(GetParam());
        db->AlsGlobale();
        u.MitVoreinstellungen();
        fabrik = std::make_unique<ModellFabrik>(*db->db);
        db->db->SQLExecute(QStringLiteral("delete from Kategorien"));
        db->db->SQLExecute(QStringLiteral("delete from Vorgabewerte"));
        db->db->SQLExecute(QStringLiteral("delete from Geloescht"));
    }
    void TearDown() override
    {
        if (!db)
            return;
        fabrik.reset();
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        db->db->Close();
    }
    int Anzahl(const QString &sql, const QVariantList &p = {})
    {
        return db->db->SelectWert(sql, p).toInt();
    }

    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    std::unique_ptr<ModellFabrik> fabrik;
};
