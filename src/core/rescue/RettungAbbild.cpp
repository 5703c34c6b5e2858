#include "core/rescue/RettungAbbild.h"

#include "framework/Werkstatt.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Rettung::Abbild {

namespace {

// The library's variable-length integer of v.
int varint(quint64 v, uchar *p)
{
    if (v & (quint64(0xff000000) << 32)) {
        p[8] = uchar(v);
        v >>= 8;
        for (int i = 7; i >= 0; --i) {
            p[i] = uchar((v & 0x7f) | 0x80);
            v >>= 7;
        }
        return 9;
    }
    uchar rueckwaerts[10];
    int n = 0;
    do {
        rueckwaerts[n++] = uchar((v & 0x7f) | 0x80);
        v >>= 7;
    } while (v != 0);
    rueckwaerts[0] &= 0x7f;
    for (int i = 0; i < n; ++i)
        p[i] = rueckwaerts[n - 1 - i];
    return n;
}

int varintLaenge(quint64 v)
{
    if (v & (quint64(0xff000000) << 32))
        return 9;
    int n = 1;
    while (v >>= 7)
        ++n;
    return n;
}

void haenge(QByteArray &a, quint64 v)
{
    uchar p[9];
    a.append(reinterpret_cast<const char *>(p), varint(v, p));
}

void zahl16(uchar *p, quint32 v)
{
    p[0] = uchar(v >> 8);
    p[1] = uchar(v);
}

void zahl32(uchar *p, quint32 v)
{
    p[0] = uchar(v >> 24);
    p[1] = uchar(v >> 16);
    p[2] = uchar(v >> 8);
    p[3] = uchar(v);
}

void haenge32(QByteArray &a, quint32 v)
{
    uchar p[4];
    zahl32(p, v);
    a.append(reinterpret_cast<const char *>(p), 4);
}

// The bytes of an interior cell of a table's tree that points at a child of that highest key.
qint64 innenZelle(qint64 schluessel)
{
    return 4 + varintLaenge(quint64(schluessel));
}

// Where a page's b-tree header begins: page 1 holds the file's header first.
quint32 kopfLage(quint32 nr)
{
    return nr == 1 ? 100 : 0;
}

// The class of a serial type in the order the library sorts values: null, number, text, blob.
int klasse(quint64 typ)
{
    if (typ == 0)
        return 0;
    if (typ < 12)
        return 1;
    return (typ & 1) ? 2 : 3;
}

// A whole number and a floating one compared as the library compares them.
int vergleicheGanzGleit(qint64 i, double r)
{
    if (r < -9223372036854775808.0)
        return 1;
    if (r >= 9223372036854775808.0)
        return -1;
    const auto y = qint64(r);
    if (i < y)
        return -1;
    if (i > y)
        return 1;
    const auto s = double(i);
    return s < r ? -1 : s > r ? 1 : 0;
}

int vergleicheWert(quint64 ta, const char *a, quint64 tb, const char *b)
{
    const int ka = klasse(ta);
    const int kb = klasse(tb);
    if (ka != kb)
        return ka < kb ? -1 : 1;
    if (ka == 0)
        return 0;
    if (ka == 1) {
        const Seiten::Wert x = Seiten::LiesWert(ta, a);
        const Seiten::Wert y = Seiten::LiesWert(tb, b);
        if (x.typ == Seiten::Wert::Typ::Ganz && y.typ == Seiten::Wert::Typ::Ganz)
            return x.ganz < y.ganz ? -1 : x.ganz > y.ganz ? 1 : 0;
        if (x.typ == Seiten::Wert::Typ::Gleit && y.typ == Seiten::Wert::Typ::Gleit)
            return x.gleit < y.gleit ? -1 : x.gleit > y.gleit ? 1 : 0;
        if (x.typ == Seiten::Wert::Typ::Ganz)
            return vergleicheGanzGleit(x.ganz, y.gleit);
        return -vergleicheGanzGleit(y.ganz, x.gleit);
    }
    const qint64 la = Seiten::WertLaenge(ta);
    const qint64 lb = Seiten::WertLaenge(tb);
    const int c = std::memcmp(a, b, size_t(std::min(la, lb)));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return la < lb ? -1 : la > lb ? 1 : 0;
}

// A variable-length integer read at p.
quint64 lies(const uchar *&p)
{
    quint64 v = 0;
    for (int i = 0; i < 8; ++i) {
        v = (v << 7) | (p[i] & 0x7f);
        if (!(p[i] & 0x80)) {
            p += i + 1;
            return v;
        }
    }
    v = (v << 8) | p[8];
    p += 9;
    return v;
}

// Two records of this image's own making compared field by field, in at most felder fields;
// gleich tells whether they hold the same values, none of them null.
int vergleicheSatz(const char *a, const char *b, size_t felder, bool *ohneNull = nullptr)
{
    const auto *pa = reinterpret_cast<const uchar *>(a);
    const auto *pb = reinterpret_cast<const uchar *>(b);
    const uchar *ka = pa;
    const uchar *kb = pb;
    const quint64 la = lies(ka);
    const quint64 lb = lies(kb);
    const uchar *const ea = pa + la;
    const uchar *const eb = pb + lb;
    const char *wa = a + la;
    const char *wb = b + lb;
    if (ohneNull)
        *ohneNull = true;
    for (size_t f = 0; f < felder; ++f) {
        if (ka >= ea || kb >= eb)
            return ka >= ea ? (kb >= eb ? 0 : -1) : 1;
        const quint64 ta = lies(ka);
        const quint64 tb = lies(kb);
        if (ohneNull && (ta == 0 || tb == 0))
            *ohneNull = false;
        const int c = vergleicheWert(ta, wa, tb, wb);
        if (c != 0)
            return c;
        wa += Seiten::WertLaenge(ta);
        wb += Seiten::WertLaenge(tb);
    }
    return 0;
}

// A number that orders records as their first values do, where it differs: their kind in
// the top bits, and for a text or blob its first seven bytes.
quint64 anfang(const char *satz)
{
    const auto *p = reinterpret_cast<const uchar *>(satz);
    const uchar *kopf = p;
    const quint64 laenge = lies(kopf);
    if (kopf >= p + laenge)
        return 0;
    const quint64 typ = lies(kopf);
    const int k = klasse(typ);
    quint64 v = quint64(k) << 62;
    if (k >= 2) {
        const qint64 n = std::min<qint64>(7, Seiten::WertLaenge(typ));
        for (qint64 i = 0; i < n; ++i)
            v |= quint64(p[laenge + quint64(i)]) << (48 - 8 * i + 6);
    }
    return v;
}

// The page that holds the byte at 1 GiB, which the library never uses.
bool sperrSeite(quint32 nr, quint32 groesse)
{
    return qint64(nr - 1) * groesse <= 0x40000000 && qint64(nr) * groesse > 0x40000000;
}

} // namespace

