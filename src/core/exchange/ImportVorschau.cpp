/*
 * Turns delimited text from a file or the clipboard into a preview table, checks its cells and
 * inserts its rows as models. LiesDatei or LiesClipboard yields lines, Spalten sets up columns
 * from a mapping, Fuelle splits the lines into rows, Teste marks bad cells and matching rows, and
 * Importiere writes. The stages share the Vorschau, whose lists run parallel by row index.
 * Importiere does not look at the error marks, so the caller has to act on the result of Teste
 * first; its overwriting relies on the match marks Teste set.
 */
#include "core/exchange/ImportVorschau.h"
#include "core/pictures/BildVorrat.h"

#include "core/dbbase/DBStoerung.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/DialogPruefung.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringDecoder>

namespace ImportVorschau {

using ImportFelder::Art;
using ImportFelder::Feld;
using ImportFelder::FeldNr;
using ImportFelder::ImportAnzahl;

// ---- Mapping

Zuordnung LadeZuordnung(const QString &schluessel)
{
    Zuordnung z(ImportAnzahl, 0);
    Voreinstellungen *v = GlobaleDaten::VorEin;
    if (!v)
        return z;
    for (int f = 1; f <= ImportAnzahl; ++f) {
        QString text;
        // Field f is kept in window value f + 10; SpeichereZuordnung uses the same offset, and
        // both have to change together.
        if (v->GetFensterWert(schluessel, f + 10, text)) {
            const qint64 n = Import::Ganzzahl(text);
            // Tested before narrowing to int, so a huge stored number cannot wrap into a valid
            // column; anything outside 1 to ImportAnzahl counts as unassigned.
            z[f - 1] = n > 0 && n <= ImportAnzahl ? int(n) : 0;
        }
    }
    return z;
}

void SpeichereZuordnung(const QString &schluessel, const Zuordnung &z)
{
    Voreinstellungen *v = GlobaleDaten::VorEin;
    if (!v)
        return;
    // Fields beyond the end of z are written as 0, so a shorter mapping also clears what was
    // stored for them before.
    for (int f = 1; f <= ImportAnzahl; ++f)
        v->SetFensterWert(schluessel, f + 10, QString::number(f <= z.size() ? z[f - 1] : 0));
}

// ---- Source

QString Dekodiere(const QByteArray &bytes)
{
    QByteArrayView b(bytes);
    if (b.startsWith("\xEF\xBB\xBF"))
        b = b.sliced(3);
    // Stateless makes a sequence cut off at the end an error instead of a remainder kept for a
    // next call, so such bytes go on to the fallback.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(b);
    if (!utf8.hasError())
        return text;
    // A byte E4 before a plain letter is no UTF-8 but reads as ä here. The codec is found by name
    // and may be missing on a system; Latin-1 then takes over, which has a character for each byte
    // and cannot fail.
    QStringDecoder windows("windows-1252");
    if (windows.isValid()) {
        text = windows(b);
        if (!windows.hasError())
            return text;
    }
    return QString::fromLatin1(b);
}

QStringList Zeilen(const QString &text)
{
    QStringList out;
    qsizetype anfang = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        out << text.mid(anfang, i - anfang);
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        anfang = i + 1;
    }
    // After a closing line end anfang equals n and nothing is left to add. The second condition
    // matters for an empty text alone.
    if (anfang < n || out.isEmpty())
        out << text.mid(anfang);
    return out;
}

QString ResZelleDatum()
{
    return QCoreApplication::translate(
        "Import", "The value \"^1\" is not a date: expected is a date in the format ^2, such as ^3",
        "ResZelleDatum");
}

QString ResZelleBetrag()
{
    return QCoreApplication::translate(
        "Import", "The value \"^1\" is not an amount: expected is an amount such as ^2 or ^3",
        "ResZelleBetrag");
}

QString ResZelleBetragEins()
{
    return QCoreApplication::translate(
        "Import", "The value \"^1\" is not an amount: expected is an amount such as ^2",
        "ResZelleBetragEins");
}

QString ResZelleVorgabe()
{
    return QCoreApplication::translate(
        "Import",
        "The value \"^1\" is not in the preset list of this column: expected is one of its "
        "values, or \"^2\" ticked to add it",
        "ResZelleVorgabe");
}

QString ResZuGross()
{
    return QCoreApplication::translate(
        "Import", "The data to import cannot be read.\r\rIt may hold up to ^1 MB in ^2 lines.",
        "ResZuGross");
}

