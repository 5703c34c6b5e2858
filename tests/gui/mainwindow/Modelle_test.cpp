#include "core/prefs/GlobaleDaten.h"
#include "gui/mainwindow/Modelle.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

class ModelleFenster : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (Modelle *m = Modelle::Offen()) {
            GlobaleDaten::AutoBeenden = false;
            m->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GlobaleDaten::AutoBeenden = true;
    }
    WechselUmgebung u;
};

class ModelleTest : public ModelleFenster, public ::testing::WithParamInterface<int>
{
};

INSTANTIATE_BOTH_KINDS(ModelleTest);

TEST_P(ModelleTest, AccessorMakesOneWindowAndRefreshShowsTheDatabase)
{
    SKIP_WITHOUT_SERVER(GetParam());
    auto db = ProgrammDatenbank(GetParam());
    if (!db->db->IsOpen())
        db->db = gb::Datenbank::OeffneSQLite(db->pfad, false);
    db->AlsGlobale();
    db->db->SQLExecute(QStringLiteral("INSERT INTO Modelle (ID) VALUES ('1'), ('2')"));

    EXPECT_EQ(Modelle::Offen(), nullptr);
    Modelle &m = Fenster::Modelle();
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(&Fenster::Modelle(), &m);
    EXPECT_EQ(m.AnzahlModelle(), 2);
    EXPECT_TRUE(m.Info()->text().startsWith(QStringLiteral("2 models in ")));

    db->db->SQLExecute(QStringLiteral("INSERT INTO Modelle (ID) VALUES ('3')"));
    m.Aktualisiere();
    EXPECT_EQ(m.AnzahlModelle(), 3);
    db->db->Close();
}

TEST_F(ModelleFenster, ClosingForASwitchKeepsTheProgramClosingByHandQuits)
{
    Modelle *erstes = &Fenster::Modelle();
    EXPECT_EQ(erstes->Info()->text(), Modelle::ResKeineDB());
    GlobaleDaten::AutoBeenden = false;
    erstes->close();
    EXPECT_EQ(Modelle::Offen(), nullptr);
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 0);
    // The accessor makes a new window while the old one still waits for its deletion.
    Modelle *zweites = &Fenster::Modelle();
    EXPECT_NE(zweites, erstes);
    GlobaleDaten::AutoBeenden = true;
    zweites->close();
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
}

TEST_F(ModelleFenster, FileMenuHoldsTheDatabaseSubmenu)
{
    Modelle &m = Fenster::Modelle();
    auto *datenbank = m.Ablage()->findChild<QMenu *>(QStringLiteral("AblageDatenbank"));
    ASSERT_NE(datenbank, nullptr);
    EXPECT_EQ(datenbank->title(), QStringLiteral("Database"));
    auto *lokal = datenbank->findChild<QMenu *>(QStringLiteral("AblageDatei"));
    auto *server = datenbank->findChild<QMenu *>(QStringLiteral("PostgreSQL"));
    ASSERT_NE(lokal, nullptr);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(lokal->title(), QStringLiteral("Local database"));
    EXPECT_EQ(server->title(), QStringLiteral("PostgreSQL Server"));
    QStringList texte;
    for (QMenu *menu : {lokal, server}) {
        for (QAction *a : menu->actions())
            texte << a->objectName() + QLatin1Char('=') + a->text();
    }
    EXPECT_EQ(
        texte,
        QStringList({QStringLiteral("LokalNeu=New..."), QStringLiteral("LokalOeffnen=Open..."),
                     QStringLiteral("PostgreSQLNeu=New..."),
                     QStringLiteral("PostgreSQLOeffnen=Open...")}));
}
