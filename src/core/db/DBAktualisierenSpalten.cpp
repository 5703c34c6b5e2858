#include "core/db/DBAktualisieren.h"

#include "core/db/DBAktualisierenIntern.h"
#include "core/db/DBAnlegen.h"
#include "core/db/HilfsroutinenWartung.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

// Steps 19 to 21: the columns that Modelle gained after the rebuild of step 18.
namespace DBAktualisieren {

const QStringList &Intern::SpaltenAbSchema19()
{
    static const QStringList spalten = {
        QStringLiteral("Aufschrift"),    QStringLiteral("LadeGut"),
        QStringLiteral("Massstab"),      QStringLiteral("Mindestradius"),
        QStringLiteral("ModellGewicht"), QStringLiteral("SammlungsNummer"),
        QStringLiteral("Sondermodell"),
    };
    return spalten;
}

using namespace Intern;

namespace {

bool hatSpalte(gb::Datenbank &db, const QString &tabelle, const QString &spalte)
{
    const auto spalten = db.Spalten(tabelle);
    for (const auto &[name, typ] : spalten) {
        if (name.compare(spalte, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool struktur(gb::Datenbank &db, const QStringList &anweisungen)
{
    try {
        for (const QString &sql : anweisungen) {
            db.SQLExecute(sql);
            if (Beendet())
                return false;
        }
    } catch (const gb::DBFehler &e) {
        StrukturFehler(e);
        return false;
    }
    return true;
}

// A fill that fails is undone as a whole (inside a savepoint) and shown; the upgrade's
// transaction goes on with the next step.
// The fills give the new columns their values only where a row has none, so a column that was
// there already keeps what it holds.
void fuelle(gb::Datenbank &db, const std::function<void()> &arbeit)
{
    if (const auto fehler = db.Versuche(arbeit))
        FuellFehler(*fehler);
}

// Gives the columns of Modelle their first values where a row has none, in one statement: each
// statement on a row writes the whole row again, its pictures with it.
void fuelleModelle(gb::Datenbank &db,
                   std::initializer_list<std::pair<const char *, const char *>> spalten)
{
    QStringList setzen;
    QStringList leer;
    for (const auto &[spalte, wert] : spalten) {
        const QString name = QLatin1String(spalte);
        setzen << QStringLiteral("%1 = COALESCE(%1, %2)").arg(name, QLatin1String(wert));
        leer << name + QStringLiteral(" IS NULL");
    }
    db.SQLExecute(QStringLiteral("Update Modelle Set ") + setzen.join(QStringLiteral(", "))
                  + QStringLiteral(" where ") + leer.join(QStringLiteral(" or ")));
}

} // namespace

bool AktualisiereDB19(gb::Datenbank *db, int)
{
    return struktur(Offen(db),
                    {QStringLiteral("Alter table Modelle add column LadeGut VarChar"),
                     QStringLiteral("Alter table Modelle add column Aufschrift VarChar"),
                     QStringLiteral("Alter table Modelle add column Sondermodell Boolean")});
}

void InitialisiereDB19(gb::Datenbank *dbp, int)
{
    gb::Datenbank &db = Offen(dbp);
    fuelle(db, [&] {
        db.SQLExecute(QStringLiteral("Update Ersatzteile Set Anzahl = 0 where Anzahl IS NULL"));
        db.SQLExecute(
            QStringLiteral("Update Ersatzteile Set Hersteller = '' where Hersteller IS NULL"));
        db.SQLExecute(QStringLiteral(
            "Update Ersatzteile Set ArtikelNummer = '' where ArtikelNummer IS NULL"));
        fuelleModelle(db, {{"LadeGut", "''"}, {"Aufschrift", "''"}});
        // Bound, so that each kind gets its own form of false; a failure here is tolerated.
        db.Tolerant([&] {
            db.SQLExecute(
                QStringLiteral("Update Modelle Set Sondermodell = ? where Sondermodell IS NULL"),
                {false});
        });
        DBAnlegen::SchreibeVorgabewerte(&db, QStringLiteral("Ladegut"),
                                        DBAnlegen::VorgabeLadegut());
        Hilfsroutinen::TesteListenAusgbe(&db);
    });
}

bool AktualisiereDB20(gb::Datenbank *db, int)
{
    return struktur(Offen(db),
                    {QStringLiteral("Alter table Modelle add column Massstab Varchar"),
                     QStringLiteral("Alter table Modelle add column Mindestradius Varchar")});
}

void InitialisiereDB20(gb::Datenbank *dbp, int)
{
    gb::Datenbank &db = Offen(dbp);
    fuelle(db, [&] {
        fuelleModelle(db, {{"Massstab", "''"}, {"Mindestradius", "''"}});
        DBAnlegen::SchreibeVorgabewerte(&db, QStringLiteral("Massstab"),
                                        DBAnlegen::VorgabeMassstab());
        DBAnlegen::SchreibeVorgabewerte(&db, QStringLiteral("Mindestradius"),
                                        DBAnlegen::VorgabeMindestradius());
        Hilfsroutinen::TesteListenAusgbe(&db);
    });
}

bool AktualisiereDB21(gb::Datenbank *dbp, int typ)
{
    gb::Datenbank &db = Offen(dbp);
    const std::pair<QString, QString> neu[] = {
        {QStringLiteral("ModellGewicht"), QStringLiteral("Double")},
        {QStringLiteral("SammlungsNummer"), QStringLiteral("Varchar")},
    };
    for (const auto &[spalte, art] : neu) {
        const QString sql = DBAnlegen::SetDBTyp(typ,
                                                QStringLiteral("Alter table Modelle add column ")
                                                    + spalte + QLatin1Char(' ') + art);
        const auto fehler = db.Versuche([&] { db.SQLExecute(sql); });
        if (!fehler)
            continue;
        // A column that is there already counts as added; any other failure ends the upgrade.
        bool vorhanden = false;
        try {
            vorhanden = hatSpalte(db, QStringLiteral("Modelle"), spalte);
        } catch (const gb::DBFehler &) {
        }
        if (vorhanden) {
            Debug::SchreibeDebug(fehler->message());
            continue;
        }
        StrukturFehler(*fehler);
        return false;
    }
    return !Beendet();
}

void InitialisiereDB21(gb::Datenbank *dbp, int)
{
    gb::Datenbank &db = Offen(dbp);
    fuelle(db, [&] {
        fuelleModelle(db, {{"ModellGewicht", "0"}, {"SammlungsNummer", "''"}});
        Hilfsroutinen::TesteListenAusgbe(&db);
    });
}

} // namespace DBAktualisieren
