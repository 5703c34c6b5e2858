#include "EditorTestBasis.h"

#include "core/sync/SyncKodierung.h"
#include "gui/fields/Konfliktfrage.h"
#include "support/SyncKlient.h"

// The history entry editor beside other writers of the entry it shows: a second desktop on the
// same server, and the phone synchronisation on this computer.

namespace {

class HistorieAbgleichTest : public SubEditorTest
{
protected:
    // Types a date and presses OK: saved without a question, the other writer's title kept.
    void DatumGespeichert(HistorieBearbeiten &h, const QString &titel)
    {
        Tippe(h.Datum(), s("03.04.2024"));
        QTest::mouseClick(h.OK(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(HistorieBearbeiten::Offen(), nullptr);
        EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
        EXPECT_EQ(Wert("Historie", eintraege.at(0), "Titel").toString(), titel);
        EXPECT_EQ(gb::DatumText(gb::DatumAusWert(Wert("Historie", eintraege.at(0), "Datum"))),
                  s("2024-04-03 00:00:00"));
    }
};

using HistorieZweiDesktopsTest = HistorieAbgleichTest;
INSTANTIATE_KIND(HistorieZweiDesktopsTest, 5);

class HistorieSyncTest : public MitTelefonServer<HistorieAbgleichTest>
{
protected:
    // The phone sends the first entry back as it holds it, with a title of its own.
    void TelefonSpeichert(const QString &titel)
    {
        const QString id = eintraege.at(0);
        const QStringList zeile {
            id,
            s("2024-01-02 03:04:05 +0000"), // when the phone's user changed it
            modell,
            Wert("Historie", id, "Aktion").toString(),
            gb::DatumText(gb::DatumAusWert(Wert("Historie", id, "Datum"))) + s(" +0000"),
            titel,
            Wert("Historie", id, "Textfeld").toString()};
        SyncKlient k(server->Port());
        ASSERT_TRUE(k.Beginne());
        EXPECT_EQ(k.Befehl(s("SetHistorie"), zeile.join(Synchronisieren::Spalte)),
                  s("<MML><SetHistorieOK></MML>"));
        ASSERT_EQ(Wert("Historie", id, "Titel").toString(), titel);
    }
};
INSTANTIATE_BOTH_KINDS(HistorieSyncTest);

} // namespace

TEST_P(HistorieZweiDesktopsTest, TheOtherDesktopsTitleSurvivesADateSavedHere)
{
    HistorieBearbeiten &h = Aendere(0);
    gb::DatenbankPtr zweite = db->ZweiteVerbindung();
    zweite->SQLExecute(s("update Historie set Titel = 'von B' where ID = ?"), {eintraege.at(0)});
    zweite->Close();
    // What the other desktop stored is no change of this window's.
    EXPECT_FALSE(h.IsGeaendert());
    DatumGespeichert(h, s("von B"));
}

TEST_P(HistorieZweiDesktopsTest, ATitleBothDesktopsChangedIsAskedAboutUntilAnswered)
{
    HistorieBearbeiten &h = Aendere(0);
    const QString feld = h.TitelText()->text().chopped(1); // without the colon
    gb::DatenbankPtr zweite = db->ZweiteVerbindung();
    zweite->SQLExecute(s("update Historie set Titel = 'von B' where ID = ?"), {eintraege.at(0)});
    zweite->Close();
    Tippe(h.Titel(), s("von A"));
    TestUmgebung::AntworteFrage(1); // "Cancel"
    QTest::mouseClick(h.OK(), Qt::LeftButton);
    ASSERT_EQ(TestUmgebung::Gesehen().fragen, QStringList {Konfliktfrage::ResFrage()});
    const QString erklaerung = TestUmgebung::Gesehen().erklaerungen.value(0);
    EXPECT_TRUE(erklaerung.contains(feld + s(": von B (")) && erklaerung.contains(s("von A")))
        << erklaerung.toStdString();
    EXPECT_EQ(HistorieBearbeiten::Offen(), &h);
    EXPECT_EQ(Wert("Historie", eintraege.at(0), "Titel").toString(), s("von B"));
    EXPECT_EQ(h.Titel()->text(), s("von A"));
    TestUmgebung::AntworteFrage(0); // "Save Mine"
    QTest::mouseClick(h.OK(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(HistorieBearbeiten::Offen(), nullptr);
    EXPECT_EQ(Wert("Historie", eintraege.at(0), "Titel").toString(), s("von A"));
}

TEST_P(HistorieSyncTest, ThePhonesTitleSurvivesADateSavedInTheOpenEditor)
{
    HistorieBearbeiten &h = Aendere(0);
    TelefonSpeichert(s("vom Telefon"));
    DatumGespeichert(h, s("vom Telefon"));
}

TEST_P(HistorieSyncTest, ATitleThePhoneChangedTooIsAskedAboutAndKeptOnRequest)
{
    HistorieBearbeiten &h = Aendere(0);
    TelefonSpeichert(s("vom Telefon"));
    Tippe(h.Titel(), s("von hier"));
    Tippe(h.Datum(), s("03.04.2024"));
    TestUmgebung::AntworteFrage(2); // "Keep Stored"
    QTest::mouseClick(h.OK(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(TestUmgebung::Gesehen().fragen, QStringList {Konfliktfrage::ResFrage()});
    EXPECT_EQ(HistorieBearbeiten::Offen(), nullptr);
    EXPECT_EQ(Wert("Historie", eintraege.at(0), "Titel").toString(), s("vom Telefon"));
    EXPECT_EQ(gb::DatumText(gb::DatumAusWert(Wert("Historie", eintraege.at(0), "Datum"))),
              s("2024-04-03 00:00:00"));
}
