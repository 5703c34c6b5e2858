/*
 * Lets one computer at a time work on a local database file that is shared through a server
 * folder. TesteSemaphore runs at the start: it reads the settings, waits for the folder, copies a
 * newer database in, judges the semaphore file and marks it as in use. SchreibeSemaphore is its
 * counterpart at quit and copies the database out before it releases the mark. Between the two,
 * the file-level state "gehalten" remembers what the start changed, so that GibSemaphoreFrei can
 * undo it on a forced quit. Calls to the system go through a replaceable Umgebung.
 */
#include "core/dbadmin/ServerSemaphore.h"

#include "core/dbadmin/DateiKopie.h"
#include "core/dbbase/DBSperre.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/Verbindungsdatei.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Festschreiben.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"
#include "framework/Uhr.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkInterface>
#include <QProcess>
#include <QSaveFile>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <optional>

namespace ServerSemaphore {

namespace {

// The defaults for the time-out and the two waiting times come from the struct itself; only the
// three functions are filled in here.
Umgebung systemUmgebung()
{
    Umgebung u;
    u.befehl = &Befehl::Ausfuehren;
    u.kennung = &GetMacAdress;
    u.alteKennung = &AlteKennung;
    return u;
}

// Built on first use and then shared by the whole module, so a change made through the reference
// holds for later calls until SetzeUmgebungZurueck.
Umgebung &umgebung()
{
    static Umgebung u = systemUmgebung();
    return u;
}

// What the start-up changed on the server, to be undone by a forced quit that follows before
// the local file was touched.
struct Gehalten
{
    QString semaDatei;
    std::optional<QByteArray> vorher; // the file as found; nothing when there was none
    QString dbDatei;
    // -1 stands for "no local file at that moment", which differs from an existing file of 0
    // bytes.
    qint64 dbGroesse = -1;
    QDateTime dbZeit;
};
// Empty as long as this run has no mark to undo. TesteSemaphore fills it after a successful write;
// each of the three entry points clears it.
std::optional<Gehalten> gehalten;

// The flag is set before the request, so that whatever handles the quit already finds it marked as
// forced.
void erzwingeEnde()
{
    GlobaleDaten::ForceQuit = true;
    Hooks::RequestQuit();
}

// Start or Quit; false (with the quit under way) for Quit.
bool frageStarten(const QString &text)
{
    if (Hooks::Question(text, QString(), {ResStarten(), Resourcen::ResBeenden()}) == 0)
        return true;
    erzwingeEnde();
    return false;
}

// The folder must not be empty here: QDir would then resolve the name against the current
// directory. The callers check this first.
QString semaDateiIn(const QString &ordner)
{
    return QDir(ordner).filePath(GlobaleDaten::SemaDateiServer());
}

// The marker lies beside the local settings file, not on the server, because it records something
// about this computer alone. What counts is that it exists; its content is not read here.
QString markenDatei()
{
    const QString sema = SemaDatei::Pfad();
    return sema.isEmpty() ? QString() : sema + QStringLiteral(".id");
}

// The older form of the identity counts as this computer's until this computer has once
// written the file under its own.
bool alteKennungGilt()
{
    const QString marke = markenDatei();
    return !marke.isEmpty() && !QFileInfo::exists(marke);
}

// Called after a semaphore file was written with the new identity. From then on the older form is
// no longer accepted as this computer's. If the marker cannot be written, the old form stays valid
// and the next successful write tries again.
void merkeNeueKennung()
{
    const QString marke = markenDatei();
    if (marke.isEmpty() || QFileInfo::exists(marke))
        return;
    QSaveFile f(marke);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(AktuelleUmgebung().kennung().toUtf8() + '\n');
        Datei::Festschreiben(f);
    }
}

// An empty identity belongs to nobody; without that test, a semaphore file with a blank second
// line would match a computer whose own lookup gave nothing. Letter case is ignored because
// Kennung returns upper case while AlteKennung passes on the system's spelling.
bool istEigen(const QString &kennung)
{
    const QString k = kennung.trimmed();
    if (k.isEmpty())
        return false;
    if (k.compare(umgebung().kennung(), Qt::CaseInsensitive) == 0)
        return true;
    return alteKennungGilt() && k.compare(umgebung().alteKennung(), Qt::CaseInsensitive) == 0;
}

// Nothing means the file could not be opened; an empty file gives an empty array instead.
std::optional<QByteArray> lies(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Six short lines; anything longer is cut.
    return f.read(64 * 1024);
}

// The folder of the semaphore file once the folder is there; empty when no path is set.
QString semaOrdnerNachWarten(const SemaDatei::Werte &w)
{
    if (w.semaOrdner.isEmpty())
        return QString();
    return WarteAufOrdner(w.semaOrdner);
}

// Must run after the copy-in, so that the size and time noted are those of the file this run
// starts with. Taken earlier, the copy-in itself would look like a change and the mark would stay.
void merkeStand(const QString &semaDatei, const std::optional<QByteArray> &vorher)
{
    Gehalten g;
    g.semaDatei = semaDatei;
    g.vorher = vorher;
    g.dbDatei = GetDBItem();
    const QFileInfo fi(g.dbDatei);
    if (!g.dbDatei.isEmpty() && fi.exists()) {
        g.dbGroesse = fi.size();
        g.dbZeit = fi.lastModified();
    }
    gehalten = g;
}

// Compares size and modification time, not the content. If there was no local file at the start,
// "unchanged" means that there still is none.
bool unveraendert(const Gehalten &g)
{
    const QFileInfo fi(g.dbDatei);
    if (g.dbGroesse < 0)
        return !fi.exists();
    return fi.exists() && fi.size() == g.dbGroesse && fi.lastModified() == g.dbZeit;
}

// The strings come from a file on the server whose lines may be up to 64 KB long; the cut keeps
// the dialogs readable.
QString kurz(const QString &s)
{
    return s.left(200);
}

} // namespace

