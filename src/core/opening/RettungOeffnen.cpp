// The rescue of a damaged file as the run uses it: the read-only run over a readable copy, and
// the new database to go on with.

#include "core/opening/RettungOeffnen.h"

#include "core/dbbase/Schreibschutz.h"
#include "core/opening/DBAktualisierenPruefung.h"
#include "core/opening/DBWechsel.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/rescue/Auflistung.h"
#include "core/rescue/Rettung.h"
#include "core/rescue/RettungsOrdner.h"
#include "core/rescue/SchreibschutzLuecken.h"
#include "core/schema/DBAnlegen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"
#include "framework/Werkstatt.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTimer>

#include <chrono>
#include <optional>

namespace Rettung {

namespace {

// What a connection to a rescued file keeps until it closes: a lock, the damaged file's
// connection (whose work may still be on the stack when the new one takes its place) and the
// folder of a copy that goes with it.
struct Nachlass
{
    Nachlass(std::shared_ptr<void> s, gb::DatenbankPtr a,
             std::unique_ptr<RettungsOrdner::Ordner> o = {})
        : sperre(std::move(s))
        , alt(std::move(a))
        , ordner(std::move(o))
    {
    }
    Nachlass(const Nachlass &) = delete;
    Nachlass &operator=(const Nachlass &) = delete;

    std::shared_ptr<void> sperre;
    gb::DatenbankPtr alt;
    std::unique_ptr<RettungsOrdner::Ordner> ordner; // removed when it goes

