/*
 * Measures how much of a damaged SQLite file a rescue brought back, given the sound file and the
 * numbers of the damaged pages. Erwarte walks the sound file's pages and works out which rows, and
 * which of their columns, must have survived. Vergleiche reads the rescued file and grades the
 * cells of each row against the sound one. Bewerte sets the two results against each other per
 * table, and AllesZurueck turns that into a test result with Text as its report. Erwarte and
 * Vergleiche report a database error as text in fehler, which must be checked before the result is
 * used.
 */
#include "support/Rettungsmass.h"

#include "core/schema/DBSchema.h"
#include "framework/Datenbank.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <set>

namespace Rettungsmass {

namespace {

QString s(const char *t)
{
    return QString::fromLatin1(t);
}

// Quotes a name for SQL and doubles quotes inside it, so that a"b becomes "a""b".
QString bezeichner(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), s("\"\"")) + QLatin1Char('"');
}

// --- The sound file page by page (https://www.sqlite.org/fileformat2.html) -----------------

class Seitenleser
{
public:
    explicit Seitenleser(const QString &pfad)
        : m_datei(pfad)
    {
    }

    // Must run before Seite, which finds no page while seiten is 0. Returns an empty text on
    // success.
    QString Oeffne()
    {
        if (!m_datei.open(QIODevice::ReadOnly))
            return m_datei.errorString();
        const QByteArray kopf = m_datei.read(100);
        if (kopf.size() < 100)
            return s("no header");
        // The page size is stored high byte first in two bytes, so 65536 does not fit and is
        // written as 1. Bytes 0x10 0x00 mean 4096.
        const int g = (uchar(kopf.at(16)) << 8) | uchar(kopf.at(17));
        groesse = g == 1 ? 65536 : g;
        if (groesse < 512)
            return s("no page size");
        // Byte 20 is the number of bytes reserved at the end of each page; the payload sums in
        // zelle need the size without them.
        nutzbar = groesse - uchar(kopf.at(20));
        seiten = int(m_datei.size() / groesse);
        return {};
    }

    // Pages count from 1: with 4096 bytes each, page 3 starts at 8192. A number outside the file
    // gives an empty array.
    QByteArray Seite(int n)
    {
        if (n < 1 || n > seiten || !m_datei.seek(qint64(n - 1) * groesse))
            return {};
        return m_datei.read(groesse);
    }

    int groesse = 0;
    int nutzbar = 0;
    int seiten = 0;

private:
    QFile m_datei;
};

// Returns 0 when the bytes would lie beyond the end, as zahl32 does, so that a wrong offset does
// not read outside the page.
int zahl16(const QByteArray &b, int i)
{
    return i + 2 > b.size() ? 0 : (uchar(b.at(i)) << 8) | uchar(b.at(i + 1));
}

quint32 zahl32(const QByteArray &b, int i)
{
    if (i + 4 > b.size())
        return 0;
    return (quint32(uchar(b.at(i))) << 24) | (quint32(uchar(b.at(i + 1))) << 16)
        | (quint32(uchar(b.at(i + 2))) << 8) | quint32(uchar(b.at(i + 3)));
}

// A variable-length integer from pos on, pos behind it afterwards.
quint64 varint(const QByteArray &b, qint64 &pos)
{
    // Each byte gives seven bits, the highest first, and its top bit says that another follows; a
    // ninth byte gives all eight. 0x81 0x48 is 1 * 128 + 72 = 200.
    quint64 v = 0;
    for (int i = 0; i < 9 && pos < b.size(); ++i) {
        const uchar c = uchar(b.at(pos++));
        if (i == 8)
            return (v << 8) | c;
        v = (v << 7) | (c & 0x7f);
        if (!(c & 0x80))
            return v;
    }
    return v;
}

