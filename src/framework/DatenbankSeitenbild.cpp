/*
 * Attaches an image of pages to an open SQLite connection as a read-only schema. HaengeBildAn
 * files the image under a fresh path and runs an ATTACH whose URI names this file system; during
 * that statement the library calls bildOeffnen, which looks the path up and copies the shared
 * pointer into the file object. The entry is then erased, and later reads go from the file object
 * to the image's pages. The map and its counter are shared between connections, so both are
 * touched only under bilderSperre.
 */
#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <string>

// An image of pages (Seitenbild) as a file of the SQLite library: a file system of its own
// (a VFS) that opens nothing but the images handed to it, each by a name of its own, and that
// refuses every write.

namespace gb {

namespace {

constexpr const char *BildSystem = "gb-seitenbild";

// The images waiting to be opened, by their names; the open file then holds its own.
std::mutex bilderSperre;
std::map<std::string, std::shared_ptr<const Seitenbild>> wartendeBilder;
quint64 bildNummer = 0;

struct BildDatei
{
    sqlite3_file basis; // first: the library sees this part
    std::shared_ptr<const Seitenbild> bild;
};

BildDatei &datei(sqlite3_file *f)
{
    return *reinterpret_cast<BildDatei *>(f);
}

int bildSchliessen(sqlite3_file *f)
{
    // The library owns the memory and frees it itself, so only the destructor runs, the
    // counterpart of the placement new in bildOeffnen; it lets go of the image.
    datei(f).~BildDatei();
    return SQLITE_OK;
}

int bildLesen(sqlite3_file *f, void *ziel, int menge, sqlite3_int64 ab)
{
    const Seitenbild &b = *datei(f).bild;
    const qint64 groesse = b.SeitenGroesse();
    auto *z = static_cast<char *>(ziel);
    qint64 gelesen = 0;
    while (gelesen < menge) {
        // A read may cross pages. With pages of 4096 bytes, 100 bytes from offset 4090 take 6
        // bytes at 4090 of page 1, then 94 from the start of page 2; pages count from 1.
        const qint64 lage = ab + gelesen;
        const qint64 nr = lage / groesse + 1;
        if (nr > qint64(b.SeitenZahl())) {
            // The library expects the missing rest zeroed when a read is reported as short.
            std::memset(z + gelesen, 0, size_t(menge - gelesen));
            return SQLITE_IOERR_SHORT_READ;
        }
        const QByteArrayView seite = b.Seite(quint32(nr));
        const qint64 innen = lage % groesse;
        const qint64 hier = std::min<qint64>(menge - gelesen, groesse - innen);
        // Checked before the copy, which relies on a whole page being there.
        if (seite.size() != groesse)
            return SQLITE_IOERR_READ;
        std::memcpy(z + gelesen, seite.data() + innen, size_t(hier));
        gelesen += hier;
    }
    return SQLITE_OK;
}

int bildSchreiben(sqlite3_file *, const void *, int, sqlite3_int64)
{
    return SQLITE_READONLY;
}

int bildKuerzen(sqlite3_file *, sqlite3_int64)
{
    return SQLITE_READONLY;
}

int bildSichern(sqlite3_file *, int)
{
    return SQLITE_OK;
}

int bildGroesse(sqlite3_file *f, sqlite3_int64 *groesse)
{
    // Widened before multiplying: 1,048,576 pages of 4096 bytes are 4,294,967,296 bytes, one more
    // than 32 bits hold.
    const Seitenbild &b = *datei(f).bild;
    *groesse = sqlite3_int64(b.SeitenGroesse()) * b.SeitenZahl();
    return SQLITE_OK;
}

int bildSperre(sqlite3_file *, int)
{
    // Serves as both lock and unlock: the image is const, so there is no writer to keep out.
    return SQLITE_OK;
}

int bildGesperrt(sqlite3_file *, int *gesperrt)
{
    *gesperrt = 0;
    return SQLITE_OK;
}

int bildSteuerung(sqlite3_file *, int, void *)
{
    return SQLITE_NOTFOUND;
}

int bildSektor(sqlite3_file *)
{
    return 512;
}

int bildEigenschaften(sqlite3_file *)
{
    return SQLITE_IOCAP_IMMUTABLE;
}

// Version 1 ends at the device characteristics; the library does not call the shared memory and
// mapping entries after them.
const sqlite3_io_methods bildMethoden = {
    1,
    bildSchliessen,
    bildLesen,
    bildSchreiben,
    bildKuerzen,
    bildSichern,
    bildGroesse,
    bildSperre,
    bildSperre,
    bildGesperrt,
    bildSteuerung,
    bildSektor,
    bildEigenschaften,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

sqlite3_vfs *standard()
{
    return sqlite3_vfs_find(nullptr);
}

int bildOeffnen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *aus)
{
    // The library closes a file whose methods are set even if opening failed; null keeps
    // bildSchliessen away from a BildDatei not yet constructed.
    f->pMethods = nullptr;
    // Only the image itself: an immutable file has no journal beside it.
    if (!name || !(flags & SQLITE_OPEN_MAIN_DB) || (flags & SQLITE_OPEN_READWRITE))
        return SQLITE_CANTOPEN;
    std::shared_ptr<const Seitenbild> bild;
    {
        const std::lock_guard<std::mutex> sperre(bilderSperre);
        const auto it = wartendeBilder.find(name);
        if (it == wartendeBilder.end())
            return SQLITE_CANTOPEN;
        bild = it->second;
    }
    auto *d = new (f) BildDatei;
    d->bild = std::move(bild);
    // Set after the construction, which leaves basis without defined contents.
    d->basis.pMethods = &bildMethoden;
    if (aus)
        *aus = SQLITE_OPEN_READONLY;
    return SQLITE_OK;
}

int bildLoeschen(sqlite3_vfs *, const char *, int)
{
    return SQLITE_IOERR_DELETE;
}

int bildZugang(sqlite3_vfs *, const char *, int, int *ergebnis)
{
    *ergebnis = 0;
    return SQLITE_OK;
}

int bildVollerName(sqlite3_vfs *, const char *name, int platz, char *aus)
{
    const size_t n = std::strlen(name);
    if (n + 1 > size_t(platz))
        return SQLITE_CANTOPEN;
    // Copied unchanged, since bildOeffnen finds the image by exactly this text.
    std::memcpy(aus, name, n + 1);
    return SQLITE_OK;
}

void *bildDlOpen(sqlite3_vfs *, const char *)
{
    return nullptr;
}

void bildDlError(sqlite3_vfs *, int n, char *aus)
{
    if (n > 0)
        aus[0] = 0;
}

void (*bildDlSym(sqlite3_vfs *, void *, const char *))(void)
{
    return nullptr;
}

void bildDlClose(sqlite3_vfs *, void *) { }

int bildZufall(sqlite3_vfs *, int n, char *aus)
{
    return standard()->xRandomness(standard(), n, aus);
}

int bildSchlafen(sqlite3_vfs *, int mikro)
{
    return standard()->xSleep(standard(), mikro);
}

int bildZeit(sqlite3_vfs *, double *jetzt)
{
    return standard()->xCurrentTime(standard(), jetzt);
}

int bildFehler(sqlite3_vfs *, int, char *)
{
    return 0;
}

// The size given here is what the library reserves per file, and bildOeffnen constructs its
// BildDatei in that space.
sqlite3_vfs bildVfs = {
    1,           int(sizeof(BildDatei)),
    512,         nullptr,
    BildSystem,  nullptr,
    bildOeffnen, bildLoeschen,
    bildZugang,  bildVollerName,
    bildDlOpen,  bildDlError,
    bildDlSym,   bildDlClose,
    bildZufall,  bildSchlafen,
    bildZeit,    bildFehler,
    nullptr,     nullptr,
    nullptr,     nullptr,
};

void meldeAn()
{
    static std::once_flag einmal;
    // The 0 keeps the usual file system the default, so only a URI naming this one reaches it.
    std::call_once(einmal, [] { sqlite3_vfs_register(&bildVfs, 0); });
}

} // namespace

void HaengeBildAn(Datenbank &db, const QString &name, std::shared_ptr<const Seitenbild> bild)
{
    auto *s = dynamic_cast<detail::SqliteDatenbank *>(&db);
    if (!s || !s->Handle())
        throw DBFehler(-1, QStringLiteral("Only a local file takes an image of pages"));
    if (!bild || bild->SeitenZahl() == 0)
        throw DBFehler(-1, QStringLiteral("An image without pages"));
    meldeAn();
    std::string pfad;
    {
        const std::lock_guard<std::mutex> sperre(bilderSperre);
        // Numbered under the lock, so that two images attached at once never share an entry.
        pfad = "/" + std::string(BildSystem) + "/" + std::to_string(++bildNummer);
        wartendeBilder.emplace(pfad, std::move(bild));
    }
    // The library opens the file as it attaches it; from then on it holds the image itself.
    const auto weg = [&] {
        const std::lock_guard<std::mutex> sperre(bilderSperre);
        wartendeBilder.erase(pfad);
    };
    try {
        db.SQLExecute(QStringLiteral("ATTACH DATABASE ? AS ") + name,
                      {QStringLiteral("file:%1?vfs=%2&mode=ro&immutable=1")
                           .arg(QString::fromStdString(pfad), QLatin1String(BildSystem))});
    } catch (...) {
        // Without this a failed attach would leave the map holding the image.
        weg();
        throw;
    }
    weg();
    // The library answers 1 for read-only, 0 for writable and -1 for an unknown name; anything but
    // 1 is detached again before the throw.
    if (sqlite3_db_readonly(s->Handle(), name.toUtf8().constData()) != 1) {
        Abhaengen(db, name);
        throw DBFehler(-1, QStringLiteral("The image was not attached read-only"));
    }
}

} // namespace gb
