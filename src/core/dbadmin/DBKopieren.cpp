/*
 * Empties the target's tables and refills them from the source inside one transaction, walking the
 * schema's table list in order. KopiereDBServer and KopiereDBLokal obtain the source connection
 * and pass both databases to KopiereTabellen, which runs a single Kopie object over the tables.
 * Kopie counts into the shared Ergebnis as it goes; its failures travel as exceptions and are
 * turned into that result at the end. The two entry functions then let melde tell the user, after
 * the block with the progress window has ended. Zaehle has to run before the first Tabelle,
 * because the bar's total comes from it.
 */
#include "core/dbadmin/DBKopieren.h"

#include "core/dbbase/DBStoerung.h"
#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/opening/DBAktualisierenPruefung.h"
#include "core/opening/DBWechsel.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBSchema.h"
#include "core/schema/HilfsroutinenWartung.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QSet>
#include <QTime>
#include <QVector>

namespace DBKopieren {

namespace {

// The schema's type name of a picture column; leere and wert both compare against it.
const QString BlobTyp = QStringLiteral("Blob");

// The names come back in lower case, since a database may report them in another case than the
// schema writes them. A caller has to lower the schema's name too before it asks contains().
QSet<QString> spaltenVon(gb::Datenbank &db, const QString &tabelle)
{
    QSet<QString> namen;
    for (const auto &spalte : db.Spalten(tabelle))
        namen.insert(spalte.first.toLower());
    return namen;
}

// Whether two connections lead to the same database: emptying the target would then destroy
// the source.
bool dieselbe(gb::Datenbank &a, gb::Datenbank &b)
{
    if (&a == &b)
        return true;
    if (Dialekt::IstServer(a) != Dialekt::IstServer(b))
        return false;
    if (Dialekt::IstServer(a)) {
        return a.DatenbankName().compare(b.DatenbankName(), Qt::CaseInsensitive) == 0
            && a.Qt().hostName() == b.Qt().hostName() && a.Qt().port() == b.Qt().port();
    }
    // canonicalFilePath() resolves symbolic links, so two routes to one file compare equal. It is
    // empty for a file that does not exist, and two empty paths must not count as the same
    // database.
    const QString pa = QFileInfo(a.Pfad()).canonicalFilePath();
    return !pa.isEmpty() && pa == QFileInfo(b.Pfad()).canonicalFilePath();
}

// "yyyy-MM-dd HH:mm:ss", read without a time zone so that no local-time gap can shift it.
bool istDatumText(const QString &s)
{
    // 10 characters of date, a space and 8 of time make the 19. The shape alone is not enough:
    // "2024-02-30 10:00:00" has it, but is refused because that day does not exist.
    return s.size() == 19 && s.at(10) == QLatin1Char(' ')
        && QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd")).isValid()
        && QTime::fromString(s.mid(11), QStringLiteral("HH:mm:ss")).isValid();
}

// A NULL that still carries its type: the variant is null, yet reports T as its type when it is
// bound to a statement.
template<class T> QVariant nullWert()
{
    return QVariant(QMetaType::fromType<T>(), nullptr);
}

// A failure inside a table; the database's reason is in the exception.
struct TabellenFehler
{
    QString tabelle;
    // Goes to the user as it stands, unlike the text of a gb::DBFehler, which passes through
    // DBStoerung::Text first.
    QString grund;
};

// One copy run. It holds references to both databases and to the caller's result, so it must not
// outlive them. m_tabelle and m_betraege are set anew for each table, while the largest ID and the
// progress counters run on over all of them.
class Kopie
{
public:
    Kopie(gb::Datenbank &quelle, gb::Datenbank &ziel, bool filter, Ergebnis &ergebnis)
        : m_quelle(quelle)
        , m_ziel(ziel)
        , m_filter(filter)
        , m_ergebnis(ergebnis)
    {
    }

