#include "core/dbbase/DBSperre.h"
#include "core/opening/DBAktualisierenPruefung.h"
#include "core/opening/DBPruefung.h"
#include "core/opening/DBWechsel.h"
#include "core/opening/RettungOeffnen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Verbindungsdatei.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/rescue/Rettung.h"
#include "core/schema/DBAktualisieren.h"
#include "core/schema/DBSchemaNummer.h"
#include "core/util/StringUtils.h"
#include "framework/Programm.h"
#include "support/Beschaedigung.h"
#include "support/Dateien.h"
#include "support/ModellFabrik.h"
#include "support/Nebendatei.h"
#include "support/Sammlung.h"
#include "support/Stoerungen.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString frage(const QString &pfad)
{
    return Programm::MitName(DBPruefung::ResBeschaedigt())
        .replace(QStringLiteral("^1"), QDir::toNativeSeparators(pfad));
}

// Lets the main thread's queued calls run until the question was asked, or ten seconds passed.
bool warteAufFrage()
{
    QDeadlineTimer frist(10'000);
    while (TestUmgebung::Gesehen().fragen.isEmpty() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return !TestUmgebung::Gesehen().fragen.isEmpty();
}

enum class Weg { Start, Waehler, Menue };
// When the damage is found: beside the work, told when the program is idle or when something
// is to be written, or before the file is used at all, because the file is to be stamped (the
// first start of a new version), which reads every page first.
enum class Wann { Leerlauf, Schreiben, Stempel };

struct Fall
{
    const char *name;
    Weg weg;
    Wann wann;
    int antwort; // 0 read-only, 1 quit
    // A table of another collection whose leaf lies over the file's own, which every page of
    // the file reads sound with; nullptr: random bytes over a leaf of its models.
    const char *fremd = nullptr;
};

// What the library's read of every page finds in the file.
QString quickCheck(const QString &pfad)
{
    gb::DatenbankPtr d = gb::Datenbank::OeffneSQLiteLesend(pfad);
    const QString befund = d->SelectWert(QStringLiteral("PRAGMA quick_check")).toString();
    d->Close();
    return befund;
}

// Writes bytes over the page seite of the file.
void schreibeSeite(const QString &pfad, int seite, const QByteArray &bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(seite - 1) * bytes.size()));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray liesSeite(const QString &pfad, int seite)
{
    const int groesse = Beschaedigung::SeitenGroesse(pfad);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.seek(qint64(seite - 1) * groesse));
    return f.read(groesse);
}

} // namespace

// A copy of a sound file with random bytes over one page of its models, opened the three ways a
// collector opens a file: at start-up, in the chooser and from the menu. The damage is told
// (when the program is idle, or at once when something is to be written), the bytes of the file
// stay as they were, and read-only keeps them so for the rest of the run.
class BeschaedigteDatei : public ::testing::TestWithParam<Fall>
{
protected:
    void SetUp() override
    {
        db = ProgrammDatenbank(gb::DBTyp::SQLite);
        if (const char *fremd = GetParam().fremd) {
            // Two collections made alike, of other IDs: a leaf of the other's table in the place
            // of this one's, which the library reads as sound rows of the table.
            Sammlung::Fuelle(db->pfad, 200, true);
            andere = ProgrammDatenbank(gb::DBTyp::SQLite);
            Sammlung::Fuelle(andere->pfad, 200, true);
            if (GetParam().wann == Wann::Stempel) {
                gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(db->pfad, false);
                DBAktualisieren::SetDBVersion(d.get(), QStringLiteral("1.0"));
                d->Close();
            }
            const Beschaedigung::Schaden s
                = Beschaedigung::Fremd(db->pfad, andere->pfad, QLatin1String(fremd));
            ASSERT_TRUE(s.ok()) << s.fehler.toStdString();
            ASSERT_EQ(quickCheck(db->pfad), QStringLiteral("ok"));
        } else {
            {
                gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(db->pfad, false);
                // Enough models that the index and the table take more than one page each.
                ModellFabrik(*d).VieleModelle(1500);
                d->Close();
            }
            // A file used before carries this version's stamp.
            if (GetParam().wann != Wann::Stempel) {
                ASSERT_TRUE(DBAktualisieren::Versionspruefung(db->pfad));
            }
            Beschaedigung::Ueberschreibe(db->pfad, QStringLiteral("Modelle"));
        }
        vorher = Beschaedigung::Pruefsumme(db->pfad);
        Verbindungsdatei::Felder f {3, db->pfad, {}, {}, 0, {}, {}};
        QByteArray b;
        ASSERT_TRUE(Verbindungsdatei::Schreibe(f, b));
        u.SchreibeDatei(b);
    }
    void TearDown() override { VergissDatenbank(); }

    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> andere;
    std::string vorher;
};

