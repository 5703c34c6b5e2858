/*
 * Turns the parsed tree of a model into database rows. modell fills one row from the plain fields
 * and sends section elements through abschnitt to a handler that makes a row per entry, tied to
 * the model by ModellID; spare parts hang on their history entry by HistorieID. Element names
 * depend on the language: modell sets m_nm, and the handlers compare against it, so they work only
 * beneath modell. Rows leave through m_lauf, pictures go by way of m_ordner and m_vorrat, and
 * bilderUebersprungen sums up the pictures that did not go in.
 */
#include "core/exchange/ImportXMLIntern.h"

#include "core/util/StringUtils.h"

#include <cmath>

namespace ImportXML::detail {

using ImportFelder::Art;
using ImportFelder::Feld;
using ImportFelder::FeldNr;

Schreiber::Schreiber(gb::Datenbank &db, const QString &ordner, const Import::Dateiformat &format,
                     bool ergaenzen)
    : m_ordner(ordner)
    , m_db(db)
    , m_lauf(db)
    , m_sprachen(format.sprache)
{
    m_lauf.SetzeDateiformat(format);
    m_lauf.SetzeErgaenzen(ergaenzen);
    m_lauf.StapelnLokal();
}

// Sets the picture count and the counters of m_lauf back to those in st and has m_lauf forget its
// IDs. Rows already handed over and m_vorrat are not dealt with here.
void Schreiber::stelleHer(const Stand &st)
{
    bilderUebersprungen = st.bilder;
    m_lauf.SetzeZaehler(st.zaehler);
    m_lauf.VergissIDs();
}

// Writes one model under a new ID. ersetze names the model it takes the place of; when empty,
// nothing is deleted. Fields are gathered first, because categories, pictures and the automatic
// values need more than one child of m.
void Schreiber::modell(const Knoten &m, const QString &ersetze)
{
    const QString id = m_lauf.NeueID();
    gb::DatabaseRow r = Import::LeerModell(id, m_lauf.Jetzt());
    std::array<QString, 5> kategorien;
    std::array<QString, 4> bilder;
    QString serie;
    QString sammlung;
    // Must be set before abschnitt is reached, whose handlers read the element names from it.
    m_nm = &m_sprachen.Fuer(m);
    // Runs parallel to m.kinder: f[i] is the field number of child i, and 0 means the child is no
    // known field.
    const QVector<int> f = felder(m_lauf, *m_nm, m);
    for (int i = 0; i < m.kinder.size(); ++i) {
        const Knoten &k = m.kinder[i];
        // An empty child is passed over, so its column keeps the value from LeerModell, such as 1
        // for a piece count.
        if (k.KnotenAnzahl() == 0)
            continue;
        // Sections are sorted out before the field lookup. Their rows are handed over at once,
        // ahead of the model's own row, which is why id is made at the very start.
        const Abschnitt a = m_nm->abschnitt(k.name);
        if (a != Abschnitt::Keiner) {
            abschnitt(a, k, id);
            continue;
        }
        if (f[i] == 0)
            continue;
        const Feld &fd = FeldNr(f[i]);
        const QString wert = XmlWert(k.Wert());
        const QString spalte = text(fd.xmlSpalte);
        // Only noted for Automatisch; the value still goes on to its column by the branches below.
        if (fd.schluessel == ImportFelder::Schluessel::Serie)
            serie = wert;
        else if (fd.schluessel == ImportFelder::Schluessel::Sammlung)
            sammlung = wert;
        // index counts from 1, so category 3 lands in slot 2. Categories wait for the end of the
        // loop because each level is looked up beneath the one found before it: the children may
        // come in any order, but the lookup starts at "Top" and goes down.
        if (fd.xmlArt == Art::Kategorie)
            kategorien[size_t(fd.index - 1)] = wert;
        else if (fd.xmlArt == Art::Bild)
            bilder[size_t(fd.index - 1)] = wert;
        else if (fd.xmlArt == Art::Vorgabe)
            Import::Setze(r, spalte, m_lauf.Vorgabe(DekodierHex(wert), text(fd.vorgabeArt)));
        else
            Import::SetzeWert(m_lauf, r, spalte, fd.xmlArt, wert);
    }
    Import::Automatisch(m_lauf, r, serie, sammlung);
    // Deletes by the old ID only, so the section rows already handed over under the new one stay.
    Import::LoescheAltModell(m_db, ersetze);
    // Needs all five levels together. If level 2 is empty, its column gets "Top" and level 3 is
    // looked up directly beneath level 1.
    Import::ImportiereKategorie(m_lauf, r, kategorien);
    m_lauf.Fuege(QStringLiteral("Modelle"), r);
    bilderUebersprungen += Import::ImportiereBilder(m_db, bilder, m_ordner, id, &m_vorrat);
}

// Picks a model's own pictures the same way as modell, but only announces them to m_vorrat, the
// store modell later passes to ImportiereBilder. It makes no row and leaves m_nm alone. Pictures
// inside sections are not announced.
void Schreiber::vormerken(const Knoten &m)
{
    std::array<QString, 4> bilder;
    const QVector<int> f = felder(m_lauf, m_sprachen.Fuer(m), m);
    for (int i = 0; i < m.kinder.size(); ++i) {
        if (f[i] == 0 || m.kinder[i].KnotenAnzahl() == 0)
            continue;
        const Feld &fd = FeldNr(f[i]);
        if (fd.xmlArt == Art::Bild)
            bilder[size_t(fd.index - 1)] = XmlWert(m.kinder[i].Wert());
    }
    Import::VormerkeBilder(bilder, m_ordner, m_vorrat);
}

// Builds a sub-record with its columns and starting values. List each column here: Setze appends a
// name it does not find, so a misspelt one becomes an extra column instead of an error.
gb::DatabaseRow Schreiber::zeile(std::initializer_list<std::pair<const char *, QVariant>> werte)
{
    gb::DatabaseRow z;
    z.reserve(qsizetype(werte.size()));
    for (const auto &[n, v] : werte)
        z.append({text(n), v});
    return z;
}

// Keeps the QString made for a name, so each is converted once. The reference points into m_texte,
// and a later call that inserts may move the entries: copy the result if it has to last, as modell
// does with spalte.
const QString &Schreiber::text(const char *n)
{
    const auto it = m_texte.constFind(n);
    return it != m_texte.constEnd() ? *it : *m_texte.insert(n, QString::fromLatin1(n));
}

// Attaches a picture to the record id in tabelle. An empty name, or one no file is found for, ends
// quietly and is not counted; only a file that BildEinfuegen turns down raises
// bilderUebersprungen.
void Schreiber::bild(const QString &tabelle, const QString &id, const QString &name, bool dokument)
{
    if (name.isEmpty())
        return;
    const QString datei = Import::FindeBild(name, m_ordner);
    if (datei.isEmpty())
        return;
    if (!Import::BildEinfuegen(m_db, tabelle, id, datei, QStringLiteral("Bild"), dokument,
                               &m_vorrat))
        ++bilderUebersprungen;
}

// A section element: each entry goes to the handler of its kind.
void Schreiber::abschnitt(Abschnitt a, const Knoten &c, const QString &modellID)
{
    for (const Knoten &e : c.kinder) {
        switch (a) {
        case Abschnitt::Historie:
            historie(e, modellID);
            break;
        case Abschnitt::Funktionen:
        case Abschnitt::Zugbildung:
            funktionOderZug(a == Abschnitt::Funktionen, e, modellID);
            break;
        case Abschnitt::Lebenslauf:
            leben(e, modellID);
            break;
        case Abschnitt::Doku:
            doku(e, modellID);
            break;
        // Only completes the switch: modell does not call with this value.
        case Abschnitt::Keiner:
            break;
        }
    }
}

// Makes one history row. Its ID is fixed before the children are read, because ersatzteile writes
// it into the parts' rows, and these are handed over before the history row itself.
void Schreiber::historie(const Knoten &e, const QString &modellID)
{
    const QString ungueltig = m_lauf.Ungueltig();
    const QString jetzt = m_lauf.Jetzt();
    const QString leer = QStringLiteral("");
    const QString id = m_lauf.NeueID();
    gb::DatabaseRow z = zeile({{"ID", id}, {"ModellID", modellID},
                               {"Eingearbeitet", ungueltig}, {"Geaendert", jetzt},
                               {"Aktion", leer}, {"Datum", ungueltig},
                               {"Titel", leer}, {"Textfeld", leer},
                               {"TextStyled", leer}});
    for (const Knoten &k : e.kinder) {
        const QString w = XmlWert(k.Wert());
        // The position in the name list decides the column, so the list must keep the order
        // action, date, title, text. Other names give -1 and fall through to the styled text or
        // the spare parts; what matches nothing is ignored. A repeated element overwrites the
        // earlier value.
        const int i = int(m_nm->historie.indexOf(k.name));
        if (i == 0)
            Import::Setze(z, QStringLiteral("Aktion"),
                          m_lauf.Vorgabe(w, QStringLiteral("Aktion")));
        else if (i == 1)
            Import::Setze(z, QStringLiteral("Datum"),
                          m_lauf.DatumWert(w));
        else if (i == 2)
            Import::Setze(z, QStringLiteral("Titel"), w);
        else if (i == 3)
            Import::Setze(z, QStringLiteral("Textfeld"), DekodierHex(w));
        else if (k.name == m_nm->historie[3] + QStringLiteral("RTF"))
            Import::Setze(z, QStringLiteral("TextStyled"), DekodierHex(w));
        else if (k.name == m_nm->ersatzteile && k.KnotenAnzahl() > 0)
            ersatzteile(k, id);
    }
    m_lauf.Fuege(QStringLiteral("Historie"), z);
}

// Functions and train memberships share one shape, so position picks the column: position 1 is
// Nummer for a function and WagenNr for a train. Train rows have no Eingearbeitet or Geaendert
// column.
void Schreiber::funktionOderZug(bool funk, const Knoten &e, const QString &modellID)
{
    const QString ungueltig = m_lauf.Ungueltig();
    const QString jetzt = m_lauf.Jetzt();
    const QString leer = QStringLiteral("");
    const QStringList &nm = funk ? m_nm->funk : m_nm->zug;
    gb::DatabaseRow z
        = funk ? zeile({{"ID", m_lauf.NeueID()}, {"ModellID", modellID},
                        {"Eingearbeitet", ungueltig}, {"Geaendert", jetzt},
                        {"Funktion", leer}, {"Nummer", leer}, {"Wert", leer},
                        {"Textfeld", leer}, {"TextStyled", leer}})
               : zeile({{"ID", m_lauf.NeueID()}, {"ModellID", modellID},
                        {"WagenNr", leer}, {"Zug", leer}, {"Titel", leer},
                        {"Textfeld", leer}, {"TextStyled", leer}});
    // The styled text of a train membership is named after its fifth title.
    const QString rtf = (funk ? nm[3] : nm[4]) + QStringLiteral("RTF");
    for (const Knoten &k : e.kinder) {
        const QString w = XmlWert(k.Wert());
        // Just the first four titles carry values; the fifth train title serves only to form rtf.
        const int i = int(nm.mid(0, 4).indexOf(k.name));
        if (i == 0)
            Import::Setze(z, funk ? QStringLiteral("Funktion") : QStringLiteral("Zug"),
                          m_lauf.Vorgabe(w, funk ? QStringLiteral("Funktion")
                                                   : QStringLiteral("Zugbildung")));
        else if (i == 1)
            Import::Setze(z, funk ? QStringLiteral("Nummer") : QStringLiteral("WagenNr"),
                          w);
        else if (i == 2)
            Import::Setze(z, funk ? QStringLiteral("Wert") : QStringLiteral("Titel"),
                          w);
        else if (i == 3)
            Import::Setze(z, QStringLiteral("Textfeld"), DekodierHex(w));
        else if (k.name == rtf)
            Import::Setze(z, QStringLiteral("TextStyled"), DekodierHex(w));
    }
    m_lauf.Fuege(funk ? QStringLiteral("Funktionen") : QStringLiteral("Zugbildung"),
                      z);
}

void Schreiber::leben(const Knoten &e, const QString &modellID)
{
    const QString ungueltig = m_lauf.Ungueltig();
    const QString jetzt = m_lauf.Jetzt();
    const QString leer = QStringLiteral("");
    const QString id = m_lauf.NeueID();
    gb::DatabaseRow z = zeile(
        {{"ID", id}, {"ModellID", modellID}, {"Eingearbeitet", ungueltig},
         {"Geaendert", jetzt}, {"BildPNG", QVariant()}, {"BildJPEG", QVariant()},
         {"BildPfad", leer}, {"Dienststelle", leer}, {"Einsatz", leer},
         {"Lackierung", leer}, {"Textfeld", leer}, {"TextStyled", leer},
         {"Umbauten", leer}, {"VonDatum", ungueltig}, {"BisDatum", ungueltig}});
    QString bildName;
    // Lined up with the order of m_nm->leben. Dates, livery, picture and text are caught by their
    // own branches, so the general branch sees positions 0, 5 and 6; position 5, for one, fills
    // Einsatz. The nullptr at 4 is the picture and is never used as a column name.
    static const char *spalten[] = {"Dienststelle", "VonDatum", "BisDatum",
                                    "Lackierung", nullptr, "Einsatz", "Umbauten",
                                    "Textfeld"};
    for (const Knoten &k : e.kinder) {
        const QString w = XmlWert(k.Wert());
        const int i = int(m_nm->leben.indexOf(k.name));
        if (i == 1 || i == 2)
            Import::Setze(z, QString::fromLatin1(spalten[i]),
                          m_lauf.DatumWert(w));
        else if (i == 3)
            Import::Setze(z, QStringLiteral("Lackierung"),
                          m_lauf.Vorgabe(w, QStringLiteral("Lackierung")));
        else if (i == 4)
            bildName = w;
        else if (i == 7)
            Import::Setze(z, QStringLiteral("Textfeld"), DekodierHex(w));
        else if (i >= 0 && i < 8)
            Import::Setze(z, QString::fromLatin1(spalten[i]), w);
        else if (k.name == m_nm->leben[7] + QStringLiteral("RTF"))
            Import::Setze(z, QStringLiteral("TextStyled"), DekodierHex(w));
    }
    m_lauf.Fuege(QStringLiteral("Lebenslauf"), z);
    // bild gets the same id as the row, which ties the picture to this entry.
    bild(QStringLiteral("Lebenslauf"), id, bildName, false);
}

void Schreiber::doku(const Knoten &e, const QString &modellID)
{
    const QString leer = QStringLiteral("");
    const QString id = m_lauf.NeueID();
    gb::DatabaseRow z = zeile({{"ID", id}, {"ModellID", modellID}, {"Art", qint64(0)},
                               {"BildPNG", QVariant()}, {"BildJPEG", QVariant()},
                               {"Titel", leer}, {"URL", leer}, {"DateiPfadAbs", leer},
                               {"DateiPfadShell", leer}, {"Textfeld", leer},
                               {"TextStyled", leer}});
    QString bildName;
    // Here the general branch sees positions 1, 4, 5 and 6. Art needs a number, the text is
    // hex-decoded, and position 3 is the picture, hence the nullptr.
    static const char *spalten[] = {"Art", "Titel", "Textfeld", nullptr,
                                    "URL", "DateiPfadAbs", "DateiPfadShell"};
    for (const Knoten &k : e.kinder) {
        const QString w = XmlWert(k.Wert());
        const int i = int(m_nm->doku.indexOf(k.name));
        if (i == 0)
            Import::Setze(z, QStringLiteral("Art"), Import::Ganzzahl(w));
        else if (i == 2)
            Import::Setze(z, QStringLiteral("Textfeld"), DekodierHex(w));
        else if (i == 3)
            bildName = w;
        else if (i >= 0 && i < 7)
            Import::Setze(z, QString::fromLatin1(spalten[i]), w);
        else if (k.name == m_nm->doku[2] + QStringLiteral("RTF"))
            Import::Setze(z, QStringLiteral("TextStyled"), DekodierHex(w));
    }
    m_lauf.Fuege(QStringLiteral("Dokumente"), z);
    bild(QStringLiteral("Dokumente"), id, bildName, true);
}

// Each child of c is one part with an ID of its own. A part that names neither count nor price is
// stored as one piece at price 0.
void Schreiber::ersatzteile(const Knoten &c, const QString &historieID)
{
    const QString leer = QStringLiteral("");
    for (const Knoten &e : c.kinder) {
        gb::DatabaseRow z = zeile(
            {{"ID", m_lauf.NeueID()},
             {"Eingearbeitet", m_lauf.Ungueltig()},
             {"Geaendert", m_lauf.Jetzt()},
             {"HistorieID", historieID}, {"Art", leer}, {"Hersteller", leer},
             {"ArtikelNummer", leer}, {"Anzahl", qint64(1)}, {"Preis", qint64(0)},
             {"Textfeld", leer}, {"TextStyled", leer}});
        // Type and manufacturer go through Vorgabe, each with its own kind. A count of 2.9 is
        // stored as 2, and a price from which Betrag gets no value becomes 0.
        for (const Knoten &k : e.kinder) {
            const QString w = XmlWert(k.Wert());
            const int i = int(m_nm->ersatz.indexOf(k.name));
            if (i == 0)
                Import::Setze(z, QStringLiteral("Art"),
                              m_lauf.Vorgabe(w, QStringLiteral("Ersatzteil")));
            else if (i == 1)
                Import::Setze(z, QStringLiteral("Hersteller"),
                              m_lauf.Vorgabe(w, QStringLiteral("Hersteller")));
            else if (i == 2)
                Import::Setze(z, QStringLiteral("ArtikelNummer"), w);
            else if (i == 3)
                // A whole-number column: a fraction is cut toward zero.
                Import::Setze(z, QStringLiteral("Anzahl"),
                              qint64(std::trunc(StringUtils::Text2Double(w))));
            else if (i == 4)
                Import::Setze(z, QStringLiteral("Preis"), m_lauf.Betrag(w).value_or(0));
            else if (i == 5)
                Import::Setze(z, QStringLiteral("Textfeld"), DekodierHex(w));
            else if (k.name == m_nm->ersatz[5] + QStringLiteral("RTF"))
                Import::Setze(z, QStringLiteral("TextStyled"), DekodierHex(w));
        }
        m_lauf.Fuege(QStringLiteral("ErsatzTeile"), z);
    }
}

} // namespace ImportXML::detail
