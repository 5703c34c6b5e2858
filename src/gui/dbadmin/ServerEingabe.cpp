#include "gui/dbadmin/ServerEingabe.h"

#include "core/opening/DBWechsel.h"
#include "core/opening/DBWechselServer.h"
#include "core/prefs/Resourcen.h"
#include "gui/base/Schutz.h"
#include "gui/ui/Formular.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int MaxZeichen = 250;
}

ServerEingabe::ServerEingabe(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(Fenstertitel());
    setFixedSize(260, 223);
    setModal(true);

    const DBWechsel::ServerDaten d = DBWechsel::LoginVorschlag();
    m_name = feld(ResNameDP(), 18, d.name);
    m_host = feld(ResHostDP(), 48, d.host);
    m_port = feld(ResPortDP(), 78, QString::number(d.port));
    m_user = feld(ResUserDP(), 108, d.user);
    m_passwort = feld(ResPasswordDP(), 138, d.password);
    m_passwort->setEchoMode(QLineEdit::Password);

    m_abbrechen = new QPushButton(Resourcen::ResAbbrechen(), this);
    m_abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    m_abbrechen->setGeometry(50, 183, 90, 20);
    m_abbrechen->setAutoDefault(false);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setGeometry(160, 183, 80, 20);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { OK_Action(); }); });
    connect(m_abbrechen, &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { Abbrechen_Action(); }); });
    setTabOrder(m_name, m_host);
    setTabOrder(m_host, m_port);
    setTabOrder(m_port, m_user);
    setTabOrder(m_user, m_passwort);
    setTabOrder(m_passwort, m_abbrechen);
    setTabOrder(m_abbrechen, m_ok);
    m_name->setFocus();
    Formular::TexteEinpassen(this);
}

QLineEdit *ServerEingabe::feld(const QString &beschriftung, int top, const QString &text)
{
    auto *label = new QLabel(beschriftung, this);
    label->setGeometry(20, top + 2, 65, 18);
    auto *edit = new QLineEdit(this);
    edit->setGeometry(87, top, 153, 22);
    // The limit holds typing back; a longer value set by the program is not cut by it.
    edit->setText(text);
    if (text.size() <= MaxZeichen)
        edit->setMaxLength(MaxZeichen);
    label->setBuddy(edit);
    return edit;
}

void ServerEingabe::OK_Action()
{
    m_okGedrueckt = true;
    DBWechsel::UebernehmeLogin(m_name->text(), m_host->text(), m_port->text(), m_user->text(),
                               m_passwort->text());
    done(QDialog::Accepted);
}

void ServerEingabe::Abbrechen_Action()
{
    m_okGedrueckt = false;
    done(QDialog::Rejected);
}

void ServerEingabe::reject()
{
    Abbrechen_Action();
}

QString ServerEingabe::Fenstertitel(const QString &)
{
    return QCoreApplication::translate("ServerEingabe", "Enter Server data", "Fenstertitel");
}

QString ServerEingabe::ResNameDP(const QString &)
{
    return QCoreApplication::translate("ServerEingabe", "Name:", "ResNameDP");
}

QString ServerEingabe::ResHostDP(const QString &)
{
    return QCoreApplication::translate("ServerEingabe", "Host:", "ResHostDP");
}

QString ServerEingabe::ResPortDP(const QString &)
{
    return QCoreApplication::translate("ServerEingabe", "Port:", "ResPortDP");
}

QString ServerEingabe::ResUserDP(const QString &)
{
    return QCoreApplication::translate("ServerEingabe", "User:", "ResUserDP");
}

QString ServerEingabe::ResPasswordDP(const QString &)
{
    return QCoreApplication::translate("ServerEingabe", "Password:", "ResPasswordDP");
}