// The length of a value of the record's serial type.
qint64 laenge(quint64 typ)
{
    // Types 1 to 6 are integers and 7 is a floating-point number. Null (0) and the constants 0 and
    // 1 (types 8 and 9) take no bytes in the record.
    static const qint64 feste[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
    if (typ < 12)
        return feste[typ];
    // Even types are blobs and odd ones texts, and the integer division serves both: 16 is a blob
    // of two bytes, 17 a text of two.
    return qint64((typ - 12) / 2);
}

// Walks the table b-tree of one table and tells of each row which columns it loses.
class Baum
{
public:
    // Only references are kept, so the reader, the page set, the column list and the result must
    // outlive the walk.
    Baum(Seitenleser &datei, const std::set<int> &beschaedigt, const QStringList &spalten,
         Soll &soll)
        : m_datei(datei)
        , m_beschaedigt(beschaedigt)
        , m_spalten(spalten)
        , m_soll(soll)
    {
    }

    QString Lies(int wurzel)
    {
        seite(wurzel);
        return m_fehler;
    }

    qint64 zeilen = 0; // rows on the table's leaves

private:
    // Descends from the root to the leaves. It reads the sound file, so damaged pages can still be
    // read here. A damaged inner page changes nothing in the expectation: the rows below it must
    // still come back.
    void seite(int nummer)
    {
        if (!m_fehler.isEmpty())
            return;
        // No page belongs to a tree twice. The check also ends the recursion if page numbers form
        // a loop.
        if (!m_gesehen.insert(nummer).second) {
            m_fehler = s("page %1 twice in the tree").arg(nummer);
            return;
        }
        const QByteArray p = m_datei.Seite(nummer);
        if (p.isEmpty()) {
            m_fehler = s("page %1 cannot be read").arg(nummer);
            return;
        }
        // Page 1 begins with the file's header of 100 bytes. Only the page header and the cell
        // pointers shift by that; the offsets in the pointers count from the start of the page.
        const int kopf = nummer == 1 ? 100 : 0;
        const uchar art = uchar(p.at(kopf));
        const int zellen = zahl16(p, kopf + 3);
        // An inner page has a header of 12 bytes. Each of its cells begins with the number of a
        // child page, and the rightmost child stands in the header at offset 8. A leaf (0x0d) has
        // a header of 8 bytes.
        if (art == 0x05) {
            for (int i = 0; i < zellen; ++i)
                seite(int(zahl32(p, zahl16(p, kopf + 12 + 2 * i))));
            seite(int(zahl32(p, kopf + 8)));
        } else if (art == 0x0d) {
            for (int i = 0; i < zellen; ++i)
                zelle(nummer, p, zahl16(p, kopf + 8 + 2 * i));
        } else {
            m_fehler = s("page %1 is no page of a table").arg(nummer);
        }
    }

    void zelle(int blatt, const QByteArray &p, qint64 pos)
    {
        // Counted before the damage is looked at, since Erwarte compares the total with count(*)
        // of the whole table.
        ++zeilen;
        const qint64 groesse = qint64(varint(p, pos));
        const qint64 rowid = qint64(varint(p, pos));
        // What of the payload stays on the leaf; the rest is in a chain of overflow pages.
        const qint64 u = m_datei.nutzbar;
        // These are SQLite's own limits: x is the most a leaf keeps of a row, m the least once it
        // overflows. With u = 4096 they are 4061 and 489. A payload of 10000 gives k = 489 + 9511
        // % 4092 = 1816, so 1816 bytes stay on the leaf and the other 8184 fill exactly two
        // overflow pages.
        const qint64 x = u - 35;
        const qint64 m = ((u - 12) * 32 / 255) - 23;
        qint64 lokal = groesse;
        if (groesse > x) {
            const qint64 k = m + ((groesse - m) % (u - 4));
            lokal = k <= x ? k : m;
        }
        QByteArray bytes = p.mid(pos, lokal);
        std::vector<int> kette;
        if (groesse > lokal) {
            quint32 weiter = zahl32(p, int(pos + lokal));
            // An overflow page starts with the number of the next one, 0 at the end, followed by u
            // - 4 bytes of payload. The whole chain is listed even after enough bytes are
            // collected, because the damage checks need each page.
            for (qint64 rest = groesse - lokal; rest > 0 && weiter; rest -= u - 4) {
                kette.push_back(int(weiter));
                const QByteArray ueber = m_datei.Seite(int(weiter));
                if (ueber.size() < 4) {
                    m_fehler = s("overflow page %1 cannot be read").arg(weiter);
                    return;
                }
                // The record's header is all that is needed of the values.
                if (bytes.size() < 1024)
                    bytes += ueber.mid(4, int(std::min<qint64>(rest, u - 4)));
                weiter = zahl32(ueber, 0);
            }
        }
        // A row on a damaged leaf gets no entry in ganz, so it is not demanded back. If it returns
        // all the same, Bewerte counts it separately.
        if (m_beschaedigt.count(blatt))
            return;
        // The bytes of the payload that can still be read: up to the first damaged page of
        // its chain.
        qint64 lesbar = groesse;
        for (size_t i = 0; i < kette.size(); ++i) {
            if (m_beschaedigt.count(kette[i])) {
                // With 1816 bytes on the leaf and the second overflow page damaged, 1816 + 4092 =
                // 5908 bytes can be read.
                lesbar = lokal + qint64(i) * (u - 4);
                break;
            }
        }
        // Whether the bytes from von to bis lie on a damaged page of the chain in part.
        const auto aufSchaden = [&](qint64 von, qint64 bis) {
            // Page i holds the payload from anfang up to, but not including, anfang + u - 4. A
            // value counts as hit when the two half-open ranges overlap.
            for (size_t i = 0; i < kette.size(); ++i) {
                const qint64 anfang = lokal + qint64(i) * (u - 4);
                if (m_beschaedigt.count(kette[i]) && von < anfang + (u - 4) && bis > anfang)
                    return true;
            }
            return false;
        };
        QStringList verloren;
        QStringList getroffen;
        qint64 h = 0;
        // The record's header starts with its own length, that field included, followed by one
        // type for each column. The values come after it in the same order, so the first one
        // begins at kopfLaenge.
        const qint64 kopfLaenge = qint64(varint(bytes, h));
        qint64 wert = kopfLaenge;
        for (int spalte = 0; h < kopfLaenge && h < bytes.size(); ++spalte) {
            const qint64 l = laenge(varint(bytes, h));
            const QString name
                = spalte < m_spalten.size() ? m_spalten.at(spalte) : s("column %1").arg(spalte);
            // The chain breaks at the first damaged page, so a value that ends behind it is lost
            // even if its own page is sound. With 5908 readable bytes, a value from 5000 to 7000
            // is lost and one from 1000 to 1200 is not. Values without bytes of their own are not
            // listed.
            if (l > 0 && (wert + l > lesbar || kopfLaenge > lesbar))
                verloren << name;
            if (l > 0 && aufSchaden(wert, wert + l))
                getroffen << name;
            wert += l;
        }
        // Stored even when nothing is lost: the entry itself says that the row must come back, the
        // list only which columns may be empty.
        m_soll.ganz[rowid] = verloren;
        if (!getroffen.isEmpty())
            m_soll.getroffen[rowid] = getroffen;
    }

    Seitenleser &m_datei;
    const std::set<int> &m_beschaedigt;
    const QStringList &m_spalten;
    Soll &m_soll;
    std::set<int> m_gesehen;
    QString m_fehler;
};

// --- Rows as the files hold them ------------------------------------------------------------

// A value of SQLite's own type; a long text or blob by its length and hash.
struct Wert
{
    gb::RohWert::Typ typ = gb::RohWert::Typ::Null;
    qint64 ganz = 0;
    double gleit = 0;
    QByteArray bytes;

    // Compares the type as well, so the integer 1 and the floating-point 1.0 are different values.
    bool operator==(const Wert &) const = default;
};

Wert wert(const gb::RowSet &rs, int spalte)
{
    const gb::RohWert r = rs.Roh(spalte);
    Wert w;
    w.typ = r.typ;
    w.ganz = r.ganz;
    w.gleit = r.gleit;
    // Up to 64 bytes are kept as they are. Longer ones shrink to a hash of 32 bytes and the digits
    // of the length, which keeps whole tables of pictures small in memory and still comparable.
    if (r.bytes.size() > 64) {
        w.bytes = QCryptographicHash::hash(r.bytes, QCryptographicHash::Sha256);
        w.bytes += QByteArray::number(r.bytes.size());
    } else {
        w.bytes = r.bytes.toByteArray();
    }
    if (r.typ == gb::RohWert::Typ::Anders) {
        // Not read raw: compared as text.
        w.typ = gb::RohWert::Typ::Text;
        w.bytes = rs.Value(spalte).toString().toUtf8();
    }
    return w;
}

// Goes by the stored type alone: a blob that is not empty counts, whatever its column.
bool istBild(const Wert &w)
{
    return w.typ == gb::RohWert::Typ::Blob && !w.bytes.isEmpty();
}

struct Zeile
{
    qint64 rowid = 0;
    std::vector<Wert> werte;
};

QByteArray schluesselVon(const std::vector<Wert> &werte, const std::vector<int> &stellen,
                         qint64 rowid)
{
    QByteArray k;
    // Without key columns the row ID is the key.
    if (stellen.empty())
        return QByteArray::number(rowid);
    for (const int i : stellen) {
        const Wert &w = i < int(werte.size()) ? werte[size_t(i)] : Wert();
        k += char(w.typ);
        // 17 digits reproduce a double exactly. The type, the separators and the hex form keep
        // different values from running together into the same key.
        k += QByteArray::number(w.ganz) + ':' + QByteArray::number(w.gleit, 'g', 17) + ':';
        k += w.bytes.toHex() + ';';
    }
    return k;
}

// A short form for messages: at most four values, and of a text at most 20 bytes.
QString kurz(const std::vector<Wert> &werte)
{
    QStringList teile;
    for (const Wert &w : werte) {
        switch (w.typ) {
        case gb::RohWert::Typ::Null:
            teile << s("null");
            break;
        case gb::RohWert::Typ::Ganzzahl:
            teile << QString::number(w.ganz);
            break;
        case gb::RohWert::Typ::Gleitkomma:
            teile << QString::number(w.gleit);
            break;
        case gb::RohWert::Typ::Blob:
            teile << s("blob");
            break;
        default:
            teile << QString::fromUtf8(w.bytes.left(20));
        }
        if (teile.size() >= 4)
            break;
    }
    return teile.join(QLatin1Char('|'));
}

QStringList spaltenVon(gb::Datenbank &db, const QString &tabelle)
{
    QStringList spalten;
    gb::RowSet rs = db.SQLSelect(s("PRAGMA table_info(%1)").arg(bezeichner(tabelle)));
    for (; !rs.AfterLastRow(); rs.MoveNext())
        spalten << rs.Text(s("name"));
    rs.Close();
    return spalten;
}

// One table of the sound file, held while the rows of the rescued file are compared with it.
class Tisch
{
public:
    Tisch(gb::Datenbank &heil, const QString &name)
        : m_name(name)
    {
        befund.spalten = spaltenVon(heil, name);
        // The schema's key lets a row be recognised even if the rescue gave it another row ID. If
        // one key column is absent from the file, the whole key is dropped and the row ID is used,
        // since part of a key could match several rows.
        if (const DBSchema::Tabelle *t = DBSchema::FindeTabelle(name)) {
            for (const QString &k : t->schluessel.split(QLatin1Char(','))) {
                const int i = int(befund.spalten.indexOf(k.trimmed()));
                if (i < 0) {
                    m_schluessel.clear();
                    break;
                }
                m_schluessel.push_back(i);
            }
        }
        QStringList liste;
        for (const QString &sp : std::as_const(befund.spalten))
            liste << bezeichner(sp);
        // The row ID comes first, so column i of the table is column i + 1 of the result.
        gb::RowSet rs = heil.SQLSelect(
            s("SELECT rowid, %1 FROM %2").arg(liste.join(s(", ")), bezeichner(name)));
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            Zeile z;
            z.rowid = rs.Value(0).toLongLong();
            for (int i = 0; i < befund.spalten.size(); ++i) {
                z.werte.push_back(wert(rs, i + 1));
                if (istBild(z.werte.back()))
                    befund.bilder[z.rowid].push_back(i);
            }
            m_nachSchluessel.insert(schluesselVon(z.werte, m_schluessel, z.rowid),
                                    int(m_zeilen.size()));
            m_zeilen.push_back(std::move(z));
        }
        rs.Close();
        befund.zeilen = qint64(m_zeilen.size());
    }

    // Whether the row (values in the order of the sound table's columns) is one of this
    // table's: the row with its key, with every value it holds.
    bool Hat(const std::vector<Wert> &werte, qint64 rowid) const
    {
        const auto it = m_nachSchluessel.constFind(schluesselVon(werte, m_schluessel, rowid));
        if (it == m_nachSchluessel.cend())
            return false;
        const Zeile &z = m_zeilen[size_t(*it)];
        // Null fits any value, as a rescue may have lost the cell. Key columns are stricter,
        // because they already had to match in the lookup. A row with more values than the table
        // has columns is refused.
        for (size_t i = 0; i < werte.size(); ++i)
            if (i >= z.werte.size()
                || (werte[i].typ != gb::RohWert::Typ::Null && !(werte[i] == z.werte[i])))
                return false;
        return true;
    }

    // Takes one rescued row into the result. A row whose key is unknown counts as foreign, and so
    // does a second copy; the first one taken is the one that gets graded.
    void Nimm(const std::vector<Wert> &werte, qint64 rowid, const QString &woher)
    {
        const auto it = m_nachSchluessel.constFind(schluesselVon(werte, m_schluessel, rowid));
        if (it == m_nachSchluessel.cend()) {
            fremd(woher + s(" row ID %1: %2").arg(rowid).arg(kurz(werte)));
            return;
        }
        const Zeile &z = m_zeilen[size_t(*it)];
        if (befund.zurueck.count(z.rowid)) {
            fremd(woher + s(" row ID %1: a second copy of row ID %2").arg(rowid).arg(z.rowid));
            return;
        }
        // Filed under the row ID of the sound file, not the rescued one, since Bewerte looks rows
        // up by the IDs that Erwarte found.
        std::vector<Zelle> &zellen = befund.zurueck[z.rowid];
        for (size_t i = 0; i < z.werte.size(); ++i) {
            const Wert &w = i < werte.size() ? werte[i] : Wert();
            // Equality is tested first, so a null that was null in the sound file is Gleich and
            // not Leer.
            zellen.push_back(w == z.werte[i]                       ? Zelle::Gleich
                                 : w.typ == gb::RohWert::Typ::Null ? Zelle::Leer
                                                                   : Zelle::Anders);
        }
    }

    // The rows of the rescued file's table of this name, by the names of the columns.
    void LiesTabelle(gb::Datenbank &gerettet)
    {
        const QStringList da = spaltenVon(gerettet, m_name);
        // The table did not come back: nothing is taken, and Bewerte will report its expected rows
        // as missing.
        if (da.isEmpty())
            return;
        std::vector<int> stellen;
        QStringList liste;
        // Columns are matched by name, so their order in the rescued file does not matter.
        // stellen[j] is the place in the sound table of the j-th selected column.
        for (int i = 0; i < befund.spalten.size(); ++i) {
            for (int j = 0; j < da.size(); ++j) {
                if (da.at(j).compare(befund.spalten.at(i), Qt::CaseInsensitive) == 0) {
                    stellen.push_back(i);
                    liste << bezeichner(da.at(j));
                }
            }
        }
        gb::RowSet rs = gerettet.SQLSelect(
            s("SELECT rowid%1 FROM %2")
                .arg(liste.isEmpty() ? QString() : s(", ") + liste.join(s(", ")),
                     bezeichner(m_name)));
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            // All cells start as null, so a column the rescued table lacks is graded Leer, unless
            // it was null before.
            std::vector<Wert> werte(size_t(befund.spalten.size()));
            for (size_t j = 0; j < stellen.size(); ++j)
                werte[size_t(stellen[j])] = wert(rs, int(j) + 1);
            Nimm(werte, rs.Value(0).toLongLong(), m_name);
        }
        rs.Close();
    }

    Tabellenbefund befund;

