#include "support/Beschaedigung.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace Beschaedigung {

namespace {

// The page size from the file's header, which damage past page 1 leaves alone.
int groesseAusKopf(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return SeitenGroesse(f.read(100));
}

QByteArray fuellung(int groesse, Fuellung art, quint32 saat)
{
    QByteArray bytes(groesse, '\0');
    if (art == Fuellung::Nullen)
        return bytes;
    QRandomGenerator(saat).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    if (art == Fuellung::Blatt)
        bytes[0] = '\x0d';
    return bytes;
}

// Writes bytes into the file at offset within the page seite.
QString schreibe(const QString &pfad, int seite, int groesse, qint64 offset,
                 const QByteArray &bytes)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadWrite))
        return f.errorString();
    const qint64 stelle = qint64(seite - 1) * groesse + offset;
    if (stelle + bytes.size() > f.size())
        return QStringLiteral("page %1 is past the end of the file").arg(seite);
    if (!f.seek(stelle) || f.write(bytes) != bytes.size())
        return f.errorString();
    return {};
}

// A number as the file format stores it, in laenge bytes, the highest first.
QByteArray grossEndian(quint32 wert, int laenge)
{
    QByteArray b(laenge, '\0');
    for (int i = laenge - 1; i >= 0; --i, wert >>= 8)
        b[i] = char(wert & 0xff);
    return b;
}

int zahl(const QString &pfad, const QString &sql, const QVariantList &werte, QString *fehler)
{
    try {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
        const int n = db->SelectWert(sql, werte).toInt();
        db->Close();
        return n;
    } catch (const gb::DBFehler &e) {
        if (fehler)
            *fehler = e.message();
        return 0;
    }
}

// The file format's variable-length number at p[i] (of n bytes) into v, i past it; false where
// it runs past the end.
bool liesVarint(const uchar *p, qsizetype n, qsizetype &i, quint64 &v)
{
    v = 0;
    for (int k = 0; k < 9 && i < n; ++k) {
        const uchar b = p[i++];
        if (k == 8) {
            v = (v << 8) | b;
            return true;
        }
        v = (v << 7) | (b & 0x7f);
        if (!(b & 0x80))
            return true;
    }
    return false;
}

// The first and the last row ID of the cells of a leaf of table rows; nullopt for another
// kind of page.
std::optional<std::pair<qint64, qint64>> rowids(const QByteArray &seite)
{
    const auto *p = reinterpret_cast<const uchar *>(seite.constData());
    const qsizetype n = seite.size();
    if (n < 8 || p[0] != 0x0d)
        return std::nullopt;
    const auto varint = [&](qsizetype &i, quint64 &v) { return liesVarint(p, n, i, v); };
    const int zellen = (p[3] << 8) | p[4];
    std::optional<std::pair<qint64, qint64>> out;
    for (int z = 0; z < zellen && 8 + 2 * z + 1 < n; ++z) {
        qsizetype i = (p[8 + 2 * z] << 8) | p[9 + 2 * z];
        quint64 laenge = 0, rowid = 0;
        if (!varint(i, laenge) || !varint(i, rowid))
            return std::nullopt;
        if (!out)
            out = std::pair {qint64(rowid), qint64(rowid)};
        out->second = qint64(rowid);
    }
    return out;
}

QByteArray seite(const QString &pfad, int nr, int groesse)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(nr - 1) * groesse))
        return {};
    return f.read(groesse);
}

// The leaf pages of name in the file, in the order of their numbers (SQLite's own map).
std::vector<int> blaetter(const QString &pfad, const QString &name)
{
    std::vector<int> out;
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
    gb::RowSet rs = db->SQLSelect(QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND "
                                                 "pagetype = 'leaf' ORDER BY pageno"),
                                  {name});
    for (; !rs.AfterLastRow(); rs.MoveNext())
        out.push_back(rs.Value(0).toInt());
    rs.Close();
    db->Close();
    return out;
}

} // namespace