namespace {

// The number of lines Zeilen makes, without making them.
qsizetype zeilenAnzahl(QStringView text)
{
    // Follows the same steps as Zeilen so that the line cap can be tested before a list of strings
    // is built; a change to one belongs in the other. In "a\nb" one line end is counted, and the
    // rest after it makes 2.
    qsizetype n = 0;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        ++n;
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        anfang = i + 1;
    }
    return anfang < text.size() || n == 0 ? n + 1 : n;
}

bool zeilenEnde(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Where a quoted field that opens at anfang ends: just past its closing quote, when that stands
// before a separator, a line end or the end of the text; -1 when it is no quoted field.
qsizetype gequoteEnde(QStringView text, qsizetype anfang, QStringView trenner)
{
    // For "a""b";c with the separator ; the search finds the quote at 2, sees its twin at 3 and
    // goes on from 4, then finds the quote at 5 followed by the separator and returns 6.
    for (qsizetype p = anfang + 1;;) {
        const qsizetype q = text.indexOf(QLatin1Char('"'), p);
        if (q < 0)
            return -1;
        if (q + 1 < text.size() && text.at(q + 1) == QLatin1Char('"')) {
            p = q + 2;
            continue;
        }
        // A lone quote followed by anything else, as in "a"b, makes the whole field unquoted. The
        // separator is tested for emptiness because any text starts with the empty string.
        const QStringView danach = text.mid(q + 1);
        if (danach.isEmpty() || zeilenEnde(danach.front())
            || (!trenner.isEmpty() && danach.startsWith(trenner)))
            return q + 1;
        return -1;
    }
}

// The record of a delimited text that begins at anfang: its fields, when asked for, and where
// the next record begins (past the text's end after the last).
qsizetype datensatz(QStringView text, qsizetype anfang, QStringView trenner, QStringList *felder)
{
    const qsizetype n = text.size();
    qsizetype i = anfang;
    for (;;) {
        const qsizetype ende
            = i < n && text.at(i) == QLatin1Char('"') ? gequoteEnde(text, i, trenner) : -1;
        if (ende >= 0) {
            // The slice leaves out both outer quotes: i = 0 and ende = 6 give 4 characters from 1,
            // a""b, stored as a"b.
            if (felder)
                *felder << text.mid(i + 1, ende - i - 2).toString().replace(
                    QLatin1String("\"\""), QLatin1String("\""));
            i = ende;
        } else {
            qsizetype j = i;
            while (j < n && !zeilenEnde(text.at(j))
                   && (trenner.isEmpty() || !text.mid(j).startsWith(trenner)))
                ++j;
            if (felder)
                *felder << text.mid(i, j - i).toString();
            i = j;
        }
        // One past the end tells Felder to stop. A record closed by a line end at the very end
        // returns n instead, and Felder reads one more, empty record there: the lines "a" and ""
        // join to "a\n" and give two.
        if (i >= n)
            return n + 1;
        if (zeilenEnde(text.at(i))) {
            if (text.at(i) == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            return i + 1;
        }
        // After a trailing separator i equals n and the next round adds an empty last field, so
        // "a;" has two. An empty separator never gets here, as its fields end at a line end or at
        // the text's end.
        i += trenner.size();
    }
}

// Where the clipboard's data ends: at its first empty line outside a quoted value.
qsizetype clipboardEnde(QStringView text)
{
    const QString tab = QStringLiteral("\t");
    for (qsizetype i = 0; i < text.size();) {
        // i stands at the start of a record here, so a line end at this place means an empty line;
        // those inside quoted values were passed over by datensatz.
        if (zeilenEnde(text.at(i)))
            return i;
        i = datensatz(text, i, tab, nullptr);
    }
    return text.size();
}

QString zuGross()
{
    return StringUtils::ErsetzeText(ResZuGross(), QString::number(GroesstText >> 20),
                                    QString::number(GroessteZeilenzahl));
}

} // namespace

QStringList ClipboardZeilen(const QString &text)
{
    // An end of 0 gives no lines, where Zeilen would make one empty line of the empty text.
    const qsizetype ende = clipboardEnde(text);
    return ende > 0 ? Zeilen(text.left(ende)) : QStringList();
}

bool LiesDatei(const QString &pfad, QStringList &zeilen, QString &meldung)
{
    zeilen.clear();
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        meldung = f.errorString();
        return false;
    }
    // Read no more than one byte past the cap, whatever size the file claims.
    const QByteArray bytes = f.read(GroesstText + 1);
    if (bytes.size() > GroesstText) {
        meldung = zuGross();
        return false;
    }
    const QString text = Dekodiere(bytes);
    // Counted before splitting: a file within the byte cap can still hold millions of line ends,
    // and a string would be made for each.
    if (zeilenAnzahl(text) > GroessteZeilenzahl) {
        meldung = zuGross();
        return false;
    }
    zeilen = Zeilen(text);
    return true;
}

