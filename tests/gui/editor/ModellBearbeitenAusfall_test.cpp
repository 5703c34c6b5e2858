#include "EditorFelderBasis.h"

#include "support/Stoerungen.h"

#include "core/dbadmin/Ausweichkopie.h"
#include "core/dbbase/DBSperre.h"
#include "core/dbbase/DBStoerung.h"
#include "core/exchange/ExportDB.h"
#include "core/exchange/ExportDatei.h"
#include "core/prefs/OffeneDatenbank.h"
#include "framework/Hooks.h"
#include "gui/subrecords/ErsatzteilBearbeiten.h"
#include "gui/subrecords/FunktionBearbeiten.h"
#include "gui/subrecords/HistorieBearbeiten.h"
#include "gui/subrecords/LebenBearbeiten.h"
#include "gui/subrecords/Untereditoren.h"
#include "gui/subrecords/ZugBearbeiten.h"

#include <QCloseEvent>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QWindow>

// Insert in the main window and the editor's save while the database cannot be written: a
// server of the test's own, killed and started again; a local file on a full disk or made
// unwritable while it is open. The program tells the cause, stays open, keeps what was typed
// and goes on once the fault is mended; a file that cannot be written is left for a copy
// elsewhere, in which the save is made and the program goes on.

namespace {

void Weiter()
{
    // A user's next click comes through the event loop.
    QCoreApplication::processEvents();
}

// The window's close box, as the window system delivers it.
bool SchliessKnopf(QWidget *fenster)
{
    QCloseEvent e;
    QCoreApplication::sendEvent(fenster->windowHandle(), &e);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return e.isAccepted();
}

class EditorStoerung : public EditorBasis
{
protected:
    struct Stoerung
    {
        const char *name;
        std::function<void()> an;
        std::function<void()> aus;
        gb::Ursache ursache;
    };

    // Insert in the main window and the editor's save, each with the fault and once it is
    // mended.
    void Durchlaufe(const std::vector<Stoerung> &stoerungen);
    // A new model whose save failed, let go by Cancel while the fault lasts.
    void AbbruchNachFehler(const Stoerung &st);
    // The same for a new entry of each sub-record editor.
    void UnterAbbruchNachFehler(const Stoerung &st);
};

// The states of buttons as "1" (enabled) and "0".
std::string Knoepfe(std::initializer_list<const QAbstractButton *> knoepfe)
{
    std::string k;
    for (const QAbstractButton *b : knoepfe)
        k += b->isEnabled() ? '1' : '0';
    return k;
}

void EditorStoerung::Durchlaufe(const std::vector<Stoerung> &stoerungen)
{
    int n = 0;
    for (const Stoerung &st : stoerungen) {
        SCOPED_TRACE(st.name);
        TestUmgebung::Zuruecksetzen();
        db->AlsGlobale();
        const QString ursache = DBStoerung::Ursache(st.ursache);
        // What the program told: a local file that cannot be written asks what to do.
        const auto gesehen
            = [] { return TestUmgebung::Gesehen().meldungen + TestUmgebung::Gesehen().fragen; };
        ++n;
        haupt().DimButtons();
        ASSERT_TRUE(haupt().Einfuegen()->isEnabled());

        // Insert takes a new record ID, which is written into the database.
        st.an();
        QTest::mouseClick(haupt().Einfuegen(), Qt::LeftButton);
        Weiter();
        ASSERT_EQ(gesehen().size(), 1) << gesehen().join(s("\n---\n")).toStdString();
        EXPECT_TRUE(gesehen().first().contains(ursache)) << gesehen().first().toStdString();
        EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 0);
        EXPECT_FALSE(Hooks::QuitRequested());
        EXPECT_TRUE(GlobaleDaten::OffeneDatenbank());
        // No editor is left behind, hidden, to keep the buttons off.
        EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
        st.aus();
        haupt().DimButtons();
        ASSERT_TRUE(haupt().Einfuegen()->isEnabled());

        // The editor's save: the model stays in the window until the database takes it.
        QTest::mouseClick(haupt().Einfuegen(), Qt::LeftButton);
        Weiter();
        ModellBearbeiten *e = ModellBearbeiten::Offen();
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->isVisible());
        const QString id = e->ModellID;
        const QString baureihe = s("BR 86 Nr. %1").arg(n);
        Tippe(e->Baureihe(), baureihe);
        Tippe(e->ArtikelNr(), s("3086"));
        st.an();
        QTest::mouseClick(e->OK(), Qt::LeftButton);
        Weiter();
        ASSERT_EQ(ModellBearbeiten::Offen(), e);
        ASSERT_EQ(gesehen().size(), 2);
        // The cause in the user's words ends the message; the database's go to the details.
        EXPECT_EQ(gesehen().last(),
                  StringUtils::ErsetzeText(ModellBearbeiten::ResSpeichernFehler(), ursache));
        const QStringList details
            = TestUmgebung::Gesehen().details + TestUmgebung::Gesehen().frageDetails;
        EXPECT_FALSE(details.last().isEmpty());
        EXPECT_EQ(e->Baureihe()->text(), baureihe);
        EXPECT_TRUE(e->IsGeaendert());
        EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 0);
        st.aus();
        QTest::mouseClick(e->OK(), Qt::LeftButton);
        Weiter();
        EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
        EXPECT_EQ(gesehen().size(), 2) << gesehen().last().toStdString();
        EXPECT_EQ(Wert(id, "Baureihe").toString(), baureihe);
        EXPECT_EQ(Wert(id, "ArtikelNummer").toString(), s("3086"));
        EXPECT_GE(ZeileVon(baureihe), 0);
        EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 0);
        EXPECT_FALSE(Hooks::QuitRequested());
    }
}