Schaden &Schaden::operator+=(const Schaden &anderer)
{
    seiten.insert(seiten.end(), anderer.seiten.cbegin(), anderer.seiten.cend());
    if (!von)
        von = anderer.von;
    if (fehler.isEmpty())
        fehler = anderer.fehler;
    wieGelesen = wieGelesen || anderer.wieGelesen;
    return *this;
}

int Wurzel(const QString &pfad, const QString &name)
{
    return zahl(pfad, QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = ?"), {name},
                nullptr);
}

int InnenSeite(const QString &pfad, const QString &name)
{
    const int wurzel = Wurzel(pfad, name);
    if (wurzel < 1)
        return 0;
    const int innen = zahl(pfad,
                           QStringLiteral("SELECT count(*) FROM dbstat WHERE name = ? AND "
                                          "pageno = ? AND pagetype = 'internal'"),
                           {name, wurzel}, nullptr);
    return innen ? wurzel : 0;
}

int Seitenzahl(const QString &pfad)
{
    const int groesse = groesseAusKopf(pfad);
    return groesse ? int(QFileInfo(pfad).size() / groesse) : 0;
}

std::vector<std::vector<int>> Ketten(const QString &pfad, const QString &name)
{
    // An overflow page's path is its cell's page path, "+", and its place in the chain.
    std::map<QString, std::map<int, int>> ketten;
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
    gb::RowSet rs = db->SQLSelect(
        QStringLiteral("SELECT path, pageno FROM dbstat WHERE name = ? AND pagetype = 'overflow'"),
        {name});
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const QString weg = rs.Value(0).toString();
        const qsizetype plus = weg.lastIndexOf(QLatin1Char('+'));
        ketten[weg.left(plus)][weg.mid(plus + 1).toInt(nullptr, 16)] = rs.Value(1).toInt();
    }
    rs.Close();
    db->Close();
    std::vector<std::vector<int>> out;
    for (const auto &[zelle, seiten] : ketten) {
        out.emplace_back();
        for (const auto &[stelle, seite] : seiten)
            out.back().push_back(seite);
    }
    return out;
}

Schaden Seiten(const QString &pfad, const std::vector<int> &seiten, Fuellung art, quint32 saat)
{
    Schaden s;
    const int groesse = groesseAusKopf(pfad);
    if (groesse < 512) {
        s.fehler = QStringLiteral("%1: no page size in the header").arg(pfad);
        return s;
    }
    for (const int seite : seiten) {
        if (seite < 1) {
            s.fehler = QStringLiteral("no such page: %1").arg(seite);
            return s;
        }
        // Page 1 keeps the file's header: without it nothing reads the file at all.
        QByteArray bytes = fuellung(groesse, art, saat + quint32(seite));
        if (seite == 1)
            bytes = bytes.mid(100);
        s.fehler = schreibe(pfad, seite, groesse, seite == 1 ? 100 : 0, bytes);
        if (!s.ok())
            return s;
        s.seiten.push_back(seite);
    }
    return s;
}

Schaden Innen(const QString &pfad, const QString &name, Fuellung art, quint32 saat)
{
    const int seite = InnenSeite(pfad, name);
    if (seite < 2) {
        Schaden s;
        s.fehler = QStringLiteral("%1 has no interior page").arg(name);
        return s;
    }
    return Seiten(pfad, {seite}, art, saat);
}

Schaden Blatt(const QString &pfad, const QString &name, Welche welche, Fuellung art, quint32 saat)
{
    const int seite = BlattSeite(pfad, name, QStringLiteral("leaf"), welche);
    if (seite < 2) {
        Schaden s;
        s.fehler = QStringLiteral("%1 has no leaf page").arg(name);
        return s;
    }
    return Seiten(pfad, {seite}, art, saat);
}

Schaden Schema(const QString &pfad, Fuellung art, quint32 saat)
{
    return Seiten(pfad, {1}, art, saat);
}

