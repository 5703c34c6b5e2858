/*
 * Holds in memory what one import run looks up and counts, so that an imported row needs no query
 * of its own for presets, categories or stored models. A lookup reads its table on first use and
 * answers from Daten afterwards. New IDs are fetched in blocks, and the serial and collection
 * counters advance in memory once read. Rows to be written pass through one inserter per table,
 * which Fertig completes at the end of the run.
 */
#include "core/exchange/ImportIntern.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/queries/HilfsroutinenVorgaben.h"
#include "core/util/Einstellungen.h"

#include <algorithm>

namespace Import {

using detail::fuehrendeZiffern;
using detail::Treffer;

namespace {

// The separator U+001F keeps the parts apart: "ab" with "c" and "a" with "bc" get different keys.
QString schluesselText(const QString &a, const QString &b)
{
    return a + QChar(0x1F) + b;
}

// Works on the text, so the numbers may be longer than an integer holds: "100" beats "99" by
// length, and at equal length the text order is the numeric order.
bool groesser(const QString &a, const QString &b) // both decimal digits without leading 0
{
    if (a.size() != b.size())
        return a.size() > b.size();
    return a > b;
}

} // namespace

// Stores just the start of the value; its end is the start of the next one, so the last value
// needs the closing entry that leseModelle adds.
void Lauf::Daten::haengeAn(QStringView t)
{
    grenzen.push_back(quint32(modellText.size()));
    modellText.insert(modellText.end(), t.utf16(), t.utf16() + t.size());
}

void Lauf::Daten::haengeAn(QByteArrayView utf8)
{
    // Pure ASCII can be widened byte by byte without building a QString. Other text is decoded and
    // handed to the overload above, which stores the start itself; hence the return before the
    // push_back below.
    bool ascii = true;
    for (const char c : utf8)
        ascii = ascii && uchar(c) < 0x80;
    if (!ascii) {
        haengeAn(QString::fromUtf8(utf8));
        return;
    }
    grenzen.push_back(quint32(modellText.size()));
    modellText.insert(modellText.end(), utf8.begin(), utf8.end());
}

void Lauf::Daten::leseVorgaben()
{
    if (vorgabenGelesen)
        return;
    gb::RowSet rs = db.SQLSelect(
        QStringLiteral("select ID, Art, Wert, ZusatzName from Vorgabewerte order by ID"));
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const QString art = rs.Text(QStringLiteral("Art"));
        const QString wert = rs.Text(QStringLiteral("Wert"));
        const QString id = rs.Text(QStringLiteral("ID"));
        const QString k = schluesselText(art, wert);
        // With the query ordered by ID, the first row of a repeated kind and value wins.
        if (!vorgaben.contains(k))
            vorgaben.insert(k, id);
        // Only the seed leaves the contact columns NULL: every other writer, and the editing
        // of a seed's contact, stores empty texts. A user's preset is never taken for a seed.
        if (!rs.IsNull(QStringLiteral("ZusatzName")))
            continue;
        // The same text can stand at several places of the seed, so the ID is noted for each of
        // them.
        for (const int p : Hilfsroutinen::SaatVorgabePlaetze(art, wert)) {
            const QString platz = schluesselText(art, QString::number(p));
            if (!saatVorgaben.contains(platz))
                saatVorgaben.insert(platz, id);
        }
    }
    vorgabenGelesen = true;
}

// Goes from the text to its places in the seed and from there to the stored IDs. Places with no
// stored preset are skipped; if two places lead to different IDs, the text is ambiguous and the
// result is empty.
QString Lauf::Daten::saatVorgabe(const QString &art, const QString &wert) const
{
    QString gefunden;
    for (const int p : Hilfsroutinen::SaatVorgabePlaetze(art, wert)) {
        const QString id = saatVorgaben.value(schluesselText(art, QString::number(p)));
        if (id.isEmpty())
            continue;
        if (!gefunden.isEmpty() && gefunden != id)
            return QString();
        gefunden = id;
    }
    return gefunden;
}

QStringList Lauf::Daten::saatDa(const QStringList &nummern) const
{
    QStringList da;
    for (const QString &n : nummern) {
        if (saatKategorien.contains(n))
            da << n;
    }
    return da;
}

