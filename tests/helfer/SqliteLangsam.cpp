// A slow disk for the check of a file: put before the system's SQLite (LD_PRELOAD), it holds
// the first step of every "PRAGMA quick_check" GB_PRUEFUNG_MS milliseconds (3000 unless
// given), so that the program's check of a file of a few hundred models runs as long as that
// of a collection on a slow disk. Everything else goes to the library as it is.
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <unistd.h>

extern "C" int sqlite3_step(sqlite3_stmt *st)
{
    using Schritt = int (*)(sqlite3_stmt *);
    static const auto echt = reinterpret_cast<Schritt>(dlsym(RTLD_NEXT, "sqlite3_step"));
    const char *sql = sqlite3_sql(st);
    if (sql && !sqlite3_stmt_busy(st) && std::strstr(sql, "quick_check")) {
        const char *ms = std::getenv("GB_PRUEFUNG_MS");
        ::usleep(useconds_t(ms ? std::atoi(ms) : 3000) * 1000);
    }
    return echt(st);
}
