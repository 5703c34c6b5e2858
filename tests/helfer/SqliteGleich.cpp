// A stand-in for the library behind Qt's SQLite driver, linked against the program's SQLite.
#include <sqlite3.h>

extern "C" const char *gb_sqlite_gleich()
{
    return sqlite3_libversion();
}
