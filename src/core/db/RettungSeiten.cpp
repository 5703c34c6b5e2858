/*
 * Decodes SQLite pages, records and overflow chains straight from the bytes of a database file,
 * without going through the library. Oeffne maps the file and the header check fixes page size and
 * page count; Lies then turns a page number into cells, LiesNutzlast joins a cell's local bytes
 * with its overflow pages, and LiesSatz splits the joined record into values. Cells, payloads and
 * values are views into the mapping or into the caller's buffer, so they are good only while both
 * live unchanged. Damage is reported as nullopt, an empty view, false or -1, not thrown.
 */
#include "core/db/RettungSeiten.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_set>

namespace Rettung::Seiten {

namespace {

// The library's limit of a value's length; a payload beyond it is no payload.
constexpr qint64 GroessteLaenge = qint64(2'147'483'647);

// Big-endian, as the file format stores its numbers; the caller makes sure that two bytes are
// readable.
quint32 zahl16(const uchar *p)
{
    return (quint32(p[0]) << 8) | p[1];
}

quint32 zahl32(const uchar *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

// A variable-length integer at p, before ende: its value and its bytes; 0 bytes where it does not
// end before ende.
inline int varint(const uchar *p, const uchar *ende, quint64 &wert)
{
    // Most are one byte: a small number, a cell's length on a small page.
    if (p < ende && *p < 0x80) {
        wert = *p;
        return 1;
    }
    // Seven bits a byte, highest first, while the top bit is set: 0x81 0x00 gives (1 << 7) | 0 =
    // 128 in two bytes.
    quint64 v = 0;
    for (int i = 0; i < 8; ++i) {
        if (p + i >= ende)
            return 0;
        v = (v << 7) | (p[i] & 0x7f);
        if (!(p[i] & 0x80)) {
            wert = v;
            return i + 1;
        }
    }
    if (p + 8 >= ende)
        return 0;
    // The ninth byte has no continuation bit and gives all its eight: 8 * 7 + 8 fills the 64 bits.
    wert = (v << 8) | p[8];
    return 9;
}

// The part of a payload of laenge bytes that its cell keeps on the page.
qint64 lokalerTeil(qint64 laenge, quint32 nutzbar, bool tabelle)
{
    // With 4096 usable bytes a table leaf keeps up to 4061 bytes of a payload, an index cell up to
    // 1002.
    const qint64 u = nutzbar;
    const qint64 hoechstens = tabelle ? u - 35 : ((u - 12) * 64 / 255) - 23;
    if (laenge <= hoechstens)
        return laenge;
    const qint64 mindestens = ((u - 12) * 32 / 255) - 23;
    // The remainder is chosen so that the overflow pages come out full where possible: 5000 bytes
    // in a table at 4096 give 489 + 4511 % 4092 = 908 local, and the other 4092 fill exactly one
    // overflow page. Where k exceeds the maximum, only the minimum stays on the page.
    const qint64 k = mindestens + (laenge - mindestens) % (u - 4);
    return k <= hoechstens ? k : mindestens;
}

} // namespace

qint64 WertLaenge(quint64 typ)
{
    // Types 0, 8 and 9 take no bytes in the body; 10 and 11 are no stored values and give -1.
    static constexpr qint64 feste[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, -1, -1};
    if (typ < 12)
        return feste[typ];
    // Even types are blobs, odd ones texts, and the halving drops that bit: 22 and 23 are both 5
    // bytes long.
    return qint64((typ - 12) / 2);
}

qint64 LokalerTeil(qint64 laenge, quint32 nutzbar, bool tabelle)
{
    return lokalerTeil(laenge, nutzbar, tabelle);
}

// Checks no bounds: p must have WertLaenge(typ) readable bytes, and types 10 and 11 must be ruled
// out before, as LiesKopf does. For lengths of 0 p is not read and may be null. Texts and blobs
// are not copied; the result points at p.
Wert LiesWert(quint64 typ, const char *p)
{
    const auto *u = reinterpret_cast<const uchar *>(p);
    Wert w;
    if (typ >= 12) {
        w.typ = (typ & 1) ? Wert::Typ::Text : Wert::Typ::Blob;
        w.bytes = QByteArrayView(p, qsizetype((typ - 12) / 2));
        return w;
    }
    switch (typ) {
    case 0:
        return w;
    case 8:
    case 9:
        w.typ = Wert::Typ::Ganz;
        w.ganz = typ == 9;
        return w;
    case 7: {
        quint64 bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = (bits << 8) | u[i];
        w.typ = Wert::Typ::Gleit;
        // The bits are put together in the machine's order first, then copied, since a cast of the
        // pointer would break the aliasing rules.
        std::memcpy(&w.gleit, &bits, sizeof bits);
        return w;
    }
    default: {
        const qint64 n = WertLaenge(typ);
        // Big-endian two's complement of n bytes.
        qint64 v = qint8(u[0]);
        // The first byte brings the sign, the others are appended unsigned: FF 7F starts as -1,
        // becomes -256 and ends as -129. The shift goes through quint64 because v may be negative.
        for (qint64 i = 1; i < n; ++i)
            v = qint64(quint64(v) << 8) | u[i];
        w.typ = Wert::Typ::Ganz;
        w.ganz = v;
        return w;
    }
    }
}

// Compares stored values without building texts: the same type means the same kind and length, so
// only then are bytes compared. A null equals only a null, and an integer can equal a float, as 1
// and 1.0 do.
bool GleicherWert(quint64 typA, const char *a, quint64 typB, const char *b)
{
    const bool textA = typA >= 12;
    const bool textB = typB >= 12;
    if (textA || textB) {
        const qint64 n = WertLaenge(typA);
        return typA == typB && (n == 0 || std::memcmp(a, b, size_t(n)) == 0);
    }
    if (typA == 0 || typB == 0)
        return typA == typB;
    const Wert x = LiesWert(typA, a);
    const Wert y = LiesWert(typB, b);
    // Two integers are not compared as doubles, which would make neighbours beyond 2^53 equal.
    if (x.typ == Wert::Typ::Ganz && y.typ == Wert::Typ::Ganz)
        return x.ganz == y.ganz;
    const double dx = x.typ == Wert::Typ::Ganz ? double(x.ganz) : x.gleit;
    const double dy = y.typ == Wert::Typ::Ganz ? double(y.ganz) : y.gleit;
    return dx == dy;
}

// Needs only the record's header in bytes; laenge is the length of the whole payload, which may be
// longer. On false, kopf may hold the columns read before the fault. The vectors are reused from
// call to call to save allocations.
bool LiesKopf(QByteArrayView bytes, qint64 laenge, Kopf &kopf)
{
    kopf.typen.clear();
    kopf.anfang.clear();
    const auto *anfang = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *ende = anfang + bytes.size();
    quint64 kopfLaenge = 0;
    const int n = varint(anfang, ende, kopfLaenge);
    // Compared unsigned: a nine-byte length past 2^63 is negative as a signed number.
    if (n == 0 || laenge < 0 || kopfLaenge < quint64(n) || kopfLaenge > quint64(laenge)
        || kopfLaenge > quint64(bytes.size()))
        return false;
    const uchar *p = anfang + n;
    const uchar *const kopfEnde = anfang + kopfLaenge;
    qint64 lage = qint64(kopfLaenge);
    // As many values as header bytes at most: written in place, cut to those read.
    kopf.typen.resize(size_t(kopfEnde - p));
    kopf.anfang.resize(size_t(kopfEnde - p));
    quint64 *const typen = kopf.typen.data();
    qint64 *const anfaenge = kopf.anfang.data();
    size_t k = 0;
    static constexpr qint64 feste[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    bool gut = true;
    while (p < kopfEnde) {
        quint64 typ = *p;
        if (typ < 0x80) {
            // Most serial types fit one byte: a number, a null, a short text; most others two.
            ++p;
        } else if (p + 1 < kopfEnde && p[1] < 0x80) {
            typ = ((typ & 0x7f) << 7) | p[1];
            p += 2;
        } else {
            const int m = varint(p, kopfEnde, typ);
            if (m == 0) {
                gut = false;
                break;
            }
            p += m;
        }
        // The upper bound is the type of the longest text allowed; it also keeps the sum in lage
        // far from overflowing.
        if (typ == 10 || typ == 11 || typ > quint64(GroessteLaenge) * 2 + 13) {
            gut = false;
            break;
        }
        typen[k] = typ;
        anfaenge[k] = lage;
        ++k;
        lage += typ >= 12 ? qint64((typ - 12) >> 1) : feste[typ];
        if (lage > laenge) {
            gut = false;
            break;
        }
    }
    kopf.typen.resize(k);
    kopf.anfang.resize(k);
    kopf.ende = lage;
    // The columns must fill the payload exactly, which sorts out most random bytes: header 03 01
    // 0F promises 1 + 1 bytes after 3, so laenge must be 5.
    return gut && lage == laenge;
}

// Returns the number of columns, or -1 where the header does not hold. With a payload cut short,
// columns that reach past the bytes at hand keep a default Wert and their places go into fehlend,
// so a caller that passes null cannot tell them from values.
int LiesSatz(QByteArrayView bytes, qint64 laenge, std::vector<Wert> &werte, Kopf &kopf,
             std::vector<int> *fehlend)
{
    werte.clear();
    if (fehlend)
        fehlend->clear();
    if (!LiesKopf(bytes, laenge, kopf))
        return -1;
    werte.resize(kopf.typen.size());
    for (size_t i = 0; i < kopf.typen.size(); ++i) {
        const qint64 von = kopf.anfang[i];
        // A null or a constant needs no bytes: the header alone gives it.
        const qint64 laenge = WertLaenge(kopf.typen[i]);
        if (laenge > 0 && von + laenge > bytes.size()) {
            if (fehlend)
                fehlend->push_back(int(i));
            continue;
        }
        werte[i] = LiesWert(kopf.typen[i], laenge > 0 ? bytes.data() + von : nullptr);
    }
    return int(werte.size());
}

// ---- The file ---------------------------------------------------------------------------------

std::unique_ptr<Datei> Datei::Oeffne(const QString &pfad, QString *fehler)
{
    auto datei = std::make_unique<QFile>(pfad);
    if (!datei->open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = datei->errorString();
        return nullptr;
    }
    const qint64 groesse = datei->size();
    // An empty file cannot be mapped, so it gets its own message below.
    const uchar *bytes = groesse > 0 ? datei->map(0, groesse) : nullptr;
    if (!bytes) {
        if (fehler)
            *fehler = groesse > 0 ? datei->errorString() : QStringLiteral("empty file");
        return nullptr;
    }
    auto d = std::make_unique<Datei>(
        QByteArrayView(reinterpret_cast<const char *>(bytes), qsizetype(groesse)));
    // The view in d points into this file's mapping, which ends with the QFile: d must own it as
    // long as it lives.
    d->m_datei = std::move(datei);
    if (!d->Gueltig()) {
        if (fehler)
            *fehler = QStringLiteral("no database header");
        return nullptr;
    }
    return d;
}

// Does not copy or own the bytes; a caller that uses this directly keeps them alive and asks
// Gueltig() afterwards.
Datei::Datei(QByteArrayView bytes)
    : m_bytes(bytes)
{
    liesKopf();
}

Datei::~Datei() = default;

// m_gueltig is set last, so a return on the way leaves the object one whose Bytes gives nothing.
void Datei::liesKopf()
{
    // The 16 bytes compared include the literal's closing zero, which belongs to the signature.
    if (m_bytes.size() < 100 || std::memcmp(m_bytes.data(), "SQLite format 3", 16) != 0)
        return;
    const auto *k = reinterpret_cast<const uchar *>(m_bytes.data());
    const quint32 g = zahl16(k + 16);
    // 65536 does not fit the two-byte field, so the format writes 1 for it.
    m_groesse = g == 1 ? 65536 : g;
    if (m_groesse < 512 || m_groesse > 65536 || (m_groesse & (m_groesse - 1)))
        return;
    const quint32 reserviert = k[20];
    if (m_groesse - reserviert < 480)
        return;
    m_nutzbar = m_groesse - reserviert;
    // 1 is UTF-8 and 0 a file with no encoding set yet; UTF-16 files are turned away.
    const quint32 kodierung = zahl32(k + 56);
    if (kodierung != 0 && kodierung != 1)
        return;
    // Counted from the file's size, not from the count in its header; a partial page at the end is
    // left out: 10000 bytes at 4096 make 2 pages.
    const qint64 seiten = m_bytes.size() / m_groesse;
    m_anzahl = quint32(std::min<qint64>(seiten, std::numeric_limits<qint32>::max()));
    m_freiErste = zahl32(k + 32);
    m_karten = zahl32(k + 52) != 0;
    m_gueltig = true;
}

// Page numbers start at 1; 0 and numbers past the end give an empty view, so numbers read from
// damaged pages can be passed as they are.
QByteArrayView Datei::Bytes(quint32 nr) const
{
    if (!m_gueltig || nr < 1 || nr > m_anzahl)
        return {};
    return m_bytes.sliced(qsizetype(nr - 1) * m_groesse, m_groesse);
}

bool Datei::Verwaltung(quint32 nr) const
{
    // The page that holds the byte at 1 GiB is kept for locks and never carries data: page 262145
    // at 4096.
    if (qint64(nr - 1) * m_groesse <= 0x40000000 && qint64(nr) * m_groesse > 0x40000000)
        return true;
    if (!m_karten || nr < 2)
        return false;
    // A pointer map has five bytes for each page that follows it: at 4096 usable bytes the
    // distance is 819 + 1 = 820, so pages 2, 822 and 1642 are maps.
    const quint32 abstand = m_nutzbar / 5 + 1;
    return (nr - 2) % abstand == 0;
}

// Reads a b-tree page as a whole or not at all: one cell out of bounds gives nullopt, so a caller
// never gets part of a page.
std::optional<Seite> Datei::Lies(quint32 nr) const
{
    const QByteArrayView b = Bytes(nr);
    if (b.isEmpty())
        return std::nullopt;
    const auto *p = reinterpret_cast<const uchar *>(b.data());
    const quint32 u = m_nutzbar;
    // On page 1 the file header comes first, but cell offsets still count from the start of the
    // page.
    const quint32 kopf = nr == 1 ? 100 : 0;
    Seite s;
    const uchar art = p[kopf];
    if (art != 2 && art != 5 && art != 10 && art != 13)
        return std::nullopt;
    s.art = Art(art);
    const quint32 kopfLaenge = s.Innen() ? 12 : 8;
    if (kopf + kopfLaenge > u)
        return std::nullopt;
    const quint32 zellen = zahl16(p + kopf + 3);
    // 0 stands for 65536, which passes the check below only on a page of that size with nothing
    // reserved.
    quint32 inhalt = zahl16(p + kopf + 5);
    if (inhalt == 0)
        inhalt = 65536;
    const quint32 zeiger = kopf + kopfLaenge;
    if (zeiger + 2 * zellen > u || inhalt > u || inhalt < zeiger + 2 * zellen)
        return std::nullopt;
    if (s.Innen())
        s.rechts = zahl32(p + kopf + 8);
    s.zellen.reserve(zellen);
    const uchar *const ende = p + u;
    for (quint32 i = 0; i < zellen; ++i) {
        const quint32 lage = zahl16(p + zeiger + 2 * i);
        if (lage < inhalt || lage >= u)
            return std::nullopt;
        const uchar *c = p + lage;
        Zelle z;
        if (s.Innen()) {
            if (c + 4 > ende)
                return std::nullopt;
            z.kind = zahl32(c);
            c += 4;
        }
        // Inner table cells hold just a child and a key; the rows themselves are in the leaves.
        if (s.art == Art::TabelleInnen) {
            quint64 schluessel = 0;
            const int n = varint(c, ende, schluessel);
            if (n == 0)
                return std::nullopt;
            z.schluessel = qint64(schluessel);
            s.zellen.push_back(z);
            continue;
        }
        quint64 laenge = 0;
        int n = varint(c, ende, laenge);
        if (n == 0 || laenge > quint64(GroessteLaenge))
            return std::nullopt;
        c += n;
        z.laenge = qint64(laenge);
        if (s.art == Art::TabelleBlatt) {
            quint64 schluessel = 0;
            n = varint(c, ende, schluessel);
            if (n == 0)
                return std::nullopt;
            c += n;
            z.schluessel = qint64(schluessel);
        }
        const qint64 lokal = lokalerTeil(z.laenge, u, s.Tabelle());
        // A payload that spills ends its local part with the four-byte number of the first
        // overflow page, which must fit on the page too.
        const qint64 mitZeiger = lokal + (lokal < z.laenge ? 4 : 0);
        if (mitZeiger > ende - c)
            return std::nullopt;
        z.lokal = QByteArrayView(reinterpret_cast<const char *>(c), qsizetype(lokal));
        if (lokal < z.laenge)
            z.ueberlauf = zahl32(c + lokal);
        s.zellen.push_back(z);
    }
    return s;
}

// Walks the overflow chain and hands each page's share to jede in order; bis < 0 walks it whole.
// False means a broken chain or a page that nimm refused, but the pages before it have been handed
// over already.
bool Datei::folge(const Zelle &z, qint64 bis, const std::function<bool(quint32)> &nimm,
                  const std::function<void(quint32, const char *, qint64)> &jede) const
{
    if (z.lokal.size() >= z.laenge)
        return true;
    if (z.ueberlauf == 0)
        return false;
    const qint64 jeSeite = qint64(m_nutzbar) - 4;
    const qint64 rest = z.laenge - z.lokal.size();
    const qint64 seiten = (rest + jeSeite - 1) / jeSeite;
    // Never more pages than the file holds: a length that promises more is damage.
    if (seiten > qint64(m_anzahl))
        return false;
    // Only as far as the bytes wanted: the rest of a long chain is not walked again.
    const qint64 gewollt = bis < 0
        ? seiten
        : std::min(seiten, (std::max<qint64>(0, bis - z.lokal.size()) + jeSeite - 1) / jeSeite);
    // Guards against a chain that loops back into itself. nimm is asked last in the check below,
    // so a caller that records pages there sees only plausible ones.
    std::unordered_set<quint32> gesehen;
    qint64 gelesen = z.lokal.size();
    quint32 seite = z.ueberlauf;
    for (qint64 i = 0; i < gewollt; ++i) {
        const QByteArrayView b = Bytes(seite);
        if (seite < 2 || b.isEmpty() || Verwaltung(seite) || !gesehen.insert(seite).second
            || (nimm && !nimm(seite)))
            return false;
        const quint32 weiter = zahl32(reinterpret_cast<const uchar *>(b.data()));
        const qint64 hier = std::min(jeSeite, z.laenge - gelesen);
        // The last page of a chain points nowhere; one that points on is not that page, nor
        // is one of zeros, as a torn write leaves it: no value of the program ends in them.
        if (i + 1 == seiten
            && (weiter != 0
                || std::all_of(b.data() + 4, b.data() + 4 + hier, [](char c) { return c == 0; })))
            return false;
        jede(seite, b.data() + 4, hier);
        gelesen += hier;
        seite = weiter;
    }
    return true;
}

// On false, seiten holds the pages before the break.
bool Datei::Kette(const Zelle &z, std::vector<quint32> &seiten,
                  const std::function<bool(quint32)> &nimm) const
{
    seiten.clear();
    return folge(z, -1, nimm,
                 [&](quint32 seite, const char *, qint64) { seiten.push_back(seite); });
}

// The result points into the page when the local part is enough, and into puffer otherwise, so the
// next call with the same puffer overwrites it. bytes shorter than the wanted length means a
// broken chain.
Nutzlast Datei::LiesNutzlast(const Zelle &z, QByteArray &puffer,
                             const std::function<bool(quint32)> &nimm, qint64 bis) const
{
    Nutzlast n;
    n.laenge = z.laenge;
    const qint64 gewollt = bis < 0 ? z.laenge : std::min(bis, z.laenge);
    if (z.lokal.size() >= gewollt) {
        // May give more than bis asked for: the whole local part costs nothing.
        n.bytes = z.lokal.first(qsizetype(std::min<qint64>(z.lokal.size(), z.laenge)));
        return n;
    }
    if (puffer.size() < gewollt)
        puffer.resize(qsizetype(gewollt));
    std::memcpy(puffer.data(), z.lokal.data(), size_t(z.lokal.size()));
    qint64 gelesen = z.lokal.size();
    // A chain that breaks gives what came before the break: its pages are taken in order.
    folge(z, bis < 0 ? -1 : gewollt, nimm, [&](quint32 seite, const char *p, qint64 bytes) {
        // The last page walked can reach past bis; without the cut the copy would run over the end
        // of puffer.
        const qint64 hier = std::min(bytes, gewollt - gelesen);
        std::memcpy(puffer.data() + gelesen, p, size_t(hier));
        gelesen += hier;
        n.kette.push_back(seite);
    });
    n.bytes = QByteArrayView(puffer.constData(), qsizetype(gelesen));
    return n;
}

// Follows the list of trunk pages, each holding the next trunk, a count and that many leaf
// numbers. A damaged list gives what was read up to the damage, with no page twice.
std::vector<quint32> Datei::FreieSeiten() const
{
    std::vector<quint32> frei;
    std::unordered_set<quint32> gesehen;
    // Two of the page's four-byte words are the link and the count: 4096 usable bytes leave 1022
    // leaves.
    const quint32 jeStamm = m_nutzbar / 4 - 2;
    for (quint32 stamm = m_freiErste; stamm != 0 && frei.size() <= m_anzahl;) {
        const QByteArrayView b = Bytes(stamm);
        if (b.isEmpty() || !gesehen.insert(stamm).second)
            break;
        const auto *p = reinterpret_cast<const uchar *>(b.data());
        frei.push_back(stamm);
        const quint32 blaetter = zahl32(p + 4);
        if (blaetter > jeStamm)
            break;
        for (quint32 i = 0; i < blaetter; ++i) {
            const quint32 blatt = zahl32(p + 8 + 4 * i);
            if (blatt >= 2 && blatt <= m_anzahl && gesehen.insert(blatt).second)
                frei.push_back(blatt);
        }
        stamm = zahl32(p);
    }
    return frei;
}

} // namespace Rettung::Seiten