Bild::Bild(const Seiten::Datei &datei)
    : m_datei(datei)
    , m_groesse(datei.Groesse())
    , m_nutzbar(datei.Nutzbar())
    , m_erste(datei.Anzahl() + 1)
    , m_eins(qsizetype(datei.Groesse()), '\0')
{
}

quint32 Bild::SeitenZahl() const
{
    return m_erste - 1 + quint32(m_neu.size());
}

QByteArrayView Bild::Seite(quint32 nr) const
{
    if (nr == 1)
        return m_eins;
    if (nr < m_erste)
        return m_datei.Bytes(nr);
    if (nr - m_erste < m_neu.size())
        return QByteArrayView(m_neu[nr - m_erste].get(), qsizetype(m_groesse));
    return {};
}

quint32 Bild::neueSeite()
{
    for (;;) {
        const quint32 nr = m_erste + quint32(m_neu.size());
        // Only what a page's header says is read of it, and what its cells and pointers
        // take: the rest is left as it comes.
        m_neu.push_back(std::make_unique_for_overwrite<char[]>(m_groesse));
        std::memset(m_neu.back().get(), 0, 12);
        if (!sperrSeite(nr, m_groesse))
            return nr;
    }
}

char *Bild::neu(quint32 nr)
{
    return nr == 1 ? m_eins.data() : m_neu[nr - m_erste].get();
}

