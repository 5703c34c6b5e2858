#pragma once

#include "core/prefs/Datenquelle.h"
#include "framework/Datenbank.h"

#include <QString>
#include <QStringList>

#include <functional>

// The record actions of the main window: the enabling of its four record buttons, the hand-over
// of a new or the selected model to the model editor, deleting the selected models with
// everything that belongs to them, and the deep copy of a model. The window binds its list and
// buttons to Aktionen; the database work below is callable on its own.
namespace ModelleAktionen {

// The enabled state of the buttons Insert, Change, Delete and Copy.
struct Knoepfe
{
    bool einfuegen = true;
    bool aendern = false;
    bool loeschen = false;
    bool kopieren = false;

    bool operator==(const Knoepfe &) const = default;
};

// The button rule for a number of selected rows while the model editor is or is not open.
Knoepfe Knopfregel(int ausgewaehlt, bool editorOffen);
// Whether the open-window registry shows the model editor open, for a change
// ("ModelleAendern") or an insert ("ModelleEinfuegen"). False without a preferences object.
bool EditorOffen();

// What a new model takes over from the filter panel, in the order in which the model editor's
// SetzeEinfuegen takes it: the series text, then the selected indexes of the popups (0 the
// first entry, -1 no selection), the level-1 category between rating and protocol.
struct EinfuegeWerte
{
    QString baureihe;
    int haendler = -1;
    int gesellschaft = -1;
    int epoche = -1;
    int hersteller = -1;
    int ort = -1;
    int bewertung = -1;
    int kategorie1 = -1;
    int protokoll = -1;
    int kategorie2 = -1;
    int kategorie3 = -1;
    int kategorie4 = -1;
    int kategorie5 = -1;
};

// The main list as the record actions see it. Rows count from 0 in the order shown; a row's
// ID is its model's record ID (the list's hidden column).
class Liste
{
public:
    virtual ~Liste() = default;
    virtual int ZeilenAnzahl() const = 0;
    virtual int AusgewaehltAnzahl() const = 0;
    virtual int AktuelleZeile() const = 0; // -1 when there is none
    virtual bool IstAusgewaehlt(int zeile) const = 0;
    virtual void Abwaehlen(int zeile) = 0;
    virtual QString ID(int zeile) const = 0;
};

// The calls that go up to the windows layer; the main window fills them.
struct Rueckrufe
{
    // Applies the enabled state of the four buttons.
    std::function<void(const Knoepfe &)> knoepfe;
    // Hides the model editor, sets it up for a new model (SetzeEinfuegen) and shows it.
    std::function<void(const EinfuegeWerte &)> einfuegen;
    // Hides the model editor, sets it up for the model with the ID at that list position
    // (SetzeAendern) and shows it; a model gone meanwhile is told instead and the lists are
    // read again.
    std::function<void(const QString &id, int position)> aendern;
    // The delete question; true for OK. Without it nothing is ever deleted.
    std::function<bool()> frageLoeschen;
    // Rebuilds the main list.
    std::function<void()> aktualisiere;
    // Refreshes the open windows after a change (the main list included).
    std::function<void()> aktualisiereFenster;
};

// The main window's record actions over its list, on the database its window gives (daten). A
// database error is not caught: the operation stops with everything it wrote undone and
// gb::DBFehler passes to the caller. In a read-only run (Schreibschutz) every button is off, and
// each action that would write only says why; the editor still opens a model to be looked at.
class Aktionen
{
public:
    Aktionen(Liste &liste, Datenquelle daten, Rueckrufe rueckrufe = {});

    Rueckrufe &Hooks() { return m_rueckrufe; }
    const Knoepfe &Zustand() const { return m_knoepfe; }

    // Sets the buttons by the selection, the open model editor and a read-only run.
    void DimButtons();
    // Opens the model editor on a new model prefilled with the filter values, then deselects
    // the list's current row.
    void Einfuege(const EinfuegeWerte &werte);
    // Opens the model editor on the current row's model (read-only, to look at it) and
    // deselects that row. False, doing nothing, when the list has no current row.
    bool Aendere();
    // After the question, deletes every selected model (bottom row first) in one transaction,
    // then refreshes. False when the question was cancelled.
    bool Loesche();
    // Deep-copies the model of the one selected row; empty unless exactly one row is selected.
    QString KopiereModell();
    // Deep-copies the model with that ID and rebuilds the list. Returns the copy's ID, empty
    // (and nothing rebuilt) when no model has that ID.
    QString KopiereModell(const QString &id);

private:
    void melde();

    Liste &m_liste;
    Datenquelle m_daten;
    Rueckrufe m_rueckrufe;
    Knoepfe m_knoepfe;
};

// ---------------------------------------------------------------------------------------------
// Database work on the database given: every read, new ID and write goes there. Every function
// runs in the caller's transaction when one is open there, else in one of its own; a failure
// half-way leaves the database as it was and throws gb::DBFehler. Taking record IDs never
// commits.

// Deletes the models with their history entries and spare parts, life-log entries, train
// memberships, documents and decoder functions and all their stored pictures, in the order
// given, writing the deletion log. One transaction for all.
void LoescheModelle(gb::Datenbank &db, const QStringList &ids);
// The same for everything that refers to the model, leaving its row (if any) alone.
void LoescheUnterdaten(gb::Datenbank &db, const QString &id);

// Copies the model with every sub-record and every stored picture (pictures as new stored
// objects of their own) under a new record ID. Returns the new ID; an ID that names no model
// writes nothing and returns an empty text.
QString TiefeKopie(gb::Datenbank &db, const QString &quellID);

// The sub-record copies of the deep copy: every child row of the source parent becomes a new
// row with an ID of its own under the new parent. A history entry takes its spare parts along.
void KopiereHistorie(gb::Datenbank &db, const QString &quellModell, const QString &neuesModell);
void KopiereErsatz(gb::Datenbank &db, const QString &quellHistorie, const QString &neueHistorie);
void KopiereLeben(gb::Datenbank &db, const QString &quellModell, const QString &neuesModell);
void KopiereZug(gb::Datenbank &db, const QString &quellModell, const QString &neuesModell);
void KopiereDoku(gb::Datenbank &db, const QString &quellModell, const QString &neuesModell);
void KopiereFunktion(gb::Datenbank &db, const QString &quellModell, const QString &neuesModell);

// The collection or serial number of a copy: a whole number (blanks around it and a sign
// allowed) raised by one, written without leading zeros; any other text unchanged.
QString ErhoeheNummer(const QString &text);

} // namespace ModelleAktionen
