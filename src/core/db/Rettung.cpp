#include "core/db/Rettung.h"

#include "core/db/DBAnlegen.h"
#include "core/db/DBSchema.h"
#include "core/db/DBSchemaNummer.h"
#include "core/db/Hilfsroutinen.h"
#include "core/db/RettungIntern.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <memory>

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

// Thrown out of the reading when the rescue is asked to stop.
struct Angehalten
{
};

// What the rescue wrote of one table.
struct Geschrieben
{
    std::vector<qint64> rowids; // ascending
    QSet<QString> ids; // the keys
    qint64 verloren = 0;

    bool Hat(qint64 rowid) const { return std::binary_search(rowids.begin(), rowids.end(), rowid); }
};

// The name columns of a model, by the file's columns of Modelle.
struct Namensspalten
{
    int id = -1;
    int baureihe = -1;
    int aufschrift = -1;
    int artikelNummer = -1;

    explicit Namensspalten(const Tabellenstand &t)
    {
        if (!t.datei)
            return;
        const QStringList &s = t.datei->spalten;
        id = detail::Stelle(s, k("ID"));
        baureihe = detail::Stelle(s, k("Baureihe"));
        aufschrift = detail::Stelle(s, k("Aufschrift"));
        artikelNummer = detail::Stelle(s, k("ArtikelNummer"));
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
        if (t.ganz && m_angehaengt && gleicherAufbau(t)) {
            const bool kopiert = m_ziel.Tolerant([&] {
                m_ziel.SQLExecute(QStringLiteral("INSERT INTO main.") + t.programm->name
                                  + QStringLiteral(" SELECT * FROM quelle.") + t.programm->name);
            });
            if (kopiert) {
                for (const Zeile &z : t.zeilen)
                    merke(t, z, g, nullptr);
                return;
            }
            Debug::SchreibeDebug(QStringLiteral("Rettung: %1 nicht kopiert: %2")
                                     .arg(t.programm->name, m_ziel.ErrorMessage()));
        }
        QStringList spalten {k("rowid")};
        spalten << t.spalten;
        gb::RohEinfuegen einfuegen(m_ziel, t.programm->name, spalten);
        std::vector<gb::RohWert> zeile(size_t(spalten.size()));
        std::vector<Wert> werte;
        std::vector<int> fehlend;
        QByteArray puffer;
        const QStringList schluessel = t.programm->schluessel.split(QLatin1Char(','));
        std::vector<int> verloren;
        for (const Zeile &z : t.zeilen) {
            const int n = m_leser.Werte(z, puffer, werte, &verloren);
            if (n < 0) {
                ++g.verloren;
                continue;
            }
            // The values the record holds; a column added to the table after the row was
            // stored is not among them and null in the row, not lost.
            const int imSatz = n;
            std::fill(zeile.begin(), zeile.end(), roh(Wert()));
            zeile[0] = roh(Wert {Wert::Typ::Ganz, z.rowid, 0, {}});
            fehlend.clear();
            bool ohneSchluessel = false;
            const int dateiSpalten = int(t.nachSpalte.size());
            for (int i = 0; i < dateiSpalten; ++i) {
                const int p = t.nachSpalte[size_t(i)];
                if (p < 0 || i >= imSatz)
                    continue;
                const bool gelesen
                    = std::find(verloren.begin(), verloren.end(), i) == verloren.end();
                if (!gelesen) {
                    fehlend.push_back(p);
                    for (const QString &s : schluessel)
                        ohneSchluessel = ohneSchluessel
                            || t.spalten.at(p).compare(s.trimmed(), Qt::CaseInsensitive) == 0;
                    continue;
                }
                const Wert &w = werte[size_t(i)];
                const DBSchema::Spalte *sp = t.programm->FindeSpalte(t.spalten.at(p));
                if (sp && DBSchema::IstBild(*sp) && w.typ != Wert::Typ::Null
                    && !detail::EndetWieBild(
                        sp->name,
                        w.bytes.last(std::min<qsizetype>(w.bytes.size(), detail::BildEnde)))) {
                    fehlend.push_back(p);
                    continue;
                }
                zeile[size_t(p) + 1] = roh(w);
            }
            if (ohneSchluessel) {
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
            merke(t, z, g, &zeile, &fehlend);
            fortschritt(z.AusIndexen() ? 0 : qint64(puffer.size()));
        }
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

    void SetzeStempel(bool schemaFehlt)
    {
        if (schemaFehlt) {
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
            const Namensspalten n(*modelle);
            QByteArray puffer;
            std::vector<Wert> werte;
            for (const Indexstand &i : modelle->indexe) {
                gezaehlt = gezaehlt || !i.eintraege.empty();
                for (const detail::Eintrag &e : i.eintraege) {
                    if (mg.Hat(e.rowid))
                        continue;
                    auto &name = fehlend[e.rowid];
                    if (!m_leser.Eintragswerte(i, e, puffer, werte))
                        continue;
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
                }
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
        QHash<QString, QString> eintragModell = m_eintragModell;
        if (const Tabellenstand *h = m_leser.Tabelle(k("Historie")))
            for (const auto &[modell, eintrag] : jeModell(*h, "HistorieMD"))
                eintragModell.insert(eintrag, modell);
        QSet<QString> gezaehlteTabellen;
        const auto proModell = [&](const char *tabelle, const char *index) {
            gezaehlteTabellen.insert(k(tabelle).toLower());
            const Tabellenstand *t = m_leser.Tabelle(k(tabelle));
            if (!t)
                return;
            const Geschrieben &g = m_geschrieben[k(tabelle)];
            const std::vector<std::pair<QString, QString>> paare = jeModell(*t, index);
            std::map<QString, int> zahl;
            qint64 ohneModell = 0;
            const qint64 fehlendInsgesamt = fehlendeZeilen(*t, g);
            qint64 zugeordnet = 0;
            for (const auto &[oben, id] : paare) {
                if (g.ids.contains(id))
                    continue;
                ++zugeordnet;
                const QString modell
                    = gleich(k(tabelle), "ErsatzTeile") ? eintragModell.value(oben) : oben;
                ++zahl[modell];
            }
            for (const auto &[modell, n] : zahl) {
                const QString was
                    = StringUtils::ErsetzeText(ResAnzahl(), QString::number(n), art(k(tabelle)));
                if (m_namen.contains(modell))
                    m_mangel[modell] << was;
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
        for (auto it = m_mangel.cbegin(); it != m_mangel.cend(); ++it) {
            const QString zeile = m_namen.value(it.key(), it.key()) + QStringLiteral(": ")
                + it.value().join(QStringLiteral(", "));
            b.modelleTeilweise << zeile;
            b.teilweiseJeModell.insert(it.key(), zeile);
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

private:
    // Whether the file's table and indexes are the program's, column for column: the library
    // then copies its rows and index entries as they are.
    static bool gleicherAufbau(const Tabellenstand &t)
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
        const QVector<DBSchema::Index> indexe = DBSchema::Indexe(*t.programm, gb::DBTyp::SQLite);
        int eigene = 0;
        for (const Indexstand &i : t.indexe) {
            if (!i.programm) {
                // The key's own index, which every table of the program has.
                if (!i.objekt->name.startsWith(QLatin1String("sqlite_autoindex_"),
                                               Qt::CaseInsensitive))
                    return false;
                continue;
            }
            if (i.objekt->spalten.size() != i.programm->spalten.size())
                return false;
            for (int c = 0; c < i.programm->spalten.size(); ++c)
                if (i.objekt->spalten.at(c).compare(i.programm->spalten.at(c), Qt::CaseInsensitive)
                    != 0)
                    return false;
            ++eigene;
        }
        return eigene == indexe.size();
    }

    // The rows of the table that its indexes hold and the new file lacks.
    qint64 fehlendeZeilen(const Tabellenstand &t, const Geschrieben &g) const
    {
        std::vector<qint64> fehlend;
        for (const Indexstand &i : t.indexe)
            for (const detail::Eintrag &e : i.eintraege)
                if (!g.Hat(e.rowid))
                    fehlend.push_back(e.rowid);
        std::sort(fehlend.begin(), fehlend.end());
        return std::unique(fehlend.begin(), fehlend.end()) - fehlend.begin();
    }

    // The pairs (the record above, the record's own ID) of an index of two such columns
    // ("ModellID, ID"), as far as it can be read.
    std::vector<std::pair<QString, QString>> jeModell(const Tabellenstand &t,
                                                      const char *index) const
    {
        std::vector<std::pair<QString, QString>> out;
        const Indexstand *i = t.Index(index);
        if (!i || i->spalten.size() < 2)
            return out;
        QByteArray puffer;
        std::vector<Wert> werte;
        for (const detail::Eintrag &e : i->eintraege)
            if (m_leser.Eintragswerte(*i, e, puffer, werte))
                out.emplace_back(text(werte[0]), text(werte[1]));
        return out;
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
    // lacks, a history entry's model. zeile holds its values where it was written row by row,
    // fehlend the program's columns it lacks.
    void merke(const Tabellenstand &t, const Zeile &z, Geschrieben &g,
               const std::vector<gb::RohWert> *zeile, const std::vector<int> *fehlend = nullptr)
    {
        g.rowids.push_back(z.rowid);
        std::vector<Wert> werte;
        Seiten::Kopf kopf;
        // The values before the pictures, and the pictures' kinds from the header.
        const int n = m_leser.Werte(z, m_puffer, werte, nullptr, 4096, &kopf);
        const auto wert = [&](const char *name) -> QString {
            const int i = detail::Stelle(t.datei->spalten, k(name));
            return i < 0 || i >= n ? QString() : text(werte[size_t(i)]);
        };
        const QString id = wert("ID");
        if (!id.isEmpty()) {
            g.ids.insert(id);
            bool ok = false;
            const qint64 nummer = id.toLongLong(&ok);
            if (ok)
                m_hoechsteID = std::max(m_hoechsteID, nummer);
        }
        // A picture counts once, in whichever of its formats it is stored.
        QSet<QString> bilder;
        for (int p = 0; p < t.spalten.size(); ++p) {
            const DBSchema::Spalte *sp = t.programm->FindeSpalte(t.spalten.at(p));
            if (!sp || !DBSchema::IstBild(*sp))
                continue;
            bool da = false;
            if (zeile) {
                da = (*zeile)[size_t(p) + 1].typ != gb::RohWert::Typ::Null;
            } else {
                const int i = detail::Stelle(t.datei->spalten, sp->name);
                da = i >= 0 && size_t(i) < kopf.typen.size() && kopf.typen[size_t(i)] != 0;
            }
            if (da)
                bilder.insert(bildVon(sp->name).toLower());
        }
        m_bilder += bilder.size();
        if (gleich(t.programm->name, "Historie"))
            m_eintragModell.insert(id, wert("ModellID"));
        if (gleich(t.programm->name, "Modelle")) {
            m_namen.insert(
                id, ModellName(wert("Baureihe"), wert("Aufschrift"), wert("ArtikelNummer"), id));
            if (fehlend && !fehlend->empty())
                merkeMangel(t, z, id, *fehlend);
        }
    }

    void merkeMangel(const Tabellenstand &t, const Zeile &z, const QString &id,
                     const std::vector<int> &fehlend)
    {
        if (z.AusIndexen()) {
            m_mangel[id] << ResAusIndex();
            return;
        }
        QStringList bilder;
        int felder = 0;
        for (const int p : fehlend) {
            const DBSchema::Spalte *s = t.programm->FindeSpalte(t.spalten.at(p));
            if (s && DBSchema::IstBild(*s)) {
                QString nummer = bildVon(s->name);
                nummer.remove(QStringLiteral("Bild"), Qt::CaseInsensitive);
                const QString text = ResBild().replace(QStringLiteral("^1"), nummer);
                if (!bilder.contains(text))
                    bilder << text;
            } else {
                ++felder;
            }
        }
        if (felder)
            bilder << ResFelder().replace(QStringLiteral("^1"), QString::number(felder));
        m_mangel[id] << bilder;
    }

    void fortschritt(qint64 bytes)
    {
        m_gelesen += bytes;
        if (++m_zeilen % 64 == 0) {
            m_stand.Setze(400 + 550 * std::min(m_gelesen, m_gesamt) / m_gesamt, 1000);
            if (m_stand.Angehalten())
                throw Angehalten();
        }
    }

    const detail::Leser &m_leser;
    gb::Datenbank &m_ziel;
    Stand &m_stand;
    const qint64 m_gesamt;
    bool m_angehaengt = false;
    QHash<QString, Geschrieben> m_geschrieben;
    QHash<QString, QString> m_namen; // model ID -> its name
    QHash<QString, QStringList> m_mangel; // model ID -> what it lacks
    QHash<QString, QString> m_eintragModell; // history entry -> its model
    QByteArray m_puffer;
    qint64 m_hoechsteID = 0;
    qint64 m_bilder = 0;
    qint64 m_gelesen = 0;
    qint64 m_zeilen = 0;
};

void entferne(const QString &datei)
{
    for (const char *rest : {"", "-journal", "-wal", "-shm"})
        QFile::remove(datei + QLatin1String(rest));
}

bool heil(const QString &datei, QString &befund)
{
    try {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(datei);
        gb::RowSet rs = db->SQLSelect(QStringLiteral("PRAGMA integrity_check"));
        befund = rs.AfterLastRow() ? QString() : rs.Value(0).toString();
        rs.Close();
        db->Close();
    } catch (const gb::DBFehler &e) {
        befund = e.message();
    }
    return befund.compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0;
}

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
        if (!t.datei || t.datei->spalten.size() != t.programm->spalten.size())
            return false;
        for (const QString &s : t.datei->spalten)
            if (!t.programm->FindeSpalte(s))
                return false;
    }
    return true;
}

} // namespace

void Stand::Setze(qint64 wert, qint64 maximum)
{
    const int p = maximum > 0 ? int(std::clamp<qint64>(wert * 1000 / maximum, 0, 1000)) : 0;
    m_promille.store(p);
    if (schritt)
        schritt(p);
}

Bericht Rette(const QString &quelle, const QString &ziel, Stand *stand)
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
    QString grund;
    const std::unique_ptr<Seiten::Datei> datei = Seiten::Datei::Oeffne(quelle, &grund);
    if (!datei)
        return nichtLesbar(grund);
    if (QFileInfo::exists(ziel)) {
        b.fehler = ResNichtGeschrieben();
        return b;
    }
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
    if (karte.Objekte().empty())
        return nichtLesbar(QString());
    detail::Leser leser(karte, weiter);
    leser.Lies();
    if (s.Angehalten()) {
        b.angehalten = true;
        return b;
    }
    s.Setze(400, 1000);
    // The schema row may be what is damaged: a file with this program's tables is taken as one
    // of this program's schema.
    const qint64 schema = schemaVon(leser);
    b.schemaGeschaetzt = schema == DBAktualisieren::SchemaUnbekannt;
    if (schema != DBAktualisieren::AktuellesSchema && !(b.schemaGeschaetzt && hatAufbau(leser))) {
        b.fehler = ResAnderesSchema().replace(QStringLiteral("^1"), name);
        return b;
    }

    gb::DatenbankPtr z;
    try {
        z = gb::Datenbank::OeffneSQLite(ziel, true);
    } catch (const gb::DBFehler &e) {
        b.fehler = ResNichtGeschrieben();
        b.details = e.message();
        entferne(ziel);
        return b;
    }
    Retter retter(leser, *z, s, datei->Anzahl() * qint64(datei->Groesse()));
    bool geschrieben = false;
    bool angehaengt = false;
    try {
        // The tables that read whole are copied by the library from the file as it is.
        if (std::any_of(leser.Tabellen().begin(), leser.Tabellen().end(),
                        [](const Tabellenstand &t) { return t.ganz; })) {
            try {
                gb::HaengeLesendAn(*z, k("quelle"), quelle);
                angehaengt = true;
            } catch (const gb::DBFehler &e) {
                Debug::SchreibeDebug(QStringLiteral("Rettung: nicht angehängt: ") + e.message());
            }
        }
        retter.Angehaengt(angehaengt);
        gb::Transaktion tx(*z);
        // The indexes first: built afterwards, each would read every row, pictures and all,
        // again; and a table copied as it is takes its index entries with it.
        for (const DBSchema::Tabelle &t : DBSchema::Tabellen())
            z->SQLExecute(DBSchema::CreateTable(t, gb::DBTyp::SQLite));
        retter.BaueIndexe();
        for (const Tabellenstand &t : leser.Tabellen())
            retter.Schreibe(t);
        retter.ErgaenzeListen();
        retter.SetzeStempel(b.schemaGeschaetzt);
        geschrieben = tx.Commit();
        if (!geschrieben)
            b.details = z->ErrorMessage();
    } catch (const gb::DBFehler &e) {
        b.details = e.message();
    } catch (const Angehalten &) {
        b.angehalten = true;
    }
    if (angehaengt) {
        try {
            gb::Abhaengen(*z, k("quelle"));
        } catch (const gb::DBFehler &) {
            // Closing the connection lets the file go all the same.
        }
    }
    if (b.angehalten) {
        z->Close();
        entferne(ziel);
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
            b.bilder = retter.Bilder();
        } catch (const gb::DBFehler &e) {
            geschrieben = false;
            b.details = e.message();
        }
    }
    z->Close();
    if (!geschrieben) {
        Debug::SchreibeDebug(QStringLiteral("Rettung nicht geschrieben: ") + b.details);
        b.fehler = ResNichtGeschrieben();
        entferne(ziel);
        return b;
    }
    s.Setze(950, 1000);
    QString befund;
    if (!heil(ziel, befund)) {
        Debug::SchreibeDebug(QStringLiteral("Rettung nicht heil: ") + befund);
        b.fehler = ResNichtHeil();
        b.details = befund;
        entferne(ziel);
        return b;
    }
    retter.Vermisst(b);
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

QString ResNichtHeil(const QString &)
{
    return QCoreApplication::translate(
        "Rettung",
        "The new database did not pass its check, so it has been removed again. The damaged "
        "database is as it was.",
        "ResNichtHeil");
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