private:
    void fremd(const QString &beleg)
    {
        // The count covers all foreign rows, while only the first five leave an example.
        ++befund.fremd;
        if (befund.belege.size() < 5)
            befund.belege << beleg;
    }

    QString m_name;
    std::vector<int> m_schluessel; // the key's columns; none: the row ID
    std::vector<Zeile> m_zeilen;
    // From the key text to the index in m_zeilen.
    QHash<QByteArray, int> m_nachSchluessel;
};

// A row of SQLite's recovery whose page it could not place.
struct Fund
{
    qint64 wurzel = 0; // 0: not known
    qint64 rowid = 0;
    std::vector<Wert> werte; // c0, c1, ...
};

std::vector<Fund> fundbuero(gb::Datenbank &db)
{
    std::vector<Fund> funde;
    const QStringList spalten = spaltenVon(db, s("lost_and_found"));
    const int erste = int(spalten.indexOf(s("c0")));
    // No such table, or one without value columns: nothing was left over.
    if (erste < 0)
        return funde;
    gb::RowSet rs = db.SQLSelect(s("SELECT * FROM lost_and_found"));
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        Fund f;
        f.wurzel = rs.Value(s("rootpgno")).toLongLong();
        f.rowid = rs.Value(s("id")).toLongLong();
        const int n = rs.Value(s("nfield")).toInt();
        // The table is as wide as its widest row, and nfield says how many of the columns belong
        // to this one. Without the limit, Hat would refuse a short row for its surplus columns.
        for (int i = 0; i < n && erste + i < spalten.size(); ++i)
            f.werte.push_back(wert(rs, erste + i));
        funde.push_back(std::move(f));
    }
    rs.Close();
    return funde;
}

} // namespace

