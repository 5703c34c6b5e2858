#include "core/opening/DBStart.h"

#include "core/dbbase/DBSperre.h"
#include "core/dbbase/DBStoerung.h"
#include "core/dbbase/Dialekt.h"
#include "core/opening/DBAktualisierenPruefung.h"
#include "core/opening/DBPruefung.h"
#include "core/opening/DBWechsel.h"
#include "core/opening/DBWechselServer.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Verbindungsdatei.h"
#include "core/prefs/Verbindungsfelder.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBAktualisieren.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Schluesselbund.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace {

// Shows the database chooser; requests the quit when the user chose it there.
void waehleDBSchritt()
{
    const auto &waehle = DBWechsel::AktuelleOberflaeche().WaehleDB;
    // Without a chooser nobody can pick a database: the program ends.
    const bool beenden = waehle ? waehle() : (GlobaleDaten::ForceQuit = true);
    if (beenden && !Hooks::QuitRequested())
        Hooks::RequestQuit();
}

// The check (and upgrade) of the database about to be opened. A refusal is told, or only
// written to the trace once the program ends, and gives false.
bool pruefe(const std::function<bool()> &pruefung)
{
    try {
        return pruefung();
    } catch (const gb::DBFehler &e) {
        if (DBWechsel::Beendet())
            Debug::SchreibeDebug(e.message());
        else
            DBStoerung::Melde(DBWechsel::ResWechselFehler(), e);
        return false;
    }
}

void oeffneDBLokal()
{
    const QString pfad = GlobaleDaten::DatenbankPfad;
    if (!pfad.isEmpty()) {
        // A journal beside the file is the check's to play (Versionspruefung): into the file
        // only once a copy played with it has been found sound.
        if (QFileInfo(pfad).isFile()) {
            // Taken before the check, which may upgrade the file.
            const auto sperre = DBSperre::Nimm(pfad);
            if (!sperre) {
                DBSperre::MeldeZweiteKopie(pfad, bool(GlobaleDaten::OffeneDatenbank()));
                return;
            }
            auto seiten = DBAktualisieren::Seiten::Ungelesen;
            const bool geprueft
                = pruefe([&] { return DBAktualisieren::Versionspruefung(pfad, &seiten); });
            // A refused file ends the start-up here.
            if (DBWechsel::Beendet())
                return;
            if (geprueft) {
                try {
                    gb::DatenbankPtr db = DBAktualisieren::OeffneGeprueft(pfad, seiten);
                    db->HalteSperre(*sperre);
                    // A damaged file may be gone on with as a copy, or a new database.
                    QString weiter = pfad;
                    if (!DBPruefung::Uebernimm(db, weiter, seiten, *sperre)) {
                        db->Close();
                        return;
                    }
                    GlobaleDaten::SetzeOffeneDatenbank(db);
                    GlobaleDaten::DatenbankPfad
                        = QDir::toNativeSeparators(QFileInfo(weiter).absoluteFilePath());
                    Voreinstellungen::Speichern();
                    return;
                } catch (const gb::DBFehler &e) {
                    Debug::SchreibeDebug(e.message());
                }
            }
        }
    }
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    waehleDBSchritt();
}

void oeffneDBRealServer()
{
    Hooks::Message(Voreinstellungen::ResKeinCubeSQL());
    waehleDBSchritt();
}

// Connects to the server database of the connection fields. Without a password (none is
// kept for the connection on this computer, for example with no credential store running) a
// server that asks for one refuses: the user is told that the password is missing, not that
// the server cannot be reached, and asked for it. A password that the server refuses, typed
// or kept, is asked for again until the server takes one or the user cancels. eingegeben
// tells that the connection took a password typed here.
gb::DatenbankPtr verbindeServer(bool &eingegeben)
{
    bool abgewiesen = false;
    gb::DatenbankPtr db;
    if (GlobaleDaten::DatenbankPassword.isEmpty()) {
        db = DBWechsel::VerbindeServer(false);
        if (db)
            return db;
        const DBWechsel::ServerDaten d = DBWechsel::AusVerbindungsfeldern();
        Hooks::Message(DBWechsel::PasswortFehlt(d));
        // The message said that the store may not keep it: a failed write later says no more.
        Schluesselbund::Aktuell().ErstmalsNichtGehalten(
            Verbindungsdatei::SchluesselbundName(d.host, d.port, d.name, d.user));
    } else {
        db = DBWechsel::VerbindeServer(true, &abgewiesen);
        if (db || !abgewiesen)
            return db;
    }
    const auto &login = DBWechsel::AktuelleOberflaeche().ServerEingabe;
    for (;;) {
        // The refused password is not offered again.
        GlobaleDaten::DatenbankPassword.clear();
        if (!login || !login())
            return {};
        db = DBWechsel::VerbindeServer(true, &abgewiesen);
        if (db) {
            eingegeben = true;
            return db;
        }
        if (!abgewiesen || DBWechsel::Beendet())
            return {};
    }
}

void oeffneDBPostgres()
{
    bool eingegeben = false;
    gb::DatenbankPtr db = verbindeServer(eingegeben);
    if (!db) {
        waehleDBSchritt();
        return;
    }
    // The upgrade driver takes up the ID counter from the program's database.
    GlobaleDaten::SetzeOffeneDatenbank(db);
    const bool ok = pruefe([&] {
        return DBAktualisieren::Versionspruefung(db.get())
            && DBAktualisieren::AktualisiereDB(db.get(), gb::DBTyp::PostgreSQL);
    });
    if (DBWechsel::Beendet())
        return;
    if (ok) {
        // What was entered goes to the credential store (and the connection file) at once.
        if (eingegeben)
            Voreinstellungen::Speichern();
        return;
    }
    // Checked but not usable: the user chooses another.
    db->Close();
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    waehleDBSchritt();
}

} // namespace

void DBStart::OeffneDB()
{
    const int typ = GlobaleDaten::DatenbankTyp;
    if (!Dialekt::IstServer(typ))
        oeffneDBLokal();
    else if (Dialekt::Abgeloest(typ))
        oeffneDBRealServer();
    else
        oeffneDBPostgres();
}
