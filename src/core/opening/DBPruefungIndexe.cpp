#include "core/opening/DBPruefung.h"

#include "core/dbbase/Dialekt.h"
#include "core/rescue/RettungSeiten.h"
#include "core/schema/DBSchema.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

// The tables of the open file against their indexes. The library reads the schema; the rows and
// entries are read from the file's pages themselves (the rescue's reader, on the mapped file):
// the library's way through a select of the indexed columns of every row and entry took seven
// times as long as quick_check. An entry is compared in its first column and the table's key,
// as the rescue judges a row: the key tells one record from another, the first column of each
// other index a row from an older copy of itself (a change of a record sets its date of change,
// which most tables index); every column of every entry took twice as long as quick_check.
namespace DBPruefung {

namespace {

namespace Seiten = Rettung::Seiten;
using Seiten::Wert;

// splitmix64's finaliser: every bit of x reaches every bit of the result.
quint64 mische(quint64 x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

quint64 lies(const char *p, size_t n)
{
    quint64 w = 0;
    std::memcpy(&w, p, n);
    return w;
}

// The digest of a text's or blob's bytes: a polynomial of its words in an odd factor, in which
// a word that differs always changes the sum. The last one to eight bytes are read as two
// overlapping halves (or first, middle and last byte), which keeps short values out of a loop
// over their bytes.
quint64 bytesHash(const char *p, qint64 n)
{
    constexpr quint64 P = 0x9fb21c651e98df25ULL;
    quint64 h = 0x9e3779b97f4a7c15ULL ^ quint64(n);
    for (; n > 8; p += 8, n -= 8)
        h = h * P + lies(p, 8);
    quint64 rest = 0;
    const auto *u = reinterpret_cast<const uchar *>(p);
    if (n >= 4)
        rest = lies(p, 4) | (lies(p + n - 4, 4) << 32);
    else if (n > 0)
        rest = quint64(u[0]) | (quint64(u[n / 2]) << 8) | (quint64(u[n - 1]) << 16);
    return mische(h * P + rest);
}

// The digest of the value of serial type typ whose bytes begin at p. A number counts by its
// value, as the library compares a row's value with its entry: a whole floating one as the whole
// number it is.
quint64 wertHash(quint64 typ, const char *p)
{
    constexpr quint64 Zahl = 0x2545f4914f6cdd1dULL;
    if (typ >= 12)
        return bytesHash(p, qint64((typ - 12) / 2)) + ((typ & 1) ? 1 : 2);
    if (typ == 0)
        return 0x8e3bd2cf8bbe9a7fULL;
    const Wert w = Seiten::LiesWert(typ, p);
    if (w.typ == Wert::Typ::Gleit) {
        if (std::trunc(w.gleit) == w.gleit && std::abs(w.gleit) < 9.2e18)
            return mische(Zahl + quint64(qint64(w.gleit)));
        quint64 bits;
        static_assert(sizeof(double) == sizeof(quint64));
        std::memcpy(&bits, &w.gleit, sizeof bits);
        return mische(bits ^ 0x3c6ef372fe94f82bULL);
    }
    return mische(Zahl + quint64(w.ganz));
}

// An entry's digest so far followed by a value's (or the row ID's).
quint64 weiter(quint64 h, quint64 wert)
{
    return (h ^ wert) * 0x9fb21c651e98df25ULL + 0x632be59bd9b4e019ULL;
}

quint64 ende(quint64 h, qint64 rowid)
{
    return mische(weiter(h, mische(quint64(rowid) ^ 0x3c6ef372fe94f82bULL)));
}

constexpr quint64 Anfang = 0x51ed270b27bf3a4dULL;

// A variable-length integer at q, before bis, read into v and stepped over; false where it does
// not end before bis.
bool varint(const uchar *&q, const uchar *bis, quint64 &v)
{
    v = 0;
    for (int i = 0; i < 8; ++i) {
        if (q >= bis)
            return false;
        const uchar b = *q++;
        v = (v << 7) | (b & 0x7f);
        if (!(b & 0x80))
            return true;
    }
    if (q >= bis)
        return false;
    v = (v << 8) | *q++;
    return true;
}

// The bytes a value of a serial type takes; -1 for those that do not exist.
qint64 laengeVon(quint64 typ)
{
    // Without a branch: numbers and texts alternate in a row, which no guess follows.
    static constexpr qint64 feste[16] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, -1, -1, 0, 0, 0, 0};
    const qint64 text = qint64((typ - 12) >> 1);
    const qint64 fest = feste[typ & 15];
    return typ >= 12 ? text : fest;
}

// The first values of a record: each one's serial type and where it begins, as far as the
// places given (the rest of a record that holds fewer values is null).
struct Werte
{
    std::vector<quint64> typen;
    std::vector<qint64> anfang;
    size_t anzahl = 0;
};

// The first n values of a record of laenge bytes whose first bytes bytes holds (fewer where the
// record has fewer) into w: the bytes they take from the record's start, -1 where the header
// does not read as one. kopfEnde gets where the header ends.
qint64 ersteWerte(QByteArrayView bytes, qint64 laenge, size_t n, Werte &w,
                  qint64 *kopfEnde = nullptr)
{
    if (w.typen.size() < n) {
        w.typen.resize(n);
        w.anfang.resize(n);
    }
    w.anzahl = 0;
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *q = p;
    quint64 kopf = 0;
    if (!varint(q, p + bytes.size(), kopf) || kopf > quint64(bytes.size())
        || kopf > quint64(laenge))
        return -1;
    const uchar *const ende = p + kopf;
    if (kopfEnde)
        *kopfEnde = qint64(kopf);
    qint64 lage = qint64(kopf);
    size_t k = 0;
    for (; q < ende && k < n; ++k) {
        // Most serial types fit one byte: a number, a null, a short text.
        quint64 typ = *q;
        if (typ < 0x80)
            ++q;
        else if (!varint(q, ende, typ))
            return -1;
        const qint64 l = laengeVon(typ);
        if (l < 0 || l > laenge - lage)
            return -1;
        w.typen[k] = typ;
        w.anfang[k] = lage;
        lage += l;
    }
    w.anzahl = k;
    return lage;
}

// The entries of an index, or the rows of its table seen as its entries: a sum of one digest an
// entry (its values compared and its row ID), which the order they are read in leaves alone,
// and their count.
struct Summe
{
    quint64 summe = 0;
    qint64 anzahl = 0;

