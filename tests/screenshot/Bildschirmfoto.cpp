// Draws one window on a seeded database into a PNG file, for a person to look at:
//   gb_screenshot [--lang de] WINDOW[:PAGE] FILE.png
// scripts/screenshot builds it and runs it under Xvfb. The windows it knows are the table
// below; a window with pages takes the page's name after the colon.
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include "core/db/DBInterface.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/SyncDienst.h"
#include "framework/Programm.h"
#include "gui/catalog/KategorienBearbeiten.h"
#include "gui/catalog/VorgabeSeite.h"
#include "gui/catalog/VorgabeVerwalten.h"
#include "gui/catalog/ZusatzInfo.h"
#include "gui/dbadmin/ServerEingabe.h"
#include "gui/dbadmin/WaehleDB.h"
#include "gui/editor/ModellBearbeitenForm.h"
#include "gui/mainwindow/Modelle.h"
#include "gui/prefswindow/VoreinMenue.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/KalenderPopUp.h"
#include "gui/ui/NotizBearbeiten.h"
#include "gui/ui/TextFeld.h"
#include "gui/ui/URLEingabe.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>
#include <QTranslator>
#include <QWidget>

#include <functional>

namespace {

QTextStream &fehler()
{
    static QTextStream s(stderr);
    return s;
}

// One window that can be drawn. oeffne shows it at the page (empty: as it opens) and gives it
// back; schliesse closes it again.
struct Ansicht
{
    const char *name;
    const char *beschreibung;
    QStringList seiten;
    std::function<QWidget *(const QString &seite)> oeffne;
    std::function<void(QWidget *)> schliesse;
};

void schliesseFenster(QWidget *w)
{
    GlobaleDaten::AutoBeenden = false;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobaleDaten::AutoBeenden = true;
}

QWidget *zeige(QWidget *w)
{
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    return w;
}

void loesche(QWidget *w)
{
    delete w;
}

// The model editor's pages, in the order of its tab panel.
const QStringList editorSeiten {"model", "digital", "original", "marshaling", "notice",
                                "documents"};

// The buttons' pictures lie beside the program, one folder above this one.
void bilderOrdner()
{
    Programm::SetzeOrdner(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("..")));
}

// The model editor's form as its opening prepares it, at one of its pages.
QWidget *zeigeEditor(const QString &seite)
{
    bilderOrdner();
    auto *f = new ModellBearbeitenForm;
    DialogHilfsroutinen::DialogPrepare(f, f->OK(), f->Abbrechen());
    f->Auswahl()->SetzeWert(std::max(0, int(editorSeiten.indexOf(seite))));
    return zeige(f);
}

// The preferences window's pages, in the order of its tab panel.
const QStringList voreinSeiten {"general", "output", "export", "sync", "categories",
                                "defaults", "lists"};

// The preferences window at a page; on the synchronisation page the phone sync is switched
// on, with one approved phone, so that all of the page shows.
QWidget *zeigeVorein(const QString &seite)
{
    Programm::SetzeOrdner(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("..")));
    SyncDienst::SetzeGeraete(
        [] { return QList<SyncDienst::Geraet> {{QStringLiteral("a1"), QStringLiteral("Anna")}}; },
        [](const QString &) { return true; });
    SyncDienst::SetzeLokaleAdresse([] { return QStringLiteral("192.168.1.20"); });
    auto *f = new VoreinMenue;
    const int i = std::max(0, int(voreinSeiten.indexOf(seite)));
    f->VoreinTab()->SetzeWert(i);
    if (seite == QLatin1String("sync"))
        f->iOSSyncCheckDirekt()->setChecked(true);
    return zeige(f);
}

// The first maker among the seeded presets.
QString ersterHersteller()
{
    gb::RowSet rs = DBInterface::DBSelVorgabewerteArt(QStringLiteral("Hersteller"));
    return rs.AfterLastRow() ? QString() : rs.Text(QStringLiteral("ID"));
}

QWidget *zeigeZusatzInfo(bool kontakt)
{
    bilderOrdner();
    auto *z = new ZusatzInfo;
    z->SetzeWerte(ersterHersteller(), kontakt);
    return zeige(z);
}

