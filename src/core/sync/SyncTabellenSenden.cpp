#include "core/sync/SyncTabellen.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/sync/SyncKodierung.h"
#include "framework/Debug.h"
#include "framework/Werkstatt.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>

#include <algorithm>
#include <vector>

namespace Synchronisieren {

namespace {

// Reading a stored date converts it to local time, and so does every comparison of a local
// time; on a local file that cost more than all the rest of a row. Each stored text is read
// once while the rows of a transfer go out, the comparison times once per command.
class Daten
{
public:
    Daten(QHash<QString, GelesenesDatum> &gelesen, const Zustand &z)
        : m_gelesen(gelesen)
        , m_reset(z.globalReset)
    {
        m_letztZeilen = z.letztAbgleich ? z.letztAbgleich->toMSecsSinceEpoch() : ungueltig();
        if (z.letztAbgleich && z.letztAbgleich->isValid())
            m_letzt = m_letztZeilen;
        if (z.eingearbeitet)
            m_eingearbeitet = z.eingearbeitet->toMSecsSinceEpoch();
    }

    // No date for NULL.
    const GelesenesDatum &operator()(const gb::RowSet &rs, const QString &spalte)
    {
        if (rs.IsNull(spalte))
            return keins();
        const QString roh = rs.Text(spalte);
        auto it = m_gelesen.constFind(roh);
        if (it == m_gelesen.cend()) {
            if (m_gelesen.size() >= 100000)
                m_gelesen.clear();
            it = m_gelesen.insert(roh, lies(rs.Date(spalte)));
        }
        return *it;
    }

    // Now for NULL or no date.
    GelesenesDatum OderJetzt(const gb::RowSet &rs, const QString &spalte)
    {
        const GelesenesDatum &d = (*this)(rs, spalte);
        return d.datum.isValid() ? d : lies(Hilfsroutinen::GetDatumHeute());
    }

    // The changed-row rule: after the comparison time, and not stamped by this exchange.
    bool Gewaehlt(const GelesenesDatum &d) const
    {
        if (m_reset)
            return true;
        if (d.ms <= m_letztZeilen)
            return false;
        return !m_eingearbeitet || d.ms != *m_eingearbeitet;
    }

    bool BildSenden(const GelesenesDatum &geaendert) const
    {
        return Synchronisieren::BildSenden(
            geaendert.datum.isValid() ? std::optional<qint64>(geaendert.ms) : std::nullopt, m_letzt,
            m_reset);
    }

    // Encodes the picture groups of a row side by side.
    gb::Werkstatt &Bilder() { return m_bilder; }

private:
    static GelesenesDatum lies(const QDateTime &d)
    {
        return {d, d.isValid() ? d.toMSecsSinceEpoch() : 0, Date2SQLDate(d)};
    }
    static const GelesenesDatum &keins()
    {
        static const GelesenesDatum k = lies(QDateTime());
        return k;
    }
    static qint64 ungueltig()
    {
        static const qint64 ms = Hilfsroutinen::GetDatumUngueltig().toMSecsSinceEpoch();
        return ms;
    }