void EditorStoerung::AbbruchNachFehler(const Stoerung &st)
{
    const TestUmgebung::Protokoll &g = TestUmgebung::Gesehen();
    const auto knoepfe = [this] {
        return Knoepfe(
            {haupt().Einfuegen(), haupt().Aendern(), haupt().Loeschen(), haupt().Kopieren()});
    };
    haupt().DimButtons();
    QTest::mouseClick(haupt().Einfuegen(), Qt::LeftButton);
    Weiter();
    ModellBearbeiten *e = ModellBearbeiten::Offen();
    ASSERT_NE(e, nullptr);
    const QString id = e->ModellID;
    Tippe(e->Baureihe(), s("BR 86"));
    haupt().DimButtons();
    EXPECT_EQ(knoepfe(), "0000");
    st.an();
    QTest::mouseClick(e->OK(), Qt::LeftButton);
    Weiter();
    ASSERT_EQ(ModellBearbeiten::Offen(), e);
    ASSERT_FALSE((g.meldungen + g.fragen).isEmpty());

    // The failed save kept the entries: Escape and Cancel ask before they drop them, and the
    // answer Cancel keeps the window with what was typed.
    qsizetype fragen = g.fragen.size();
    QTest::keyClick(e->Baureihe(), Qt::Key_Escape);
    Weiter();
    ASSERT_EQ(ModellBearbeiten::Offen(), e);
    ASSERT_EQ(g.fragen.size(), fragen + 1);
    EXPECT_EQ(g.fragen.last(), ModellBearbeiten::ResNichtGespeichert());
    EXPECT_EQ(e->Baureihe()->text(), s("BR 86"));
    QTest::mouseClick(e->Abbrechen(), Qt::LeftButton);
    Weiter();
    ASSERT_EQ(ModellBearbeiten::Offen(), e);
    ASSERT_EQ(g.fragen.size(), fragen + 2);
    EXPECT_EQ(g.fragen.last(), ModellBearbeiten::ResNichtGespeichert());
    TestUmgebung::AntworteFrage(0);
    QTest::mouseClick(e->Abbrechen(), Qt::LeftButton);
    Weiter();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
    EXPECT_EQ(g.fragen.size(), fragen + 3);
    EXPECT_EQ(g.quitAnfragen, 0);

    // The editor is gone, though its open flag could not be written back: once the fault is
    // mended the list reloads, its rows can be chosen and the four buttons follow them.
    st.aus();
    haupt().Aktualisiere();
    haupt().DimButtons();
    EXPECT_EQ(knoepfe(), "1000");
    const int zeile = ZeileVon(s("BR 18"));
    ASSERT_GE(zeile, 0);
    haupt().HauptlisteBox()->SetzeAusgewaehlt(zeile, true);
    EXPECT_EQ(knoepfe(), "1111");
    EXPECT_EQ(haupt().HauptlisteBox()->AuswahlAnzahl(), 1);
    EXPECT_FALSE(Wert(id, "ID").isValid());
    // The row still says the editor is open: it could not be written back.
    EXPECT_EQ(OffenFlag(*db->db, s("ModelleEinfuegen")), s("1"));

    // And the next model goes in as it should.
    fragen = g.fragen.size();
    const qsizetype meldungen = g.meldungen.size();
    QTest::mouseClick(haupt().Einfuegen(), Qt::LeftButton);
    Weiter();
    e = ModellBearbeiten::Offen();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(knoepfe(), "0000");
    const QString neu = e->ModellID;
    Tippe(e->Baureihe(), s("BR 86.1"));
    QTest::mouseClick(e->OK(), Qt::LeftButton);
    Weiter();
    EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
    EXPECT_EQ(Wert(neu, "Baureihe").toString(), s("BR 86.1"));
    haupt().DimButtons();
    EXPECT_EQ(knoepfe().substr(0, 1), "1");
    EXPECT_EQ(g.fragen.size(), fragen);
    EXPECT_EQ(g.meldungen.size(), meldungen) << g.meldungen.join(s("\n---\n")).toStdString();
}

