#pragma once

#include "core/opening/DBWechsel.h"
#include "framework/Datenbank.h"

// The server of the program's database: its login, the connection fields that name it and a new
// connection to it. In core only the start, switch and close of the program's database include
// this header (the files of scripts/open-database-allow); every other piece of work takes the
// connection its caller gives. Defined in DBWechsel.cpp.
namespace DBWechsel {

// The five values that the connection fields hold.
ServerDaten AusVerbindungsfeldern();
// Stores the values into the connection fields: the server the program connects to next, with
// the password it sends there.
void InVerbindungsfelder(const ServerDaten &d);
// The login's OK: stores the values into the connection fields, the port text read by
// PortAusText.
void UebernehmeLogin(const QString &name, const QString &host, const QString &port,
                     const QString &user, const QString &password);

// What the login starts with: the values of the last attempt that failed, else the
// connection fields.
ServerDaten LoginVorschlag();

// Connects to the server database that the connection fields describe. On failure logs the
// server's reason and gives an empty pointer, abgewiesen (where given) telling whether the
// server refused the login; unless melden is false it shows AnmeldungAbgewiesen then, or
// Resourcen::ResFehlerDBServer where the server could not be reached, with name, host, port
// and user (never the password).
gb::DatenbankPtr VerbindeServer(bool melden = true, bool *abgewiesen = nullptr);

} // namespace DBWechsel