Umgebung &AktuelleUmgebung()
{
    return umgebung();
}

// Forgets the held mark as well, so that a later GibSemaphoreFrei does not act on a state noted
// under the replaced environment.
void SetzeUmgebungZurueck()
{
    umgebung() = systemUmgebung();
    gehalten.reset();
}

// The order of the lines is the file format: AusText picks them by position. A file in use starts,
// for example, with "1700000000", "00:1A:2B:3C:4D:5E" and "1". Other computers read it too, so a
// changed order would break the exchange with them.
QByteArray Text(const Semaphore &s)
{
    QByteArray t;
    for (const QString &zeile : {QString::number(s.zeit), s.kennung,
                                 s.inBenutzung ? QStringLiteral("1") : QStringLiteral("0"),
                                 s.benutzer, s.uhrzeit, s.datum}) {
        t += zeile.toUtf8();
        t += '\n';
    }
    return t;
}

Semaphore AusText(const QByteArray &text)
{
    const QList<QByteArray> zeilen = text.split('\n');
    const auto zeile = [&](int i) {
        // value() gives an empty array past the end, so a short or empty file needs no check of
        // its own. The carriage return is removed so that files with CRLF line ends read the same.
        QByteArray z = zeilen.value(i);
        if (z.endsWith('\r'))
            z.chop(1);
        return QString::fromUtf8(z);
    };
    Semaphore s;
    bool ok = false;
    s.zeit = zeile(0).trimmed().toLongLong(&ok);
    // With time 0 the age check in TesteSemaphore cannot refuse the start; then the in-use line
    // alone decides.
    if (!ok)
        s.zeit = 0;
    s.kennung = zeile(1);
    // Anything other than "1", a missing line included, reads as not in use.
    s.inBenutzung = zeile(2).trimmed() == QLatin1String("1");
    s.benutzer = zeile(3);
    s.uhrzeit = zeile(4);
    s.datum = zeile(5);
    return s;
}

// The values are reset first, so that nothing from an earlier read survives a failed one. They are
// filled even when sharing is switched off; the result tells whether to act on them.
bool LeseSemaPref(SemaDatei::Werte &w)
{
    w = SemaDatei::Werte();
    const QString pfad = SemaDatei::Pfad();
    const bool gelesen = SemaDatei::Lese(pfad, w);
    // Comes before the test of the result, so that it runs after a failed read too.
    SemaDatei::MeldeAbweisung(pfad);
    if (!gelesen)
        return false;
    Debug::SchreibeDebug(QStringLiteral("Semaphoren-Preference gelesen"));
    return w.aktiv;
}