void Lauf::Daten::leseKategorien()
{
    if (kategorienGelesen)
        return;
    gb::RowSet rs = db.SQLSelect(
        QStringLiteral("select Nummer, MotherNummer, Wert, Ebene from Kategorien order by ID"));
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const QString wert = rs.Text(QStringLiteral("Wert"));
        const QString mutter = rs.Text(QStringLiteral("MotherNummer"));
        const QString nummer = rs.Text(QStringLiteral("Nummer"));
        const int ebene = int(rs.Integer(QStringLiteral("Ebene")));
        // A parent can have several categories of the same text; all numbers are kept, so that the
        // caller can see the ambiguity.
        unter[schluesselText(mutter, wert)].append(nummer);
        aufEbene.insert(schluesselText(QString::number(ebene), wert));
        if (Hilfsroutinen::IstSaatKategorie(nummer, mutter, ebene, wert))
            saatKategorien.insert(nummer);
    }
    kategorienGelesen = true;
}

// The column order of the query is the layout of the block: the ID at 0, then the six values in
// the order of Schluessel. ModellID relies on it when it compares s[i] with modellWert(m, i + 1),
// so the two must change together.
void Lauf::Daten::leseModelle()
{
    if (modelleGelesen)
        return;
    gb::RowSet rs
        = db.SQLSelect(QStringLiteral("select ID, Baureihe, Hersteller, ArtikelNummer, BetriebsNr, "
                                      "SerienNummer, SammlungsNummer from Modelle"));
    // Read by position and without a QVariant where the row set allows it. A NULL column
    // agrees with no value.
    const QString null = QStringLiteral("\x1F<null>");
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        for (int i = 0; i <= ImportFelder::SchluesselAnzahl; ++i) {
            const gb::RohWert r = rs.Roh(i);
            if (r.typ == gb::RohWert::Typ::Text) {
                haengeAn(r.bytes);
            } else if (r.typ == gb::RohWert::Typ::Null) {
                haengeAn(i == 0 ? QString() : null);
            } else {
                const QVariant v = rs.Value(i);
                haengeAn(v.isNull() && i > 0 ? null : v.toString());
            }
        }
    }
    // Closes the last value. Two models give 14 starts and this entry, 15 in all, and 15 / 7 still
    // counts two models; an empty table gives 1 / 7 = 0.
    grenzen.push_back(quint32(modellText.size()));
    modelleGelesen = true;
}

Lauf::Lauf(gb::Datenbank &db)
    : d(std::make_unique<Daten>(db))
{
}

// Deleting through the unique_ptr needs the full type of Daten, which ImportIntern.h supplies
// here.
Lauf::~Lauf() = default;

bool Lauf::VorgabeDa(const QString &wert, const QString &art)
{
    d->leseVorgaben();
    return d->vorgaben.contains(schluesselText(art, wert)) || !d->saatVorgabe(art, wert).isEmpty();
}

// A preset stored under exactly this text goes before one found through the seed; an empty or
// unknown value gives an empty ID.
QString Lauf::VorgabeID(const QString &wert, const QString &art)
{
    const QString leer = QStringLiteral("");
    if (wert.isEmpty())
        return leer;
    d->leseVorgaben();
    const auto it = d->vorgaben.constFind(schluesselText(art, wert));
    if (it != d->vorgaben.cend())
        return *it;
    const QString saat = d->saatVorgabe(art, wert);
    return saat.isEmpty() ? leer : saat;
}