TEST_P(BeschaedigteDatei, IsToldBeforeAnythingIsWrittenIntoIt)
{
    const Fall fall = GetParam();
    TestUmgebung::AntworteFrage(fall.antwort);
    std::unique_ptr<Voreinstellungen> start;
    switch (fall.weg) {
    case Weg::Start:
        start = std::make_unique<Voreinstellungen>();
        GlobaleDaten::VorEin = start.get();
        break;
    case Weg::Waehler:
        TestUmgebung::AntworteDatei(db->pfad);
        EXPECT_TRUE(DBWechsel::WaehleOeffnen(false));
        break;
    case Weg::Menue: {
        auto anderes = OffeneProgrammDatenbank(gb::DBTyp::SQLite);
        GlobaleDaten::SetzeOffeneDatenbank(anderes->db);
        GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
        GlobaleDaten::DatenbankPfad = anderes->pfad;
        u.MitVoreinstellungen();
        TestUmgebung::AntworteDatei(db->pfad);
        DBWechsel::LokalOeffnen();
        break;
    }
    }
    if (fall.wann == Wann::Stempel && fall.antwort == 1) {
        // Asked before the file was used: it is not opened at all.
        EXPECT_EQ(TestUmgebung::Gesehen().fragen, QStringList {frage(db->pfad)});
        EXPECT_TRUE(GlobaleDaten::ForceQuit);
        EXPECT_TRUE(!GlobaleDaten::OffeneDatenbank()
                    || GlobaleDaten::OffeneDatenbank()->Pfad() != db->pfad);
        GlobaleDaten::VorEin = nullptr;
        start.reset();
        VergissDatenbank();
        EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher);
        return;
    }
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank()) << "the file opens";
    EXPECT_EQ(QFileInfo(GlobaleDaten::DatenbankPfad).canonicalFilePath(),
              QFileInfo(db->pfad).canonicalFilePath());
    EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher) << "written while it was checked";

    if (fall.wann == Wann::Schreiben) {
        // Something to be written at once: it waits for the check, which finds the damage.
        EXPECT_FALSE(GlobaleDaten::OffeneDatenbank()->TryExecute(
            QStringLiteral("UPDATE Voreinstellung SET Wert = Wert WHERE Feld = 'Version'")));
        EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 1) << "asked before it was written";
    }
    ASSERT_TRUE(warteAufFrage());
    EXPECT_EQ(TestUmgebung::Gesehen().fragen, QStringList {frage(db->pfad)});
    EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher);

    if (fall.antwort == 1) {
        EXPECT_TRUE(GlobaleDaten::ForceQuit);
        EXPECT_GE(TestUmgebung::Gesehen().quitAnfragen, 1);
    } else {
        EXPECT_FALSE(GlobaleDaten::ForceQuit);
        ASSERT_TRUE(GlobaleDaten::OffeneDatenbank()->IstNurLesen());
        // Read-only: what can be read is read, nothing is written, however asked.
        EXPECT_GT(GlobaleDaten::OffeneDatenbank()
                      ->SelectWert(QStringLiteral("SELECT COUNT(*) FROM Voreinstellung"))
                      .toInt(),
                  0);
        if (GlobaleDaten::VorEin) {
            GlobaleDaten::VorEin->SetOffen(QStringLiteral("Zugbildung"));
            EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen(QStringLiteral("Zugbildung")));
            GlobaleDaten::VorEin->Speichern();
        }
        EXPECT_FALSE(GlobaleDaten::OffeneDatenbank()->TryExecute(
            QStringLiteral("UPDATE Voreinstellung SET Wert = Wert")));
    }
    GlobaleDaten::VorEin = nullptr;
    start.reset();
    VergissDatenbank();
    EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher);
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Wege, BeschaedigteDatei,
    ::testing::Values(
        Fall {"StartIdleQuit", Weg::Start, Wann::Leerlauf, 1},
        Fall {"StartWriteReadOnly", Weg::Start, Wann::Schreiben, 0},
        Fall {"ChooserIdleReadOnly", Weg::Waehler, Wann::Leerlauf, 0},
        Fall {"ChooserWriteQuit", Weg::Waehler, Wann::Schreiben, 1},
        Fall {"MenuIdleReadOnly", Weg::Menue, Wann::Leerlauf, 0},
        Fall {"MenuWriteQuit", Weg::Menue, Wann::Schreiben, 1},
        Fall {"StartStampQuit", Weg::Start, Wann::Stempel, 1},
        Fall {"ChooserStampReadOnly", Weg::Waehler, Wann::Stempel, 0},
        Fall {"StartIdleQuitForeignHistory", Weg::Start, Wann::Leerlauf, 1, "Historie"},
        Fall {"StartWriteReadOnlyForeignModels", Weg::Start, Wann::Schreiben, 0, "Modelle"},
        Fall {"MenuIdleReadOnlyForeignSpareParts", Weg::Menue, Wann::Leerlauf, 0, "ErsatzTeile"},
        Fall {"ChooserStampReadOnlyForeignHistory", Weg::Waehler, Wann::Stempel, 0, "Historie"}),
    [](const ::testing::TestParamInfo<Fall> &i) { return std::string(i.param.name); });