bool SchreibeDaten(const QString &datei, bool inBenutzung, const QString &benutzer)
{
    const QDateTime jetzt = Uhr::Jetzt();
    Semaphore s;
    s.zeit = jetzt.toSecsSinceEpoch();
    s.kennung = umgebung().kennung();
    s.inBenutzung = inBenutzung;
    s.benutzer = benutzer;
    // Date and time are put in the format of the writing computer and shown as they are elsewhere;
    // comparisons use the seconds in s.zeit.
    s.uhrzeit = QLocale::system().toString(jetzt.time(), QLocale::ShortFormat);
    s.datum = QLocale::system().toString(jetzt.date(), QLocale::ShortFormat);
    QSaveFile f(datei);
    const QByteArray text = Text(s);
    // The conditions run in this order and stop at the first failure, so a short write is not put
    // in place of the old file.
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !Datei::Festschreiben(f)) {
        Debug::SchreibeDebug(QStringLiteral("Semaphoren-Datei nicht geschrieben: ")
                             + f.errorString());
        return false;
    }
    // Only after success: while the server may still hold the older identity, istEigen must go on
    // accepting it.
    merkeNeueKennung();
    return true;
}

// Reads the connection file anew on each call, so a changed path takes effect at once. A missing
// folder setting, an unreadable file, fewer than two entries or an empty path all give an empty
// result.
QString GetDBItem()
{
    const QString ini = QDir(GlobaleDaten::PrefOrdner)
                            .filePath(StringUtils::ErsetzeText(GlobaleDaten::PrefDateiName()));
    if (GlobaleDaten::PrefOrdner.isEmpty())
        return QString();
    QFile f(ini);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const Verbindungsdatei::Gelesen g = Verbindungsdatei::Lese(f.read(64 * 1024));
    if (g.anzahl < 2 || g.felder.pfad.isEmpty())
        return QString();
    return g.felder.pfad;
}

// With "now" for a missing file, the age check in TesteSemaphore does not refuse a start merely
// because there is no local database yet.
double GetDBZeit()
{
    const QString db = GetDBItem();
    const QFileInfo fi(db);
    if (db.isEmpty() || !fi.exists())
        return double(Uhr::Jetzt().toSecsSinceEpoch());
    return double(fi.lastModified().toSecsSinceEpoch());
}

// An empty folder setting means that only the semaphore is shared, not the file, and counts as
// success. A failed copy is logged and still returns true, since the server's file was found; a
// local copy left outdated can then be refused by the age check in TesteSemaphore.
bool DBAktualisieren(const QString &serverOrdner)
{
    if (serverOrdner.isEmpty())
        return true;
    // Declared outside the block so that the progress window and the lock are gone before the
    // question below appears.
    bool gefunden = false;
    {
        SyncDienst::Sperre belegt;
        Fortschritt::Sichtbar fenster;
        Fortschritt::Fortschritt().SetzeStart(ResAktualisiereDB(), 0);
        const QString lokal = GetDBItem();
        const QString server
            = lokal.isEmpty() ? QString() : QDir(serverOrdner).filePath(QFileInfo(lokal).fileName());
        gefunden = QFileInfo(serverOrdner).isDir() && !server.isEmpty() && QFileInfo(server).isFile();
        if (gefunden && !DateiKopie::GleicheDatei(server, lokal)) {
            const QFileInfo l(lokal);
            const qint64 serverZeit = QFileInfo(server).lastModified().toSecsSinceEpoch();
            // Six minutes of tolerance absorb clock differences and small delays. With the local
            // file at 10:00:00, a server file of 10:05:00 (300 s later) is not copied, one of
            // 10:07:00 (420 s) is. A missing local file is always treated as older.
            const bool neuer = !l.exists()
                || serverZeit > l.lastModified().toSecsSinceEpoch() + 360;
            // Another copy of the program working on the local file keeps it: its start is
            // refused anyway, and the file must not change under it.
            const bool frei = !l.exists() || DBSperre::Nimm(lokal).has_value();
            if (neuer && frei) {
                QString fehler;
                if (DateiKopie::Kopiere(server, lokal, fehler))
                    Debug::SchreibeDebug(QStringLiteral("Datenbank von Server geladen"));
                else
                    Debug::SchreibeDebug(QStringLiteral("Datenbank nicht von Server geladen: ")
                                         + fehler);
            }
        }
    }
    if (gefunden)
        return true;
    return frageStarten(ResFehlerDBDateiNichtAufServer());
}

