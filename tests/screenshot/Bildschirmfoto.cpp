// Draws one window on a seeded database into a PNG file, for a person to look at:
//   gb_screenshot [--lang de] WINDOW[:PAGE] FILE.png
// scripts/screenshot builds it and runs it under Xvfb. The windows it knows are the table
// below; a window with pages takes the page's name after the colon.
#include "gui/update/About.h"
#include "gui/update/EinzelFenster.h"
#include "gui/update/LinuxDistribution.h"
#include "gui/update/UpdateFortschritt.h"
#include "gui/update/UpdateFragen.h"
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include "core/dbadmin/Ausweichkopie.h"
#include "core/dbadmin/BildReduktion.h"
#include "core/dbadmin/DBKopieren.h"
#include "core/dbadmin/Datensicherung.h"
#include "core/dbadmin/ImportDB.h"
#include "core/dbadmin/ServerSemaphore.h"
#include "core/dbbase/DBSperre.h"
#include "core/dbbase/DBStoerung.h"
#include "core/exchange/ExportDatei.h"
#include "core/exchange/Import.h"
#include "core/opening/DBPruefung.h"
#include "core/opening/RettungOeffnen.h"
#include "core/prefs/DruckBefehle.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/PrefDatei.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/SemaDatei.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/rescue/Rettung.h"
#include "core/rescue/SchreibschutzLuecken.h"
#include "core/util/StringUtils.h"
#include "framework/Programm.h"
#include "gui/app/App.h"
#include "gui/catalog/KategorienBearbeiten.h"
#include "gui/catalog/VorgabeSeite.h"
#include "gui/catalog/VorgabeVerwalten.h"
#include "gui/catalog/ZusatzInfo.h"
#include "gui/dbadmin/ServerEingabe.h"
#include "gui/dbadmin/WaehleDB.h"
#include "gui/editor/ModellBearbeiten.h"
#include "gui/editor/ModellBearbeitenForm.h"
#include "gui/editor/WebFetchKonfigurieren.h"
#include "gui/exchange/ImportDialog.h"
#include "gui/exchange/ImportDialogXML.h"
#include "gui/fields/Konfliktfrage.h"
#include "gui/mainwindow/Modelle.h"
#include "gui/output/DruckCUPS.h"
#include "gui/output/DruckPDF.h"
#include "gui/overviews/Ersatzteile.h"
#include "gui/overviews/Historie.h"
#include "gui/overviews/Kategorienverteilung.h"
#include "gui/overviews/Tacho.h"
#include "gui/overviews/Zugbildung.h"
#include "gui/prefswindow/VoreinMenue.h"
#include "gui/prefswindow/VoreinMenueSync.h"
#include "gui/reports/Graphiken.h"
#include "gui/subrecords/ErsatzteilBearbeiten.h"
#include "gui/subrecords/ErsatzteilListe.h"
#include "gui/subrecords/FunktionBearbeiten.h"
#include "gui/subrecords/FunktionenListe.h"
#include "gui/subrecords/HistorieBearbeiten.h"
#include "gui/subrecords/HistorieListe.h"
#include "gui/subrecords/LebenBearbeiten.h"
#include "gui/subrecords/Untereditoren.h"
#include "gui/subrecords/ZugBearbeiten.h"
#include "gui/sync/SyncFreigabe.h"
#include "gui/ui/BildReduzieren.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/EinheitenPopUp.h"
#include "gui/ui/FortschrittFenster.h"
#include "gui/ui/KalenderPopUp.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/NotizBearbeiten.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TextFeld.h"
#include "gui/ui/URLEingabe.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>
#include <QWidget>

#include <functional>

namespace {

// One buffered stream on standard error, made at the first call and shared by the whole tool. What
// is written stays in its buffer until a flush or until the static object is destroyed at exit, so
// gebrauch() and the end of main flush it themselves.
QTextStream &fehler()
{
    static QTextStream s(stderr);
    return s;
}

// One window that can be drawn. oeffne shows it at the page (empty: as it opens) and gives it
// back; schliesse closes it again.
struct Ansicht
{
    // The word given on the command line, compared exactly and with regard to case. The table
    // fills it with string literals, so the bare pointer stays good for the whole run.
    const char *name;
    const char *beschreibung;
    // The page names that may follow the colon. An empty page passes even when this list is not
    // empty, while a name missing here is refused in main before oeffne runs. An opener that looks
    // up a page therefore has to cope with the empty string, but not with unknown words.
    QStringList seiten;
    // Called once, after main has opened the seeded database and set up the preferences; the
    // openers reach both through GlobaleDaten. The widget it returns must still be alive after the
    // call, as main waits, grabs it and hands it to schliesse.
    std::function<QWidget *(const QString &seite)> oeffne;
    // Has to fit how oeffne got the window: loesche deletes the widget outright, schliesseFenster
    // closes it and lets deletions asked for meanwhile happen. main does not touch the widget
    // afterwards, so it may be gone on return.
    std::function<void(QWidget *)> schliesse;
};

// Closes a window with AutoBeenden off for just that time. An object given to deleteLater() is
// deleted only when its event is delivered, and main runs no event loop of its own after this;
// sending the DeferredDelete events here makes such windows go while the database and the
// preferences still exist.
void schliesseFenster(QWidget *w)
{
    GlobaleDaten::AutoBeenden = false;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobaleDaten::AutoBeenden = true;
}

// Waits until the window system has exposed the window, since an unexposed one may not be laid out
// and painted yet. The result is dropped on purpose: after a timeout the picture is still taken.
// Returning the same pointer lets an opener end with "return zeige(...)".
QWidget *zeige(QWidget *w)
{
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    return w;
}

// For windows an opener made with new and gave no parent to delete them. The plain delete runs the
// widget's destructor at once, without a close event.
void loesche(QWidget *w)
{
    delete w;
}

// The model editor's pages, in the order of its tab panel.
const QStringList editorSeiten {"model",      "digital", "original",
                                "marshaling", "notice",  "documents"};

// The buttons' pictures lie beside the program, one folder above this one.
void bilderOrdner()
{
    // filePath() only joins, it does not resolve the two dots: with the tool in /b/shot the folder
    // becomes /b/shot/.., not /b. It is set before the windows are built, so that they find the
    // pictures from the start.
    Programm::SetzeOrdner(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("..")));
}

// The model editor's form as its opening prepares it, at one of its pages.
QWidget *zeigeEditor(const QString &seite)
{
    bilderOrdner();
    auto *f = new ModellBearbeitenForm;
    DialogHilfsroutinen::DialogPrepare(f, f->OK(), f->Abbrechen());
    // indexOf gives -1 for the empty page, which max turns into 0, the first tab; "original" gives
    // 2. The order of editorSeiten is thus the order of the tabs, and a tab inserted in the form
    // must be inserted there at the same place. The cast gives both arguments of max one type.
    f->Auswahl()->SetzeWert(std::max(0, int(editorSeiten.indexOf(seite))));
    return zeige(f);
}

// The preferences window's pages, in the order of its tab panel.
const QStringList voreinSeiten {"general",    "output",   "export", "sync",
                                "categories", "defaults", "lists"};

