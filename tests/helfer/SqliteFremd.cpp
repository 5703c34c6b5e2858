// A stand-in for a library that carries an SQLite of its own: put before the system's SQLite
// (LD_PRELOAD), it takes the program's calls while Qt's driver keeps the system's.
extern "C" const char *sqlite3_libversion()
{
    return "0.0.0-fremd";
}