qint64 Bild::platz(quint32 nr, bool innen) const
{
    return qint64(m_nutzbar) - kopfLage(nr) - (innen ? 12 : 8);
}

quint32 Bild::kette(QByteArrayView satz, qint64 lokal)
{
    // On pages of their own, each pointing at the next, the last at none.
    const qint64 laenge = satz.size();
    const qint64 jeSeite = qint64(m_nutzbar) - 4;
    std::vector<quint32> seiten;
    for (qint64 ab = lokal; ab < laenge; ab += jeSeite)
        seiten.push_back(neueSeite());
    for (size_t i = 0; i < seiten.size(); ++i) {
        auto *p = reinterpret_cast<uchar *>(neu(seiten[i]));
        zahl32(p, i + 1 < seiten.size() ? seiten[i + 1] : 0);
        const qint64 ab = lokal + qint64(i) * jeSeite;
        std::memcpy(p + 4, satz.data() + ab, size_t(std::min(jeSeite, laenge - ab)));
    }
    return seiten.front();
}

QByteArray Bild::Zelle(qint64 rowid, QByteArrayView satz)
{
    const qint64 laenge = satz.size();
    const qint64 lokal = Seiten::LokalerTeil(laenge, m_nutzbar, true);
    QByteArray z;
    haenge(z, quint64(laenge));
    haenge(z, quint64(rowid));
    z.append(satz.first(qsizetype(lokal)));
    if (lokal == laenge)
        return z;
    haenge32(z, kette(satz, lokal));
    return z;
}

QByteArray Bild::Zelle(const Seiten::Zelle &zelle)
{
    QByteArray z;
    haenge(z, quint64(zelle.laenge));
    haenge(z, quint64(zelle.schluessel));
    z.append(zelle.lokal);
    if (zelle.lokal.size() < zelle.laenge)
        haenge32(z, zelle.ueberlauf);
    return z;
}

quint32 Bild::LeererIndex()
{
    const quint32 nr = neueSeite();
    auto *p = reinterpret_cast<uchar *>(neu(nr));
    p[0] = 10;
    zahl16(p + 5, m_nutzbar & 0xffff);
    return nr;
}

void Eintraege::Neu(const std::vector<gb::RohWert> &werte)
{
    const QByteArray satz = Satz(werte);
    m_lage.emplace_back(m_bytes.size(), satz.size());
    m_bytes.append(satz);
}

void Eintraege::Neu(QByteArrayView satz)
{
    m_lage.emplace_back(m_bytes.size(), satz.size());
    m_bytes.append(satz);
}

void Bild::schreibeEintrag(uchar *ziel, QByteArrayView satz)
{
    const qint64 laenge = satz.size();
    const qint64 lokal = Seiten::LokalerTeil(laenge, m_nutzbar, false);
    ziel += varint(quint64(laenge), ziel);
    std::memcpy(ziel, satz.data(), size_t(lokal));
    if (lokal == laenge)
        return;
    zahl32(ziel + lokal, kette(satz, lokal));
}

