#include "core/opening/DBPruefung.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/opening/DBAktualisierenPruefung.h"
#include "core/opening/DBWechsel.h"
#include "core/opening/RettungOeffnen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Festschreiben.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"
#include "framework/Uhr.h"
#include "framework/Werkstatt.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

#include <sys/stat.h>

namespace DBPruefung {

namespace {

int fragt = 0;

// What the check of a file found.
struct Pruefung
{
    Befund befund = Befund::Ungeprueft;
    QString text;
};

// The reading connection of a running check, through which its owner interrupts it.
struct Leser
{
    std::mutex m;
    gb::Datenbank *db = nullptr;
    bool abbrechen = false;
};

Pruefung pruefeLesend(gb::Datenbank *db, Leser &leser)
{
    Pruefung p {Befund::Ungeprueft, QStringLiteral("no connection")};
    {
        const std::lock_guard<std::mutex> l(leser.m);
        if (!db || leser.abbrechen)
            return p;
        leser.db = db;
    }
    p.befund = Pruefe(*db, &p.text, [&leser] {
        const std::lock_guard<std::mutex> l(leser.m);
        return !leser.abbrechen;
    });
    const std::lock_guard<std::mutex> l(leser.m);
    leser.db = nullptr;
    return p;
}

// A check running on a worker, over the read-only connection that worker opens. Its owner
// waits for it, or stops it.
class Lauf
{
public:
    Lauf(const QString &datei, DBSperre::Sperre sperre)
        // The lock stays while the worker reads: letting it go closes a descriptor of the
        // file, which would drop the reading connection's own locks.
        : m_sperre(std::move(sperre))
        , m_leser(std::make_shared<Leser>())
        , m_werkstatt({QStringLiteral("Pruefung"), 1, 0, datei})
    {
    }
    ~Lauf()
    {
        {
            const std::lock_guard<std::mutex> l(m_leser->m);
            m_leser->abbrechen = true;
            if (m_leser->db)
                m_leser->db->Unterbrich();
        }
        m_werkstatt.Abbrechen();
    }
    Lauf(const Lauf &) = delete;
    Lauf &operator=(const Lauf &) = delete;

