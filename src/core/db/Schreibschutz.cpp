#include "core/db/Schreibschutz.h"

#include "core/prefs/GlobaleDaten.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"

#include <QCoreApplication>

namespace Schreibschutz {

namespace {

std::function<void()> &beobachter()
{
    static std::function<void()> fn;
    return fn;
}

} // namespace

bool Aktiv()
{
    const gb::DatenbankPtr &db = GlobaleDaten::Datenbank;
    return db && db->IsOpen() && db->IstNurLesen();
}

bool Verweigert()
{
    if (!Aktiv())
        return false;
    Hooks::Message(Programm::MitName(ResVerweigert()));
    return true;
}

void SetzeBeobachter(std::function<void()> fn)
{
    beobachter() = std::move(fn);
}

void Gewechselt()
{
    if (beobachter())
        beobachter()();
}

QString ResVerweigert(const QString &)
{
    return QCoreApplication::translate(
        "Schreibschutz",
        "^P has the database open read-only in this run, because it is damaged: nothing can be "
        "changed in it. Export what can still be read, or quit and restore your latest backup "
        "of the database.",
        "ResVerweigert");
}

QString ResHinweis(const QString &)
{
    return QCoreApplication::translate(
        "Schreibschutz",
        "Read-only: the database is damaged, and nothing is written into it in this run. "
        "Exports and prints work.",
        "ResHinweis");
}

} // namespace Schreibschutz