// Pages that read sound, each a sound page of its kind, in the wrong place: a leaf of another
// collection of the program (made alike, with IDs of its own) over the same table's or index's
// leaf, and a leaf of the models as an older write left it (a write that never reached the disk:
// the models on it changed since). The library's read of every page finds nothing; the file's
// check finds each, as the tables' own indexes tell it. A sound file, and one that the rescue
// made of a damaged copy, pass.
TEST(DateiPruefung, FindsRowsThatTheirTablesOwnIndexesContradictWhereEveryPageReads)
{
    WechselUmgebung u;
    auto heil = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(heil->pfad, 200, true);
    auto andere = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(andere->pfad, 200, true);
    QString text;
    EXPECT_EQ(DBPruefung::PruefeDatei(heil->pfad, &text), DBPruefung::Befund::Heil)
        << text.toStdString();

    struct Fall
    {
        QString name;
        std::function<void(const QString &)> schade;
    };
    std::vector<Fall> faelle;
    QStringList fremd = Beschaedigung::FremdeTabellen();
    fremd << QStringLiteral("HistorieMD") << QStringLiteral("sqlite_autoindex_Modelle_1")
          << QStringLiteral("ModelleListe");
    for (const QString &name : std::as_const(fremd))
        faelle.push_back({QStringLiteral("a leaf of another collection's %1").arg(name),
                          [&, name](const QString &p) {
                              const Beschaedigung::Schaden s
                                  = Beschaedigung::Fremd(p, andere->pfad, name);
                              ASSERT_TRUE(s.ok()) << s.fehler.toStdString();
                          }});
    faelle.push_back(
        {QStringLiteral("an older copy of a leaf of the models"), [](const QString &p) {
             const int seite = Beschaedigung::BlattSeite(p, QStringLiteral("Modelle"));
             ASSERT_GT(seite, 1);
             const QByteArray alt = liesSeite(p, seite);
             {
                 // Changed in place: each row keeps its length and its page.
                 gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(p, false);
                 d->SQLExecute(
                     QStringLiteral("UPDATE Modelle SET Geaendert = '2031-02-03 04:05:06'"));
                 d->Close();
             }
             ASSERT_EQ(Beschaedigung::BlattSeite(p, QStringLiteral("Modelle")), seite);
             schreibeSeite(p, seite, alt);
         }});
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name.toStdString());
        QTemporaryDir dir;
        const QString kopie = QDir(dir.path()).filePath(QStringLiteral("kopie.rsd"));
        ASSERT_TRUE(QFile::copy(heil->pfad, kopie));
        fall.schade(kopie);
        ASSERT_NE(Beschaedigung::Pruefsumme(kopie), Beschaedigung::Pruefsumme(heil->pfad));
        EXPECT_EQ(quickCheck(kopie), QStringLiteral("ok"));
        EXPECT_EQ(DBPruefung::PruefeDatei(kopie, &text), DBPruefung::Befund::Beschaedigt);
        EXPECT_FALSE(text.isEmpty());

        // What the rescue makes of it is sound.
        const QString ziel = QDir(dir.path()).filePath(QStringLiteral("gerettet.rsd"));
        const Rettung::Bericht b = Rettung::Rette(kopie, ziel);
        ASSERT_TRUE(b.ok) << b.fehler.toStdString();
        EXPECT_EQ(DBPruefung::PruefeDatei(ziel, &text), DBPruefung::Befund::Heil)
            << text.toStdString();
    }
}

