#pragma once

#include "core/overviews/Uebersicht.h"
#include "core/queries/DBInterface.h"

#include <QByteArrayView>
#include <QStringList>

#include <memory>
#include <vector>

// The history overview's list: every history entry of every model that passes the filters,
// one row each, with identifying columns of its model. The models and the entries are read
// in queries of their own and joined here.
namespace HistorieUebersicht {

constexpr int Spalten = 9; // shown columns; cell 9 holds the model's ID
constexpr int SpalteModellID = 9;
constexpr int SpalteDatum = 1;

// The built list in a compact form: the texts of the entries in one block, each model, preset
// and date once. A cell's text is made when it is asked for, so a list of half a million
// entries costs little more than reading its query.
class Tabelle
{
public:
    int ZeilenAnzahl() const { return int(m_reihe.size()); }
    // A cell of a row in the current order, columns 0 to 9; empty for any other.
    QString Text(int zeile, int spalte) const;

    // Puts the rows into the order of the column as the list sorts its own rows: stable, the
    // dates by their value (an empty one as the start of 1970), every other column by its text
    // without regard to case in the collation of the user's locale. When vorher is given it
    // gets, for each new place, the place the row had before.
    void Sortiere(int spalte, bool aufsteigend, std::vector<int> *vorher = nullptr);

private:
    friend class Leser;

    struct Stueck
    {
        qint64 ab = 0;
        quint32 laenge = 0;
    };
    struct Modell
    {
        Stueck id, baureihe, nummer, serie, text;
        quint32 hersteller = 0; // in m_vorgaben
    };
    struct Eintrag
    {
        quint32 aktion = 0; // in m_vorgaben
        quint32 datum = 0; // in m_daten
        quint32 modell = 0; // in m_modelle
        Stueck titel, text;
    };

    QByteArrayView stueckBytes(Stueck s) const;
    QString stueck(Stueck s) const;
    // The text of a column for an entry's unit: the entry itself, its model, its preset or its
    // date, whichever the column shows.
    quint32 einheit(quint32 eintrag, int spalte) const;
    quint32 einheiten(int spalte) const;
    QString einheitText(quint32 einheit, int spalte) const;

    std::vector<char> m_texte; // UTF-8
    std::vector<Eintrag> m_eintraege;
    std::vector<Modell> m_modelle;
    QStringList m_vorgaben; // preset texts
    std::vector<QString> m_daten; // date texts
    std::vector<quint32> m_reihe; // the entries in the order shown
};

// The entries read in steps, so that the first rows can be shown before the rest is read: the
// presets are read as it is made, the entries in the table's order as asked for. Entries whose
// model no longer exists are left out, like the spare parts of such models. A small step
// reads only the models of its own rows, a larger one all models. The rows read so far keep
// their place as more come; the database must not change between the steps. Every step reads
// db, which must outlive the reader.
class Leser
{
public:
    Leser(gb::Datenbank &db, const DBInterface::UebersichtFilter &f);
    ~Leser();
    // Reads up to anzahl more rows; false once every row is read.
    bool Weiter(int anzahl);
    bool Fertig() const;
    // The rows read so far, growing with each step.
    std::shared_ptr<Tabelle> Ergebnis() const;

private:
    struct Stand;
    std::unique_ptr<Stand> m;
};

} // namespace HistorieUebersicht