quint32 Bild::Index(const std::vector<Eintraege> &teile, bool eindeutig)
{
    // Every entry of every part, where it lies.
    std::vector<std::pair<const char *, qint64>> lage;
    for (const Eintraege &t : teile)
        for (const auto &[von, laenge] : t.m_lage)
            lage.emplace_back(t.m_bytes.constData() + von, laenge);
    std::vector<size_t> folge(lage.size());
    for (size_t i = 0; i < folge.size(); ++i)
        folge[i] = i;
    const auto satz = [&](size_t i) { return lage[i].first; };
    const auto ansicht = [&](size_t i) { return QByteArrayView(lage[i].first, lage[i].second); };
    const size_t alle = std::numeric_limits<size_t>::max();
    // Sorted by the start of each entry's first value first, which mostly tells (a text's
    // first bytes), without reaching into the entries: the whole entries only where that is
    // alike.
    std::vector<std::pair<quint64, size_t>> vorn(folge.size());
    for (size_t i = 0; i < folge.size(); ++i)
        vorn[i] = {anfang(satz(i)), i};
    const auto vor = [&](const std::pair<quint64, size_t> &a, const std::pair<quint64, size_t> &b) {
        if (a.first != b.first)
            return a.first < b.first;
        return vergleicheSatz(satz(a.second), satz(b.second), alle) < 0;
    };
    // In parts on several threads, then merged two by two.
    constexpr size_t JeTeil = 16384;
    std::vector<size_t> grenzen;
    for (size_t von = 0; von < vorn.size(); von += JeTeil)
        grenzen.push_back(von);
    grenzen.push_back(vorn.size());
    if (grenzen.size() <= 2) {
        std::sort(vorn.begin(), vorn.end(), vor);
    } else {
        gb::Werkstatt werkstatt({QStringLiteral("rescue index order"), 0, 0, {}});
        const auto ordne = [&](size_t k) {
            std::sort(vorn.begin() + qsizetype(grenzen[k]),
                      vorn.begin() + qsizetype(grenzen[k + 1]), vor);
        };
        std::vector<gb::Zusage<gb::Erledigt>> zusagen;
        for (size_t k = 0; k + 1 < grenzen.size(); ++k)
            zusagen.push_back(werkstatt.Stelle([&ordne, k] { ordne(k); }));
        for (size_t k = 0; k < zusagen.size(); ++k)
            // A part whose job failed is sorted here.
            if (!zusagen[k].Hole())
                ordne(k);
        while (grenzen.size() > 2) {
            std::vector<size_t> weiter;
            for (size_t k = 0; k + 1 < grenzen.size(); k += 2) {
                weiter.push_back(grenzen[k]);
                if (k + 2 < grenzen.size())
                    std::inplace_merge(vorn.begin() + qsizetype(grenzen[k]),
                                       vorn.begin() + qsizetype(grenzen[k + 1]),
                                       vorn.begin() + qsizetype(grenzen[k + 2]), vor);
            }
            weiter.push_back(vorn.size());
            grenzen = std::move(weiter);
        }
    }
    for (size_t i = 0; i < folge.size(); ++i)
        folge[i] = vorn[i].second;
    vorn = {};
    if (eindeutig) {
        for (size_t i = 1; i < folge.size(); ++i) {
            const QByteArrayView a = ansicht(folge[i - 1]);
            const auto *p = reinterpret_cast<const uchar *>(a.data());
            const uchar *kopf = p;
            const quint64 laenge = lies(kopf);
            size_t felder = 0;
            while (kopf < p + laenge) {
                lies(kopf);
                ++felder;
            }
            bool ohneNull = true;
            if (felder > 1 && vergleicheSatz(a.data(), satz(folge[i]), felder - 1, &ohneNull) == 0
                && ohneNull)
                return 0;
        }
    }
    const qint64 nutzbar = m_nutzbar;
    const auto zelle = [&](size_t i) {
        const qint64 p = lage[folge[i]].second;
        const qint64 lokal = Seiten::LokalerTeil(p, m_nutzbar, false);
        return varintLaenge(quint64(p)) + lokal + (lokal < p ? 4 : 0);
    };
    const auto schreibe = [&](quint32 nr, bool innen, const std::vector<size_t> &zellen,
                              const std::vector<quint32> &kinder, quint32 rechts) {
        auto *p = reinterpret_cast<uchar *>(neu(nr));
        p[0] = innen ? 2 : 10;
        zahl16(p + 3, quint32(zellen.size()));
        if (innen)
            zahl32(p + 8, rechts);
        const quint32 zeiger = innen ? 12 : 8;
        quint32 lage = m_nutzbar;
        for (size_t c = 0; c < zellen.size(); ++c) {
            lage -= quint32(zelle(zellen[c]) + (innen ? 4 : 0));
            if (innen)
                zahl32(p + lage, kinder[c]);
            schreibeEintrag(p + lage + (innen ? 4 : 0), ansicht(folge[zellen[c]]));
            zahl16(p + zeiger + 2 * c, lage);
        }
        zahl16(p + 5, lage & 0xffff);
    };
    const size_t n = folge.size();
    if (n == 0)
        return LeererIndex();
    // The leaves, each as full as it takes entries; the entry after each but the last goes up
    // between it and the next. The last leaf is never empty: it takes the entry before it, the
    // one before that going up instead.
    std::vector<std::pair<size_t, size_t>> blaetter;
    std::vector<size_t> teiler;
    for (size_t i = 0;;) {
        const size_t von = i;
        qint64 belegt = 0;
        while (i < n && belegt + 2 + zelle(i) <= nutzbar - 8)
            belegt += 2 + zelle(i++);
        blaetter.emplace_back(von, i);
        if (i == n)
            break;
        teiler.push_back(i++);
        if (i == n) {
            --blaetter.back().second;
            --teiler.back();
            blaetter.emplace_back(n - 1, n);
            break;
        }
    }
    std::vector<quint32> kinder;
    for (const auto &[von, bis] : blaetter) {
        std::vector<size_t> zellen;
        for (size_t i = von; i < bis; ++i)
            zellen.push_back(i);
        const quint32 nr = neueSeite();
        schreibe(nr, false, zellen, {}, 0);
        kinder.push_back(nr);
    }
    // Level by level: a page takes the children and the entries between them as long as they
    // fit, the entry after its last child going up; the last page never holds its right child
    // alone.
    while (kinder.size() > 1) {
        const size_t m = teiler.size(); // kinder.size() == m + 1
        std::vector<quint32> oben;
        std::vector<size_t> obenTeiler;
        for (size_t j = 0;;) {
            const size_t von = j;
            qint64 belegt = 0;
            while (j < m && belegt + 2 + 4 + zelle(teiler[j]) <= nutzbar - 12)
                belegt += 2 + 4 + zelle(teiler[j++]);
            if (j + 1 == m) {
                // The next page would hold the last child alone.
                --j;
            }
            std::vector<size_t> zellen(teiler.begin() + qsizetype(von),
                                       teiler.begin() + qsizetype(j));
            std::vector<quint32> links(kinder.begin() + qsizetype(von),
                                       kinder.begin() + qsizetype(j));
            const quint32 nr = neueSeite();
            schreibe(nr, true, zellen, links, kinder[j]);
            oben.push_back(nr);
            if (j == m)
                break;
            obenTeiler.push_back(teiler[j]);
            ++j;
        }
        kinder = std::move(oben);
        teiler = std::move(obenTeiler);
    }
    return kinder.front();
}