void EditorStoerung::UnterAbbruchNachFehler(const Stoerung &st)
{
    HistorieBearbeiten::Installiere();
    Untereditoren::Installiere();
    const QString modell = ids[2];
    fabrik->Historie(modell, {{s("Titel"), s("Radsatz")}});
    ModellBearbeiten *m = &Aendere(ZeileVon(s("BR 18")));
    ASSERT_EQ(m->HistListe()->ZeilenAnzahl(), 1);
    const TestUmgebung::Protokoll &g = TestUmgebung::Gesehen();

    // A spare part's opener is a history editor on the model's entry.
    const auto historie = [m] {
        m->HistListe()->SetzeAusgewaehlt(0, true);
        m->DimButtons();
        QTest::mouseClick(m->HistAendern(), Qt::LeftButton);
        Weiter();
        return HistorieBearbeiten::Offen();
    };
    struct Fall
    {
        const char *name;
        const char *tabelle;
        const char *eltern; // the column that names the parent
        std::function<QAbstractButton *()> einfuegen; // the opener's insert button
        std::function<UnterEditor *()> offen;
        std::function<void()> dimButtons; // the opener's
    };
    const auto dimModell = [m] { m->DimButtons(); };
    const Fall faelle[] = {
        {"history entry", "Historie", "ModellID", [m] { return m->HistEinfuegen(); },
         [] { return HistorieBearbeiten::Offen(); }, dimModell},
        {"spare part", "ErsatzTeile", "HistorieID",
         [] { return HistorieBearbeiten::Offen()->ErsatzEinfuegen(); },
         [] { return ErsatzteilBearbeiten::Offen(); },
         [] { HistorieBearbeiten::Offen()->DimButtons(); }},
        {"decoder function", "Funktionen", "ModellID", [m] { return m->FunkEinfuegen(); },
         [] { return FunktionBearbeiten::Offen(); }, dimModell},
        {"life log", "Lebenslauf", "ModellID", [m] { return m->LebenEinfuegen(); },
         [] { return LebenBearbeiten::Offen(); }, dimModell},
        {"train", "Zugbildung", "ModellID", [m] { return m->ZugEinfuegen(); },
         [] { return ZugBearbeiten::Offen(); }, dimModell},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const bool ersatz = QLatin1String(fall.tabelle) == QLatin1String("ErsatzTeile");
        if (ersatz) {
            ASSERT_NE(historie(), nullptr);
        }
        const QString eltern = ersatz ? HistorieBearbeiten::Offen()->HistorieID : modell;
        const auto anzahl = [&] {
            return db->db
                ->SelectWert(
                    s("select count(*) from %1 where %2 = ?").arg(s(fall.tabelle), s(fall.eltern)),
                    {eltern})
                .toInt();
        };
        const int vorher = anzahl();
        fall.dimButtons();
        ASSERT_TRUE(fall.einfuegen()->isEnabled());
        QTest::mouseClick(fall.einfuegen(), Qt::LeftButton);
        Weiter();
        UnterEditor *e = fall.offen();
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e->Text(), s("lose Schraube"));
        fall.dimButtons();
        EXPECT_FALSE(fall.einfuegen()->isEnabled());
        st.an();
        const qsizetype meldungen = g.meldungen.size();
        QTest::mouseClick(e->OK(), Qt::LeftButton);
        Weiter();
        ASSERT_EQ(fall.offen(), e);
        ASSERT_EQ(g.meldungen.size(), meldungen + 1);
        EXPECT_TRUE(g.meldungen.last().startsWith(
            StringUtils::ErsetzeText(UnterEditor::ResSpeichernFehler(), QString()).trimmed()))
            << g.meldungen.last().toStdString();

        // Escape, Cancel, the close box and File > Close ask first; declined, the entry stays.
        const qsizetype fragen = g.fragen.size();
        QTest::keyClick(e, Qt::Key_Escape);
        QTest::mouseClick(e->Abbrechen(), Qt::LeftButton);
        ASSERT_FALSE(SchliessKnopf(e));
        static_cast<MenueFenster *>(e)->MenuAction(s("AblageSchliessen"), 0);
        Weiter();
        ASSERT_EQ(fall.offen(), e);
        ASSERT_EQ(g.fragen.size(), fragen + 4);
        EXPECT_EQ(g.fragen.last(), UnterEditor::ResNichtGespeichert());
        EXPECT_EQ(e->Text()->toPlainText(), s("lose Schraube"));
        TestUmgebung::AntworteFrage(0);
        QTest::mouseClick(e->Abbrechen(), Qt::LeftButton);
        Weiter();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(fall.offen(), nullptr);
        EXPECT_EQ(g.fragen.size(), fragen + 5);

        // Once the fault is mended the opener takes new entries again.
        st.aus();
        fall.dimButtons();
        EXPECT_TRUE(fall.einfuegen()->isEnabled());
        QTest::mouseClick(fall.einfuegen(), Qt::LeftButton);
        Weiter();
        e = fall.offen();
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e->Text(), s("neue Schraube"));
        QTest::mouseClick(e->OK(), Qt::LeftButton);
        Weiter();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(fall.offen(), nullptr);
        EXPECT_EQ(anzahl(), vorher + 1);
        EXPECT_EQ(g.fragen.size(), fragen + 5);
        fall.dimButtons();
        EXPECT_TRUE(fall.einfuegen()->isEnabled());
        if (ersatz)
            HistorieBearbeiten::Offen()->close();
        Weiter();
    }
    EXPECT_EQ(g.quitAnfragen, 0);
    for (auto art :
         {UnterFenster::Art::Historie, UnterFenster::Art::Funktion, UnterFenster::Art::Ersatzteil,
          UnterFenster::Art::Leben, UnterFenster::Art::Zug})
        UnterFenster::Setze(art, {});
}