    // The verdict reaches the main thread as soon as it is idle and is decided there, unless a
    // write came first: the writes go on, or the damage is told.
    static void Starte(const std::shared_ptr<Lauf> &lauf, std::weak_ptr<gb::Datenbank> ziel)
    {
        auto pruefung = lauf->m_werkstatt.Stelle(
            [leser = lauf->m_leser](gb::Datenbank *db) { return pruefeLesend(db, *leser); });
        auto verdikt = [w = std::weak_ptr<Lauf>(lauf),
                        ziel = std::move(ziel)](std::optional<Pruefung> p, const QString &fehler) {
            const std::shared_ptr<Lauf> l = w.lock();
            if (!l)
                return;
            l->m_pruefung = p ? std::move(*p) : Pruefung {Befund::Ungeprueft, fehler};
            if (const gb::DatenbankPtr db = ziel.lock(); db && db->IsOpen())
                db->Entscheide();
        };
        lauf->m_folge = std::move(pruefung).Dann(QCoreApplication::instance(), std::move(verdikt));
    }
    // Whether the verdict has come, waiting for it as long as zeit: its continuation has then
    // run, here or further up.
    bool Warte(std::chrono::milliseconds zeit) { return m_folge.Warte(zeit); }
    const Pruefung &Ergebnis() const { return m_pruefung; }

private:
    DBSperre::Sperre m_sperre;
    std::shared_ptr<Leser> m_leser;
    Pruefung m_pruefung;
    gb::Folge m_folge;
    gb::Werkstatt m_werkstatt;
};

// The files this program let go of sound, each as it left it: one line each, its mark, its
// path, when it was last read whole and found sound (seconds since 1970, UTC) and how often it
// was opened since without being read. A line of an older version has neither: its file is
// read at its next opening.
QString abdruckListe()
{
    if (GlobaleDaten::PrefOrdner.isEmpty())
        return QString();
    return QDir(GlobaleDaten::PrefOrdner)
        .filePath(StringUtils::GetProgName() + QStringLiteral(".checked"));
}

std::mutex &abdruckSperre()
{
    static std::mutex m;
    return m;
}

QStringList abdruckZeilen(const QString &liste)
{
    QFile f(liste);
    if (liste.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The last read of a file that found it sound, and the openings since that did not read it.
struct Gelesen
{
    qint64 wann = 0;
    int ohneLesen = 0;
};

Gelesen jetztGelesen()
{
    return {Uhr::Jetzt().toSecsSinceEpoch(), 0};
}

// Damage that leaves the file system's record of a file as it was (a disk that returns other
// bytes without an error, an image restored under a mounted file system) is found only by
// reading the file: a file is read whole again once its last such read is a week old, and at
// the latest at its tenth opening after it.
constexpr qint64 LesenNachSekunden = 7 * 24 * 3600;
constexpr int OhneLesenHoechstens = 9;

// A file that need not be read at this opening: as this program left it at the end of a run,
// and last read and found sound recently enough. What this opening counts for it then;
// nullopt when it is to be read.
std::optional<Gelesen> ohneLesen(const QString &datei)
{
    const QString a = Abdruck(datei);
    if (a.isEmpty())
        return std::nullopt;
    const std::lock_guard<std::mutex> l(abdruckSperre());
    for (const QString &z : abdruckZeilen(abdruckListe())) {
        const QStringList teile = z.split(QLatin1Char('\t'));
        if (teile.value(0) != a)
            continue;
        // Counted from the end: a path may hold a tab.
        bool ok1 = false, ok2 = false;
        const Gelesen g {teile.size() >= 4 ? teile.at(teile.size() - 2).toLongLong(&ok1) : 0,
                         teile.size() >= 4 ? teile.last().toInt(&ok2) : 0};
        const qint64 alter = Uhr::Jetzt().toSecsSinceEpoch() - g.wann;
        // A clock set back may not put the read off either.
        if (!ok1 || !ok2 || alter < 0 || alter >= LesenNachSekunden
            || g.ohneLesen >= OhneLesenHoechstens)
            return std::nullopt;
        return Gelesen {g.wann, g.ohneLesen + 1};
    }
    return std::nullopt;
}

void merke(const QString &liste, const QString &datei, const Gelesen &gelesen)
{
    const QString a = Abdruck(datei);
    if (liste.isEmpty() || a.isEmpty())
        return;
    const std::lock_guard<std::mutex> l(abdruckSperre());
    // One line a file (device and inode), the newest last, the last few files only.
    const QString datei_ = a.section(QLatin1Char(' '), 0, 1) + QLatin1Char(' ');
    QStringList zeilen = abdruckZeilen(liste);
    zeilen.removeIf([&](const QString &z) { return z.startsWith(datei_); });
    zeilen << QStringList {a, QDir::toNativeSeparators(datei), QString::number(gelesen.wann),
                           QString::number(gelesen.ohneLesen)}
                  .join(QLatin1Char('\t'));
    while (zeilen.size() > 32)
        zeilen.removeFirst();
    QSaveFile f(liste);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(zeilen.join(QLatin1Char('\n')).toUtf8() + '\n');
    Datei::Festschreiben(f);
}

// The file is sound as this process holds it: when it lets go of it, it is noted as it is
// then (this run's own writes included), with the last read that found it sound, so that the
// next run need not read it again before that read is due.
void alsHeil(const QString &datei, const DBSperre::Sperre &sperre, const Gelesen &gelesen)
{
    static std::vector<std::pair<std::weak_ptr<DBSperre::Halter>, std::shared_ptr<Gelesen>>>
        gemerkt;
    if (!sperre || datei.isEmpty())
        return;
    std::erase_if(gemerkt, [](const auto &g) { return g.first.expired(); });
    for (const auto &[w, g] : gemerkt) {
        if (w.lock() == sperre) {
            // Read again while it is held: the newer read counts.
            if (gelesen.wann >= g->wann)
                *g = gelesen;
            return;
        }
    }
    auto g = std::make_shared<Gelesen>(gelesen);
    gemerkt.emplace_back(sperre, g);
    DBSperre::BeimLoslassen(sperre,
                            [liste = abdruckListe(), datei, g] { merke(liste, datei, *g); });
}

// What the user chose for the damaged file of db, for the run: another connection takes the open
// one's place. This one stays with it: the statement that asked may still be running on it.
void uebernimm(const gb::DatenbankPtr &db, const Rettung::Weiter &w)
{
    if (!w.db || w.db == db || GlobaleDaten::OffeneDatenbank() != db)
        return;
    GlobaleDaten::SetzeOffeneDatenbank(w.db);
    if (w.pfad != GlobaleDaten::DatenbankPfad) {
        GlobaleDaten::DatenbankPfad = w.pfad;
        Voreinstellungen::Speichern();
    }
    DBWechsel::NachWechsel();
    Schreibschutz::Gewechselt();
    // The windows read the new one once the work that met the damage has returned; the rows
    // beside the window's thread, which held it a quarter of a second on 100,000 models just
    // after the rescue's message.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            const DBWechsel::Oberflaeche &o = DBWechsel::AktuelleOberflaeche();
            const auto &aktualisiere
                = o.AktualisiereNebenher ? o.AktualisiereNebenher : o.Aktualisiere;
            if (aktualisiere && !DBWechsel::Beendet())
                aktualisiere();
        },
        Qt::QueuedConnection);
}

// The hold's decision: waits for the check (a statement that writes is on its way), then lets
// the writes go, or tells of the damage.
void entscheide(const gb::DatenbankPtr &db, Lauf &lauf, const DBSperre::Sperre &sperre)
{
    using namespace std::chrono_literals;
    if (!lauf.Warte(0ms)) {
        Fortschritt::Sichtbar fenster;
        Fortschritt::Fortschritt().SetzeStart(ResPruefeFortschritt(), 0);
        // The windows' events run while the file is read, the thread idle in between: it looks
        // for the verdict every 10 ms. Waiting for it 100 ms at a time held the thread so long.
        QEventLoop schleife;
        QTimer takt;
        takt.setInterval(10);
        QObject::connect(&takt, &QTimer::timeout, &schleife, [&] {
            if (lauf.Warte(0ms))
                schleife.quit();
            else
                Fortschritt::Fortschritt().Bewege();
        });
        takt.start();
        schleife.exec();
        // The run's quit ends every event loop at once and lets no new one run.
        while (!lauf.Warte(10ms))
            Fortschritt::Fortschritt().Bewege();
    }
    // Decided meanwhile, by the verdict's continuation or by a statement of the events that
    // the progress window let run.
    if (!db->SchreibenGehalten())
        return;
    const QString text = lauf.Ergebnis().text;
    const Befund befund = lauf.Ergebnis().befund;
    if (befund == Befund::Beschaedigt)
        db->NurLesen();
    // Before the question, whose own events may come here again.
    db->GibSchreibenFrei();
    if (befund == Befund::Ungeprueft)
        Debug::SchreibeDebug(QStringLiteral("Datenbank nicht geprüft: ") + text);
    if (befund == Befund::Heil)
        alsHeil(db->Pfad(), sperre, jetztGelesen());
    if (befund != Befund::Beschaedigt) {
        // What waited for the verdict may start now.
        if (GlobaleDaten::OffeneDatenbank() == db)
            Schreibschutz::Gewechselt();
        return;
    }
    const bool offen = GlobaleDaten::OffeneDatenbank() == db;
    uebernimm(db, Beschaedigt(db, offen ? GlobaleDaten::DatenbankPfad : db->Pfad(), text, sperre));
}

QString nativ(const QString &pfad)
{
    return QDir::toNativeSeparators(pfad);
}

} // namespace

QString Abdruck(const QString &datei)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(datei).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QString();
    return QStringLiteral("%1 %2 %3 %4.%5 %6.%7")
        .arg(quint64(st.st_dev))
        .arg(quint64(st.st_ino))
        .arg(qint64(st.st_size))
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec))
        .arg(qint64(st.st_ctim.tv_sec))
        .arg(qint64(st.st_ctim.tv_nsec));
}

