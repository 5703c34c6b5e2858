#include "core/sync/SyncTabellenIntern.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/queries/DBInterface.h"
#include "core/schema/DBSchema.h"
#include "core/sync/SyncKodierung.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"

#include <QSet>

#include <limits>
#include <vector>

namespace Synchronisieren {

namespace {

// The range a whole-number column holds on both kinds.
std::pair<qint64, qint64> bereich(const Tabelle &t, const QString &spalte)
{
    const DBSchema::Spalte *sp = DBSchema::Tabelle_(t.tabelle).FindeSpalte(spalte);
    const QString typ = sp ? sp->typ : QString();
    if (typ.compare(QLatin1String("SmallInt"), Qt::CaseInsensitive) == 0)
        return {std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
    if (typ.compare(QLatin1String("Integer"), Qt::CaseInsensitive) == 0)
        return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    return {-(qint64(1) << 53), qint64(1) << 53};
}

// Without a database only what can refuse the row is looked at (the check pass of a sync
// file): the values that are converted whatever they hold and the preset references are not.
bool pruefe(gb::Datenbank *db, const Tabelle &t, const QList<QStringView> &felder, Werte &w,
            QString &grund)
{
    const int n = int(felder.size());
    for (int i = 1; i < t.felder.size(); ++i) {
        const Feld &fd = t.felder.at(i);
        if (i >= n)
            continue; // an older layout: the new row takes neuOhne, a stored row keeps it
        if (fd.ein == Ein::Bild) {
            w.bilder.append({fd.spalte, felder.at(i)});
            continue;
        }
        if (felder.at(i).size() > MaxTextLaenge) {
            grund = fd.spalte + QStringLiteral(": too long");
            return false;
        }
        if (!db && fd.ein != Ein::Verweis && fd.ein != Ein::Ganz && fd.ein != Ein::Betrag)
            continue;
        const QString roh = felder.at(i).toString();
        QVariant wert;
        switch (fd.ein) {
        case Ein::Schluessel:
            continue;
        case Ein::Verweis:
            if (!roh.isEmpty() && !GueltigeID(roh)) {
                grund = fd.spalte + QStringLiteral(": not an ID");
                return false;
            }
            wert = roh;
            w.verweise << roh;
            break;
        case Ein::Text:
            wert = StringUtils::ConvertFromXML(roh);
            break;
        case Ein::Ganz: {
            const auto [min, max] = bereich(t, fd.spalte);
            const auto zahl = Text2Ganzzahl(roh, min, max);
            if (!zahl) {
                grund = fd.spalte + QStringLiteral(": number out of range");
                return false;
            }
            wert = *zahl;
            break;
        }
        case Ein::Betrag: {
            // Read within the 64-bit range, then held to the amounts' range.
            const auto zahl = Text2Ganzzahl(roh, -(qint64(1) << 62), qint64(1) << 62);
            if (!zahl || !Hilfsroutinen::BetragImBereich(*zahl)) {
                grund = fd.spalte + QStringLiteral(": amount out of range");
                return false;
            }
            wert = *zahl;
            break;
        }
        case Ein::Gleit:
            wert = Text2Zahl(roh);
            break;
        case Ein::Datum:
            wert = gb::DatumText(SQLDate2Date(roh));
            break;
        case Ein::Flag:
            wert = Text2Boolean(roh);
            break;
        case Ein::Kategorie:
            wert = SQLKategorie2Kategorie(StringUtils::ConvertFromXML(roh));
            break;
        case Ein::Vorgabe:
            wert = KorrigiereVorgabewert(*db, roh, fd.extra);
            break;
        case Ein::Bild:
            continue;
        }
        w.spalten.append({fd.spalte, wert});
    }
    return true;
}

// Which of the IDs are stored already, in one statement.
QSet<QString> vorhanden(gb::Datenbank &db, const Tabelle &t, const QStringList &ids)
{
    QSet<QString> da;
    if (ids.isEmpty())
        return da;
    QStringList fragen;
    QVariantList werte;
    for (const QString &id : ids) {
        fragen << QStringLiteral("?");
        werte << id;
    }
    gb::RowSet rs = db.SQLSelect(QStringLiteral("select ID from ") + t.tabelle
                                     + QStringLiteral(" where ID in (")
                                     + fragen.join(QLatin1Char(',')) + QLatin1Char(')'),
                                 werte);
    for (; !rs.AfterLastRow(); rs.MoveNext())
        da.insert(rs.Text(QStringLiteral("ID")));
    rs.Close();
    return da;
}

QDateTime datumVon(const Werte &w, const QString &spalte)
{
    for (const auto &[c, v] : w.spalten) {
        if (c.compare(spalte, Qt::CaseInsensitive) == 0)
            return gb::DatumAusWert(v);
    }
    return Hilfsroutinen::GetDatumUngueltig();
}

// Rows written under one savepoint: few enough that redoing a failed group row by row costs
// little, enough that the statements of a group hardly count.
constexpr std::size_t GruppenGroesse = 200;

// A received row that passed its check.
struct Geprueft
{
    QString id;
    int anzahl = 0;
    Werte w;
};

// The updates of a group's rows, sent together (on a server one wait for all of them instead
// of one each). They go in their order: before an update of another form, before a picture is
// stored, and at the group's end.
class Aenderungen
{
public:
    explicit Aenderungen(gb::Datenbank &db)
        : m_db(db)
    {
    }
    void Aendere(const QString &sql, QVariantList werte)
    {
        if (sql != m_sql)
            Fertig();
        m_sql = sql;
        m_werte.push_back(std::move(werte));
    }
    void Fertig()
    {
        if (!m_werte.empty())
            m_db.SQLExecuteJe(m_sql, m_werte);
        m_werte.clear();
    }

private:
    gb::Datenbank &m_db;
    QString m_sql;
    std::vector<QVariantList> m_werte;
};

// Writes the row: an update when da holds its ID, else an insert (through ein when given, which
// may send it later) and its ID added to da.
void schreibeZeile(gb::Datenbank &db, const Tabelle &t, const Zustand &z, const QString &id,
                   int anzahl, Werte &w, QSet<QString> &da, gb::Einfuegen *ein,
                   BildVorrat *vorrat = nullptr, Aenderungen *aenderungen = nullptr,
                   QVector<std::pair<QString, QString>> *ohneBild = nullptr)
{
    const QDateTime stempel = z.eingearbeitet.value_or(Hilfsroutinen::GetDatumHeute());
    gb::DatabaseRow spalten = w.spalten;
    for (const auto &p : t.immer)
        spalten.append(p);
    spalten.append({QStringLiteral("Eingearbeitet"), gb::DatumText(stempel)});
    QStringList weg;
    bool neueBilder = false;
    for (const auto &[gruppe, text] : w.bilder) {
        if (text.isEmpty())
            weg << gruppe;
        else if (text != KeineAenderung)
            neueBilder = true;
    }
    const bool aendern = da.contains(id);
    const auto aendere = [&] {
        QStringList zuweisung;
        QVariantList werte;
        for (const auto &[c, v] : spalten) {
            zuweisung << c + QStringLiteral(" = ?");
            werte << v;
        }
        werte << id;
        // Run as a select: the connection keeps the statement prepared, so that on a server
        // each row waits for one answer instead of three (prepare, run, release).
        const QString sql = QStringLiteral("update ") + t.tabelle + QStringLiteral(" set ")
            + zuweisung.join(QStringLiteral(", ")) + QStringLiteral(" where ID = ?");
        if (aenderungen) {
            aenderungen->Aendere(sql, std::move(werte));
        } else {
            gb::RowSet rs = db.SQLSelect(sql, werte);
            rs.Close();
        }
    };
    // Only the ID: the whole row would bring the pictures stored before, megabytes each.
    const QString nurID
        = QStringLiteral("select ID from ") + t.tabelle + QStringLiteral(" where ID = ?");
    // The pictures to remove go first and together: every statement on the row writes all of
    // it again, with the megabytes of a picture stored before.
    const auto entferne = [&] {
        gb::RowSet rs = db.SQLSelect(nurID, {id});
        if (!rs.AfterLastRow())
            Hilfsroutinen::BildLoeschen(db, rs, t.tabelle, weg, false);
    };
    // On a local file the row holds its pictures: an update's columns and the pictures it
    // removes go with its first new picture, in one statement.
    const bool zusammen = aendern && neueBilder && !Dialekt::GrosseObjekte(db);
    gb::DatabaseRow dazu;
    if (zusammen) {
        dazu = spalten;
        if (!weg.isEmpty())
            dazu += Hilfsroutinen::BildLeer(db, t.tabelle, weg);
    } else if (aendern) {
        aendere();
    } else {
        gb::DatabaseRow neu {{QStringLiteral("ID"), id}};
        neu += spalten;
        for (int i = anzahl; i < t.felder.size(); ++i) {
            if (t.felder.at(i).neuOhne.isValid())
                neu.append({t.felder.at(i).spalte, t.felder.at(i).neuOhne});
        }
        for (const auto &p : t.neu)
            neu.append(p);
        if (ein) {
            ein->Zeile(neu);
        } else {
            db.InsertRecord(t.tabelle, neu);
            Debug::DBErrorDebug(&db);
        }
        da.insert(id);
    }
    if (weg.isEmpty() && !neueBilder)
        return;
    // The updates before go first, and the row's own (an insert's or, unless it goes with its
    // picture, an update's) before its pictures.
    if (aenderungen)
        aenderungen->Fertig();
    if (!weg.isEmpty() && !zusammen)
        entferne();
    for (const auto &[gruppe, text] : w.bilder) {
        if (text == KeineAenderung || text.isEmpty())
            continue;
        gb::RowSet rs = db.SQLSelect(nurID, {id});
        if (rs.AfterLastRow())
            continue;
        // Encoded on a worker when it was marked ahead (a group's rows), else here.
        std::optional<BildAuftrag::Ergebnis> e;
        if (vorrat)
            e = vorrat->Nimm(bildSchluessel(w.nummer, gruppe));
        std::optional<Hilfsroutinen::BildKodiert> hier;
        if (!e) {
            const QImage bild = Text2Bild(text.toString());
            if (!bild.isNull()) {
                hier = Hilfsroutinen::KodiereBild(bild, Hilfsroutinen::MitPNG(db));
                if (!hier)
                    throw gb::DBFehler(
                        -1, Hilfsroutinen::BildFehlerText(Hilfsroutinen::BildFehler::KeinBild,
                                                          gruppe));
            }
        } else if (e->gelesen && !e->kodiert) {
            throw gb::DBFehler(-1, e->fehler);
        }
        const Hilfsroutinen::BildKodiert *k = hier ? &*hier : e && e->kodiert ? e->kodiert.get()
                                                                              : nullptr;
        if (!k) {
            Debug::SchreibeDebug(QStringLiteral("Sync: picture %1 of %2 %3 is no picture")
                                     .arg(gruppe, t.tabelle, id));
            if (ohneBild)
                ohneBild->append({id, gruppe});
            continue;
        }
        const QDateTime bildDatum = datumVon(w, gruppe + QStringLiteral("Geaendert"));
        if (t.bildStempelAlsGeaendert)
            Hilfsroutinen::BildSpeichern(db, rs, t.tabelle, gruppe, *k, QString(), QString(),
                                         bildDatum, stempel, dazu);
        else
            Hilfsroutinen::BildSpeichern(db, rs, t.tabelle, gruppe, *k, QString(), QString(),
                                         stempel, bildDatum, dazu);
        dazu.clear();
    }
    // No picture of the row could be stored: its columns and removals on their own.
    if (zusammen && !dazu.isEmpty()) {
        aendere();
        if (aenderungen)
            aenderungen->Fertig();
        if (!weg.isEmpty())
            entferne();
    }
}

} // namespace

Empfang SetTabelle(gb::Datenbank &db, const Tabelle &t, const Zustand &z, QStringView zeilen)
{
    Empfang e;
    if (zeilen.isEmpty())
        return e;
    QStringList ids;
    gb::Transaktion tx(db);
    bool fehler = false;
    int nummer = 0;
    std::vector<Geprueft> gruppe;
    // The received pictures are decoded and encoded on every core ahead of their rows; those
    // of a long command started while its pieces came in.
    std::optional<BildVorrat> eigener;
    BildVorrat &vorrat = z.vorlauf && z.vorlauf->ganz && z.vorlauf->tabelle == &t
            && z.vorlauf->datenbank.lock().get() == &db
        ? z.vorlauf->vorrat
        : eigener.emplace(db, QStringLiteral("sync pictures"));
    // The rows are written in groups, each under one savepoint, with the stored IDs read once
    // and new rows sent together: on a server every statement waits for its answer. A group
    // that fails is undone and written again row by row, each under its own savepoint, so that
    // exactly the rows before the failing one are kept, as when every row went alone.
    const auto schreibeGruppe = [&] {
        QStringList gruppenIds;
        for (const Geprueft &g : gruppe)
            gruppenIds << g.id;
        QSet<QString> da = vorhanden(db, t, gruppenIds);
        QSet<QString> daDanach = da;
        QVector<std::pair<QString, QString>> gruppenOhneBild;
        const bool ok = db.Tolerant([&] {
            gb::Einfuegen ein(db, t.tabelle);
            Aenderungen aenderungen(db);
            for (Geprueft &g : gruppe)
                schreibeZeile(db, t, z, g.id, g.anzahl, g.w, daDanach, &ein, &vorrat,
                              &aenderungen, &gruppenOhneBild);
            aenderungen.Fertig();
            ein.Fertig();
        });
        for (Geprueft &g : gruppe) {
            const auto einzeln = [&] {
                schreibeZeile(db, t, z, g.id, g.anzahl, g.w, da, nullptr, nullptr, nullptr,
                              &e.ohneBild);
            };
            if (!ok && !db.Tolerant(einzeln)) {
                fehler = true;
                break;
            }
            ++e.geschrieben;
            ids << g.id << g.w.verweise;
        }
        if (ok)
            e.ohneBild += gruppenOhneBild;
        gruppe.clear();
    };
    for (const QStringView zeileText : TeileAn(zeilen, QStringView(Zeile))) {
        ++nummer;
        const QList<QStringView> felder = TeileAn(zeileText, Spalte);
        if (!t.anzahlen.contains(int(felder.size())) || felder.at(0).isEmpty())
            continue;
        Geprueft g;
        g.id = felder.at(0).toString();
        QString grund;
        if (!GueltigeID(g.id) || !pruefe(&db, t, felder, g.w, grund)) {
            ++e.ungueltig;
            e.abgelehnt << g.id;
            Debug::SchreibeDebug(QStringLiteral("Sync: Set%1 row %2 refused: %3")
                                     .arg(t.name)
                                     .arg(nummer)
                                     .arg(grund.isEmpty() ? QStringLiteral("ID") : grund));
            continue;
        }
        g.anzahl = int(felder.size());
        g.w.nummer = nummer;
        // Its pictures start now, while the rows after it are read.
        vormerkeBilder(g.w, vorrat);
        gruppe.push_back(std::move(g));
        if (gruppe.size() >= GruppenGroesse) {
            schreibeGruppe();
            if (fehler)
                break;
        }
    }
    if (!fehler && !gruppe.empty())
        schreibeGruppe();
    const int code = db.ErrorCode();
    const QString meldung = db.ErrorMessage();
    if (!tx.Commit())
        throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
    HebeIDMarke(db, ids);
    if (fehler)
        throw gb::DBFehler(code, meldung);
    return e;
}

bool PruefeZeile(const Tabelle &t, const QList<QStringView> &felder, QString &grund)
{
    if (!t.anzahlen.contains(int(felder.size())) || felder.at(0).isEmpty()
        || !GueltigeID(felder.at(0).toString())) {
        grund = QStringLiteral("ID");
        return false;
    }
    Werte w;
    return pruefe(nullptr, t, felder, w, grund);
}

QString KorrigiereVorgabewert(gb::Datenbank &db, const QString &wert, const QString &art)
{
    const QString v = StringUtils::ConvertFromXML(wert);
    if (!v.isEmpty() && DBInterface::DBAvailVorgabewerteID(db, v))
        return v;
    gb::RowSet rs = DBInterface::DBSelVorgabewerteArt(db, art);
    const QString erste = rs.AfterLastRow() ? QString() : rs.Text(QStringLiteral("ID"));
    rs.Close();
    return erste.isNull() ? QStringLiteral("") : erste;
}

void HebeIDMarke(gb::Datenbank &db, const QStringList &ids)
{
    qint64 max = 0;
    for (const QString &id : ids) {
        if (id.isEmpty() || id.size() > 18)
            continue;
        bool ok = false;
        const qint64 n = id.toLongLong(&ok);
        if (ok && n > max && id.at(0).isDigit())
            max = n;
    }
    if (max <= 0)
        return;
    Hilfsroutinen::HebeUniqueID(db, max);
}

} // namespace Synchronisieren