// A sound file used before: opening it writes nothing into it, its check passes beside the work
// and then lets the writes go, which reach the file. Let go of sound, it is not read again at
// its next opening, until something else writes into it.
TEST(GesundeDatei, OpensWithoutAWriteAndIsReadAgainOnlyOnceChangedElsewhere)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    ASSERT_TRUE(DBAktualisieren::Versionspruefung(db->pfad));
    // The first time: read beside the work.
    const std::string vorher = Beschaedigung::Pruefsumme(db->pfad);
    TestUmgebung::AntworteDatei(db->pfad);
    ASSERT_TRUE(DBWechsel::WaehleOeffnen(false));
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher);
    EXPECT_TRUE(GlobaleDaten::OffeneDatenbank()->SchreibenGehalten());
    QDeadlineTimer frist(10'000);
    while (GlobaleDaten::OffeneDatenbank()->SchreibenGehalten() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(GlobaleDaten::OffeneDatenbank()->SchreibenGehalten()) << "the check never passed";
    u.MitVoreinstellungen();
    GlobaleDaten::VorEin->SetOffen(QStringLiteral("Historie"));
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
    EXPECT_FALSE(GlobaleDaten::OffeneDatenbank()->IstNurLesen());
    EXPECT_EQ(OffenFlag(*GlobaleDaten::OffeneDatenbank(), QStringLiteral("Historie")),
              QStringLiteral("1"));
    GlobaleDaten::VorEin = nullptr;
    u.vor.reset();
    VergissDatenbank();
    EXPECT_NE(Beschaedigung::Pruefsumme(db->pfad), vorher);

    // Let go of sound and unchanged since: nothing to read, nothing held.
    TestUmgebung::AntworteDatei(db->pfad);
    ASSERT_TRUE(DBWechsel::WaehleOeffnen(false));
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_FALSE(GlobaleDaten::OffeneDatenbank()->SchreibenGehalten());
    VergissDatenbank();

    // Changed by another program since: read again, and the damage is found.
    Beschaedigung::Ueberschreibe(db->pfad, QStringLiteral("ListenAusgabe"));
    TestUmgebung::AntworteDatei(db->pfad);
    TestUmgebung::AntworteFrage(1);
    ASSERT_TRUE(DBWechsel::WaehleOeffnen(false));
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_TRUE(GlobaleDaten::OffeneDatenbank()->SchreibenGehalten());
    EXPECT_TRUE(warteAufFrage());
    VergissDatenbank();
}

// A write that waits for the check of a file just opened lets the thread's events run while the
// file is read, and the thread lies idle in its event loop between them rather than waiting for
// the check a tenth of a second at a time: the check's job is held at a gate until the thread has
// gone to sleep waiting for events three times while the write waits.
TEST(GesundeDatei, AWriteThatWaitsForTheCheckLeavesTheThreadIdleForItsEvents)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    ASSERT_TRUE(DBAktualisieren::Versionspruefung(db->pfad));
    TestUmgebung::HalteWerkstatt tor(QStringLiteral("Pruefung"), std::chrono::seconds(5));
    TestUmgebung::AntworteDatei(db->pfad);
    ASSERT_TRUE(DBWechsel::WaehleOeffnen(false));
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank()->SchreibenGehalten());
    bool wartet = false;
    int schlaeft = 0;
    int vorDemTor = 0;
    const auto verbindung = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&] {
            if (!wartet || tor.Angekommen() == 0)
                return;
            ++schlaeft;
            if (schlaeft == 3) {
                vorDemTor = tor.Angekommen();
                tor.Oeffne();
            }
        });
    wartet = true;
    EXPECT_TRUE(GlobaleDaten::OffeneDatenbank()->TryExecute(
        QStringLiteral("UPDATE Voreinstellung SET Wert = Wert WHERE Feld = 'Version'")));
    wartet = false;
    QObject::disconnect(verbindung);
    EXPECT_GE(schlaeft, 3) << "the thread never waited for its events while the write waited";
    EXPECT_EQ(vorDemTor, 1);
    EXPECT_FALSE(GlobaleDaten::OffeneDatenbank()->SchreibenGehalten());
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
    VergissDatenbank();
}