void Bild::schreibeBlatt(quint32 nr, const std::vector<std::pair<qint64, QByteArray>> &zellen)
{
    auto *p = reinterpret_cast<uchar *>(neu(nr));
    const quint32 kopf = kopfLage(nr);
    p[kopf] = 13;
    zahl16(p + kopf + 3, quint32(zellen.size()));
    quint32 lage = m_nutzbar;
    for (size_t i = 0; i < zellen.size(); ++i) {
        const QByteArray &z = zellen[i].second;
        lage -= quint32(z.size());
        std::memcpy(p + lage, z.constData(), size_t(z.size()));
        zahl16(p + kopf + 8 + 2 * i, lage);
    }
    zahl16(p + kopf + 5, lage & 0xffff);
}

quint32 Bild::ueber(std::vector<std::pair<quint32, qint64>> kinder, bool eins)
{
    // Every child but the last is a cell (the child and its highest key); the last is the
    // page's right-most pointer.
    const auto schreibe = [&](quint32 nr, const std::pair<quint32, qint64> *k, size_t n) {
        auto *p = reinterpret_cast<uchar *>(neu(nr));
        const quint32 kopf = kopfLage(nr);
        p[kopf] = 5;
        zahl16(p + kopf + 3, quint32(n - 1));
        zahl32(p + kopf + 8, k[n - 1].first);
        quint32 lage = m_nutzbar;
        for (size_t i = 0; i + 1 < n; ++i) {
            lage -= quint32(innenZelle(k[i].second));
            zahl32(p + lage, k[i].first);
            varint(quint64(k[i].second), p + lage + 4);
            zahl16(p + kopf + 12 + 2 * i, lage);
        }
        zahl16(p + kopf + 5, lage & 0xffff);
    };
    const auto belegt = [](const std::pair<quint32, qint64> *k, size_t n) {
        qint64 b = 0;
        for (size_t i = 0; i + 1 < n; ++i)
            b += 2 + innenZelle(k[i].second);
        return b;
    };
    for (;;) {
        if (!eins && kinder.size() == 1)
            return kinder.front().first;
        if (eins && kinder.size() >= 2 && belegt(kinder.data(), kinder.size()) <= platz(1, true)) {
            schreibe(1, kinder.data(), kinder.size());
            return 1;
        }
        // As many children a page as fit; the last page takes one from the one before where it
        // would hold one child only. Under page 1 a level that does not fit it is cut into
        // pages that would, so that it always shrinks to two pages or more for page 1.
        const qint64 raum = platz(eins ? 1 : 2, true);
        std::vector<size_t> anfaenge {0};
        qint64 b = 0;
        for (size_t i = 1; i < kinder.size(); ++i) {
            const qint64 zelle = 2 + innenZelle(kinder[i - 1].second);
            if (b + zelle > raum) {
                anfaenge.push_back(i);
                b = 0;
            } else {
                b += zelle;
            }
        }
        if (anfaenge.size() > 1 && kinder.size() - anfaenge.back() == 1)
            --anfaenge.back();
        std::vector<std::pair<quint32, qint64>> oben;
        for (size_t g = 0; g < anfaenge.size(); ++g) {
            const size_t von = anfaenge[g];
            const size_t bis = g + 1 < anfaenge.size() ? anfaenge[g + 1] : kinder.size();
            const quint32 nr = neueSeite();
            schreibe(nr, kinder.data() + von, bis - von);
            oben.emplace_back(nr, kinder[bis - 1].second);
        }
        kinder = std::move(oben);
    }
}

