#pragma once

#include "core/subrecords/UnterSatz.h"
#include "framework/Datenbank.h"

#include <QString>

#include <optional>
#include <vector>

// The spare part editor's record: one row of ErsatzTeile, loaded, compared with what the
// window shows, inserted and updated in one transaction each; the quantity and the two prices
// with the arithmetic that couples them; and the pick list of used spare parts. It is made with
// the database it works on: the load, the pick list, the new IDs and every write go there. A
// write throws gb::DBFehler when that refuses a statement or the commit; it is then as it was.
class ErsatzteilSatz
{
public:
    explicit ErsatzteilSatz(gb::Datenbank &db)
        : m_db(db)
    {
    }

    // The quantity is a whole number that fits the column, on both kinds of database: a text with
    // decimals is cut toward zero ("1,5" gives 1). nullopt for a text that is no number or does not
    // fit.
    static std::optional<qint64> Anzahl(const QString &text);
    // Digits, "-" and at most one decimal separator, not empty, and a whole part that fits.
    static bool AnzahlGueltig(const QString &text);
    // An amount in the currency settings that fits the column; the empty text is valid.
    static bool PreisGueltig(const QString &text);
    // The quantity the prices are reckoned with: the number read, 1 for 0.
    static double Rechenmenge(const QString &anzahlText);
    // Total price from the unit price and the quantity, and back; cut toward zero to whole minor
    // units. nullopt when the result does not fit the column.
    static std::optional<qint64> Gesamt(qint64 einzel, double menge);
    static std::optional<qint64> Einzel(qint64 gesamt, double menge);

    // What the window shows.
    struct Werte
    {
        QString art; // preset IDs; empty for none
        QString hersteller;
        QString artikelNummer;
        QString anzahl; // the quantity field's text
        QString gesamt; // the total price field's text
        QString textfeld;
        QString textStyled; // RTF as the text area gives it
    };

    struct Geladen
    {
        QString id;
        QString historieID;
        QString art;
        QString hersteller;
        QString artikelNummer;
        qint64 anzahl = 0;
        qint64 preis = 0;
        QString textfeld;
        QString textStyled;
        Abgleich::Basis basis; // the row as read, for the save
    };

    std::optional<Geladen> Lade(const QString &id);
    // The fields' texts for a loaded row: the quantity (0 shown as 1), the unit price (total over
    // quantity) and the total, without grouping, 0 as the empty text.
    static QString AnzahlText(const Geladen &g);
    static QString EinzelText(const Geladen &g);
    static QString GesamtText(const Geladen &g);

    // Whether the shown values differ from the row as loaded.
    static bool IstGeaendert(const Geladen &g, const Werte &w,
                             const UnterSatz::StyledNorm &norm = {});

    enum class Ergebnis {
        Geschrieben,
        KeinEintrag, // the part to update no longer exists
        KeineHistorie, // the history entry the part belongs to was deleted meanwhile
        Ungueltig, // a quantity or price that cannot be stored
        Konflikt, // another client changed a value this copy changed too; nothing written
    };

    // Adds a part to the history entry under a new ID (into neueID). historieGespeichert: the entry
    // had a row when the editor was set up, so an entry without one now was deleted meanwhile.
    Ergebnis Einfuegen(const QString &historieID, bool historieGespeichert, const Werte &w,
                       QString *neueID = nullptr);
    // Writes the values into the stored part where this copy changed them since g was loaded or
    // nobody else did (see Abgleich); the parts are named like their controls, the quantity with
    // the total price as one ("Anzahl+Gesamt"). g follows what was written.
    Ergebnis Aendern(const QString &id, const Werte &w, Geladen &g,
                     QVector<Abgleich::Konflikt> *konflikte = nullptr,
                     const UnterSatz::StyledNorm &norm = {});

    // ---- Pick list of used spare parts -------------------------------------------------------

    struct BenutzterTeil
    {
        QString art; // preset texts
        QString hersteller;
        QString artikelNummer;
        QString anzahl; // as the list shows them
        QString preis;
        QString textfeld;
        QString textStyled;
    };
    // Every spare part of all entries in the order kind, maker, item number, quantity, price, text,
    // one row per run of parts whose six shown values are equal.
    std::vector<BenutzterTeil> BenutzteTeile();

private:
    gb::Datenbank &m_db;
};
