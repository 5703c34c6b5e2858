#include "core/exchange/ExportDB.h"

#include "core/dbadmin/Ausweichkopie.h"
#include "core/dbadmin/DateiKopie.h"
#include "core/dbbase/DBSperre.h"
#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/exchange/Export.h"
#include "core/exchange/ExportDatei.h"
#include "core/exchange/ExportIntern.h"
#include "core/opening/DBAktualisierenPruefung.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace Export {

namespace {

// Two names of one file: the same canonical path, or the same device and inode (hard links,
// bind mounts, a folder reached twice).
bool gleicheDatei(const QString &a, const QString &b)
{
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    if (!fa.exists() || !fb.exists())
        return false;
    if (fa.canonicalFilePath() == fb.canonicalFilePath())
        return true;
    std::error_code ec;
    return std::filesystem::equivalent(std::filesystem::path(a.toStdString()),
                                       std::filesystem::path(b.toStdString()), ec)
        && !ec;
}

bool hatNebendateien(const QString &pfad)
{
    for (const char *rest : {"-journal", "-wal"}) {
        if (QFileInfo::exists(pfad + QLatin1String(rest)))
            return true;
    }
    return false;
}

// The copy is made under a hidden name beside the target and takes the target's name only
// whole; a failure leaves neither of them, and the reason's number for the message.
bool kopiere(const QString &quelle, const QString &ziel)
{
    QString fehler;
    int nr = 0;
    const QString neu
        = DateiKopie::InOrdner(quelle, QFileInfo(ziel).absolutePath(), fehler, &nr);
    ExportFehler::Merke(nr);
    bool ok = !neu.isEmpty() && QFileInfo(neu).size() > 0;
    // A journal left beside the target would be played into the copy when it is opened.
    for (const char *rest : {"-journal", "-wal", "-shm"}) {
        const QString neben = ziel + QLatin1String(rest);
        if (ok && QFileInfo::exists(neben) && !QFile::remove(neben)) {
            fehler = QDir::toNativeSeparators(neben);
            ok = false;
        }
    }
    ok = ok && DateiKopie::Umbenennen(neu, ziel, fehler);
    if (!ok) {
        if (!neu.isEmpty())
            QFile::remove(neu);
        Debug::SchreibeDebug(QStringLiteral("ExportiereDB: copy to %1 failed: %2")
                                 .arg(QDir::toNativeSeparators(ziel), fehler));
    }
    return ok;
}

} // namespace

DBKopie KopiereDB(const QString &ziel)
{
    ExportFehler::Vergiss();
    const gb::DatenbankPtr alt = GlobaleDaten::OffeneDatenbank();
    const QString quelle = GlobaleDaten::DatenbankPfad;
    if (!alt || !alt->IsOpen() || !Dialekt::IstDatei(*alt) || quelle.isEmpty()
        || !QFileInfo(quelle).isFile())
        return DBKopie::Fehler;
    if (gleicheDatei(ziel, quelle))
        return DBKopie::GleicheDatei;
    // A name that is the open file's journal or lock would damage the open database.
    const QString ziel_ = QFileInfo(ziel).absoluteFilePath();
    for (const QString &neben :
         {quelle + QStringLiteral("-journal"), quelle + QStringLiteral("-wal"),
          quelle + QStringLiteral("-shm"), DBSperre::SperrDatei(quelle)}) {
        if (QFileInfo(neben).absoluteFilePath() == ziel_)
            return DBKopie::GleicheDatei;
    }
    if (!ExportIntern::OrdnerBeschreibbar(ziel) || alt->TransaktionsTiefe() > 0)
        return DBKopie::Fehler;
    // A connection that may only read leaves its file as it is: copied while it stays open. In
    // the read-only run of a damaged file that is the readable copy, which is not the file
    // the connection file names.
    if (Schreibschutz::Aktiv()) {
        if (gleicheDatei(ziel, alt->Pfad()))
            return DBKopie::GleicheDatei;
        return DBAktualisieren::IstVollstaendig(alt->Pfad()) && kopiere(alt->Pfad(), ziel)
            ? DBKopie::Ok
            : DBKopie::Fehler;
    }

    // A write that failed left its journal beside a file that cannot be written: no connection
    // could read the file again, so the one open stays open and the copy takes the journal.
    if (hatNebendateien(quelle)) {
        QString fehler;
        QString details;
        int nr = 0;
        const bool ok = Ausweichkopie::Kopiere(quelle, ziel, fehler, &nr, &details);
        ExportFehler::Merke(nr);
        if (ok)
            return DBKopie::Ok;
        Debug::SchreibeDebug(
            QStringLiteral("ExportiereDB: %1").arg(details.isEmpty() ? fehler : details));
        return DBKopie::Fehler;
    }
    // The lock stays with this copy of the program while the connection is closed.
    const std::optional<DBSperre::Sperre> sperre = DBSperre::Nimm(quelle);
    alt->Close();
    bool ok = DBAktualisieren::IstVollstaendig(quelle) && kopiere(quelle, ziel);

    gb::DatenbankPtr neu;
    try {
        neu = gb::Datenbank::OeffneSQLite(quelle, false);
        neu->SQLSelect(QStringLiteral("select count(*) from sqlite_master")).Close();
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
        neu.reset();
    }
    if (neu) {
        if (sperre && *sperre)
            neu->HalteSperre(*sperre);
        neu->UebernimmSchreibschutz(*alt);
        GlobaleDaten::SetzeOffeneDatenbank(neu);
    } else {
        ok = false;
    }
    return ok ? DBKopie::Ok : DBKopie::Fehler;
}

void ExportiereDB()
{
    FileTypes::Initialize();
    const QString pfad = Hooks::SaveFile(QString(), QString(), Resourcen::ResDBName(),
                                         FileTypes::DialogFilter(QStringLiteral("Datenbank")));
    if (pfad.isEmpty())
        return;
    switch (KopiereDB(pfad)) {
    case DBKopie::Ok:
        break;
    case DBKopie::GleicheDatei:
        Hooks::Message(StringUtils::ErsetzeText(ResGleichDatei()));
        break;
    case DBKopie::Fehler:
        Hooks::Message(ExportFehler::Meldung(Resourcen::ResSchreibschutztDatei()));
        break;
    }
}

} // namespace Export
