#include "core/rescue/RettungSeiten.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <tuple>
#include <unordered_set>

namespace Rettung::Seiten {

namespace {

// The library's limit of a value's length; a payload beyond it is no payload.
constexpr qint64 GroessteLaenge = qint64(2'147'483'647);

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
    wert = (v << 8) | p[8];
    return 9;
}

// The part of a payload of laenge bytes that its cell keeps on the page.
qint64 lokalerTeil(qint64 laenge, quint32 nutzbar, bool tabelle)
{
    const qint64 u = nutzbar;
    const qint64 hoechstens = tabelle ? u - 35 : ((u - 12) * 64 / 255) - 23;
    if (laenge <= hoechstens)
        return laenge;
    const qint64 mindestens = ((u - 12) * 32 / 255) - 23;
    const qint64 k = mindestens + (laenge - mindestens) % (u - 4);
    return k <= hoechstens ? k : mindestens;
}

// The cell of a page of the kind art at lage of the page p, whose usable bytes end at u: false
// where it does not lie wholly before u. bis gets the place past its last byte.
inline bool liesZelle(const uchar *p, quint32 lage, quint32 u, Art art, Zelle &z, quint32 &bis)
{
    const uchar *c = p + lage;
    const uchar *const ende = p + u;
    if (art == Art::IndexInnen || art == Art::TabelleInnen) {
        if (c + 4 > ende)
            return false;
        z.kind = zahl32(c);
        c += 4;
    }
    if (art == Art::TabelleInnen) {
        quint64 schluessel = 0;
        const int n = varint(c, ende, schluessel);
        if (n == 0)
            return false;
        z.schluessel = qint64(schluessel);
        bis = quint32(c + n - p);
        return true;
    }
    quint64 laenge = 0;
    int n = varint(c, ende, laenge);
    if (n == 0 || laenge > quint64(GroessteLaenge))
        return false;
    c += n;
    z.laenge = qint64(laenge);
    if (art == Art::TabelleBlatt) {
        quint64 schluessel = 0;
        n = varint(c, ende, schluessel);
        if (n == 0)
            return false;
        c += n;
        z.schluessel = qint64(schluessel);
    }
    const bool tabelle = art == Art::TabelleBlatt;
    const qint64 lokal = lokalerTeil(z.laenge, u, tabelle);
    const qint64 mitZeiger = lokal + (lokal < z.laenge ? 4 : 0);
    if (mitZeiger > ende - c)
        return false;
    z.lokal = QByteArrayView(reinterpret_cast<const char *>(c), qsizetype(lokal));
    if (lokal < z.laenge)
        z.ueberlauf = zahl32(c + lokal);
    bis = quint32(c + mitZeiger - p);
    return true;
}

// The page sizes the file format knows, smallest first.
constexpr quint32 Groessen[] = {512, 1024, 2048, 4096, 8192, 16384, 32768, 65536};

// The most roots of the list of tables looked at to tell a page size.
constexpr size_t ProbeWurzeln = 64;

} // namespace

qint64 WertLaenge(quint64 typ)
{
    static constexpr qint64 feste[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, -1, -1};
    if (typ < 12)
        return feste[typ];
    return qint64((typ - 12) / 2);
}

qint64 LokalerTeil(qint64 laenge, quint32 nutzbar, bool tabelle)
{
    return lokalerTeil(laenge, nutzbar, tabelle);
}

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
        std::memcpy(&w.gleit, &bits, sizeof bits);
        return w;
    }
    default: {
        const qint64 n = WertLaenge(typ);
        // Big-endian two's complement of n bytes.
        qint64 v = qint8(u[0]);
        for (qint64 i = 1; i < n; ++i)
            v = qint64(quint64(v) << 8) | u[i];
        w.typ = Wert::Typ::Ganz;
        w.ganz = v;
        return w;
    }
    }
}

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
    if (x.typ == Wert::Typ::Ganz && y.typ == Wert::Typ::Ganz)
        return x.ganz == y.ganz;
    const double dx = x.typ == Wert::Typ::Ganz ? double(x.ganz) : x.gleit;
    const double dy = y.typ == Wert::Typ::Ganz ? double(y.ganz) : y.gleit;
    return dx == dy;
}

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
    return gut && lage == laenge;
}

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
    const uchar *bytes = groesse > 0 ? datei->map(0, groesse) : nullptr;
    if (!bytes) {
        if (fehler)
            *fehler = groesse > 0 ? datei->errorString() : QStringLiteral("empty file");
        return nullptr;
    }
    auto d = std::make_unique<Datei>(
        QByteArrayView(reinterpret_cast<const char *>(bytes), qsizetype(groesse)));
    d->m_datei = std::move(datei);
    if (!d->Gueltig()) {
        if (fehler)
            *fehler = QStringLiteral("no database header");
        return nullptr;
    }
    return d;
}

