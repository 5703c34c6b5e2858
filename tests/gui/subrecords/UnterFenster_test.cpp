/*
 * Checks the layer that stands between the opening windows and the subrecord editors: the keys,
 * the open flags, closing by kind, and passing an opener on to the installed editor. Plain windows
 * or lambdas stand in for the editors. The installed editors and the preferences are global, so
 * SetUp prepares them for each test and TearDown takes them back.
 */
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/subrecords/UnterFenster.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>

#include <gtest/gtest.h>

using UnterFenster::Art;

namespace {

class UnterFensterTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        db = OffeneProgrammDatenbank(GetParam());
        db->AlsGlobale();
        u.MitVoreinstellungen();
        GlobaleDaten::FensterStatusSpeichern = true;
    }
    void TearDown() override
    {
        // An empty entry uninstalls the editor of that kind. The lambdas of a test capture its
        // local variables by reference and must not stay installed once it has ended.
        for (Art a : {Art::Historie, Art::Funktion, Art::Ersatzteil, Art::Leben, Art::Zug})
            UnterFenster::Setze(a, {});
        GlobaleDaten::FensterStatusSpeichern = false;
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        if (db && db->db)
            db->db->Close();
    }

    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
};

// A stand-in editor that registers like the real ones and clears its flag on close.
class Stellvertreter : public QMainWindow
{
public:
    // WA_DeleteOnClose makes closing post the deletion, so a test has to send the DeferredDelete
    // events before its QPointer goes null.
    explicit Stellvertreter(const QString &key)
        : m_key(key)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        FensterRoutinen::LadeFensterInfo(this, m_key);
    }

protected:
    void closeEvent(QCloseEvent *e) override
    {
        FensterRoutinen::SpeichereFensterInfo(this, m_key);
        QMainWindow::closeEvent(e);
    }

private:
    QString m_key;
};

TEST_P(UnterFensterTest, KeysAndClosingFollowTheOpenFlags)
{
    EXPECT_EQ(UnterFenster::KeyEinfuegen(Art::Historie), QStringLiteral("HistorieEinfuegen"));
    EXPECT_EQ(UnterFenster::KeyAendern(Art::Ersatzteil), QStringLiteral("ErsatzteilAendern"));
    EXPECT_EQ(UnterFenster::KeyAendern(Art::Leben), QStringLiteral("LebenAendern"));
    EXPECT_FALSE(UnterFenster::IstOffen(Art::Zug));

    // One window registers under a change key, the other under an insert key: IstOffen answers for
    // a kind in either mode.
    QPointer<Stellvertreter> zug = new Stellvertreter(QStringLiteral("ZugAendern"));
    QPointer<Stellvertreter> funk = new Stellvertreter(QStringLiteral("FunktionEinfuegen"));
    zug->show();
    funk->show();
    EXPECT_TRUE(UnterFenster::IstOffen(Art::Zug));
    EXPECT_TRUE(UnterFenster::IstOffen(Art::Funktion));

    // Closing one kind leaves the other open, which is why funk is checked here and closed by
    // SchliesseAlle further down.
    UnterFenster::Schliesse(Art::Zug);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(zug.isNull());
    EXPECT_FALSE(funk.isNull());
    EXPECT_FALSE(UnterFenster::IstOffen(Art::Zug));

    UnterFenster::SchliesseAlle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(funk.isNull());
    EXPECT_FALSE(UnterFenster::IstOffen(Art::Funktion));
}

TEST_P(UnterFensterTest, AnOpenerThatClosedAnswersNothing)
{
    bool offen = true;
    int aktualisiert = 0;
    UnterFenster::Oeffner o;
    o.elternID = QStringLiteral("17");
    o.aktualisiere = [&] { ++aktualisiert; };
    o.anzahl = [] { return 3; };
    // This callback answers for any number, even 3 or -1. The empty IDs expected below therefore
    // come from ListID, which checks the row against the count: of 3 rows, 0 to 2 are valid.
    o.id = [](int z) { return QStringLiteral("id%1").arg(z); };
    o.offen = [&] { return offen; };

    EXPECT_EQ(o.ListAnzahl(), 3);
    EXPECT_EQ(o.ListID(2), QStringLiteral("id2"));
    EXPECT_EQ(o.ListID(3), QString());
    EXPECT_EQ(o.ListID(-1), QString());
    o.Aktualisiere();
    EXPECT_EQ(aktualisiert, 1);

    // From here the callbacks still work, but they are no longer asked: row 0 gives no ID and the
    // counter stays at 1.
    offen = false;
    EXPECT_FALSE(o.IstOffen());
    EXPECT_EQ(o.ListAnzahl(), 0);
    EXPECT_EQ(o.ListID(0), QString());
    o.Aktualisiere();
    EXPECT_EQ(aktualisiert, 1);

    // Without callbacks an opener counts as closed, so it can be asked without setting it up.
    const UnterFenster::Oeffner leer;
    EXPECT_FALSE(leer.IstOffen());
    EXPECT_EQ(leer.ListAnzahl(), 0);
}

TEST_P(UnterFensterTest, OpeningGoesToTheInstalledEditor)
{
    UnterFenster::Oeffner o;
    o.elternID = QStringLiteral("5");
    // No editor is installed for this kind yet, so the call is answered with false. The opener has
    // just a parent ID, and the later calls pass it on all the same.
    EXPECT_FALSE(UnterFenster::Einfuegen(Art::Leben, o));

    QStringList gesehen;
    // The first function opens for a new record, the second for an existing one with its ID and
    // row.
    UnterFenster::Setze(Art::Leben,
                        {[&](const UnterFenster::Oeffner &x) { gesehen << "neu " + x.elternID; },
                         [&](const UnterFenster::Oeffner &, const QString &id, int zeile) {
                             gesehen << QStringLiteral("aendern %1 %2").arg(id).arg(zeile);
                         }});
    EXPECT_TRUE(UnterFenster::Einfuegen(Art::Leben, o));
    EXPECT_TRUE(UnterFenster::Aendern(Art::Leben, o, QStringLiteral("9"), 2));
    EXPECT_FALSE(UnterFenster::Einfuegen(Art::Zug, o));
    EXPECT_EQ(gesehen, (QStringList {"neu 5", "aendern 9 2"}));
}

INSTANTIATE_BOTH_KINDS(UnterFensterTest);

} // namespace