Erwartung Erwarte(const QString &heil, const std::vector<int> &beschaedigt)
{
    Erwartung e;
    // A set, because the walk looks up each leaf and each overflow page in it.
    const std::set<int> seiten(beschaedigt.cbegin(), beschaedigt.cend());
    try {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(heil);
        std::vector<std::pair<QString, int>> tabellen;
        // Views and virtual tables have no root page of their own and are left out, as are
        // SQLite's internal tables.
        gb::RowSet rs = db->SQLSelect(s("SELECT name, rootpage FROM sqlite_schema WHERE type = "
                                        "'table' AND rootpage > 0 AND name NOT LIKE 'sqlite_%'"));
        for (; !rs.AfterLastRow(); rs.MoveNext())
            tabellen.emplace_back(rs.Value(0).toString(), rs.Value(1).toInt());
        rs.Close();
        Seitenleser datei(heil);
        e.fehler = datei.Oeffne();
        for (const auto &[name, wurzel] : tabellen) {
            if (!e.fehler.isEmpty())
                break;
            const QStringList spalten = spaltenVon(*db, name);
            Soll &soll = e.tabellen[name];
            Baum baum(datei, seiten, spalten, soll);
            e.fehler = baum.Lies(wurzel);
            soll.zeilen
                = db->SelectWert(s("SELECT count(*) FROM %1").arg(bezeichner(name))).toLongLong();
            // Checks the walk itself: if it finds a different number of rows than SQLite counts,
            // its expectations cannot be relied on and the table is reported as an error.
            if (e.fehler.isEmpty() && baum.zeilen != soll.zeilen)
                e.fehler = s("%1: %2 rows on its pages, %3 in the table")
                               .arg(name)
                               .arg(baum.zeilen)
                               .arg(soll.zeilen);
            if (!e.fehler.isEmpty())
                e.fehler = name + s(": ") + e.fehler;
        }
        db->Close();
    } catch (const gb::DBFehler &f) {
        e.fehler = f.message();
    }
    return e;
}

