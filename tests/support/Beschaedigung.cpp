#include "support/Beschaedigung.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <map>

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

} // namespace

Schaden &Schaden::operator+=(const Schaden &anderer)
{
    seiten.insert(seiten.end(), anderer.seiten.cbegin(), anderer.seiten.cend());
    if (!von)
        von = anderer.von;
    if (fehler.isEmpty())
        fehler = anderer.fehler;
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

std::vector<Fall> Faelle(bool seiteEins)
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
    return faelle;
}

} // namespace Beschaedigung
