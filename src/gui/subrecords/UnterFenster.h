#pragma once

#include <QString>

#include <functional>

// The sub-record editors (history entry, decoder function, spare part, life-log entry, train
// membership) as the windows that open them see them, and what an editor may ask of its
// opener. An opener hands its editor an Oeffner; the editor calls back through it after each
// save and to step through the opener's list.
namespace UnterFenster {

enum class Art { Historie, Funktion, Ersatzteil, Leben, Zug };

// The open-window keys of an editor's two modes ("HistorieEinfuegen", "HistorieAendern", ...);
// an editor registers under one of them while it is set up (FensterRoutinen::LadeFensterInfo).
QString KeyEinfuegen(Art art);
QString KeyAendern(Art art);
// Whether the editor of that kind is open in either mode, by its open flags.
bool IstOffen(Art art);
// Closes the editor of that kind when its open flag is set (the window's own close, which it
// cannot refuse); makes no window.
void Schliesse(Art art);
// All five, in the order history, decoder function, spare part, life log, train membership.
void SchliesseAlle();
// The same for an opener that closes or steps away, before it does: an editor that holds
// unsaved input asks the user first (UnterEditor::SchliesseFuerOeffner). False as soon as the
// user keeps one; that one and those not reached yet stay open.
bool Freigeben(Art art);
bool FreigebenAlle();
// For a command that closes every window once all have answered (a switch of the database):
// each editor that holds unsaved input asks as for its opener's close, innermost first, and
// none closes yet. False as soon as the user keeps one; all stay as they are then.
bool FragenAlle();

// What an editor needs from the window that opened it. The members capture no bare pointer
// to the opener: an opener fills them so that they answer as for a closed opener once it is
// gone. An empty member answers likewise.
struct Oeffner
{
    // The parent record: the model's ID, for a spare part the history entry's.
    QString elternID;
    // After each insert or update: the opener rebuilds its lists.
    std::function<void()> aktualisiere;
    // The opener's list as shown (after the user's sorting), for previous and next.
    std::function<int()> anzahl;
    std::function<QString(int zeile)> id;
    // False once the opener closed or holds another parent record: the editor then writes
    // nothing more for elternID.
    std::function<bool()> offen;

    void Aktualisiere() const;
    int ListAnzahl() const;
    // The ID in that row; empty outside 0 to ListAnzahl() - 1.
    QString ListID(int zeile) const;
    bool IstOffen() const;
};

// How an editor of one kind is opened: hide it, set it up (SetzeEinfuegen with the parent's
// ID, or SetzeAendern with the record's ID and its row in the opener's list) and show it.
struct Editor
{
    std::function<void(const Oeffner &oeffner)> einfuegen;
    std::function<void(const Oeffner &oeffner, const QString &id, int zeile)> aendern;
};
// Installs the editor of a kind (the application at start-up; tests their own). An empty
// Editor removes it.
void Setze(Art art, Editor editor);
// Opens the editor; false when none of that kind is installed.
bool Einfuegen(Art art, const Oeffner &oeffner);
bool Aendern(Art art, const Oeffner &oeffner, const QString &id, int zeile);

} // namespace UnterFenster
