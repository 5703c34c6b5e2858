#include "gui/ui/HilfsroutinenBrowser.h"
#include "gui/ui/HilfsroutinenPopup.h"

#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"

#include "core/db/DBSchema.h"
#include "core/prefs/GlobaleDaten.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// Receives what the desktop would open, for every scheme it is installed for.
class Oeffner : public QObject
{
    Q_OBJECT

public:
    explicit Oeffner(const QStringList &schemata)
        : m_schemata(schemata)
    {
        for (const QString &schema : m_schemata)
            QDesktopServices::setUrlHandler(schema, this, "oeffne");
    }
    ~Oeffner() override
    {
        for (const QString &schema : m_schemata)
            QDesktopServices::unsetUrlHandler(schema);
    }
    QStringList geoeffnet;

public Q_SLOTS:
    void oeffne(const QUrl &url) { geoeffnet << url.toString(QUrl::FullyEncoded); }

private:
    QStringList m_schemata;
};

class PopupTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        frisch = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        ASSERT_TRUE(DBSchema::Erstelle(frisch->db.get(), GetParam()));
        frisch->AlsGlobale();
        fabrik = std::make_unique<ModellFabrik>(*frisch->db);
        popup.addItem(s(""), s(""));
        popup.addItem(s("Roco"), s("11"));
        popup.addItem(s("Piko"), s("12"));
    }
    void TearDown() override
    {
        fabrik.reset();
        frisch.reset();
    }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> frisch;
    std::unique_ptr<ModellFabrik> fabrik;
    QComboBox popup;
};

} // namespace

TEST_P(PopupTest, TheChosenEntrysTagFiltersTheRow)
{
    const QString m = fabrik->Modell({{s("Hersteller"), s("12")}});
    gb::RowSet rs = DBInterface::DBSelModellID(m);
    struct Fall
    {
        bool aktiv;
        int index;
        bool flag;
        bool ergebnis;
        bool flagNachher;
    };
    const Fall faelle[] = {
        {true, 2, true, true, true},    {true, 1, true, false, false},
        {true, 0, false, true, false},  {true, -1, true, true, true},
        {false, 1, false, true, false}, {true, 2, false, false, false},
    };
    for (const Fall &f : faelle) {
        popup.setEnabled(f.aktiv);
        popup.setCurrentIndex(f.index);
        bool flag = f.flag;
        EXPECT_EQ(Hilfsroutinen::IsAusgebenPopup(flag, rs, s("Hersteller"), &popup), f.ergebnis)
            << f.index;
        EXPECT_EQ(flag, f.flagNachher) << f.index;
    }
}

TEST_P(PopupTest, TheTrainPopupIgnoresItsEnabledState)
{
    const QString zug = fabrik->Vorgabe(s("Zugbildung"), s("Rheingold"));
    const QString m = fabrik->Modell();
    fabrik->Zug(m, {{s("Zug"), zug}});
    popup.addItem(s("Rheingold"), zug);
    popup.setEnabled(false);
    gb::RowSet rs = DBInterface::DBSelModellID(m);
    popup.setCurrentIndex(3);
    EXPECT_TRUE(Hilfsroutinen::IsAusgebenZugbildung(rs, &popup));
    popup.setCurrentIndex(1);
    EXPECT_FALSE(Hilfsroutinen::IsAusgebenZugbildung(rs, &popup));
}

INSTANTIATE_BOTH_KINDS(PopupTest);

TEST(Popup, DeleteAllRowsLeavesNoEntry)
{
    QComboBox popup;
    for (int i = 0; i < 5; ++i)
        popup.addItem(QString::number(i), i);
    popup.setCurrentIndex(3);
    Hilfsroutinen::DeleteAllRows(&popup);
    EXPECT_EQ(popup.count(), 0);
    EXPECT_EQ(popup.currentIndex(), -1);
    Hilfsroutinen::DeleteAllRows(&popup); // an empty popup stays empty
    EXPECT_EQ(popup.count(), 0);
}

TEST(Browser, OnlyWebAndMailAddressesReachTheDesktop)
{
    TestUmgebung::Zuruecksetzen();
    Oeffner oeffner({s("http"), s("https"), s("mailto"), s("file"), s("javascript")});
    EXPECT_TRUE(Hilfsroutinen::StarteBrowser(s("www.example.org")));
    EXPECT_TRUE(Hilfsroutinen::StarteBrowser(s("https://example.org/x")));
    EXPECT_TRUE(Hilfsroutinen::StarteBrowser(s("mailto:info@example.org?subject=Gleisbuch")));
    EXPECT_FALSE(Hilfsroutinen::StarteBrowser(s("file:///etc/passwd")));
    EXPECT_FALSE(Hilfsroutinen::StarteBrowser(s("javascript:alert(1)")));
    EXPECT_EQ(oeffner.geoeffnet,
              QStringList({s("http://www.example.org"), s("https://example.org/x"),
                           s("mailto:info@example.org?subject=Gleisbuch")}));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList({s("\"file:///etc/passwd\" is not a web address."),
                           s("\"javascript:alert(1)\" is not a web address.")}));
}

#include "HilfsroutinenPopup_test.moc"
