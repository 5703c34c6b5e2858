#pragma once

#include "core/pictures/HilfsroutinenBilder.h"
#include "core/queries/Abgleich.h"
#include "framework/Datenbank.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QVector>

#include <array>
#include <memory>
#include <optional>

// One row of Modelle as the model editor shows it: the field map (which column feeds which
// control, and how its value is turned into the field's text and back), loading a row,
// inserting a new one and writing the changed sections of an existing one, the checks of the
// validated fields, and the clean-up of a model that was never saved. No widget: the window
// copies the texts between its controls and Werte by the map. It is made with the database it
// works on: the loads, the writes (and the clean-up), every statement and picture of them, and
// the texts of a conflict's presets and categories go there.
// ModellSatzFelder.cpp holds the field map with its conversions and checks, ModellSatz.cpp the
// loads, ModellSatzSchreiben.cpp the writes and the answers to conflicts.
class ModellSatz
{
public:
    explicit ModellSatz(gb::Datenbank &db)
        : m_db(db)
    {
    }

    // How a column is shown and stored.
    enum class Art {
        Text, // the text unchanged
        Vorgabe, // a preset popup: the Vorgabewerte ID as the row tag
        Kategorie, // a category popup: the Kategorien Nummer as the row tag
        Betrag, // money in minor units, shown in the currency settings
        Anzahl, // a whole number
        Jahr, // a year, 10000 for none
        Datum, // a date, 1715-01-01 for none
        Messwert, // a decimal in the unit of the preferences
        Schalter, // a check box
    };

    // The part of the form a field belongs to; each has its own change flag.
    enum class Bereich { Allgemein, Modell, Digital, Original };

    struct Feld
    {
        QString spalte; // the column of Modelle
        QString element; // the control's name
        int index; // member of a control set (Kategorie 1-5, Hoechst and HoechstArt 1-3), else 0
        Art art;
        Bereich bereich;
        QString vorgabeArt; // the preset kind a Vorgabe popup lists
    };

    // The fields of ModellFelder that have a part of the form, in its order (categories first).
    // The note and the picture slots are not in it: they have their own members in Werte and
    // Bilder.
    static const QVector<Feld> &Felder();
    // The field of a column (any case), or nullptr.
    static const Feld *FeldVonSpalte(const QString &spalte);

    // What the form shows. Texts are keyed by column as the map spells it: the field's text for
    // text, money, count, year, date and measured-value fields, the selected row's tag for preset
    // and category popups. Check boxes have their own table.
    struct Werte
    {
        QHash<QString, QString> texte;
        QHash<QString, bool> schalter;
        QString notizPlain;
        QString notizStyled; // RTF, empty when the note has no styles

        // A field without an entry is empty, a box off: so are all of an untouched new model.
        QString Text(const QString &spalte) const { return texte.value(spalte); }
        bool Schalter(const QString &spalte) const { return schalter.value(spalte); }
    };

    // The four picture slots (index 0 for slot 1).
    struct BildSlot
    {
        QImage bild;
        QString pfad;
        bool dirty = false;
        // The picture already encoded for the record's database (on a worker while the window went
        // on); without it the save encodes the picture itself.
        std::shared_ptr<const Hilfsroutinen::BildKodiert> kodiert {};
    };
    using Bilder = std::array<BildSlot, 4>;

    // Which sections changed since the load.
    struct Aenderungen
    {
        bool allgemein = false;
        bool modell = false;
        bool digital = false;
        bool original = false;
        bool notiz = false;

        bool Bereich(ModellSatz::Bereich b) const;
    };

    // ---- Conversions
    // -----------------------------------------------------------------------------

    // The text a field shows for a stored value, by kind (also for NULL: an empty field).
    static QString LadeText(Art art, const QVariant &wert);
    // The value written for a field's text, by kind, ready to bind: text, 64-bit integer, double,
    // bool, or the date as the database stores it.
    static QVariant SpeicherWert(Art art, const QString &text);

    // ---- Loading and writing
    // ---------------------------------------------------------------------

    // What the editor read of the model, for its saves: what the form shows for the row as read,
    // and the row as stored then (the columns of the field map, the note, the picture slots).
    // Aendern keeps it up to date with what it wrote.
    struct Basis
    {
        Werte werte; // the window replaces it with what its form shows once filled
        Abgleich::Basis zeile;
    };

    struct Geladen
    {
        Werte werte;
        std::array<QImage, 4> bilder;
        bool vorschau = false; // the pictures are decoded at a shown size, not in full
        Basis basis;
    };

