#pragma once

#include "core/subrecords/UnterSatz.h"
#include "framework/Datenbank.h"

#include <QDateTime>

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The history entry editor's record: one row of Historie, loaded, compared with what the
// window shows, inserted and updated in one transaction each; the entry's spare-parts list
// with its deletes and copies; the sort keys of that list; and the pick list of used entries.
// It is made with the database it works on: every load, list, new ID and write goes there. A
// write runs in one transaction and throws gb::DBFehler when the database refuses a statement
// or the commit; it is then as it was.
class HistorieSatz
{
public:
    explicit HistorieSatz(gb::Datenbank &db)
        : m_db(db)
    {
    }

    // What the window shows.
    struct Werte
    {
        QString aktion; // the preset ID of the chosen action; empty for none
        QString datum; // the date field's text; empty for no date
        QString titel;
        QString textfeld; // plain text of the note
        QString textStyled; // RTF of the note as the text area gives it
    };

    struct Geladen
    {
        QString id;
        QString modellID;
        QString aktion;
        QDateTime datum; // invalid for no date
        QString titel;
        QString textfeld;
        QString textStyled;
        Abgleich::Basis basis; // the row as read, for the save
    };

    std::optional<Geladen> Lade(const QString &id);

    // Whether the shown values differ from the row as loaded: action, date (as text in the date
    // format), title, plain and styled text.
    static bool IstGeaendert(const Geladen &g, const Werte &w,
                             const UnterSatz::StyledNorm &norm = {});

    enum class Ergebnis {
        Geschrieben,
        KeinEintrag, // the row to update no longer exists
        KeinModell, // the model the entry belongs to was deleted meanwhile
        Konflikt, // another client changed a value this copy changed too; nothing written
    };

    // Adds the row with that ID. modellGespeichert: the model had a row when the editor was set
    // up, so a model without one now was deleted meanwhile and gets no entry.
    Ergebnis Einfuegen(const QString &id, const QString &modellID, bool modellGespeichert,
                       const Werte &w);
    // Writes the values into the stored row (Geaendert = now) where this copy changed them since g
    // was loaded or nobody else did (see Abgleich); the parts are "Aktion", "Datum", "Titel" and
    // "Text" (the note), named like their controls. g follows what was written.
    Ergebnis Aendern(const QString &id, const Werte &w, Geladen &g,
                     QVector<Abgleich::Konflikt> *konflikte = nullptr,
                     const UnterSatz::StyledNorm &norm = {});

    // ---- The spare-parts list ----------------------------------------------------------------

    struct ErsatzZeile
    {
        QString art; // the preset texts
        QString hersteller;
        QString artikelNummer;
        QString anzahl; // number text, empty for 0
        QString preis; // money text with grouping, empty for 0
        QString textfeld;
        QString id;
    };
    // The spare parts of an entry in ascending ID.
    std::vector<ErsatzZeile> Ersatzteile(const QString &historieID);

    // Deletes the spare parts and logs each deletion, all in one transaction.
    void LoescheErsatzteile(const QStringList &ids);
    // Copies the spare part into the entry under a new ID; false when there is no such part.
    bool KopiereErsatzteil(const QString &id, const QString &historieID);
    // Copies every spare part of one entry into another; the number copied. The parts are those
    // the source has when the copy starts, so a copy into the source itself doubles each once.
    int KopiereErsatz(const QString &quelleID, const QString &zielID);
    // Deletes, with their log rows, the spare parts kept under an entry that has no row (a new
    // entry that was never saved); the number deleted. A failed test throws and deletes nothing.
    int LoescheVerwaiste(const QString &historieID);

    // Sort keys of the list: the item number by its numeric value cut to a whole number (texts
    // that start with no number count as 0), the total price by its amount.
    static double ArtikelNummerSchluessel(const QString &text);
    static double PreisSchluessel(const QString &text);

    // ---- Pick list of used entries -----------------------------------------------------------

    struct BenutzterEintrag
    {
        QString aktion; // the action preset's text
        QString titel;
        QString textfeld;
        QString textStyled;
        QString id; // the entry the row was taken from
    };
    // Every entry of all models ordered by action, title and text, one row per run of entries
    // whose action text, title and text are equal.
    std::vector<BenutzterEintrag> BenutzteEintraege();

private:
    gb::Datenbank &m_db;
};
