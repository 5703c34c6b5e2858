/*
 * Runs Voreinstellungen on rows held in a hash, to show that settings reach their storage through
 * the two functions given to VoreinSpeicher::Installiere. SetUp installs a factory for
 * KartenSpeicher and an opener that merely counts its calls; TearDown installs the database's own
 * store again. The rows belong to the fixture, so a test can change them without the settings
 * object and see what it wrote.
 */
#include "core/opening/VoreinSpeicherDB.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/VoreinSpeicher.h"
#include "core/prefs/Voreinstellungen.h"
#include "support/TestUmgebung.h"

#include <QHash>

#include <gtest/gtest.h>

#include <memory>

// The settings object needs of the database floor the installed store alone: these cases give
// it rows in memory, with no database open.
class VoreinSpeicherTest : public ::testing::Test
{
protected:
    class KartenSpeicher final : public VoreinSpeicher
    {
    public:
        explicit KartenSpeicher(QHash<QString, QString> &zeilen)
            : m_zeilen(zeilen)
        {
        }
        // A missing row returns false and leaves wert alone, which makes the settings object fall
        // back to its default.
        bool LadeFeld(const QString &feld, qint64 nummer, QString &wert) override
        {
            const auto it = m_zeilen.constFind(Schluessel(feld, nummer));
            if (it == m_zeilen.constEnd())
                return false;
            wert = it.value();
            return true;
        }
        bool SpeichereFeld(const QString &feld, qint64 nummer, const QString &wert) override
        {
            // One chosen value plays the refused write: it is counted and the old row stays.
            if (wert == QLatin1String("verweigert")) {
                ++m_fehler;
                return false;
            }
            m_zeilen.insert(Schluessel(feld, nummer), wert);
            return true;
        }
        void ResetPuffer() override { }
        void VergissFeld(const QString &, qint64) override { }
        qint64 Schreibfehler() const override { return m_fehler; }

    private:
        // A reference, so the rows outlive the stores and are shared by stores made one after
        // another.
        QHash<QString, QString> &m_zeilen;
        qint64 m_fehler = 0;
    };

    // Field and number together form the key, for example "WaehrungTrenn/1".
    static QString Schluessel(const QString &feld, qint64 nummer)
    {
        return feld + QLatin1Char('/') + QString::number(nummer);
    }

    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        VoreinSpeicher::Installiere([this] { return std::make_unique<KartenSpeicher>(zeilen); },
                                    [this] { ++geoeffnet; });
    }
    // The installed functions hold this fixture's address, so they must be replaced before it is
    // destroyed.
    void TearDown() override { VoreinSpeicherDB::Installiere(GlobaleDaten::OffeneDatenbank()); }

    QHash<QString, QString> zeilen;
    int geoeffnet = 0;
};

TEST_F(VoreinSpeicherTest, TypedSettingsReadAndWriteTheInstalledStore)
{
    // With false the object skips start-up, so the opener count is still 0 at the end.
    Voreinstellungen v(false);
    ASSERT_FALSE(GlobaleDaten::OffeneDatenbank());
    EXPECT_EQ(v.GetWaehrungTrenn(), QStringLiteral(","));
    v.SetWaehrungTrenn(QStringLiteral("."));
    EXPECT_EQ(zeilen.value(Schluessel(QStringLiteral("WaehrungTrenn"), 1)), QStringLiteral("."));
    EXPECT_EQ(v.GetWaehrungTrenn(), QStringLiteral("."));

    // Inserted without the setter, as text the getter has to turn into a number.
    zeilen.insert(Schluessel(QStringLiteral("ListSchriftGroesseBildschirm"), 1),
                  QStringLiteral("17"));
    EXPECT_EQ(v.GetSchriftGroesseBildschirm(), 17);
    v.SetKategorienName(4, QStringLiteral("Spur;weite"));
    EXPECT_EQ(v.GetKategorienName(4), QStringLiteral("Spurweite"));

    v.SetWaehrungTrenn(QStringLiteral("verweigert"));
    EXPECT_EQ(v.Schreibfehler(), 1);
    EXPECT_EQ(v.GetWaehrungTrenn(), QStringLiteral("."));
    EXPECT_EQ(geoeffnet, 0);
}

TEST_F(VoreinSpeicherTest, StartUpOpensThroughTheInstalledOpener)
{
    Voreinstellungen v;
    EXPECT_EQ(geoeffnet, 1);
}

TEST_F(VoreinSpeicherTest, EveryObjectTakesAStoreOfItsOwn)
{
    int gemacht = 0;
    VoreinSpeicher::Installiere(
        [&] {
            ++gemacht;
            return std::make_unique<KartenSpeicher>(zeilen);
        },
        [] {});
    Voreinstellungen a(false);
    Voreinstellungen b(false);
    EXPECT_EQ(gemacht, 2);
}

// A program that forgot the installation would read every setting as its default and lose
// every write: it stops at once and names what is missing.
TEST(VoreinSpeicherOhneInstallation, MakingSettingsStopsTheProgramWithAMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process, so the empty installation does not reach the tests
    // that follow.
    EXPECT_DEATH(
        {
            VoreinSpeicher::Installiere({}, {});
            Voreinstellungen v(false);
        },
        "no settings store installed");
    // A factory is given this time, which leaves the opener as the one thing missing.
    EXPECT_DEATH(
        {
            VoreinSpeicher::Installiere([] { return std::unique_ptr<VoreinSpeicher>(); }, {});
            VoreinSpeicher::OeffneDB();
        },
        "no database opener installed");
}