Datei::Datei(QByteArrayView bytes)
    : m_bytes(bytes)
{
    liesKopf();
}

Datei::~Datei() = default;

void Datei::liesKopf()
{
    if (m_bytes.size() < 100 || std::memcmp(m_bytes.data(), "SQLite format 3", 16) != 0)
        return;
    const auto *k = reinterpret_cast<const uchar *>(m_bytes.data());
    const quint32 kodierung = zahl32(k + 56);
    if (kodierung != 0 && kodierung != 1)
        return;
    m_freiErste = zahl32(k + 32);
    m_karten = zahl32(k + 52) != 0;
    const quint32 reserviert = k[20];
    const quint32 feld = zahl16(k + 16);
    const quint32 kopf = feld == 1 ? 65536 : feld;
    const auto setze = [&](quint32 groesse) {
        m_groesse = groesse;
        m_nutzbar = groesse - reserviert;
        const qint64 seiten = m_bytes.size() / groesse;
        m_anzahl = quint32(std::min<qint64>(seiten, std::numeric_limits<qint32>::max()));
        m_gueltig = true;
    };
    const auto moeglich = [&](quint32 g) {
        return std::find(std::begin(Groessen), std::end(Groessen), g) != std::end(Groessen)
            && g - reserviert >= 480;
    };
    // The header's page size, unless the pages show another: a flipped bit there would read
    // every page but the first at another place, as another table's or as none.
    std::optional<quint32> gewaehlt;
    if (moeglich(kopf)) {
        setze(kopf);
        const Probe p = probiere();
        if (p.seiteEins && p.fehler == 0)
            gewaehlt = kopf;
    }
    if (!gewaehlt) {
        // Page 1 sound and filling its page first, then the most roots that are, then a file
        // of whole pages, then the header's. A size other than the header's needs more roots
        // that are sound at it than not: page 1 alone may be sound at another by chance.
        std::tuple<bool, int, bool, bool> beste {false, 0, false, false};
        for (const quint32 g : Groessen) {
            if (!moeglich(g))
                continue;
            setze(g);
            const Probe p = probiere();
            const std::tuple<bool, int, bool, bool> wert {p.seiteEins, p.treffer - p.fehler,
                                                          m_bytes.size() % g == 0, g == kopf};
            const bool belegt = g == kopf || p.treffer > p.fehler;
            if (p.seiteEins && belegt && (!gewaehlt || wert > beste)) {
                beste = wert;
                gewaehlt = g;
            }
        }
    }
    // Page 1 itself lost: nothing tells another size than the header's.
    if (!gewaehlt && moeglich(kopf))
        gewaehlt = kopf;
    m_gueltig = false;
    if (!gewaehlt)
        return;
    setze(*gewaehlt);
    // The library holds the file to the header's count of pages where the count is marked
    // valid for the change counter beside it.
    const quint32 kopfSeiten = zahl32(k + 28);
    const bool zahlGilt = kopfSeiten != 0 && zahl32(k + 24) == zahl32(k + 92);
    // Nor does the library read a file whose versions, payload fractions or schema format are
    // none it knows.
    const bool bekannt = k[18] >= 1 && k[18] <= 2 && k[19] >= 1 && k[19] <= 2 && k[21] == 64
        && k[22] == 32 && k[23] == 32 && zahl32(k + 44) >= 1 && zahl32(k + 44) <= 4;
    m_wieBibliothek = bekannt && kopf == m_groesse && (!zahlGilt || kopfSeiten == m_anzahl);
}