// Whatever the damaged-file question is answered, every byte of the file stays, and the file
// keeps no lock and no journal once it is let go of. Read-only reads a copy of the file in the
// temporary folder, which goes with its connection; a rescue writes a new file, which is opened
// sound and writable; a rescue whose file dialog is cancelled asks again.
TEST(BeschaedigteDateiAntworten, EveryAnswerKeepsEveryByteOfTheFile)
{
    enum class Ende { NurLesen, Beenden, Neu };
    const struct Fall
    {
        const char *name;
        const char *seite;
        const char *art;
        std::vector<int> antworten;
        bool abbrechen; // the rescue's file dialog is cancelled
        Ende ende;
    } faelle[] = {
        {"read-only", "Modelle", "overflow", {0}, false, Ende::NurLesen},
        {"quit", "Modelle", "leaf", {1}, false, Ende::Beenden},
        {"a rescue cancelled, then quit", "Modelle", "overflow", {2, 1}, true, Ende::Beenden},
        {"a rescue", "Modelle", "overflow", {2}, false, Ende::Neu},
        {"a rescue of model rows", "Modelle", "leaf", {2}, false, Ende::Neu},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        WechselUmgebung u;
        QTemporaryDir ordner;
        auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
        Sammlung::Fuelle(db->pfad);
        Beschaedigung::Ueberschreibe(db->pfad, QLatin1String(f.seite), QLatin1String(f.art),
                                     Beschaedigung::Welche::Innen);
        const std::string vorher = Beschaedigung::Pruefsumme(db->pfad);
        const QString ziel = QDir(ordner.path()).filePath(QStringLiteral("neu.rsd"));
        for (const int a : f.antworten)
            TestUmgebung::AntworteFrage(a);
        TestUmgebung::AntworteDatei(db->pfad);
        if (f.antworten.front() == 2)
            TestUmgebung::AntworteDatei(f.abbrechen ? QString() : ziel);
        ASSERT_TRUE(DBWechsel::WaehleOeffnen(false));
        ASSERT_TRUE(warteAufFrage());
        QDeadlineTimer frist(10'000);
        while (TestUmgebung::Gesehen().fragen.size() < qsizetype(f.antworten.size())
               && !frist.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(TestUmgebung::Gesehen().fragen,
                  QStringList(qsizetype(f.antworten.size()), frage(db->pfad)));
        EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher);
        QString kopie;
        switch (f.ende) {
        case Ende::Beenden:
            EXPECT_TRUE(GlobaleDaten::ForceQuit);
            break;
        case Ende::NurLesen:
            ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
            EXPECT_TRUE(GlobaleDaten::OffeneDatenbank()->IstNurLesen());
            EXPECT_EQ(GlobaleDaten::DatenbankPfad, QDir::toNativeSeparators(db->pfad));
            kopie = GlobaleDaten::OffeneDatenbank()->Pfad();
            EXPECT_NE(QFileInfo(kopie).absolutePath(), QFileInfo(db->pfad).absolutePath());
            // Only a picture is damaged: every model is there.
            EXPECT_EQ(GlobaleDaten::OffeneDatenbank()
                          ->SelectWert(QStringLiteral("SELECT count(*) FROM "
                                                      "Modelle"))
                          .toInt(),
                      200);
            EXPECT_FALSE(GlobaleDaten::OffeneDatenbank()->TryExecute(
                QStringLiteral("UPDATE Modelle SET Achsfolge = Achsfolge")));
            break;
        case Ende::Neu:
            ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
            EXPECT_FALSE(GlobaleDaten::ForceQuit);
            EXPECT_EQ(GlobaleDaten::DatenbankPfad, QDir::toNativeSeparators(ziel));
            EXPECT_EQ(GlobaleDaten::OffeneDatenbank()->Pfad(), ziel);
            EXPECT_FALSE(GlobaleDaten::OffeneDatenbank()->IstNurLesen());
            EXPECT_TRUE(GlobaleDaten::OffeneDatenbank()->TryExecute(
                QStringLiteral("UPDATE Modelle SET Achsfolge = Achsfolge")));
            EXPECT_EQ(DBPruefung::PruefeDatei(ziel), DBPruefung::Befund::Heil);
            ASSERT_FALSE(TestUmgebung::Gesehen().meldungen.isEmpty());
            EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.last().startsWith(Programm::MitName(
                StringUtils::ErsetzeText(Rettung::ResGerettet(), QDir::toNativeSeparators(db->pfad),
                                         QDir::toNativeSeparators(ziel)))))
                << TestUmgebung::Gesehen().meldungen.last().toStdString();
            break;
        }
        VergissDatenbank();
        EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher) << "written into the file";
        EXPECT_FALSE(QFileInfo::exists(db->pfad + QStringLiteral("-journal")));
        EXPECT_FALSE(QFileInfo::exists(DBSperre::SperrDatei(db->pfad))) << "the lock stays";
        if (!kopie.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(kopie)) << "the read-only copy stays";
        }
        TestUmgebung::Zuruecksetzen();
    }
}