Schaden Kuerze(const QString &pfad, int seiten)
{
    Schaden s;
    const int groesse = groesseAusKopf(pfad);
    const int alle = Seitenzahl(pfad);
    if (groesse < 512 || seiten < 1 || seiten >= alle) {
        s.fehler = QStringLiteral("%1 pages cannot be cut from %2").arg(seiten).arg(alle);
        return s;
    }
    QFile f(pfad);
    if (!f.resize(qint64(alle - seiten) * groesse)) {
        s.fehler = f.errorString();
        return s;
    }
    for (int seite = alle - seiten + 1; seite <= alle; ++seite)
        s.seiten.push_back(seite);
    return s;
}

Schaden KuerzeAnteil(const QString &pfad, double anteil)
{
    return Kuerze(pfad, std::max(1, int(std::lround(Seitenzahl(pfad) * anteil))));
}

Schaden Seitengroesse(const QString &pfad, int groesse)
{
    Schaden s;
    if (groesse < 512 || groesse > 65536) {
        s.fehler = QStringLiteral("no page size: %1").arg(groesse);
        return s;
    }
    const int feld = groesse == 65536 ? 1 : groesse;
    s.fehler = schreibe(pfad, 1, 0, 16, grossEndian(quint32(feld), 2));
    return s;
}

Schaden Kopfseiten(const QString &pfad, quint32 seiten)
{
    Schaden s;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        s.fehler = f.errorString();
        return s;
    }
    const QByteArray kopf = f.read(100);
    f.close();
    if (kopf.size() < 100) {
        s.fehler = QStringLiteral("%1: no header").arg(pfad);
        return s;
    }
    s.fehler = schreibe(pfad, 1, 0, 28, grossEndian(seiten, 4));
    // Valid for the change counter as it is.
    if (s.ok())
        s.fehler = schreibe(pfad, 1, 0, 92, kopf.mid(24, 4));
    return s;
}

int BlattMitKette(const QString &pfad, const QString &name)
{
    // An overflow page's path is its cell's page path, "+", and its place in the chain.
    std::map<QString, int> laenge;
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
    gb::RowSet rs = db->SQLSelect(
        QStringLiteral("SELECT path FROM dbstat WHERE name = ? AND pagetype = 'overflow'"), {name});
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const QString weg = rs.Value(0).toString();
        ++laenge[weg.left(weg.lastIndexOf(QLatin1Char('+')))];
    }
    rs.Close();
    const auto laengste = std::max_element(laenge.begin(), laenge.end(),
                                           [](auto &a, auto &b) { return a.second < b.second; });
    int seite = 0;
    if (laengste != laenge.end()) {
        // The cell's path is its page's, with the cell's place appended.
        const QString blatt = laengste->first.left(laengste->first.lastIndexOf(QLatin1Char('/')));
        rs = db->SQLSelect(QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND path = ? "
                                          "AND pagetype = 'leaf'"),
                           {name, blatt + QLatin1Char('/')});
        if (!rs.AfterLastRow())
            seite = rs.Value(0).toInt();
        rs.Close();
    }
    db->Close();
    return seite;
}

Schaden Zellzahl(const QString &pfad, int seite, int zahl)
{
    Schaden s;
    const int groesse = groesseAusKopf(pfad);
    if (groesse < 512 || seite < 2 || zahl < 0 || zahl > 65535) {
        s.fehler = QStringLiteral("no count %1 on page %2").arg(zahl).arg(seite);
        return s;
    }
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(seite - 1) * groesse)) {
        s.fehler = f.errorString();
        return s;
    }
    const QByteArray kopf = f.read(8);
    f.close();
    if (kopf.size() != 8 || (kopf.at(0) != '\x0d' && kopf.at(0) != '\x0a')) {
        s.fehler = QStringLiteral("page %1 is no leaf").arg(seite);
        return s;
    }
    if (zahl == 0) {
        int inhalt = (uchar(kopf.at(5)) << 8) | uchar(kopf.at(6));
        if (inhalt == 0)
            inhalt = 65536;
        zahl = (inhalt - 8) / 2 + 1;
    }
    s.fehler = schreibe(pfad, seite, groesse, 3, grossEndian(quint32(zahl), 2));
    return s;
}