Datei::Probe Datei::probiere() const
{
    Probe p;
    const std::optional<Seite> eins = Lies(1);
    if (!eins || !eins->Tabelle() || !fuellt(1, *eins))
        return p;
    p.seiteEins = true;
    std::vector<quint32> wurzeln;
    if (eins->Innen()) {
        // The list's own tree is deeper: its pages below page 1 tell the size as well.
        for (const Zelle &z : eins->zellen)
            wurzeln.push_back(z.kind);
        wurzeln.push_back(eins->rechts);
    } else {
        std::vector<Wert> werte;
        Kopf kopf;
        for (const Zelle &z : eins->zellen) {
            // The root lies near the record's start: the page's part of it tells it.
            if (LiesSatz(z.lokal, z.laenge, werte, kopf) < 5 || werte[3].typ != Wert::Typ::Ganz)
                continue;
            // A view's or a trigger's is 0.
            if (werte[3].ganz >= 2 && werte[3].ganz <= std::numeric_limits<qint32>::max())
                wurzeln.push_back(quint32(werte[3].ganz));
        }
    }
    if (wurzeln.size() > ProbeWurzeln)
        wurzeln.resize(ProbeWurzeln);
    for (const quint32 w : wurzeln) {
        const std::optional<Seite> s = w <= m_anzahl ? Lies(w) : std::nullopt;
        if (s && fuellt(w, *s))
            ++p.treffer;
        else
            ++p.fehler;
    }
    return p;
}

bool Datei::fuellt(quint32 nr, const Seite &s) const
{
    const auto *p = reinterpret_cast<const uchar *>(Bytes(nr).data());
    const quint32 kopf = nr == 1 ? 100 : 0;
    const quint32 u = m_nutzbar;
    quint32 inhalt = zahl16(p + kopf + 5);
    if (inhalt == 0)
        inhalt = 65536;
    if (s.zellen.empty())
        return inhalt == u;
    // The cells lie from the page's end down, each gap in a free block or, of up to three
    // bytes, a fragment: the last byte used is the page's last, or but three before it.
    quint32 hoechstes = 0;
    const quint32 zeiger = kopf + (s.Innen() ? 12 : 8);
    for (quint32 i = 0; i < s.zellen.size(); ++i) {
        Zelle z;
        quint32 bis = 0;
        if (liesZelle(p, zahl16(p + zeiger + 2 * i), u, s.art, z, bis))
            hoechstes = std::max(hoechstes, bis);
    }
    quint32 block = zahl16(p + kopf + 1);
    for (quint32 n = 0; block != 0 && block + 4 <= u && n < u / 4; ++n) {
        hoechstes = std::max(hoechstes, block + zahl16(p + block + 2));
        const quint32 weiter = zahl16(p + block);
        if (weiter <= block)
            break;
        block = weiter;
    }
    return hoechstes <= u && hoechstes + 3 >= u;
}

QByteArrayView Datei::Bytes(quint32 nr) const
{
    if (!m_gueltig || nr < 1 || nr > m_anzahl)
        return {};
    return m_bytes.sliced(qsizetype(nr - 1) * m_groesse, m_groesse);
}

bool Datei::Verwaltung(quint32 nr) const
{
    if (qint64(nr - 1) * m_groesse <= 0x40000000 && qint64(nr) * m_groesse > 0x40000000)
        return true;
    if (!m_karten || nr < 2)
        return false;
    const quint32 abstand = m_nutzbar / 5 + 1;
    return (nr - 2) % abstand == 0;
}

std::optional<Seite> Datei::Lies(quint32 nr) const
{
    const QByteArrayView b = Bytes(nr);
    if (b.isEmpty())
        return std::nullopt;
    const auto *p = reinterpret_cast<const uchar *>(b.data());
    const quint32 u = m_nutzbar;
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
    quint32 inhalt = zahl16(p + kopf + 5);
    if (inhalt == 0)
        inhalt = 65536;
    const quint32 zeiger = kopf + kopfLaenge;
    if (inhalt > u || inhalt < zeiger)
        return std::nullopt;
    if (zeiger + 2 * zellen > inhalt) {
        // A count of cells whose pointers would run into the cells: the count is damaged, and
        // a leaf's pointers may still give every cell.
        if (s.Innen() || !liesUeberzaehlig(p, kopf, inhalt, zellen, s))
            return std::nullopt;
        return s;
    }
    if (s.Innen())
        s.rechts = zahl32(p + kopf + 8);
    s.zellen.reserve(zellen);
    for (quint32 i = 0; i < zellen; ++i) {
        const quint32 lage = zahl16(p + zeiger + 2 * i);
        if (lage < inhalt || lage >= u)
            return std::nullopt;
        Zelle z;
        quint32 bis = 0;
        if (!liesZelle(p, lage, u, s.art, z, bis))
            return std::nullopt;
        s.zellen.push_back(z);
    }
    return s;
}