bool LiesClipboard(const QString &text, QStringList &zeilen, QString &meldung)
{
    zeilen.clear();
    if (text.size() > GroesstText) {
        meldung = zuGross();
        return false;
    }
    const QString daten = text.left(clipboardEnde(text));
    if (zeilenAnzahl(daten) > GroessteZeilenzahl) {
        meldung = zuGross();
        return false;
    }
    zeilen = ClipboardZeilen(daten);
    return true;
}

// ---- Preview

void Vorschau::LoescheZeile(int zeile)
{
    if (zeile < 0 || zeile >= Zeilen())
        return;
    zellen.removeAt(zeile);
    fehler.removeAt(zeile);
    // Teste sizes gruende, Fuelle does not, so a preview that has not been checked may have no
    // entry to remove.
    if (zeile < gruende.size())
        gruende.removeAt(zeile);
    treffer.removeAt(zeile);
}

Vorschau Spalten(const Zuordnung &z)
{
    Vorschau v;
    // A mapping of 3, 0, 1 gives fields 1 and 3, fed by source columns 3 and 1.
    for (int f = 1; f <= ImportAnzahl && f <= z.size(); ++f) {
        if (z[f - 1] > 0) {
            v.spaltenNummer << f;
            v.spaltenZuordnung << z[f - 1];
        }
    }
    return v;
}

void Fuelle(Vorschau &v, const QStringList &zeilen, const QString &trenner)
{
    const int k = v.Spalten();
    v.zellen.clear();
    v.zellen.reserve(zeilen.size());
    for (const QStringList &felder : Felder(zeilen, trenner)) {
        QStringList z;
        z.reserve(k);
        for (int j = 0; j < k; ++j) {
            const int s = v.spaltenZuordnung[j];
            // A record too short for its column gives an empty cell.
            z << (s > 0 && s <= felder.size() ? felder.at(s - 1) : QString());
        }
        v.zellen << z;
    }
    // Sized by records, not lines, since a quoted value can join several lines into one row.
    v.fehler = QVector<QVector<bool>>(v.zellen.size(), QVector<bool>(k, false));
    v.treffer = QStringList();
    for (int i = 0; i < v.zellen.size(); ++i)
        v.treffer << QString();
}

QVector<QStringList> Felder(const QStringList &zeilen, const QString &trenner)
{
    // The lines as the text they came from, so that a quoted value may go on over several.
    const QString text = zeilen.join(QLatin1Char('\n'));
    QVector<QStringList> out;
    out.reserve(zeilen.size());
    // The bound includes text.size() so that an empty last line still becomes a record. An empty
    // list joins to the same text as one empty line, so it needs its own test.
    for (qsizetype i = 0; i <= text.size() && !zeilen.isEmpty();) {
        QStringList felder;
        i = datensatz(text, i, trenner, &felder);
        out << felder;
    }
    return out;
}

QString Trennzeichen(int item)
{
    switch (item) {
    case 1:
        return QStringLiteral(",");
    case 2:
        return QStringLiteral("\t");
    case 3:
        return QStringLiteral(" ");
    default:
        return QStringLiteral(";");
    }
}

// ---- Check

