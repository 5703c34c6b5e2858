#include "EditorFelderBasis.h"

#include "core/modeleditor/Dokumente.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/sync/SyncKodierung.h"
#include "core/sync/SyncTabellen.h"
#include "gui/fields/Konfliktfrage.h"
#include "support/SyncKlient.h"

// The editor beside other writers of the model it shows: a second desktop on the same server
// (a connection of its own), and the phone synchronisation on this computer.

namespace {

class EditorAbgleichTest : public EditorBasis
{
protected:
    void SetUp() override
    {
        EditorBasis::SetUp();
        if (IsSkipped())
            return;
        id = fabrik->Modell({{s("Baureihe"), s("BR 50")},
                             {s("Anzahl"), qint64(1)},
                             {s("KaufPreis"), qint64(1000)},
                             {s("Aufschrift"), s("alt")}});
        haupt().Aktualisiere();
    }
    ModellBearbeiten &Oeffne() { return Aendere(ZeileVonID(id)); }
    // The other desktop saves the purchase price, as its editor's save writes it.
    void AndereKopieSpeichert(qint64 preis)
    {
        gb::DatenbankPtr zweite = db->ZweiteVerbindung();
        zweite->SQLExecute(s("update Modelle set KaufPreis = ? where ID = ?"), {preis, id});
        zweite->Close();
    }
    // The label typed and OK pressed: saved without a question, the other writer's price kept.
    void BeschriftungGespeichert(ModellBearbeiten &e, qint64 preis)
    {
        Tippe(e.Aufschrift(), s("neu"));
        QTest::mouseClick(e.OK(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
        EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
        EXPECT_EQ(Wert(id, "KaufPreis").toLongLong(), preis);
        EXPECT_EQ(Wert(id, "Aufschrift").toString(), s("neu"));
    }
    QString id;
};

// Only where there is a second desktop: a server.
class ZweiDesktopsTest : public EditorAbgleichTest
{
};
INSTANTIATE_KIND(ZweiDesktopsTest, 5);

// The phone and the editor share this computer's database, of either kind.
class SyncNebenEditorTest : public MitTelefonServer<EditorAbgleichTest>
{
protected:
    // The phone takes the model as the desktop sends it (a row the desktop stamped within the
    // exchange's second is not sent: the phone keeps the copy it has), changes the purchase
    // price (minor units) and sends the row back.
    void TelefonSpeichert(qint64 preis)
    {
        SyncKlient k(server->Port());
        ASSERT_TRUE(k.Beginne());
        for (const QString &z : k.HoleAlle(s("Modelle")))
            if (z.startsWith(id + Synchronisieren::Spalte))
                telefon = z.split(Synchronisieren::Spalte);
        ASSERT_EQ(telefon.size(), Synchronisieren::FindeTabelle(s("Modelle"))->felder.size());
        telefon[1] = s("2024-01-02 03:04:05 +0000"); // when the phone's user changed it
        telefon[54] = QString::number(preis);
        EXPECT_EQ(k.Befehl(s("SetModelle"), telefon.join(Synchronisieren::Spalte)),
                  s("<MML><SetModelleOK></MML>"));
        ASSERT_EQ(Wert(id, "KaufPreis").toLongLong(), preis);
    }
    QStringList telefon;
};
INSTANTIATE_BOTH_KINDS(SyncNebenEditorTest);

} // namespace

TEST_P(ZweiDesktopsTest, TheOtherDesktopsPriceSurvivesALabelSavedHere)
{
    ModellBearbeiten &e = Oeffne();
    AndereKopieSpeichert(4242);
    BeschriftungGespeichert(e, 4242);
}

// Both desktops changed the price: the question names it with both values, and each answer
// does what it says.
TEST_P(ZweiDesktopsTest, APriceBothDesktopsChangedIsAskedAbout)
{
    const struct
    {
        const char *name;
        int antwort; // 0 "Save Mine", 1 "Cancel", 2 "Keep Stored"
        bool offen;
        qint64 preis;
        const char *aufschrift;
    } faelle[] = {
        {"save mine", 0, false, 1300, "neu"},
        {"cancel", 1, true, 4242, "alt"},
        {"keep stored", 2, false, 4242, "neu"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        TestUmgebung::Gesehen() = TestUmgebung::Protokoll();
        db->db->SQLExecute(s("update Modelle set KaufPreis = 1000, Aufschrift = 'alt' where "
                             "ID = ?"),
                           {id});
        ModellBearbeiten &e = Oeffne();
        const QString feld = e.KaufPreisText()->text().chopped(1); // without the colon
        AndereKopieSpeichert(4242);
        Tippe(e.KaufPreis(), s("13,00"));
        Tippe(e.Aufschrift(), s("neu"));
        TestUmgebung::AntworteFrage(f.antwort);
        QTest::mouseClick(e.OK(), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(TestUmgebung::Gesehen().fragen, QStringList {Konfliktfrage::ResFrage()});
        const QString erklaerung = TestUmgebung::Gesehen().erklaerungen.value(0);
        EXPECT_TRUE(erklaerung.contains(s("42,42"))) << erklaerung.toStdString();
        EXPECT_TRUE(erklaerung.contains(s("13,00"))) << erklaerung.toStdString();
        EXPECT_TRUE(erklaerung.contains(feld + s(": 42,42"))) << erklaerung.toStdString();
        // Only the field both changed is asked about.
        EXPECT_FALSE(erklaerung.contains(s("neu"))) << erklaerung.toStdString();
        EXPECT_EQ(ModellBearbeiten::Offen() != nullptr, f.offen);
        EXPECT_EQ(Wert(id, "KaufPreis").toLongLong(), f.preis);
        EXPECT_EQ(Wert(id, "Aufschrift").toString(), s(f.aufschrift));
        if (f.offen) {
            // The window keeps what was typed, still to be saved.
            EXPECT_EQ(e.KaufPreis()->text(), s("13,00"));
            EXPECT_TRUE(e.IsGeaendert());
            e.close();
            QCoreApplication::processEvents();
        }
    }
}

TEST_P(ZweiDesktopsTest, AStepAsksAboutTheSameFieldAndStaysOnCancel)
{
    GlobaleDaten::VorEin->SetAutoSpeichern(true);
    ModellBearbeiten &e = Oeffne();
    const int zeile = int(e.ListIndex);
    AndereKopieSpeichert(4242);
    Tippe(e.KaufPreis(), s("13,00"));
    TestUmgebung::AntworteFrage(1);
    QTest::keyClick(e.KaufPreis(), zeile > 0 ? Qt::Key_PageUp : Qt::Key_PageDown);
    EXPECT_EQ(TestUmgebung::Gesehen().fragen, QStringList {Konfliktfrage::ResFrage()});
    EXPECT_EQ(e.ModellID, id);
    EXPECT_EQ(Wert(id, "KaufPreis").toLongLong(), 4242);
}

TEST_P(SyncNebenEditorTest, ThePhonesPriceSurvivesALabelSavedInTheOpenEditor)
{
    ModellBearbeiten &e = Oeffne();
    TelefonSpeichert(4242);
    BeschriftungGespeichert(e, 4242);
}

// The phone writes while the question is open: what it wrote then is asked about again.
TEST_P(SyncNebenEditorTest, APriceThePhoneChangedTooIsAskedAboutAndTheAnswerCoversWhatWasShown)
{
    ModellBearbeiten &e = Oeffne();
    TelefonSpeichert(4242);
    Tippe(e.KaufPreis(), s("13,00"));
    int gefragt = 0;
    TestUmgebung::WaehrendFrage([&] {
        if (++gefragt == 1)
            TelefonSpeichert(5000);
    });
    TestUmgebung::AntworteFrage(0); // "Save Mine"
    TestUmgebung::AntworteFrage(0);
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    QCoreApplication::processEvents();
    const QStringList &erklaerungen = TestUmgebung::Gesehen().erklaerungen;
    ASSERT_EQ(erklaerungen.size(), 2);
    EXPECT_TRUE(erklaerungen.at(0).contains(s("42,42"))) << erklaerungen.at(0).toStdString();
    EXPECT_TRUE(erklaerungen.at(1).contains(s("50,00"))) << erklaerungen.at(1).toStdString();
    EXPECT_EQ(gefragt, 2);
    EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
    EXPECT_EQ(Wert(id, "KaufPreis").toLongLong(), 1300);
    // And the phone's next write still lands.
    TelefonSpeichert(7000);
}

// A document's cells are written when one is edited: the other desktop's text stays beside a
// title edited here, and a title both desktops changed is asked about.
TEST_P(ZweiDesktopsTest, ADocumentKeepsTheOtherDesktopsTextAndAsksAboutItsTitle)
{
    const QString d = Dokumente::FuegeURLEin(GlobaleDaten::DB(), id, s("alt"), s("alt"),
                                             s("http://alt.example/"));
    ModellBearbeiten &e = Oeffne();
    ListBox *l = e.DokuListe();
    ASSERT_EQ(l->ZeilenAnzahl(), 1);
    const auto andere = [&](const char *spalte, const char *wert) {
        gb::DatenbankPtr zweite = db->ZweiteVerbindung();
        zweite->SQLExecute(s("update Dokumente set %1 = ? where ID = ?").arg(s(spalte)),
                           {s(wert), d});
        zweite->Close();
    };
    const auto gespeichert = [&](const char *spalte) {
        return db->db->SelectWert(s("select %1 from Dokumente where ID = ?").arg(s(spalte)), {d})
            .toString();
    };
    andere("Textfeld", "von B");
    ASSERT_TRUE(l->Modell()->setData(l->Modell()->index(0, 1), s("von A"), Qt::EditRole));
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
    EXPECT_EQ(gespeichert("Titel"), s("von A"));
    EXPECT_EQ(gespeichert("Textfeld"), s("von B"));

    andere("Titel", "B2");
    TestUmgebung::AntworteFrage(0); // "Save Mine"
    ASSERT_TRUE(l->Modell()->setData(l->Modell()->index(0, 1), s("A2"), Qt::EditRole));
    ASSERT_EQ(TestUmgebung::Gesehen().fragen, QStringList {Konfliktfrage::ResFrage()});
    EXPECT_TRUE(TestUmgebung::Gesehen().erklaerungen.value(0).contains(s(": B2 (")));
    EXPECT_EQ(gespeichert("Titel"), s("A2"));
    EXPECT_EQ(gespeichert("Textfeld"), s("von B"));
    // After the question the list shows what is stored.
    QCoreApplication::processEvents();
    ASSERT_EQ(l->ZeilenAnzahl(), 1);
    EXPECT_EQ(l->Zelle(0, 1), s("A2"));
    EXPECT_EQ(l->Zelle(0, 2), s("von B"));
}