bool Datei::liesUeberzaehlig(const uchar *p, quint32 kopf, quint32 inhalt, quint32 zellen,
                             Seite &s) const
{
    const quint32 u = m_nutzbar;
    // Each byte of the cell area belongs to one cell, one free block or one fragment; a
    // pointer past the true count points at none of them, or at one taken already.
    std::vector<quint64> belegt(u / 64 + 1, 0);
    const auto nimm = [&](quint32 von, quint32 bis) {
        for (quint32 i = von; i < bis; ++i) {
            quint64 &wort = belegt[i / 64];
            const quint64 bit = quint64(1) << (i % 64);
            if (wort & bit)
                return false;
            wort |= bit;
        }
        return true;
    };
    quint32 frei = 0;
    for (quint32 block = zahl16(p + kopf + 1), vorher = 0; block != 0;) {
        if (block <= vorher || block < inhalt || block + 4 > u)
            return false;
        const quint32 laenge = zahl16(p + block + 2);
        if (laenge < 4 || block + laenge > u || !nimm(block, block + laenge))
            return false;
        frei += laenge;
        vorher = block;
        block = zahl16(p + block);
    }
    const quint32 fragmente = p[kopf + 7];
    if (frei + fragmente > u - inhalt)
        return false;
    // The cells take the rest of the area exactly: where they do, the true count is reached.
    const quint32 soll = u - inhalt - frei - fragmente;
    const quint32 zeiger = kopf + 8;
    const quint32 passen = (inhalt - zeiger) / 2;
    quint32 genommen = 0;
    const bool tabelle = s.Tabelle();
    for (quint32 i = 0; i < std::min(zellen, passen) && genommen < soll; ++i) {
        const quint32 lage = zahl16(p + zeiger + 2 * i);
        Zelle z;
        quint32 bis = 0;
        if (lage < inhalt || lage >= u || !liesZelle(p, lage, u, s.art, z, bis) || !nimm(lage, bis)
            || (tabelle && !s.zellen.empty() && z.schluessel <= s.zellen.back().schluessel))
            return false;
        genommen += bis - lage;
        s.zellen.push_back(z);
    }
    if (genommen != soll)
        return false;
    s.zahlFalsch = true;
    return true;
}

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

bool Datei::Kette(const Zelle &z, std::vector<quint32> &seiten,
                  const std::function<bool(quint32)> &nimm) const
{
    seiten.clear();
    return folge(z, -1, nimm,
                 [&](quint32 seite, const char *, qint64) { seiten.push_back(seite); });
}

Nutzlast Datei::LiesNutzlast(const Zelle &z, QByteArray &puffer,
                             const std::function<bool(quint32)> &nimm, qint64 bis) const
{
    Nutzlast n;
    n.laenge = z.laenge;
    const qint64 gewollt = bis < 0 ? z.laenge : std::min(bis, z.laenge);
    if (z.lokal.size() >= gewollt) {
        n.bytes = z.lokal.first(qsizetype(std::min<qint64>(z.lokal.size(), z.laenge)));
        return n;
    }
    if (puffer.size() < gewollt)
        puffer.resize(qsizetype(gewollt));
    std::memcpy(puffer.data(), z.lokal.data(), size_t(z.lokal.size()));
    qint64 gelesen = z.lokal.size();
    // A chain that breaks gives what came before the break: its pages are taken in order.
    folge(z, bis < 0 ? -1 : gewollt, nimm, [&](quint32 seite, const char *p, qint64 bytes) {
        const qint64 hier = std::min(bytes, gewollt - gelesen);
        std::memcpy(puffer.data() + gelesen, p, size_t(hier));
        gelesen += hier;
        n.kette.push_back(seite);
    });
    n.bytes = QByteArrayView(puffer.constData(), qsizetype(gelesen));
    return n;
}

std::vector<quint32> Datei::FreieSeiten() const
{
    std::vector<quint32> frei;
    std::unordered_set<quint32> gesehen;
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
