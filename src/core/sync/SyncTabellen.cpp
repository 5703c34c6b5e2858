#include "core/sync/SyncTabellen.h"

#include "core/db/BildVorrat.h"
#include "core/db/DBInterface.h"
#include "core/db/DBSchema.h"
#include "core/db/Dialekt.h"
#include "core/db/Hilfsroutinen.h"
#include "core/db/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/sync/SyncKodierung.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Werkstatt.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QSet>

#include <algorithm>
#include <limits>
#include <vector>

namespace Synchronisieren {

namespace {

QString s(const char *t)
{
    return QString::fromLatin1(t);
}

Feld f(const char *spalte, Aus aus, Ein ein, const char *extra = nullptr,
       QVariant neuOhne = QVariant())
{
    return {s(spalte), aus, ein, extra ? s(extra) : QString(), std::move(neuOhne)};
}

Feld text(const char *spalte)
{
    return f(spalte, Aus::Text, Ein::Text);
}

Feld id()
{
    return f("ID", Aus::Text, Ein::Schluessel);
}

Feld geaendert()
{
    return f("Geaendert", Aus::Geaendert, Ein::Datum);
}

Tabelle tab(const char *name, const char *tabelle, const char *ordnung, QVector<Feld> felder,
            QVector<int> anzahlen)
{
    Tabelle t;
    t.name = s(name);
    t.tabelle = s(tabelle);
    t.ordnung = s(ordnung);
    t.felder = std::move(felder);
    t.anzahlen = std::move(anzahlen);
    return t;
}

QVector<Tabelle> baue()
{
    const QVariant leer = QStringLiteral("");
    const std::pair<QString, QVariant> textStyled {s("TextStyled"), leer};
    QVector<Tabelle> out;

    Tabelle ersatz = tab("Ersatzteile", "ErsatzTeile", "Art, Hersteller, ArtikelNummer, ID",
                    {id(), geaendert(), f("HistorieID", Aus::Text, Ein::Verweis),
                     f("Anzahl", Aus::Ganz, Ein::Ganz),
                     f("Art", Aus::Text, Ein::Vorgabe, "Ersatzteil"), text("ArtikelNummer"),
                     text("Hersteller"), f("Preis", Aus::Ganz, Ein::Betrag), text("Textfeld")},
                    {9});
    ersatz.immer = {textStyled};
    out.append(ersatz);

    Tabelle funk = tab("Funktionen", "Funktionen", "ID",
                  {id(), geaendert(), f("ModellID", Aus::Text, Ein::Verweis),
                   f("Funktion", Aus::Text, Ein::Vorgabe, "Funktion"), text("Nummer"),
                   text("Wert"), text("Textfeld")},
                  {7});
    funk.immer = {textStyled};
    out.append(funk);

    Tabelle hist = tab("Historie", "Historie", "ID",
                  {id(), geaendert(), f("ModellID", Aus::Text, Ein::Verweis),
                   f("Aktion", Aus::Text, Ein::Vorgabe, "Aktion"),
                   f("Datum", Aus::Datum, Ein::Datum), text("Titel"), text("Textfeld")},
                  {7});
    hist.immer = {textStyled};
    out.append(hist);

    out.append(tab("Kategorien", "Kategorien", "ID",
                {id(), geaendert(), text("Nummer"), text("MotherNummer"),
                 f("Ebene", Aus::Ganz, Ein::Ganz), text("Wert")},
                {6}));

    Tabelle leben = tab("Lebenslauf", "Lebenslauf", "ID",
                   {id(), geaendert(), f("ModellID", Aus::Text, Ein::Verweis),
                    f("Bild", Aus::Bild, Ein::Bild), f("BildGeaendert", Aus::BildDatum, Ein::Datum),
                    f("BisDatum", Aus::Datum, Ein::Datum), text("Dienststelle"), text("Einsatz"),
                    text("Lackierung"), text("Textfeld"), text("Umbauten"),
                    f("VonDatum", Aus::Datum, Ein::Datum)},
                   {12});
    leben.stueckweise = true;
    leben.bildStempelAlsGeaendert = true;
    leben.immer = {textStyled};
    out.append(leben);

    const auto datum = [](const char *c) { return f(c, Aus::Datum, Ein::Datum); };
    const auto ganz = [](const char *c) { return f(c, Aus::Ganz, Ein::Ganz); };
    const auto betrag = [](const char *c) { return f(c, Aus::Ganz, Ein::Betrag); };
    const auto gleit = [](const char *c) { return f(c, Aus::Gleit, Ein::Gleit); };
    // Read as doubles, stored in whole-number columns.
    const auto gleitGanz = [](const char *c) { return f(c, Aus::Gleit, Ein::Ganz); };
    const auto flag = [](const char *c) { return f(c, Aus::Flag, Ein::Flag); };
    const auto kat = [](const char *c) { return f(c, Aus::Kategorie, Ein::Kategorie); };
    const auto bild = [](const char *c) { return f(c, Aus::Bild, Ein::Bild); };
    const auto bildDatum = [](const char *c) { return f(c, Aus::BildDatum, Ein::Datum); };
    Tabelle modelle = tab(
        "Modelle",
        "Modelle",
        "ID",
        {id(),
         geaendert(),
         datum("Abnahme"),
         text("Achsfolge"),
         betrag("AktuellerWert"),
         gleitGanz("AngAchsen"),
         text("Anschluss"),
         text("Antrieb"),
         gleitGanz("Anzahl"),
         f("Anzug", Aus::Ganz, Ein::Gleit),
         text("ArtikelNummer"),
         datum("Ausmusterung"),
         text("Bauart"),
         ganz("Baujahr"),
         text("Baureihe"),
         text("BeleuchtArt"),
         text("BetriebsNr"),
         text("Bewertung"),
         bild("Bild1"),
         bildDatum("Bild1Geaendert"),
         bild("Bild2"),
         bildDatum("Bild2Geaendert"),
         bild("Bild3"),
         bildDatum("Bild3Geaendert"),
         bild("Bild4"),
         bildDatum("Bild4Geaendert"),
         text("Decoder"),
         text("DigitalAdresse"),
         text("DigitalSchnittstelle"),
         text("Epoche"),
         ganz("ErstBaujahr"),
         ganz("ErstProduktJahr"),
         text("Gattung"),
         gleit("Geschwindigkeit1"),
         gleit("Geschwindigkeit2"),
         gleit("Geschwindigkeit3"),
         text("Gesellschaft"),
         text("GeschwindigkeitArt1"),
         text("GeschwindigkeitArt2"),
         text("GeschwindigkeitArt3"),
         flag("Gesupert"),
         text("Getriebe"),
         gleit("Gewicht"),
         text("Gleissystem"),
         text("Haendler"),
         gleitGanz("Haftreifen"),
         text("Hersteller"),
         kat("Kategorie1"),
         kat("Kategorie2"),
         kat("Kategorie3"),
         kat("Kategorie4"),
         kat("Kategorie5"),
         datum("KaufDatum"),
         betrag("KatalogPreis"),
         betrag("KaufPreis"),
         text("KupplungsArt"),
         text("Lackierung"),
         gleit("Laenge"),
         ganz("LetztBaujahr"),
         ganz("LetztProduktJahr"),
         text("Lieferant"),
         text("LieferNr"),
         gleit("Leistung"),
         gleit("LueP"),
         text("Motor"),
         text("MotorTyp"),
         text("NotizPlain"),
         flag("OriginalVerpackung"),
         text("OrgText"),
         text("Ort"),
         text("Pantograph"),
         text("Protokoll"),
         flag("Rauchgenerator"),
         gleitGanz("Schwungmasse"),
         text("SerienNummer"),
         flag("Sound"),
         text("Stromsystem"),
         text("Tender"),
         text("Textfeld"),
         datum("VerkaufsDatum"),
         betrag("VerkaufsPreis"),
         datum("Verschrottung"),
         datum("ZStellung"),
         f("Aufschrift", Aus::Text, Ein::Text, nullptr, leer),
         f("LadeGut", Aus::Text, Ein::Text, nullptr, leer),
         f("Sondermodell", Aus::Flag, Ein::Flag, nullptr, false),
         f("Massstab", Aus::Text, Ein::Text, nullptr, leer),
         f("Mindestradius", Aus::Text, Ein::Text, nullptr, leer),
         text("SammlungsNummer"),
         gleit("ModellGewicht")},
        {83, 86, 88, 90});
    modelle.stueckweise = true;
    modelle.immer = {{s("NotizStyled"), leer}};
    out.append(modelle);

    Tabelle vorgabe = tab("Vorgabewerte", "Vorgabewerte", "Wert, ID",
                     {id(), f("Geaendert", Aus::GeaendertGespeichert, Ein::Datum), text("Wert"),
                      text("Art")},
                     {4});
    for (const char *z : {"ZusatzName", "ZusatzZusatz", "ZusatzStrasse", "ZusatzPLZ", "ZusatzOrt",
                          "ZusatzLand", "ZusatzTelefon", "ZusatzMobil", "ZusatzFax", "ZusatzMail",
                          "ZusatzWeb", "ZusatzNotiz"})
        vorgabe.neu.append({s(z), leer});
    out.append(vorgabe);
    return out;
}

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

// The picture text of a group: empty without a picture, the marker when unchanged, else the
// stored bytes to encode (which the caller does, the groups of a row side by side).
QString bildFeld(const Tabelle &t, const gb::RowSet &rs, const QString &gruppe,
                 const GelesenesDatum &geaendert, const Daten &daten, QByteArray &bytes)
{
    const QString jpeg = gruppe + QStringLiteral("JPEG");
    const QString png = gruppe + QStringLiteral("PNG");
    if (rs.IsNull(jpeg) && rs.IsNull(png))
        return QString();
    // An unchanged picture is not even read.
    if (!daten.BildSenden(geaendert))
        return KeineAenderung;
    gb::Datenbank &db = GlobaleDaten::DB();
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
QString zeile(const Tabelle &t, const gb::RowSet &rs, const GelesenesDatum &d, Daten &daten)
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
            felder << bildFeld(t, rs, c, daten.OderJetzt(rs, c + QStringLiteral("Geaendert")),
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
bool sendeZeile(const Tabelle &t, const gb::RowSet &rs, Daten &daten, Ausgabe &aus)
{
    const GelesenesDatum d = daten.OderJetzt(rs, QStringLiteral("Geaendert"));
    if (!daten.Gewaehlt(d))
        return false;
    const QString text = zeile(t, rs, d, daten);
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

// A received row checked and converted: the columns to write and the pictures to apply.
struct Werte
{
    gb::DatabaseRow spalten;
    // group, picture text: a view into the received rows, which outlive it (a photograph is
    // megabytes of text)
    QVector<std::pair<QString, QStringView>> bilder;
    QStringList verweise;
    int nummer = 0; // the row's place in its command
};

bool pruefe(const Tabelle &t, const QList<QStringView> &felder, Werte &w, QString &grund)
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
            wert = KorrigiereVorgabewert(roh, fd.extra);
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

// A received picture's key: its row's place in the command, so that a row sent twice, or one
// refused before another of the same ID, never gives its picture to the other.
QString bildSchluessel(int nummer, const QString &gruppe)
{
    return QString::number(nummer) + QLatin1Char('/') + gruppe;
}

// Has the vorrat decode and encode a received picture ahead of its row's writing.
void vormerkeBild(int nummer, const QString &gruppe, QStringView text, BildVorrat &vorrat)
{
    if (text == KeineAenderung || text.isEmpty())
        return;
    const QString schluessel = bildSchluessel(nummer, gruppe);
    if (vorrat.Vorgemerkt(schluessel))
        return; // started while the command came in
    // Decoded from base64 on the worker too: a photograph is megabytes of text.
    BildAuftrag::Quelle q;
    q.base64 = text.toLatin1();
    q.name = gruppe;
    q.mitBild = false;
    const qint64 bytes = BildAuftrag::BytesBase64(q.base64);
    vorrat.Vormerken(schluessel, std::move(q), bytes);
}

void vormerkeBilder(const Werte &w, BildVorrat &vorrat)
{
    for (const auto &[gruppe, text] : w.bilder)
        vormerkeBild(w.nummer, gruppe, text, vorrat);
}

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
                   BildVorrat *vorrat = nullptr, Aenderungen *aenderungen = nullptr)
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
            Hilfsroutinen::BildLoeschen(rs, t.tabelle, weg, false);
    };
    // On a local file the row holds its pictures: an update's columns and the pictures it
    // removes go with its first new picture, in one statement.
    const bool zusammen = aendern && neueBilder && !Dialekt::GrosseObjekte(db);
    gb::DatabaseRow dazu;
    if (zusammen) {
        dazu = spalten;
        if (!weg.isEmpty())
            dazu += Hilfsroutinen::BildLeer(t.tabelle, weg);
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
                hier = Hilfsroutinen::KodiereBild(bild, Hilfsroutinen::MitPNG());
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
            continue;
        }
        const QDateTime bildDatum = datumVon(w, gruppe + QStringLiteral("Geaendert"));
        if (t.bildStempelAlsGeaendert)
            Hilfsroutinen::BildSpeichern(rs, t.tabelle, gruppe, *k, QString(), QString(),
                                         bildDatum, stempel, dazu);
        else
            Hilfsroutinen::BildSpeichern(rs, t.tabelle, gruppe, *k, QString(), QString(),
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

const QVector<Tabelle> &Tabellen()
{
    static const QVector<Tabelle> t = baue();
    return t;
}

const Tabelle *FindeTabelle(const QString &name)
{
    for (const Tabelle &t : Tabellen()) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

Rest Sende(const Tabelle &t, Zustand &z, Ausgabe &aus, bool ganz, bool start)
{
    gb::Datenbank &db = GlobaleDaten::DB();
    if (!t.stueckweise || ganz) {
        QHash<QString, GelesenesDatum> gelesen;
        Daten daten(gelesen, z);
        gb::RowSet rs = db.SQLSelect(auswahl(t, db) + QStringLiteral(" order by ") + t.ordnung);
        for (; !rs.AfterLastRow(); rs.MoveNext())
            sendeZeile(t, rs, daten, aus);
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
        z.datenbank = GlobaleDaten::Datenbank;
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
            sendeZeile(t, rs, daten, einzeln);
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

QString GetTabelle(const Tabelle &t, Zustand &z, const QString &parameter, bool wrap, bool ganz)
{
    QString text;
    Ausgabe aus;
    aus.schreibe = [&text](const QString &teil) { text += teil; };
    const bool start = GetTeilInhalt(parameter, QStringLiteral("Art")) == QLatin1String("Start");
    const Rest rest = Sende(t, z, aus, ganz, start);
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

struct Vorlauf
{
    const Tabelle *tabelle = nullptr; // none: a command without pictures to look ahead for
    qsizetype gelesen = 0; // where the next row begins
    int nummer = 0; // of the rows read so far, as SetTabelle counts them
    bool ganz = false; // the command is whole: its SetTabelle may take the pictures
    // The pictures are encoded as this database keeps them.
    std::weak_ptr<gb::Datenbank> datenbank = GlobaleDaten::Datenbank;
    BildVorrat vorrat {QStringLiteral("sync pictures")};
};

void LiesVoraus(Zustand &z, const QString &puffer, bool ende)
{
    if (!z.Bereit() || !GlobaleDaten::Datenbank)
        return;
    if (z.vorlauf && z.vorlauf->datenbank.lock() != GlobaleDaten::Datenbank)
        z.vorlauf.reset();
    if (!z.vorlauf) {
        if (!ende && !puffer.contains(QLatin1Char('>')))
            return; // the name is still to come
        auto v = std::make_shared<Vorlauf>();
        QString name;
        const QStringView parameter = TeileParameter(QStringView(puffer), name);
        if (!name.isEmpty()) {
            v->gelesen = parameter.data() - puffer.data();
            const Tabelle *t = name.startsWith(QLatin1String("Set"), Qt::CaseInsensitive)
                ? FindeTabelle(name.mid(3))
                : nullptr;
            const auto bild = [](const Feld &f) { return f.ein == Ein::Bild; };
            if (t && std::any_of(t->felder.begin(), t->felder.end(), bild))
                v->tabelle = t;
        }
        z.vorlauf = std::move(v);
    }
    Vorlauf &v = *z.vorlauf;
    v.ganz = ende;
    if (!v.tabelle)
        return;
    const Tabelle &t = *v.tabelle;
    // The rows end where the command's parameter ends once it is whole: before its closing tag.
    QStringView text(puffer);
    if (ende) {
        QString name;
        const QStringView parameter = TeileParameter(text, name);
        text = text.first(parameter.data() - text.data() + parameter.size());
    }
    while (v.gelesen <= text.size()) {
        const qsizetype naechste = FindeMarke(text, Zeile, v.gelesen);
        if (naechste < 0 && !ende)
            return; // the row goes on in the next piece
        const qsizetype bis = naechste < 0 ? text.size() : naechste;
        const QList<QStringView> felder = TeileAn(text.sliced(v.gelesen, bis - v.gelesen), Spalte);
        v.gelesen = bis + Zeile.size();
        ++v.nummer;
        if (!t.anzahlen.contains(int(felder.size())) || felder.at(0).isEmpty())
            continue;
        const QString id = felder.at(0).toString();
        if (!GueltigeID(id))
            continue;
        for (qsizetype i = 1; i < std::min<qsizetype>(felder.size(), t.felder.size()); ++i) {
            if (t.felder.at(i).ein == Ein::Bild)
                vormerkeBild(v.nummer, t.felder.at(i).spalte, felder.at(i), v.vorrat);
        }
    }
}

Empfang SetTabelle(const Tabelle &t, const Zustand &z, QStringView zeilen)
{
    Empfang e;
    if (zeilen.isEmpty())
        return e;
    gb::Datenbank &db = GlobaleDaten::DB();
    QStringList ids;
    gb::Transaktion tx(db);
    bool fehler = false;
    int nummer = 0;
    std::vector<Geprueft> gruppe;
    // The received pictures are decoded and encoded on every core ahead of their rows; those
    // of a long command started while its pieces came in.
    std::optional<BildVorrat> eigener;
    BildVorrat &vorrat = z.vorlauf && z.vorlauf->ganz && z.vorlauf->tabelle == &t
            && z.vorlauf->datenbank.lock() == GlobaleDaten::Datenbank
        ? z.vorlauf->vorrat
        : eigener.emplace(QStringLiteral("sync pictures"));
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
        const bool ok = db.Tolerant([&] {
            gb::Einfuegen ein(db, t.tabelle);
            Aenderungen aenderungen(db);
            for (Geprueft &g : gruppe)
                schreibeZeile(db, t, z, g.id, g.anzahl, g.w, daDanach, &ein, &vorrat,
                              &aenderungen);
            aenderungen.Fertig();
            ein.Fertig();
        });
        for (Geprueft &g : gruppe) {
            const auto einzeln = [&] {
                schreibeZeile(db, t, z, g.id, g.anzahl, g.w, da, nullptr);
            };
            if (!ok && !db.Tolerant(einzeln)) {
                fehler = true;
                break;
            }
            ++e.geschrieben;
            ids << g.id << g.w.verweise;
        }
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
        if (!GueltigeID(g.id) || !pruefe(t, felder, g.w, grund)) {
            ++e.ungueltig;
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
    HebeIDMarke(ids);
    if (fehler)
        throw gb::DBFehler(code, meldung);
    return e;
}

QString KorrigiereVorgabewert(const QString &wert, const QString &art)
{
    const QString v = StringUtils::ConvertFromXML(wert);
    if (!v.isEmpty() && DBInterface::DBAvailVorgabewerteID(v))
        return v;
    gb::RowSet rs = DBInterface::DBSelVorgabewerteArt(art);
    const QString erste = rs.AfterLastRow() ? QString() : rs.Text(QStringLiteral("ID"));
    rs.Close();
    return erste.isNull() ? QStringLiteral("") : erste;
}

void HebeIDMarke(const QStringList &ids)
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
    if (max > GlobaleDaten::LastUniqueID)
        GlobaleDaten::LastUniqueID = max;
    gb::Datenbank &db = GlobaleDaten::DB();
    if (Dialekt::IstServer(db.Typ()) && Dialekt::HatSequenzen(db.Typ()))
        Hilfsroutinen::HebeServerMarke(db, max);
}

} // namespace Synchronisieren