namespace {

// The identifying values of a row as the check reads them: the cell texts, the maker as its
// preset's ID.
Import::Schluessel schluessel(Import::Lauf &lauf, const Vorschau &v, int i)
{
    // Teste and Importiere both build the key here, so a row is matched in the same way when it is
    // marked and when it is replaced.
    Import::Schluessel s;
    for (int j = 0; j < v.Spalten(); ++j) {
        const Feld &f = FeldNr(v.spaltenNummer[j]);
        if (f.schluessel == ImportFelder::Schluessel::Keiner)
            continue;
        const QString &t = v.zellen[i][j];
        s[size_t(f.schluessel)] = f.schluessel == ImportFelder::Schluessel::Hersteller
            ? lauf.VorgabeID(t, QString::fromLatin1(f.vorgabeArt))
            : t;
    }
    return s;
}

// What a refused cell says of itself: why, and what it expects where the settings decide it
// (the date format, the currency's marks, the preset list).
QString grund(Import::Lauf &lauf, const Feld &f, const QString &zelle, const QString &meldung)
{
    using P = ImportFelder::Pruefung;
    QString text = meldung;
    if (f.pruefung == P::Datum) {
        // ^1 is passed for itself to keep its place for the cell's text. Day 31 cannot be a month,
        // so the sample shows the order of the parts.
        text = StringUtils::ErsetzeText(
            ResZelleDatum(), QStringLiteral("^1"), lauf.DatumErwartet(),
            StringUtils::Date2Text(QDateTime(QDate(2024, 12, 31), QTime(0, 0))));
    } else if (f.pruefung == P::Betrag && meldung == Import::ResFehlerBetrag()) {
        // Reached for the plain amount message alone; the others already name a format or a range
        // and are kept.
        const QString mit = DialogHilfsroutinen::BetragBeispiel(true);
        const QString ohne = DialogHilfsroutinen::BetragBeispiel(false);
        text = mit == ohne
            ? StringUtils::ErsetzeText(ResZelleBetragEins(), QStringLiteral("^1"), mit)
            : StringUtils::ErsetzeText(ResZelleBetrag(), QStringLiteral("^1"), mit, ohne);
    } else if (f.pruefung == P::Vorgabe) {
        text = StringUtils::ErsetzeText(ResZelleVorgabe(), QStringLiteral("^1"),
                                        Resourcen::ResErgaenzen());
    }
    // The cell's text goes in last, so a ^2 inside it is not taken for a placeholder.
    return QString(text).replace(QStringLiteral("^1"), zelle);
}

} // namespace

bool Teste(gb::Datenbank &db, Vorschau &v, bool ueberschreiben, bool ergaenzen,
           const QString &ordner)
{
    Import::Lauf lauf(db);
    const int n = v.Zeilen();
    const int k = v.Spalten();
    bool ok = true;
    // Marks and reasons are rebuilt from nothing. treffer is just lengthened, so without
    // ueberschreiben older match marks remain, which Importiere ignores in that mode.
    v.fehler = QVector<QVector<bool>>(n, QVector<bool>(k, false));
    v.gruende = QVector<QHash<int, QString>>(n);
    while (v.treffer.size() < n)
        v.treffer << QString();
    QString meldung;
    for (int i = 0; i < n; ++i) {
        // A row is checked as a whole before the next because TesteKategorie collects its category
        // levels in lauf. A failure does not stop the loop, so one pass marks every bad cell.
        for (int j = 0; j < k; ++j) {
            const Feld &f = FeldNr(v.spaltenNummer[j]);
            if (!Import::TesteFeld(lauf, f, v.zellen[i][j], ergaenzen, ordner, meldung)) {
                v.fehler[i][j] = true;
                v.gruende[i].insert(j, grund(lauf, f, v.zellen[i][j], meldung));
                ok = false;
            }
        }
        if (ueberschreiben)
            v.treffer[i] = lauf.ModellID(schluessel(lauf, v, i)).isEmpty() ? QString()
                                                                           : QStringLiteral("1");
    }
    return ok && k >= 2;
}

// ---- Insertion