// The preferences window at a page; on the synchronisation page the phone sync is switched
// on, with one approved phone, so that all of the page shows.
QWidget *zeigeVorein(const QString &seite)
{
    Programm::SetzeOrdner(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("..")));
    // Replaces the source of the approved phones by two callbacks: the first lists one fixed
    // device, the second takes a device's ID and reports success without doing anything. They are
    // in place before the window is built, so whatever it asks while building gets these answers.
    SyncDienst::SetzeGeraete(
        [] {
            return QList<SyncDienst::Geraet> {{QStringLiteral("a1"), QStringLiteral("Anna")}};
        },
        [](const QString &) { return true; });
    // A fixed address instead of this computer's own, so that the picture is the same on whichever
    // machine it is drawn.
    SyncDienst::SetzeLokaleAdresse([] { return QStringLiteral("192.168.1.20"); });
    auto *f = new VoreinMenue;
    const int i = std::max(0, int(voreinSeiten.indexOf(seite)));
    // The same lookup as in the editor: no page gives -1 and so tab 0, "sync" gives 3. The switch
    // for the phone sync is set only on that page; the others show the settings as they are
    // stored.
    f->VoreinTab()->SetzeWert(i);
    if (seite == QLatin1String("sync"))
        f->Sync().iOSSyncCheckDirekt()->setChecked(true);
    return zeige(f);
}

// The first maker among the seeded presets.
QString ersterHersteller()
{
    // The ID, not the name, of the first row the query gives. A row set that is already past its
    // last row was empty; the result is then an empty string, and the caller passes that on.
    gb::RowSet rs
        = DBInterface::DBSelVorgabewerteArt(GlobaleDaten::DB(), QStringLiteral("Hersteller"));
    return rs.AfterLastRow() ? QString() : rs.Text(QStringLiteral("ID"));
}

// With kontakt set the window shows the contact details, without it the note. The table passes
// false only for the page "note", so no page at all means the address.
QWidget *zeigeZusatzInfo(bool kontakt)
{
    bilderOrdner();
    auto *z = new ZusatzInfo;
    z->SetzeWerte(ersterHersteller(), kontakt);
    return zeige(z);
}

// A sub-record editor of the model editor, filled as a user would have it.
QWidget *zeigeUntereditor(const QString &art)
{
    // The editors come from Fenster as references to windows this function does not own; the table
    // therefore closes them with schliesseFenster instead of deleting them. Each branch goes the
    // same way: store the preset, begin a new entry for the model, fill the fields, show.
    Programm::SetzeOrdner(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("..")));
    Untereditoren::Installiere();
    ModellFabrik f(*GlobaleDaten::OffeneDatenbank());
    // The entry typed in belongs to a model, so a fresh one is stored first and its ID goes to
    // SetzeEinfuegen. Nothing in this function saves the entry itself; it stands only in the
    // fields.
    const QString modell = f.Modell();
    if (art == QLatin1String("function")) {
        f.Vorgabe(QStringLiteral("Funktion"), QStringLiteral("Spitzenlicht"));
        auto &e = Fenster::FunktionBearbeiten();
        e.SetzeEinfuegen(modell);
        e.Nummer()->setText(QStringLiteral("F0"));
        e.Wert()->setText(QStringLiteral("vorn weiß, hinten rot"));
        e.Text()->setPlainText(QStringLiteral("Wechselt mit der Fahrtrichtung."));
        return zeige(&e);
    }
    // Two kinds are asked for by name and return early. What follows is the life-log editor, which
    // the table asks for as "lifelog" but which any other word would get too.
    if (art == QLatin1String("train")) {
        f.Vorgabe(QStringLiteral("Zugbildung"), QStringLiteral("Rheingold 1928"));
        auto &e = Fenster::ZugBearbeiten();
        e.SetzeEinfuegen(modell);
        e.WagenNr()->setText(QStringLiteral("3"));
        e.Titel()->setText(QStringLiteral("Speisewagen hinter der Lok"));
        return zeige(&e);
    }
    f.Vorgabe(QStringLiteral("Lackierung"), QStringLiteral("tannengrün"));
    auto &e = Fenster::LebenBearbeiten();
    e.SetzeEinfuegen(modell);
    e.Dienststelle()->setText(QStringLiteral("Bw Köln-Deutzerfeld"));
    e.Bis()->setText(QStringLiteral("30.02.1968")); // no date: marked
    e.Einsatz()->setText(QStringLiteral("Eilzüge Köln - Aachen"));
    e.Umbauten()->setText(QStringLiteral("Witte-Windleitbleche"));
    // A colour gradient in place of a photo. The terms stay within a byte: at x 399 the red is 40
    // + 133 = 173, at y 159 the green is 80 + 79 = 159, so no pixel wraps round to a wrong colour.
    QImage bild(400, 160, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgb(40 + x / 3, 80 + y / 2, 120));
    // Given to the picture field through its Drop, as an image without a file name.
    e.Bild()->Drop(bild, QString());
    return zeige(&e);
}

// The list shows models that have decoder functions, so each of the three gets one; the models
// main has seeded are not touched. The maker is stored once and its ID shared by all three.
QWidget *zeigeFunktionenListe(const QString &)
{
    ModellFabrik f(*GlobaleDaten::OffeneDatenbank());
    const QString hersteller = f.Vorgabe(QStringLiteral("Hersteller"), QStringLiteral("Märklin"));
    for (const char *br : {"BR 01", "BR 44", "V 200"}) {
        const QString m = f.Modell({{QStringLiteral("Baureihe"), QString::fromLatin1(br)},
                                    {QStringLiteral("Hersteller"), hersteller},
                                    {QStringLiteral("ArtikelNummer"), QStringLiteral("37920")},
                                    {QStringLiteral("Textfeld"), QStringLiteral("mit Sound")}});
        f.Funktion(m);
    }
    auto *l = new FunktionenListe;
    l->SetzeWerte(QString());
    return zeige(l);
}

// A history entry of a model with three spare parts; the entry's ID, the parts' IDs after it.
QStringList historieMitTeilen()
{
    // Several openers rely on the order of the returned list: index 0 is the history entry, 1 to 3
    // are the parts 7153, 7154 and 7152 as the table below has them. Each call stores a new model,
    // entry and parts, so calling it twice would double them.
    Programm::SetzeOrdner(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("..")));
    ModellFabrik f(GlobaleDaten::DB());
    // Converts at run time because QStringLiteral takes only a literal, while this is also given
    // the pointers from the parts table. UTF-8 keeps the umlaut of the maker's name.
    const auto t = [](const char *text) { return QString::fromUtf8(text); };
    const QString werk = f.Vorgabe(t("Hersteller"), t("Märklin"));
    const QString rad = f.Vorgabe(t("Ersatzteil"), t("Wheel set"));
    const QString aktion = f.Vorgabe(t("Aktion"), t("Repair"));
    const QString h = f.Historie(f.Modell(),
                                 {{t("Aktion"), aktion},
                                  {t("Titel"), t("Wheel sets replaced")},
                                  {t("Textfeld"), t("Both bogies, new traction tyres")}});
    QStringList ids {h};
    const struct
    {
        const char *nummer;
        int anzahl;
        int preis;
        const char *text;
    } teile[] = {{"7153", 2, 1250, "front bogie"},
                 {"7154", 2, 1250, "rear bogie"},
                 {"7152", 10, 399, "traction tyres"}};
    // The parts are tied to the history entry by its ID, so the entry must be stored before this
    // loop. They all share one preset and one maker and differ in number, count, price and note.
    for (const auto &teil : teile)
        ids << f.Ersatzteil(h,
                            {{t("Art"), rad},
                             {t("Hersteller"), werk},
                             {t("ArtikelNummer"), t(teil.nummer)},
                             {t("Anzahl"), teil.anzahl},
                             {t("Preis"), teil.preis},
                             {t("Textfeld"), t(teil.text)}});
    return ids;
}

// The overview and evaluation windows, each on its first folder opened.
const QStringList uebersichtSeiten {"spareparts", "history", "distribution", "trains",
                                    "tachometer"};

