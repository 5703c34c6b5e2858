#pragma once

#include <QString>

// The connection fields: the server of the program's database and its login, the password
// among them. In core only the start, switch and close of the program's database and the
// connection file's reader include this header and name them (the files of
// scripts/open-database-allow); every other piece of work takes the connection its caller
// gives. Defined in VoreinstellungenDatei.cpp, which reads them from the connection file and
// writes them back (the password into the credential store, never into the file).
namespace GlobaleDaten {

extern QString DatenbankName;
extern QString DatenbankHost;
extern int DatenbankPort;
extern QString DatenbankUserName;
// Never logged or shown: a message names the other four.
extern QString DatenbankPassword;

} // namespace GlobaleDaten
