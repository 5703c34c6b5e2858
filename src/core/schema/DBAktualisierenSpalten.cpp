#include "core/schema/DBAktualisieren.h"

#include "core/prefs/ModellFelder.h"
#include "core/schema/DBAktualisierenIntern.h"
#include "core/schema/DBAnlegen.h"
#include "core/schema/DBSchema.h"
#include "core/schema/HilfsroutinenWartung.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

// Steps 19 and 20 and the steps from 21 on: the columns that Modelle gained after the rebuild of
// step 18. From step 21 on, a step adds the columns of the fields that name it (ModellFelder).
namespace DBAktualisieren {

const QStringList &Intern::SpaltenAbSchema19()
{
    static const QStringList spalten = [] {
        QStringList l;
        for (const ModellFelder::Feld &f : ModellFelder::Alle()) {
            if (f.schritt < 19)
                continue;
            l << QString::fromLatin1(f.spalte);
            if (f.styled)
                l << QString::fromLatin1(f.styled);
        }
        return l;
    }();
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

// Adds the columns to Modelle, each of its name and declared type. A column that is there
// already counts as added; any other failure ends the upgrade.
bool fuegeHinzu(gb::Datenbank &db, int typ, const QVector<DBSchema::Spalte> &neu)
{
    for (const DBSchema::Spalte &s : neu) {
        const QString sql = DBAnlegen::SetDBTyp(typ,
                                                QStringLiteral("Alter table Modelle add column ")
                                                    + s.name + QLatin1Char(' ') + s.typ);
        const auto fehler = db.Versuche([&] { db.SQLExecute(sql); });
        if (!fehler)
            continue;
        bool vorhanden = false;
        try {
            vorhanden = hatSpalte(db, QStringLiteral("Modelle"), s.name);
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

// Step 21 and later: each adds the columns of the fields whose step it is.

std::vector<ModellFelder::Feld> FelderDesSchritts(qint64 schritt)
{
    std::vector<ModellFelder::Feld> out;
    for (const ModellFelder::Feld &f : ModellFelder::Alle()) {
        if (f.schritt == schritt)
            out.push_back(f);
    }
    std::sort(out.begin(), out.end(),
              [](const auto &a, const auto &b) { return a.platz < b.platz; });
    return out;
}

bool AktualisiereFelder(gb::Datenbank *db, int typ, std::span<const ModellFelder::Feld> felder)
{
    QVector<DBSchema::Spalte> neu;
    for (const ModellFelder::Feld &f : felder) {
        QVector<DBSchema::Spalte> spalten = DBSchema::Spalten(f);
        if (f.schrittTyp)
            spalten.first().typ = QString::fromLatin1(f.schrittTyp);
        neu += spalten;
    }
    return fuegeHinzu(Offen(db), typ, neu);
}

void InitialisiereFelder(gb::Datenbank *dbp, std::span<const ModellFelder::Feld> felder)
{
    gb::Datenbank &db = Offen(dbp);
    fuelle(db, [&] {
        QStringList setzen;
        QStringList leer;
        QVariantList werte;
        for (const ModellFelder::Feld &f : felder) {
            for (const DBSchema::Spalte &s : DBSchema::Spalten(f)) {
                if (DBSchema::IstBild(s))
                    continue;
                setzen << QStringLiteral("%1 = COALESCE(%1, ?)").arg(s.name);
                leer << s.name + QStringLiteral(" IS NULL");
                werte << DBSchema::LeerWert(f.art);
            }
        }
        if (!setzen.isEmpty())
            db.SQLExecute(QStringLiteral("Update Modelle Set ") + setzen.join(QStringLiteral(", "))
                              + QStringLiteral(" where ") + leer.join(QStringLiteral(" or ")),
                          werte);
        Hilfsroutinen::TesteListenAusgbe(&db);
    });
}

} // namespace DBAktualisieren