Schaden Fehlgeleitet(const QString &pfad, int von, int auf)
{
    Schaden s;
    const int groesse = groesseAusKopf(pfad);
    if (groesse < 512 || von < 2 || auf < 2 || von == auf) {
        s.fehler = QStringLiteral("page %1 cannot be copied over page %2").arg(von).arg(auf);
        return s;
    }
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(von - 1) * groesse)) {
        s.fehler = f.errorString();
        return s;
    }
    const QByteArray bytes = f.read(groesse);
    f.close();
    if (bytes.size() != groesse) {
        s.fehler = QStringLiteral("page %1 is past the end of the file").arg(von);
        return s;
    }
    s.fehler = schreibe(pfad, auf, groesse, 0, bytes);
    if (s.ok()) {
        s.seiten.push_back(auf);
        s.von = von;
    }
    return s;
}

Schaden Fehlgeleitet(const QString &pfad, const QString &von, Welche welcheVon, const QString &auf,
                     Welche welcheAuf)
{
    return Fehlgeleitet(pfad, BlattSeite(pfad, von, QStringLiteral("leaf"), welcheVon),
                        BlattSeite(pfad, auf, QStringLiteral("leaf"), welcheAuf));
}

Schaden Vertauscht(const QString &pfad, const QString &tabelle, const QString &spalte)
{
    Schaden s;
    // The two values: the first two rows whose values of the column are of the same length.
    QByteArray werte[2];
    try {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
        gb::RowSet rs = db->SQLSelect(
            QStringLiteral("SELECT a.%2, b.%2 FROM %1 a JOIN %1 b ON length(a.%2) = length(b.%2) "
                           "AND a.rowid < b.rowid WHERE length(a.%2) > 0 ORDER BY a.rowid LIMIT 1")
                .arg(tabelle, spalte));
        if (!rs.AfterLastRow())
            for (int i = 0; i < 2; ++i)
                werte[i] = rs.Value(i).toByteArray();
        rs.Close();
        db->Close();
    } catch (const gb::DBFehler &e) {
        s.fehler = e.message();
        return s;
    }
    if (werte[0].isEmpty()) {
        s.fehler = QStringLiteral("%1 holds no two values of %2 of the same length")
                       .arg(tabelle, spalte);
        return s;
    }
    const int groesse = groesseAusKopf(pfad);
    QFile f(pfad);
    if (groesse < 512 || !f.open(QIODevice::ReadOnly)) {
        s.fehler = f.errorString();
        return s;
    }
    const QByteArray datei = f.readAll();
    f.close();
    // Each value's chain and the place in it of the page that holds the bytes from its middle.
    const std::vector<std::vector<int>> ketten = Ketten(pfad, tabelle);
    const auto finde = [&](const QByteArray &wert, size_t &kette, size_t &stelle) {
        // A few bytes that lie on one page: near the middle, off a page's edge.
        for (const qsizetype von : {wert.size() / 2, wert.size() / 2 + 1000}) {
            const QByteArray mitte = wert.mid(von, 32);
            for (kette = 0; kette < ketten.size(); ++kette)
                for (stelle = 0; stelle < ketten[kette].size(); ++stelle)
                    if (datei.mid(qint64(ketten[kette][stelle] - 1) * groesse + 4, groesse - 4)
                            .contains(mitte))
                        return true;
        }
        return false;
    };
    size_t ka = 0, sa = 0, kb = 0, sb = 0;
    if (!finde(werte[0], ka, sa) || !finde(werte[1], kb, sb) || sa >= ketten[kb].size()) {
        s.fehler = QStringLiteral("no page in the middle of both values of %1").arg(spalte);
        return s;
    }
    const int auf = ketten[ka][sa];
    const QByteArray bytes = datei.mid(qint64(ketten[kb][sa] - 1) * groesse + 4, groesse - 4);
    s.fehler = schreibe(pfad, auf, groesse, 4, bytes);
    if (s.ok()) {
        s.seiten.push_back(auf);
        s.wieGelesen = true;
    }
    return s;
}