    void Dazu(quint64 h)
    {
        summe += h;
        ++anzahl;
    }
    bool operator==(const Summe &) const = default;
};

// An index of the file on a table of the program: its root page, its columns compared (the
// first and the table's key), each by its place among the entry's values and the table's
// columns, and that column's place in Tabelle::spalten.
struct Index
{
    QString name;
    quint32 wurzel = 0;
    size_t vorne = 0; // the values of an entry as far as the last of them
    std::vector<size_t> imEintrag;
    std::vector<size_t> stellen;
    Summe zeilen;
};

struct Tabelle
{
    QString name;
    quint32 wurzel = 0;
    std::vector<Index> indexe;
    std::vector<size_t> spalten; // the columns compared, each once, by their place in a row
    size_t werte = 0; // the values of a row as far as the last of them
};

QString bezeichner(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

bool gleich(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether the file's index of that name is one the program makes for t: its own or the one
// the library makes for the table's key. Names read from the file go into a statement only so.
bool eigenerIndex(const DBSchema::Tabelle &t, const QString &name)
{
    for (const DBSchema::Index &i : t.indexe)
        if (gleich(i.name, name))
            return true;
    const QString auto_ = QStringLiteral("sqlite_autoindex_") + t.name + QLatin1Char('_');
    if (!name.startsWith(auto_, Qt::CaseInsensitive))
        return false;
    bool zahl = false;
    name.mid(auto_.size()).toInt(&zahl);
    return zahl;
}

quint32 seite(const QVariant &v)
{
    const qint64 n = v.toLongLong();
    return n > 0 && n <= std::numeric_limits<qint32>::max() ? quint32(n) : 0;
}

// The tables of the program in the file, each with the indexes of the file on it whose every
// column is one of the table's own (an index on an expression, or one that holds only some
// rows, tells nothing here), as the library reads the schema.
std::vector<Tabelle> plan(gb::Datenbank &db)
{
    QHash<QString, quint32> wurzeln; // by the lower-case name
    gb::RowSet rs = db.SQLSelect(QStringLiteral(
        "SELECT name, rootpage FROM sqlite_schema WHERE type IN ('table', 'index')"));
    for (; !rs.AfterLastRow(); rs.MoveNext())
        wurzeln.insert(rs.Value(0).toString().toLower(), seite(rs.Value(1)));
    rs.Close();
    std::vector<Tabelle> out;
    for (const DBSchema::Tabelle &t : DBSchema::Tabellen()) {
        Tabelle tab;
        tab.name = t.name;
        tab.wurzel = wurzeln.value(t.name.toLower());
        if (!tab.wurzel)
            continue;
        // The key's columns by their order in it. The program keys its tables by text: a table
        // whose key is the row ID itself stores no value for it in its rows.
        std::vector<std::pair<qint64, qint64>> schluessel; // place in the key, column
        bool rowidSchluessel = false;
        // A row stored before its table had a column of a default lacks it, and reads as the
        // default: such a column is not compared.
        std::vector<qint64> mitVorgabe;
        gb::RowSet info
            = db.SQLSelect(QStringLiteral("PRAGMA table_info(%1)").arg(bezeichner(t.name)));
        for (; !info.AfterLastRow(); info.MoveNext()) {
            if (!info.IsNull(QStringLiteral("dflt_value")))
                mitVorgabe.push_back(info.Integer(QStringLiteral("cid")));
            const qint64 pk = info.Integer(QStringLiteral("pk"));
            if (pk <= 0)
                continue;
            schluessel.emplace_back(pk, info.Integer(QStringLiteral("cid")));
            rowidSchluessel = rowidSchluessel
                || gleich(info.Text(QStringLiteral("type")), QStringLiteral("INTEGER"));
        }
        info.Close();
        std::sort(schluessel.begin(), schluessel.end());
        if (rowidSchluessel && schluessel.size() == 1)
            continue;
        QStringList namen;
        gb::RowSet liste
            = db.SQLSelect(QStringLiteral("PRAGMA index_list(%1)").arg(bezeichner(t.name)));
        for (; !liste.AfterLastRow(); liste.MoveNext()) {
            const QString name = liste.Text(QStringLiteral("name"));
            if (liste.Integer(QStringLiteral("partial")) == 0 && eigenerIndex(t, name))
                namen << name;
        }
        liste.Close();
        for (const QString &name : std::as_const(namen)) {
            Index i;
            i.name = name;
            i.wurzel = wurzeln.value(name.toLower());
            bool brauchbar = i.wurzel != 0;
            std::vector<qint64> spalten;
            gb::RowSet x
                = db.SQLSelect(QStringLiteral("PRAGMA index_xinfo(%1)").arg(bezeichner(name)));
            for (; !x.AfterLastRow(); x.MoveNext()) {
                if (x.Integer(QStringLiteral("key")) == 0)
                    continue;
                const qint64 cid = x.Integer(QStringLiteral("cid"));
                brauchbar = brauchbar && cid >= 0;
                spalten.push_back(cid);
            }
            x.Close();
            if (!brauchbar || spalten.empty())
                continue;
            // Its first column, then each of the key's that it holds.
            std::vector<qint64> vergleichen {spalten.front()};
            for (const auto &[stelle, cid] : schluessel)
                if (std::find(vergleichen.begin(), vergleichen.end(), cid) == vergleichen.end())
                    vergleichen.push_back(cid);
            for (const qint64 cid : vergleichen) {
                const auto imEintrag = std::find(spalten.begin(), spalten.end(), cid);
                if (imEintrag == spalten.end()
                    || std::find(mitVorgabe.begin(), mitVorgabe.end(), cid) != mitVorgabe.end())
                    continue;
                i.imEintrag.push_back(size_t(imEintrag - spalten.begin()));
                i.vorne = std::max(i.vorne, i.imEintrag.back() + 1);
                const auto p = std::find(tab.spalten.begin(), tab.spalten.end(), size_t(cid));
                i.stellen.push_back(size_t(p - tab.spalten.begin()));
                if (p == tab.spalten.end())
                    tab.spalten.push_back(size_t(cid));
                tab.werte = std::max(tab.werte, size_t(cid) + 1);
            }
            tab.indexe.push_back(std::move(i));
        }
        if (!tab.indexe.empty())
            out.push_back(std::move(tab));
    }
    return out;
}

// The cells of the trees of the file: a table's rows or an index's entries.
class Baum
{
public:
    Baum(const Seiten::Datei &datei, const std::function<bool()> &weiter)
        : m_datei(datei)
        , m_weiter(weiter)
        , m_gesehen(size_t(datei.Anzahl()) + 1, false)
    {
    }

    // Calls jede with each cell of the tree whose root is nr: false where a page of it is not a
    // sound page of its kind, or one that a tree reached before, or where weiter said to stop
    // (Angehalten).
    template<class F> bool Geh(quint32 nr, bool tabelle, F &jede, int tiefe = 0)
    {
        // The library goes no deeper.
        if (nr == 0 || nr > m_datei.Anzahl() || m_gesehen[nr] || tiefe > 40)
            return false;
        m_gesehen[nr] = true;
        if (++m_seiten % 64 == 0 && !m_weiter()) {
            m_angehalten = true;
            return false;
        }
        const std::optional<Seiten::Seite> s = m_datei.Lies(nr);
        if (!s || s->Tabelle() != tabelle || s->zahlFalsch)
            return false;
        for (const Seiten::Zelle &z : s->zellen) {
            if (s->Innen() && !Geh(z.kind, tabelle, jede, tiefe + 1))
                return false;
            // An index's interior pages hold entries too.
            if ((!s->Innen() || !tabelle) && !jede(z))
                return false;
        }
        return !s->Innen() || Geh(s->rechts, tabelle, jede, tiefe + 1);
    }

    bool Angehalten() const { return m_angehalten; }

private:
    const Seiten::Datei &m_datei;
    const std::function<bool()> &m_weiter;
    std::vector<bool> m_gesehen;
    quint32 m_seiten = 0;
    bool m_angehalten = false;
};

// Whether the rows of t and each index of it hold the same entries; what differs in text.
bool vergleiche(const Seiten::Datei &datei, Baum &baum, Tabelle &t, QString &text)
{
    QByteArray puffer;
    Werte w;
    std::vector<quint64> spalte(t.spalten.size());
    const auto zeile = [&](const Seiten::Zelle &z) {
        // Only as far as the values compared: a model's pictures come after them.
        Seiten::Nutzlast n = datei.LiesNutzlast(z, puffer, {}, 4096);
        qint64 bis = ersteWerte(n.bytes, n.laenge, t.werte, w);
        if (bis > n.bytes.size() || (bis < 0 && n.bytes.size() < n.laenge)) {
            // A header past the bytes read (thousands of columns), or values past them.
            n = datei.LiesNutzlast(z, puffer, {}, bis < 0 ? -1 : bis);
            bis = ersteWerte(n.bytes, n.laenge, t.werte, w);
        }
        if (bis < 0 || bis > n.bytes.size())
            return false;
        // A column added after the row was stored is null in it.
        for (size_t k = 0; k < t.spalten.size(); ++k) {
            const size_t s = t.spalten[k];
            spalte[k] = s < w.anzahl ? wertHash(w.typen[s], n.bytes.data() + w.anfang[s])
                                     : wertHash(0, nullptr);
        }
        for (Index &i : t.indexe) {
            quint64 h = Anfang;
            for (const size_t k : i.stellen)
                h = weiter(h, spalte[k]);
            i.zeilen.Dazu(ende(h, z.schluessel));
        }
        return true;
    };
    if (!baum.Geh(t.wurzel, true, zeile)) {
        text = QStringLiteral("%1: its rows cannot be read whole").arg(t.name);
        return false;
    }
    for (const Index &i : t.indexe) {
        Summe eintraege;
        const auto eintrag = [&](const Seiten::Zelle &z) {
            const Seiten::Nutzlast n = datei.LiesNutzlast(z, puffer);
            qint64 kopfEnde = 0;
            if (!n.Ganz() || ersteWerte(n.bytes, n.laenge, i.vorne, w, &kopfEnde) < 0
                || w.anzahl != i.vorne)
                return false;
            quint64 h = Anfang;
            for (const size_t k : i.imEintrag)
                h = weiter(h, wertHash(w.typen[k], n.bytes.data() + w.anfang[k]));
            // The row ID, a whole number, is the last value: its serial type the header's last
            // byte, its bytes the record's last.
            const auto *kopf = reinterpret_cast<const uchar *>(n.bytes.data());
            const quint64 typ = kopfEnde > 1 ? kopf[kopfEnde - 1] : 0;
            const qint64 l = laengeVon(typ);
            if (typ == 0 || typ > 9 || typ == 7 || (kopfEnde > 2 && kopf[kopfEnde - 2] >= 0x80)
                || l > n.laenge - kopfEnde)
                return false;
            const Wert rowid = Seiten::LiesWert(typ, n.bytes.data() + n.laenge - l);
            eintraege.Dazu(ende(h, rowid.ganz));
            return true;
        };
        if (!baum.Geh(i.wurzel, false, eintrag)) {
            text = QStringLiteral("%1: the index %2 cannot be read whole").arg(t.name, i.name);
            return false;
        }
        if (eintraege != i.zeilen) {
            text = QStringLiteral("%1: %2 rows, and %3 entries of the index %4 that do not hold "
                                  "them as they are")
                       .arg(t.name)
                       .arg(i.zeilen.anzahl)
                       .arg(eintraege.anzahl)
                       .arg(i.name);
            return false;
        }
    }
    return true;
}

Befund vergleiche(const Seiten::Datei &datei, std::vector<Tabelle> &tabellen,
                  const std::function<bool()> &geht, QString &text)
{
    Baum baum(datei, geht);
    for (Tabelle &t : tabellen) {
        const bool stimmt = geht() && vergleiche(datei, baum, t, text);
        if (!geht() || baum.Angehalten()) {
            text = QStringLiteral("interrupted");
            return Befund::Ungeprueft;
        }
        if (!stimmt)
            return Befund::Beschaedigt;
    }
    return Befund::Heil;
}

} // namespace

Befund PruefeIndexe(gb::Datenbank &db, QString *text, const std::function<bool()> &weiter_)
{
    const std::function<bool()> geht = [&] { return !weiter_ || weiter_(); };
    QString erste;
    Befund befund = Befund::Heil;
    try {
        // The pages are the file's as the library last wrote them, but in a file of a
        // write-ahead log (never one of this program's), whose log holds the newer ones.
        const QString art = db.SelectWert(QStringLiteral("PRAGMA journal_mode")).toString();
        std::vector<Tabelle> tabellen;
        if (art.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            tabellen = plan(db);
        // A file the reader does not take (it reads UTF-8 alone), or whose pages it reads
        // otherwise than the library (a damaged header), has no finding here: whether its pages
        // read is the library's to tell.
        QString fehler;
        std::unique_ptr<Seiten::Datei> datei;
        if (!tabellen.empty())
            datei = Seiten::Datei::Oeffne(db.Pfad(), &fehler);
        if (datei && !datei->WieBibliothek()) {
            datei.reset();
            fehler = QStringLiteral("the library reads other pages");
        }
        if (!tabellen.empty() && !datei)
            Debug::SchreibeDebug(QStringLiteral("Indexe nicht verglichen: ") + fehler);
        if (datei)
            befund = vergleiche(*datei, tabellen, geht, erste);
    } catch (const gb::DBFehler &e) {
        befund = Dialekt::IstSchaden(e.code()) ? Befund::Beschaedigt : Befund::Ungeprueft;
        erste = e.message();
    }
    if (befund != Befund::Heil)
        Debug::SchreibeDebug(QStringLiteral("Indexe: ") + erste);
    if (text)
        *text = erste;
    return befund;
}

} // namespace DBPruefung
