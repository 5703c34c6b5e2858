/*
 * Builds the start-up chooser as a modal dialog of fixed size and passes its three choices on to
 * DBWechsel. The type popup decides, through server(), whether Neu and Auswaehlen act on a local
 * or a server database. Both end the dialog only when DBWechsel returns true; otherwise it stays
 * up for another try. Quit, by button or by Escape, tells DBWechsel first and then sets the flag
 * that the caller reads through ProgBeenden().
 */
#include "gui/dbadmin/WaehleDB.h"

#include "core/opening/DBWechsel.h"
#include "core/prefs/Resourcen.h"
#include "gui/base/Schutz.h"
#include "gui/ui/Formular.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// The texts hold carriage returns as line breaks.
QString zeilen(QString text)
{
    // The pair has to go first: with lone returns replaced first, "\r\n" would become "\n\n", an
    // additional blank line. The "\r\r" in the hints becomes "\n\n", one blank line between the
    // paragraphs.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

// CustomizeWindowHint drops the default title bar buttons, so with the title hint alone there is
// no close box.
WaehleDB::WaehleDB(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(Fenstertitel());
    setFixedSize(513, 275);
    setModal(true);

    auto *symbol = new QLabel(this);
    symbol->setObjectName(QStringLiteral("Canvas1"));
    symbol->setGeometry(20, 20, 32, 32);
    symbol->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));

    // A server that refused or could not be reached is no file that was deleted.
    const bool server = DBWechsel::WaehleServerZuerst();
    m_hinweis = new QLabel(zeilen(server ? ResHinweisServer() : ResHinweis()), this);
    m_hinweis->setObjectName(QStringLiteral("Hinweistext"));
    m_hinweis->setGeometry(73, 20, 420, 159);
    m_hinweis->setWordWrap(true);
    m_hinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *typText = new QLabel(ResdatenbanktypDP(), this);
    typText->setObjectName(QStringLiteral("TypText"));
    typText->setGeometry(160, 192, 102, 18);
    m_typ = new QComboBox(this);
    m_typ->setObjectName(QStringLiteral("Typ"));
    m_typ->setGeometry(257, 192, 236, 20);
    // The row number carries the meaning, not the text: row 0 is the local database, row 1 the
    // server. A translation must keep this order and the line break between the two.
    m_typ->addItems(ResDatenbankTypen().split(QLatin1Char('\n')));
    m_typ->setCurrentIndex(server ? 1 : 0);
    typText->setBuddy(m_typ);

    m_beenden = new QPushButton(Resourcen::ResBeenden(), this);
    m_beenden->setObjectName(QStringLiteral("Beenden"));
    m_beenden->setGeometry(64, 235, 80, 20);
    // Without auto-default, Return still presses Auswaehlen, the default button, when the focus is
    // on Beenden or Neu.
    m_beenden->setAutoDefault(false);
    m_neu = new QPushButton(Resourcen::ResNeu(), this);
    m_neu->setObjectName(QStringLiteral("Neu"));
    m_neu->setGeometry(303, 235, 80, 20);
    m_neu->setAutoDefault(false);
    m_auswaehlen = new QPushButton(ResOeffnen(), this);
    m_auswaehlen->setObjectName(QStringLiteral("Auswaehlen"));
    m_auswaehlen->setGeometry(413, 235, 80, 20);
    m_auswaehlen->setDefault(true);

    connect(m_beenden, &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { Beenden_Action(); }); });
    connect(m_neu, &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { Neu_Action(); }); });
    connect(m_auswaehlen, &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { Auswaehlen_Action(); }); });
    setTabOrder(m_typ, m_beenden);
    setTabOrder(m_beenden, m_neu);
    setTabOrder(m_neu, m_auswaehlen);
    Formular::TexteEinpassen(this);
}

bool WaehleDB::server() const
{
    // Whatever is not row 0 counts as server, an empty selection (-1) included.
    return m_typ->currentIndex() != 0;
}

void WaehleDB::Beenden_Action()
{
    DBWechsel::WaehleBeenden();
    // Set before done(), so whoever reacts to the end of the dialog already finds ProgBeenden()
    // true.
    m_beendenGewaehlt = true;
    done(QDialog::Rejected);
}

void WaehleDB::Neu_Action()
{
    // Only a chosen Quit may leave the flag set, so opening and creating take it back before they
    // try.
    m_beendenGewaehlt = false;
    if (DBWechsel::WaehleNeu(server()))
        done(QDialog::Accepted);
}

void WaehleDB::Auswaehlen_Action()
{
    m_beendenGewaehlt = false;
    if (DBWechsel::WaehleOeffnen(server()))
        done(QDialog::Accepted);
}

void WaehleDB::reject()
{
    // The base class is not called: Beenden_Action() ends the dialog itself through done(), which
    // does not come back to reject().
    App::Geschuetzt([this] { Beenden_Action(); });
}

QString WaehleDB::Fenstertitel(const QString &)
{
    return QCoreApplication::translate("WaehleDB", "Choose database", "Fenstertitel");
}

QString WaehleDB::ResHinweis(const QString &)
{
    return QCoreApplication::translate(
        "WaehleDB",
        "This program uses a database for storing all informations (trains,...). At startup no "
        "database was found. This may have several reasons. For example the file \"Trains.rsd\" "
        "was deleted or moved into another folder. Or the database server is not running.\r\r"
        "You have now  the possibility to select an existing database (e.g. \"Trains.rsd\") or "
        "create a new one.",
        "ResHinweis");
}

QString WaehleDB::ResHinweisServer(const QString &)
{
    return QCoreApplication::translate(
        "WaehleDB",
        "This program uses a database for storing all informations (trains,...). At startup the "
        "database on the server could not be opened.\r\rYou have now the possibility to open it "
        "with other login data, to select another existing database or to create a new one.",
        "ResHinweisServer");
}

QString WaehleDB::ResdatenbanktypDP(const QString &)
{
    return QCoreApplication::translate("WaehleDB", "Database type:", "ResdatenbanktypDP");
}

QString WaehleDB::ResDatenbankTypen(const QString &)
{
    // One text for both popup rows, split at the line break by the constructor.
    return QCoreApplication::translate("WaehleDB", "Local database (Standard)\nPostgreSQL Server",
                                       "ResDatenbankTypen");
}

QString WaehleDB::ResOeffnen(const QString &)
{
    return QCoreApplication::translate("WaehleDB", "Open", "ResOeffnen");
}