Schaden Zeiger(const QString &pfad, int seite, int auf)
{
    Schaden s;
    const int groesse = groesseAusKopf(pfad);
    if (groesse < 512 || seite < 2 || auf < 1) {
        s.fehler = QStringLiteral("page %1 cannot point at page %2").arg(seite).arg(auf);
        return s;
    }
    s.fehler = schreibe(pfad, seite, groesse, 0, grossEndian(quint32(auf), 4));
    if (s.ok())
        s.seiten.push_back(seite);
    return s;
}

Schaden Bildende(const QString &pfad, const QString &tabelle, const QString &spalte)
{
    Schaden s;
    QByteArray wert;
    try {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
        wert = db->SelectWert(QStringLiteral("SELECT %2 FROM %1 WHERE length(%2) > 0 ORDER BY "
                                             "rowid LIMIT 1")
                                  .arg(tabelle, spalte))
                   .toByteArray();
        db->Close();
    } catch (const gb::DBFehler &e) {
        s.fehler = e.message();
        return s;
    }
    const int groesse = groesseAusKopf(pfad);
    QFile f(pfad);
    if (groesse < 512 || wert.size() < 64 || !f.open(QIODevice::ReadOnly)) {
        s.fehler = QStringLiteral("%1 holds no value of %2 to end otherwise").arg(tabelle, spalte);
        return s;
    }
    const QByteArray datei = f.readAll();
    f.close();
    const int jeSeite = groesse - uchar(datei.at(20)) - 4;
    // The value's last bytes among the bytes its chain holds, page after page.
    const QByteArray ende = wert.right(64);
    for (const std::vector<int> &kette : Ketten(pfad, tabelle)) {
        QByteArray bytes;
        for (const int seite : kette)
            bytes += datei.mid(qint64(seite - 1) * groesse + 4, jeSeite);
        const qsizetype lage = bytes.indexOf(ende);
        if (lage < 0)
            continue;
        for (qsizetype i = lage + ende.size() - 4; i < lage + ende.size(); ++i) {
            const int seite = kette[size_t(i / jeSeite)];
            s.fehler = schreibe(pfad, seite, groesse, 4 + i % jeSeite,
                                QByteArray(1, char(~bytes.at(i))));
            if (!s.ok())
                return s;
            if (std::find(s.seiten.begin(), s.seiten.end(), seite) == s.seiten.end())
                s.seiten.push_back(seite);
        }
        return s;
    }
    s.fehler = QStringLiteral("the end of %1 lies on no overflow page").arg(spalte);
    return s;
}

Schaden Fremd(const QString &pfad, const QString &anderes, const QString &name, Welche welche)
{
    Schaden s;
    const int groesse = groesseAusKopf(pfad);
    if (groesse < 512 || groesseAusKopf(anderes) != groesse) {
        s.fehler = QStringLiteral("%1 and %2 differ in their page size").arg(pfad, anderes);
        return s;
    }
    const int auf = BlattSeite(pfad, name, QStringLiteral("leaf"), welche);
    if (auf < 2) {
        s.fehler = QStringLiteral("%1 has no such leaf").arg(name);
        return s;
    }
    // A table's leaf of the other file that holds the same row IDs, as the pages above it
    // expect them; an index's in the same place.
    int von = BlattSeite(anderes, name, QStringLiteral("leaf"), welche);
    if (const auto eigene = rowids(seite(pfad, auf, groesse))) {
        von = 0;
        for (const int b : blaetter(anderes, name))
            if (rowids(seite(anderes, b, groesse)) == eigene)
                von = b;
    }
    const QByteArray bytes = von < 2 ? QByteArray() : seite(anderes, von, groesse);
    if (bytes.size() != groesse) {
        s.fehler = QStringLiteral("%1 has no leaf of %2 that fits").arg(anderes, name);
        return s;
    }
    s.fehler = schreibe(pfad, auf, groesse, 0, bytes);
    if (s.ok())
        s.seiten.push_back(auf);
    return s;
}

