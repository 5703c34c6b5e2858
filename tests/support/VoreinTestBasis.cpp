#include "support/VoreinTestBasis.h"

#include "core/prefs/GlobaleDaten.h"

void VoreinTestBasis::SetUp()
{
    SKIP_WITHOUT_SERVER(GetParam());
    u = std::make_unique<WechselUmgebung>();
    db = OffeneProgrammDatenbank(GetParam());
    db->AlsGlobale();
    u->MitVoreinstellungen();
}

void VoreinTestBasis::TearDown()
{
    GlobaleDaten::VorEin = nullptr;
    if (u)
        u->vor.reset();
    if (db && db->db)
        db->db->Close();
}

Voreinstellungen &VoreinTestBasis::vor()
{
    return *GlobaleDaten::VorEin;
}
