/*
 * Opens a program database of the kind given by the parameter and puts the global preferences on
 * it, undoing both afterwards.
 */
#include "support/VoreinTestBasis.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/SyncEinstellungen.h"

void VoreinTestBasis::SetUp()
{
    // A skip returns before u and db are made, so TearDown must accept both as null.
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

void VoreinTestBasis::SetzeSync(bool direkt, const QString &port)
{
    // Reads first so that the other settings keep their values.
    SyncEinstellungen::Werte w = SyncEinstellungen::Lese();
    w.direkt = direkt;
    w.port = port;
    QString fehler;
    ASSERT_TRUE(SyncEinstellungen::Schreibe(w, fehler)) << fehler.toStdString();
}
