/*
 * Answers, from the open connection's own state, whether this run may write, and turns that answer
 * into refusals and messages. No read-only flag is kept here: Verweigert and Schaden end in
 * Aktiv(), which asks the connection anew at each call, so the answer follows a change of database
 * by itself. The one thing stored is the callback that SetzeBeobachter sets and Gewechselt runs.
 * The text functions at the end return translated wording and leave placeholders such as ^P and ^1
 * for the caller to fill.
 */
#include "core/dbbase/Schreibschutz.h"

#include "core/dbbase/Dialekt.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"

#include <QCoreApplication>

namespace Schreibschutz {

namespace {

std::function<void()> &beobachter()
{
    // Created at the first call, so a callback can be set at any point of start-up. The reference
    // lets SetzeBeobachter assign the same object that Gewechselt runs.
    static std::function<void()> fn;
    return fn;
}

} // namespace

bool Aktiv()
{
    // The pointer is null while no database is open; that counts as not read-only.
    const gb::DatenbankPtr &db = GlobaleDaten::OffeneDatenbank();
    return db && Aktiv(*db);
}

bool Aktiv(const gb::Datenbank &db)
{
    // A closed connection gives false, whatever IstNurLesen would say.
    return db.IsOpen() && db.IstNurLesen();
}

bool Unentschieden()
{
    const gb::DatenbankPtr &db = GlobaleDaten::OffeneDatenbank();
    return db && db->IsOpen() && db->SchreibenGehalten();
}

bool Verweigert()
{
    // Outside a read-only run this returns without any message, so an action can ask each time it
    // starts.
    if (!Aktiv())
        return false;
    Hooks::Message(Programm::MitName(ResVerweigert()));
    return true;
}

bool Schaden(const gb::DBFehler &fehler)
{
    // Any error that is not damage leaves here, before the running check could be forced to a
    // decision.
    if (!Dialekt::IstSchaden(fehler.code()))
        return false;
    // Met before the check of the file has decided: it decides now, and the user chooses.
    const gb::DatenbankPtr &db = GlobaleDaten::OffeneDatenbank();
    if (db && db->IsOpen() && db->SchreibenGehalten())
        db->Entscheide();
    // Asked only after Entscheide, because the decision can be what makes the run read-only; an
    // answer taken earlier would be out of date.
    return Aktiv();
}

void SetzeBeobachter(std::function<void()> fn)
{
    // There is one place for a callback: a second call replaces the first, and an empty function
    // switches the notice off.
    beobachter() = std::move(fn);
}

void Gewechselt()
{
    // Calling an empty std::function throws, so without a callback a change passes silently.
    if (beobachter())
        beobachter()();
}

QString ResVerweigert(const QString &)
{
    // The last argument is the disambiguation that is part of the translation's key: changing it,
    // or the English text, loses the existing translations. The function's own parameter is
    // ignored.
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

QString ResModellUnlesbar(const QString &)
{
    return QCoreApplication::translate(
        "Schreibschutz", "The model \"^1\" cannot be read: this part of the database is damaged.",
        "ResModellUnlesbar");
}

QString ResListeOhneIndex(const QString &)
{
    return QCoreApplication::translate(
        "Schreibschutz",
        "An index of the list of models is damaged: the list is read without it, which takes "
        "longer.",
        "ResListeOhneIndex");
}

QString ResListeUnlesbar(const QString &)
{
    return QCoreApplication::translate(
        "Schreibschutz",
        "The list of models cannot be read: this part of the database is damaged.",
        "ResListeUnlesbar");
}

QString ResVorgabenUnlesbar(const QString &)
{
    return QCoreApplication::translate(
        "Schreibschutz",
        "The lists of presets and categories cannot be read in full: this part of the database "
        "is damaged.",
        "ResVorgabenUnlesbar");
}

QString ResTeilUnlesbar(const QString &)
{
    return QCoreApplication::translate(
        "Schreibschutz",
        "A part of the database that this needs cannot be read: it is damaged. Export what can "
        "still be read, or quit and restore your latest backup of the database.",
        "ResTeilUnlesbar");
}

QString ResAusgelassen(const QString &)
{
    return QCoreApplication::translate(
        "Schreibschutz",
        "^1 models cannot be read in full, because the database is damaged; the export leaves "
        "out what cannot be read:",
        "ResAusgelassen");
}

QString ResAusDateien(const QString &)
{
    return QCoreApplication::translate(
        "Schreibschutz",
        "The damaged database lost these pictures, and the export holds them as their files on "
        "the disk hold them, which may differ from the pictures the database held:",
        "ResAusDateien");
}

QString ResAusgelassenEins(const QString &)
{
    return QCoreApplication::translate(
        "Schreibschutz",
        "One model cannot be read in full, because the database is damaged; the export leaves "
        "out what cannot be read:",
        "ResAusgelassenEins");
}

} // namespace Schreibschutz