Schaden ErsterWert(const QString &pfad, const QString &name, const QByteArray &alt,
                   const QByteArray &neu)
{
    Schaden s;
    const int groesse = groesseAusKopf(pfad);
    if (groesse < 512 || alt.size() != neu.size() || alt.isEmpty()) {
        s.fehler = QStringLiteral("%1 cannot be written as %2 in place")
                       .arg(QString::fromUtf8(alt), QString::fromUtf8(neu));
        return s;
    }
    std::vector<int> seiten;
    try {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
        gb::RowSet rs = db->SQLSelect(QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND "
                                                     "pagetype IN ('leaf', 'internal') ORDER BY "
                                                     "pageno"),
                                      {name});
        for (; !rs.AfterLastRow(); rs.MoveNext())
            seiten.push_back(rs.Value(0).toInt());
        rs.Close();
        db->Close();
    } catch (const gb::DBFehler &e) {
        s.fehler = e.message();
        return s;
    }
    // The serial type of a text as long as alt.
    const quint64 typ = 13 + 2 * quint64(alt.size());
    for (const int nr : seiten) {
        QByteArray bytes = seite(pfad, nr, groesse);
        const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
        const qsizetype n = bytes.size();
        const qsizetype kopf = nr == 1 ? 100 : 0;
        const auto varint = [&](qsizetype &i, quint64 &v) { return liesVarint(p, n, i, v); };
        if (n != groesse || kopf + 12 > n)
            continue;
        // Index pages (interior 2, leaf 10) and leaves of table rows (13): a table's interior
        // page holds no records.
        const uchar art = p[kopf];
        if (art != 2 && art != 10 && art != 13)
            continue;
        const qsizetype zeiger = kopf + (art == 2 ? 12 : 8);
        const int zellen = (p[kopf + 3] << 8) | p[kopf + 4];
        bool geschrieben = false;
        for (int z = 0; z < zellen && zeiger + 2 * z + 1 < n; ++z) {
            qsizetype i = (p[zeiger + 2 * z] << 8) | p[zeiger + 2 * z + 1];
            if (art == 2)
                i += 4; // the child's page
            quint64 laenge = 0, rowid = 0, kopfLaenge = 0, erster = 0;
            if (!varint(i, laenge) || (art == 13 && !varint(i, rowid)))
                continue;
            const qsizetype satz = i;
            if (!varint(i, kopfLaenge) || !varint(i, erster) || erster != typ
                || satz + qsizetype(kopfLaenge) + alt.size() > n)
                continue;
            const qsizetype wert = satz + qsizetype(kopfLaenge);
            if (QByteArrayView(bytes.constData() + wert, alt.size()) != alt)
                continue;
            bytes.replace(wert, neu.size(), neu);
            p = reinterpret_cast<const uchar *>(bytes.constData());
            geschrieben = true;
        }
        if (!geschrieben)
            continue;
        s.fehler = schreibe(pfad, nr, groesse, 0, bytes);
        if (!s.ok())
            return s;
        s.seiten.push_back(nr);
    }
    if (s.seiten.empty())
        s.fehler
            = QStringLiteral("no record of %1 holds %2 first").arg(name, QString::fromUtf8(alt));
    return s;
}

QStringList FremdeTabellen()
{
    return {QStringLiteral("Modelle"),     QStringLiteral("Historie"),
            QStringLiteral("ErsatzTeile"), QStringLiteral("Lebenslauf"),
            QStringLiteral("Funktionen"),  QStringLiteral("Zugbildung"),
            QStringLiteral("Dokumente")};
}

