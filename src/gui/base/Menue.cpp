/*
 * Decides which items of the shared menu bar can be used. A pass starts in Aktualisiere: the
 * application's rules turn items on and then selectively off, the front window makes its
 * additions, and the read-only and undecided rules close the pass so that they have the last word.
 * The rules overwrite each other rather than combine, so their order decides the result. The
 * remaining functions adapt the built bar: start-up texts, web-fetch names and the window list.
 */
#include "gui/base/Menue.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "gui/base/Anwendung.h"
#include "gui/base/FensterEintrag.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/MenueFenster.h"
#include "gui/base/Schutz.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace Menue {

namespace {

MenuItem *item(const QString &name, int index = 0)
{
    return HauptMenue::Instanz()->Finde(name, index);
}

// A name the bar does not have is passed over, so the rules may name items that were removed at
// start-up.
void setze(const QString &name, bool on)
{
    if (MenuItem *i = item(name))
        i->SetEnabled(on);
}

// True while a requested pass waits in the event queue. A direct call of Aktualisiere clears it,
// which leaves the waiting timer nothing to do.
bool anfrageOffen = false;

} // namespace

// ---- Front window and open windows
// ---------------------------------------------------------------

QList<QWidget *> OffeneFenster()
{
    QList<QWidget *> fenster;
    // The active window goes first, whatever its type, and the loop skips it so that it is not
    // counted twice.
    QWidget *vorn = QApplication::activeWindow();
    if (vorn && vorn->isVisible())
        fenster.append(vorn);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == vorn || !w->isWindow() || !w->isVisible())
            continue;
        // Popups and tool tips are top-level widgets too; counted here, they would make AdjustMenu
        // treat a lone window as one of several.
        const Qt::WindowType typ = w->windowType();
        if (typ == Qt::Window || typ == Qt::Dialog || typ == Qt::Sheet)
            fenster.append(w);
    }
    return fenster;
}

QWidget *FrontFenster()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *aktiv = QApplication::activeWindow())
        return aktiv;
    return nullptr;
}

// ---- The pass
// --------------------------------------------------------------------------------------

void Aktualisiere()
{
    // Cleared before the rules run, so a request made during the pass starts a new timer instead
    // of being swallowed.
    anfrageOffen = false;
    // Instanz() builds the bar on demand; this check keeps a pass before the first use or after
    // Freigeben from doing so.
    if (!HauptMenue::Existiert())
        return;
    Schutz::Nebenbei([] {
        // When the application's own EnableMenuItems answers true, or VorEin is not set, the
        // standard rules are left out; the steps below run in both cases.
        if (!Anwendung::EnableMenuItems() && GlobaleDaten::VorEin)
            AdjustMenu();
        if (auto *fenster = dynamic_cast<MenueFenster *>(FrontFenster()))
            fenster->EnableMenuItems();
        DisableNurLesen();
        DisableUnentschieden();
    });
}

void AnfrageAktualisieren()
{
    if (anfrageOffen)
        return;
    anfrageOffen = true;
    QTimer::singleShot(0, qApp, [] {
        if (anfrageOffen)
            Aktualisiere();
    });
}

void AdjustMenu()
{
    // Has to come first: it turns the items on without looking at their state and would undo any
    // rule placed before it.
    EnableAll();
    DisableModal();
    SetGlobalItems();
    // The front window alone gives a list of 1 and the item goes off; with a second open window
    // the size is 2 and the item keeps its state.
    if (OffeneFenster().size() <= 1)
        setze(QStringLiteral("AblageSchliessen"), false);
    setze(QStringLiteral("HelpMenueDoku"), GlobaleDaten::DokuAvailable);
    DisableServer();
}

void EnableAll()
{
    // Every depth: the modal rule disables submenu entries, and nothing else would turn them
    // back on once the dialog has gone.
    QList<MenuItem *> offen;
    // The walk starts below the top-level menus, whose own state is left alone.
    for (MenuItem *menu : HauptMenue::Instanz()->Items())
        offen += menu->Items();
    while (!offen.isEmpty()) {
        MenuItem *i = offen.takeLast();
        i->SetEnabled(true);
        offen += i->Items();
    }
}

void DisableModal()
{
    QWidget *vorn = FrontFenster();
    if (!vorn || !vorn->isModal())
        return;
    static const QStringList frei {QStringLiteral("EditCut"), QStringLiteral("EditCopy"),
                                   QStringLiteral("EditPaste")};
    for (MenuItem *menu : HauptMenue::Instanz()->Items()) {
        for (MenuItem *i : menu->Items()) {
            if (frei.contains(i->Name()))
                continue;
            // A submenu stays enabled and can still be opened; its entries are turned off instead.
            if (i->Count() > 0) {
                for (MenuItem *unter : i->Items())
                    unter->SetEnabled(false);
            } else {
                i->SetEnabled(false);
            }
        }
    }
}