// Stores the records for every overview whichever page is asked for: a history entry with its
// parts, and six models in one train. The windows are fetched only after that, so their first look
// at the database already finds the rows.
QWidget *zeigeUebersicht(const QString &seite)
{
    bilderOrdner();
    historieMitTeilen();
    ModellFabrik f(GlobaleDaten::DB());
    const QString zug = f.Vorgabe(QStringLiteral("Zugbildung"), QStringLiteral("Rheingold"));
    // Without an ORDER BY it is left to the database which models come first; for the picture any
    // six will do. The counter also serves as the wagon number, so the train has the numbers 0 to
    // 5, and a shorter result ends the loop early.
    gb::RowSet rs = GlobaleDaten::DB().SQLSelect(QStringLiteral("select ID from Modelle"));
    for (int i = 0; !rs.AfterLastRow() && i < 6; rs.MoveNext(), ++i)
        f.Zug(rs.Text(QStringLiteral("ID")),
              {{QStringLiteral("Zug"), zug}, {QStringLiteral("WagenNr"), QString::number(i)}});
    // Refreshes before it opens a row, since the list has its rows only after that. The first
    // folder is opened only if there is a row 0; an empty overview is shown as it is.
    const auto offen = [](ListenFenster &w) {
        w.Aktualisiere();
        if (w.Hauptliste()->ZeilenAnzahl() > 0)
            w.Hauptliste()->SetzeOffen(0, true);
        return zeige(&w);
    };
    if (seite == QLatin1String("history"))
        return offen(Fenster::Historie());
    if (seite == QLatin1String("distribution"))
        return offen(Fenster::Kategorienverteilung());
    if (seite == QLatin1String("trains"))
        return offen(Fenster::Zugbildung());
    // This window has no list to open, so it is filled by hand: a distance of 100 and a run from
    // 10 to 15, that is 5 between the two times. Ausgeben comes last because it works from the
    // values set above it.
    if (seite == QLatin1String("tachometer")) {
        Tacho &t = Fenster::Tacho();
        t.NennGroesse()->SetzeIndex(3);
        t.Distanz()->setText(QStringLiteral("100"));
        t.StartZeit = 10;
        t.EndeZeit = 15;
        t.Ausgeben();
        return zeige(&t);
    }
    // Reached for "spareparts" and for no page.
    return offen(Fenster::Ersatzteile());
}

QWidget *zeigeHistorie(const QString &)
{
    const QStringList ids = historieMitTeilen();
    HistorieBearbeiten &e = Fenster::HistorieBearbeiten();
    // Stands in for the list the editor is normally opened from. It claims two entries and gives
    // the same ID for either position, which is enough for the editor to be shown as one of
    // several.
    UnterEditorOeffner o;
    o.anzahl = [] { return 2; };
    // The list of IDs is captured by value. The window goes on living after this function has
    // returned, and a reference to the local list would then point at nothing.
    o.id = [ids](int) { return ids.first(); };
    e.SetzeOeffner(o);
    e.SetzeAendern(ids.first(), 0);
    return zeige(&e);
}

// An amount typed with the thousands and decimal marks the other way round from the
// settings' ("'" and "."), in the field that has the focus: the hint beside it shows.
void tippeFalschenBetrag(QWidget *fenster, QLineEdit *feld)
{
    // The window must be active before the field can really take the focus: Qt only remembers
    // setFocus() in an inactive window until it becomes active. That is why the callers show the
    // window first and type afterwards.
    fenster->activateWindow();
    (void)QTest::qWaitForWindowActive(fenster);
    feld->setFocus();
    feld->selectAll();
    // The old amount is removed and the new one entered by key events rather than by setText(),
    // because only editing by keys makes a line edit send textEdited and takes the path a user's
    // typing takes.
    QTest::keyClick(feld, Qt::Key_Delete);
    // In the form of the settings made by schweizerBetraege() the same amount would read 1'250.00.
    // Here the dot stands where the thousands mark belongs and the comma where the decimal mark
    // belongs.
    QTest::keyClicks(feld, QStringLiteral("1.250,00"));
}

// The settings' currency marks of a Swiss collector, "'" for thousands and "." for decimals.
void schweizerBetraege()
{
    // Changes the preferences of this run and is not undone, which is enough because one run draws
    // one window. The callers do it before they fetch the editor, so that its fields are filled in
    // this form.
    GlobaleDaten::VorEin->SetWaehrungTrenn(QStringLiteral("."));
    GlobaleDaten::VorEin->SetWaehrungTausender(QStringLiteral("'"));
    GlobaleDaten::VorEin->SetWaehrungNachstellen(QStringLiteral("2"));
}

QWidget *zeigeErsatzteil(const QString &seite)
{
    if (seite == QLatin1String("price"))
        schweizerBetraege();
    const QStringList ids = historieMitTeilen();
    ErsatzteilBearbeiten &e = Fenster::ErsatzteilBearbeiten();
    UnterEditorOeffner o;
    o.anzahl = [] { return 3; };
    // Steps over the history entry at index 0 of the list: position 0 gives part 7153, position 2
    // gives 7152. value() returns an empty string past the end, as for position 3, where at()
    // would stop the program.
    o.id = [ids](int z) { return ids.value(z + 1); };
    e.SetzeOeffner(o);
    e.SetzeAendern(ids.at(1), 1);
    // Shown before the amount is typed, since the typing needs an active window. The wrong form is
    // then left standing in the field, with the focus still there when main takes the picture.
    zeige(&e);
    if (seite == QLatin1String("price"))
        tippeFalschenBetrag(&e, e.Einzel());
    return &e;
}

// A model with records in every list, a picture and documents, in the editor at a page.
QWidget *zeigeGefuellt(const QString &seite)
{
    // Stores one model with all its records first and opens the editor last, so that the lists are
    // filled from the database as for a real model. The model comes before its records because
    // each of them is stored under its ID.
    bilderOrdner();
    ModellFabrik f(*GlobaleDaten::OffeneDatenbank());
    const auto t = [](const char *x) { return QString::fromUtf8(x); };
    QImage bild(600, 300, QImage::Format_RGB32);
    {
        // The braces end the painter before the image is encoded; a QPainter still active on an
        // image must not outlive it or overlap its further use. The five circles have their
        // centres at x 110, 205, 300, 395 and 490 and reach down to y 279, inside the 300 rows.
        QPainter g(&bild);
        g.fillRect(bild.rect(), QColor(60, 110, 160));
        g.fillRect(QRect(60, 150, 480, 90), QColor(30, 30, 30));
        g.setBrush(QColor(200, 40, 40));
        for (int i = 0; i < 5; ++i)
            g.drawEllipse(QPoint(110 + i * 95, 245), 34, 34);
    }
    // The picture is encoded in memory, without a file. The buffer writes into the byte array,
    // which must therefore be complete before f.Bild() stores it below, and the device has to be
    // open for writing or save() would fail.
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "JPEG");
    const QString id = f.Modell({{t("Baureihe"), t("BR 01")},
                                 {t("BetriebsNr"), t("01 118")},
                                 {t("Bild1JPEG"), f.Bild(jpeg)}});
    const QString aktion = f.Vorgabe(t("Aktion"), t("Purchase"));
    const QString umbau = f.Vorgabe(t("Aktion"), t("Conversion"));
    f.Historie(id,
               {{t("Aktion"), aktion},
                {t("Datum"), ModellFabrik::Datum(2019, 12, 31)},
                {t("Titel"), t("Bought at the fair")},
                {t("Textfeld"), t("Mint, boxed")}});
    f.Historie(id,
               {{t("Aktion"), umbau},
                {t("Datum"), ModellFabrik::Datum(2021, 3, 2)},
                {t("Titel"), t("Digital decoder")},
                {t("Textfeld"), t("Sound fitted")}});
    const QString licht = f.Vorgabe(t("Funktion"), t("Headlights"));
    const QString pfeife = f.Vorgabe(t("Funktion"), t("Whistle"));
    f.Funktion(id, {{t("Funktion"), licht}, {t("Nummer"), t("F0")}, {t("Wert"), t("on")}});
    f.Funktion(id, {{t("Funktion"), pfeife}, {t("Nummer"), t("F2")}, {t("Wert"), t("short")}});
    const QString schwarz = f.Vorgabe(t("Lackierung"), t("black/red"));
    f.Leben(id,
            {{t("Dienststelle"), t("Bw Hof")},
             {t("VonDatum"), ModellFabrik::Datum(1961, 5, 1)},
             {t("BisDatum"), ModellFabrik::Datum(1975, 9, 30)},
             {t("Lackierung"), schwarz},
             {t("Einsatz"), t("Express")},
             {t("Umbauten"), t("New boiler")}});
    const QString zug = f.Vorgabe(t("Zugbildung"), t("FD Rheingold"));
    f.Zug(id, {{t("Zug"), zug}, {t("WagenNr"), t("1")}, {t("Titel"), t("Engine")}});
    // Three documents that use the fields differently: the first carries its address in URL, the
    // second a path in Textfeld, the third plain text in Textfeld. URL is given only for the
    // first.
    f.Doku(id,
           {{t("Art"), 1},
            {t("Titel"), t("www.dampf.example")},
            {t("Textfeld"), t("Class history")},
            {t("URL"), t("https://www.dampf.example/")}});
    f.Doku(
        id,
        {{t("Art"), 2}, {t("Titel"), t("manual.pdf")}, {t("Textfeld"), t("/home/me/manual.pdf")}});
    f.Doku(id, {{t("Art"), 4}, {t("Titel"), t("Service")}, {t("Textfeld"), t("Oil every 20 h")}});
    ModellBearbeiten &e = Fenster::ModellBearbeiten();
    e.SetzeAendern(id, 0);
    e.Auswahl()->SetzeWert(std::max(0, int(editorSeiten.indexOf(seite))));
    // Selects the first history row on the page "model" only. No page at all opens the same tab,
    // but without a selection.
    if (seite == QLatin1String("model"))
        e.HistListe()->SetzeAusgewaehlt(0, true);
    return zeige(&e);
}