Vergleich Vergleiche(const QString &heil, const QString &gerettet, bool mitFundbuero)
{
    Vergleich v;
    try {
        gb::DatenbankPtr h = gb::Datenbank::OeffneSQLiteLesend(heil);
        gb::DatenbankPtr g = gb::Datenbank::OeffneSQLiteLesend(gerettet);
        // The root pages of the sound file: of each table its name, of an index none.
        QHash<qint64, QString> wurzeln;
        QStringList tabellen;
        gb::RowSet rs
            = h->SQLSelect(s("SELECT type, name, rootpage FROM sqlite_schema WHERE rootpage > 0"));
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            const QString name = rs.Value(1).toString();
            const bool tabelle = rs.Value(0).toString() == s("table");
            // An index gets an empty name, which equals no table's name, so its entries in
            // lost_and_found are never taken for rows. The page numbers are those of the sound
            // file, so the damaged file must have the same layout.
            wurzeln.insert(rs.Value(2).toLongLong(), tabelle ? name : QString());
            if (tabelle && !name.startsWith(s("sqlite_")))
                tabellen << name;
        }
        rs.Close();
        const std::vector<Fund> funde = mitFundbuero ? fundbuero(*g) : std::vector<Fund>();
        std::vector<bool> genommen(funde.size(), false);
        for (const QString &name : std::as_const(tabellen)) {
            // One table at a time is held in memory; only its befund outlives the loop's pass.
            Tisch t(*h, name);
            // The rescued table goes first, so if a row is also in lost_and_found, the copy there
            // is the one reported as foreign.
            t.LiesTabelle(*g);
            for (size_t i = 0; i < funde.size(); ++i) {
                const Fund &f = funde[i];
                const auto w = wurzeln.constFind(f.wurzel);
                // A known root page decides the table, even if the row then turns out foreign.
                // With an unknown one, the first table that has such a row takes it, and no later
                // table gets it again.
                const bool hier
                    = w != wurzeln.cend() ? *w == name : !genommen[i] && t.Hat(f.werte, f.rowid);
                if (!hier)
                    continue;
                genommen[i] = true;
                t.Nimm(f.werte, f.rowid, s("lost_and_found"));
            }
            v.tabellen[name] = std::move(t.befund);
        }
        // Index entries were never taken, so they are in this count and are subtracted below. Of
        // ten finds with six taken and three from an index, one remains without a table.
        v.ohneTabelle = qint64(std::count(genommen.cbegin(), genommen.cend(), false));
        for (size_t i = 0; i < funde.size(); ++i)
            if (const auto w = wurzeln.constFind(funde[i].wurzel);
                w != wurzeln.cend() && w->isEmpty())
                --v.ohneTabelle; // an index's entry

        h->Close();
        g->Close();
    } catch (const gb::DBFehler &f) {
        v.fehler = f.message();
    }
    return v;
}

