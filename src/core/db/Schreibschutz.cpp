/*
 * Answers whether the open database is read-only and turns damage errors into messages for the
 * user. No flag is kept for the state: it is read from the open connection at each question, so it
 * changes with that connection. Two function-local statics hold the rest, the callback that
 * Gewechselt runs and the record of what a readable copy lacks. SetzeAusgelassen must have filled
 * that record before MeldeAusgelassen can add its names to an export's message.
 */
#include "core/db/Schreibschutz.h"

#include "core/db/Dialekt.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "framework/Debug.h"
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

// The readable copy of a damaged file and what it lacks.
struct Luecken
{
    // Weak, so that this record doesn't keep a database alive; once the database is gone, lock()
    // gives null.
    std::weak_ptr<gb::Datenbank> kopie;
    // Keyed by model ID; the value is the line shown to the user.
    QHash<QString, QString> teilweise;
    QStringList fehlend;
};

Luecken &luecken()
{
    static Luecken l;
    return l;
}

// A failed read counts as no model, so a damaged table costs the message some names but doesn't
// stop it.
bool istModell(const QString &id)
{
    try {
        return GlobaleDaten::DB()
                   .SelectWert(QStringLiteral("select count(*) from Modelle where ID = ?"), {id})
                   .toInt()
            > 0;
    } catch (const gb::DBFehler &) {
        return false;
    }
}

} // namespace

bool Aktiv()
{
    const gb::DatenbankPtr &db = GlobaleDaten::OffeneDatenbank();
    return db && Aktiv(*db);
}

bool Aktiv(const gb::Datenbank &db)
{
    return db.IsOpen() && db.IstNurLesen();
}

bool Verweigert()
{
    if (!Aktiv())
        return false;
    Hooks::Message(Programm::MitName(ResVerweigert()));
    return true;
}

// True only when the error means damage and the open database is read-only by the end; damage in a
// database that stays writable gives false, as any other error does.
bool Schaden(const gb::DBFehler &fehler)
{
    if (!Dialekt::IstSchaden(fehler.code()))
        return false;
    // Met before the check of the file has decided: it decides now, and the user chooses.
    const gb::DatenbankPtr &db = GlobaleDaten::OffeneDatenbank();
    if (db && db->IsOpen() && db->SchreibenGehalten())
        db->Entscheide();
    // Asked afresh, because Entscheide may just have changed the state.
    return Aktiv();
}

void MeldeModell(const QString &name, const gb::DBFehler &fehler)
{
    Debug::SchreibeDebug(QStringLiteral("Modell nicht lesbar: ") + name + QStringLiteral(": ")
                         + fehler.message());
    Hooks::Message(ResModellUnlesbar().replace(QStringLiteral("^1"), name), fehler.message());
}

void MeldeAusgelassen(const QStringList &namen, const QStringList &ids, bool ganz)
{
    QStringList alle;
    const Luecken &l = luecken();
    // The record counts only for the database it was made for. Aktiv() comes first: it ensures an
    // open database, so an expired record's null can't match a null pointer here.
    if (Aktiv() && l.kopie.lock() == GlobaleDaten::OffeneDatenbank()) {
        for (const QString &id : ids)
            if (const auto it = l.teilweise.constFind(id); it != l.teilweise.cend())
                alle << it.value();
        // The whole list of models, not another list window's.
        if (ganz && !l.fehlend.isEmpty() && !ids.isEmpty() && istModell(ids.first()))
            alle << l.fehlend;
    }
    // The caller's own names come last. With ids a and b, b recorded as "B", "C" in fehlend and
    // "D" in namen, a whole list of models shows B, C, D.
    alle << namen;
    if (!alle.isEmpty())
        Hooks::Message(ResAusgelassen() + QStringLiteral("\r\r") + alle.join(QStringLiteral("\r")));
}

void SetzeAusgelassen(const std::shared_ptr<gb::Datenbank> &db,
                      const QHash<QString, QString> &teilweise, const QStringList &fehlend)
{
    // All three are replaced together, so no gaps of an earlier copy remain.
    luecken() = {db, teilweise, fehlend};
}

void SetzeBeobachter(std::function<void()> fn)
{
    beobachter() = std::move(fn);
}

void Gewechselt()
{
    // Calling an empty std::function throws, so without an observer nothing happens.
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

// Translations must keep ^1: MeldeModell puts the model's name there.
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

// Ends in a colon because MeldeAusgelassen appends the names below it, one to a line.
QString ResAusgelassen(const QString &)
{
    return QCoreApplication::translate(
        "Schreibschutz",
        "These models cannot be read in full, because the database is damaged; the export "
        "leaves out what cannot be read:",
        "ResAusgelassen");
}

} // namespace Schreibschutz