// On a server of its own.
class EditorAusfall : public Stoerungen::AufEigenemServer<EditorStoerung>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_ROOT();
        ASSERT_TRUE(ServerBereit());
        EditorStoerung::SetUp();
    }
    void TearDown() override
    {
        ServerZurueck();
        EditorStoerung::TearDown();
    }
    void Halte() { server->Halte(); }
    void SetzeFort()
    {
        ASSERT_TRUE(server->SetzeFort()) << server->Log().toStdString();
        Weiter();
    }
};

// A local database in a folder of the case's choosing.
class EditorDatei : public EditorStoerung
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_ROOT();
        const QString ordner = Ordner();
        ASSERT_FALSE(ordner.isEmpty());
        Stoerungen::MitTmpdir(ordner, [this] { EditorStoerung::SetUp(); });
        ASSERT_TRUE(db->pfad.startsWith(ordner));
    }
    virtual QString Ordner() = 0;
};

// On a small disk of its own, which the case fills.
class EditorVollePlatte : public EditorDatei
{
protected:
    QString Ordner() override { return platte.Bereit() ? platte.Pfad() : QString(); }
    Stoerungen::KleinePlatte platte {16 * 1024 * 1024};
};

// On a disk's file system (where chattr +i stops the writes of a file already open, as a
// tmpfs does not), the file or its folder made immutable.
class EditorSchreibschutz : public EditorDatei
{
protected:
    QString Ordner() override { return QStringLiteral("/var/tmp"); }
    void TearDown() override
    {
        // Writable again before the database's folder goes, whatever stopped the case.
        sperre.reset();
        EditorDatei::TearDown();
    }
    std::function<void()> Sperre(const QString &pfad)
    {
        return [this, pfad] {
            sperre = std::make_unique<Stoerungen::Unveraenderlich>(pfad);
            EXPECT_TRUE(sperre->Gesetzt()) << pfad.toStdString();
        };
    }
    std::unique_ptr<Stoerungen::Unveraenderlich> sperre;
    // Where the copies go, each on the disk too; kept until the database in them is let go.
    QTemporaryDir ablage[2] = {QTemporaryDir(QStringLiteral("/var/tmp/gleisbuch-kopie-XXXXXX")),
                               QTemporaryDir(QStringLiteral("/var/tmp/gleisbuch-kopie-XXXXXX"))};
};