std::vector<Fall> Faelle(bool seiteEins, const QString &anderes)
{
    const auto s = [](const char *t) { return QString::fromLatin1(t); };
    const auto s_ = s;
    // The models' chains of large values: the long note's (stored last, the shortest) or the
    // two large pictures' of the model stored before it.
    const auto kette = [=](const QString &p, bool notiz) {
        std::vector<std::vector<int>> k = Ketten(p, s("Modelle"));
        std::sort(k.begin(), k.end(),
                  [](const auto &a, const auto &b) { return a.size() < b.size(); });
        return k.empty() ? std::vector<int> {0} : notiz ? k.front() : k.back();
    };
    const auto innen = [=](const char *name, Fuellung art) {
        return [=](const QString &p) { return Innen(p, s(name), art); };
    };
    std::vector<Fall> faelle = {
        {"the models' root page, random bytes", "modelle-wurzel",
         innen("Modelle", Fuellung::Zufall)},
        {"the history's root page, zeros", "historie-wurzel", innen("Historie", Fuellung::Nullen)},
        {"the life-log's root page, read as a leaf", "lebenslauf-wurzel",
         innen("Lebenslauf", Fuellung::Blatt)},
        {"the categories' root page, random bytes", "kategorien-wurzel",
         innen("Kategorien", Fuellung::Zufall)},
        {"the decoder functions' root page, zeros", "funktionen-wurzel",
         innen("Funktionen", Fuellung::Nullen)},
        {"the list index's root page, random bytes", "liste-wurzel",
         innen("ModelleListe", Fuellung::Zufall)},
        {"the history's and the life-log's root pages", "zwei-wurzeln",
         [=](const QString &p) {
             return Seiten(p, {InnenSeite(p, s("Historie")), InnenSeite(p, s("Lebenslauf"))},
                           Fuellung::Zufall, 5);
         }},
        {"a leaf of train members over the decoder functions' first leaf", "zug-auf-funktionen",
         [=](const QString &p) {
             return Fehlgeleitet(p, s("Zugbildung"), Welche::Erste, s("Funktionen"), Welche::Erste);
         }},
        {"a leaf of the life-log over the history's second leaf", "leben-auf-historie",
         [=](const QString &p) {
             return Fehlgeleitet(p, s("Lebenslauf"), Welche::Zweite, s("Historie"), Welche::Zweite);
         }},
        {"the file cut by one page", "eine-seite-kuerzer",
         [](const QString &p) { return Kuerze(p, 1); }},
        {"the file cut by 22 % of its pages", "22-prozent-kuerzer",
         [](const QString &p) { return KuerzeAnteil(p, 0.22); }},
        {"a leaf of train members moved over the decoder functions' first leaf", "zug-verschoben",
         [=](const QString &p) {
             Schaden s = Fehlgeleitet(p, s_("Zugbildung"), Welche::Erste, s_("Funktionen"),
                                      Welche::Erste);
             if (s.ok())
                 s += Seiten(p, {s.von});
             return s;
         }},
        {"a leaf of history entries moved over the decoder functions' first leaf",
         "historie-verschoben",
         [=](const QString &p) {
             Schaden s
                 = Fehlgeleitet(p, s_("Historie"), Welche::Zweite, s_("Funktionen"), Welche::Erste);
             if (s.ok())
                 s += Seiten(p, {s.von});
             return s;
         }},
        {"the last page of a long note, random bytes", "notiz-ende",
         [=](const QString &p) { return Seiten(p, {kette(p, true).back()}); }},
        {"the last page of a long note, zeros", "notiz-ende-nullen",
         [=](const QString &p) { return Seiten(p, {kette(p, true).back()}, Fuellung::Nullen); }},
        {"the last page of a long note over a picture's last page", "notiz-auf-bild",
         [=](const QString &p) {
             return Fehlgeleitet(p, kette(p, true).back(), kette(p, false).back());
         }},
        {"the same with a leaf of models", "notiz-auf-bild-und-blatt",
         [=](const QString &p) {
             Schaden s = Fehlgeleitet(p, kette(p, true).back(), kette(p, false).back());
             if (s.ok())
                 s += Seiten(
                     p, {BlattSeite(p, s_("Modelle"), QStringLiteral("leaf"), Welche::Zweite)});
             return s;
         }},
        {"a leaf of models with a leaf of the list's index", "modelle-und-liste",
         [=](const QString &p) {
             return Seiten(p, {BlattSeite(p, s("Modelle")), BlattSeite(p, s("ModelleListe"))});
         }},
        {"a middle page of a JPEG over another's of the same length", "jpeg-seite-vertauscht",
         [=](const QString &p) { return Vertauscht(p, s("Modelle"), s("Bild1JPEG")); }},
        {"a middle page of a PNG over another's of the same length", "png-seite-vertauscht",
         [=](const QString &p) { return Vertauscht(p, s("Modelle"), s("Bild1PNG")); }},
        // Its chain whole and its last page sound: only its last bytes tell.
        {"the end of a PNG written over", "png-ende",
         [=](const QString &p) { return Bildende(p, s("Modelle"), s("Bild1PNG")); }},
        // The later chain runs on into the earlier one's pages, whose value is read whole.
        {"a page of a picture pointing into an earlier model's long note", "bild-in-notiz",
         [=](const QString &p) {
             const std::vector<int> notiz = kette(p, true);
             return Zeiger(p, kette(p, false).front(), notiz.size() > 1 ? notiz[1] : 0);
         }},
        // Entries of another shape than the key's, as many as the train members: no preset
        // value of a higher row ID is among them.
        {"leaves of two indexes of train members over the preset values' two indexes of their key",
         "zug-auf-vorgaben-schluessel",
         [=](const QString &p) {
             Schaden s = Fehlgeleitet(p, s_("ZugbildungMT"), Welche::Erste, s_("VorgabewerteID"),
                                      Welche::Erste);
             if (s.ok())
                 s += Fehlgeleitet(p, s_("ZugbildungMD"), Welche::Erste,
                                   s_("sqlite_autoindex_Vorgabewerte_1"), Welche::Erste);
             return s;
         }},
    };
    const auto groesse
        = [](int g) { return [g](const QString &p) { return Seitengroesse(p, g); }; };
    const auto zellen = [=](int zahl) {
        return [=](const QString &p) { return Zellzahl(p, BlattMitKette(p, s("Modelle")), zahl); };
    };
    faelle.insert(
        faelle.end(),
        {
            {"the header's page size written as 4096", "seitengroesse-4096", groesse(4096)},
            {"the header's page size written as 1024", "seitengroesse-1024", groesse(1024)},
            {"the header's page size written as 65536", "seitengroesse-65536", groesse(65536)},
            {"the header's count of pages half the file's", "seitenzahl-haelfte",
             [](const QString &p) { return Kopfseiten(p, quint32(Seitenzahl(p) / 2)); }},
            {"the header's count of pages 2", "seitenzahl-2",
             [](const QString &p) { return Kopfseiten(p, 2); }},
            {"the header's count of pages past the file's end", "seitenzahl-gross",
             [](const QString &p) { return Kopfseiten(p, quint32(Seitenzahl(p) * 2)); }},
            {"the count of cells of the models' leaf with a picture written as 65535",
             "zellzahl-65535", zellen(65535)},
            {"the count of cells of the models' leaf with a picture past its pointers",
             "zellzahl-zu-gross", zellen(0)},
        });
    if (seiteEins)
        faelle.push_back({"page 1 behind its header, zeros", "seite-eins",
                          [](const QString &p) { return Schema(p); }});
    if (!anderes.isEmpty()) {
        // The names live as long as the cases: the list is made once.
        static std::vector<std::pair<std::string, std::string>> namen;
        if (namen.empty())
            for (const QString &t : FremdeTabellen())
                namen.emplace_back(QStringLiteral("a leaf of another collection's %1 over its own")
                                       .arg(t)
                                       .toStdString(),
                                   QStringLiteral("fremd-%1").arg(t.toLower()).toStdString());
        const QStringList tabellen = FremdeTabellen();
        for (qsizetype i = 0; i < tabellen.size(); ++i)
            faelle.push_back(
                {namen[size_t(i)].first.c_str(), namen[size_t(i)].second.c_str(),
                 [anderes, t = tabellen.at(i)](const QString &p) { return Fremd(p, anderes, t); }});
    }
    return faelle;
}

} // namespace Beschaedigung