void Bild::Nenne(const char *art, const QString &name, const QString &tabelle, quint32 wurzel,
                 const QString &sql)
{
    const QByteArray a(art);
    const QByteArray n = name.toUtf8();
    const QByteArray t = tabelle.toUtf8();
    const QByteArray s = sql.toUtf8();
    std::vector<gb::RohWert> werte(5);
    werte[0].typ = gb::RohWert::Typ::Text;
    werte[0].bytes = a;
    werte[1].typ = gb::RohWert::Typ::Text;
    werte[1].bytes = n;
    werte[2].typ = gb::RohWert::Typ::Text;
    werte[2].bytes = t;
    werte[3].typ = gb::RohWert::Typ::Ganzzahl;
    werte[3].ganz = wurzel;
    werte[4].typ = sql.isNull() ? gb::RohWert::Typ::Null : gb::RohWert::Typ::Text;
    werte[4].bytes = s;
    m_namen.emplace_back(qint64(m_namen.size() + 1), Satz(werte));
}

void Bild::Schliesse()
{
    // The list of tables on leaves that would each fit page 1: on page 1 itself where one does,
    // else under it.
    std::vector<std::vector<std::pair<qint64, QByteArray>>> blaetter(1);
    qint64 b = 0;
    for (const auto &[rowid, satz] : m_namen) {
        QByteArray z = Zelle(rowid, satz);
        if (!blaetter.back().empty() && b + 2 + z.size() > platz(1, false)) {
            blaetter.emplace_back();
            b = 0;
        }
        b += 2 + z.size();
        blaetter.back().emplace_back(rowid, std::move(z));
    }
    if (blaetter.size() == 1) {
        schreibeBlatt(1, blaetter.front());
    } else {
        std::vector<std::pair<quint32, qint64>> kinder;
        for (const auto &zellen : blaetter) {
            const quint32 nr = neueSeite();
            schreibeBlatt(nr, zellen);
            kinder.emplace_back(nr, zellen.back().first);
        }
        ueber(std::move(kinder), true);
    }
    auto *p = reinterpret_cast<uchar *>(m_eins.data());
    std::memcpy(p, "SQLite format 3", 16);
    zahl16(p + 16, m_groesse == 65536 ? 1 : m_groesse);
    p[18] = 1; // no write-ahead log
    p[19] = 1;
    p[20] = uchar(m_groesse - m_nutzbar);
    p[21] = 64;
    p[22] = 32;
    p[23] = 32;
    zahl32(p + 24, 1); // the change counter, which the page count below is valid for
    zahl32(p + 28, SeitenZahl());
    zahl32(p + 40, 1); // the schema's cookie
    zahl32(p + 44, 4); // its format
    zahl32(p + 56, 1); // UTF-8
    zahl32(p + 92, 1);
    zahl32(p + 96, 3040001);
}