    QHash<QString, GelesenesDatum> &m_gelesen;
    const bool m_reset;
    qint64 m_letztZeilen = 0;
    std::optional<qint64> m_letzt; // none without a valid comparison time
    std::optional<qint64> m_eingearbeitet;
    gb::Werkstatt m_bilder {{QStringLiteral("sync pictures"), 4, 0, QString()}};
};

// The picture text of a group: empty without a picture, the marker when unchanged, else the
// stored bytes to encode (which the caller does, the groups of a row side by side).
QString bildFeld(gb::Datenbank &db, const Tabelle &t, const gb::RowSet &rs, const QString &gruppe,
                 const GelesenesDatum &geaendert, const Daten &daten, QByteArray &bytes)
{
    const QString jpeg = gruppe + QStringLiteral("JPEG");
    const QString png = gruppe + QStringLiteral("PNG");
    if (rs.IsNull(jpeg) && rs.IsNull(png))
        return QString();
    // An unchanged picture is not even read.
    if (!daten.BildSenden(geaendert))
        return KeineAenderung;
    gb::RowSet eigen;
    const gb::RowSet *quelle = &rs;
    if (!Dialekt::GrosseObjekte(db)) {
        // The row was read with the pictures' lengths only (see auswahl).
        eigen = db.SQLSelect(
            QStringLiteral("select %1, %2 from %3 where ID = ?").arg(jpeg, png, t.tabelle),
            {rs.Text(QStringLiteral("ID"))});
        if (eigen.AfterLastRow())
            return KeineAenderung;
        quelle = &eigen;
    }
    bytes = Hilfsroutinen::BildSpalteDaten(*quelle, jpeg);
    if (bytes.isEmpty())
        bytes = Hilfsroutinen::BildSpalteDaten(*quelle, png);
    return QString();
}

// Runs on a worker: touches nothing shared.
QString kodiere(QByteArray daten)
{
    QBuffer puffer(&daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader r(&puffer);
    r.setDecideFormatFromContent(true);
    const QSize groesse = r.size();
    if (groesse.isValid()
        && qint64(groesse.width()) * groesse.height() * 4
            > qint64(Hilfsroutinen::BildGrenzeMB) * 1024 * 1024)
        return KeineAenderung;
    // A JPEG decodes far quicker at a fraction of its size.
    if (groesse.isValid() && (groesse.width() > 300 || groesse.height() > 250))
        r.setScaledSize(groesse.scaled(300, 250, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage bild;
    if (!r.read(&bild))
        return KeineAenderung;
    const QString text = BildZuText(bild, 300, 250);
    // A stored picture that cannot be sent must not read as "deleted" on the phone.
    return text.isEmpty() ? KeineAenderung : text;
}

// The row's fields as they go out; empty when a text would break the markup.
QString zeile(gb::Datenbank &db, const Tabelle &t, const gb::RowSet &rs, const GelesenesDatum &d,
              Daten &daten)
{
    QStringList felder;
    felder.reserve(t.felder.size());
    // Decoding and encoding a picture is the slow part of a row: its groups go side by side.
    // A row given up leaves its pictures' results to go when they come.
    std::vector<std::pair<int, gb::Zusage<QString>>> bilder;
    for (int i = 0; i < t.felder.size(); ++i) {
        const Feld &fd = t.felder.at(i);
        const QString &c = fd.spalte;
        switch (fd.aus) {
        case Aus::Text: {
            const QString wert = rs.IsNull(c) ? QString() : rs.Text(c);
            if (HaeltMarker(wert))
                return QString();
            felder << wert;
            break;
        }
        case Aus::Ganz:
            felder << QString::number(rs.IsNull(c) ? 0 : rs.Integer(c));
            break;
        case Aus::Gleit:
            felder << QString::number(rs.IsNull(c) ? 0.0 : rs.Double(c), 'g',
                                      QLocale::FloatingPointShortest);
            break;
        case Aus::Datum:
            felder << daten(rs, c).text;
            break;
        case Aus::Flag:
            felder << Boolean2Text(!rs.IsNull(c) && rs.Boolean(c));
            break;
        case Aus::Kategorie: {
            const QString wert = rs.IsNull(c) ? QString() : rs.Text(c);
            if (HaeltMarker(wert))
                return QString();
            felder << Kategorie2SQLKategorie(wert);
            break;
        }
        case Aus::Bild: {
            QByteArray bytes;
            felder << bildFeld(db, t, rs, c, daten.OderJetzt(rs, c + QStringLiteral("Geaendert")),
                               daten, bytes);
            if (!bytes.isEmpty()) {
                const qint64 n = bytes.size();
                bilder.push_back({int(felder.size()) - 1,
                                  daten.Bilder().Stelle(
                                      [b = std::move(bytes)]() mutable {
                                          return kodiere(std::move(b));
                                      },
                                      n)});
            }
            break;
        }
        case Aus::BildDatum:
            felder << daten.OderJetzt(rs, c).text;
            break;
        case Aus::Geaendert:
            felder << d.text;
            break;
        case Aus::GeaendertGespeichert:
            felder << daten(rs, c).text;
            break;
        }
    }
    // A picture whose encoding failed must not read as "deleted" on the phone either.
    for (auto &[stelle, text] : bilder)
        felder[stelle] = text.Hole().value_or(KeineAenderung);
    return felder.join(Spalte);
}

// One row: appended when the rule selects it. True when it went out.
bool sendeZeile(gb::Datenbank &db, const Tabelle &t, const gb::RowSet &rs, Daten &daten,
                Ausgabe &aus)
{
    const GelesenesDatum d = daten.OderJetzt(rs, QStringLiteral("Geaendert"));
    if (!daten.Gewaehlt(d))
        return false;
    const QString text = zeile(db, t, rs, d, daten);
    if (text.isEmpty()) {
        ++aus.uebersprungen;
        return false;
    }
    if (!aus.leer)
        aus.Anhaengen(Zeile);
    aus.Anhaengen(text);
    return true;
}

// The columns the rows go out from. A local file keeps the pictures in the row, and SQLite
// reads every column a select names: with "select *" the pictures were read for each row,
// sent or not. Their lengths tell whether there is one; the bytes are read when it goes out.
QString auswahl(const Tabelle &t, const gb::Datenbank &db)
{
    const bool inZeile = !Dialekt::GrosseObjekte(db);
    QStringList spalten;
    for (const Feld &fd : t.felder) {
        if (fd.aus != Aus::Bild) {
            spalten << fd.spalte;
            continue;
        }
        for (const QString &c :
             {fd.spalte + QStringLiteral("JPEG"), fd.spalte + QStringLiteral("PNG")})
            spalten << (inZeile ? QStringLiteral("length(%1) as %1").arg(c) : c);
        spalten << fd.spalte + QStringLiteral("Geaendert");
    }
    spalten.removeDuplicates();
    return QStringLiteral("select ") + spalten.join(QStringLiteral(", ")) + QStringLiteral(" from ")
        + t.tabelle;
}

} // namespace

Rest Sende(gb::Datenbank &db, const Tabelle &t, Zustand &z, Ausgabe &aus, bool ganz, bool start)
{
    if (!t.stueckweise || ganz) {
        QHash<QString, GelesenesDatum> gelesen;
        Daten daten(gelesen, z);
        gb::RowSet rs = db.SQLSelect(auswahl(t, db) + QStringLiteral(" order by ") + t.ordnung);
        for (; !rs.AfterLastRow(); rs.MoveNext())
            sendeZeile(db, t, rs, daten, aus);
        rs.Close();
        return Rest::Fertig;
    }
    std::optional<Cursor> &cursor = t.name == QLatin1String("Modelle") ? z.cursModelle
                                                                       : z.cursLeben;
    if (start) {
        Cursor neu;
        gb::RowSet rs = db.SQLSelect(QStringLiteral("select ID from ") + t.tabelle
                                     + QStringLiteral(" order by ID"));
        for (; !rs.AfterLastRow(); rs.MoveNext())
            neu.ids << rs.Text(QStringLiteral("ID"));
        rs.Close();
        cursor = std::move(neu);
    }
    if (!cursor)
        return Rest::Fertig;
    Daten daten(cursor->daten, z);
    // The rows of the next IDs in one statement each (a server answers many rows as fast as
    // one), as many as are likely to fill the piece: a row beyond it would be made for nothing.
    while (cursor->pos < cursor->ids.size()) {
        const qsizetype stapelGroesse = std::clamp<qsizetype>(
            cursor->zeilenLaenge > 0 ? StueckGrenze / cursor->zeilenLaenge : 50, 1, 50);
        const QStringList stapel = cursor->ids.mid(cursor->pos, stapelGroesse);
        QStringList fragen;
        QVariantList werte;
        for (const QString &id : stapel) {
            fragen << QStringLiteral("?");
            werte << id;
        }
        gb::RowSet rs = db.SQLSelect(auswahl(t, db) + QStringLiteral(" where ID in (")
                                         + fragen.join(QLatin1Char(',')) + QStringLiteral(")"),
                                     werte);
        QHash<QString, int> stelle;
        for (int i = 0; i < stapel.size(); ++i)
            stelle.insert(stapel.at(i), i);
        // The rows in the order of the list, whatever order the database returns them in.
        QHash<int, QString> texte;
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            const int i = stelle.value(rs.Text(QStringLiteral("ID")), -1);
            if (i < 0)
                continue;
            Ausgabe einzeln;
            QString text;
            einzeln.schreibe = [&text](const QString &teil) { text += teil; };
            einzeln.leer = true;
            sendeZeile(db, t, rs, daten, einzeln);
            aus.uebersprungen += einzeln.uebersprungen;
            if (!text.isEmpty())
                cursor->zeilenLaenge = std::max<qint64>(text.size(), cursor->zeilenLaenge / 2);
            texte.insert(i, text);
        }
        rs.Close();
        for (int i = 0; i < stapel.size(); ++i) {
            ++cursor->pos;
            const QString text = texte.value(i);
            if (text.isEmpty())
                continue;
            if (!aus.leer)
                aus.Anhaengen(Zeile);
            aus.Anhaengen(text);
            if (aus.laenge > StueckGrenze)
                return Rest::Weiter;
        }
    }
    return Rest::Fertig;
}

QString GetTabelle(gb::Datenbank &db, const Tabelle &t, Zustand &z, const QString &parameter,
                   bool wrap, bool ganz)
{
    QString text;
    Ausgabe aus;
    aus.schreibe = [&text](const QString &teil) { text += teil; };
    const bool start = GetTeilInhalt(parameter, QStringLiteral("Art")) == QLatin1String("Start");
    const Rest rest = Sende(db, t, z, aus, ganz, start);
    if (aus.uebersprungen > 0)
        Debug::SchreibeDebug(QStringLiteral("Sync: Get%1 kept back %2 rows holding a marker")
                                 .arg(t.name)
                                 .arg(aus.uebersprungen));
    if (rest == Rest::Weiter)
        return MML(text + Zeile + QStringLiteral("<Continue>"));
    if (t.stueckweise && !ganz && wrap && !text.isEmpty())
        text += Zeile + QStringLiteral("<Finish>");
    return wrap ? MML(text) : text;
}

} // namespace Synchronisieren
