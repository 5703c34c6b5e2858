/*
 * Checks that DeleteAllRows empties a combo box and that StarteBrowser passes only web and mail
 * addresses on to the desktop. An Oeffner registers as the desktop's handler for the schemes it is
 * given and records what arrives, so none of these addresses starts a real browser or mail
 * program. Refused addresses show up instead as messages gathered by TestUmgebung.
 */
#include "gui/ui/HilfsroutinenBrowser.h"
#include "gui/ui/HilfsroutinenPopup.h"

#include "support/TestUmgebung.h"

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
        // Handlers are process-wide and call the slot by its name, so renaming oeffne means
        // changing the string too; the destructor takes them off again.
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

} // namespace

TEST(Popup, DeleteAllRowsLeavesNoEntry)
{
    QComboBox popup;
    for (int i = 0; i < 5; ++i)
        popup.addItem(QString::number(i), i);
    // A row is selected first, so the index has to fall from 3 to -1.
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
    // file and javascript are handled too: if one were passed on, it would land in geoeffnet and
    // break the comparison below.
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