Baum::Baum(Bild &bild)
    : m_bild(bild)
{
}

void Baum::Blatt(quint32 seite, qint64 hoechste)
{
    schliesseBlatt();
    m_blaetter.emplace_back(seite, hoechste);
}

void Baum::Zelle(qint64 rowid, QByteArray zelle)
{
    const qint64 n = 2 + zelle.size();
    if (!m_zellen.empty() && m_belegt + n > m_bild.platz(2, false))
        schliesseBlatt();
    m_belegt += n;
    m_zellen.emplace_back(rowid, std::move(zelle));
}

void Baum::schliesseBlatt()
{
    if (m_zellen.empty())
        return;
    const quint32 nr = m_bild.neueSeite();
    m_bild.schreibeBlatt(nr, m_zellen);
    m_blaetter.emplace_back(nr, m_zellen.back().first);
    m_zellen.clear();
    m_belegt = 0;
}

quint32 Baum::Wurzel()
{
    schliesseBlatt();
    if (m_blaetter.empty()) {
        const quint32 nr = m_bild.neueSeite();
        m_bild.schreibeBlatt(nr, {});
        return nr;
    }
    return m_bild.ueber(std::move(m_blaetter), false);
}

namespace {

// The serial type the library stores a whole number in.
quint64 ganzTyp(qint64 v)
{
    const quint64 u = v < 0 ? ~quint64(v) : quint64(v);
    return v == 0             ? 8
        : v == 1              ? 9
        : u <= 0x7f           ? 1
        : u <= 0x7fff         ? 2
        : u <= 0x7fffff       ? 3
        : u <= 0x7fffffff     ? 4
        : u <= 0x7fffffffffff ? 5
                              : 6;
}

// The length of a record's header of types whose own bytes are typBytes: it counts itself.
qint64 kopfLaenge(qint64 typBytes)
{
    qint64 kopf = typBytes + 1;
    while (varintLaenge(quint64(kopf)) + typBytes != kopf)
        kopf = typBytes + varintLaenge(quint64(kopf));
    return kopf;
}

// A whole number's bytes in the serial type typ (1 to 6), big-endian.
uchar *schreibeGanz(uchar *p, quint64 typ, qint64 v)
{
    const qint64 n = Seiten::WertLaenge(typ);
    for (qint64 k = n - 1; k >= 0; --k)
        *p++ = uchar(quint64(v) >> (8 * k));
    return p;
}

} // namespace

