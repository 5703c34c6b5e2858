#pragma once

#include "core/exchange/ImportFelder.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>
#include <optional>

// What every import shares: the checks of a value against its field, the lookups of one run
// (presets, categories, stored models, automatic numbers), the empty model, the category path,
// the pictures named by an import, and the deletion of a replaced model. The tabular import's
// check and insertion over its preview (ImportVorschau) and the exchange file's passes
// (ImportXML) stand on it.
class BildVorrat;

namespace Import {

// ---- Texts

QString ResImportiere();
QString ResVorschau();
QString ResSpalte();
QString ResFehlerKategorie();
QString ResFehlerVorgabe();
QString ResFehlerTextLaenge();
QString ResFehlerZahl();
QString ResFehlerBoolean();
QString ResFehlerFlieskomma();
QString ResFehlerDatum();
QString ResFehlerBetrag();
QString ResFehlerBild();
// The exchange file's messages name the format a value was read in ("^2").
QString ResFehlerDatumFormat();
QString ResFehlerBetragFormat();
// "^1" the amount, "^2" and "^3" the smallest and the largest amount stored.
QString ResFehlerBetragBereich();
// After a run: "^1" models imported; the rows that failed, the pictures skipped.
QString ResNichtsImportiert();
QString ResCommitFehler();
// An import stopped by a cause outside the program ("^1" the cause in the user's words).
QString ResNichtsImportiertUmgebung();
QString ResBilderUebersprungen();

// ---- The formats of an exchange file

// The writer's formats, which the exchange file names in attributes of its document element
// (readers that do not know them pass them over). What a file does not name is read with the
// database's settings.
struct Dateiformat
{
    std::optional<qint64> datum;   // date format number 0 to 3
    std::optional<QString> trenn;  // decimal separator of amounts
    std::optional<qint64> stellen; // decimal places of amounts, 0 to 2
    QString sprache; // the interface language whose words name the elements ("en", "de")
};

QString AttributDatum();   // "Datumsformat"
QString AttributTrenn();   // "Dezimaltrenner"
QString AttributStellen(); // "Nachkommastellen"
QString AttributSprache(); // "Sprache"
// "DD.MM.YYYY", "DD/MM/YYYY", "MM/DD/YYYY", "YYYY/MM/DD" for 0 to 3; empty otherwise.
QString DatumMuster(qint64 format);
std::optional<qint64> DatumFormatVon(const QString &muster);
// The formats named by a document element's attributes (name, value); unknown ones are passed
// over, as are values that name no format.
Dateiformat LiesDateiformat(const QVector<std::pair<QString, QString>> &attribute);

// ---- The lookups of one run

using Schluessel = std::array<QString, ImportFelder::SchluesselAnzahl>;

// Holds what one check or import pass looks up, so that each preset, category and stored
// model is read once per run: the preset list and the category tree are read when first
// needed, the six identifying columns of the stored models when a row is first matched, and
// the automatic numbers when first taken. Presets the run adds are written at once and join
// the cache. Matches are against the models as they were when first read: a model written
// by this run is never matched.
class Lauf
{
public:
    // Every statement of the run goes to db.
    explicit Lauf(gb::Datenbank &db);
    ~Lauf();
    Lauf(const Lauf &) = delete;
    Lauf &operator=(const Lauf &) = delete;

    bool VorgabeDa(const QString &wert, const QString &art);
    // The ID of the preset of that kind and text; the empty text when there is none.
    QString VorgabeID(const QString &wert, const QString &art);
    // What an import stores for a preset text: its ID; with SetzeErgaenzen a text the list
    // lacks is added first (inside the caller's transaction, a refusal throws); otherwise the
    // empty text. Never a null text, which would store NULL.
    QString Vorgabe(const QString &wert, const QString &art);
    void SetzeErgaenzen(bool ergaenzen);