void SetGlobalItems()
{
    // These four stay off unless the front window's EnableMenuItems, which runs later in the pass,
    // turns them on.
    setze(QStringLiteral("ExportierenExcel"), false);
    setze(QStringLiteral("ImportierenExcel"), false);
    setze(QStringLiteral("ExportierenNumbers"), false);
    setze(QStringLiteral("ImportierenNumbers"), false);
    const bool papier = GlobaleDaten::VorEin && !GlobaleDaten::VorEin->GetPapierformat().isEmpty();
    setze(QStringLiteral("AblagePapierformat"), papier);
}

void DisableServer()
{
    const bool lokal = !Dialekt::IstServer(GlobaleDaten::Typ());
    setze(QStringLiteral("AblageDatensicherung"), lokal);
    setze(QStringLiteral("ImportierenDB"), lokal);
    setze(QStringLiteral("ExportierenDB"), lokal);
}

// Only turns items off; the EnableAll of a later pass brings them back.
void DisableUnterFenster()
{
    setze(QStringLiteral("AblageDatenbank"), false);
    setze(QStringLiteral("AblageDatensicherung"), false);
    setze(QStringLiteral("AblageReorg"), false);
    setze(QStringLiteral("AblageRetten"), false);
    setze(QStringLiteral("BearbeitenVoreinstellungen"), false);
}

void DisableNurLesen()
{
    const bool aktiv = Schreibschutz::Aktiv();
    // Set before the early return, because the item also has to be hidden when the run is not
    // read-only.
    if (MenuItem *retten = item(QStringLiteral("AblageRetten")))
        retten->SetVisible(aktiv);
    if (!aktiv)
        return;
    // Exports, prints, the backup (which says itself why it makes none) and the database
    // commands that open another one stay.
    for (const char *name :
         {"AblageReorg", "AblageReduzieren", "BearbeitenVoreinstellungen", "ImportierenDatei",
          "ImportierenClipboard", "ImportierenXML", "ImportierenDB", "SyncImport", "EditLoeschen"})
        setze(QLatin1String(name), false);
}

void DisableUnentschieden()
{
    if (!Schreibschutz::Unentschieden())
        return;
    QList<MenuItem *> offen = HauptMenue::Instanz()->Items();
    while (!offen.isEmpty()) {
        MenuItem *i = offen.takeLast();
        // Only items without children are switched, so the menus above them still open and
        // AblageBeenden stays within reach.
        if (i->Count() > 0)
            offen += i->Items();
        else if (i->Name() != QLatin1String("AblageBeenden"))
            i->SetEnabled(false);
    }
}

// ---- Start-up adjustment and web-fetch texts
// -------------------------------------------------------

void SetMenuOS()
{
    if (MenuItem *hilfe = item(QStringLiteral("Help"))) {
        // Removes the last item whatever it is, so a second call would take a further one.
        hilfe->Remove(hilfe->Count() - 1);
        for (int i = 0; i < hilfe->Count(); ++i) {
            if (hilfe->Item(i)->Name() == QLatin1String("HelpMenuDatenschutz")) {
                hilfe->Remove(i);
                break;
            }
        }
    }
    for (const QString &name : {QStringLiteral("ProduktWeb"), QStringLiteral("AppleAbout")}) {
        if (MenuItem *i = item(name))
            i->SetText(StringUtils::ErsetzeText(i->Text()));
    }
}

void SetzeFetchMenu()
{
    if (!GlobaleDaten::VorEin)
        return;
    // The index that tells the nine items apart is also the number of the template whose name is
    // fetched.
    for (int n = 1; n <= 9; ++n) {
        if (MenuItem *i = item(QStringLiteral("WebFetch"), n))
            i->SetText(GlobaleDaten::VorEin->GetWebFetchName(n));
    }
}

// ---- Window menu
// -----------------------------------------------------------------------------------

void FensterMenueAdd(const QString &titel)
{
    MenuItem *liste = item(QStringLiteral("FensterListe"));
    if (!liste)
        return;
    liste->AddMenu(new FensterEintrag(titel));
    // Shortcuts go by position and are set again on each addition: the first ten entries get
    // Ctrl+0 to Ctrl+9. With 12 entries oben is 10, and the last two are given none.
    const int oben = qMin(10, liste->Count());
    for (int i = 0; i < oben; ++i)
        liste->Item(i)->SetShortcut(QStringLiteral("Ctrl+") + QString::number(i));
}

void FensterMenueDelete(const QString &titel)
{
    MenuItem *liste = item(QStringLiteral("FensterListe"));
    if (!liste)
        return;
    for (int i = 0; i < liste->Count(); ++i) {
        // Of several entries with the same name only the first goes, so each call takes away one
        // window's entry at most.
        if (liste->Item(i)->Name() == titel) {
            liste->Remove(i);
            return;
        }
    }
}

} // namespace Menue