Ergebnis Importiere(gb::Datenbank &db, const Vorschau &v, bool ueberschreiben,
                    const QString &ordner, const std::function<void()> &schritt, bool ergaenzen)
{
    Ergebnis e;
    Import::Lauf lauf(db);
    lauf.SetzeErgaenzen(ergaenzen);
    const int n = v.Zeilen();
    const int k = v.Spalten();

    // Decided before anything is written, so that a later row can neither delete a model of
    // this run nor the same stored model twice.
    QStringList ersetze(n);
    if (ueberschreiben) {
        QSet<QString> schon;
        for (int i = 0; i < n; ++i) {
            if (v.treffer.value(i).isEmpty())
                continue;
            const QString id = lauf.ModellID(schluessel(lauf, v, i));
            // When rows 2 and 5 match the same model, row 2 replaces it and row 5 is added without
            // replacing anything. The ID can be empty if the stored model has gone since the
            // check.
            if (!id.isEmpty() && !schon.contains(id)) {
                schon.insert(id);
                ersetze[i] = id;
            }
        }
    }

    // The rows' pictures are encoded on every core ahead of the rows that store them.
    BildVorrat vorrat(db, QStringLiteral("import pictures"));
    for (int i = 0; i < n; ++i) {
        std::array<QString, 4> bilder;
        for (int j = 0; j < k; ++j) {
            const Feld &f = FeldNr(v.spaltenNummer[j]);
            // Index 1 to 4 becomes slot 0 to 3, as in the writing loop below, so that both passes
            // name the same pictures.
            if (f.art == Art::Bild)
                bilder[size_t(f.index - 1)] = v.zellen[i][j];
        }
        Import::VormerkeBilder(bilder, ordner, vorrat);
    }

    int zeile = 0;
    // Leaving this block by an exception destroys t before the handler runs, without a successful
    // Commit. Errors other than gb::DBFehler go on to the caller.
    try {
        gb::Transaktion t(db);
        for (zeile = 0; zeile < n; ++zeile) {
            const QString id = lauf.NeueID();
            gb::DatabaseRow r = Import::LeerModell(id, lauf.Jetzt());
            std::array<QString, 5> kategorien;
            std::array<QString, 4> bilder;
            QString serie;
            QString sammlung;
            for (int j = 0; j < k; ++j) {
                const Feld &f = FeldNr(v.spaltenNummer[j]);
                const QString &text = v.zellen[zeile][j];
                const QString spalte = QString::fromLatin1(f.spalte);
                // Remembered for Automatisch, and still passed through the chain below like other
                // columns.
                if (f.schluessel == ImportFelder::Schluessel::Serie)
                    serie = text;
                else if (f.schluessel == ImportFelder::Schluessel::Sammlung)
                    sammlung = text;
                if (f.art == Art::Kategorie)
                    kategorien[size_t(f.index - 1)] = text;
                else if (f.art == Art::Bild)
                    bilder[size_t(f.index - 1)] = text;
                else if (f.art == Art::Vorgabe)
                    Import::Setze(r, spalte,
                                  lauf.Vorgabe(text, QString::fromLatin1(f.vorgabeArt)));
                else
                    Import::SetzeWert(lauf, r, spalte, f.art, text);
            }
            // These two need the complete row, whatever the order of its columns: Automatisch
            // takes both remembered texts, ImportiereKategorie the five levels together.
            Import::Automatisch(lauf, r, serie, sammlung);
            Import::ImportiereKategorie(lauf, r, kategorien);
            // The old model goes in the same transaction that adds its successor, so a later
            // failure does not cost the user the old one.
            if (!ersetze[zeile].isEmpty())
                Import::LoescheAltModell(db, ersetze[zeile]);
            // The row index travels along as a mark, which the handler reads back through marke()
            // when a row is refused.
            lauf.Fuege(QStringLiteral("Modelle"), r, zeile);
            e.bilderUebersprungen += Import::ImportiereBilder(db, bilder, ordner, id, &vorrat);
            if (schritt)
                schritt();
        }
        lauf.Fertig();
        // From here a failure belongs to no row; -1 makes the handler choose ResCommitFehler.
        zeile = -1;
        // Commit reports failure by its result; throwing brings it to the same handler as the
        // other errors.
        if (!t.Commit())
            throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
    } catch (const gb::DBFehler &f) {
        // Rows reach a server in batches: a refused one names itself, even when what sent it
        // failed for that reason afterwards.
        QString meldung = f.message();
        int code = f.code();
        // If row index 3 was refused but this came to light at index 40, index, message and code
        // are taken from the refusal, and the user reads row 4.
        if (const gb::EinfuegeFehler *z = lauf.EinfuegeFehler(); z && z->marke() >= 0) {
            zeile = int(z->marke());
            meldung = z->message();
            code = z->code();
        }
        Debug::SchreibeDebug(QStringLiteral("Import: ") + meldung);
        e.ok = false;
        // The pictures counted so far belonged to rows that were not kept.
        e.bilderUebersprungen = 0;
        e.details = meldung;
        // A full disk or a lost server is no fault of the row it met.
        const gb::DBFehler grund(code, meldung);
        if (DBStoerung::Ist(grund)) {
            e.meldung = StringUtils::ErsetzeText(Import::ResNichtsImportiertUmgebung(),
                                                 DBStoerung::Text(grund));
            return e;
        }
        e.meldung = zeile >= 0
            ? StringUtils::ErsetzeText(Import::ResNichtsImportiert(), QString::number(zeile + 1))
            : Import::ResCommitFehler();
        return e;
    }
    e.ok = true;
    // Set after the commit; a failed run returns the initial 0.
    e.geschrieben = n;
    if (e.bilderUebersprungen > 0)
        e.meldung = StringUtils::ErsetzeText(Import::ResBilderUebersprungen(),
                                             QString::number(e.bilderUebersprungen));
    return e;
}

} // namespace ImportVorschau