const QList<Ansicht> &alleFenster()
{
    static const QList<Ansicht> tabelle = {
        {"main",
         "the main window with 40 models, filtered by series",
         {},
         [](const QString &) -> QWidget * {
             Modelle &m = Fenster::Modelle();
             m.activateWindow();
             (void)QTest::qWaitForWindowExposed(&m);
             QTest::qWait(200);
             m.Baureihe()->setText(QStringLiteral("BR"));
             return &m;
         },
         schliesseFenster},
        {"chooser",
         "the database chooser",
         {},
         [](const QString &) { return zeige(new WaehleDB); },
         loesche},
        {"login",
         "the server login",
         {},
         [](const QString &) { return zeige(new ServerEingabe); },
         loesche},
        {"editor",
         "the model editor's form, empty, at a page",
         editorSeiten,
         zeigeEditor,
         loesche},
        {"preferences",
         "the preferences window at a page",
         voreinSeiten,
         zeigeVorein,
         loesche},
        {"calendar",
         "the calendar popup at 5 March 2024",
         {},
         [](const QString &) {
             bilderOrdner();
             static QLineEdit feld(QStringLiteral("05.03.2024"));
             auto *k = new KalenderPopUp;
             k->SetzeDatum(&feld, 100, 100);
             return zeige(k);
         },
         loesche},
        {"link",
         "the link dialog with a web address typed",
         {},
         [](const QString &) {
             auto *d = new URLEingabe;
             d->URL()->setText(QStringLiteral("https://www.example.com/katalog"));
             return zeige(d);
         },
         loesche},
        {"note",
         "the note dialog with a styled note",
         {},
         [](const QString &) {
             auto *d = new NotizBearbeiten;
             d->SetWerte(QStringLiteral("Wartung"),
                         QStringLiteral("Räder gereinigt, Haftreifen gewechselt."), QString());
             return zeige(d);
         },
         loesche},
        {"categories",
         "the category editor on the seeded tree",
         {},
         [](const QString &) { return zeige(new KategorienBearbeiten); },
         loesche},
        {"presets",
         "the preset value editor for makers",
         {},
         [](const QString &) {
             auto *v = new VorgabeVerwalten;
             v->Setze(QStringLiteral("Maker"), QStringLiteral("Hersteller"));
             return zeige(v);
         },
         loesche},
        {"presetpage",
         "the preferences page for preset lists, on its own",
         {},
         [](const QString &) { return zeige(new VorgabeSeite(nullptr, {20, 40})); },
         loesche},
        {"contact",
         "the contact details of a maker, and the note of a value",
         {"address", "note"},
         [](const QString &seite) { return zeigeZusatzInfo(seite != QLatin1String("note")); },
         loesche},
    };
    return tabelle;
}

int gebrauch(int ergebnis = 2)
{
    fehler() << "usage: gb_screenshot [--lang de] WINDOW[:PAGE] FILE.png\nwindows:\n";
    for (const Ansicht &f : alleFenster()) {
        fehler() << "  " << f.name;
        if (!f.seiten.isEmpty())
            fehler() << "[:" << f.seiten.join(QLatin1Char('|')) << "]";
        fehler() << "  " << f.beschreibung << "\n";
    }
    fehler().flush();
    return ergebnis;
}

bool speichere(const QImage &bild, const QString &ziel)
{
    QSaveFile datei(ziel);
    return datei.open(QIODevice::WriteOnly) && bild.save(&datei, "PNG") && datei.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gleisbuch"));

    QStringList argumente = QCoreApplication::arguments().mid(1);
    if (argumente == QStringList {QStringLiteral("--list")})
        return gebrauch(0);
    QString sprache = QStringLiteral("en");
    if (argumente.size() >= 2 && argumente.first() == QLatin1String("--lang")) {
        sprache = argumente.at(1);
        argumente = argumente.mid(2);
    }
    const bool bekannteSprache = sprache == QLatin1String("en") || sprache == QLatin1String("de");
    if (argumente.size() != 2 || !bekannteSprache)
        return gebrauch();
    const QString name = argumente.at(0).section(QLatin1Char(':'), 0, 0);
    const QString seite = argumente.at(0).section(QLatin1Char(':'), 1);
    const QString ziel = argumente.at(1);

    const Ansicht *fenster = nullptr;
    for (const Ansicht &f : alleFenster())
        if (name == QLatin1String(f.name))
            fenster = &f;
    if (!fenster || (!seite.isEmpty() && !fenster->seiten.contains(seite))) {
        fehler() << "gb_screenshot: no window " << argumente.at(0) << "\n";
        return gebrauch();
    }

    QTranslator deutsch;
    if (sprache == QLatin1String("de")) {
        if (!deutsch.load(QStringLiteral(GB_QM_DATEI))) {
            fehler() << "gb_screenshot: cannot read " << GB_QM_DATEI << "\n";
            return 1;
        }
        QCoreApplication::installTranslator(&deutsch);
    }

    TestUmgebung::Installiere();
    int ergebnis = 0;
    {
        WechselUmgebung u;
        auto db = OffeneProgrammDatenbank(gb::DBTyp::SQLite);
        db->AlsGlobale();
        u.MitVoreinstellungen();
        ModellFabrik(*db->db).VieleModelle(40);

        QWidget *w = fenster->oeffne(seite);
        QTest::qWait(100);
        if (!speichere(w->grab().toImage(), ziel)) {
            fehler() << "gb_screenshot: cannot write " << ziel << "\n";
            ergebnis = 1;
        }
        fenster->schliesse(w);
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        db->db->Close();
    }
    fehler().flush();
    return ergebnis;
}
