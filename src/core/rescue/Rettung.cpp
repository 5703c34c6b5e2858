#include "core/rescue/Rettung.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/rescue/RettungAbbild.h"
#include "core/rescue/RettungIntern.h"
#include "core/rescue/RettungsOrdner.h"
#include "core/schema/DBAnlegen.h"
#include "core/schema/DBSchema.h"
#include "core/schema/DBSchemaNummer.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Werkstatt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

namespace Rettung {

namespace {

using detail::Indexstand;
using detail::Tabellenstand;
using detail::Wert;
using detail::Zeile;

QString k(const char *s)
{
    return QString::fromLatin1(s);
}

bool gleich(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The kind of record a table holds, in the user's words.
QString art(const QString &tabelle)
{
    static const std::pair<const char *, const char *> arten[] = {
        {"Dokumente", QT_TRANSLATE_NOOP("Rettung", "documents")},
        {"Eingearbeitet", QT_TRANSLATE_NOOP("Rettung", "records of synchronization files read")},
        {"ErsatzTeile", QT_TRANSLATE_NOOP("Rettung", "spare parts")},
        {"Funktionen", QT_TRANSLATE_NOOP("Rettung", "decoder functions")},
        {"Geloescht", QT_TRANSLATE_NOOP("Rettung", "entries of the deletion log")},
        {"Historie", QT_TRANSLATE_NOOP("Rettung", "history entries")},
        {"Kategorien", QT_TRANSLATE_NOOP("Rettung", "categories")},
        {"Lebenslauf", QT_TRANSLATE_NOOP("Rettung", "life-log entries")},
        {"ListenAusgabe",
         QT_TRANSLATE_NOOP("Rettung", "list columns (set again as a new database has them)")},
        {"Modelle", QT_TRANSLATE_NOOP("Rettung", "models")},
        {"Voreinstellung", QT_TRANSLATE_NOOP("Rettung", "settings (back to their defaults)")},
        {"Vorgabewerte", QT_TRANSLATE_NOOP("Rettung", "preset values")},
        {"Zugbildung", QT_TRANSLATE_NOOP("Rettung", "train formation members")},
    };
    for (const auto &[name, text] : arten)
        if (gleich(tabelle, name))
            return QCoreApplication::translate("Rettung", text);
    return tabelle;
}

// The picture a picture column belongs to: its name without the format ("Bild2" of
// "Bild2PNG"), so that a picture kept in two formats counts once.
QString bildVon(const QString &spalte)
{
    for (const char *format : {"PNG", "JPEG"})
        if (spalte.endsWith(QLatin1String(format), Qt::CaseInsensitive))
            return spalte.left(spalte.size() - int(qstrlen(format)));
    return spalte;
}

QString text(const Wert &w)
{
    switch (w.typ) {
    case Wert::Typ::Text:
    case Wert::Typ::Blob:
        return QString::fromUtf8(w.bytes);
    case Wert::Typ::Ganz:
        return QString::number(w.ganz);
    case Wert::Typ::Gleit:
        return QString::number(w.gleit);
    case Wert::Typ::Null:
        break;
    }
    return QString();
}

// The bytes of the table's rows as their cells give them.
qint64 nutzlast(const Tabellenstand &t)
{
    qint64 n = 0;
    for (const Zeile &z : t.zeilen)
        n += z.zelle.laenge;
    return n;
}

gb::RohWert roh(const Wert &w)
{
    gb::RohWert r;
    switch (w.typ) {
    case Wert::Typ::Null:
        r.typ = gb::RohWert::Typ::Null;
        break;
    case Wert::Typ::Ganz:
        r.typ = gb::RohWert::Typ::Ganzzahl;
        r.ganz = w.ganz;
        break;
    case Wert::Typ::Gleit:
        r.typ = gb::RohWert::Typ::Gleitkomma;
        r.gleit = w.gleit;
        break;
    case Wert::Typ::Text:
        r.typ = gb::RohWert::Typ::Text;
        r.bytes = w.bytes;
        break;
    case Wert::Typ::Blob:
        r.typ = gb::RohWert::Typ::Blob;
        r.bytes = w.bytes;
        break;
    }
    return r;
}

// The pages of the new file kept in memory (kibibytes, as the library counts them negative):
// the indexes of a table written row by row stay there while it is written.
constexpr int ImSpeicher = -131072;

// While one lives, the new file keeps few of its pages in memory: where the library copies a
// table page by page, each page is appended where it goes and not needed again, and fresh
// memory for each costs more than writing it out.
class WenigImSpeicher
{
public:
    explicit WenigImSpeicher(gb::Datenbank &db)
        : m_db(db)
    {
        m_db.TryExecute(QStringLiteral("PRAGMA main.cache_size = -8192"));
    }
    ~WenigImSpeicher()
    {
        try {
            m_db.TryExecute(QStringLiteral("PRAGMA main.cache_size = %1").arg(ImSpeicher));
        } catch (const gb::DBFehler &) {
            // A stop ended the library's transaction: the statement that follows tells.
        }
    }
    WenigImSpeicher(const WenigImSpeicher &) = delete;
    WenigImSpeicher &operator=(const WenigImSpeicher &) = delete;

private:
    gb::Datenbank &m_db;
};

// Thrown out of the reading when the rescue is asked to stop.
struct Angehalten
{
};

// What the rescue wrote of one table.
struct Geschrieben
{
    std::vector<qint64> rowids; // ascending
    qint64 verloren = 0;

    bool Hat(qint64 rowid) const { return std::binary_search(rowids.begin(), rowids.end(), rowid); }
    // Calls jede with each entry of the index whose row was not written: both ascend.
    template<class F> void Fehlend(const detail::Indexstand &i, F jede) const
    {
        auto r = rowids.begin();
        for (const detail::Eintrag &e : i.eintraege) {
            while (r != rowids.end() && *r < e.rowid)
                ++r;
            if (r == rowids.end() || *r != e.rowid)
                jede(e);
        }
    }
};

// The columns of a table that the report looks at, by the file's columns, and its pictures,
// each with its columns (by the place among the columns written and in the file).
struct Merkmale
{
    int id = -1;
    int modellID = -1;
    int baureihe = -1;
    int aufschrift = -1;
    int artikelNummer = -1;
    std::vector<std::vector<std::pair<int, int>>> bilder;

    explicit Merkmale(const Tabellenstand &t)
    {
        if (!t.datei)
            return;
        const QStringList &s = t.datei->spalten;
        id = detail::Stelle(s, k("ID"));
        modellID = detail::Stelle(s, k("ModellID"));
        baureihe = detail::Stelle(s, k("Baureihe"));
        aufschrift = detail::Stelle(s, k("Aufschrift"));
        artikelNummer = detail::Stelle(s, k("ArtikelNummer"));
        QStringList namen;
        for (int p = 0; p < t.spalten.size(); ++p) {
            const DBSchema::Spalte *sp = t.programmSpalten[size_t(p)];
            if (!sp || !DBSchema::IstBild(*sp))
                continue;
            const QString bild = bildVon(sp->name).toLower();
            int b = int(namen.indexOf(bild));
            if (b < 0) {
                b = int(namen.size());
                namen << bild;
                bilder.emplace_back();
            }
            bilder[size_t(b)].emplace_back(p, detail::Stelle(s, sp->name));
        }
    }
};

class Retter
{
public:
    Retter(const detail::Leser &leser, gb::Datenbank &ziel, Stand &stand, qint64 gesamt)
        : m_leser(leser)
        , m_ziel(ziel)
        , m_stand(stand)
        , m_gesamt(std::max<qint64>(1, gesamt))
    {
    }

    void Angehaengt(bool ja) { m_angehaengt = ja; }

    // The table's rows into the new file: copied by the library as they are where the table
    // reads whole, else row by row as the pages hold them.
    void Schreibe(const Tabellenstand &t)
    {
        if (t.spalten.isEmpty())
            return;
        Geschrieben &g = m_geschrieben[t.programm->name];
        const Merkmale merkmale(t);
        if (!kopiereAusBild(t, merkmale, g) && !kopiere(t, merkmale, g))
            schreibeZeilen(t, merkmale, g);
    }

    // The tables that the library cannot copy from the file as it is, but whose rows the file
    // stores with the program's columns: an image of the file with the tree of each made whole
    // again, which the library copies from as from a sound file (Abbild). Attached as "bild".
    void BaueBild(const Seiten::Datei &datei)
    {
        auto bild = std::make_shared<Abbild::Bild>(datei);
        for (const Tabellenstand &t : m_leser.Tabellen()) {
            // A table that the library copies from the file with every index needs no image.
            QVector<DBSchema::Index> neu;
            if (t.spalten.isEmpty() || t.zeilen.empty() || !wieProgramm(t)
                || (t.ganz && m_angehaengt && kopierbar(t, neu) && neu.isEmpty()))
                continue;
            Umbau u;
            const Abbild::Bild::Marke marke = bild->Stand();
            if (baue(*bild, t, u))
                m_umbau.insert(t.programm->name, std::move(u));
            else
                bild->Zurueck(marke);
        }
        if (m_umbau.isEmpty())
            return;
        bild->Schliesse();
        try {
            gb::HaengeBildAn(m_ziel, k("bild"), bild);
            m_bildAngehaengt = true;
        } catch (const gb::DBFehler &e) {
            Debug::SchreibeDebug(QStringLiteral("Rettung: Abbild nicht angehängt: ") + e.message());
            m_umbau.clear();
        }
    }

    bool BildAngehaengt() const { return m_bildAngehaengt; }

    // While it lives, the bar moves with the library's steps through a copy of t (bytes of
    // rows), about as many a row and an entry as each, and a stop ends the copy.
    std::unique_ptr<gb::Schrittweise> schrittweise(const Tabellenstand &t, qint64 bytes)
    {
        qint64 eintraege = 0;
        for (const Indexstand &i : t.indexe)
            eintraege += qint64(i.eintraege.size());
        const qint64 schritte
            = std::max<qint64>(1, 8 * (qint64(t.zeilen.size()) + eintraege) / 4096);
        return std::make_unique<gb::Schrittweise>(
            m_ziel, [this, bytes, schritte, vorher = m_gelesen, schritt = qint64(0)]() mutable {
                schritt = std::min(schritt + 1, schritte);
                m_gelesen = vorher + bytes * schritt / schritte;
                zeige();
                return !m_stand.Angehalten();
            });
    }

    // The table copied by the library from the image: whether it was.
    bool kopiereAusBild(const Tabellenstand &t, const Merkmale &merkmale, Geschrieben &g)
    {
        const auto it = m_umbau.constFind(t.programm->name);
        if (!m_bildAngehaengt || it == m_umbau.cend())
            return false;
        const Umbau &u = it.value();
        const qint64 bytes = nutzlast(t);
        const qint64 vorher = m_gelesen;
        const auto schritte = schrittweise(t, bytes);
        // Its rows and the entries of each of its indexes, page by page.
        const bool kopiert = m_ziel.Tolerant([&] {
            const WenigImSpeicher wenig(m_ziel);
            m_ziel.SQLExecute(QStringLiteral("INSERT INTO main.") + t.programm->name
                              + QStringLiteral(" SELECT * FROM bild.") + t.programm->name);
        });
        if (!kopiert) {
            m_gelesen = vorher;
            if (m_stand.Angehalten())
                throw Angehalten();
            Debug::SchreibeDebug(QStringLiteral("Rettung: %1 nicht aus dem Abbild kopiert: %2")
                                     .arg(t.programm->name, m_ziel.ErrorMessage()));
            return false;
        }
        merkeAlle(t, merkmale, g, &u.art);
        g.verloren += u.verloren;
        m_gelesen = vorher + bytes;
        zeige();
        return true;
    }

    // The table copied by the library in one statement: whether it was.
    bool kopiere(const Tabellenstand &t, const Merkmale &merkmale, Geschrieben &g)
    {
        QVector<DBSchema::Index> neu;
        if (!t.ganz || !m_angehaengt || !kopierbar(t, neu))
            return false;
        const qint64 bytes = nutzlast(t);
        const qint64 vorher = m_gelesen;
        const auto schritte = schrittweise(t, bytes);
        // An index that does not agree with the rows is left out of the copy and made anew.
        const bool kopiert = m_ziel.Tolerant([&] {
            for (const DBSchema::Index &i : std::as_const(neu))
                m_ziel.SQLExecute(QStringLiteral("DROP INDEX main.") + i.name);
            {
                const WenigImSpeicher wenig(m_ziel);
                m_ziel.SQLExecute(QStringLiteral("INSERT INTO main.") + t.programm->name
                                  + QStringLiteral(" SELECT * FROM quelle.") + t.programm->name);
            }
            for (const DBSchema::Index &i : std::as_const(neu))
                m_ziel.SQLExecute(DBSchema::CreateIndex(*t.programm, i, gb::DBTyp::SQLite));
        });
        if (!kopiert) {
            m_gelesen = vorher;
            if (m_stand.Angehalten())
                throw Angehalten();
            Debug::SchreibeDebug(QStringLiteral("Rettung: %1 nicht kopiert: %2")
                                     .arg(t.programm->name, m_ziel.ErrorMessage()));
            return false;
        }
        merkeAlle(t, merkmale, g, nullptr);
        m_gelesen = vorher + bytes;
        zeige();
        return true;
    }

    // What the report needs of the rows written (art: how each was, none where each was copied
    // as the file holds it), in their order. Of a row copied as it is, its header tells its
    // pictures, and its ID's value is read: those are read in parts on several threads first.
    void merkeAlle(const Tabellenstand &t, const Merkmale &m, Geschrieben &g,
                   const std::vector<char> *art)
    {
        struct Kopiert
        {
            bool ja = false;
            bool nummer = false; // its ID is a number
            qint64 id = 0;
            int bilder = 0;
        };
        const size_t n = t.zeilen.size();
        std::vector<Kopiert> kopiert(n);
        const auto lies = [&](size_t von, size_t bis) {
            QByteArray puffer;
            Seiten::Kopf kopf;
            Wert id;
            for (size_t r = von; r < bis; ++r) {
                if (art && (*art)[r] != Umbau::SoWieInDatei)
                    continue;
                Kopiert &so = kopiert[r];
                so.ja = true;
                if (!kopfUndID(m, t.zeilen[r], puffer, kopf, id))
                    continue;
                if (id.typ == Wert::Typ::Text)
                    so.id = id.bytes.toLongLong(&so.nummer);
                // A picture counts once, in whichever of its formats it is stored.
                for (const auto &spalten : m.bilder)
                    for (const auto &[p, i] : spalten)
                        if (i >= 0 && size_t(i) < kopf.typen.size() && kopf.typen[size_t(i)] != 0) {
                            ++so.bilder;
                            break;
                        }
            }
        };
        constexpr size_t JeTeil = 8192;
        if (n <= JeTeil) {
            lies(0, n);
        } else {
            gb::Werkstatt werkstatt({QStringLiteral("rescue report"), 0, 0, {}});
            std::vector<std::pair<size_t, size_t>> teile;
            std::vector<gb::Zusage<gb::Erledigt>> zusagen;
            for (size_t von = 0; von < n; von += JeTeil) {
                const size_t bis = std::min(n, von + JeTeil);
                teile.emplace_back(von, bis);
                zusagen.push_back(werkstatt.Stelle([&lies, von, bis] { lies(von, bis); }));
            }
            for (size_t k = 0; k < teile.size(); ++k)
                // A part whose job failed is read here.
                if (!zusagen[k].Hole())
                    lies(teile[k].first, teile[k].second);
        }
        std::vector<Wert> werte;
        std::vector<int> fehlend;
        std::vector<int> verloren;
        Seiten::Kopf kopf;
        QStringList spalten {k("rowid")};
        spalten << t.spalten;
        std::vector<gb::RohWert> zeile(size_t(spalten.size()));
        const QStringList schluessel = t.programm->schluessel.split(QLatin1Char(','));
        for (size_t r = 0; r < n; ++r) {
            const Zeile &z = t.zeilen[r];
            if (const Kopiert &so = kopiert[r]; so.ja) {
                g.rowids.push_back(z.rowid);
                // The counter of the new file goes above every ID it holds.
                if (so.nummer)
                    m_hoechsteID = std::max(m_hoechsteID, so.id);
                m_bilder += so.bilder;
            } else if (art && (*art)[r] == Umbau::AusWerten) {
                const int w = m_leser.Werte(z, m_puffer, werte, &verloren, -1, &kopf);
                if (w >= 0 && fuelle(t, schluessel, z, werte, w, verloren, zeile, fehlend))
                    merke(t, m, z, g, werte, w, kopf, &zeile, &fehlend);
            }
        }
    }

    // The header of a row copied as it is and its ID's value (null where it has none); false
    // where it is no record.
    bool kopfUndID(const Merkmale &m, const Zeile &z, QByteArray &puffer, Seiten::Kopf &kopf,
                   Wert &id) const
    {
        id = Wert();
        if (z.AusIndexen()) {
            std::vector<Wert> werte;
            const int n = m_leser.Werte(z, puffer, werte, nullptr, -1, &kopf);
            if (m.id >= 0 && m.id < n)
                id = werte[size_t(m.id)];
            return n >= 0;
        }
        const Seiten::Datei &datei = m_leser.Karte().Datei();
        const auto nimm = [&](quint32 p) { return m_leser.Karte().GehoertZu(p, z.ort); };
        Seiten::Nutzlast n = datei.LiesNutzlast(z.zelle, puffer, nimm, 4096);
        if (!Seiten::LiesKopf(n.bytes, n.laenge, kopf)) {
            n = datei.LiesNutzlast(z.zelle, puffer, nimm);
            if (!Seiten::LiesKopf(n.bytes, n.laenge, kopf))
                return false;
        }
        if (m.id >= 0 && size_t(m.id) < kopf.typen.size()) {
            const quint64 typ = kopf.typen[size_t(m.id)];
            const qint64 ende = kopf.anfang[size_t(m.id)] + Seiten::WertLaenge(typ);
            if (ende > n.bytes.size() && n.bytes.size() < n.laenge)
                n = datei.LiesNutzlast(z.zelle, puffer, nimm, ende);
            if (ende <= n.bytes.size())
                id = Seiten::LiesWert(typ, n.bytes.data() + kopf.anfang[size_t(m.id)]);
        }
        return true;
    }

    // The rows one by one, as the pages hold them.
    void schreibeZeilen(const Tabellenstand &t, const Merkmale &merkmale, Geschrieben &g)
    {
        // Rows without pages of their own beyond the leaf: the table's indexes are made once
        // its rows are in, in one pass each, instead of an entry at a time in the order of the
        // rows. Rows that hold pictures keep the indexes made first: made afterwards, each would
        // read the rows again, pictures and all.
        const qint64 bytes = nutzlast(t);
        const bool indexeDanach
            = !t.zeilen.empty() && bytes / qint64(t.zeilen.size()) < KleineZeile;
        const QVector<DBSchema::Index> indexe = indexeDanach
            ? DBSchema::Indexe(*t.programm, gb::DBTyp::SQLite)
            : QVector<DBSchema::Index>();
        for (const DBSchema::Index &i : indexe)
            m_ziel.SQLExecute(QStringLiteral("DROP INDEX main.") + i.name);
        schreibeJedeZeile(t, merkmale, g);
        for (const DBSchema::Index &i : indexe)
            m_ziel.SQLExecute(DBSchema::CreateIndex(*t.programm, i, gb::DBTyp::SQLite));
    }

    // The mean bytes a row below which its table's indexes are made after its rows.
    static constexpr qint64 KleineZeile = 4096;

    void schreibeJedeZeile(const Tabellenstand &t, const Merkmale &merkmale, Geschrieben &g)
    {
        QStringList spalten {k("rowid")};
        spalten << t.spalten;
        gb::RohEinfuegen einfuegen(m_ziel, t.programm->name, spalten);
        std::vector<gb::RohWert> zeile(size_t(spalten.size()));
        std::vector<Wert> werte;
        std::vector<int> fehlend;
        QByteArray puffer;
        std::vector<int> verloren;
        Seiten::Kopf kopf;
        const QStringList schluessel = t.programm->schluessel.split(QLatin1Char(','));
        for (const Zeile &z : t.zeilen) {
            const int n = m_leser.Werte(z, puffer, werte, &verloren, -1, &kopf);
            if (n < 0 || !fuelle(t, schluessel, z, werte, n, verloren, zeile, fehlend)) {
                ++g.verloren;
                continue;
            }
            try {
                einfuegen.Zeile(zeile);
            } catch (const gb::DBFehler &e) {
                // Bytes that read as a row but break a rule of the table are not a row of it.
                Debug::SchreibeDebug(
                    QStringLiteral("Rettung: %1: %2").arg(t.programm->name, e.message()));
                ++g.verloren;
                continue;
            }
            merke(t, merkmale, z, g, werte, n, kopf, &zeile, &fehlend);
            fortschritt(z.AusIndexen() ? 0 : z.zelle.laenge);
        }
    }

    // The new file's row (rowid first) of the n values read of a row, those the reading lost
    // (verloren) null and in fehlend with the pictures that do not end as one: false where the
    // value of a key column (of schluessel) is lost. A column added to the table after the row
    // was stored is not among the values and null in the row, not lost.
    static bool fuelle(const Tabellenstand &t, const QStringList &schluessel, const Zeile &z,
                       const std::vector<Wert> &werte, int n, const std::vector<int> &verloren,
                       std::vector<gb::RohWert> &zeile, std::vector<int> &fehlend)
    {
        std::fill(zeile.begin(), zeile.end(), roh(Wert()));
        zeile[0] = roh(Wert {Wert::Typ::Ganz, z.rowid, 0, {}});
        fehlend.clear();
        const int dateiSpalten = std::min(int(t.nachSpalte.size()), n);
        for (int i = 0; i < dateiSpalten; ++i) {
            const int p = t.nachSpalte[size_t(i)];
            if (p < 0)
                continue;
            if (std::find(verloren.begin(), verloren.end(), i) != verloren.end()) {
                for (const QString &s : schluessel)
                    if (t.spalten.at(p).compare(s.trimmed(), Qt::CaseInsensitive) == 0)
                        return false;
                fehlend.push_back(p);
                continue;
            }
            const Wert &w = werte[size_t(i)];
            const DBSchema::Spalte *sp = t.programmSpalten[size_t(p)];
            if (sp && DBSchema::IstBild(*sp) && w.typ != Wert::Typ::Null
                && !detail::EndetWieBild(
                    sp->name,
                    w.bytes.last(std::min<qsizetype>(w.bytes.size(), detail::BildEnde)))) {
                fehlend.push_back(p);
                continue;
            }
            zeile[size_t(p) + 1] = roh(w);
        }
        return true;
    }

    // The list columns that could not be read, set again as a new database has them.
    void ErgaenzeListen()
    {
        QSet<int> da;
        gb::RowSet rs = m_ziel.SQLSelect(QStringLiteral("select Nummer from ListenAusgabe"));
        for (; !rs.AfterLastRow(); rs.MoveNext())
            da.insert(rs.Value(0).toInt());
        rs.Close();
        // New IDs above every one the file holds, from the counter of the file being made.
        const Hilfsroutinen::IDsAusSpeicher ausSpeicher(m_ziel);
        Hilfsroutinen::HebeUniqueID(m_ziel, m_hoechsteID);
        DBAnlegen::ListenInit(&m_ziel, [&](int nummer) { return !da.contains(nummer); });
    }

    qint64 Bilder() const { return m_bilder; }

    void SetzeStempel(bool stempeln)
    {
        if (stempeln) {
            DBAktualisieren::SetDBSchema(&m_ziel);
            DBAktualisieren::SetDBVersion(&m_ziel, StringUtils::GetProgVersion());
        }
    }

    void BaueIndexe()
    {
        for (const DBSchema::Tabelle &t : DBSchema::Tabellen())
            for (const DBSchema::Index &i : DBSchema::Indexe(t, gb::DBTyp::SQLite))
                m_ziel.SQLExecute(DBSchema::CreateIndex(t, i, gb::DBTyp::SQLite));
    }

    // What could not be read, as far as the damaged file's indexes and rows still tell it.
    void Vermisst(Bericht &b)
    {
        const Tabellenstand *modelle = m_leser.Tabelle(k("Modelle"));
        const Geschrieben &mg = m_geschrieben[k("Modelle")];
        // The models the indexes hold and the new file lacks, by what tells them apart.
        std::map<qint64, std::array<QString, 4>> fehlend; // id, class, label, item number
        bool gezaehlt = false;
        if (modelle && modelle->datei) {
            const Merkmale n(*modelle);
            QByteArray puffer;
            std::vector<Wert> werte;
            for (const Indexstand &i : modelle->indexe) {
                gezaehlt = gezaehlt || !i.eintraege.empty();
                mg.Fehlend(i, [&](const detail::Eintrag &e) {
                    auto &name = fehlend[e.rowid];
                    if (!m_leser.Eintragswerte(i, e, puffer, werte))
                        return;
                    for (size_t c = 0; c < i.spalten.size(); ++c) {
                        const int s = i.spalten[c];
                        const int feld = s < 0     ? -1
                            : s == n.id            ? 0
                            : s == n.baureihe      ? 1
                            : s == n.aufschrift    ? 2
                            : s == n.artikelNummer ? 3
                                                   : -1;
                        if (feld >= 0 && name[size_t(feld)].isEmpty())
                            name[size_t(feld)] = text(werte[c]);
                    }
                });
            }
        }
        QSet<QString> fehlendeIDs;
        int unbenannt = 0;
        for (const auto &[rowid, name] : fehlend) {
            if (!name[0].isEmpty())
                fehlendeIDs.insert(name[0]);
            if (name[1].trimmed().isEmpty() && name[2].trimmed().isEmpty()
                && name[3].trimmed().isEmpty() && name[0].isEmpty()) {
                ++unbenannt;
                continue;
            }
            b.modelleFehlend << ModellName(name[1], name[2], name[3], name[0]);
        }
        b.modelleFehlend.sort(Qt::CaseInsensitive);
        if (unbenannt)
            b.modelleFehlend << ResUnbenannt().replace(QStringLiteral("^1"),
                                                       QString::number(unbenannt));
        if (modelle && (modelle->seitenFehlen || mg.verloren) && !gezaehlt)
            b.sonstFehlend << ResUnbekannt().replace(QStringLiteral("^1"), art(k("Modelle")));

        // The records that could not be read, each with the model it belongs to (a spare part
        // by its history entry) as the table's index of models still tells it.
        QHash<QString, QString> eintragModell;
        bool eintraegeGelesen = false;
        const auto modellVonEintrag = [&](const QString &eintrag) {
            if (!eintraegeGelesen) {
                eintraegeGelesen = true;
                if (const Tabellenstand *h = m_leser.Tabelle(k("Historie"))) {
                    for (const auto &[modell, rowid, id] : jeModell(*h, "HistorieMD"))
                        eintragModell.insert(id, modell);
                    const Merkmale hm(*h);
                    std::vector<Wert> werte;
                    for (const Zeile &z : h->zeilen) {
                        const int n = m_leser.Werte(z, m_puffer, werte, nullptr, 4096);
                        if (hm.id >= 0 && hm.modellID >= 0 && n > std::max(hm.id, hm.modellID))
                            eintragModell.insert(text(werte[size_t(hm.id)]),
                                                 text(werte[size_t(hm.modellID)]));
                    }
                }
            }
            return eintragModell.value(eintrag);
        };
        QSet<QString> gezaehlteTabellen;
        const auto proModell = [&](const char *tabelle, const char *index) {
            gezaehlteTabellen.insert(k(tabelle).toLower());
            const Tabellenstand *t = m_leser.Tabelle(k(tabelle));
            if (!t)
                return;
            const Geschrieben &g = m_geschrieben[k(tabelle)];
            const bool teile = gleich(k(tabelle), "ErsatzTeile");
            // A spare part is shown with its history entry: one whose entry is lacking is lacking
            // for its model as well, though the new file holds its row.
            const std::map<QString, int> ohneEintrag
                = teile ? teileOhneEintrag(*t, g) : std::map<QString, int>();
            const qint64 fehlendInsgesamt = fehlendeZeilen(*t, g);
            if (fehlendInsgesamt == 0 && g.verloren == 0 && ohneEintrag.empty())
                return;
            std::map<QString, int> zahl;
            qint64 ohneModell = 0;
            qint64 zugeordnet = 0;
            for (const auto &[oben, rowid, id] : jeModell(*t, index)) {
                if (g.Hat(rowid))
                    continue;
                ++zugeordnet;
                const QString modell = teile ? modellVonEintrag(oben) : oben;
                ++zahl[modell];
            }
            for (const auto &[eintrag, n] : ohneEintrag)
                zahl[modellVonEintrag(eintrag)] += n;
            for (const auto &[modell, n] : zahl) {
                const QString was
                    = StringUtils::ErsetzeText(ResAnzahl(), QString::number(n), art(k(tabelle)));
                if (geschriebenesModell(modell))
                    m_mangel[modell].sonst << was;
                else if (!fehlendeIDs.contains(modell))
                    ohneModell += n;
                // A model that could not be read is named with its records.
            }
            ohneModell += std::max<qint64>(0, fehlendInsgesamt - zugeordnet) + g.verloren;
            sonst(b, *t, ohneModell);
        };
        proModell("Historie", "HistorieMD");
        proModell("ErsatzTeile", "ErsatzTeileHD");
        proModell("Lebenslauf", "LebenMD");
        proModell("Funktionen", "FunktionenMD");
        proModell("Zugbildung", "ZugbildungMD");
        proModell("Dokumente", "DokumenteMD");
        for (auto it = m_mangel.begin(); it != m_mangel.end(); ++it) {
            it->name = modellName(it.key());
            const QString zeile = MangelZeile(*it);
            b.modelleTeilweise << zeile;
            b.mangelJeModell.insert(it.key(), *it);
        }
        b.modelleTeilweise.sort(Qt::CaseInsensitive);

        for (const Tabellenstand &t : m_leser.Tabellen()) {
            if (gleich(t.programm->name, "Modelle")
                || gezaehlteTabellen.contains(t.programm->name.toLower()))
                continue;
            const Geschrieben &g = m_geschrieben[t.programm->name];
            sonst(b, t, fehlendeZeilen(t, g) + g.verloren);
        }
    }

    // The pictures written as they read though their decoder finds them damaged, a line for
    // each model: its own pictures by their number, those of its life-log entries and
    // documents counted.
    void Beschaedigt(Bericht &b)
    {
        std::map<QString, QStringList> jeModell;
        std::vector<Wert> werte;
        for (const char *tabelle : {"Modelle", "Lebenslauf", "Dokumente"}) {
            const Tabellenstand *t = m_leser.Tabelle(k(tabelle));
            if (!t || t->bildSchaeden.empty())
                continue;
            const Geschrieben &g = m_geschrieben[t->programm->name];
            const Merkmale m(*t);
            const bool modell = gleich(k(tabelle), "Modelle");
            const int spalte = modell ? m.id : m.modellID;
            std::map<QString, std::set<qint64>> eintraege; // by model, the records' row IDs
            for (const auto &[rowid, s] : t->bildSchaeden) {
                const auto z
                    = std::lower_bound(t->zeilen.begin(), t->zeilen.end(), rowid,
                                       [](const Zeile &a, qint64 r) { return a.rowid < r; });
                if (!g.Hat(rowid) || z == t->zeilen.end() || z->rowid != rowid)
                    continue;
                const int n = m_leser.Werte(*z, m_puffer, werte, nullptr, 4096);
                if (spalte < 0 || spalte >= n)
                    continue;
                const QString id = text(werte[size_t(spalte)]);
                if (!modell) {
                    eintraege[id].insert(rowid);
                    continue;
                }
                QString nummer
                    = bildVon(t->programmSpalten[size_t(t->nachSpalte[size_t(s)])]->name);
                nummer.remove(QStringLiteral("Bild"), Qt::CaseInsensitive);
                const QString was = ResBildBeschaedigt().replace(QStringLiteral("^1"), nummer);
                if (!jeModell[id].contains(was))
                    jeModell[id] << was;
            }
            for (const auto &[id, zeilen] : eintraege)
                jeModell[id] << StringUtils::ErsetzeText(
                    ResBilderBeschaedigt(), QString::number(zeilen.size()), art(t->programm->name));
        }
        for (const auto &[id, was] : jeModell)
            b.bilderBeschaedigt << modellName(id) + QStringLiteral(": ")
                    + was.join(QStringLiteral(", "));
        b.bilderBeschaedigt.sort(Qt::CaseInsensitive);
    }

private:
    // How a table goes into the image: its tree's root there, and how each of its rows (by its
    // place among the rows) is written.
    struct Umbau
    {
        enum Art : char { Nicht, SoWieInDatei, AusWerten };
        quint32 wurzel = 0;
        std::vector<char> art;
        qint64 verloren = 0; // rows without a key column, which are not written
    };

    // The most bytes of new pages the image takes for one table, mostly rows written anew
    // from their values (a picture that does not end as one is left out) and indexes made
    // anew: where a table needs more, its rows are written one by one instead.
    static constexpr qint64 GroessterUmbau = 512 * 1024 * 1024;

    // The table in the image: its tree where the file's reads whole, else one made over the
    // leaves whose every row is taken as the file holds it, the other rows on new leaves, as
    // their cells are or from their values; each index the file holds whole and as the rows are
    // as it is, any other made anew from the rows. False where it would take more than
    // GroessterUmbau, two rows hold one key or the rescue is stopped.
    bool baue(Abbild::Bild &bild, const Tabellenstand &t, Umbau &u)
    {
        const size_t n = t.zeilen.size();
        const Abbild::Bild::Marke marke = bild.Stand();
        const Seiten::Datei &datei = m_leser.Karte().Datei();
        // A row as the file holds it (Zeile::wieInDatei); page 1 is the image's own.
        const auto soWieInDatei = [&](size_t r) {
            const Zeile &z = t.zeilen[r];
            return z.ort.seite > 1 && (t.ganz ? !z.AusIndexen() : z.wieInDatei);
        };
        u.art.assign(n, Umbau::Nicht);
        QStringList spalten {k("rowid")};
        spalten << t.spalten;
        std::vector<gb::RohWert> zeile(size_t(spalten.size()));
        std::vector<Wert> werte;
        std::vector<int> fehlend;
        std::vector<int> verloren;
        QByteArray puffer;
        Seiten::Kopf kopf;
        const QStringList schluessel = t.programm->schluessel.split(QLatin1Char(','));
        if (t.ganz) {
            u.wurzel = t.datei->wurzel;
            std::fill(u.art.begin(), u.art.end(), Umbau::SoWieInDatei);
        } else {
            Abbild::Baum baum(bild);
            for (size_t r = 0; r < n;) {
                const Zeile &z = t.zeilen[r];
                if (r % 64 == 0 && (m_stand.Angehalten() || bild.NeueBytes(marke) > GroessterUmbau))
                    return false;
                if (soWieInDatei(r)) {
                    // A leaf whose rows are these, every one of them as it is, in their order.
                    const size_t zellen = z.ort.zelle == 0 ? blattZellen(datei, z.ort.seite) : 0;
                    bool blatt = zellen > 0 && r + zellen <= n;
                    for (size_t c = 0; blatt && c < zellen; ++c) {
                        const Zeile &y = t.zeilen[r + c];
                        blatt
                            = soWieInDatei(r + c) && y.ort.seite == z.ort.seite && y.ort.zelle == c;
                    }
                    if (blatt) {
                        baum.Blatt(z.ort.seite, t.zeilen[r + zellen - 1].rowid);
                        std::fill_n(u.art.begin() + qsizetype(r), zellen, Umbau::SoWieInDatei);
                        r += zellen;
                        continue;
                    }
                    baum.Zelle(z.rowid, Abbild::Bild::Zelle(z.zelle));
                    u.art[r++] = Umbau::SoWieInDatei;
                    continue;
                }
                const int m = m_leser.Werte(z, puffer, werte, &verloren, -1, &kopf);
                if (m < 0 || !fuelle(t, schluessel, z, werte, m, verloren, zeile, fehlend)) {
                    ++u.verloren;
                    ++r;
                    continue;
                }
                baum.Zelle(z.rowid, bild.Zelle(z.rowid, Abbild::Satz(zeile, 1)));
                u.art[r++] = Umbau::AusWerten;
            }
            u.wurzel = baum.Wurzel();
        }
        bild.Nenne("table", t.programm->name, t.programm->name, u.wurzel,
                   DBSchema::CreateTable(*t.programm, gb::DBTyp::SQLite));

        // The new file's indexes of the table: its key's, which the library names, and the
        // program's; each by its name, statement and columns (by their places in spalten).
        struct Neu
        {
            QString name;
            QString sql;
            std::vector<int> stellen; // in spalten
            std::vector<int> dateiStellen; // among the file's columns
            bool eindeutig = false;
            const Indexstand *datei = nullptr; // the file's, where it comes as it is
            // The file's index of that name and these columns, whatever the rest of it, and its
            // place among the table's indexes (Zeile::haeltSo): a row's entry there that holds
            // it in every column is its entry.
            const Indexstand *alt = nullptr;
            int platz = -1;
            std::vector<Abbild::Eintraege> eintraege; // in parts
        };
        std::vector<Neu> indexe;
        const auto gleich = [](const QStringList &a, const QStringList &b) {
            if (a.size() != b.size())
                return false;
            for (int c = 0; c < a.size(); ++c)
                if (a.at(c).trimmed().compare(b.at(c).trimmed(), Qt::CaseInsensitive) != 0)
                    return false;
            return true;
        };
        const auto dazu
            = [&](const QString &name, const QString &sql, const QStringList &s, bool eindeutig) {
                  Neu i;
                  i.name = name;
                  i.sql = sql;
                  i.eindeutig = eindeutig;
                  for (const QString &spalte : s) {
                      i.stellen.push_back(detail::Stelle(spalten, spalte.trimmed()));
                      i.dateiStellen.push_back(i.stellen.back() - 1);
                  }
                  // The file's index of that name holding these columns, read whole and as the rows
                  // are, comes as it is.
                  for (size_t k = 0; k < t.indexe.size(); ++k) {
                      const Indexstand &f = t.indexe[k];
                      if ((f.programm == nullptr) != sql.isNull()
                          || f.objekt->name.compare(name, Qt::CaseInsensitive) != 0
                          || !gleich(f.objekt->spalten, s))
                          continue;
                      i.alt = &f;
                      i.platz = k < 32 ? int(k) : -1;
                      if (f.stimmt)
                          i.datei = &f;
                  }
                  indexe.push_back(std::move(i));
              };
        gb::RowSet rs = m_ziel.SQLSelect(
            QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type = 'index' AND "
                           "tbl_name = ? COLLATE NOCASE AND sql IS NULL ORDER BY name"),
            {t.programm->name});
        for (; !rs.AfterLastRow(); rs.MoveNext())
            dazu(rs.Value(0).toString(), QString(), schluessel, true);
        rs.Close();
        for (const DBSchema::Index &p : DBSchema::Indexe(*t.programm, gb::DBTyp::SQLite))
            dazu(p.name, DBSchema::CreateIndex(*t.programm, p, gb::DBTyp::SQLite), p.spalten,
                 false);
        bool machen = false;
        for (const Neu &i : indexe) {
            if (i.datei)
                continue;
            if (std::find(i.stellen.begin(), i.stellen.end(), 0) != i.stellen.end()
                || std::find(i.stellen.begin(), i.stellen.end(), -1) != i.stellen.end())
                return false;
            machen = true;
        }
        // The entries of those made anew, from the rows as they are written: the rows in parts
        // on several threads, each part's entries its own; the file is only read.
        const auto erzeuge = [&](size_t von, size_t bis, std::vector<Abbild::Eintraege> &teil) {
            teil.assign(indexe.size(), Abbild::Eintraege());
            std::vector<gb::RohWert> zeile(size_t(spalten.size()));
            std::vector<gb::RohWert> eintrag;
            std::vector<Wert> werte;
            std::vector<int> fehlend;
            std::vector<int> verloren;
            QByteArray puffer;
            Seiten::Kopf kopf;
            std::vector<char> erledigt(indexe.size(), 0);
            for (size_t r = von; r < bis; ++r) {
                const Zeile &z = t.zeilen[r];
                if (r % 64 == 0 && m_stand.Angehalten())
                    return false;
                if (u.art[r] == Umbau::Nicht)
                    continue;
                if (u.art[r] == Umbau::AusWerten) {
                    const int m = m_leser.Werte(z, puffer, werte, &verloren, -1, &kopf);
                    fuelle(t, schluessel, z, werte, m, verloren, zeile, fehlend);
                    for (size_t k = 0; k < indexe.size(); ++k) {
                        if (indexe[k].datei)
                            continue;
                        eintrag.clear();
                        for (const int s : indexe[k].stellen)
                            eintrag.push_back(zeile[size_t(s)]);
                        eintrag.push_back(zeile[0]);
                        teil[k].Neu(eintrag);
                    }
                    continue;
                }
                // The file's entry where it holds the row as it is in every column.
                bool alle = true;
                for (size_t k = 0; k < indexe.size(); ++k) {
                    const Neu &i = indexe[k];
                    erledigt[k] = i.datei != nullptr;
                    if (erledigt[k] || i.platz < 0 || !z.verglichen
                        || !(z.haeltSo & (quint32(1) << i.platz))) {
                        alle = alle && erledigt[k];
                        continue;
                    }
                    const auto e = std::lower_bound(
                        i.alt->eintraege.begin(), i.alt->eintraege.end(), z.rowid,
                        [](const detail::Eintrag &a, qint64 r) { return a.rowid < r; });
                    if (e == i.alt->eintraege.end() || e->rowid != z.rowid)
                        return false;
                    const Seiten::Nutzlast alt
                        = datei.LiesNutzlast(e->zelle, puffer, [&](quint32 p) {
                              return m_leser.Karte().GehoertZu(p, e->ort);
                          });
                    if (!alt.Ganz())
                        return false;
                    teil[k].Neu(alt.bytes);
                    erledigt[k] = true;
                }
                if (alle)
                    continue;
                // Else as the record stores them: its header, and its bytes as far as the
                // columns reach.
                const auto nimm = [&](quint32 p) { return m_leser.Karte().GehoertZu(p, z.ort); };
                Seiten::Nutzlast satz = datei.LiesNutzlast(z.zelle, puffer, nimm, 4096);
                if (!Seiten::LiesKopf(satz.bytes, satz.laenge, kopf)) {
                    satz = datei.LiesNutzlast(z.zelle, puffer, nimm);
                    if (!Seiten::LiesKopf(satz.bytes, satz.laenge, kopf))
                        return false;
                }
                qint64 ende = 0;
                for (size_t k = 0; k < indexe.size(); ++k)
                    for (size_t c = 0; !erledigt[k] && c < indexe[k].dateiStellen.size(); ++c)
                        if (const auto s = size_t(indexe[k].dateiStellen[c]); s < kopf.typen.size())
                            ende = std::max(ende,
                                            kopf.anfang[s] + Seiten::WertLaenge(kopf.typen[s]));
                if (ende > satz.bytes.size())
                    satz = datei.LiesNutzlast(z.zelle, puffer, nimm, ende);
                if (ende > satz.bytes.size())
                    return false;
                for (size_t k = 0; k < indexe.size(); ++k)
                    if (!erledigt[k])
                        teil[k].Neu(kopf, satz.bytes.data(), indexe[k].dateiStellen, z.rowid);
            }
            return true;
        };
        if (machen) {
            constexpr size_t JeTeil = 8192;
            std::vector<std::pair<size_t, size_t>> teile;
            for (size_t von = 0; von < n; von += JeTeil)
                teile.emplace_back(von, std::min(n, von + JeTeil));
            std::vector<std::vector<Abbild::Eintraege>> ergebnisse(teile.size());
            std::vector<char> gut(teile.size(), 0);
            {
                gb::Werkstatt werkstatt({QStringLiteral("rescue index entries"), 0, 0, {}});
                std::vector<gb::Zusage<gb::Erledigt>> zusagen;
                for (size_t k = 0; k < teile.size(); ++k)
                    zusagen.push_back(werkstatt.Stelle([&, k] {
                        gut[k] = erzeuge(teile[k].first, teile[k].second, ergebnisse[k]);
                    }));
                for (size_t k = 0; k < teile.size(); ++k)
                    // A part whose job failed is made here.
                    if (!zusagen[k].Hole())
                        gut[k] = erzeuge(teile[k].first, teile[k].second, ergebnisse[k]);
            }
            if (std::find(gut.begin(), gut.end(), 0) != gut.end())
                return false;
            for (std::vector<Abbild::Eintraege> &teil : ergebnisse)
                for (size_t k = 0; k < indexe.size(); ++k)
                    indexe[k].eintraege.push_back(std::move(teil[k]));
        }
        for (Neu &i : indexe) {
            quint32 wurzel = i.datei ? i.datei->objekt->wurzel : 0;
            if (!i.datei) {
                wurzel = bild.Index(i.eintraege, i.eindeutig);
                i.eintraege = {};
                // Two rows of one key: the library keeps the one written first.
                if (wurzel == 0)
                    return false;
            }
            bild.Nenne("index", i.name, t.programm->name, wurzel, i.sql);
        }
        return bild.NeueBytes(marke) <= GroessterUmbau;
    }

    // How many cells the leaf of table rows nr holds, by its header and as its cells read;
    // 0 where it is none or the two do not agree.
    static size_t blattZellen(const Seiten::Datei &datei, quint32 nr)
    {
        const QByteArrayView b = datei.Bytes(nr);
        const std::optional<Seiten::Seite> s = datei.Lies(nr);
        if (nr < 2 || b.size() < 8 || !s || s->art != Seiten::Art::TabelleBlatt)
            return 0;
        const auto *p = reinterpret_cast<const uchar *>(b.data());
        const size_t zahl = (size_t(p[3]) << 8) | p[4];
        return zahl == s->zellen.size() ? zahl : 0;
    }

    // Whether the file stores the table's rows as the program does, column for column.
    static bool wieProgramm(const Tabellenstand &t)
    {
        const QVector<DBSchema::Spalte> folge
            = DBSchema::GespeicherteFolge(*t.programm, gb::DBTyp::SQLite);
        const Karte::Objekt &d = *t.datei;
        if (d.spalten.size() != folge.size())
            return false;
        for (int i = 0; i < folge.size(); ++i)
            if (d.spalten.at(i).compare(folge.at(i).name, Qt::CaseInsensitive) != 0
                || d.typen.value(i).compare(folge.at(i).typ, Qt::CaseInsensitive) != 0)
                return false;
        return true;
    }

    // Whether the library may copy the table's rows and index entries as they are: the file's
    // table is the program's column for column, and so is its key's index, which agrees with
    // the rows. neu gets the program's indexes that the copy has to make anew: the file lacks
    // them, defines them otherwise, or they do not agree with the rows.
    static bool kopierbar(const Tabellenstand &t, QVector<DBSchema::Index> &neu)
    {
        if (!wieProgramm(t))
            return false;
        bool schluessel = false;
        for (const Indexstand &i : t.indexe)
            if (!i.programm
                && i.objekt->name.startsWith(QLatin1String("sqlite_autoindex_"),
                                             Qt::CaseInsensitive))
                schluessel = schluessel || i.stimmt;
        if (!schluessel)
            return false;
        neu.clear();
        for (const DBSchema::Index &p : DBSchema::Indexe(*t.programm, gb::DBTyp::SQLite)) {
            const auto gleicheSpalten = [&](const Indexstand &i) {
                if (!i.programm || i.programm->name != p.name
                    || i.objekt->spalten.size() != p.spalten.size())
                    return false;
                for (int c = 0; c < p.spalten.size(); ++c)
                    if (i.objekt->spalten.at(c).compare(p.spalten.at(c), Qt::CaseInsensitive) != 0)
                        return false;
                return i.stimmt;
            };
            if (std::none_of(t.indexe.begin(), t.indexe.end(), gleicheSpalten))
                neu << p;
        }
        return true;
    }

    // The rows of the table that its indexes hold and the new file lacks.
    qint64 fehlendeZeilen(const Tabellenstand &t, const Geschrieben &g) const
    {
        std::vector<qint64> fehlend;
        for (const Indexstand &i : t.indexe)
            g.Fehlend(i, [&](const detail::Eintrag &e) { fehlend.push_back(e.rowid); });
        std::sort(fehlend.begin(), fehlend.end());
        return std::unique(fehlend.begin(), fehlend.end()) - fehlend.begin();
    }

    // The spare parts written (t, g) whose history entry the new file lacks, as far as the
    // indexes of the history tell that it was there: how many by the entry's ID.
    std::map<QString, int> teileOhneEintrag(const Tabellenstand &t, const Geschrieben &g)
    {
        std::map<QString, int> out;
        const Tabellenstand *h = m_leser.Tabelle(k("Historie"));
        const int id = h && h->datei ? detail::Stelle(h->datei->spalten, k("ID")) : -1;
        const int oben = t.datei ? detail::Stelle(t.datei->spalten, k("HistorieID")) : -1;
        if (id < 0 || oben < 0)
            return out;
        const Geschrieben &hg = m_geschrieben[k("Historie")];
        QSet<QString> fehlend;
        QByteArray puffer;
        std::vector<Wert> werte;
        for (const Indexstand &i : h->indexe) {
            const auto stelle = std::find(i.spalten.begin(), i.spalten.end(), id);
            if (stelle == i.spalten.end())
                continue;
            for (const detail::Eintrag &e : i.eintraege)
                if (!hg.Hat(e.rowid) && m_leser.Eintragswerte(i, e, puffer, werte))
                    fehlend.insert(text(werte[size_t(stelle - i.spalten.begin())]));
        }
        // An entry that the new file holds under another row ID is not lacking.
        for (const Zeile &z : h->zeilen)
            if (!fehlend.isEmpty() && hg.Hat(z.rowid)
                && m_leser.Werte(z, m_puffer, werte, nullptr, 4096) > id)
                fehlend.remove(text(werte[size_t(id)]));
        if (fehlend.isEmpty())
            return out;
        for (const Zeile &z : t.zeilen) {
            if (!g.Hat(z.rowid) || m_leser.Werte(z, m_puffer, werte, nullptr, 4096) <= oben)
                continue;
            const QString eintrag = text(werte[size_t(oben)]);
            if (fehlend.contains(eintrag))
                ++out[eintrag];
        }
        return out;
    }

    // The entries (the record above, the record's row ID and its own ID) of an index of two such
    // columns ("ModellID, ID"), as far as it can be read.
    std::vector<std::tuple<QString, qint64, QString>> jeModell(const Tabellenstand &t,
                                                               const char *index) const
    {
        std::vector<std::tuple<QString, qint64, QString>> out;
        const Indexstand *i = t.Index(index);
        if (!i || i->spalten.size() < 2)
            return out;
        QByteArray puffer;
        std::vector<Wert> werte;
        for (const detail::Eintrag &e : i->eintraege)
            if (m_leser.Eintragswerte(*i, e, puffer, werte))
                out.emplace_back(text(werte[0]), e.rowid, text(werte[1]));
        return out;
    }

    // Whether the model of that ID was written, from its rows, read once when first asked.
    bool geschriebenesModell(const QString &id)
    {
        if (!m_modelleGelesen) {
            m_modelleGelesen = true;
            if (const Tabellenstand *t = m_leser.Tabelle(k("Modelle"))) {
                const Merkmale m(*t);
                const Geschrieben &g = m_geschrieben[k("Modelle")];
                std::vector<Wert> werte;
                for (const Zeile &z : t->zeilen) {
                    const int n = m_leser.Werte(z, m_puffer, werte, nullptr, 4096);
                    if (m.id >= 0 && m.id < n && g.Hat(z.rowid))
                        m_modellZeile.insert(text(werte[size_t(m.id)]), &z);
                }
            }
        }
        return m_modellZeile.contains(id);
    }

    // The name of a model written, from its row.
    QString modellName(const QString &id)
    {
        if (const auto it = m_namen.constFind(id); it != m_namen.cend())
            return it.value();
        const Tabellenstand *t = m_leser.Tabelle(k("Modelle"));
        if (!t || !geschriebenesModell(id))
            return id;
        const Merkmale m(*t);
        std::vector<Wert> werte;
        const int n = m_leser.Werte(*m_modellZeile.value(id), m_puffer, werte, nullptr, 4096);
        const auto wert
            = [&](int i) { return i < 0 || i >= n ? QString() : text(werte[size_t(i)]); };
        return ModellName(wert(m.baureihe), wert(m.aufschrift), wert(m.artikelNummer), id);
    }

    void sonst(Bericht &b, const Tabellenstand &t, qint64 n)
    {
        const bool unbekannt = t.seitenFehlen
            && std::all_of(t.indexe.begin(), t.indexe.end(),
                           [](const Indexstand &i) { return i.eintraege.empty(); });
        if (unbekannt && n == 0)
            b.sonstFehlend << ResUnbekannt().replace(QStringLiteral("^1"), art(t.programm->name));
        else if (n > 0)
            b.sonstFehlend << StringUtils::ErsetzeText(ResAnzahl(), QString::number(n),
                                                       art(t.programm->name));
    }

    // What a row written tells the report: its key, its pictures, a model's name and what it
    // lacks, a history entry's model. werte holds its values by the file's columns (n of them,
    // the pictures' kinds in kopf); zeile the values written where it was written row by row,
    // fehlend the columns written it lacks.
    void merke(const Tabellenstand &t, const Merkmale &m, const Zeile &z, Geschrieben &g,
               const std::vector<Wert> &werte, int n, const Seiten::Kopf &kopf,
               const std::vector<gb::RohWert> *zeile, const std::vector<int> *fehlend = nullptr)
    {
        g.rowids.push_back(z.rowid);
        const auto wert = [&](int i) -> QString {
            return i < 0 || i >= n ? QString() : text(werte[size_t(i)]);
        };
        // The counter of the new file goes above every ID it holds.
        if (m.id >= 0 && m.id < n && werte[size_t(m.id)].typ == Wert::Typ::Text) {
            bool ok = false;
            const qint64 nummer = werte[size_t(m.id)].bytes.toLongLong(&ok);
            if (ok)
                m_hoechsteID = std::max(m_hoechsteID, nummer);
        }
        // A picture counts once, in whichever of its formats it is stored.
        for (const auto &spalten : m.bilder) {
            for (const auto &[p, i] : spalten) {
                const bool da = zeile
                    ? (*zeile)[size_t(p) + 1].typ != gb::RohWert::Typ::Null
                    : i >= 0 && size_t(i) < kopf.typen.size() && kopf.typen[size_t(i)] != 0;
                if (da) {
                    ++m_bilder;
                    break;
                }
            }
        }
        if (fehlend && !fehlend->empty() && gleich(t.programm->name, "Modelle")) {
            const QString id = wert(m.id);
            m_namen.insert(
                id, ModellName(wert(m.baureihe), wert(m.aufschrift), wert(m.artikelNummer), id));
            merkeMangel(t, z, id, *fehlend);
        }
    }

    void merkeMangel(const Tabellenstand &t, const Zeile &z, const QString &id,
                     const std::vector<int> &fehlend)
    {
        if (z.AusIndexen()) {
            m_mangel[id].sonst << ResAusIndex();
            return;
        }
        Bericht::Mangel &m = m_mangel[id];
        int felder = 0;
        for (const int p : fehlend) {
            const DBSchema::Spalte *s = t.programmSpalten[size_t(p)];
            if (s && DBSchema::IstBild(*s)) {
                QString nummer = bildVon(s->name);
                nummer.remove(QStringLiteral("Bild"), Qt::CaseInsensitive);
                const int n = nummer.toInt();
                if (n > 0 && !m.bilder.contains(n))
                    m.bilder << n;
            } else {
                ++felder;
            }
        }
        if (felder)
            m.sonst << ResFelder().replace(QStringLiteral("^1"), QString::number(felder));
    }

    void fortschritt(qint64 bytes)
    {
        m_gelesen += bytes;
        if (++m_zeilen % 64 == 0) {
            zeige();
            if (m_stand.Angehalten())
                throw Angehalten();
        }
    }

    void zeige() { m_stand.Setze(400 + 550 * std::min(m_gelesen, m_gesamt) / m_gesamt, 1000); }

    const detail::Leser &m_leser;
    gb::Datenbank &m_ziel;
    Stand &m_stand;
    const qint64 m_gesamt;
    bool m_angehaengt = false;
    bool m_bildAngehaengt = false;
    QHash<QString, Umbau> m_umbau; // by table
    QHash<QString, Geschrieben> m_geschrieben;
    QHash<QString, QString> m_namen; // model ID -> its name, of those that lack something
    QHash<QString, Bericht::Mangel> m_mangel; // model ID -> what it lacks
    QHash<QString, const Zeile *> m_modellZeile; // model ID -> its row written
    bool m_modelleGelesen = false;
    QByteArray m_puffer;
    qint64 m_hoechsteID = 0;
    qint64 m_bilder = 0;
    qint64 m_gelesen = 0;
    qint64 m_zeilen = 0;
};

// The schema number the file's settings hold, as the start reads it: SchemaUnbekannt where the
// row is not there once.
qint64 schemaVon(const detail::Leser &leser)
{
    const Tabellenstand *t = leser.Tabelle(k("Voreinstellung"));
    if (!t || !t->datei)
        return DBAktualisieren::SchemaUnbekannt;
    const int feld = detail::Stelle(t->datei->spalten, k("Feld"));
    const int nummer = detail::Stelle(t->datei->spalten, k("Nummer"));
    const int wert = detail::Stelle(t->datei->spalten, k("Wert"));
    QByteArray puffer;
    std::vector<Wert> werte;
    QStringList gefunden;
    for (const Zeile &z : t->zeilen) {
        const int n = leser.Werte(z, puffer, werte);
        if (feld < 0 || nummer < 0 || wert < 0 || n <= std::max({feld, nummer, wert}))
            continue;
        if (text(werte[size_t(feld)]) == QLatin1String("Schema")
            && text(werte[size_t(nummer)]) == QLatin1String("1"))
            gefunden << text(werte[size_t(wert)]);
    }
    return gefunden.size() == 1 ? DBAktualisieren::FuehrendeZahl(gefunden.front())
                                : DBAktualisieren::SchemaUnbekannt;
}

// Whether every table of the program is in the file with exactly its columns.
bool hatAufbau(const detail::Leser &leser)
{
    for (const Tabellenstand &t : leser.Tabellen()) {
        if (!t.datei || t.datei->wurzel == 0
            || t.datei->spalten.size() != t.programm->spalten.size())
            return false;
        for (const QString &s : t.datei->spalten)
            if (!t.programm->FindeSpalte(s))
                return false;
    }
    return true;
}

// Why the new file could not be made, in the user's words: a full disk, or a file or folder
// that cannot be written, by the rescue's text for them; any other failure as the library's,
// whose own words go to the details.
QString nichtGemacht(int code)
{
    switch (gb::UrsacheVon(code)) {
    case gb::Ursache::Voll:
    case gb::Ursache::NichtBeschreibbar:
        return ResNichtGeschrieben();
    case gb::Ursache::Anweisung:
    case gb::Ursache::Verbindung:
        break;
    }
    return ResBibliothekFehler();
}

} // namespace

void Stand::Setze(qint64 wert, qint64 maximum)
{
    const int p = maximum > 0 ? int(std::clamp<qint64>(wert * 1000 / maximum, 0, 1000)) : 0;
    m_promille.store(p);
    if (schritt)
        schritt(p);
}

void Entferne(const QString &datei)
{
    for (const char *rest : {"", "-journal", "-wal", "-shm"})
        QFile::remove(datei + QLatin1String(rest));
}

Bericht Rette(const QString &quelle, const QString &ziel, Stand *stand, Zweck zweck)
{
    Stand eigener;
    Stand &s = stand ? *stand : eigener;
    Bericht b;
    const QString name = QDir::toNativeSeparators(quelle);
    const auto nichtLesbar = [&](const QString &details) {
        b.fehler = ResNichtLesbar().replace(QStringLiteral("^1"), name);
        b.details = details;
        return b;
    };
    if (QFileInfo::exists(ziel)) {
        b.fehler = ResNichtGeschrieben();
        return b;
    }
    // A journal or write-ahead log beside the file holds what the library reads of it: the
    // pages are read from a copy into which the library has played them.
    QString lesen = quelle;
    std::unique_ptr<RettungsOrdner::Ordner> gespielt;
    if (RettungsOrdner::HatJournal(quelle)) {
        QString warum;
        try {
            gespielt = RettungsOrdner::MitJournal(quelle, lesen, warum);
        } catch (const gb::DBFehler &e) {
            return nichtLesbar(e.message());
        }
        if (!gespielt) {
            b.fehler = ResNichtGeschrieben();
            b.details = warum;
            return b;
        }
    }
    QString grund;
    const std::unique_ptr<Seiten::Datei> datei = Seiten::Datei::Oeffne(lesen, &grund);
    if (!datei)
        return nichtLesbar(grund);
    s.Setze(0, 1000);
    const auto weiter = [&] { return !s.Angehalten(); };
    const quint32 seiten = std::max<quint32>(1, datei->Anzahl());
    const Karte::Karte karte(*datei, weiter, [&](quint32 n) {
        s.Setze(300 * qint64(std::min(n, seiten)) / seiten, 1000);
    });
    if (s.Angehalten()) {
        b.angehalten = true;
        return b;
    }
    detail::Leser leser(karte, weiter);
    leser.Lies([&](int n) { s.Setze(300 + 100 * n / detail::Leser::Schritte, 1000); });
    if (s.Angehalten()) {
        b.angehalten = true;
        return b;
    }
    s.Setze(400, 1000);
    // The schema row may be what is damaged: a file with this program's tables is taken as one
    // of this program's schema. Where the list of tables itself is lost, only the settings'
    // own schema row tells that the rows found are this program's.
    const qint64 schema = schemaVon(leser);
    if (karte.Objekte().empty() && schema != DBAktualisieren::AktuellesSchema)
        return nichtLesbar(QString());
    b.schemaGeschaetzt = schema == DBAktualisieren::SchemaUnbekannt;
    if (schema != DBAktualisieren::AktuellesSchema && !(b.schemaGeschaetzt && hatAufbau(leser))) {
        b.fehler = ResAnderesSchema().replace(QStringLiteral("^1"), name);
        return b;
    }

    // How far the writing is, by the bytes of the rows written.
    qint64 zuSchreiben = 0;
    for (const Tabellenstand &t : leser.Tabellen())
        zuSchreiben += nutzlast(t);
    // The tables that read whole are copied by the library from the file as it is, where the
    // library reads the pages this reading does (a damaged header has it read others).
    bool kopieren = datei->WieBibliothek()
        && std::any_of(leser.Tabellen().begin(), leser.Tabellen().end(),
                       [](const Tabellenstand &t) { return t.ganz; });
    // The tables it cannot copy from the file, it copies from an image of the file.
    bool abbilden = true;
    gb::DatenbankPtr z;
    std::optional<Retter> retter;
    bool geschrieben = false;
    int code = 0; // the library's of the failure
    for (;;) {
        try {
            z = gb::Datenbank::OeffneSQLite(ziel, true);
        } catch (const gb::DBFehler &e) {
            b.fehler = nichtGemacht(e.code());
            b.details = e.message();
            Debug::SchreibeDebug(QStringLiteral("Rettung: neue Datei nicht angelegt: ")
                                 + e.message());
            Entferne(ziel);
            return b;
        }
        z->TryExecute(QStringLiteral("PRAGMA cache_size = %1").arg(ImSpeicher));
        // A copy that goes with the run need not wait for the disk.
        if (zweck == Zweck::Kopie)
            z->TryExecute(QStringLiteral("PRAGMA synchronous = OFF"));
        retter.emplace(leser, *z, s, zuSchreiben);
        bool angehaengt = false;
        try {
            if (kopieren) {
                try {
                    gb::HaengeLesendAn(*z, k("quelle"), lesen);
                    angehaengt = true;
                } catch (const gb::DBFehler &e) {
                    Debug::SchreibeDebug(QStringLiteral("Rettung: nicht angehängt: ")
                                         + e.message());
                }
            }
            retter->Angehaengt(angehaengt);
            gb::Transaktion tx(*z);
            // The indexes first: built afterwards, each would read every row, pictures and all,
            // again; and a table copied as it is takes its index entries with it.
            for (const DBSchema::Tabelle &t : DBSchema::Tabellen())
                z->SQLExecute(DBSchema::CreateTable(t, gb::DBTyp::SQLite));
            retter->BaueIndexe();
            if (abbilden)
                retter->BaueBild(*datei);
            for (const Tabellenstand &t : leser.Tabellen())
                retter->Schreibe(t);
            retter->ErgaenzeListen();
            // A database to go on with is this program's own making: with its stamp the
            // start's check of it, after the rescue's window, has nothing to write and so need
            // not read every page first (seconds on a large file).
            retter->SetzeStempel(b.schemaGeschaetzt || zweck == Zweck::Datenbank);
            if (s.Angehalten())
                throw Angehalten();
            geschrieben = tx.Commit();
            if (!geschrieben) {
                code = z->ErrorCode();
                b.details = z->ErrorMessage();
            }
        } catch (const gb::DBFehler &e) {
            // A stop within a statement ends it, and with it the library's transaction.
            b.angehalten = s.Angehalten();
            code = e.code();
            b.details = e.message();
        } catch (const Angehalten &) {
            b.angehalten = true;
        }
        const bool abgebildet = retter->BildAngehaengt();
        for (const auto &[name, ja] :
             {std::pair(k("quelle"), angehaengt), std::pair(k("bild"), abgebildet)}) {
            if (!ja)
                continue;
            try {
                gb::Abhaengen(*z, name);
            } catch (const gb::DBFehler &) {
                // Closing the connection lets the file go all the same.
            }
        }
        // Damage that the library met in the file or its image where this reading met none (its
        // bytes read otherwise the second time) bars every write of the library's transaction
        // after it: the new file is made again, every table written row by row from the pages
        // read.
        if (!(angehaengt || abgebildet) || geschrieben || b.angehalten
            || !Dialekt::IstSchaden(code))
            break;
        Debug::SchreibeDebug(QStringLiteral("Rettung: Kopie der Bibliothek trifft auf Schaden, "
                                            "alles Zeile für Zeile: ")
                             + b.details);
        z->Close();
        Entferne(ziel);
        kopieren = false;
        abbilden = false;
        code = 0;
        b.details.clear();
    }
    if (b.angehalten) {
        z->Close();
        Entferne(ziel);
        return b;
    }
    if (geschrieben) {
        try {
            const auto zahl = [&](const char *sql) {
                return z->SelectWert(QString::fromLatin1(sql)).toLongLong();
            };
            b.modelle = zahl("select count(*) from Modelle");
            b.eintraege = zahl("select count(*) from Historie");
            b.ersatzteile = zahl("select count(*) from ErsatzTeile");
            b.bilder = retter->Bilder();
        } catch (const gb::DBFehler &e) {
            geschrieben = false;
            code = e.code();
            b.details = e.message();
        }
    }
    z->Close();
    if (!geschrieben) {
        Debug::SchreibeDebug(QStringLiteral("Rettung nicht geschrieben: ") + b.details);
        b.fehler = nichtGemacht(code);
        Entferne(ziel);
        return b;
    }
    s.Setze(950, 1000);
    retter->Vermisst(b);
    leser.BilderGeprueft();
    retter->Beschaedigt(b);
    // A stop asked for until the end makes nothing.
    if (s.Angehalten()) {
        Entferne(ziel);
        b = Bericht();
        b.angehalten = true;
        return b;
    }
    s.Setze(1000, 1000);
    b.ok = true;
    return b;
}

QString Fehlend(const Bericht &b)
{
    QStringList teile;
    if (!b.modelleFehlend.isEmpty())
        teile << ResFehlendModelle() + QLatin1Char('\r') + b.modelleFehlend.join(QLatin1Char('\r'));
    if (!b.modelleTeilweise.isEmpty())
        teile << ResTeilweiseModelle() + QLatin1Char('\r')
                + b.modelleTeilweise.join(QLatin1Char('\r'));
    if (!b.bilderBeschaedigt.isEmpty())
        teile << ResBeschaedigteBilder() + QLatin1Char('\r')
                + b.bilderBeschaedigt.join(QLatin1Char('\r'));
    if (!b.sonstFehlend.isEmpty())
        teile << ResFehlendSonst() + QLatin1Char('\r') + b.sonstFehlend.join(QLatin1Char('\r'));
    return teile.join(QStringLiteral("\r\r"));
}

QString ModellName(const QString &baureihe, const QString &aufschrift, const QString &artikelNummer,
                   const QString &id)
{
    QStringList teile;
    for (const QString &t : {baureihe.trimmed(), aufschrift.trimmed()})
        if (!t.isEmpty())
            teile << t;
    QString name = teile.join(QLatin1Char(' '));
    if (!artikelNummer.trimmed().isEmpty()) {
        const QString nummer
            = ResArtikelNummer().replace(QStringLiteral("^1"), artikelNummer.trimmed());
        name = name.isEmpty() ? nummer : name + QStringLiteral(", ") + nummer;
    }
    return name.isEmpty() ? ResOhneNamen().replace(QStringLiteral("^1"), id) : name;
}

QString MangelZeile(const Bericht::Mangel &m, const QList<int> &da)
{
    QStringList was;
    for (const int n : m.bilder)
        if (!da.contains(n))
            was << ResBild().replace(QStringLiteral("^1"), QString::number(n));
    was << m.sonst;
    return was.isEmpty() ? QString()
                         : m.name + QStringLiteral(": ") + was.join(QStringLiteral(", "));
}

// ---- Texts -----------------------------------------------------------------------------------

QString ResFortschritt(const QString &)
{
    return QCoreApplication::translate(
        "Rettung", "^P reads what the damaged database still holds...", "ResFortschritt");
}

QString ResNichtLesbar(const QString &)
{
    return QCoreApplication::translate(
        "Rettung",
        "The database ^1 is damaged where its list of tables is kept: nothing of it can be read.",
        "ResNichtLesbar");
}

QString ResAnderesSchema(const QString &)
{
    return QCoreApplication::translate(
        "Rettung",
        "The database ^1 was made by another version of ^P, and it is damaged: this version "
        "cannot read it into a new database. Restore your latest backup of the database.",
        "ResAnderesSchema");
}

QString ResNichtGeschrieben(const QString &)
{
    return QCoreApplication::translate(
        "Rettung",
        "The new database could not be written. Check that there is enough free space and that "
        "the folder may be written.",
        "ResNichtGeschrieben");
}

QString ResBibliothekFehler(const QString &)
{
    return QCoreApplication::translate(
        "Rettung",
        "The new database could not be made: the database library reported an error (see the "
        "details). The damaged file is as it was.",
        "ResBibliothekFehler");
}

QString ResEnthaelt(const QString &)
{
    return QCoreApplication::translate(
        "Rettung", "It holds ^1 models, ^2 history entries, ^3 spare parts and ^4 pictures.",
        "ResEnthaelt");
}

QString ResFehlendModelle(const QString &)
{
    return QCoreApplication::translate(
        "Rettung", "These models could not be read at all:", "ResFehlendModelle");
}

QString ResTeilweiseModelle(const QString &)
{
    return QCoreApplication::translate(
        "Rettung",
        "These models are there without what could not be read of them:", "ResTeilweiseModelle");
}

QString ResFehlendSonst(const QString &)
{
    return QCoreApplication::translate("Rettung", "Also not read:", "ResFehlendSonst");
}

QString ResBeschaedigteBilder(const QString &)
{
    return QCoreApplication::translate(
        "Rettung", "These models are there with pictures that are damaged, kept as they were read:",
        "ResBeschaedigteBilder");
}

QString ResBildBeschaedigt(const QString &)
{
    return QCoreApplication::translate("Rettung", "picture ^1 damaged", "ResBildBeschaedigt");
}

QString ResBilderBeschaedigt(const QString &)
{
    return QCoreApplication::translate("Rettung", "damaged pictures of ^2: ^1",
                                       "ResBilderBeschaedigt");
}

QString ResArtikelNummer(const QString &)
{
    return QCoreApplication::translate("Rettung", "item no. ^1", "ResArtikelNummer");
}

QString ResOhneNamen(const QString &)
{
    return QCoreApplication::translate(
        "Rettung", "the model with the ID ^1 (without class, label and item number)",
        "ResOhneNamen");
}

QString ResBild(const QString &)
{
    return QCoreApplication::translate("Rettung", "picture ^1", "ResBild");
}

QString ResFelder(const QString &)
{
    return QCoreApplication::translate("Rettung", "^1 other fields", "ResFelder");
}

QString ResAnzahl(const QString &)
{
    return QCoreApplication::translate("Rettung", "^2: ^1", "ResAnzahl");
}

QString ResUnbekannt(const QString &)
{
    return QCoreApplication::translate("Rettung", "^1: how many is not known", "ResUnbekannt");
}

QString ResAusIndex(const QString &)
{
    return QCoreApplication::translate(
        "Rettung", "read from the list's index, without its pictures and its note", "ResAusIndex");
}

QString ResUnbenannt(const QString &)
{
    return QCoreApplication::translate(
        "Rettung", "^1 models whose class, label and item number cannot be read either",
        "ResUnbenannt");
}

} // namespace Rettung