// Grades each table of ist against soll. With wieGelesen, a cell whose bytes lay partly on a
// damaged page may also differ, for a rescue that hands on such pages as it reads them.
std::vector<Bewertung> Bewerte(const Erwartung &soll, const Vergleich &ist, bool wieGelesen)
{
    std::vector<Bewertung> alle;
    for (const auto &[name, befund] : ist.tabellen) {
        Bewertung b;
        b.tabelle = name;
        b.heil = befund.zeilen;
        b.fremd = befund.fremd;
        b.belege = befund.belege;
        const auto beleg = [&](const QString &text) {
            // The examples of foreign rows are already in the list and count towards the ten.
            if (b.belege.size() < 10)
                b.belege << text;
        };
        const auto it = soll.tabellen.find(name);
        // An empty map for the references below to bind to when nothing is expected or no
        // difference is to be excused.
        static const std::map<qint64, QStringList> keine;
        const std::map<qint64, QStringList> &ganz
            = it == soll.tabellen.cend() ? keine : it->second.ganz;
        const std::map<qint64, QStringList> &getroffen
            = it == soll.tabellen.cend() || !wieGelesen ? keine : it->second.getroffen;
        b.soll = qint64(ganz.size());
        for (const auto &[rowid, verloren] : ganz) {
            const auto z = befund.zurueck.find(rowid);
            if (z == befund.zurueck.cend()) {
                ++b.fehlen;
                beleg(s("row ID %1 missing").arg(rowid));
                continue;
            }
            const auto g = getroffen.find(rowid);
            QStringList anders;
            for (size_t i = 0; i < z->second.size(); ++i) {
                const Zelle c = z->second[i];
                const QString &spalte = befund.spalten.at(int(i));
                // An empty cell is excused only in a column that Baum found lost, a different one
                // only where the damage touched the value itself. If only the picture of a row was
                // lost, an empty picture still counts as back, while an empty name makes the row
                // differ.
                if (c == Zelle::Gleich || (c == Zelle::Leer && verloren.contains(spalte))
                    || (c == Zelle::Anders && g != getroffen.cend() && g->second.contains(spalte)))
                    continue;
                anders << spalte + (c == Zelle::Leer ? s(" empty") : s(" differs"));
            }
            if (anders.isEmpty()) {
                ++b.zurueck;
            } else {
                ++b.abweichend;
                beleg(s("row ID %1: %2").arg(rowid).arg(anders.join(s(", "))));
            }
        }
        // Rows that came back although their leaf was damaged. They are a gain as long as no cell
        // differs, and empty cells are accepted; a wrong value counts against the rescue.
        for (const auto &[rowid, zellen] : befund.zurueck) {
            if (ganz.count(rowid))
                continue;
            if (std::find(zellen.cbegin(), zellen.cend(), Zelle::Anders) == zellen.cend()) {
                ++b.mehr;
            } else {
                ++b.abweichend;
                beleg(s("row ID %1, whose page was damaged, with a cell that differs").arg(rowid));
            }
        }
        alle.push_back(b);
    }
    return alle;
}

