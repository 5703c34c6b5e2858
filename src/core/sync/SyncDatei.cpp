#include "core/sync/SyncDatei.h"

#include "core/db/DBInterface.h"
#include "core/db/Hilfsroutinen.h"
#include "core/db/Schreibschutz.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/sync/SyncKodierung.h"
#include "core/sync/SyncTabellen.h"
#include "core/sync/Synchronisieren.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Festschreiben.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

namespace SyncDatei {

namespace {

QString filter()
{
    const FileTypes::FileType *t = FileTypes::Untitled();
    return t ? t->Filter() : QString();
}

QByteArray klein(const QByteArray &b)
{
    return b.toLower();
}

// Where each section of a sync file lies, found in one pass over the file's bytes.
struct Abschnitt
{
    qint64 von = -1; // first byte of the content
    qint64 bis = -1; // the closing tag; -1 while not found (content runs to the end)
};

struct Inhalt
{
    bool gesamt = false;
    QHash<QByteArray, Abschnitt> abschnitte; // by lower-case section name
};

constexpr qint64 Block = 1 << 20;

QByteArray sektionsName(const QString &tabelle)
{
    return tabelle.toLower().toLatin1() + "tabelle";
}

bool lese(QFile &f, Inhalt &inhalt)
{
    QList<QByteArray> namen;
    for (const Synchronisieren::Tabelle &t : Synchronisieren::Tabellen())
        namen << sektionsName(t.name);
    namen << sektionsName(QStringLiteral("Geloescht"));
    QByteArray rest;
    qint64 basis = 0; // file position of rest's first byte
    constexpr int Ueberlapp = 64;
    while (!f.atEnd()) {
        const QByteArray block = f.read(Block);
        if (block.isEmpty() && f.error() != QFileDevice::NoError)
            return false;
        rest += klein(block);
        if (rest.contains("<globalreset>"))
            inhalt.gesamt = true;
        for (const QByteArray &n : namen) {
            Abschnitt &a = inhalt.abschnitte[n];
            if (a.von < 0) {
                const qsizetype i = rest.indexOf("<" + n + ">");
                if (i >= 0)
                    a.von = basis + i + n.size() + 2;
            }
            if (a.von >= 0 && a.bis < 0) {
                const qsizetype ab = std::max<qint64>(0, a.von - basis);
                const qsizetype j = rest.indexOf("</" + n + ">", ab);
                if (j >= 0)
                    a.bis = basis + j;
            }
        }
        if (rest.size() > Ueberlapp) {
            basis += rest.size() - Ueberlapp;
            rest = rest.right(Ueberlapp);
        }
    }
    return true;
}

// Hands the rows of one section to fn in batches cut at row separators.
void leseAbschnitt(QFile &f, const Abschnitt &a, const std::function<void(const QString &)> &fn)
{
    if (a.von < 0)
        return;
    qint64 ende = a.bis >= 0 ? a.bis : f.size();
    f.seek(a.von);
    QByteArray puffer;
    constexpr qsizetype Stapel = 4 << 20;
    while (f.pos() < ende) {
        puffer += f.read(std::min(Block, ende - f.pos()));
        if (puffer.size() < Stapel && f.pos() < ende)
            continue;
        if (f.pos() >= ende)
            break;
        const qsizetype schnitt = klein(puffer).lastIndexOf("<zeile>");
        if (schnitt < 0)
            continue; // one row longer than a batch: read on
        fn(QString::fromUtf8(puffer.left(schnitt)));
        puffer.remove(0, schnitt + 7);
    }
    if (!puffer.isEmpty())
        fn(QString::fromUtf8(puffer));
}

void schreibe(QSaveFile &f, const QString &text)
{
    f.write(text.toUtf8());
}

} // namespace

bool SyncExport(gb::Datenbank &db, bool full)
{
    const QString pfad = Hooks::SaveFile(
        QString(), QString(), Synchronisieren::GetSyncDateiName(Hilfsroutinen::GetDatumHeute()),
        filter());
    if (pfad.isEmpty())
        return false;
    return Exportiere(db, pfad, full);
}

bool Exportiere(gb::Datenbank &db, const QString &pfad, bool full)
{
    SyncDienst::Sperre sperre;
    Fortschritt::Sichtbar sichtbar;
    Fortschritt::Anzeige &fortschritt = Fortschritt::Fortschritt();
    fortschritt.SetzeStart(Resourcen::ResExportiere(), 0);
    fortschritt.SetzeRefreshRate(50);
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) {
        Debug::SchreibeDebug(QStringLiteral("Sync export: %1: %2").arg(pfad, f.errorString()));
        return false;
    }
    // The settings the export works on, taken once.
    Voreinstellungen *const vorein = GlobaleDaten::VorEin;
    // A copy of its own: a phone exchange under way keeps its cursors and times.
    Synchronisieren::Zustand z;
    z.eingearbeitet = Hilfsroutinen::GetDatumHeute();
    z.globalReset = full;
    z.letztAbgleich = vorein ? vorein->GetLetztExportZeit() : Hilfsroutinen::GetDatumUngueltig();
    if (full)
        schreibe(f, QStringLiteral("<GlobalReset>"));
    for (const Synchronisieren::Tabelle &t : Synchronisieren::Tabellen()) {
        fortschritt.Weiter();
        schreibe(f, QLatin1Char('<') + t.name + QStringLiteral("Tabelle>"));
        Synchronisieren::Ausgabe aus;
        aus.schreibe = [&f, &fortschritt](const QString &teil) {
            schreibe(f, teil);
            fortschritt.Bewege();
        };
        Synchronisieren::Sende(db, t, z, aus, true, true);
        if (aus.uebersprungen > 0)
            Debug::SchreibeDebug(QStringLiteral("Sync export: %1 kept back %2 rows holding a marker")
                                     .arg(t.name)
                                     .arg(aus.uebersprungen));
        schreibe(f, QStringLiteral("</") + t.name + QStringLiteral("Tabelle>"));
    }
    fortschritt.Weiter();
    if (!full) {
        schreibe(f,
                 QStringLiteral("<GeloeschtTabelle>") + Synchronisieren::GetGeloescht(db, z, false)
                     + QStringLiteral("</GeloeschtTabelle>"));
        fortschritt.Weiter();
    }
    if (!Datei::Festschreiben(f)) {
        Debug::SchreibeDebug(QStringLiteral("Sync export: %1: %2").arg(pfad, f.errorString()));
        Hooks::Message(StringUtils::ErsetzeText(ResNichtLesbar(), pfad));
        return false;
    }
    // Only a file that is really written moves the start of the next export of changes.
    if (vorein)
        vorein->SetLetztExportZeit(Hilfsroutinen::GetDatumHeute());
    fortschritt.Weiter();
    Synchronisieren::BereinigeGeloescht(db);
    fortschritt.Weiter();
    return true;
}