// The result decides whether SchreibeSemaphore may release the mark. Without a server folder there
// is nothing to copy, which counts as success.
bool DBSichern(const QString &serverOrdner)
{
    if (serverOrdner.isEmpty())
        return true;
    QString fehler;
    bool ok = false;
    {
        SyncDienst::Sperre belegt;
        Fortschritt::Sichtbar fenster;
        Fortschritt::Fortschritt().SetzeStart(ResSichereDB(), 0);
        const QString lokal = GetDBItem();
        if (!QFileInfo(serverOrdner).isDir()) {
            fehler = QStringLiteral("Ordner fehlt");
        } else if (lokal.isEmpty() || !QFileInfo(lokal).isFile()) {
            fehler = QStringLiteral("lokale Datei fehlt");
        } else {
            const QString ziel = QDir(serverOrdner).filePath(QFileInfo(lokal).fileName());
            // When both paths lead to the same file there is nothing to copy and the step has
            // succeeded; copying a file onto itself must not be tried.
            ok = DateiKopie::GleicheDatei(lokal, ziel) || DateiKopie::Kopiere(lokal, ziel, fehler);
            if (ok && !DateiKopie::GleicheDatei(lokal, ziel))
                Debug::SchreibeDebug(QStringLiteral("Datenbank auf Server geladen"));
        }
    }
    // Reported after the block, when the progress window has closed.
    if (!ok) {
        Debug::SchreibeDebug(QStringLiteral("Datenbank nicht auf Server geladen: ") + fehler);
        Hooks::Message(ResFehlerDBDateiNichtServer());
    }
    return ok;
}

// Returns nothing on purpose of its callers' flow: they go on after a failed command and let
// WarteAufOrdner find out whether the folder is there.
void StarteApp(const QString &befehl)
{
    // Quotes keep words together: tool "a b" c gives the program tool with the two arguments "a b"
    // and "c". Shell features such as pipes or variables have no effect.
    const QStringList teile = QProcess::splitCommand(befehl);
    if (teile.isEmpty())
        return;
    const Befehl::Ergebnis e
        = umgebung().befehl(teile.first(), teile.mid(1), umgebung().befehlZeitMs);
    if (!e.ok()) {
        Debug::SchreibeDebug(
            QStringLiteral("Befehl %1: %2")
                .arg(teile.first(),
                     !e.gestartet             ? QStringLiteral("nicht gestartet")
                         : e.zeitUeberschritten ? QStringLiteral("Zeit überschritten")
                                                : QStringLiteral("Ende %1").arg(e.exitCode)));
    }
}

// Blocks the calling thread. The folder is looked at before the clock, so one that is already
// there returns without a pause, and even a waiting time of 0 gets one look.
QString WarteAufOrdner(const QString &pfad)
{
    QElapsedTimer uhr;
    uhr.start();
    for (;;) {
        if (QFileInfo(pfad).isDir())
            return pfad;
        if (uhr.elapsed() > umgebung().warteMs)
            return QString();
        // At least 1 ms: a pause of 0 would keep the processor busy, and a negative one would
        // become a huge number in the conversion to ulong.
        QThread::msleep(ulong(qMax(umgebung().pauseMs, 1)));
    }
}

void KorrigiereSemaDatei(const QString &ordner, const QString &alterName,
                         const QString &neuerName)
{
    // On a file system that ignores letter case both names would mean one file: the new name would
    // be found to exist and the old one removed, and with it the only semaphore file.
    if (alterName.compare(neuerName, Qt::CaseInsensitive) == 0)
        return;
    const QDir dir(ordner);
    const QString alt = dir.filePath(alterName);
    const QString neu = dir.filePath(neuerName);
    if (!QFileInfo::exists(alt))
        return;
    // If both exist, the file with the current name wins and the content of the old one is
    // dropped.
    const bool ok = QFileInfo::exists(neu) ? QFile::remove(alt) : QFile::rename(alt, neu);
    if (!ok)
        Debug::SchreibeDebug(QStringLiteral("Semaphoren-Datei nicht umbenannt: ") + alt);
}

