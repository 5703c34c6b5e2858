#include "core/dbadmin/Ausweichkopie.h"

#include "core/dbadmin/DateiKopie.h"
#include "core/dbbase/DBSperre.h"
#include "core/dbbase/DBStoerung.h"
#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/opening/DBWechsel.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Ausweichkopie {

namespace {

QString journal(const QString &datei)
{
    return datei + QStringLiteral("-journal");
}

// The file itself or one of the names beside it that belong to it.
bool gehoertZu(const QString &ziel, const QString &quelle)
{
    if (DateiKopie::GleicheDatei(ziel, quelle))
        return true;
    const QString z = QFileInfo(ziel).absoluteFilePath();
    for (const QString &neben : {journal(quelle), quelle + QStringLiteral("-wal"),
                                 quelle + QStringLiteral("-shm"), DBSperre::SperrDatei(quelle)}) {
        if (QFileInfo(neben).absoluteFilePath() == z)
            return true;
    }
    return false;
}

// Opens the hidden copy once: SQLite plays the journal beside it back into it and removes it;
// then every page is read.
bool spieleZurueck(const QString &neu, QString &fehler, QString *details)
{
    QString bericht;
    try {
        const gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(neu, false);
        gb::RowSet rs = db->SQLSelect(QStringLiteral("PRAGMA quick_check"));
        bool ok = !rs.AfterLastRow();
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            if (rs.Value(0).toString().compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0) {
                bericht = rs.Value(0).toString();
                ok = false;
            }
        }
        rs.Close();
        db->Close();
        if (ok && !QFileInfo::exists(journal(neu)))
            return true;
    } catch (const gb::DBFehler &e) {
        bericht = e.message();
    }
    fehler = DBStoerung::ResAbgelehnt();
    if (details)
        *details = bericht;
    return false;
}

} // namespace

bool Kopiere(const QString &quelle, const QString &ziel, QString &fehler, int *fehlerNr,
             QString *details)
{
    // The program's files keep no write-ahead log; one found belongs to another program.
    if (QFileInfo::exists(quelle + QStringLiteral("-wal"))) {
        fehler = QDir::toNativeSeparators(quelle + QStringLiteral("-wal"));
        return false;
    }
    const QString neu
        = DateiKopie::InOrdner(quelle, QFileInfo(ziel).absolutePath(), fehler, fehlerNr);
    if (neu.isEmpty())
        return false;
    bool ok = !QFileInfo::exists(journal(quelle))
        || DateiKopie::Kopiere(journal(quelle), journal(neu), fehler, fehlerNr);
    ok = ok && spieleZurueck(neu, fehler, details);
    // What lies beside the target under the journal's names would be played into the copy.
    for (const QString &neben :
         {journal(ziel), ziel + QStringLiteral("-wal"), ziel + QStringLiteral("-shm")}) {
        if (ok && QFileInfo::exists(neben) && !QFile::remove(neben)) {
            fehler = QDir::toNativeSeparators(neben);
            ok = false;
        }
    }
    ok = ok && DateiKopie::Umbenennen(neu, ziel, fehler);
    if (!ok) {
        QFile::remove(journal(neu));
        QFile::remove(neu);
    }
    return ok;
}

bool Moeglich()
{
    // A file kept read-only is damaged: a copy to work in would be damaged too.
    return GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen()
        && Dialekt::IstDatei(*GlobaleDaten::OffeneDatenbank())
        && !GlobaleDaten::DatenbankPfad.isEmpty() && !Schreibschutz::Aktiv();
}

bool Erstelle(const QString &ziel, QString &fehler, QString *details)
{
    const gb::DatenbankPtr alt = GlobaleDaten::OffeneDatenbank();
    const QString quelle = GlobaleDaten::DatenbankPfad;
    if (!Moeglich() || alt->TransaktionsTiefe() > 0)
        return false;
    if (gehoertZu(ziel, quelle)) {
        fehler = ResGleicheDatei();
        return false;
    }
    // The target is this copy's before anything is written there.
    const auto vorab = DBSperre::Nimm(ziel);
    if (!vorab) {
        fehler = StringUtils::ErsetzeText(ResInBenutzung());
        return false;
    }
    SyncDienst::Sperre belegt;
    // Nothing writes the file meanwhile: this copy holds its lock, and the connection stays
    // open, so that a failure leaves everything as it was.
    if (!Kopiere(quelle, ziel, fehler, nullptr, details))
        return false;
    // Now the file itself is locked too.
    const auto sperre = DBSperre::Nimm(ziel);
    gb::DatenbankPtr neu;
    try {
        neu = gb::Datenbank::OeffneSQLite(ziel, false);
    } catch (const gb::DBFehler &e) {
        fehler = DBStoerung::Text(e);
        if (details)
            *details = e.message();
        return false;
    }
    if (sperre && *sperre)
        neu->HalteSperre(*sperre);
    GlobaleDaten::SetzeOffeneDatenbank(neu);
    GlobaleDaten::DatenbankPfad = QDir::toNativeSeparators(QFileInfo(ziel).absoluteFilePath());
    DBWechsel::NachWechsel();
    // The next start opens the copy.
    Voreinstellungen::Speichern();
    // The file left behind loses this copy's hold: its lock file goes where its folder allows.
    alt->Close();
    Debug::SchreibeDebug(QStringLiteral("Weiter in der Kopie: ") + GlobaleDaten::DatenbankPfad);
    return true;
}

bool Waehle()
{
    if (!Moeglich())
        return false;
    FileTypes::Initialize();
    const QString quelle = GlobaleDaten::DatenbankPfad;
    const QString ziel = Hooks::SaveFile(ResDialogTitel(), QString(), Resourcen::ResDBName(),
                                         FileTypes::DialogFilter(QStringLiteral("Datenbank")));
    if (ziel.isEmpty())
        return false;
    QString fehler;
    QString details;
    if (!Erstelle(ziel, fehler, &details)) {
        Debug::SchreibeDebug(QStringLiteral("Keine Kopie der Datenbank: ")
                             + (details.isEmpty() ? fehler : details));
        Hooks::Message(
            StringUtils::ErsetzeText(ResKopieFehler(), QDir::toNativeSeparators(ziel), fehler),
            details);
        return false;
    }
    Hooks::Message(StringUtils::ErsetzeText(ResInKopie(), GlobaleDaten::DatenbankPfad,
                                            QDir::toNativeSeparators(quelle)));
    return true;
}

QString ResInKopie(const QString &)
{
    return QCoreApplication::translate(
        "Ausweichkopie",
        "^P now works in a copy of the database: ^1\r\rIt holds what was saved last. The "
        "database ^2 cannot be written and was left as it was.",
        "ResInKopie");
}

QString ResKopieFehler(const QString &)
{
    return QCoreApplication::translate(
        "Ausweichkopie",
        "The copy of the database could not be written to ^1. ^P goes on working in the "
        "database it had open.\r\r^2",
        "ResKopieFehler");
}

QString ResInBenutzung(const QString &)
{
    return QCoreApplication::translate(
        "Ausweichkopie", "That file is in use by another copy of ^P.", "ResInBenutzung");
}

QString ResGleicheDatei(const QString &)
{
    return QCoreApplication::translate(
        "Ausweichkopie",
        "The copy must not take the place of the database itself. Choose another name.",
        "ResGleicheDatei");
}

QString ResDialogTitel(const QString &)
{
    return QCoreApplication::translate("Ausweichkopie", "Save a Copy of the Database",
                                       "ResDialogTitel");
}

} // namespace Ausweichkopie
