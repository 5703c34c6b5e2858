#include "core/db/Rettung.h"

#include "core/db/DBAnlegen.h"
#include "core/db/DBSchema.h"
#include "core/db/DBSchemaNummer.h"
#include "core/db/Dialekt.h"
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

// Whether a stored picture's bytes end as a whole picture of its format does. The library reads
// the last page of a large value without looking at it, so a damaged one is found here.
bool ganzesBild(const QString &spalte, const QByteArray &bytes)
{
    static const QByteArray pngEnde = QByteArray::fromHex("0000000049454e44ae426082");
    if (spalte.endsWith(QLatin1String("PNG"), Qt::CaseInsensitive))
        return bytes.endsWith(pngEnde);
    if (spalte.endsWith(QLatin1String("JPEG"), Qt::CaseInsensitive))
        return bytes.endsWith(QByteArray::fromHex("ffd9"));
    return true;
}

qint64 zahl(gb::Datenbank &db, const QString &sql)
{
    return db.SelectWert(sql).toLongLong();
}

// Thrown out of the reading when the rescue is asked to stop.
struct Angehalten
{
};

// What a rescue keeps of one table while it reads it.
struct Tabellenstand
{
    QSet<QString> ids; // the keys of the rows read
    bool seitenFehlen = false;
    qint64 verloren = 0;
};

class Retter
{
public:
    Retter(gb::Datenbank &quelle, gb::Datenbank &ziel, Stand &stand, qint64 groesse)
        : m_quelle(quelle)
        , m_ziel(ziel)
        , m_stand(stand)
        , m_groesse(std::max<qint64>(1, groesse))
    {
    }

    // The file's tables and their columns, as far as they are the program's.
    bool LiesAufbau(Bericht &b)
    {
        try {
            for (const DBSchema::Tabelle &t : DBSchema::Tabellen()) {
                QStringList spalten;
                gb::RowSet rs
                    = m_quelle.SQLSelect(QStringLiteral("PRAGMA table_info(") + t.name + ')');
                for (; !rs.AfterLastRow(); rs.MoveNext())
                    spalten << rs.Text(QStringLiteral("name"));
                rs.Close();
                m_spalten.insert(t.name, spalten);
            }
        } catch (const gb::DBFehler &e) {
            b.fehler = ResNichtLesbar();
            b.details = e.message();
            return false;
        }
        return true;
    }