QByteArray Pruefsumme(const QString &pfad)
{
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

INSTANTIATE_KIND(EditorAusfall, 5);
INSTANTIATE_KIND(EditorVollePlatte, 3);
INSTANTIATE_KIND(EditorSchreibschutz, 3);

} // namespace

TEST_P(EditorAusfall, ALostServerIsAMessageAndTheWorkGoesOnOnceItIsBack)
{
    Durchlaufe(
        {{"server killed", [this] { Halte(); }, [this] { SetzeFort(); }, gb::Ursache::Verbindung}});
}

TEST_P(EditorVollePlatte, AFullDiskIsAMessageAndTheWorkGoesOnOnceThereIsRoom)
{
    Durchlaufe({{"full disk", [this] { platte.Fuelle(); }, [this] { platte.Leere(); },
                 gb::Ursache::Voll}});
}

TEST_P(EditorSchreibschutz, AFileMadeUnwritableIsAMessageAndTheWorkGoesOnOnceItIsWritable)
{
    const QString ordner = QFileInfo(db->pfad).absolutePath();
    const auto frei = [this] { sperre.reset(); };
    Durchlaufe({{"file", Sperre(db->pfad), frei, gb::Ursache::NichtBeschreibbar},
                {"folder", Sperre(ordner), frei, gb::Ursache::NichtBeschreibbar}});
}

TEST_P(EditorAusfall, CancelAfterAFailedSaveAsksAndTheOpenersButtonsComeBack)
{
    const Stoerung st {"server killed", [this] { Halte(); }, [this] { SetzeFort(); },
                       gb::Ursache::Verbindung};
    AbbruchNachFehler(st);
    if (!HasFatalFailure())
        UnterAbbruchNachFehler(st);
}

TEST_P(EditorSchreibschutz, CancelAfterAFailedSaveAsksAndTheOpenersButtonsComeBack)
{
    const Stoerung st {"file", Sperre(db->pfad), [this] { sperre.reset(); },
                       gb::Ursache::NichtBeschreibbar};
    AbbruchNachFehler(st);
    if (!HasFatalFailure())
        UnterAbbruchNachFehler(st);
}