void SyncImport(gb::Datenbank &db)
{
    const QString pfad = Hooks::OpenFile(QString(), QString(), filter());
    if (!pfad.isEmpty())
        SyncImport(db, pfad);
}

bool SyncImport(gb::Datenbank &db, const QString &pfad, bool nachfrage)
{
    if (pfad.isEmpty() || Schreibschutz::Verweigert())
        return false;
    QFile f(pfad);
    Inhalt inhalt;
    if (!f.open(QIODevice::ReadOnly) || !lese(f, inhalt)) {
        Hooks::Message(StringUtils::ErsetzeText(ResNichtLesbar(), pfad));
        return false;
    }
    const QStringList knoepfe {ResImportieren(), Resourcen::ResAbbrechen()};
    if (nachfrage) {
        const QString name = QFileInfo(pfad).fileName();
        const QString frage = inhalt.gesamt ? ResDateiGesamtFrage() : ResDateiFrage();
        if (Hooks::Question(StringUtils::ErsetzeText(frage, name), QString(), knoepfe) != 0)
            return false;
    } else if (inhalt.gesamt
               && Hooks::Question(StringUtils::ErsetzeText(ResGesamtText()), QString(), knoepfe)
                   != 0) {
        return false;
    }
    SyncDienst::Sperre sperre;
    Fortschritt::Sichtbar sichtbar;
    Fortschritt::Anzeige &fortschritt = Fortschritt::Fortschritt();
    fortschritt.SetzeStart(Resourcen::ResImportiere(), 0);
    fortschritt.SetzeRefreshRate(50);
    Synchronisieren::Zustand z;
    z.eingearbeitet = Hilfsroutinen::GetDatumHeute();
    try {
        // One transaction: a failure anywhere leaves the catalogue as it was.
        gb::Transaktion tx(db);
        if (inhalt.gesamt) {
            DBInterface::DBDelDokuAll(db);
            DBInterface::DBDelErsatzteileAll(db);
            DBInterface::DBDelFunktionenAll(db);
            DBInterface::DBDelGeloeschtAll(db);
            DBInterface::DBDelHistorieAll(db);
            DBInterface::DBDelKategorienAll(db);
            DBInterface::DBDelLebenAll(db);
            DBInterface::DBDelModellAll(db);
            DBInterface::DBDelVorgabewerteAll(db);
            DBInterface::DBDelZugbildungAll(db);
        }
        for (const char *name : {"Vorgabewerte", "Ersatzteile", "Funktionen", "Historie",
                                 "Kategorien", "Lebenslauf", "Modelle"}) {
            const Synchronisieren::Tabelle *t = Synchronisieren::FindeTabelle(QLatin1String(name));
            leseAbschnitt(f, inhalt.abschnitte.value(sektionsName(t->name)),
                          [&](const QString &zeilen) {
                              Synchronisieren::SetTabelle(db, *t, z, zeilen);
                              fortschritt.Bewege();
                          });
            fortschritt.Weiter();
        }
        leseAbschnitt(f, inhalt.abschnitte.value(sektionsName(QStringLiteral("Geloescht"))),
                      [&](const QString &zeilen) { Synchronisieren::SetGeloescht(db, z, zeilen); });
        fortschritt.Weiter();
        if (!tx.Commit())
            throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(QStringLiteral("Sync import: %1: %2").arg(pfad, e.message()));
        Hooks::Message(StringUtils::ErsetzeText(ResNichtLesbar(), pfad));
        Synchronisieren::GesamtAktualisierung();
        return false;
    }
    Synchronisieren::GesamtAktualisierung();
    return true;
}

QString ResGesamtText()
{
    return QCoreApplication::translate(
        "Synchronisieren", "Overwrite actual database with values from import?", "ResGesamtText");
}

QString ResImportieren()
{
    return QCoreApplication::translate("Synchronisieren", "Import", "ResImportieren");
}

QString ResDateiFrage()
{
    return QCoreApplication::translate("Synchronisieren",
                                       "Import the synchronisation file \"^1\"?", "ResDateiFrage");
}

QString ResDateiGesamtFrage()
{
    return QCoreApplication::translate(
        "Synchronisieren",
        "Import the synchronisation file \"^1\"? It is a full export: the actual database is "
        "overwritten with its values.",
        "ResDateiGesamtFrage");
}

QString ResNichtLesbar()
{
    return QCoreApplication::translate(
        "Synchronisieren", "The synchronisation file \"^1\" could not be read or written.",
        "ResNichtLesbar");
}

} // namespace SyncDatei