// Adds an unknown value as a new preset, but only after SetzeErgaenzen(true); otherwise the ID
// stays empty.
QString Lauf::Vorgabe(const QString &wert, const QString &art)
{
    const QString id = VorgabeID(wert, art);
    if (!id.isEmpty() || wert.isEmpty() || !d->ergaenzen)
        return id;
    gb::Datenbank &db = d->db;
    const QString neu = NeueID();
    gb::DatabaseRow z;
    z.append({QStringLiteral("ID"), neu});
    z.append({QStringLiteral("Art"), art});
    z.append({QStringLiteral("Wert"), wert});
    z.append({QStringLiteral("Eingearbeitet"), Ungueltig()});
    z.append({QStringLiteral("Geaendert"), Jetzt()});
    // These must be empty texts: leseVorgaben takes a NULL in ZusatzName as the mark of a seed's
    // preset.
    for (const char *s :
         {"ZusatzName", "ZusatzZusatz", "ZusatzStrasse", "ZusatzPLZ", "ZusatzOrt", "ZusatzLand",
          "ZusatzTelefon", "ZusatzMobil", "ZusatzFax", "ZusatzMail", "ZusatzWeb", "ZusatzNotiz"})
        z.append({QString::fromLatin1(s), QStringLiteral("")});
    db.InsertRecord(QStringLiteral("Vorgabewerte"), z);
    // Without this entry the next row with the same value would insert the preset again.
    d->vorgaben.insert(schluesselText(art, wert), neu);
    return neu;
}

void Lauf::SetzeErgaenzen(bool ergaenzen)
{
    d->ergaenzen = ergaenzen;
}

bool Lauf::KategorieAufEbene(const QString &wert, int ebene)
{
    d->leseKategorien();
    return d->aufEbene.contains(schluesselText(QString::number(ebene), wert))
        || !d->saatDa(Hilfsroutinen::SaatKategorienAufEbene(wert, ebene)).isEmpty();
}

// The seed is asked only when no category of exactly this text lies under the parent. The list can
// hold several numbers.
QStringList Lauf::KategorienUnter(const QString &mutter, const QString &wert)
{
    d->leseKategorien();
    const QStringList genau = d->unter.value(schluesselText(mutter, wert));
    return genau.isEmpty() ? d->saatDa(Hilfsroutinen::SaatKategorienUnter(mutter, wert)) : genau;
}

// Finds the model that agrees in all values that are given; empty ones are left out of the
// comparison. The mask has bit i set for value i, so Baureihe (0) and ArtikelNummer (2) give 1 + 4
// = 5. The result is empty when no value is given, or when no model or more than one matches.
QString Lauf::ModellID(const Schluessel &s)
{
    int maske = 0;
    QString k;
    for (int i = 0; i < ImportFelder::SchluesselAnzahl; ++i) {
        if (!s[size_t(i)].isEmpty()) {
            maske |= 1 << i;
            k += s[size_t(i)] + QChar(0x1F);
        }
    }
    if (maske == 0)
        return QString();
    d->leseModelle();
    auto it = d->treffer.find(maske);
    if (it == d->treffer.end()) {
        // One pass over the models serves all later searches with the same mask. The key must be
        // joined in the same order and with the same separator as k above, or nothing would be
        // found.
        QHash<QString, Treffer> index;
        const qsizetype n = d->modellAnzahl();
        index.reserve(n);
        for (qsizetype m = 0; m < n; ++m) {
            QString mk;
            mk.reserve(64);
            for (int i = 0; i < ImportFelder::SchluesselAnzahl; ++i) {
                if (maske & (1 << i)) {
                    mk += d->modellWert(m, i + 1);
                    mk += QChar(0x1F);
                }
            }
            Treffer &t = index[mk];
            ++t.anzahl;
            // Duplicates overwrite the position, but it is read only when anzahl is 1.
            t.modell = m;
        }
        it = d->treffer.insert(maske, index);
    }
    const auto t = it->constFind(k);
    return t != it->constEnd() && t->anzahl == 1 ? d->modellWert(t->modell, 0).toString()
                                                 : QString();
}

void Lauf::LeseBestand()
{
    d->leseVorgaben();
    d->leseModelle();
}

void Lauf::LeseVorab()
{
    d->leseVorgaben();
    d->leseKategorien();
    if (!d->datumFormat) {
        d->datumFormat = Einstellungen::DatumFormat();
        d->heute = Hilfsroutinen::GetDatumHeute().date();
    }
    // The results are dropped; these calls are made for the values they leave in Daten.
    Waehrung();
    WaehrungVor();
    AutoNummer(ImportFelder::Pruefung::Serie);
    AutoNummer(ImportFelder::Pruefung::Sammlung);
}