TEST_P(EditorAusfall, AfterAFailedSaveTheEntriesGoOnlyWhenTheUserSaysSo)
{
    ModellBearbeiten *e = &Aendere(ZeileVon(s("BR 18")));
    const QString id = e->ModellID;
    Tippe(e->Baureihe(), s("BR 18.6"));

    Halte();
    e->OK_Action();
    Weiter();
    ASSERT_EQ(ModellBearbeiten::Offen(), e);
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);

    // The close box and File > Close ask first; Cancel keeps the window with what was typed.
    EXPECT_FALSE(SchliessKnopf(e));
    ASSERT_EQ(ModellBearbeiten::Offen(), e);
    e->MenuAction(s("AblageSchliessen"), 0);
    ASSERT_EQ(ModellBearbeiten::Offen(), e);
    ASSERT_EQ(TestUmgebung::Gesehen().fragen.size(), 2);
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.first(), ModellBearbeiten::ResNichtGespeichert());
    EXPECT_EQ(e->Baureihe()->text(), s("BR 18.6"));

    SetzeFort();
    e->OK_Action();
    Weiter();
    EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
    EXPECT_EQ(Wert(id, "Baureihe").toString(), s("BR 18.6"));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1)
        << TestUmgebung::Gesehen().meldungen.join(s("\n---\n")).toStdString();
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 0);

    // After a failed save the user may still let the entries go.
    e = &Aendere(ZeileVon(s("BR 41")));
    Tippe(e->Baureihe(), s("BR 41 Öl"));
    Halte();
    e->OK_Action();
    Weiter();
    ASSERT_EQ(ModellBearbeiten::Offen(), e);
    TestUmgebung::AntworteFrage(0);
    EXPECT_TRUE(SchliessKnopf(e));
    EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 3);
    EXPECT_FALSE(Hooks::QuitRequested());
    SetzeFort();
    EXPECT_EQ(Wert(ids[3], "Baureihe").toString(), s("BR 41"));
    // Saved or never failed, the window closes without a question, as before.
    e = &Aendere(ZeileVon(s("BR 01")));
    Tippe(e->Baureihe(), s("BR 01.10"));
    EXPECT_TRUE(SchliessKnopf(e));
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 3);
}

TEST_P(EditorSchreibschutz, AFailedSaveIsTriedAgainOrGoesIntoACopyThatTheProgramGoesOnIn)
{
    // The second case starts in the copy the first one made.
    struct Fall
    {
        const char *name;
        bool ordner; // the folder made immutable, else the file
        bool aendern; // a model changed, else a new one
    };
    const Fall faelle[]
        = {{"file, new model", false, false}, {"folder, changed model", true, true}};
    const TestUmgebung::Protokoll &g = TestUmgebung::Gesehen();
    for (int n = 0; n < 2; ++n) {
        const Fall &fall = faelle[n];
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(ablage[n].isValid());
        const QString quelle = GlobaleDaten::DatenbankPfad;
        const QString ziel = QDir::toNativeSeparators(ablage[n].filePath(s("Kopie.rsd")));
        // The connection holds the file's lock, as the program's opening gives it.
        {
            const auto halter = DBSperre::Nimm(quelle);
            ASSERT_TRUE(halter && *halter);
            GlobaleDaten::OffeneDatenbank()->HalteSperre(*halter);
        }
        ASSERT_TRUE(QFileInfo::exists(DBSperre::SperrDatei(quelle)));
        const auto db = [] { return GlobaleDaten::OffeneDatenbank(); };
        const qint64 modelle = db()->SelectWert(s("select count(*) from Modelle")).toLongLong();
        ModellBearbeiten *e = nullptr;
        if (fall.aendern) {
            e = &Aendere(ZeileVon(s("BR 18")));
        } else {
            QTest::mouseClick(haupt().Einfuegen(), Qt::LeftButton);
            Weiter();
            e = ModellBearbeiten::Offen();
        }
        ASSERT_NE(e, nullptr);
        const QString id = e->ModellID;
        const QString baureihe = s("BR 86 Kopie %1").arg(n);
        Tippe(e->Baureihe(), baureihe);
        const QByteArray vorher = Pruefsumme(quelle);
        Sperre(fall.ordner ? QFileInfo(quelle).absolutePath() : quelle)();
        const qsizetype fragen = g.fragen.size();
        const qsizetype meldungen = g.meldungen.size();

        // Retry while the fault lasts asks again; Cancel keeps the window and what was typed.
        TestUmgebung::AntworteFrage(0);
        QTest::mouseClick(e->OK(), Qt::LeftButton);
        Weiter();
        ASSERT_EQ(ModellBearbeiten::Offen(), e);
        ASSERT_EQ(g.fragen.size(), fragen + 2);
        EXPECT_TRUE(g.fragen.last().contains(DBStoerung::ResNichtBeschreibbar()))
            << g.fragen.last().toStdString();
        EXPECT_EQ(g.meldungen.size(), meldungen);
        EXPECT_EQ(e->Baureihe()->text(), baureihe);
        // The failed write left SQLite's journal beside a file that cannot be written.
        EXPECT_EQ(QFileInfo::exists(quelle + s("-journal")), !fall.ordner);

        // Save in a Copy: the copy holds the database as last saved, the program goes on in
        // it, and the model is saved there.
        TestUmgebung::AntworteFrage(2);
        TestUmgebung::AntworteDatei(ziel);
        QTest::mouseClick(e->OK(), Qt::LeftButton);
        Weiter();
        EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
        ASSERT_EQ(g.meldungen.size(), meldungen + 1)
            << g.meldungen.join(s("\n---\n")).toStdString();
        EXPECT_EQ(g.meldungen.last(),
                  StringUtils::ErsetzeText(Ausweichkopie::ResInKopie(), ziel, quelle));
        EXPECT_EQ(g.fragen.size(), fragen + 3);
        EXPECT_EQ(GlobaleDaten::DatenbankPfad, ziel);
        EXPECT_EQ(db()->SelectWert(s("select Baureihe from Modelle where ID = ?"), {id}).toString(),
                  baureihe);
        EXPECT_EQ(db()->SelectWert(s("select count(*) from Modelle")).toLongLong(),
                  modelle + (fall.aendern ? 0 : 1));
        EXPECT_GE(ZeileVon(baureihe), 0);
        EXPECT_TRUE(QFileInfo::exists(DBSperre::SperrDatei(ziel)));
        EXPECT_FALSE(QFileInfo::exists(ziel + s("-journal")));
        EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 0);
        EXPECT_FALSE(Hooks::QuitRequested());

        // The file left behind holds what it held; its lock file went where its folder let it.
        sperre.reset();
        EXPECT_EQ(Pruefsumme(quelle), vorher);
        EXPECT_EQ(QFileInfo::exists(DBSperre::SperrDatei(quelle)), fall.ordner);
    }
}