    void Kopiere(const DBSchema::Tabelle &t)
    {
        const QStringList &da = m_spalten.value(t.name);
        QStringList spalten;
        for (const DBSchema::Spalte &s : DBSchema::GespeicherteFolge(t, gb::DBTyp::SQLite))
            if (da.contains(s.name, Qt::CaseInsensitive))
                spalten << s.name;
        if (spalten.isEmpty())
            return;
        const QStringList schluessel = t.schluessel.split(QLatin1Char(','));
        std::vector<int> pflicht;
        for (QString s : schluessel) {
            const int i = int(spalten.indexOf(s.trimmed()));
            if (i >= 0)
                pflicht.push_back(i);
        }
        const int id = int(spalten.indexOf(QStringLiteral("ID")));
        std::vector<detail::Index> indexe;
        for (const DBSchema::Index &i : DBSchema::Indexe(t, gb::DBTyp::SQLite))
            indexe.push_back({i.name, i.spalten});

        gb::DatabaseRow zeile;
        zeile.append({QStringLiteral("rowid"), QVariant()});
        for (const QString &s : spalten)
            zeile.append({s, QVariant()});
        Tabellenstand &stand = m_tabellen[t.name];
        gb::Einfuegen einfuegen(m_ziel, t.name);
        const bool modelle = gleich(t.name, "Modelle");
        const bool eintraege = gleich(t.name, "Historie");
        const int modellID = int(spalten.indexOf(QStringLiteral("ModellID")));
        QSet<qint64> rowids;
        std::vector<int> bilder;
        // The columns of each picture, side by side in the stored order: one picture in two
        // formats counts once.
        std::vector<std::pair<int, int>> bildSpalten;
        for (int i = 0; i < spalten.size(); ++i) {
            if (const DBSchema::Spalte *sp = t.FindeSpalte(spalten.at(i)); DBSchema::IstBild(*sp)) {
                bilder.push_back(i);
                if (bildSpalten.empty()
                    || bildVon(spalten.at(bildSpalten.back().first)) != bildVon(spalten.at(i)))
                    bildSpalten.emplace_back(i, i + 1);
                else
                    bildSpalten.back().second = i + 1;
            }
        }
        const auto nimm = [&](const Zeile &gelesen) {
            const Zeile *zp = &gelesen;
            Zeile geprueft;
            for (const int i : bilder) {
                const QVariant &w = zp->werte.at(i);
                if (w.isNull() || ganzesBild(spalten.at(i), w.toByteArray()))
                    continue;
                if (zp == &gelesen) {
                    geprueft = gelesen;
                    zp = &geprueft;
                }
                geprueft.werte[i] = QVariant();
                geprueft.fehlend.push_back(i);
            }
            const Zeile &z = *zp;
            rowids.insert(z.rowid);
            zeile[0].second = z.rowid;
            qint64 bytes = 0;
            for (int i = 0; i < z.werte.size(); ++i) {
                zeile[i + 1].second = z.werte.at(i);
                const QVariant &w = z.werte.at(i);
                bytes += w.typeId() == QMetaType::QByteArray ? w.toByteArray().size() : 8;
            }
            try {
                einfuegen.Zeile(zeile);
            } catch (const gb::DBFehler &e) {
                // Bytes that read as a row but break a rule of the table are not a row of it.
                Debug::SchreibeDebug(QStringLiteral("Rettung: %1: %2").arg(t.name, e.message()));
                ++stand.verloren;
                return;
            }
            if (id >= 0) {
                const QString schluesselWert = z.werte.at(id).toString();
                stand.ids.insert(schluesselWert);
                bool ok = false;
                const qint64 n = schluesselWert.toLongLong(&ok);
                if (ok)
                    m_hoechsteID = std::max(m_hoechsteID, n);
            }
            for (const auto &[von, bis] : bildSpalten)
                for (int i = von; i < bis; ++i)
                    if (!z.werte.at(i).isNull()) {
                        ++m_bilder;
                        break;
                    }
            if (modelle)
                merkeModell(spalten, z);
            if (eintraege && id >= 0 && modellID >= 0)
                m_eintragModell.insert(z.werte.at(id).toString(), z.werte.at(modellID).toString());
            fortschritt(bytes);
        };
        const auto istPflicht = [&](int i) {
            return std::find(pflicht.cbegin(), pflicht.cend(), i) != pflicht.cend();
        };
        const detail::Gelesen g
            = detail::LiesTabelle(m_quelle, t.name, spalten, indexe, istPflicht, nimm);
        // Where the indexes together hold every column, a row whose page is lost is in them.
        // A model also without what its indexes lack: the list's index holds every field but
        // its pictures and its note.
        if (g.seitenFehlen)
            for (const Zeile &z : detail::AusIndexen(
                     m_quelle, t.name, spalten, indexe,
                     [&](qint64 r) { return rowids.contains(r); }, modelle, istPflicht))
                nimm(z);
        einfuegen.Fertig();
        stand.seitenFehlen = g.seitenFehlen;
        stand.verloren += g.verloren;
        if (g.seitenFehlen || g.verloren)
            Debug::SchreibeDebug(QStringLiteral("Rettung: %1: %2 Zeilen gelesen, Seiten fehlen: %3")
                                     .arg(t.name)
                                     .arg(g.zeilen)
                                     .arg(g.seitenFehlen));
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

    // The pictures written into the new file.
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

    // What could not be read, as far as the indexes of the damaged file still tell it.
    void Vermisst(Bericht &b)
    {
        const Tabellenstand &modelle = m_tabellen.value(k("Modelle"));
        // The models' names, from the list's index where a model's row could not be read.
        QStringList fehlend;
        QSet<QString> bekannt;
        int unbenannt = 0;
        // A table read whole lacks nothing: its indexes are not read.
        if (modelle.seitenFehlen || modelle.verloren) {
            for (const Zeile &z :
                 detail::LiesIndex(m_quelle, k("Modelle"), index("Modelle", "ModelleListe"),
                                   {k("ID"), k("Baureihe"), k("Aufschrift"), k("ArtikelNummer")})) {
                const QString id = z.werte.at(0).toString();
                bekannt.insert(id);
                if (!m_namen.contains(id))
                    m_namen.insert(id,
                                   ModellName(z.werte.at(1).toString(), z.werte.at(2).toString(),
                                              z.werte.at(3).toString(), id));
                if (!modelle.ids.contains(id))
                    fehlend << id;
            }
            for (const Zeile &z : detail::LiesIndex(m_quelle, k("Modelle"),
                                                    index("Modelle", "ModelleID"), {k("ID")})) {
                const QString id = z.werte.at(0).toString();
                if (!bekannt.contains(id) && !modelle.ids.contains(id))
                    ++unbenannt;
                bekannt.insert(id);
            }
        }
        for (const QString &id : std::as_const(fehlend))
            b.modelleFehlend << m_namen.value(id);
        b.modelleFehlend.sort(Qt::CaseInsensitive);
        if (unbenannt)
            b.modelleFehlend << ResUnbenannt().replace(QStringLiteral("^1"),
                                                       QString::number(unbenannt));
        if (modelle.seitenFehlen && bekannt.isEmpty())
            b.sonstFehlend << ResUnbekannt().replace(QStringLiteral("^1"), art(k("Modelle")));

        // The records of a model that could not be read, with the model they belong to: a
        // spare part by its history entry.
        QHash<QString, QString> eintragModell = m_eintragModell;
        QSet<QString> gezaehlt;
        const auto jeModell = [&](const char *tabelle, const detail::Index &i) {
            const Tabellenstand &stand = m_tabellen.value(k(tabelle));
            gezaehlt.insert(k(tabelle).toLower());
            if (!stand.seitenFehlen && !stand.verloren)
                return;
            std::map<QString, int> zahl;
            bool gelesen = false;
            for (const Zeile &z : detail::LiesIndex(m_quelle, k(tabelle), i, i.spalten)) {
                gelesen = true;
                if (gleich(k(tabelle), "Historie"))
                    eintragModell.insert(z.werte.at(1).toString(), z.werte.at(0).toString());
                if (stand.ids.contains(z.werte.at(1).toString()))
                    continue;
                const QString modell = gleich(k(tabelle), "ErsatzTeile")
                    ? eintragModell.value(z.werte.at(0).toString())
                    : z.werte.at(0).toString();
                ++zahl[modell];
            }
            qint64 ohneModell = 0;
            for (const auto &[modell, n] : zahl) {
                const QString was
                    = StringUtils::ErsetzeText(ResAnzahl(), QString::number(n), art(k(tabelle)));
                if (modelle.ids.contains(modell))
                    m_mangel[modell] << was;
                else if (!bekannt.contains(modell))
                    ohneModell += n;
                // A model that could not be read is named with its records.
            }
            sonst(b, k(tabelle), ohneModell, !gelesen);
        };
        jeModell("Historie", index("Historie", "HistorieMD"));
        jeModell("ErsatzTeile", index("ErsatzTeile", "ErsatzTeileHD"));
        jeModell("Lebenslauf", index("Lebenslauf", "LebenMD"));
        jeModell("Funktionen", index("Funktionen", "FunktionenMD"));
        jeModell("Zugbildung", index("Zugbildung", "ZugbildungMD"));
        jeModell("Dokumente", index("Dokumente", "DokumenteMD"));
        for (auto it = m_mangel.cbegin(); it != m_mangel.cend(); ++it) {
            const QString zeile = m_namen.value(it.key(), it.key()) + QStringLiteral(": ")
                + it.value().join(QStringLiteral(", "));
            b.modelleTeilweise << zeile;
            b.teilweiseJeModell.insert(it.key(), zeile);
        }
        b.modelleTeilweise.sort(Qt::CaseInsensitive);

        for (const DBSchema::Tabelle &t : DBSchema::Tabellen()) {
            if (gleich(t.name, "Modelle") || gezaehlt.contains(t.name.toLower()))
                continue;
            const Tabellenstand &stand = m_tabellen.value(t.name);
            if (!stand.seitenFehlen && !stand.verloren)
                continue;
            qint64 n = 0;
            bool gelesen = false;
            for (const DBSchema::Index &i : t.indexe) {
                if (i.spalten != QStringList {k("ID")})
                    continue;
                for (const Zeile &z :
                     detail::LiesIndex(m_quelle, t.name, {i.name, i.spalten}, {k("ID")})) {
                    gelesen = true;
                    if (!stand.ids.contains(z.werte.at(0).toString()))
                        ++n;
                }
            }
            sonst(b, t.name, std::max(n, stand.verloren), !gelesen && !stand.verloren);
        }
    }

private:
    static detail::Index index(const char *tabelle, const char *name)
    {
        const DBSchema::Tabelle &t = DBSchema::Tabelle_(k(tabelle));
        for (const DBSchema::Index &i : t.indexe)
            if (gleich(i.name, name))
                return {i.name, i.spalten};
        return {k(name), {}};
    }

    void sonst(Bericht &b, const QString &tabelle, qint64 n, bool unbekannt)
    {
        if (unbekannt)
            b.sonstFehlend << ResUnbekannt().replace(QStringLiteral("^1"), art(tabelle));
        else if (n > 0)
            b.sonstFehlend << StringUtils::ErsetzeText(ResAnzahl(), QString::number(n),
                                                       art(tabelle));
    }

    void merkeModell(const QStringList &spalten, const Zeile &z)
    {
        const auto wert = [&](const char *name) {
            const int i = int(spalten.indexOf(k(name)));
            return i < 0 ? QString() : z.werte.at(i).toString();
        };
        const QString id = wert("ID");
        m_namen.insert(id,
                       ModellName(wert("Baureihe"), wert("Aufschrift"), wert("ArtikelNummer"), id));
        if (z.fehlend.empty())
            return;
        if (z.ausIndexen) {
            m_mangel[id] << ResAusIndex();
            return;
        }
        QStringList bilder;
        int felder = 0;
        const DBSchema::Tabelle &t = DBSchema::Tabelle_(k("Modelle"));
        for (const int i : z.fehlend) {
            const DBSchema::Spalte *s = t.FindeSpalte(spalten.at(i));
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
            m_stand.Setze(m_gelesen, m_groesse);
            if (m_stand.Angehalten())
                throw Angehalten();
        }
    }

    gb::Datenbank &m_quelle;
    gb::Datenbank &m_ziel;
    Stand &m_stand;
    const qint64 m_groesse;
    QHash<QString, QStringList> m_spalten;
    QHash<QString, Tabellenstand> m_tabellen;
    QHash<QString, QString> m_namen; // model ID -> its name
    QHash<QString, QStringList> m_mangel; // model ID -> what it lacks
    QHash<QString, QString> m_eintragModell; // history entry -> its model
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
    gb::DatenbankPtr q;
    try {
        q = gb::Datenbank::OeffneSQLiteLesend(quelle);
    } catch (const gb::DBFehler &e) {
        b.fehler = ResNichtLesbar().replace(QStringLiteral("^1"), name);
        b.details = e.message();
        return b;
    }
    const std::shared_ptr<void> schliesse(nullptr, [&](void *) { q->Close(); });
    if (QFileInfo::exists(ziel)) {
        b.fehler = ResNichtGeschrieben();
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
    Retter retter(*q, *z, s, QFileInfo(quelle).size());
    if (!retter.LiesAufbau(b)) {
        b.fehler.replace(QStringLiteral("^1"), name);
        z->Close();
        entferne(ziel);
        return b;
    }
    // The schema row may be what is damaged: a file with this program's tables is taken as one
    // of this program's schema.
    qint64 schema = DBAktualisieren::SchemaUnbekannt;
    try {
        schema = DBAktualisieren::GetDBSchema(q.get(), true);
    } catch (const gb::DBFehler &e) {
        if (!Dialekt::IstSchaden(e.code())) {
            b.fehler = ResNichtLesbar().replace(QStringLiteral("^1"), name);
            b.details = e.message();
        }
    }
    b.schemaGeschaetzt = schema == DBAktualisieren::SchemaUnbekannt && b.fehler.isEmpty();
    if (b.fehler.isEmpty() && schema != DBAktualisieren::AktuellesSchema
        && !(b.schemaGeschaetzt && DBSchema::HatAufbau(*q)))
        b.fehler = ResAnderesSchema().replace(QStringLiteral("^1"), name);
    if (!b.fehler.isEmpty()) {
        z->Close();
        entferne(ziel);
        return b;
    }

    bool geschrieben = false;
    {
        s.Setze(0, 1);
        try {
            gb::Transaktion tx(*z);
            // The indexes first: built afterwards, each would read every row, pictures and
            // all, again.
            for (const DBSchema::Tabelle &t : DBSchema::Tabellen())
                z->SQLExecute(DBSchema::CreateTable(t, gb::DBTyp::SQLite));
            retter.BaueIndexe();
            for (const DBSchema::Tabelle &t : DBSchema::Tabellen())
                retter.Kopiere(t);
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
    }
    if (b.angehalten) {
        z->Close();
        entferne(ziel);
        return b;
    }
    if (geschrieben) {
        try {
            b.modelle = zahl(*z, QStringLiteral("select count(*) from Modelle"));
            b.eintraege = zahl(*z, QStringLiteral("select count(*) from Historie"));
            b.ersatzteile = zahl(*z, QStringLiteral("select count(*) from ErsatzTeile"));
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
    QString befund;
    if (!heil(ziel, befund)) {
        Debug::SchreibeDebug(QStringLiteral("Rettung nicht heil: ") + befund);
        b.fehler = ResNichtHeil();
        b.details = befund;
        entferne(ziel);
        return b;
    }
    retter.Vermisst(b);
    s.Setze(1, 1);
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