Befund Pruefe(gb::Datenbank &db, QString *text, const std::function<bool()> &weiter)
{
    // The tables against their indexes beside the library's read of every page, on a connection
    // of their own: each costs about as much as the other. Once the pages are found damaged,
    // the comparison need not end.
    struct Vergleich
    {
        Befund befund = Befund::Ungeprueft;
        QString text;
        bool hier = false; // its job got no connection
    };
    auto genug = std::make_shared<std::atomic<bool>>(false);
    const std::function<bool()> geht
        = [genug, weiter] { return !genug->load() && (!weiter || weiter()); };
    gb::Werkstatt werkstatt({QStringLiteral("Pruefung der Indexe"), 1, 0, db.Pfad()});
    gb::Zusage<Vergleich> indexe = werkstatt.Stelle([geht](gb::Datenbank *lesend) {
        Vergleich v;
        v.hier = !lesend;
        if (lesend)
            v.befund = PruefeIndexe(*lesend, &v.text, geht);
        return v;
    });

    QString erste;
    Befund befund = Befund::Heil;
    try {
        gb::RowSet rs = db.SQLSelect(QStringLiteral("PRAGMA quick_check"));
        if (rs.AfterLastRow())
            befund = Befund::Beschaedigt;
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            const QString zeile = rs.Value(0).toString();
            if (zeile.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0) {
                if (erste.isEmpty())
                    erste = zeile;
                befund = Befund::Beschaedigt;
            }
        }
        rs.Close();
    } catch (const gb::DBFehler &e) {
        befund = Dialekt::IstSchaden(e.code()) ? Befund::Beschaedigt : Befund::Ungeprueft;
        erste = e.message();
    }
    if (befund != Befund::Heil) {
        genug->store(true);
        Debug::SchreibeDebug(QStringLiteral("quick_check: ") + erste);
    }
    std::optional<Vergleich> v = indexe.Hole();
    if (befund == Befund::Heil) {
        if (!v || v->hier) {
            v = Vergleich();
            v->befund = PruefeIndexe(db, &v->text, geht);
        }
        befund = v->befund;
        erste = v->text;
    }
    if (text)
        *text = erste;
    return befund;
}

