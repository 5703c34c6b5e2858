/*
 * Checks the wording around the database file on two sides: source texts against the German
 * translation catalogue, and the README against the button labels. The first test loads the
 * catalogue into a hash and walks a fixed table of texts, comparing each with its entry. The
 * second cuts one list item out of the README and searches it for the labels. Both take the
 * English wording from the program's own functions, so a reworded text fails here until the
 * catalogue or the README follows.
 */
#include "core/dbadmin/Datensicherung.h"
#include "core/dbbase/DBSperre.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/opening/DBPruefung.h"
#include "core/opening/RettungOeffnen.h"
#include "core/prefs/Resourcen.h"
#include "core/rescue/Auflistung.h"
#include "core/rescue/Rettung.h"
#include "support/TsUebersetzer.h"

#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

// The texts that tell a collector about the database file (in use elsewhere, damaged, backed
// up): each has its German translation, which keeps the placeholders and line breaks.
TEST(DateiTexte, EveryTextHasAGermanTranslationWithItsPlaceholders)
{
    // The key is context, dot and comment, for example DBSperre.ResInBenutzung, the same form as
    // the names in the table below.
    QHash<QString, TsUebersetzer::Eintrag> katalog;
    for (const TsUebersetzer::Eintrag &e : TsUebersetzer::Lies())
        katalog.insert(e.kontext + '.' + e.kommentar, e);
    ASSERT_FALSE(katalog.isEmpty());

    // A new text is not picked up by itself: it is checked only once it has a row here, and the
    // name is the sole link between the function and its catalogue entry.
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
        {"Rettung.ResBeschaedigteBilder", Rettung::ResBeschaedigteBilder()},
        {"Rettung.ResBildBeschaedigt", Rettung::ResBildBeschaedigt()},
        {"Rettung.ResBilderBeschaedigt", Rettung::ResBilderBeschaedigt()},
        {"Rettung.ResDialogTitel", Rettung::ResDialogTitel()},
        {"Rettung.ResDateiName", Rettung::ResDateiName()},
        {"Auflistung.ResUndMehr", Auflistung::ResUndMehr()},
        {"Schreibschutz.ResAusgelassen", Schreibschutz::ResAusgelassen()},
        {"Schreibschutz.ResAusgelassenEins", Schreibschutz::ResAusgelassenEins()},
        {"Schreibschutz.ResAusDateien", Schreibschutz::ResAusDateien()},
        {"Datensicherung.ResBackupBeschaedigt", Datensicherung::ResBackupBeschaedigt()},
        {"Datensicherung.ResBackupNurLesen", Datensicherung::ResBackupNurLesen()},
        {"Datensicherung.ResBackupGeschrieben", Datensicherung::ResBackupGeschrieben()},
    };
    for (const auto &t : texte) {
        SCOPED_TRACE(t.name);
        // Without this stop, value() would hand back a default-made entry for a missing key and
        // the checks below would fail for a misleading reason.
        ASSERT_TRUE(katalog.contains(QLatin1String(t.name)));
        const TsUebersetzer::Eintrag &e = katalog.value(QLatin1String(t.name));
        // Fails when the text was changed in the code while the catalogue still holds the old
        // wording.
        EXPECT_EQ(e.quelle, t.englisch);
        EXPECT_FALSE(e.unfertig);
        EXPECT_FALSE(e.text.isEmpty());
        EXPECT_NE(e.text, e.quelle);
        // Only the counts are compared, so a translation may put ^2 before ^1 but may not drop or
        // double either. Both line break characters are counted, so half a break is noticed too.
        for (const char *zeichen : {"\r", "\n", "^1", "^2", "^3", "^P"})
            EXPECT_EQ(e.quelle.count(QLatin1String(zeichen)),
                      e.text.count(QLatin1String(zeichen)))
                << zeichen;
    }
}

// The README's paragraph on a damaged file names each choice that the damaged-file question
// offers, by the button's own words, and no command that the question does not offer.
TEST(DateiTexte, TheReadmeNamesTheDamagedFileQuestionsChoices)
{
    QFile f(QStringLiteral(GB_QUELLORDNER "/README.md"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString readme = QString::fromUtf8(f.readAll());
    // The leading line break ties the match to the start of a line. It also makes anfang point at
    // that break, which is why the search for the next item starts one further on; from anfang
    // itself it would find this item again.
    const qsizetype anfang = readme.indexOf(QLatin1String("\n- A damaged database file"));
    ASSERT_GE(anfang, 0);
    const qsizetype ende = readme.indexOf(QLatin1String("\n- "), anfang + 1);
    // Line breaks and indents as single spaces, as the paragraph reads.
    const QString absatz = readme.mid(anfang, ende - anfang).simplified();
    // Searched in the simplified paragraph, so a label that wraps onto a second README line still
    // matches.
    for (const QString &knopf :
         {DBPruefung::ResNurLesen(), DBPruefung::ResRetten(), Resourcen::ResBeenden()})
        EXPECT_TRUE(absatz.contains(knopf)) << knopf.toStdString();
    // The stem without its ending covers reorganize, reorganizing and reorganization alike.
    EXPECT_FALSE(absatz.contains(QLatin1String("reorganiz"), Qt::CaseInsensitive))
        << absatz.toStdString();
}