// Blocks hold 8, 16, 32 and so on, up to 8192 IDs.
QString Lauf::NeueID()
{
    if (d->ids.isEmpty()) {
        d->ids = Hilfsroutinen::GetUniqueIDs(d->db, d->idBlock);
        // Small at first, so that a short run leaves no large gap; on a server each block
        // ends the rows streaming in, so a long run takes few.
        d->idBlock = std::min(d->idBlock * 2, 8192);
    }
    return d->ids.takeFirst();
}

// Presets go together with the unused IDs because the lookup can contain ones that Vorgabe added
// under such IDs; the next search reads the table again. Categories, models and counters are kept.
void Lauf::VergissIDs()
{
    d->ids.clear();
    d->vorgabenGelesen = false;
    d->vorgaben.clear();
    d->saatVorgaben.clear();
}

void Lauf::Fuege(const QString &tabelle, const gb::DatabaseRow &zeile, qint64 marke)
{
    auto &e = d->einfueger[tabelle];
    if (!e) {
        e = std::make_unique<gb::Einfuegen>(d->db, tabelle);
        if (d->stapeln)
            e->StapelnLokal();
    }
    e->Zeile(zeile, marke);
}

// Has to come before the first row of a table, as Fuege passes the setting on only when it creates
// the inserter.
void Lauf::StapelnLokal()
{
    d->stapeln = true;
}

void Lauf::Fertig()
{
    // The map is sorted, so the tables finish in the order of their names, not of their first use.
    for (const auto &[tabelle, e] : d->einfueger)
        e->Fertig();
}

const gb::EinfuegeFehler *Lauf::EinfuegeFehler() const
{
    for (const auto &[tabelle, e] : d->einfueger) {
        if (e->Fehler())
            return e->Fehler();
    }
    return nullptr;
}

// Expects at least one counter to be unread; the callers check their own first. A counter already
// in use is not touched, so the numbers handed out from it stay counted.
void Lauf::LeseZaehler()
{
    // The counter not read yet; both from one pass over the models when neither was.
    if (d->serie) {
        d->sammlung = Hilfsroutinen::GetNaechstSammlungsNr(d->db);
    } else if (d->sammlung) {
        d->serie = Hilfsroutinen::GetNaechstSerienNr(d->db);
    } else {
        const Hilfsroutinen::NaechsteNummern n = Hilfsroutinen::GetNaechsteNummern(d->db);
        d->serie = n.serie;
        d->sammlung = n.sammlung;
    }
}

QString Lauf::NaechsteSerie()
{
    if (!d->serie)
        LeseZaehler();
    // The current number is handed out and the stored one moves on. An empty counter stays empty
    // and hands out empty texts.
    const QString n = *d->serie;
    if (!n.isEmpty())
        d->serie = Hilfsroutinen::PlusEins(n);
    return n;
}

QString Lauf::NaechsteSammlung()
{
    if (!d->sammlung)
        LeseZaehler();
    const QString n = *d->sammlung;
    if (!n.isEmpty())
        d->sammlung = Hilfsroutinen::PlusEins(n);
    return n;
}

// Copies unread counters as unread, so that after SetzeZaehler with such a state the next request
// goes to the database again.
Lauf::Zaehler Lauf::Zaehlerstand() const
{
    return {d->serie, d->sammlung};
}

void Lauf::SetzeZaehler(const Zaehler &z)
{
    d->serie = z.serie;
    d->sammlung = z.sammlung;
}

// Keeps the counter ahead of a number that a row brings itself. If PlusEins gives 120 for it, a
// counter at 95 is raised to 120 and one at 200 stays. An unread or empty counter is left alone,
// and so is a value that does not begin with digits.
void Lauf::Merke(ImportFelder::Schluessel welche, const QString &wert)
{
    std::optional<QString> *z = welche == ImportFelder::Schluessel::Serie ? &d->serie
        : welche == ImportFelder::Schluessel::Sammlung                    ? &d->sammlung
                                                                          : nullptr;
    if (!z || !*z || (*z)->isEmpty())
        return;
    const QString ziffern = fuehrendeZiffern(wert);
    if (ziffern.isEmpty())
        return;
    const QString naechste = Hilfsroutinen::PlusEins(ziffern);
    if (groesser(naechste, **z))
        *z = naechste;
}

} // namespace Import