bool VorDemUmbau()
{
    const gb::DatenbankPtr db = GlobaleDaten::OffeneDatenbank();
    if (!db || !db->IsOpen() || !Dialekt::IstDatei(*db))
        return false;
    if (Schreibschutz::Aktiv())
        return true;
    // A check still running decides first, as before any write.
    db->Entscheide();
    if (Schreibschutz::Aktiv() || GlobaleDaten::OffeneDatenbank() != db)
        return true;
    QString text;
    {
        Fortschritt::Sichtbar fenster;
        Fortschritt::Fortschritt().SetzeStart(ResPruefeFortschritt(), 0);
        if (Pruefe(*db, &text) != Befund::Beschaedigt)
            return false;
    }
    db->NurLesen();
    // The connection keeps the file's lock while its copy or the new database lives.
    uebernimm(db, Beschaedigt(db, GlobaleDaten::DatenbankPfad, text, {}));
    return true;
}

Befund PruefeDatei(const QString &datei, QString *text)
{
    try {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(datei);
        const Befund befund = Pruefe(*db, text);
        db->Close();
        return befund;
    } catch (const gb::DBFehler &e) {
        if (text)
            *text = e.message();
        return Dialekt::IstSchaden(e.code()) ? Befund::Beschaedigt : Befund::Ungeprueft;
    }
}

void Begleite(const gb::DatenbankPtr &db, const DBSperre::Sperre &sperre)
{
    if (!db || db->Pfad().isEmpty())
        return;
    auto lauf = std::make_shared<Lauf>(db->Pfad(), sperre);
    Lauf::Starte(lauf, db);
    db->HalteSchreiben([lauf, sperre, w = std::weak_ptr<gb::Datenbank>(db)](gb::Datenbank &) {
        if (const gb::DatenbankPtr d = w.lock())
            entscheide(d, *lauf, sperre);
    });
}

