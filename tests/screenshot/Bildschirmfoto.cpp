// Draws one window on a seeded database into a PNG file, for a person to look at:
//   gb_screenshot [--lang de] WINDOW[:PAGE] FILE.png
// scripts/screenshot builds it and runs it under Xvfb. The windows it knows are the table
// below; a window with pages takes the page's name after the colon.
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Programm.h"
#include "gui/dbadmin/ServerEingabe.h"
#include "gui/dbadmin/WaehleDB.h"
#include "gui/editor/ModellBearbeitenForm.h"
#include "gui/exchange/ImportDialog.h"
#include "gui/exchange/ImportDialogXML.h"
#include "gui/mainwindow/Modelle.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/TextFeld.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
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

// The model editor's form as its opening prepares it, at one of its pages.
QWidget *zeigeEditor(const QString &seite)
{
    // Its buttons' pictures lie beside the program, one folder above this one.
    Programm::SetzeOrdner(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("..")));
    auto *f = new ModellBearbeitenForm;
    DialogHilfsroutinen::DialogPrepare(f, f->OK(), f->Abbrechen());
    f->Auswahl()->SetzeWert(std::max(0, int(editorSeiten.indexOf(seite))));
    return zeige(f);
}

// The import windows: the text file with a small file read (one row failing its check), the
// clipboard with two rows, the two spreadsheet windows and the XML window with its error list.
const QStringList importSeiten {"file", "clipboard", "excel", "numbers", "xml"};

QWidget *zeigeImport(const QString &seite)
{
    Voreinstellungen *v = GlobaleDaten::VorEin;
    for (const auto &[feld, spalte] : {std::pair {7, 1}, {13, 2}, {18, 3}, {47, 4}})
        for (const char *k : {"DateiImport", "ClipboardImport", "ExcelImport", "NumbersImport"})
            v->SetFensterWert(QString::fromLatin1(k), feld + 10, QString::number(spalte));
    static QTemporaryDir dir;
    if (seite == QLatin1String("xml")) {
        auto *x = new ImportDialogXML(nullptr);
        QFile f(dir.filePath(QStringLiteral("modelle.xml")));
        f.open(QIODevice::WriteOnly);
        f.write("<G><Liste><Zeile><Class>BR 01</Class><Drivenaxles>2.5</Drivenaxles>"
                "<Picture1>lok.jpg</Picture1></Zeile></Liste></G>");
        f.close();
        x->SetzeDatei(f.fileName());
        return zeige(x);
    }
    if (seite == QLatin1String("clipboard"))
        QApplication::clipboard()->setText(
            QStringLiteral("BR 01\t3048\t1\t12.03.1999\nV 200\t4711\t2\t01.01.2001\n"));
    const ImportDialog::Quelle q = seite == QLatin1String("clipboard") ? ImportDialog::Quelle::Clipboard
        : seite == QLatin1String("excel")                             ? ImportDialog::Quelle::Excel
        : seite == QLatin1String("numbers")                           ? ImportDialog::Quelle::Numbers
                                                                      : ImportDialog::Quelle::Datei;
    auto *d = new ImportDialog(nullptr, q);
    if (q == ImportDialog::Quelle::Datei) {
        QFile f(dir.filePath(QStringLiteral("modelle.txt")));
        f.open(QIODevice::WriteOnly);
        f.write("BR 01;3048;1;12.03.1999\nV 200;4711;zwei;31.02.2001\nE 94;3022;1;\n");
        f.close();
        d->SetzeDatei(f.fileName());
        d->Aktualisiere();
    }
    return zeige(d);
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
        {"import",
         "an import window: text file, clipboard, Excel, Numbers or XML",
         importSeiten,
         zeigeImport,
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