// The editor itself on the first model of the list, its fields filled and their units set.
QWidget *zeigeEditorOffen(const QString &seite)
{
    Programm::SetzeOrdner(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("..")));
    // The page "amount" is not one of editorSeiten. The lookup below gives -1 for it and so the
    // first tab. The marks are changed before either window is fetched, and the typing waits until
    // the editor is shown.
    if (seite == QLatin1String("amount"))
        schweizerBetraege();
    // The main window is needed for its list: GetID(0) below takes the ID of the first model from
    // there. So two windows are open at the end, and the table's closing function for this entry
    // has to close both.
    Modelle &m = Fenster::Modelle();
    (void)QTest::qWaitForWindowExposed(&m);
    ModellBearbeiten &e = Fenster::ModellBearbeiten();
    e.SetzeAendern(m.GetID(0), 0);
    e.Auswahl()->SetzeWert(std::max(0, int(editorSeiten.indexOf(seite))));
    zeige(&e);
    if (seite == QLatin1String("amount"))
        tippeFalschenBetrag(&e, e.KaufPreis());
    return &e;
}

// The unit popup on a length of 1200 mm.
QWidget *zeigeEinheiten(const QString &)
{
    Programm::SetzeOrdner(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("..")));
    auto *p = new EinheitenPopUp;
    TextFeld feld;
    feld.setText(QStringLiteral("1200"));
    p->SetzeLaenge(&feld, 0, 0, QStringLiteral("mm"));
    return zeige(p);
}

// The import windows: the text file with a small file read (one row failing its check), the
// clipboard with two rows, the two spreadsheet windows and the XML window with its error list.
const QStringList importSeiten {"file", "clipboard", "excel", "numbers", "xml"};

QWidget *zeigeImport(const QString &seite)
{
    Voreinstellungen *v = GlobaleDaten::VorEin;
    // Assigns columns to fields for all four sources, whichever is asked for. The key is the field
    // number plus 10: field 7 is stored under 17 with column 1, field 47 under 57 with column 4.
    // This happens before the dialog is built, so it finds the assignment.
    for (const auto &[feld, spalte] : {std::pair {7, 1}, {13, 2}, {18, 3}, {47, 4}})
        for (const char *k : {"DateiImport", "ClipboardImport", "ExcelImport", "NumbersImport"})
            v->SetFensterWert(QString::fromLatin1(k), feld + 10, QString::number(spalte));
    // Static, because the dialog is still in use after this function has returned and its file
    // must not vanish meanwhile. The folder and what is in it are removed when the program ends.
    static QTemporaryDir dir;
    if (seite == QLatin1String("xml")) {
        auto *x = new ImportDialogXML(nullptr);
        QFile f(dir.filePath(QStringLiteral("modelle.xml")));
        f.open(QIODevice::WriteOnly);
        f.write("<G><Liste><Zeile><Class>BR 01</Class><Drivenaxles>2.5</Drivenaxles>"
                "<Picture1>lok.jpg</Picture1><PurchaseDate>14/03/2026</PurchaseDate>"
                "<PurchasePrice>1.234,56</PurchasePrice></Zeile></Liste></G>");
        // Closed before the dialog is given the name: until then the text may still sit in the
        // buffer of QFile, and a reader would find a file that is empty or cut short.
        f.close();
        x->SetzeDatei(f.fileName());
        return zeige(x);
    }
    // Tabs part the columns and line feeds the rows. The text is put on the clipboard before the
    // dialog is built, so it is there whenever the dialog looks.
    if (seite == QLatin1String("clipboard"))
        QApplication::clipboard()->setText(
            QStringLiteral("BR 01\t3048\t1\t12.03.1999\nV 200\t4711\t2\t01.01.2001\n"));
    // No page and "file" both end in the last case, the text file. "xml" has returned above and
    // never gets here.
    const ImportDialog::Quelle q = seite == QLatin1String("clipboard")
        ? ImportDialog::Quelle::Clipboard
        : seite == QLatin1String("excel")   ? ImportDialog::Quelle::Excel
        : seite == QLatin1String("numbers") ? ImportDialog::Quelle::Numbers
                                            : ImportDialog::Quelle::Datei;
    auto *d = new ImportDialog(nullptr, q);
    if (q == ImportDialog::Quelle::Datei) {
        QFile f(dir.filePath(QStringLiteral("modelle.txt")));
        f.open(QIODevice::WriteOnly);
        // With the columns assigned above, the second row brings the word "zwei" to field 18 and
        // the impossible date 31.02.2001 to field 47. The third row ends with an empty fourth
        // column, so a missing value is on view as well.
        f.write("BR 01;3048;1;12.03.1999\nV 200;4711;zwei;31.02.2001\nE 94;3022;1;\n");
        f.close();
        d->SetzeDatei(f.fileName());
        // Only the text file needs this second step: its name is set after the dialog was built,
        // and the refresh makes the rows show.
        d->Aktualisiere();
    }
    return zeige(d);
}