bool Uebernimm(gb::DatenbankPtr &db, QString &pfad, DBAktualisieren::Seiten seiten,
               const DBSperre::Sperre &sperre)
{
    switch (seiten) {
    case DBAktualisieren::Seiten::Ungelesen:
        // Left sound by the last run and changed by nobody since: nothing to read yet.
        if (const std::optional<Gelesen> g = ohneLesen(db->Pfad()))
            alsHeil(db->Pfad(), sperre, *g);
        else
            Begleite(db, sperre);
        return true;
    case DBAktualisieren::Seiten::Heil:
        alsHeil(db->Pfad(), sperre, jetztGelesen());
        return true;
    case DBAktualisieren::Seiten::Beschaedigt:
        break;
    }
    const Rettung::Weiter w = Beschaedigt(db, pfad, QString(), sperre);
    if (!w.db)
        return false;
    db = w.db;
    pfad = w.pfad;
    return true;
}

Rettung::Weiter Beschaedigt(const gb::DatenbankPtr &db, const QString &pfad, const QString &befund,
                            const DBSperre::Sperre &sperre)
{
    Debug::SchreibeDebug(QStringLiteral("Datenbank beschädigt: ") + nativ(pfad)
                         + QStringLiteral(": ") + befund);
    db->NurLesen();
    ++fragt;
    const auto gefragt = qScopeGuard([] { --fragt; });
    for (;;) {
        // The run quits already (a signal while the file was read): nobody is asked, and
        // nothing of it is written, as the question's Quit has it.
        if (Hooks::QuitRequested()) {
            Debug::SchreibeDebug(QStringLiteral("Beenden ohne Frage: ") + nativ(pfad));
            GlobaleDaten::ForceQuit = true;
            return {};
        }
        const QString text
            = Programm::MitName(ResBeschaedigt()).replace(QStringLiteral("^1"), nativ(pfad));
        const int wahl = Hooks::Question(text, Programm::MitName(ResWasTun()),
                                         {ResNurLesen(), Resourcen::ResBeenden(), ResRetten()});
        if (wahl == 0) {
            const Rettung::Weiter w = Rettung::NurLesen(db, pfad, sperre);
            // Stopped while the copy was read: the question again, unless the run quits.
            if (!w.db) {
                if (Hooks::QuitRequested())
                    return {};
                continue;
            }
            Schreibschutz::Gewechselt();
            return w;
        }
        if (wahl != 2) {
            // Nothing of this run may be written: not the settings, not a backup.
            GlobaleDaten::ForceQuit = true;
            Hooks::RequestQuit();
            return {};
        }
        if (Rettung::Weiter w = Rettung::InNeueDatei(pfad, db); w.db) {
            Schreibschutz::Gewechselt();
            return w;
        }
        if (GlobaleDaten::ForceQuit || Hooks::QuitRequested())
            return {};
    }
}

bool FragtNoch()
{
    return fragt > 0;
}

// ---- Texts -----------------------------------------------------------------------------------

QString ResBeschaedigt(const QString &)
{
    return QCoreApplication::translate(
        "DBPruefung",
        "The database ^1 is damaged: a part of it cannot be read.\r\r^P has not written anything "
        "into it.",
        "ResBeschaedigt");
}

QString ResWasTun(const QString &)
{
    return QCoreApplication::translate(
        "DBPruefung",
        "Open it read-only to look at your collection and to export what can still be read. Or "
        "rescue it to a new database: everything that can still be read goes into a new file, "
        "with which ^P goes on. The damaged file stays as it is either way. Or quit and restore "
        "your latest backup of the database.",
        "ResWasTun");
}

QString ResNurLesen(const QString &)
{
    return QCoreApplication::translate("DBPruefung", "Open Read-Only", "ResNurLesen");
}

QString ResRetten(const QString &)
{
    return QCoreApplication::translate("DBPruefung", "Rescue to a New Database...", "ResRetten");
}

QString ResPruefeFortschritt(const QString &)
{
    return QCoreApplication::translate("DBPruefung", "Checking the database...",
                                       "ResPruefeFortschritt");
}

} // namespace DBPruefung