TEST_P(EditorSchreibschutz, ExportOfTheDatabaseAfterAFailedSaveWritesItWholeAndKeepsItOpen)
{
    const QString quelle = GlobaleDaten::DatenbankPfad;
    const QString ziel = QDir::toNativeSeparators(ablage[0].filePath(s("Export.rsd")));
    ModellBearbeiten *e = &Aendere(ZeileVon(s("BR 18")));
    const QString id = e->ModellID;
    Tippe(e->Baureihe(), s("BR 18.6"));
    Sperre(quelle)();
    QTest::mouseClick(e->OK(), Qt::LeftButton);
    Weiter();
    ASSERT_EQ(ModellBearbeiten::Offen(), e);
    ASSERT_TRUE(QFileInfo::exists(quelle + s("-journal")));
    const qsizetype meldungen = TestUmgebung::Gesehen().meldungen.size();

    // On a full disk the message names it, and neither the copy nor its journal stays there.
    {
        Stoerungen::KleinePlatte platte(1024 * 1024);
        ASSERT_TRUE(platte.Bereit());
        platte.Fuelle();
        TestUmgebung::AntworteDatei(platte.Pfad(s("Export.rsd")));
        Export::ExportiereDB();
        ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), meldungen + 1);
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen.last().toStdString(),
                  ExportFehler::ResVoll().toStdString());
        EXPECT_EQ(QDir(platte.Pfad()).entryList(QDir::AllEntries | QDir::Hidden
                                                | QDir::NoDotAndDotDot),
                  QStringList {s("fuellung")});
        EXPECT_TRUE(GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen());
        EXPECT_TRUE(QFileInfo::exists(quelle + s("-journal")));
    }

    // File > Export > Database: the copy as last saved, the open database left open.
    TestUmgebung::AntworteDatei(ziel);
    Export::ExportiereDB();
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), meldungen + 1)
        << TestUmgebung::Gesehen().meldungen.join(s("\n---\n")).toStdString();
    EXPECT_TRUE(GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen());
    ASSERT_TRUE(QFileInfo::exists(ziel));
    {
        const gb::DatenbankPtr kopie = gb::Datenbank::OeffneSQLite(ziel, false);
        EXPECT_EQ(kopie->SelectWert(s("select count(*) from Modelle")).toLongLong(), 4);
        EXPECT_EQ(kopie->SelectWert(s("select Baureihe from Modelle where ID = ?"), {id}),
                  s("BR 18"));
        kopie->Close();
    }
    EXPECT_FALSE(QFileInfo::exists(ziel + s("-journal")));
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen());
    EXPECT_EQ(GlobaleDaten::DatenbankPfad, quelle);

    // Once the file is writable again the save goes into it.
    sperre.reset();
    QTest::mouseClick(e->OK(), Qt::LeftButton);
    Weiter();
    EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
    EXPECT_EQ(Wert(id, "Baureihe").toString(), s("BR 18.6"));
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 0);
    EXPECT_FALSE(Hooks::QuitRequested());
}