// The order matters: mount, find the semaphore file, copy the database in, judge the semaphore,
// mark it. Refusals end in erzwingeEnde and leave the semaphore file unwritten, so another
// computer's mark survives.
void TesteSemaphore()
{
    gehalten.reset();
    SemaDatei::Werte w;
    if (!LeseSemaPref(w))
        return;
    StarteApp(w.mount);
    QString semaDatei;
    const QString ordner = semaOrdnerNachWarten(w);
    if (!ordner.isEmpty()) {
        // Before the search below, so that a file still under the old name is found under the
        // current one.
        KorrigiereSemaDatei(ordner, StringUtils::ErsetzeText(GlobaleDaten::SemaDateiName()),
                            GlobaleDaten::SemaDateiServer());
        semaDatei = semaDateiIn(ordner);
    }
    if (semaDatei.isEmpty() || !QFileInfo(semaDatei).isFile()) {
        // If the user starts anyway, the run goes on without a mark, and "gehalten" stays empty.
        frageStarten(StringUtils::ErsetzeText(ResFehlerSema()));
        return;
    }
    if (!DBAktualisieren(w.datenbankOrdner))
        return;
    const std::optional<QByteArray> vorher = lies(semaDatei);
    if (vorher) {
        const Semaphore s = AusText(*vorher);
        // A mark left by this same computer, for instance after a crash, does not lock it out;
        // both checks below apply to other computers.
        if (!istEigen(s.kennung)) {
            if (w.letztAktiv
                && !frageStarten(StringUtils::ErsetzeText(ResLetztText(), kurz(s.datum),
                                                          kurz(s.uhrzeit), kurz(s.benutzer))))
                return;
            // Refuses when the other computer wrote its semaphore more than 360 s after the local
            // file was last changed, or still has it in use. With the local file at 10:00:00, a
            // release at 10:05:00 passes, one at 10:07:00 is refused. The time is read after the
            // copy-in, so a freshly fetched file counts.
            if (GetDBZeit() + 360 < double(s.zeit) || s.inBenutzung) {
                const QString text = w.benutzer.isEmpty()
                    ? StringUtils::ErsetzeText(ResFehlerAndereOhne())
                    : StringUtils::ErsetzeText(ResFehlerAndereMit(), kurz(s.benutzer));
                Hooks::Message(text);
                erzwingeEnde();
                return;
            }
        }
    }
    // A failed write is reported, but the start goes on. The state is noted only after success,
    // because otherwise there is no mark of this run to take back.
    if (SchreibeDaten(semaDatei, true, w.benutzer))
        merkeStand(semaDatei, vorher);
    else
        Hooks::Message(StringUtils::ErsetzeText(ResSchreibeFehler(), w.semaOrdner));
    StarteApp(w.eject);
}

// When the folder is missing or the copy-out fails, the semaphore file is left as it is, so it
// keeps saying "in use" and other computers are refused rather than given an older database.
void SchreibeSemaphore()
{
    // From here on a forced quit must not put the old semaphore back over what is written below.
    gehalten.reset();
    SemaDatei::Werte w;
    if (!LeseSemaPref(w))
        return;
    StarteApp(w.mount);
    const QString ordner = semaOrdnerNachWarten(w);
    if (ordner.isEmpty()) {
        Hooks::Message(StringUtils::ErsetzeText(ResSchreibeFehler(), w.semaOrdner));
    } else if (DBSichern(w.datenbankOrdner)) {
        // Released only once the server holds this computer's changes.
        if (SchreibeDaten(semaDateiIn(ordner), false, w.benutzer))
            Debug::SchreibeDebug(QStringLiteral("Semaphoren-Preference geschrieben"));
        else
            Hooks::Message(StringUtils::ErsetzeText(ResSchreibeFehler(), w.semaOrdner));
    }
    StarteApp(w.eject);
}

// Does nothing unless TesteSemaphore has set a mark in this run.
void GibSemaphoreFrei()
{
    if (!gehalten)
        return;
    // Copied and cleared at once, so that a second call does nothing, even when the steps below
    // fail.
    const Gehalten g = *gehalten;
    gehalten.reset();
    if (!unveraendert(g)) {
        Debug::SchreibeDebug(QStringLiteral("Semaphore bleibt belegt: Datenbank geändert"));
        return;
    }
    SemaDatei::Werte w;
    if (!LeseSemaPref(w))
        return;
    StarteApp(w.mount);
    if (!semaOrdnerNachWarten(w).isEmpty()) {
        bool ok = false;
        if (g.vorher) {
            // The bytes go back exactly as found, with the other computer's identity and time, so
            // that the next start judges them as if this run had not happened.
            QSaveFile f(g.semaDatei);
            ok = f.open(QIODevice::WriteOnly) && f.write(*g.vorher) == g.vorher->size()
                && Datei::Festschreiben(f);
        } else {
            ok = QFile::remove(g.semaDatei);
        }
        Debug::SchreibeDebug(ok ? QStringLiteral("Semaphore zurückgesetzt")
                                : QStringLiteral("Semaphore nicht zurückgesetzt"));
    }
    StarteApp(w.eject);
}

// ---- Identity --------------------------------------------------------------------------------