    // An exchange file's values are read in the formats it names; without this call, and for
    // what it does not name, in the database's settings.
    void SetzeDateiformat(const Dateiformat &format);
    bool IstDatei() const;
    // The date format and an amount in the format a value is expected in, for messages.
    QString DatumErwartet();
    QString BetragErwartet();
    // The stored amount (minor units of the database's decimal places) of a text: as the
    // database's settings read it, or as an exchange file writes it; nullopt when the text is
    // no amount, bereich false when it is one beyond the range every way in holds.
    std::optional<qint64> Betrag(const QString &t, bool *bereich = nullptr);

    bool KategorieAufEbene(const QString &wert, int ebene);
    // The numbers of the categories with that text below that parent, in stored order.
    QStringList KategorienUnter(const QString &mutter, const QString &wert);

    // The ID of the one stored model that agrees with every non-empty value; empty when none,
    // several or all six values are empty.
    QString ModellID(const Schluessel &s);
    // Reads the presets and the stored models' identifying values now: VorgabeID, VorgabeDa
    // and ModellID then answer as of this moment, whatever the run writes later.
    void LeseBestand();
    // Reads now all that a check takes from the database and the preferences (the presets,
    // the category tree, the date and amount formats, the automatic numbering), so that the
    // check may go on on another thread.
    void LeseVorab();

    // Automatic numbers: the next one, read from the database once per run and counted on
    // here. A number written explicitly raises the count past it.
    QString NaechsteSerie();
    QString NaechsteSammlung();
    void Merke(ImportFelder::Schluessel welche, const QString &wert);
    // The two counters, to be set back when what took numbers is undone.
    struct Zaehler
    {
        std::optional<QString> serie;
        std::optional<QString> sammlung;
    };
    Zaehler Zaehlerstand() const;
    void SetzeZaehler(const Zaehler &z);

    // A new record ID, from blocks taken as one step each. After a rollback of what took a
    // block, VergissIDs drops the rest of it: on a local file its raise was undone. The presets
    // the run added may be gone too: the list is read again when next needed.
    QString NeueID();
    void VergissIDs();

    // Adds a row to one of the program's tables through an insert prepared once per run. On a
    // server the rows may go later, in batches: a refused one then throws gb::EinfuegeFehler
    // carrying marke. Fertig sends what waits; call it before the commit.
    void Fuege(const QString &tabelle, const gb::DatabaseRow &zeile, qint64 marke = -1);
    void Fertig();
    // The rows go in batches on a local file too (gb::Einfuegen::StapelnLokal).
    void StapelnLokal();
    // The mark of a row refused when sent, with the server's message, if any was.
    const gb::EinfuegeFehler *EinfuegeFehler() const;
    // Now and the invalid date as stored, taken once per run.
    const QString &Jetzt();
    const QString &Ungueltig();

    // The settings a value's check and conversion read, taken once per run: the currency,
    // the text before an amount, and whether serial and collection numbers are automatic.
    const StringUtils::Waehrung &Waehrung();
    const QString &WaehrungVor();
    bool AutoNummer(ImportFelder::Pruefung p);
    // Whether a text is a date, and the stored form of the date it reads as (the invalid date
    // when it is none); each text is read once per run.
    bool IstDatum(const QString &t);
    const QString &DatumWert(const QString &t);

    // The category texts of the row being checked (levels 1 to 5).
    std::array<QString, 5> testKategorien;

private:
    void LeseZaehler();

