#pragma once

#include "core/prefs/VoreinListen.h"
#include "core/prefs/VoreinSeiten.h"

#include <QString>

namespace gb {
class Datenbank;
} // namespace gb

#include <functional>
#include <optional>
#include <vector>

// What OK of the preferences window stores: the changed pages' settings, the list-column table
// and what the pages of other folders add, all in one transaction, and the semaphore settings
// file and the phone sync's file once that transaction has committed.
namespace VoreinSpeichern {

// The rows of ListenAusgabe in db in order-number order.
std::vector<VoreinListen::Zeile> LadeListen(gb::Datenbank &db);
// Replaces every row of ListenAusgabe in db by the rows given, each with a new ID, inside the
// caller's transaction (or one of its own). Throws gb::DBFehler; nothing is changed then.
void SchreibeListen(gb::Datenbank &db, const std::vector<VoreinListen::Zeile> &zeilen);

// A page is written only when it is set (its page was changed).
struct Auftrag
{
    std::optional<VoreinSeiten::Allgemein> allgemein;
    std::optional<VoreinSeiten::Ausgabe> ausgabe;
    std::optional<VoreinSeiten::Export> exportSeite;
    std::optional<VoreinSeiten::Sync> sync; // the phone sync's file and the semaphore file
    QString semaPfad;
    std::optional<std::vector<VoreinListen::Zeile>> listen;
    // Writes of other pages (preset values, category level names) that join the transaction;
    // false or a gb::DBFehler undoes everything.
    std::vector<std::function<bool()>> weitere;
};

// The first refusal of the pages set; empty when all pass.
QString Pruefe(const Auftrag &a);

// The checks, then every write, the database's in one transaction of db, which is the one the
// settings store (GlobaleDaten::VorEin) writes into, so that its writes join it; true when all
// was stored. Otherwise fehler says why, and neither the database nor a file has changed (unless
// only the final replacement of a file failed after the database had committed: fehler then
// names the file). The database's own words of a refusal go to details, for the message's
// details.
bool Speichere(gb::Datenbank &db, const Auftrag &a, QString &fehler, QString *details = nullptr);

// "^1" the database's message.
QString ResNichtGespeichert();

} // namespace VoreinSpeichern