QString Text(const std::vector<Bewertung> &bewertung)
{
    QStringList zeilen;
    // A negative width aligns to the left, a positive one to the right; the rows below use the
    // same widths.
    zeilen << s("%1 %2 %3 %4 %5 %6 %7 %8")
                  .arg(s("table"), -16)
                  .arg(s("sound"), 6)
                  .arg(s("must"), 6)
                  .arg(s("back"), 6)
                  .arg(s("missing"), 8)
                  .arg(s("differ"), 7)
                  .arg(s("more"), 6)
                  .arg(s("foreign"), 8);
    for (const Bewertung &b : bewertung) {
        // Tables that are complete are left out. With 100 sound rows, 97 back and 3 more, nothing
        // is printed; with only 1 more, the table is listed even if it passes.
        if (b.gut() && b.zurueck + b.mehr == b.heil)
            continue;
        zeilen << s("%1 %2 %3 %4 %5 %6 %7 %8")
                      .arg(b.tabelle, -16)
                      .arg(b.heil, 6)
                      .arg(b.soll, 6)
                      .arg(b.zurueck, 6)
                      .arg(b.fehlen, 8)
                      .arg(b.abweichend, 7)
                      .arg(b.mehr, 6)
                      .arg(b.fremd, 8);
    }
    return zeilen.join(QLatin1Char('\n'));
}