    ~Nachlass()
    {
        if (alt)
            alt->Close();
    }
};

QString nativ(const QString &pfad)
{
    return QDir::toNativeSeparators(pfad);
}

// The report: what the new file holds and what could not be read.
void melde(const QString &kopf, const Bericht &b)
{
    const QString text = Programm::MitName(
        kopf + QStringLiteral("\r\r")
        + StringUtils::ErsetzeText(ResEnthaelt(), QString::number(b.modelle),
                                   QString::number(b.eintraege), QString::number(b.ersatzteile),
                                   QString::number(b.bilder), QString()));
    const QString fehlend = Fehlend(b);
    Debug::SchreibeDebug(QStringLiteral("Rettung: ") + fehlend);
    Auflistung::Melde(text, b.AllesGelesen() ? QStringList() : fehlend.split(QLatin1Char('\r')));
}

// The rescue, on a workshop of its own while this thread runs its event loop: the progress
// window shows how far it is, and its Cancel (Escape, closing it) stops it, as a quit asked for
// meanwhile does. It is waited for in every case; stopped, it has made nothing.
Bericht rette(const QString &quelle, const QString &ziel, Zweck zweck)
{
    const auto stand = std::make_shared<Stand>();
    QEventLoop schleife;
    Fortschritt::Sichtbar fenster([stand] { stand->Halt(); });
    Fortschritt::Fortschritt().SetzeStart(Programm::MitName(ResFortschritt()), 1000);
    QTimer takt;
    takt.setInterval(50);
    QObject::connect(&takt, &QTimer::timeout, &schleife, [stand] {
        if (Hooks::QuitRequested())
            stand->Halt();
        Fortschritt::Fortschritt().SetzeAktWert(stand->Promille());
    });
    std::optional<Bericht> bericht;
    QString fehler;
    bool fertig = false;
    gb::Werkstatt werkstatt({QStringLiteral("rescue"), 1, 0, {}});
    gb::Folge folge = werkstatt
                          .Stelle([stand, quelle, ziel, zweck] {
                              return Rette(quelle, ziel, stand.get(), zweck);
                          })
                          .Dann(&schleife, [&](std::optional<Bericht> b, const QString &f) {
                              bericht = std::move(b);
                              fehler = f;
                              fertig = true;
                              schleife.quit();
                          });
    takt.start();
    if (!fertig)
        schleife.exec();
    if (!fertig) {
        // The run's quit ends every event loop at once and lets no new one run: the rescue is
        // stopped and waited for here.
        stand->Halt();
        while (!folge.Warte(std::chrono::seconds(1))) { }
    }
    takt.stop();
    // The bar ends where the work ended, not at the last value the timer saw.
    Fortschritt::Fortschritt().SetzeAktWert(stand->Promille());
    if (!bericht) {
        // It ended without a report (it threw): nothing of it stays.
        Entferne(ziel);
        Bericht b;
        b.fehler = ResNichtGeschrieben();
        b.details = fehler;
        return b;
    }
    if (stand->Angehalten() && !bericht->angehalten) {
        // Asked to stop just as it ended: what it made goes all the same.
        Entferne(ziel);
        bericht = Bericht();
        bericht->angehalten = true;
    }
    if (bericht->angehalten)
        // The run's quit may have stopped it by its Cancel as well as by itself.
        Debug::SchreibeDebug((Hooks::QuitRequested()
                                  ? QStringLiteral("Rettung beim Beenden angehalten: ")
                                  : QStringLiteral("Rettung angehalten: "))
                             + nativ(quelle));
    return std::move(*bericht);
}

void meldeFehler(const Bericht &b)
{
    Debug::SchreibeDebug(QStringLiteral("Rettung gescheitert: ") + b.fehler + QStringLiteral(": ")
                         + b.details);
    Hooks::Message(Programm::MitName(b.fehler), b.details);
}

} // namespace

Weiter NurLesen(const gb::DatenbankPtr &alt, const QString &pfad, const DBSperre::Sperre &sperre)
{
    alt->NurLesen();
    const QString quelle = alt->Pfad();
    const auto direkt = [&](const QString &warum, const QString &details) {
        Hooks::Message(
            Programm::MitName(StringUtils::ErsetzeText(ResKeineKopie(), nativ(pfad), warum)),
            details);
        return Weiter {alt, pfad};
    };
    QString warum;
    std::unique_ptr<RettungsOrdner::Ordner> ordner = RettungsOrdner::Neu(warum);
    if (!ordner)
        return direkt(ResNichtGeschrieben(), warum);
    const qint64 frei = QStorageInfo(ordner->Pfad()).bytesAvailable();
    if (frei >= 0 && frei < QFileInfo(quelle).size())
        return direkt(ResKeinPlatz(), nativ(ordner->Pfad()));
    const QString kopie = QDir(ordner->Pfad()).filePath(QFileInfo(quelle).fileName());
    const Bericht b = rette(quelle, kopie, Zweck::Kopie);
    // Stopped, or the run quits: the folder goes, and nothing is told.
    if (b.angehalten || Hooks::QuitRequested())
        return {};
    if (!b.ok)
        return direkt(b.fehler, b.details);
    gb::DatenbankPtr lesbar;
    try {
        lesbar = gb::Datenbank::OeffneSQLiteLesend(kopie);
    } catch (const gb::DBFehler &e) {
        return direkt(ResNichtGeschrieben(), e.message());
    }
    lesbar->HalteSperre(std::make_shared<Nachlass>(sperre, alt, std::move(ordner)));
    Schreibschutz::SetzeAusgelassen(lesbar, b.mangelJeModell, b.modelleFehlend);
    melde(ResNurLesenKopie().replace(QStringLiteral("^1"), nativ(pfad)), b);
    return {lesbar, pfad};
}

Weiter InNeueDatei(const QString &beschaedigt, const gb::DatenbankPtr &alt)
{
    const QFileInfo fi(beschaedigt);
    FileTypes::Initialize();
    const QString ziel
        = Hooks::SaveFile(ResDialogTitel(), fi.absolutePath(),
                          ResDateiName().replace(QStringLiteral("^1"), fi.completeBaseName())
                              + QStringLiteral(".") + fi.suffix(),
                          FileTypes::DialogFilter(QStringLiteral("Datenbank")));
    if (ziel.isEmpty())
        return {};
    // Neither the damaged file nor the one open may be replaced.
    if (DBAnlegen::IstOffeneDatei(ziel)
        || QFileInfo(ziel).absoluteFilePath() == fi.absoluteFilePath()) {
        Hooks::Message(DBAnlegen::ResOffeneDB());
        return {};
    }
    const std::optional<DBSperre::Sperre> sperre = DBSperre::Nimm(ziel);
    if (!sperre) {
        Hooks::Message(DBSperre::ResInBenutzung().replace(QStringLiteral("^1"), nativ(ziel)));
        return {};
    }
    // Made in a folder of its own beside the chosen name, which it takes once it is complete
    // and checked; a run killed before leaves the folder to the next start.
    QString warum;
    const std::unique_ptr<RettungsOrdner::Ordner> ordner = RettungsOrdner::NeuBei(ziel, warum);
    const QString neu
        = ordner ? QDir(ordner->Pfad()).filePath(QStringLiteral("neu.rsd")) : QString();
    Bericht b;
    if (!ordner) {
        b.fehler = ResNichtGeschrieben();
        b.details = nativ(QFileInfo(ziel).absolutePath()) + QStringLiteral(": ") + warum;
    } else {
        b = rette(alt ? alt->Pfad() : beschaedigt, neu, Zweck::Datenbank);
    }
    // Stopped, or the run quits: nothing stays, and nothing is told.
    if (b.angehalten || Hooks::QuitRequested()) {
        if (b.ok)
            Entferne(neu);
        return {};
    }
    if (!b.ok) {
        meldeFehler(b);
        return {};
    }
    // The start's own checks; the new file is sound, so they write its stamp at most.
    auto seiten = DBAktualisieren::Seiten::Ungelesen;
    if (!DBAktualisieren::Versionspruefung(neu, &seiten) || !DBAnlegen::Ersetze(neu, ziel)) {
        Entferne(neu);
        if (!DBWechsel::Beendet()) {
            b.fehler = ResNichtGeschrieben();
            b.ok = false;
            meldeFehler(b);
        }
        return {};
    }
    // The file has taken the name: the same lock now holds it.
    DBSperre::Nimm(ziel);
    gb::DatenbankPtr db;
    try {
        db = gb::Datenbank::OeffneSQLite(ziel, false);
    } catch (const gb::DBFehler &e) {
        b.fehler = ResNichtGeschrieben();
        b.details = e.message();
        meldeFehler(b);
        return {};
    }
    db->HalteSperre(std::make_shared<Nachlass>(*sperre, alt));
    const QString pfad = nativ(QFileInfo(ziel).absoluteFilePath());
    melde(StringUtils::ErsetzeText(ResGerettet(), nativ(beschaedigt), pfad), b);
    return {db, pfad};
}

void NeueDatenbank()
{
    const gb::DatenbankPtr offen = GlobaleDaten::OffeneDatenbank();
    // Nothing typed can be saved in the read-only run, but the editors still ask before they go.
    if (!Schreibschutz::Aktiv() || !offen || !DBWechsel::FensterFreigeben())
        return;
    // The damaged file is read again; a journal beside it is played into a copy of its own.
    const Weiter w = InNeueDatei(GlobaleDaten::DatenbankPfad);
    if (!w.db)
        return;
    const DBWechsel::Oberflaeche &o = DBWechsel::AktuelleOberflaeche();
    if (o.FensterSchliessen)
        o.FensterSchliessen();
    GlobaleDaten::SetzeOffeneDatenbank(w.db);
    GlobaleDaten::DatenbankPfad = w.pfad;
    GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
    Voreinstellungen::Speichern();
    offen->Close();
    DBWechsel::NachWechsel();
    Schreibschutz::Gewechselt();
    if (!DBWechsel::Beendet() && o.Aktualisiere)
        o.Aktualisiere();
}

// ---- Texts -----------------------------------------------------------------------------------

QString ResNurLesenKopie(const QString &)
{
    return QCoreApplication::translate(
        "Rettung",
        "^P shows what can still be read of the damaged database ^1, read-only: nothing is "
        "written into it. File > Rescue to a New Database... makes a database of it to go on "
        "with.",
        "ResNurLesenKopie");
}

QString ResKeineKopie(const QString &)
{
    return QCoreApplication::translate(
        "Rettung",
        "^P could not read the damaged database ^1 into a copy: ^2\r\rIt is opened read-only as "
        "it is, and what cannot be read is named where it is met.",
        "ResKeineKopie");
}

QString ResKeinPlatz(const QString &)
{
    return QCoreApplication::translate(
        "Rettung", "there is not enough free space in the temporary folder.", "ResKeinPlatz");
}

QString ResGerettet(const QString &)
{
    return QCoreApplication::translate(
        "Rettung",
        "^P has read what can still be read of the damaged database ^1 into the new database ^2 "
        "and goes on with it. The damaged file is as it was.",
        "ResGerettet");
}

QString ResDialogTitel(const QString &)
{
    return QCoreApplication::translate("Rettung", "Rescue to a New Database", "ResDialogTitel");
}

QString ResDateiName(const QString &)
{
    return QCoreApplication::translate("Rettung", "^1 (rescued)", "ResDateiName");
}

} // namespace Rettung
