#include "core/db/DBPruefung.h"
#include "core/db/DBSperre.h"
#include "core/db/Rettung.h"
#include "core/dbadmin/Datensicherung.h"
#include "support/TsUebersetzer.h"

#include <QHash>

#include <gtest/gtest.h>

// The texts that tell a collector about the database file (in use elsewhere, damaged, backed
// up): each has its German translation, which keeps the placeholders and line breaks.
TEST(DateiTexte, EveryTextHasAGermanTranslationWithItsPlaceholders)
{
    QHash<QString, TsUebersetzer::Eintrag> katalog;
    for (const TsUebersetzer::Eintrag &e : TsUebersetzer::Lies())
        katalog.insert(e.kontext + '.' + e.kommentar, e);
    ASSERT_FALSE(katalog.isEmpty());

    const struct
    {
        const char *name;
        QString englisch;
    } texte[] = {
        {"DBSperre.ResInBenutzung", DBSperre::ResInBenutzung()},
        {"DBSperre.ResAndererRechner", DBSperre::ResAndererRechner()},
        {"DBPruefung.ResBeschaedigt", DBPruefung::ResBeschaedigt()},
        {"DBPruefung.ResWasTun", DBPruefung::ResWasTun()},
        {"DBPruefung.ResNurLesen", DBPruefung::ResNurLesen()},
        {"DBPruefung.ResRetten", DBPruefung::ResRetten()},
        {"DBPruefung.ResPruefeFortschritt", DBPruefung::ResPruefeFortschritt()},
        {"Rettung.ResFortschritt", Rettung::ResFortschritt()},
        {"Rettung.ResNichtLesbar", Rettung::ResNichtLesbar()},
        {"Rettung.ResAnderesSchema", Rettung::ResAnderesSchema()},
        {"Rettung.ResNichtGeschrieben", Rettung::ResNichtGeschrieben()},
        {"Rettung.ResEnthaelt", Rettung::ResEnthaelt()},
        {"Rettung.ResFehlendModelle", Rettung::ResFehlendModelle()},
        {"Rettung.ResTeilweiseModelle", Rettung::ResTeilweiseModelle()},
        {"Rettung.ResFehlendSonst", Rettung::ResFehlendSonst()},
        {"Rettung.ResArtikelNummer", Rettung::ResArtikelNummer()},
        {"Rettung.ResOhneNamen", Rettung::ResOhneNamen()},
        {"Rettung.ResBild", Rettung::ResBild()},
        {"Rettung.ResFelder", Rettung::ResFelder()},
        {"Rettung.ResUnbekannt", Rettung::ResUnbekannt()},
        {"Rettung.ResUnbenannt", Rettung::ResUnbenannt()},
        {"Rettung.ResAusIndex", Rettung::ResAusIndex()},
        {"Rettung.ResNurLesenKopie", Rettung::ResNurLesenKopie()},
        {"Rettung.ResKeineKopie", Rettung::ResKeineKopie()},
        {"Rettung.ResKeinPlatz", Rettung::ResKeinPlatz()},
        {"Rettung.ResGerettet", Rettung::ResGerettet()},
        {"Rettung.ResDialogTitel", Rettung::ResDialogTitel()},
        {"Rettung.ResDateiName", Rettung::ResDateiName()},
        {"Rettung.ResUndMehr", Rettung::ResUndMehr()},
        {"Datensicherung.ResBackupBeschaedigt", Datensicherung::ResBackupBeschaedigt()},
        {"Datensicherung.ResBackupGeschrieben", Datensicherung::ResBackupGeschrieben()},
    };
    for (const auto &t : texte) {
        SCOPED_TRACE(t.name);
        ASSERT_TRUE(katalog.contains(QLatin1String(t.name)));
        const TsUebersetzer::Eintrag &e = katalog.value(QLatin1String(t.name));
        EXPECT_EQ(e.quelle, t.englisch);
        EXPECT_FALSE(e.unfertig);
        EXPECT_FALSE(e.text.isEmpty());
        EXPECT_NE(e.text, e.quelle);
        for (const char *zeichen : {"\r", "\n", "^1", "^2", "^3", "^P"})
            EXPECT_EQ(e.quelle.count(QLatin1String(zeichen)),
                      e.text.count(QLatin1String(zeichen)))
                << zeichen;
    }
}