TEST_P(EditorSchreibschutz, ClosingTheModelWaitsForAnEntryWhoseSaveFailedAndNamesNothingUnsaved)
{
    HistorieBearbeiten::Installiere();
    const QString modell = ids[2];
    fabrik->Historie(modell, {{s("Titel"), s("Radsatz")}});
    const TestUmgebung::Protokoll &g = TestUmgebung::Gesehen();
    struct Fall
    {
        const char *name;
        bool aendern; // the stored entry changed, else a new one typed
        int antwort; // to the question: 0 lose the entry, 1 keep it
    };
    const Fall faelle[] = {{"changed entry, lost", true, 0},
                           {"changed entry, kept", true, 1},
                           {"new entry, lost", false, 0},
                           {"new entry, kept", false, 1}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        ModellBearbeiten *m = &Aendere(ZeileVon(s("BR 18")));
        ASSERT_EQ(m->HistListe()->ZeilenAnzahl(), 1);
        if (fall.aendern) {
            m->HistListe()->SetzeAusgewaehlt(0, true);
            m->DimButtons();
            QTest::mouseClick(m->HistAendern(), Qt::LeftButton);
        } else {
            m->DimButtons();
            QTest::mouseClick(m->HistEinfuegen(), Qt::LeftButton);
        }
        Weiter();
        HistorieBearbeiten *h = HistorieBearbeiten::Offen();
        ASSERT_NE(h, nullptr);
        QTest::keyClicks(h->Text(), s("lose Schraube"));
        Sperre(db->pfad)();
        QTest::mouseClick(h->OK(), Qt::LeftButton);
        Weiter();
        ASSERT_EQ(HistorieBearbeiten::Offen(), h);
        ASSERT_FALSE(g.meldungen.isEmpty());
        const qsizetype meldungen = g.meldungen.size();
        const qsizetype fragen = g.fragen.size();

        // The model editor's Cancel waits for the entry's answer.
        TestUmgebung::AntworteFrage(fall.antwort);
        QTest::mouseClick(m->Abbrechen(), Qt::LeftButton);
        Weiter();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(g.fragen.size(), fragen + 1);
        EXPECT_EQ(g.fragen.last(), UnterEditor::ResNichtGespeichert());
        // Nothing speaks of an unsaved model or of an unsaved entry's spare parts.
        EXPECT_EQ(g.meldungen.size(), meldungen) << g.meldungen.join(s("\n---\n")).toStdString();
        if (fall.antwort == 1) {
            EXPECT_EQ(HistorieBearbeiten::Offen(), h);
            EXPECT_EQ(ModellBearbeiten::Offen(), m);
            EXPECT_EQ(h->Text()->toPlainText(), s("lose Schraube"));
        } else {
            EXPECT_EQ(HistorieBearbeiten::Offen(), nullptr);
            EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
        }
        sperre.reset();
        UnterFenster::SchliesseAlle();
        if (ModellBearbeiten *offen = ModellBearbeiten::Offen())
            offen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(g.quitAnfragen, 0);
    }
    UnterFenster::Setze(UnterFenster::Art::Historie, {});
    UnterFenster::Setze(UnterFenster::Art::Ersatzteil, {});
}