::testing::AssertionResult AllesZurueck(const QString &heil, const QString &gerettet,
                                        const std::vector<int> &beschaedigt, bool wieGelesen)
{
    const Erwartung soll = Erwarte(heil, beschaedigt);
    // Both errors are checked before grading: a run that stopped early may have no tables, and an
    // empty list would leave gut true below.
    if (!soll.fehler.isEmpty())
        return ::testing::AssertionFailure() << "the sound file: " << soll.fehler.toStdString();
    const Vergleich ist = Vergleiche(heil, gerettet);
    if (!ist.fehler.isEmpty())
        return ::testing::AssertionFailure() << "the rescued file: " << ist.fehler.toStdString();
    const std::vector<Bewertung> bewertung = Bewerte(soll, ist, wieGelesen);
    bool gut = true;
    QStringList belege;
    for (const Bewertung &b : bewertung) {
        gut = gut && b.gut();
        // Collected from passing tables too, but shown only if some table fails.
        for (const QString &beleg : b.belege)
            belege << b.tabelle + s(": ") + beleg;
    }
    if (gut)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rows missing, differing or foreign:\n"
                                         << Text(bewertung).toStdString() << '\n'
                                         << belege.join(QLatin1Char('\n')).toStdString();
}

} // namespace Rettungsmass