    void Tabelle(const DBSchema::Tabelle &t);
    // The largest positive ID among the rows written so far, over all tables; 0 when there was
    // none.
    qint64 GroessteID() const { return m_groessteID; }
    // The progress window's bar over the rows of these tables, which the copy moves.
    void Zaehle(const QStringList &tabellen, const QString &hinweis);

private:
    QVector<DBSchema::Spalte> plan(const DBSchema::Tabelle &t);
    void leere(const DBSchema::Tabelle &t);
    QVariant wert(const gb::RowSet &rs, const DBSchema::Spalte &s);
    QVariant datum(const gb::RowSet &rs, const QString &spalte) const;
    QByteArray liesBild(const gb::RowSet &rs, const QString &spalte, bool &vorhanden);
    QVariant schreibeBild(const QByteArray &daten);

    gb::Datenbank &m_quelle;
    gb::Datenbank &m_ziel;
    // When set, settings rows that RecordEinfuegen refuses stay behind. The sync rows are skipped
    // whatever it says.
    bool m_filter;
    Ergebnis &m_ergebnis;
    qint64 m_groessteID = 0;
    // Kept for the error text in wert, which is handed only the row and the column.
    QString m_tabelle;
    QSet<QString> m_betraege; // the amount columns of the table being copied
    qint64 m_gesamt = 0; // the rows to copy
    qint64 m_gelesen = 0; // of them read, written or left behind
    void schritt();
};

void Kopie::Zaehle(const QStringList &tabellen, const QString &hinweis)
{
    // The total starts again here, but m_gelesen does not: the method is meant to run once per
    // object.
    m_gesamt = 0;
    for (const QString &t : tabellen)
        m_gesamt += m_quelle.SelectWert(QStringLiteral("SELECT COUNT(*) FROM ") + t).toLongLong();
    Fortschritt::Fortschritt().SetzeStart(hinweis, m_gesamt);
}

// The bar moves by thousandths: a step for every row of a large table would cost the copy
// more than its rows.
void Kopie::schritt()
{
    // With 50000 rows a thousandth is 50 rows: from row 49 to 50 the quotient goes from 0 to 1 and
    // the bar moves, from 50 to 51 it stays 1 and nothing is sent. Up to 1000 rows, each row moves
    // the bar. An empty total is tested first because it would divide by zero.
    const qint64 vorher = m_gesamt > 0 ? m_gelesen * 1000 / m_gesamt : 0;
    ++m_gelesen;
    if (m_gesamt > 0 && m_gelesen * 1000 / m_gesamt != vorher)
        Fortschritt::Fortschritt().SetzeAktWert(m_gelesen);
}

// The schema's columns that the source has, in the schema's order. A column that the target
// lacks would lose its values: the copy stops before anything of the table is written.
QVector<DBSchema::Spalte> Kopie::plan(const DBSchema::Tabelle &t)
{
    const QSet<QString> quelle = spaltenVon(m_quelle, t.name);
    const QSet<QString> ziel = spaltenVon(m_ziel, t.name);
    QVector<DBSchema::Spalte> out;
    for (const DBSchema::Spalte &s : t.spalten) {
        // A column the source does not have is left out of the INSERT, so the target fills it with
        // its own default.
        if (!quelle.contains(s.name.toLower()))
            continue;
        // Tables copied earlier are given up as well, because the exception keeps KopiereTabellen
        // from reaching Commit.
        if (!ziel.contains(s.name.toLower()))
            throw TabellenFehler {t.name, QStringLiteral("column %1 is missing").arg(s.name)};
        out << s;
    }
    return out;
}

// On a server the large objects of the rows go with them.
void Kopie::leere(const DBSchema::Tabelle &t)
{
    // Here the rows hold only the IDs of their pictures, so the objects must be released before
    // the DELETE: afterwards nothing would name them any more.
    if (Dialekt::GrosseObjekte(m_ziel)) {
        const QSet<QString> vorhanden = spaltenVon(m_ziel, t.name);
        QStringList bilder;
        for (const DBSchema::Spalte &s : t.spalten) {
            if (s.typ == BlobTyp && vorhanden.contains(s.name.toLower()))
                bilder << QStringLiteral("SELECT %1 FROM %2").arg(s.name, t.name);
        }
        // Two picture columns A and B of a table T give "SELECT A FROM T UNION SELECT B FROM T".
        // UNION drops duplicates, so an object named twice is listed once.
        if (!bilder.isEmpty())
            Dialekt::LoescheObjekte(m_ziel, bilder.join(QStringLiteral(" UNION ")));
    }
    m_ziel.SQLExecute(QStringLiteral("DELETE FROM ") + t.name);
}

// Gives a value in every case, never NULL: a missing or empty date becomes the program's text for
// an invalid date.
QVariant Kopie::datum(const gb::RowSet &rs, const QString &spalte) const
{
    const QString ungueltig = gb::DatumText(Hilfsroutinen::GetDatumUngueltig());
    if (rs.IsNull(spalte))
        return ungueltig;
    const QString s = rs.Text(spalte).trimmed();
    if (s.isEmpty())
        return ungueltig;
    // Text already in the stored form is taken over without being converted, and a fraction is cut
    // off: "2024-03-05 14:30:00.123" becomes "2024-03-05 14:30:00". With another character at
    // position 19, such as the "+" of a time zone, the text goes on to DatumAusWert. s.at(19)
    // exists whenever it is read, since istDatumText has required 19 characters and a length of
    // exactly 19 is tested before.
    const QString kopf = s.left(19);
    if (istDatumText(kopf) && (s.size() == 19 || s.at(19) == QLatin1Char('.')))
        return kopf;
    const QDateTime d = gb::DatumAusWert(s);
    // What cannot be read as a date goes as it is: a server refuses it, and the copy with it.
    return d.isValid() ? QVariant(gb::DatumText(d)) : QVariant(s);
}

// The bytes of a picture: a local column's content, or the server's large object that the
// column names. vorhanden is false for no picture (NULL, or no object named).
QByteArray Kopie::liesBild(const gb::RowSet &rs, const QString &spalte, bool &vorhanden)
{
    vorhanden = false;
    if (rs.IsNull(spalte))
        return QByteArray();
    QByteArray daten;
    if (Dialekt::GrosseObjekte(m_quelle)) {
        const qint64 oid = rs.Integer(spalte);
        // Zero or a negative number names no object; that is a row without a picture and does not
        // count as a missing one.
        if (oid <= 0)
            return QByteArray();
        bool gefunden = false;
        daten = Dialekt::LiesObjekt(m_quelle, oid, &gefunden);
        if (!gefunden) {
            // A lost object does not stop the copy: the row is still written, with NULL for the
            // picture, and melde tells the number at the end.
            ++m_ergebnis.fehlendeBilder;
            Debug::SchreibeDebug(QStringLiteral("Bild fehlt auf dem Server: %1 %2 (%3)")
                                     .arg(spalte, rs.Text(QStringLiteral("ID")))
                                     .arg(oid));
            return QByteArray();
        }
    } else {
        daten = rs.Blob(spalte);
    }
    vorhanden = true;
    // An empty picture stays an empty value, not a NULL.
    if (daten.isNull())
        daten = QByteArray("", 0);
    return daten;
}

// Gives the value to bind, which is the bytes themselves for a local column and the new object's
// ID on a target with large objects. Call it only for a picture that exists, because it counts
// each call, empty pictures included.
QVariant Kopie::schreibeBild(const QByteArray &daten)
{
    ++m_ergebnis.bilder;
    if (!Dialekt::GrosseObjekte(m_ziel))
        return daten;
    // A new object for every picture: an object ID means nothing in another database.
    return Dialekt::NeuesObjekt(m_ziel, daten);
}

// Turns one field of the source into the value to bind. The schema's type decides, not what the
// source's driver reports, and a type not named here is copied as text. A TabellenFehler thrown
// from here ends the whole copy.
QVariant Kopie::wert(const gb::RowSet &rs, const DBSchema::Spalte &s)
{
    const QString &typ = s.typ;
    if (typ == QLatin1String("Date"))
        return datum(rs, s.name);
    if (typ == BlobTyp) {
        bool vorhanden = false;
        const QByteArray daten = liesBild(rs, s.name, vorhanden);
        // The type of the NULL follows the target, not the source: a number where the column holds
        // object IDs, bytes where it holds the picture.
        if (!vorhanden)
            return Dialekt::GrosseObjekte(m_ziel) ? nullWert<qint64>() : nullWert<QByteArray>();
        return schreibeBild(daten);
    }
    if (typ == QLatin1String("Integer") || typ == QLatin1String("SmallInt")) {
        if (rs.IsNull(s.name))
            return nullWert<qint64>();
        const qint64 v = rs.Integer(s.name);
        // An amount beyond the range every way in holds is named, not copied or cut.
        if (m_betraege.contains(s.name) && !Hilfsroutinen::BetragImBereich(v))
            throw TabellenFehler {m_tabelle,
                                  StringUtils::ErsetzeText(ResBetragBereich(), s.name,
                                                           rs.Text(QStringLiteral("ID")),
                                                           StringUtils::Betrag2Text(v, true,
                                                                                    true))};
        return QVariant(v);
    }
    if (typ == QLatin1String("Double"))
        return rs.IsNull(s.name) ? nullWert<double>() : QVariant(rs.Double(s.name));
    if (typ == QLatin1String("Boolean"))
        return rs.IsNull(s.name) ? nullWert<bool>() : QVariant(rs.Boolean(s.name));
    if (rs.IsNull(s.name))
        return nullWert<QString>();
    // A null QString would be bound as NULL, although the source row held an empty text; the two
    // are kept apart.
    QString text = rs.Text(s.name);
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

// The order of the steps matters. plan may throw and therefore comes before leere, and the amount
// columns must be known before wert sees the first row.
void Kopie::Tabelle(const DBSchema::Tabelle &t)
{
    const QVector<DBSchema::Spalte> spalten = plan(t);
    m_tabelle = t.name;
    m_betraege.clear();
    for (const DBSchema::Spalte &s : spalten) {
        // Stored as the schema spells them; wert looks them up with the same spelling, so no
        // lowering is needed.
        if (DBSchema::IstBetrag(t.name, s.name))
            m_betraege.insert(s.name);
    }
    // Runs before the test for an empty plan, so a table without a shared column still ends up
    // empty, though it is not counted as copied.
    leere(t);
    if (spalten.isEmpty())
        return;

    QStringList namen;
    QStringList marken;
    bool mitID = false;
    for (const DBSchema::Spalte &s : spalten) {
        namen << s.name;
        marken << QStringLiteral("?");
        mitID = mitID || s.name == QLatin1String("ID");
    }
    const QString liste = namen.join(QStringLiteral(", "));
    // For the columns ID and Name of a table T this is "INSERT INTO T (ID, Name) VALUES (?, ?)".
    // The values are bound by position, so they must be collected in the order of spalten, as the
    // loop below does.
    const QString einfuegen = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(t.name, liste, marken.join(QStringLiteral(", ")));
    const bool einstellungen = t.name == QLatin1String("Voreinstellung");
    // A source without the column must not be asked for it, since the SELECT does not contain it.
    // Without "Wert" the filter is given an empty value.
    const bool mitFeld = namen.contains(QStringLiteral("Feld"));
    const bool mitWert = namen.contains(QStringLiteral("Wert"));

    gb::RowSet rs = m_quelle.SQLSelect(QStringLiteral("SELECT %1 FROM %2").arg(liste, t.name));
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        // Counted before the filters, so that rows left behind move the bar too and it can reach
        // the total that Zaehle found.
        schritt();
        const QString feld
            = einstellungen && mitFeld ? rs.Text(QStringLiteral("Feld")) : QString();
        // Another computer's phone sync has no place in this database.
        if (Voreinstellungen::IstSyncFeld(feld))
            continue;
        if (einstellungen && m_filter
            && !RecordEinfuegen(t.name, feld,
                                mitWert ? rs.Text(QStringLiteral("Wert")) : QString()))
            continue;
        QVariantList werte;
        werte.reserve(spalten.size());
        for (const DBSchema::Spalte &s : spalten)
            werte << wert(rs, s);
        m_ziel.SQLExecute(einfuegen, werte);
        ++m_ergebnis.zeilen;
        if (mitID) {
            bool ok = false;
            // Converted with a check, so an ID that is not a number leaves the maximum as it was.
            const qint64 id = rs.Text(QStringLiteral("ID")).trimmed().toLongLong(&ok);
            if (ok && id > m_groessteID)
                m_groessteID = id;
        }
    }
    rs.Close();
    ++m_ergebnis.tabellen;
}

// Gives an empty pointer when the version check refuses the file or when it cannot be opened. The
// second case is only logged here, so the caller has to tell the user. The check comes first
// because it may upgrade the file before it is opened for the copy.
gb::DatenbankPtr oeffneGeprueft(const QString &pfad)
{
    if (!DBAktualisieren::Versionspruefung(pfad))
        return {};
    try {
        return gb::Datenbank::OeffneSQLite(pfad, false);
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
        return {};
    }
}

QString dateiFilter()
{
    FileTypes::Initialize();
    return FileTypes::DialogFilter(QStringLiteral("Datenbank"));
}

// Tells the user itself when there is no open target, so that the callers simply return false.
bool zielOffen(const gb::Datenbank *ziel)
{
    if (ziel && ziel->IsOpen())
        return true;
    DBStoerung::Melde(ResKopierFehler(), gb::KeineDatenbank());
    return false;
}

// Tells the user how it went; true for a completed copy.
bool melde(const Ergebnis &e)
{
    if (e.ok) {
        // Missing pictures are reported, but the copy still counts as completed.
        if (e.fehlendeBilder > 0)
            Hooks::Message(
                StringUtils::ErsetzeText(ResBilderFehlen(), QString::number(e.fehlendeBilder)));
        return true;
    }
    // The table is empty when the failure belongs to none, as with a refused commit; the message
    // then gives the reason alone instead of "table: reason".
    if (!e.tabelle.isEmpty())
        Debug::SchreibeDebug(QStringLiteral("Fehler beim Kopieren der Tabelle: ") + e.tabelle);
    Debug::SchreibeDebug(e.details.isEmpty() ? e.grund : e.details);
    // Once a quit is under way nothing more is said.
    if (!DBWechsel::Beendet())
        Hooks::Message(StringUtils::ErsetzeText(ResKopierFehler(),
                                                e.tabelle.isEmpty()
                                                    ? e.grund
                                                    : e.tabelle + QStringLiteral(": ") + e.grund),
                       e.details);
    return false;
}

} // namespace

// Rows of other tables pass unconditionally. Of the settings, an empty value is refused, and so is
// "Papierformat" with any value; the names are compared without regard to case.
bool RecordEinfuegen(const QString &tabelle, const QString &feld, const QString &wert)
{
    if (tabelle.compare(QLatin1String("Voreinstellung"), Qt::CaseInsensitive) != 0)
        return true;
    return !wert.isEmpty() && feld.compare(QLatin1String("Papierformat"), Qt::CaseInsensitive) != 0;
}

Ergebnis KopiereTabellen(gb::Datenbank &quelle, gb::Datenbank &ziel, bool ohneLeereEinstellungen,
                         const QString &hinweis)
{
    Ergebnis e;
    // Declared outside the try block so that the handler for a gb::DBFehler can still name the
    // table being copied.
    QString tabelle;
    try {
        if (!quelle.IsOpen() || !ziel.IsOpen())
            throw gb::KeineDatenbank();
        if (dieselbe(quelle, ziel))
            throw gb::DBFehler(-1,
                               QStringLiteral("The source and the target are the same database"));
        const QStringList quellTabellen = DBSchema::VorhandeneTabellen(&quelle);
        const QStringList zielTabellen = DBSchema::VorhandeneTabellen(&ziel);
        Kopie kopie(quelle, ziel, ohneLeereEinstellungen, e);
        // The same selection as in the copying loop below; if the two differed, the bar's total
        // would not match the rows read.
        QStringList tabellen;
        for (const DBSchema::Tabelle &t : DBSchema::Tabellen())
            if (quellTabellen.contains(t.name))
                tabellen << t.name;
        kopie.Zaehle(tabellen, hinweis);
        // Begun only after the checks and the counting. An exception from here on leaves the block
        // without Commit, and with it the emptying of the tables is undone.
        gb::Transaktion tx(ziel);
        for (const DBSchema::Tabelle &t : DBSchema::Tabellen()) {
            if (!quellTabellen.contains(t.name))
                continue;
            tabelle = t.name;
            // Fails even when the source's table has no rows: a table the target cannot hold ends
            // the copy.
            if (!zielTabellen.contains(t.name))
                throw gb::DBFehler(-1, QStringLiteral("The table is missing"));
            kopie.Tabelle(t);
        }
        // From here on a failure belongs to no table, and the last one copied must not be blamed
        // for a refused commit.
        tabelle.clear();
        // Commit reports by its return value; raising the error sends it down the same path as a
        // refused statement.
        if (!tx.Commit())
            throw gb::DBFehler(ziel.ErrorCode(), ziel.ErrorMessage());
        e.ok = true;
        // Other clients of the server must never be handed an ID that a copied row holds.
        if (Dialekt::HatSequenzen(ziel.Typ()) && kopie.GroessteID() > 0) {
            // The data are committed by now, so a failure here cannot take them back: it is logged
            // and the copy stays a success.
            try {
                Hilfsroutinen::HebeServerMarke(ziel, kopie.GroessteID());
            } catch (const gb::DBFehler &f) {
                Debug::SchreibeDebug(f.message());
            }
        }
    } catch (const TabellenFehler &f) {
        e.tabelle = f.tabelle;
        e.grund = f.grund;
    } catch (const gb::DBFehler &f) {
        e.tabelle = tabelle;
        e.grund = DBStoerung::Text(f);
        e.details = f.message();
    }
    // The counters were raised while rows were being written. Nothing of those rows remains after
    // a failure, so the result must not report them.
    if (!e.ok) {
        e.zeilen = 0;
        e.bilder = 0;
        e.tabellen = 0;
        e.fehlendeBilder = 0;
    }
    return e;
}

bool KopiereDBServer(gb::Datenbank *ziel)
{
    if (!zielOffen(ziel))
        return false;
    // Declared outside the block, so that the outcome outlives the progress window's object and
    // melde speaks only after that is gone.
    Ergebnis e;
    {
        Fortschritt::Sichtbar fenster;
        Fortschritt::Fortschritt().SetzeStart(ResKopiereServer(), 0);

        // The local file in use until now is offered first.
        gb::DatenbankPtr lokal;
        const QString vorher = GlobaleDaten::DatenbankPfad;
        if (!vorher.isEmpty() && Dialekt::IstDateiTyp(GlobaleDaten::DatenbankTyp)) {
            Hilfsroutinen::LoescheJournalDatei(ziel);
            // A file that has since been moved or deleted is no error; the user is asked for one
            // further down.
            if (QFileInfo(vorher).isFile())
                lokal = oeffneGeprueft(vorher);
            // A quit may have got under way during the version check, and then no further dialog
            // may open. The same question follows the check of the chosen file.
            if (DBWechsel::Beendet())
                return false;
        }
        if (!lokal) {
            Hooks::Message(ResLokaleDBWaehlen());
            const QString pfad
                = Hooks::OpenFile(QString(), DBWechsel::DialogOrdner(), dateiFilter());
            if (!pfad.isEmpty())
                lokal = oeffneGeprueft(pfad);
            if (DBWechsel::Beendet())
                return false;
            // Reached both when the dialog was cancelled and when the chosen file was refused or
            // could not be opened; there is no second attempt.
            if (!lokal) {
                Hooks::Message(ResKeineLokaleDB());
                return false;
            }
        }
        e = KopiereTabellen(*lokal, *ziel, true, ResKopiereServer());
        lokal->Close();
    }
    return melde(e);
}

bool KopiereDBLokal(const std::function<gb::DatenbankPtr()> &verbinde, gb::Datenbank *ziel)
{
    if (!zielOffen(ziel))
        return false;
    Ergebnis e;
    {
        Fortschritt::Sichtbar fenster;
        Fortschritt::Fortschritt().SetzeStart(ResKopiereLokal(), 0);

        // The connection is made only now, after the target is known to be open. An empty function
        // counts as no server.
        const gb::DatenbankPtr server = verbinde ? verbinde() : gb::DatenbankPtr();
        if (!server) {
            Hooks::Message(ResKeinServer());
            return false;
        }
        // Columns of a newer schema than the program's would be left behind unseen.
        if (!DBAktualisieren::Versionspruefung(server.get())) {
            server->Close();
            return false;
        }
        // Without the filter, empty settings and the paper format come along too; only the sync
        // rows stay behind.
        e = KopiereTabellen(*server, *ziel, false, ResKopiereLokal());
        server->Close();
    }
    return melde(e);
}

// ---------------------------------------------------------------------------------------------

QString ResKopiereServer(const QString &)
{
    // The context keeps this text apart from the equal one in ResKopiereLokal, so the two can be
    // translated differently.
    return QCoreApplication::translate("KopiereDBServer", "Copy data...", "ResKopiere");
}

QString ResLokaleDBWaehlen(const QString &)
{
    return QCoreApplication::translate(
        "KopiereDBServer", "Please select the local database file in the following dialog.",
        "ResLokaleDBWaehlen");
}

QString ResKeineLokaleDB(const QString &)
{
    return QCoreApplication::translate("KopiereDBServer", "You selected no local database.",
                                       "ResKeineLokaleDB");
}

QString ResKopiereLokal(const QString &)
{
    return QCoreApplication::translate("KopiereDBLokal", "Copy data...", "ResKopiere");
}

QString ResKeinServer(const QString &)
{
    return QCoreApplication::translate("KopiereDBLokal",
                                       "No conection to the server\r\rPlease connect again to the "
                                       "server and try to download the data again.",
                                       "ResKeinServer");
}

QString ResKopierFehler(const QString &)
{
    return QCoreApplication::translate("DBKopieren",
                                       "The data could not be copied. The database that was to "
                                       "receive them is unchanged.\r\r^1",
                                       "ResKopierFehler");
}

QString ResBetragBereich(const QString &)
{
    // The markers stand for the order of the arguments in wert, not for their place in the
    // sentence, so a translation may move them as here, where ^3 comes first.
    return QCoreApplication::translate("DBKopieren",
                                       "The amount ^3 in column ^1 of record ^2 lies outside the "
                                       "range that every database of the program holds.",
                                       "ResBetragBereich");
}

QString ResBilderFehlen(const QString &)
{
    return QCoreApplication::translate("DBKopieren",
                                       "The data were copied, but ^1 pictures named by the server "
                                       "database were missing there and could not be copied.",
                                       "ResBilderFehlen");
}

} // namespace DBKopieren
