#pragma once

#include "core/opening/DBWechsel.h"
#include "core/prefs/Voreinstellungen.h"
#include "support/TestUmgebung.h"

#include <QQueue>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

// Switching databases in tests: a private preference folder with the debug log switched on,
// scripted windows (server login, chooser, copy offers, main window) that record their calls,
// and program databases of either kind.
class WechselUmgebung
{
public:
    WechselUmgebung();
    ~WechselUmgebung();

    struct Aufrufe
    {
        int fensterSchliessen = 0;
        int aktualisiere = 0;
        int login = 0;
        int waehleDB = 0;
        int kopiereLokal = 0;
        int kopiereServer = 0;
        int typBeiKopie = -1; // the kind the copy window saw
        gb::Datenbank *dbBeiAktualisiere = nullptr; // the open database when the list was rebuilt
        DBWechsel::ServerDaten loginVorschlag; // what the last login started with
    };
    Aufrufe aufrufe;

    // Answers of the next logins: values to enter and OK, or nothing for Cancel.
    QQueue<std::optional<DBWechsel::ServerDaten>> logins;
    // What the user does in the chooser, button by button; a step gives true when the chooser
    // closed. When the steps run out the user presses Quit.
    QQueue<std::function<bool()>> waehleSchritte;

    // A settings store on whatever database is open, as GlobaleDaten::VorEin.
    void MitVoreinstellungen();

    QString PrefOrdner() const;
    QString PrefDatei() const;
    QByteArray DateiInhalt() const;
    void SchreibeDatei(const QByteArray &inhalt) const;
    QByteArray Log() const;
    // Whether the text shows up in any message, question, the debug log or the connection file.
    bool IrgendwoSichtbar(const QString &text) const;

    std::unique_ptr<Voreinstellungen> vor;

private:
    QTemporaryDir m_dir;
};

// A database of the kind with all tables and seed rows, closed again (SQLite) or left open.
std::unique_ptr<TestUmgebung::FrischeDatenbank> ProgrammDatenbank(int typ);
// The same, open on either kind.
std::unique_ptr<TestUmgebung::FrischeDatenbank> OffeneProgrammDatenbank(int typ);
// The values of a login to the test server's database name.
DBWechsel::ServerDaten TestServer(const QString &name, const QString &password = QString());
// Closes and forgets the open database as a program that ends (or crashes) does.
void VergissDatenbank();
// Closes the main window if it is open, as the shutdown does: no quit is asked for.
void SchliesseHauptfenster();
// A local port on which nothing listens.
int FreierPort();
// The row "Offen" + key of a database's settings, or nothing.
std::optional<QString> OffenFlag(gb::Datenbank &db, const QString &key);