// The windows of the update folder.
QWidget *zeigeUpdate(const QString &name, const QString &seite)
{
    // Takes the window's name besides the page, as one function serves five entries of the table.
    // The names are tested in turn, and what matches none of them is the picture window at the
    // end.
    if (name == QLatin1String("about")) {
        // The pictures lie beside the program, one folder up from this tool.
        Programm::SetzeOrdner(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
        About &a = About::Instanz();
        if (seite == QLatin1String("box"))
            a.SetzeAufruf();
        else
            a.SetzeStart();
        return zeige(&a);
    }
    if (name == QLatin1String("updatequestion")) {
        auto *f = new UpdateFragen;
        // Here the page asks for less, not more: "notice" passes an empty text, while no page
        // passes the formatted description of the new version.
        f->SetzeHinweis(seite == QLatin1String("notice")
                            ? QString()
                            : QStringLiteral("<h2>Gleisbuch Version 10.4</h2><p>New in this "
                                             "version: faster lists, a new overview.</p>"));
        return zeige(f);
    }
    if (name == QLatin1String("updateprogress")) {
        UpdateFortschritt &f = UpdateFortschritt::Instanz();
        // The total is set before the current value, as the bar needs something to measure
        // against: 17544 of 48213 is a little over a third.
        f.SetzeStart(48213);
        f.SetzeAktWert(17544);
        return zeige(&f);
    }
    if (name == QLatin1String("distribution"))
        return zeige(&LinuxDistribution::Instanz());
    QImage bild(900, 600, QImage::Format_RGB32);
    bild.fill(QColor(70, 110, 160));
    QPainter g(&bild);
    g.setPen(Qt::white);
    g.setFont(QFont(QStringLiteral("Liberation Sans"), 40));
    g.drawText(bild.rect(), Qt::AlignCenter, QStringLiteral("BR 01 118"));
    // Ends the painting before the image is handed to the window, so that the image passed on is
    // finished and no painter is at work on it.
    g.end();
    return EinzelFenster::Zeige(bild, QStringLiteral("BR 01"));
}

// The questions of the database import and the file-server sharing, in the question hook's box.
const QStringList fragenSeiten {"import", "semaphore", "lastuser", "noserver", "conflict",
                                "damaged"};

// A collector's database file, as the messages about it name it.
const QString sammlung = QStringLiteral("/home/anna/Documents/Gleisbuch/Trains.rsd");

// This computer's settings files, as the messages about them name them.
const QString einstellungen = QStringLiteral("/home/anna/.config/Gleisbuch/");

// The messages about the database file, and about a settings file of this computer that is
// not used, in the message hook's box.
const QStringList meldungSeiten {
    "inuse",          "otherhost",     "rescued",       "readonlycopy", "backupdamaged",
    "backupreadonly", "backupwritten", "printcommands", "filesharing",  "exportend"};

// What a rescue tells of a damaged file: what the new file holds and what could not be read.
QString rettungsBericht(const QString &kopf)
{
    // Joins the parts of a rescue report under the given heading: what was saved, models missing,
    // models saved in part, damaged pictures, and the rest. A single \r ends a line and two part
    // the sections. Names and numbers are made up; the sentences are the program's own, so a
    // change of wording shows in the picture.
    return Programm::MitName(
        kopf + QStringLiteral("\r\r")
        + StringUtils::ErsetzeText(Rettung::ResEnthaelt(), QStringLiteral("1482"),
                                   QStringLiteral("3107"), QStringLiteral("644"),
                                   QStringLiteral("2911"), QString())
        + QStringLiteral("\r\r") + Rettung::ResFehlendModelle() + QStringLiteral("\r")
        + Rettung::ModellName(QStringLiteral("BR 01"), QStringLiteral("DB"), QStringLiteral("3048"),
                              {})
        + QStringLiteral("\r")
        + Rettung::ModellName(QStringLiteral("Gbs 254"), {}, QStringLiteral("46154"), {})
        + QStringLiteral("\r\r") + Rettung::ResTeilweiseModelle() + QStringLiteral("\r")
        + Rettung::ModellName(QStringLiteral("V 200"), QStringLiteral("DB"),
                              QStringLiteral("37806"), {})
        + QStringLiteral(": ")
        + Rettung::ResBild().replace(QStringLiteral("^1"), QStringLiteral("2"))
        + QStringLiteral("\r\r") + Rettung::ResBeschaedigteBilder() + QStringLiteral("\r")
        + Rettung::ModellName(QStringLiteral("E 94"), QStringLiteral("DB"),
                              QStringLiteral("39220"), {})
        + QStringLiteral(": ")
        + Rettung::ResBildBeschaedigt().replace(QStringLiteral("^1"), QStringLiteral("1"))
        + QStringLiteral("\r\r") + Rettung::ResFehlendSonst() + QStringLiteral("\r")
        + StringUtils::ErsetzeText(Rettung::ResAnzahl(), QStringLiteral("2"),
                                   QCoreApplication::translate("Rettung", "spare parts")));
}

QWidget *zeigeMeldung(const QString &seite)
{
    QString text;
    if (seite == QLatin1String("exportend")) {
        // The end of an export of a damaged file that could not read the seeded models, as the
        // message hook is given it.
        QStringList ids;
        // The order by ID gives the models the same sequence each time, where the database would
        // otherwise be free to choose.
        gb::RowSet rs
            = GlobaleDaten::DB().SQLSelect(QStringLiteral("SELECT ID FROM Modelle ORDER BY ID"));
        for (; !rs.AfterLastRow(); rs.MoveNext())
            ids << rs.Text(QStringLiteral("ID"));
        // The result is read to its end and closed before the next step, so that no open query is
        // left on the connection.
        rs.Close();
        // Goes through the real reporting code instead of putting the text together here. The
        // message hook that TestUmgebung installed in main records text and details, and last()
        // picks the pair just added; it needs that hook to be in place, as last() on an empty list
        // is not allowed.
        Schreibschutz::MeldeAusgelassen(ids, {}, false);
        return zeige(App::MeldungsFenster(TestUmgebung::Gesehen().meldungen.last(),
                                          TestUmgebung::Gesehen().details.last()));
    }
    if (seite == QLatin1String("inuse") || seite == QLatin1String("otherhost")) {
        text = Programm::MitName(DBSperre::ResInBenutzung())
                   .replace(QStringLiteral("^1"), sammlung);
        // Adds a second paragraph to the message about a file in use. Both texts count their marks
        // from ^1, so each is filled before they are joined. ^2 becomes the database's name with
        // ".lock" after it, here one ending in Trains.rsd.lock.
        if (seite == QLatin1String("otherhost"))
            text += QStringLiteral("\r\r")
                + Programm::MitName(DBSperre::ResAndererRechner())
                      .replace(QStringLiteral("^1"), QStringLiteral("werkstatt-pc"))
                      .replace(QStringLiteral("^2"), sammlung + QStringLiteral(".lock"));
    } else if (seite == QLatin1String("rescued")) {
        text = rettungsBericht(StringUtils::ErsetzeText(
            Rettung::ResGerettet(), sammlung,
            QStringLiteral("/home/anna/Documents/Gleisbuch/Trains (rescued).rsd")));
    } else if (seite == QLatin1String("readonlycopy")) {
        text = rettungsBericht(Rettung::ResNurLesenKopie().replace(QStringLiteral("^1"), sammlung));
    } else if (seite == QLatin1String("backupdamaged")) {
        text = Programm::MitName(Datensicherung::ResBackupBeschaedigt())
                   .replace(QStringLiteral("^1"), sammlung);
    } else if (seite == QLatin1String("backupreadonly")) {
        text = Programm::MitName(Datensicherung::ResBackupNurLesen())
                   .replace(QStringLiteral("^1"), sammlung);
    } else if (seite == QLatin1String("printcommands")) {
        text = StringUtils::ErsetzeText(DruckBefehle::ResNichtVerwendet(),
                                        einstellungen + QStringLiteral("Gleisbuch.cups"),
                                        PrefDatei::ResVerknuepfung());
    } else if (seite == QLatin1String("filesharing")) {
        text = StringUtils::ErsetzeText(SemaDatei::ResNichtVerwendet(),
                                        einstellungen + QStringLiteral("Gleisbuch.sem"),
                                        PrefDatei::ResBeschreibbar());
    } else {
        // The last case serves "backupwritten" and also no page; "message" alone thus shows the
        // finished backup, not the first name in meldungSeiten.
        text = Datensicherung::ResBackupGeschrieben().replace(
            QStringLiteral("^1"),
            QStringLiteral("/home/anna/Documents/Gleisbuch/Backups/Trains-2403051407.rsd"));
    }
    return zeige(App::MeldungsFenster(text));
}

QWidget *zeigeFrage(const QString &seite)
{
    // The three questions about file sharing offer the same two answers, in this order.
    const QStringList startOderEnde {ServerSemaphore::ResStarten(), Resourcen::ResBeenden()};
    if (seite == QLatin1String("damaged"))
        return zeige(App::FrageFenster(
            Programm::MitName(DBPruefung::ResBeschaedigt()).replace(QStringLiteral("^1"), sammlung),
            Programm::MitName(DBPruefung::ResWasTun()),
            {DBPruefung::ResNurLesen(), Resourcen::ResBeenden(), DBPruefung::ResRetten()}));
    if (seite == QLatin1String("semaphore"))
        return zeige(App::FrageFenster(StringUtils::ErsetzeText(ServerSemaphore::ResFehlerSema()),
                                       QString(), startOderEnde));
    if (seite == QLatin1String("lastuser"))
        return zeige(App::FrageFenster(
            StringUtils::ErsetzeText(ServerSemaphore::ResLetztText(), QStringLiteral("05.03.24"),
                                     QStringLiteral("14:07"), QStringLiteral("Anna")),
            QString(), startOderEnde));
    if (seite == QLatin1String("noserver"))
        return zeige(App::FrageFenster(ServerSemaphore::ResFehlerDBDateiNichtAufServer(),
                                       QString(), startOderEnde));
    // Three rows for the explanation: a short amount, a long note beside a shorter one, and a
    // picture slot, which has no text for either side. chopped(1) takes the last character off the
    // price's label so that it can stand as a name here.
    if (seite == QLatin1String("conflict"))
        return zeige(App::FrageFenster(
            Konfliktfrage::ResFrage(),
            Konfliktfrage::Erklaerung(
                {{Resourcen::ResKaufpreisDP().chopped(1), QStringLiteral("42,42"),
                  QStringLiteral("13,00")},
                 {Resourcen::ResNotiz(),
                  QStringLiteral("Bought at the club fair in Dortmund, with the original box "
                                 "and the instructions, the couplings replaced"),
                  QStringLiteral("Bought at the club fair")},
                 {StringUtils::ErsetzeText(ModellBearbeiten::ResBildSlot(), QStringLiteral("2")),
                  QString(), QString()}}),
            {Konfliktfrage::ResEigene(), Resourcen::ResAbbrechen(),
             Konfliktfrage::ResGespeicherte()}));
    // Reached for "import" and for no page.
    return zeige(App::FrageFenster(ImportDB::ResImportNachricht(),
                                   ImportDB::ResImportErklaerung(),
                                   {Resourcen::ResOK(), Resourcen::ResAbbrechen()}));
}

// The messages of a database that cannot be written or refused a save, in the message hook's
// box with the database's words behind its details button, and the editors' question after a
// failed save, in the question hook's.
const QStringList stoerungSeiten {"full",         "readonly", "connection", "refused", "unsaved",
                                  "unsavedentry", "retry",    "copy",       "export",  "damaged"};

QWidget *zeigeStoerung(const QString &seite)
{
    if (seite == QLatin1String("unsaved") || seite == QLatin1String("unsavedentry"))
        return zeige(App::FrageFenster(
            seite == QLatin1String("unsaved") ? ModellBearbeiten::ResNichtGespeichert()
                                              : UnterEditor::ResNichtGespeichert(),
            QString(), {Resourcen::ResSchliessen(), Resourcen::ResAbbrechen()}));
    if (seite == QLatin1String("retry")) {
        // The fault goes into the box twice: DBStoerung::Text puts it into the program's words
        // inside the message, and f.message() is passed on unchanged as the details.
        const gb::DBFehler f(gb::DBFehlerEA, QStringLiteral("disk I/O error"));
        return zeige(App::FrageFenster(
            StringUtils::ErsetzeText(ModellBearbeiten::ResSpeichernFehler(), DBStoerung::Text(f)),
            QString(),
            {ModellBearbeiten::ResErneut(), Resourcen::ResAbbrechen(),
             ModellBearbeiten::ResInKopie()},
            nullptr, f.message()));
    }
    if (seite == QLatin1String("copy"))
        return zeige(App::MeldungsFenster(StringUtils::ErsetzeText(
            Ausweichkopie::ResInKopie(), QStringLiteral("/home/anna/Dokumente/Sammlung Kopie.rsd"),
            QStringLiteral("/media/usb/Sammlung.rsd"))));
    if (seite == QLatin1String("export"))
        return zeige(App::MeldungsFenster(ExportFehler::ResVoll()));
    // Both pages show the message about a failed save and differ only in the fault put into it.
    // The server's text keeps its line feeds and tabs, so that the details are seen with a message
    // of several lines.
    if (seite == QLatin1String("connection") || seite == QLatin1String("refused")) {
        const gb::DBFehler f = seite == QLatin1String("refused")
            ? gb::DBFehler(19, QStringLiteral("UNIQUE constraint failed: Modelle.ID"))
            : gb::DBFehler(gb::DBFehlerVerbindung,
                           QStringLiteral("server closed the connection unexpectedly\n\tThis "
                                          "probably means the server terminated abnormally\n\t"
                                          "before or while processing the request."));
        return zeige(App::MeldungsFenster(
            StringUtils::ErsetzeText(ModellBearbeiten::ResSpeichernFehler(), DBStoerung::Text(f)),
            f.message()));
    }
    if (seite == QLatin1String("damaged")) {
        // A read of the read-only run that met the damage.
        GlobaleDaten::DB().NurLesen();
        const gb::DBFehler f(11, QStringLiteral("database disk image is malformed"));
        return zeige(App::MeldungsFenster(DBStoerung::Meldung(f), f.message()));
    }
    // Only "readonly" gives the fault of a file that cannot be opened for writing; "full" and no
    // page give the full disk. Unlike the pages above, these use DBStoerung::Meldung alone,
    // without a sentence about a save around it.
    const gb::DBFehler f = seite == QLatin1String("readonly")
        ? gb::DBFehler(gb::DBFehlerOeffnen, QStringLiteral("unable to open database file"))
        : gb::DBFehler(gb::DBFehlerVoll, QStringLiteral("database or disk is full"));
    return zeige(App::MeldungsFenster(DBStoerung::Meldung(f), f.message()));
}

const QStringList diagrammSeiten {"costs", "earn", "price", "catalog", "purchase"};

// A chart over models bought and sold in the last years, on yearly view for "price".
QWidget *zeigeDiagramm(const QString &seite)
{
    ModellFabrik f(GlobaleDaten::DB());
    const QDate heute = QDate::currentDate();
    // The spread comes from remainders instead of random numbers, so only the current date changes
    // it from run to run. Model 0 is bought today, model 10 is bought 290 + 15 = 305 days ago and
    // model 59 is bought 1724 days ago, which covers nearly five years.
    for (int i = 0; i < 60; ++i) {
        const QDate kauf = heute.addDays(-(i * 29 + (i * i) % 17));
        // Between 200 and 599 days after the purchase, so it may lie in the future. Only every
        // fourth model counts as sold, and only if that day has passed: model 4 would be sold 216
        // days from now and stays unsold, model 12 was sold 112 days ago.
        const QDate verkauf = kauf.addDays(200 + (i * 37) % 400);
        // The time is fixed at noon, far from either end of the day, so a shift of a few hours
        // would not move the record to another date.
        const auto text = [](const QDate &d) { return gb::DatumText(QDateTime(d, QTime(12, 0))); };
        f.Modell({{QStringLiteral("Anzahl"), 1 + i % 3},
                  {QStringLiteral("KaufPreis"), 4000 + (i * 977) % 9000},
                  {QStringLiteral("KatalogPreis"), 6000 + (i * 613) % 9000},
                  {QStringLiteral("AktuellerWert"), 3000 + (i * 389) % 7000},
                  {QStringLiteral("VerkaufsPreis"), 5000 + (i * 211) % 8000},
                  {QStringLiteral("KaufDatum"), text(kauf)},
                  {QStringLiteral("VerkaufsDatum"),
                   i % 4 == 0 && verkauf < heute ? text(verkauf) : ModellFabrik::KeinDatum()}});
    }
    // Goes by position with diagrammSeiten: "costs" is the first in both, "purchase" the last. A
    // chart added to one has to be added to the other at the same place, or a page would draw the
    // wrong chart or read past the end of the array.
    const Graphiken::Art arten[] = {Graphiken::Art::Ausgaben, Graphiken::Art::Einnahmen,
                                    Graphiken::Art::AktWert, Graphiken::Art::KatPreis,
                                    Graphiken::Art::KaufPreis};
    // No page gives -1, and max makes it 0, the chart of the costs.
    const qsizetype i = std::max<qsizetype>(0, diagrammSeiten.indexOf(seite));
    Graphiken *g = Graphiken::Instanz(arten[i]);
    if (seite == QLatin1String("price"))
        g->Ansicht()->SetzeIndex(1);
    zeige(g);
    // The yearly view for "price" is chosen before this refresh and is therefore drawn. For
    // "purchase" the choice is changed after it, so the chart still shows the old view; moving
    // that line up would lose the hint.
    g->Aktualisiere();
    if (seite == QLatin1String("purchase"))
        g->Ansicht()->SetzeIndex(1); // stale: the hint over the chart
    return g;
}

const QList<Ansicht> &alleFenster()
{
    // Built at the first call and kept until the program ends, so main can hold a pointer to an
    // entry. Names should stay unique: main's search does not stop at a match, and of two equal
    // names the later one would win.
    static const QList<Ansicht> tabelle = {
        {"main",
         "the main window with 40 models, filtered by series",
         {},
         [](const QString &) -> QWidget * {
             Modelle &m = Fenster::Modelle();
             m.activateWindow();
             (void)QTest::qWaitForWindowExposed(&m);
             // Lets the event loop run for a moment, so that what the window has put off until
             // after it is shown can happen before the filter text goes in. The wait in main then
             // gives the filter its own time.
             QTest::qWait(200);
             m.Baureihe()->setText(QStringLiteral("BR"));
             return &m;
         },
         schliesseFenster},
        {"readonly",
         "the main window in a run on a damaged file opened read-only",
         {},
         [](const QString &) -> QWidget * {
             // Set before the main window is fetched, so that the window is built on a database
             // that is already read-only.
             GlobaleDaten::DB().NurLesen();
             Modelle &m = Fenster::Modelle();
             m.activateWindow();
             (void)QTest::qWaitForWindowExposed(&m);
             QTest::qWait(200);
             return &m;
         },
         schliesseFenster},
        {"chooser",
         "the database chooser",
         {},
         [](const QString &) { return zeige(new WaehleDB); },
         loesche},
        {"chooser-server",
         "the database chooser at a start whose server database could not be opened",
         {},
         [](const QString &) {
             // Only the type is changed; the open database stays the seeded SQLite file. The
             // chooser is built after it and so starts out with a server as the current kind.
             GlobaleDaten::DatenbankTyp = gb::DBTyp::PostgreSQL;
             return zeige(new WaehleDB);
         },
         loesche},
        {"login",
         "the server login",
         {},
         [](const QString &) { return zeige(new ServerEingabe); },
         loesche},
        {"editor", "the model editor's form, empty, at a page", editorSeiten, zeigeEditor, loesche},
        {"filled", "the model editor on a model with records in its lists, a picture and documents",
         editorSeiten, zeigeGefuellt, schliesseFenster},
        {"pdfoptions",
         "the PDF options dialog",
         {},
         [](const QString &) { return zeige(new DruckPDF); },
         loesche},
        {"cupsoptions",
         "the CUPS print options dialog",
         {},
         [](const QString &) { return zeige(new DruckCUPS); },
         loesche},
        {"webfetch",
         "the web-fetch configuration window",
         {},
         [](const QString &) { return zeige(new WebFetchKonfigurieren); },
         loesche},
        {"syncapproval",
         "the question whether a phone may synchronise",
         {},
         [](const QString &) -> QWidget * {
             return zeige(SyncFreigabe::Frage(QStringLiteral("192.168.178.34")));
         },
         loesche},
        {"progress",
         "the progress window during a picture download, while a write waits for the check of "
         "the database file, partway through a picture reduction, a copy to a new server or "
         "an XML import, or while a damaged file is rescued (with its Cancel)",
         {"download", "check", "reduce", "copy", "import", "rescue"},
         [](const QString &seite) -> QWidget * {
             auto *f = new FortschrittFenster;
             if (seite == QLatin1String("check")) {
                 // A total of 0 and no current value: for the check there is no count to show,
                 // unlike the other pages, which give both, as 517 of 1482 for "reduce".
                 f->SetzeStart(DBPruefung::ResPruefeFortschritt(), 0);
             } else if (seite == QLatin1String("reduce")) {
                 f->SetzeStart(BildReduktion::ResReduziere() + QLatin1Char(' ')
                                   + BildReduktion::ResModelle() + QStringLiteral("..."),
                               1482);
                 f->SetzeAktWert(517);
             } else if (seite == QLatin1String("copy")) {
                 f->SetzeStart(DBKopieren::ResKopiereServer(), 11374);
                 f->SetzeAktWert(7208);
             } else if (seite == QLatin1String("import")) {
                 f->SetzeStart(Import::ResImportiere(), 1482);
                 f->SetzeAktWert(1090);
             } else if (seite == QLatin1String("rescue")) {
                 // As the rescue shows it: the text set once the window is there.
                 f->SetzeAbbrechen([] {});
                 f->Zeige();
                 f->SetzeStart(Programm::MitName(Rettung::ResFortschritt()), 1000);
                 f->SetzeAktWert(400);
             } else {
                 f->SetzeStart(ModellBearbeitenForm::ResWebFetchFortschritt(), 10);
                 f->SetzeAktWert(4);
             }
             return zeige(f);
         },
         loesche},
        {"function",
         "the decoder function editor, a new function typed in",
         {},
         [](const QString &) { return zeigeUntereditor(QStringLiteral("function")); },
         schliesseFenster},
        {"train",
         "the train membership editor, a new membership typed in",
         {},
         [](const QString &) { return zeigeUntereditor(QStringLiteral("train")); },
         schliesseFenster},
        {"lifelog",
         "the life-log entry editor with a picture and an invalid Till date",
         {},
         [](const QString &) { return zeigeUntereditor(QStringLiteral("lifelog")); },
         schliesseFenster},
        {"functionlist",
         "the pick list of models with decoder functions",
         {},
         zeigeFunktionenListe,
         loesche},
        {"history",
         "the history entry editor on an entry with three spare parts",
         {},
         zeigeHistorie,
         schliesseFenster},
        {"sparepart",
         "the spare part editor on a stored part, or with a price typed in another form than "
         "the settings'",
         {"price"},
         zeigeErsatzteil,
         schliesseFenster},
        {"historypick",
         "the pick list of used history entries",
         {},
         [](const QString &) {
             // The entry and its parts are stored before the list is built; what the function
             // returns is not needed here.
             historieMitTeilen();
             return zeige(new HistorieListe);
         },
         loesche},
        {"sparepick",
         "the pick list of used spare parts",
         {},
         [](const QString &) {
             historieMitTeilen();
             return zeige(new ErsatzteilListe);
         },
         loesche},
        {"preferences", "the preferences window at a page", voreinSeiten, zeigeVorein, loesche},
        {"calendar",
         "the calendar popup at 5 March 2024",
         {},
         [](const QString &) {
             bilderOrdner();
             // Static because the popup is given the field's address and is still open when this
             // function has returned. The date in the field is the one the calendar opens at.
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
         [](const QString &) {
             return zeige(new VorgabeSeite(nullptr, {20, 40}));
         },
         loesche},
        {"contact",
         "the contact details of a maker, and the note of a value",
         {"address", "note"},
         [](const QString &seite) { return zeigeZusatzInfo(seite != QLatin1String("note")); },
         loesche},
        {"modeleditor",
         "the model editor on a model, at a page, or with an amount typed in another form than "
         "the settings'",
         editorSeiten + QStringList {"amount"}, zeigeEditorOffen,
         [](QWidget *w) {
             // The editor goes first and the main window, from whose list it was opened, after it.
             // The call below also delivers the deletions that either closing has asked for.
             w->close();
             schliesseFenster(Modelle::Offen());
         }},
        {"units", "the unit popup on a length", {}, zeigeEinheiten, loesche},
        {"question",
         "a question of the database import or the file-server sharing, or a save's conflict, "
         "or what to do with a damaged database",
         fragenSeiten, zeigeFrage, loesche},
        {"message",
         "a message about the database file: in use, rescued, backed up; or about print "
         "commands or file-server settings that are not used; or the end of an export of a "
         "damaged file",
         meldungSeiten, zeigeMeldung, loesche},
        {"overview", "an overview or evaluation window, its first folder opened", uebersichtSeiten,
         zeigeUebersicht, schliesseFenster},
        {"import", "an import window: text file, clipboard, Excel, Numbers or XML", importSeiten,
         zeigeImport, loesche},
        {"about",
         "the splash, or the about box",
         {"box"},
         [](const QString &seite) { return zeigeUpdate(QStringLiteral("about"), seite); },
         loesche},
        {"updatequestion",
         "the question about a new version, or its notice",
         {"notice"},
         [](const QString &seite) { return zeigeUpdate(QStringLiteral("updatequestion"), seite); },
         loesche},
        {"updateprogress",
         "the progress of the update download",
         {},
         [](const QString &seite) { return zeigeUpdate(QStringLiteral("updateprogress"), seite); },
         loesche},
        {"picture",
         "the full-size picture window on a picture",
         {},
         [](const QString &seite) { return zeigeUpdate(QStringLiteral("picture"), seite); },
         loesche},
        {"distribution",
         "the distribution chooser",
         {},
         [](const QString &seite) { return zeigeUpdate(QStringLiteral("distribution"), seite); },
         loesche},
        {"chart", "a chart window: costs, earn, price, catalog price or purchase price",
         diagrammSeiten, zeigeDiagramm, schliesseFenster},
        {"fault",
         "a database that cannot be written: full, write-protected, server lost, refused, "
         "unsaved model or entry, retry, copy; an export on a full disk; a read of a damaged "
         "file",
         stoerungSeiten, zeigeStoerung, loesche},
        {"reduce",
         "the picture reduction dialog, or the message that ends a reduction",
         {"done"},
         [](const QString &seite) -> QWidget * {
             if (seite == QLatin1String("done"))
                 return zeige(App::MeldungsFenster(BildReduktion::Fertig(12)));
             return zeige(new BildReduzieren);
         },
         loesche},
    };
    return tabelle;
}

// The result is the exit code: 2 after wrong arguments, 0 when the list was asked for with --list.
// The text goes to standard error in both cases.
int gebrauch(int ergebnis = 2)
{
    fehler() << "usage: gb_screenshot [--lang de] WINDOW[:PAGE] FILE.png\nwindows:\n";
    for (const Ansicht &f : alleFenster()) {
        fehler() << "  " << f.name;
        // Windows with pages get them in brackets, as in sparepart[:price]; the brackets say that
        // the page may be left out.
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
    // QSaveFile writes to a temporary file and puts it in the place of the target only at
    // commit(). If opening or encoding fails, the chain stops before that and an earlier picture
    // stays as it was. The format is named, so the ending of the file name does not matter.
    return datei.open(QIODevice::WriteOnly) && bild.save(&datei, "PNG") && datei.commit();
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before anything asks for a standard folder: from here on Qt gives test locations for
    // settings and data, and the files of the person running the tool are not used.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gleisbuch"));

    QStringList argumente = QCoreApplication::arguments().mid(1);
    // Counts only when it stands alone; with further arguments it is taken as the name of a window
    // and refused below.
    if (argumente == QStringList {QStringLiteral("--list")})
        return gebrauch(0);
    QString sprache = QStringLiteral("en");
    // The language is understood only in first place. "--lang" without a value is left in the
    // list, which then has one argument instead of two and leads to the usage text.
    if (argumente.size() >= 2 && argumente.first() == QLatin1String("--lang")) {
        sprache = argumente.at(1);
        argumente = argumente.mid(2);
    }
    const bool bekannteSprache = sprache == QLatin1String("en") || sprache == QLatin1String("de");
    if (argumente.size() != 2 || !bekannteSprache)
        return gebrauch();
    const QString name = argumente.at(0).section(QLatin1Char(':'), 0, 0);
    // Everything after the first colon, so "editor:a:b" asks for the page "a:b" and is refused,
    // while "editor:" has an empty page and is the same as "editor".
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

    // Only German needs a file of translations; the texts in the program are English. A result of
    // 0 means that nothing was installed, and the tool stops instead of drawing an English window
    // under a German name. The code is 1, since the arguments themselves were right.
    if (sprache == QLatin1String("de")
        && App::InstalliereUebersetzungen(QLocale(QLocale::German), QStringLiteral(GB_QM_DATEI))
            == 0) {
        fehler() << "gb_screenshot: cannot read " << GB_QM_DATEI << "\n";
        return 1;
    }

    TestUmgebung::Installiere();
    int ergebnis = 0;
    {
        // The block makes the environment and the database go before the end of main, while the
        // application object still exists.
        WechselUmgebung u;
        auto db = OffeneProgrammDatenbank(gb::DBTyp::SQLite);
        // The order matters: the database becomes the program's open one, then the preferences are
        // set up on it, then the models are stored, and only then a window is opened. The openers
        // take all three for granted.
        db->AlsGlobale();
        u.MitVoreinstellungen();
        ModellFabrik(*db->db).VieleModelle(40);

        QWidget *w = fenster->oeffne(seite);
        // Runs the event loop once more, for what the opener has started last: a filter just
        // typed, a hint about to open, a layout not yet done.
        QTest::qWait(100);
        // Renders the widget itself, not the screen, so neither the window manager's frame nor
        // another window in front gets into the picture.
        QImage bild = w->grab().toImage();
        // A tooltip open over the window is part of what it shows.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->inherits("QTipLabel")) {
                QPainter g(&bild);
                // A tooltip is a window of its own and is not part of the grab above. Its place on
                // the screen is turned into one inside the window: with the window at 100, 50 and
                // the tooltip at 130, 90 it is drawn at 30, 40. What reaches beyond the window is
                // cut off.
                g.drawPixmap(t->pos() - w->mapToGlobal(QPoint(0, 0)), t->grab());
            }
        if (!speichere(bild, ziel)) {
            fehler() << "gb_screenshot: cannot write " << ziel << "\n";
            // Only noted, without leaving the block: the window, the preferences and the database
            // are still taken down in order.
            ergebnis = 1;
        }
        // The window goes first, as it may still use the preferences and the database while it
        // closes. The global pointer is cleared before the preferences object is destroyed, so it
        // never points at a dead one, and the database is closed last.
        fenster->schliesse(w);
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        db->db->Close();
    }
    fehler().flush();
    return ergebnis;
}
