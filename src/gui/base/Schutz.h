#pragma once

#include "framework/Datenbank.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

// The one guard every entry point of ours runs its body through (menu dispatch, slots, event
// overrides, buttons): no exception may cross a Qt frame. An exception that reaches it takes
// the unhandled-exception path: the ID counter is stored, the database closed, the error
// shown, and the program quits the orderly way. A database failure whose cause lies outside
// the program (a full disk, a file that cannot be written, a lost server) is only told: the
// user mends it and goes on, with the database and every window as they were.
namespace Schutz {

// Takes the unhandled-exception path for a message (empty when the exception had none).
// After a quit request the rest of the handler that asked to quit is abandoned: what it raises
// on the way out is only logged.
void Unbehandelt(const QString &meldung);
// A database failure reaching the guard: told when its cause lies outside the program, else
// the unhandled-exception path. The same cause is told once for a burst of failures: what the
// windows do right after the message (activation, the menu pass) fails alike.
void Fehler(const gb::DBFehler &e);
// Writes a failure to the debug log only.
void Protokolliere(const gb::DBFehler &e);

// Runs fn; true when it returned normally.
template<class F> bool Ausfuehren(F &&fn)
{
    try {
        std::forward<F>(fn)();
        return true;
    } catch (const gb::DBFehler &e) {
        Fehler(e);
    } catch (const std::exception &e) {
        Unbehandelt(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Unbehandelt(QString());
    }
    return false;
}

// Runs fn; the message of an exception it raised (empty when it had none), or nothing. Takes
// no path of its own: for the steps of a report or a shutdown, each on its own.
template<class F> std::optional<QString> Versuche(F &&fn)
{
    try {
        std::forward<F>(fn)();
    } catch (const gb::DBFehler &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QString();
    }
    return std::nullopt;
}

// Runs fn, work that no user asked for (the menu-enabling pass): a failure whose cause lies
// outside the program is only logged, for the user's next action tells it.
template<class F> bool Nebenbei(F &&fn)
{
    try {
        std::forward<F>(fn)();
        return true;
    } catch (const gb::DBFehler &e) {
        if (e.ursache() == gb::Ursache::Anweisung)
            Fehler(e);
        else
            Protokolliere(e);
    } catch (const std::exception &e) {
        Unbehandelt(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Unbehandelt(QString());
    }
    return false;
}

// Runs fn and hands back its result, or ersatz when it raised.
template<class R, class F> R Ergebnis(R ersatz, F &&fn)
{
    R r = ersatz;
    Ausfuehren([&] { r = std::forward<F>(fn)(); });
    return r;
}

} // namespace Schutz

namespace App {

// The guard for a body passed as a function (the database commands' form).
void Geschuetzt(const std::function<void()> &body);

} // namespace App