// The reorganisation writes every page of the file: on a file found damaged only now (its check
// was not due at its opening) the damaged-file question comes instead, and the file keeps every
// byte. A sound file is reorganised as before.
TEST(BeschaedigteDateiReorganisieren, IsAskedAboutInsteadOfWrittenInto)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(db->pfad);
    const auto oeffne = [&] {
        GlobaleDaten::SetzeOffeneDatenbank(gb::Datenbank::OeffneSQLite(db->pfad, false));
        GlobaleDaten::DatenbankPfad = QDir::toNativeSeparators(db->pfad);
        GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
    };
    oeffne();
    EXPECT_FALSE(DBPruefung::VorDemUmbau());
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
    VergissDatenbank();

    Beschaedigung::Ueberschreibe(db->pfad, QStringLiteral("Modelle"));
    const std::string vorher = Beschaedigung::Pruefsumme(db->pfad);
    oeffne();
    TestUmgebung::AntworteFrage(0); // read-only
    EXPECT_TRUE(DBPruefung::VorDemUmbau());
    EXPECT_EQ(TestUmgebung::Gesehen().fragen, QStringList {frage(db->pfad)});
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_TRUE(GlobaleDaten::OffeneDatenbank()->IstNurLesen());
    EXPECT_NE(GlobaleDaten::OffeneDatenbank()->Pfad(), db->pfad) << "not the readable copy";
    // Read-only now: no second question, nothing to reorganise.
    EXPECT_TRUE(DBPruefung::VorDemUmbau());
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
    VergissDatenbank();
    EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher) << "written into the file";
}

// Where no readable copy can be made (the temporary folder takes no file), read-only reads the
// damaged file itself, says why, and the file keeps every byte.
TEST(BeschaedigteDateiAntworten, WithoutRoomForACopyTheFileItselfIsReadOnly)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(db->pfad);
    Beschaedigung::Ueberschreibe(db->pfad, QStringLiteral("Modelle"));
    const std::string vorher = Beschaedigung::Pruefsumme(db->pfad);
    const QByteArray tmp = qgetenv("TMPDIR");
    QTemporaryDir eng;
    const QString voll = QDir(eng.path()).filePath(QStringLiteral("keiner"));
    Dateien::schreibe(voll, QByteArray("a file, not a folder"));
    qputenv("TMPDIR", QFile::encodeName(voll));
    TestUmgebung::AntworteFrage(0); // read-only
    TestUmgebung::AntworteDatei(db->pfad);
    const bool offen = DBWechsel::WaehleOeffnen(false);
    const bool gefragt = warteAufFrage();
    qputenv("TMPDIR", tmp);
    ASSERT_TRUE(offen);
    ASSERT_TRUE(gefragt);
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_TRUE(GlobaleDaten::OffeneDatenbank()->IstNurLesen());
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank()->Pfad(), db->pfad);
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().startsWith(Programm::MitName(
        StringUtils::ErsetzeText(Rettung::ResKeineKopie(), QDir::toNativeSeparators(db->pfad),
                                 Rettung::ResNichtGeschrieben()))));
    VergissDatenbank();
    EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher);
}

