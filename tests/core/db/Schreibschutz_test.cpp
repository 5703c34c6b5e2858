#include "core/dbbase/Schreibschutz.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/rescue/Rettung.h"
#include "core/rescue/SchreibschutzLuecken.h"
#include "support/Beschaedigung.h"
#include "support/Sammlung.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QDir>

#include <gtest/gtest.h>

// A read-only run that reads the damaged file itself names each model that it cannot read by
// what still holds it, class first: the row's first columns where only a picture is lost, the
// list's index where the row is, the index of class, maker and item number where the list's
// index is lost too, and the ID only where nothing else is left.
TEST(SchreibschutzNamen, AModelIsNamedByWhateverStillHoldsItClassFirst)
{
    enum Woher { Ganz, OhneAufschrift, NurID };
    const struct Fall
    {
        const char *name;
        QStringList seiten; // table or index, kind of page
        Woher schwaechste; // the weakest name a model may get, and at least one gets
    } faelle[] = {
        {"the model rows' page", {"Modelle", "leaf"}, Ganz},
        {"a picture's page and the list's index",
         {"Modelle", "overflow", "ModelleListe", "leaf"},
         Ganz},
        {"the rows and the list's index",
         {"Modelle", "leaf", "ModelleListe", "leaf"},
         OhneAufschrift},
        {"the rows and both indexes that name a model",
         {"Modelle", "leaf", "ModelleListe", "leaf", "ModelleBHA", "leaf"},
         NurID},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        WechselUmgebung u;
        auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
        const QStringList ids = Sammlung::Fuelle(db->pfad).ids;
        {
            gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(db->pfad, false);
            d->SQLExecute(QStringLiteral("UPDATE Modelle SET Aufschrift = 'DB'"));
            d->Close();
        }
        for (qsizetype i = 0; i + 1 < fall.seiten.size(); i += 2)
            Beschaedigung::Ueberschreibe(db->pfad, fall.seiten.at(i), fall.seiten.at(i + 1));
        const std::string vorher = Beschaedigung::Pruefsumme(db->pfad);

        GlobaleDaten::SetzeOffeneDatenbank(gb::Datenbank::OeffneSQLite(db->pfad, false));
        GlobaleDaten::DatenbankPfad = QDir::toNativeSeparators(db->pfad);
        GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
        GlobaleDaten::OffeneDatenbank()->NurLesen();
        ASSERT_TRUE(Schreibschutz::Aktiv());
        // The models whose whole row cannot be read, as an export reads it.
        QStringList unlesbar;
        for (const QString &id : ids) {
            try {
                gb::RowSet rs = GlobaleDaten::DB().SQLSelect(
                    QStringLiteral("SELECT * FROM Modelle WHERE ID = ?"), {id});
                for (int s = 0; s < rs.ColumnCount(); ++s)
                    rs.Value(s);
                rs.Close();
            } catch (const gb::DBFehler &) {
                unlesbar << id;
            }
        }
        ASSERT_FALSE(unlesbar.isEmpty());
        const QStringList namen = Schreibschutz::ModellNamen(unlesbar);
        ASSERT_EQ(namen.size(), unlesbar.size());
        bool schwaechster = false;
        for (qsizetype k = 0; k < unlesbar.size(); ++k) {
            const QString &id = unlesbar.at(k);
            const int i = int(ids.indexOf(id));
            const QString baureihe = QStringLiteral("BR %1").arg(i % 250);
            const QString nummer = QString::number(10000 + i);
            const QString moeglich[] = {
                Rettung::ModellName(baureihe, QStringLiteral("DB"), nummer, id),
                Rettung::ModellName(baureihe, {}, nummer, id),
                Rettung::ModellName({}, {}, {}, id),
            };
            bool erlaubt = false;
            for (int w = 0; w <= fall.schwaechste; ++w)
                erlaubt = erlaubt || namen.at(k) == moeglich[w];
            EXPECT_TRUE(erlaubt) << namen.at(k).toStdString();
            schwaechster = schwaechster || namen.at(k) == moeglich[fall.schwaechste];
        }
        EXPECT_TRUE(schwaechster) << namen.join(QLatin1Char('|')).toStdString();
        VergissDatenbank();
        EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher) << "written into the file";
    }
}