QString Kennung(const QList<Schnittstelle> &schnittstellen, const QString &maschinenId)
{
    for (const Schnittstelle &s : schnittstellen) {
        if (s.loopback)
            continue;
        // The separators are removed for the test alone: "00:00:00:00:00:00" becomes twelve zeros
        // and is skipped, while "00:1a:2b:3c:4d:5e" is returned as "00:1A:2B:3C:4D:5E", separators
        // included.
        QString ziffern = s.hardware;
        ziffern.remove(QLatin1Char(':')).remove(QLatin1Char('-'));
        const bool nullen = ziffern.isEmpty()
            || std::all_of(ziffern.cbegin(), ziffern.cend(),
                           [](QChar c) { return c == QLatin1Char('0'); });
        if (!nullen)
            return s.hardware.toUpper();
    }
    return maschinenId;
}

// Gathers the system's data and leaves the choice to Kennung, which can thus be tested with
// made-up interfaces.
QString GetMacAdress()
{
    QList<Schnittstelle> liste;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces())
        liste.append({i.hardwareAddress(), i.flags().testFlag(QNetworkInterface::IsLoopBack)});
    return Kennung(liste, QString::fromLatin1(QSysInfo::machineUniqueId()));
}

// The first interface may be the loopback with an address of zeros, which other computers can have
// as well. That is why istEigen accepts this form only until the marker file exists.
QString AlteKennung()
{
    const QList<QNetworkInterface> alle = QNetworkInterface::allInterfaces();
    return alle.isEmpty() ? QString() : alle.first().hardwareAddress();
}

// ---- Texts -----------------------------------------------------------------------------------

QString ResFehlerSema(const QString &)
{
    // The English text is also the key for finding the translation, here and in the texts below;
    // changing a single letter loses the translations made for it. Callers pass texts containing
    // "^P" through ErsetzeText.
    return QCoreApplication::translate("ServerSemaphore",
                                       "The semaphore file was not found.\n\nIt is not shure if "
                                       "the database is acutal. Start ^P nevertheless?",
                                       "ResFehlerSema");
}

QString ResStarten(const QString &)
{
    // The first button in frageStarten, whose answer 0 means going on.
    return QCoreApplication::translate("ServerSemaphore", "Start", "ResStarten");
}

QString ResLetztText(const QString &)
{
    // "^1" is the date, "^2" the time and "^3" the user, in the order in which TesteSemaphore
    // passes them.
    return QCoreApplication::translate("ServerSemaphore",
                                       "The database was last used on ^1 ^2 by ^3.\n\nIf this "
                                       "is not correct, you can end ^P now.",
                                       "ResLetztText");
}

QString ResFehlerAndereMit(const QString &)
{
    // "^1", the user named in the semaphore file, appears twice. TesteSemaphore chooses between
    // this text and the one without a name by whether a user is set in this computer's own
    // settings.
    return QCoreApplication::translate(
        "ServerSemaphore",
        "The database was last used by ^1. It is either still in use by ^1 or has not been "
        "updated on this computer yet.\n\nPlease close or update it there first. Then you can "
        "start ^P again.",
        "ResFehlerAndereMit");
}

QString ResFehlerAndereOhne(const QString &)
{
    return QCoreApplication::translate(
        "ServerSemaphore",
        "The database was last used on another computer. It is either still in use there or has "
        "not been updated on this computer yet.\n\nPlease close or update it there first. Then "
        "you can start ^P again.",
        "ResFehlerAndereOhne");
}

QString ResSchreibeFehler(const QString &)
{
    // The callers fill "^1" with the semaphore folder from the settings.
    return QCoreApplication::translate("ServerSemaphore",
                                       "The semaphore file  ^1  could not be created.",
                                       "ResSchreibeFehler");
}

QString ResAktualisiereDB(const QString &)
{
    return QCoreApplication::translate("ServerSemaphore", "Update database file...",
                                       "ResAktualisiereDB");
}

QString ResFehlerDBDateiNichtAufServer(const QString &)
{
    // Shown by frageStarten with the buttons for starting and quitting, so it is answered like a
    // question.
    return QCoreApplication::translate("ServerSemaphore",
                                       "The database is not available on the server.",
                                       "ResFehlerDBDateiNichtAufServer");
}

QString ResSichereDB(const QString &)
{
    return QCoreApplication::translate("ServerSemaphore", "Save database file...",
                                       "ResSichereDB");
}

QString ResFehlerDBDateiNichtServer(const QString &)
{
    return QCoreApplication::translate(
        "ServerSemaphore", "It was not possible to copy the database file to the server.",
        "ResFehlerDBDateiNichtServer");
}

} // namespace ServerSemaphore