void Eintraege::Neu(const Seiten::Kopf &kopf, const char *satz, const std::vector<int> &stellen,
                    qint64 rowid)
{
    qint64 typBytes = 0;
    qint64 koerper = 0;
    for (const int s : stellen) {
        const quint64 typ = size_t(s) < kopf.typen.size() ? kopf.typen[size_t(s)] : 0;
        typBytes += varintLaenge(typ);
        koerper += Seiten::WertLaenge(typ);
    }
    const quint64 rowTyp = ganzTyp(rowid);
    typBytes += 1;
    koerper += Seiten::WertLaenge(rowTyp);
    const qint64 laenge = kopfLaenge(typBytes);
    const qint64 von = m_bytes.size();
    m_bytes.resize(von + laenge + koerper);
    auto *p = reinterpret_cast<uchar *>(m_bytes.data() + von);
    p += varint(quint64(laenge), p);
    for (const int s : stellen)
        p += varint(size_t(s) < kopf.typen.size() ? kopf.typen[size_t(s)] : 0, p);
    *p++ = uchar(rowTyp);
    for (const int s : stellen) {
        if (size_t(s) >= kopf.typen.size())
            continue;
        const qint64 n = Seiten::WertLaenge(kopf.typen[size_t(s)]);
        std::memcpy(p, satz + kopf.anfang[size_t(s)], size_t(n));
        p += n;
    }
    if (rowTyp < 8)
        schreibeGanz(p, rowTyp, rowid);
    m_lage.emplace_back(von, laenge + koerper);
}

QByteArray Satz(const std::vector<gb::RohWert> &werte, size_t ab)
{
    using T = gb::RohWert::Typ;
    std::vector<quint64> typen;
    qint64 koerper = 0;
    for (size_t i = ab; i < werte.size(); ++i) {
        const gb::RohWert &w = werte[i];
        quint64 typ = 0;
        switch (w.typ) {
        case T::Ganzzahl:
            typ = ganzTyp(w.ganz);
            break;
        case T::Gleitkomma:
            typ = 7;
            break;
        case T::Text:
            typ = 13 + 2 * quint64(w.bytes.size());
            break;
        case T::Blob:
            typ = 12 + 2 * quint64(w.bytes.size());
            break;
        case T::Null:
        case T::Anders:
            break;
        }
        typen.push_back(typ);
        koerper += Seiten::WertLaenge(typ);
    }
    qint64 typBytes = 0;
    for (const quint64 t : typen)
        typBytes += varintLaenge(t);
    const qint64 kopf = kopfLaenge(typBytes);
    QByteArray s;
    s.reserve(qsizetype(kopf + koerper));
    haenge(s, quint64(kopf));
    for (const quint64 t : typen)
        haenge(s, t);
    for (size_t i = ab; i < werte.size(); ++i) {
        const gb::RohWert &w = werte[i];
        const quint64 typ = typen[i - ab];
        if (typ >= 12) {
            s.append(w.bytes);
        } else if (typ == 7) {
            quint64 bits = 0;
            std::memcpy(&bits, &w.gleit, sizeof bits);
            for (int k = 7; k >= 0; --k)
                s.append(char(bits >> (8 * k)));
        } else if (typ >= 1 && typ <= 6) {
            const qint64 n = Seiten::WertLaenge(typ);
            for (qint64 k = n - 1; k >= 0; --k)
                s.append(char(quint64(w.ganz) >> (8 * k)));
        }
    }
    return s;
}

} // namespace Rettung::Abbild