namespace {

// The files in a folder, hidden ones too.
QStringList dateienIn(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

qint64 mitText(gb::Datenbank &db, Nebendatei::Art art)
{
    return db
        .SelectWert(QStringLiteral("SELECT count(*) FROM Modelle WHERE Textfeld = ?"),
                    {Nebendatei::Text(art)})
        .toLongLong();
}

} // namespace

// A file whose last run ended in the middle of a write (its journal beside it), or that another
// program left with its write-ahead log beside it, opened at start-up or in the chooser. Damaged,
// the file and its journal or log keep every byte through the check, the question, the read-only
// run and the rescue (from the question or the read-only run's menu), which read the file as the
// library reads it: the interrupted write rolled back, the log's changes in, played into a copy
// in the temporary folder that goes with the run.
// Sound, the library plays them into the file itself and the program goes on with it, writable.
TEST(DateiMitJournal, DamagedItKeepsEveryByteAndIsReadAsTheLibraryReadsIt)
{
    enum class Ende { NurLesen, Neu, Heil };
    const struct Fall
    {
        const char *name;
        Nebendatei::Art art;
        Weg weg;
        Ende ende;
    } faelle[] = {
        {"journal, start, read-only", Nebendatei::Art::Journal, Weg::Start, Ende::NurLesen},
        {"journal, chooser, rescue", Nebendatei::Art::Journal, Weg::Waehler, Ende::Neu},
        {"log, start, rescue", Nebendatei::Art::Protokoll, Weg::Start, Ende::Neu},
        {"log, chooser, read-only", Nebendatei::Art::Protokoll, Weg::Waehler, Ende::NurLesen},
        {"sound, journal, start", Nebendatei::Art::Journal, Weg::Start, Ende::Heil},
        {"sound, log, chooser", Nebendatei::Art::Protokoll, Weg::Waehler, Ende::Heil},
    };
    auto heil = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(heil->pfad);
    QTemporaryDir quellen;
    const QString beschaedigt = QDir(quellen.path()).filePath(QStringLiteral("beschaedigt.rsd"));
    ASSERT_TRUE(QFile::copy(heil->pfad, beschaedigt));
    Beschaedigung::Ueberschreibe(beschaedigt, QStringLiteral("Historie"));
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        WechselUmgebung u;
        QTemporaryDir ordner;
        QTemporaryDir tmp;
        const QString datei = QDir(ordner.path()).filePath(QStringLiteral("Sammlung.rsd"));
        const QString neben = datei + Nebendatei::Name(f.art);
        Nebendatei::Mache(f.ende == Ende::Heil ? heil->pfad : beschaedigt, datei, f.art);
        const std::string vorher = Beschaedigung::Pruefsumme(datei);
        const std::string nebenVorher = Beschaedigung::Pruefsumme(neben);
        const QString ziel = QDir(ordner.path()).filePath(QStringLiteral("neu.rsd"));
        if (f.weg == Weg::Waehler)
            TestUmgebung::AntworteDatei(datei);
        if (f.ende != Ende::Heil)
            TestUmgebung::AntworteFrage(f.ende == Ende::NurLesen ? 0 : 2);
        if (f.ende == Ende::Neu)
            TestUmgebung::AntworteDatei(ziel);
        std::unique_ptr<Voreinstellungen> start;
        Stoerungen::MitTmpdir(tmp.path(), [&] {
            if (f.weg == Weg::Start) {
                Verbindungsdatei::Felder felder {3, datei, {}, {}, 0, {}, {}};
                QByteArray b;
                ASSERT_TRUE(Verbindungsdatei::Schreibe(felder, b));
                u.SchreibeDatei(b);
                start = std::make_unique<Voreinstellungen>();
                GlobaleDaten::VorEin = start.get();
            } else {
                ASSERT_TRUE(DBWechsel::WaehleOeffnen(false));
            }
            if (f.ende != Ende::Heil)
                warteAufFrage();
        });
        const gb::DatenbankPtr offen = GlobaleDaten::OffeneDatenbank();
        ASSERT_TRUE(offen);
        switch (f.ende) {
        case Ende::Heil:
            EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
            EXPECT_EQ(offen->Pfad(), datei);
            EXPECT_FALSE(offen->IstNurLesen());
            EXPECT_FALSE(offen->SchreibenGehalten()) << "not read whole at its opening";
            EXPECT_EQ(mitText(*offen, f.art), f.art == Nebendatei::Art::Journal ? 0 : 100);
            EXPECT_TRUE(offen->TryExecute(
                QStringLiteral("UPDATE Voreinstellung SET Wert = Wert WHERE Feld = 'Version'")));
            break;
        case Ende::NurLesen:
            EXPECT_EQ(TestUmgebung::Gesehen().fragen, QStringList {frage(datei)});
            EXPECT_TRUE(offen->IstNurLesen());
            EXPECT_TRUE(offen->Pfad().startsWith(tmp.path())) << offen->Pfad().toStdString();
            EXPECT_EQ(mitText(*offen, f.art), f.art == Nebendatei::Art::Journal ? 0 : 100);
            EXPECT_EQ(offen->SelectWert(QStringLiteral("SELECT count(*) FROM Modelle")).toInt(),
                      200);
            // File > Rescue to a New Database... of the read-only run reads it so as well.
            TestUmgebung::AntworteDatei(ziel);
            Stoerungen::MitTmpdir(tmp.path(), [] { Rettung::NeueDatenbank(); });
            ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
            EXPECT_EQ(GlobaleDaten::OffeneDatenbank()->Pfad(), ziel);
            EXPECT_EQ(mitText(*GlobaleDaten::OffeneDatenbank(), f.art),
                      f.art == Nebendatei::Art::Journal ? 0 : 100);
            break;
        case Ende::Neu:
            EXPECT_EQ(TestUmgebung::Gesehen().fragen, QStringList {frage(datei)});
            EXPECT_EQ(offen->Pfad(), ziel);
            EXPECT_FALSE(offen->IstNurLesen());
            EXPECT_EQ(mitText(*offen, f.art), f.art == Nebendatei::Art::Journal ? 0 : 100);
            EXPECT_EQ(offen->SelectWert(QStringLiteral("SELECT count(*) FROM Modelle")).toInt(),
                      200);
            break;
        }
        if (f.ende != Ende::Heil) {
            EXPECT_EQ(Beschaedigung::Pruefsumme(datei), vorher) << "played into the file";
            EXPECT_EQ(Beschaedigung::Pruefsumme(neben), nebenVorher);
        }
        GlobaleDaten::VorEin = nullptr;
        start.reset();
        VergissDatenbank();
        if (f.ende == Ende::Heil) {
            EXPECT_NE(Beschaedigung::Pruefsumme(datei), vorher) << "not played into the file";
            EXPECT_EQ(dateienIn(ordner.path()), QStringList {QStringLiteral("Sammlung.rsd")});
        } else {
            EXPECT_EQ(Beschaedigung::Pruefsumme(datei), vorher) << "played into the file";
            EXPECT_EQ(Beschaedigung::Pruefsumme(neben), nebenVorher);
            QStringList bleiben {QFileInfo(datei).fileName(), QFileInfo(neben).fileName(),
                                 QFileInfo(ziel).fileName()};
            bleiben.sort();
            EXPECT_EQ(dateienIn(ordner.path()), bleiben);
        }
        EXPECT_EQ(dateienIn(tmp.path()), QStringList()) << "left in the temporary folder";
        TestUmgebung::Zuruecksetzen();
    }
}