    // Loads the row with that ID; nothing when no row has it. With a valid
    // bildGroesse the pictures come no larger than needed to show them within it (a stored JPEG is
    // decoded at that size, which is far quicker than in full); LadeBild gives them in full. A
    // refused statement throws gb::DBFehler.
    std::optional<Geladen> Lade(const QString &id, const QSize &bildGroesse = QSize());
    // The full picture of slot 0 to 3 of the model; a null picture when it has none.
    QImage LadeBild(const QString &id, int slot);
    // The stored bytes that LadeBild decodes, undecoded; empty when the picture is only a file's
    // or there is none.
    QByteArray LadeBildDaten(const QString &id, int slot);
    // The same from a row set positioned on the model's row.
    static Werte LeseWerte(const gb::RowSet &rs);

    // Writes a new row with every column of the form, then its pictures, in one transaction. On any
    // failure (the commit included) nothing stays written and gb::DBFehler is thrown.
    void Einfuegen(const QString &id, const Werte &werte, const Bilder &bilder);

    enum class Ergebnis { Geschrieben, Unveraendert, KeinModell, Konflikt };
    // Writes the sections whose flag is set, the note when it changed and the flagged picture
    // slots, with Geaendert stamped, in one transaction. A field another client changed since
    // basis was read keeps the stored value unless this copy changed it too; when both changed a
    // field to different values nothing is written and Konflikt comes back with the fields in
    // konflikte, for the user to settle (Ueberschreibe, Behalte) before the next try. The parts
    // are the fields, the category path ("Kategorie"), the note ("Notiz") and the picture slots
    // ("Bild1" to "Bild4"). KeinModell (nothing written) when the row is gone, also when another
    // client deleted it meanwhile; Unveraendert when nothing was flagged (no statement runs). A
    // failure throws gb::DBFehler with nothing written.
    Ergebnis Aendern(const QString &id, const Werte &werte, const Aenderungen &aenderungen,
                     const Bilder &bilder, Basis &basis,
                     QVector<Abgleich::Konflikt> *konflikte = nullptr);
    // The user's answers to conflicts: this copy's values replace the stored ones, or the stored
    // ones stay and the fields no longer count as changed by this copy (werte: the form's values).
    static void Ueberschreibe(Basis &basis, const QVector<Abgleich::Konflikt> &konflikte);
    static void Behalte(Basis &basis, const QVector<Abgleich::Konflikt> &konflikte,
                        const Werte &werte);
    // A conflict's stored value and this copy's (from werte) as the form shows them: preset and
    // category texts, the note's text; empty for a picture slot.
    QString GespeichertText(const Abgleich::Konflikt &konflikt);
    QString EigenerText(const Abgleich::Konflikt &konflikt, const Werte &werte);
    // Whether anything is flagged for writing.
    static bool IstGeaendert(const Aenderungen &aenderungen, const Bilder &bilder);

    // Whether the database holds a row with that ID; a refused query throws gb::DBFehler, so that
    // the caller never takes a failure for "no such model".
    bool Existiert(const QString &id);
    // Deletes what refers to a model that has no row (history entries with their spare parts,
    // life log with pictures, train memberships, documents with pictures, decoder functions) in
    // one transaction. Does nothing when the row exists or the ID is empty. True when it deleted.
    bool LoescheVerwaiste(const QString &id);

    // ---- Checks
    // ----------------------------------------------------------------------------------

    enum class Pruefart { Datum, Jahr, Zahl, Betrag };
    // How an invalid field is marked: red italic, or formula-aware (a formula gets the formula
    // background instead).
    enum class Markierung { Fehler, Formel };

    struct Pruefung
    {
        QString element;
        int index; // Hoechst 1-3, else 0
        Pruefart art;
        bool leerErlaubt;
        Markierung markierung;
        QString spalte;
    };

    // The validated fields (dates, years, amounts, numbers and measured values of the field map)
    // in the order they are checked.
    static const QVector<Pruefung> &Pruefungen();
    // Whether the text can be saved into a field of that kind without loss: besides the format,
    // a date must lie between 1716 and 9999 (earlier ones would show as no date), and whole
    // numbers and amounts must fit the Integer column.
    static bool Gueltig(Pruefart art, const QString &text, bool leerErlaubt);
    static bool Gueltig(const Pruefung &p, const QString &text);

    // The key of a control as Werte and the checks name it: element, with the index appended for
    // members of a set.
    static QString Schluessel(const QString &element, int index);

private:
    gb::Datenbank &m_db;
};