    struct Daten;
    std::unique_ptr<Daten> d;
};

// ---- Checks of one value. A failing check writes its message to meldung ("^1" in place, the
// length check's limit already filled in) and answers false; a passing one leaves it alone.

bool TesteKategorie(Lauf &lauf, const QString &t, int x, QString &meldung);
// With ergaenzen a value missing from the list passes; the check writes nothing (the import adds
// it, see Lauf::Vorgabe).
bool TesteVorgabewerte(Lauf &lauf, const QString &t, const QString &art, bool ergaenzen,
                       QString &meldung);
bool TesteTextLaenge(const QString &t, int maximum, QString &meldung);
// A whole number: digits and "-" only; it must fit the database's whole-number columns, and
// without jedeZahl be above 0.
bool TesteZahl(const QString &t, bool jedeZahl, QString &meldung);
bool TesteBoolean(const QString &t, QString &meldung);
bool TesteFlieskomma(const QString &t, QString &meldung);
bool TesteDatum(Lauf &lauf, const QString &t, QString &meldung);
bool TesteBetrag(Lauf &lauf, const QString &t, QString &meldung);
bool TesteBild(const QString &t, const QString &ordner, QString &meldung);
// The check of a field of the table on a cell text, as the tabular import and the exchange
// file's check run it.
bool TesteFeld(Lauf &lauf, const ImportFelder::Feld &f, const QString &t, bool ergaenzen,
               const QString &ordner, QString &meldung);

QString EntferneWaehrung(const QString &t);

// ---- Conversions

// The number a text begins with (blanks skipped, "." as the decimal point), cut toward zero
// and held within the database's whole-number columns; 0 when the text begins with none.
qint64 Ganzzahl(const QString &t);
// One character that is neither "0" nor a blank.
bool Flag(const QString &t);

// Two hexadecimal digits per character code; an odd last digit is dropped, a pair that is no
// hexadecimal number gives no character.
QString DekodierHex(const QString &text);
// Writes the column value of a field kind that needs no lookup (Anzahl, Double, Jahr, Datum,
// Betrag, Flag, Hex, Styled, Text); false for the others.
bool SetzeWert(gb::DatabaseRow &zeile, const QString &spalte, ImportFelder::Art art,
               const QString &text);
// The same with the settings of a run.
bool SetzeWert(Lauf &lauf, gb::DatabaseRow &zeile, const QString &spalte, ImportFelder::Art art,
               const QString &text);
// Automatic serial and collection numbers for a row whose values are empty; numbers the row
// has raise the counts past them.
void Automatisch(Lauf &lauf, gb::DatabaseRow &zeile, const QString &serie,
                 const QString &sammlung);

// ---- Pictures named by an import

// The picture file a name stands for: an absolute path as it is; a relative name only inside
// the folder (its canonical path, so that neither ".." nor a link leads out of it), never in
// the working directory. Empty when there is no such file.
QString FindeBild(const QString &name, const QString &ordner);

// ---- Rows

// A new row of Modelle with the empty model's values and the given ID; its dates of change are
// jetzt (stored form), now when empty.
gb::DatabaseRow LeerModell(const QString &id, const QString &jetzt = QString());
// Sets a column of a row built by LeerModell (or adds it).
void Setze(gb::DatabaseRow &zeile, const QString &spalte, const QVariant &wert);
// Kategorie1 to Kategorie5 of the row from the five texts; "Top" for an empty level.
void ImportiereKategorie(Lauf &lauf, gb::DatabaseRow &zeile, const std::array<QString, 5> &t);
// Stores the pictures of the slots (1 to 4) into the model just added. Returns how many named
// files were found but were no pictures (skipped).
// With a vorrat the pictures come encoded from its workers (see VormerkeBilder).
int ImportiereBilder(gb::Datenbank &db, const std::array<QString, 4> &namen, const QString &ordner,
                     const QString &id, BildVorrat *vorrat = nullptr);
// Stores one picture into a group of the row with that ID (tabelle one of the program's);
// false when the file is no picture. A picture that decodes but fails to encode raises
// gb::DBFehler.
bool BildEinfuegen(gb::Datenbank &db, const QString &tabelle, const QString &id,
                   const QString &datei, const QString &prefix, bool dokument,
                   BildVorrat *vorrat = nullptr);
// Has the vorrat encode the pictures of the slots ahead of the row that stores them.
void VormerkeBilder(const std::array<QString, 4> &namen, const QString &ordner,
                    BildVorrat &vorrat);

// Deletes a stored model with its history entries and their spare parts, life-log entries,
// documents, decoder functions and train memberships, logging the deletions.
void LoescheAltModell(gb::Datenbank &db, const QString &id);

// Widths of the preview's k columns in a list w pixels wide; nothing for no column.
QVector<int> SpaltenBreiten(int w, int k);

} // namespace Import
