/*
 * Holds one tree of menu items for the whole program and shows it in each window through a menu
 * bar of that window's own. The constructor builds the five menus from the texts in Menue. A
 * window's bar mirrors the tree: plain items share their QAction, while items that are menus get a
 * separate QMenu per window, refilled on ItemsGeaendert. A click runs the item's Event_Action,
 * which by default passes the item to the handler installed with SetzeDispatch. Enabling or
 * renaming an item therefore takes effect in all windows at once.
 */
#include "gui/base/HauptMenue.h"

#include "gui/base/Menue.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

// ---- MenuItem ----------------------------------------------------------------------------------

MenuItem::MenuItem(const QString &name, Klasse klasse)
    : m_name(name)
    , m_klasse(klasse)
    , m_action(new QAction(this))
{
    m_action->setObjectName(name);
    switch (klasse) {
    case Klasse::QuitMenuItem:
        m_action->setMenuRole(QAction::QuitRole);
        break;
    case Klasse::PrefsMenuItem:
        m_action->setMenuRole(QAction::PreferencesRole);
        break;
    case Klasse::AppleMenuItem:
        m_action->setMenuRole(QAction::AboutRole);
        break;
    // Qt's default role guesses from an action's text whether it belongs in the application menu
    // of macOS. NoRole switches that guess off, so ordinary items stay where the tree puts them.
    case Klasse::MenuItem:
        m_action->setMenuRole(QAction::NoRole);
        break;
    }
    // The virtual call is made when the action fires and not during construction, so it reaches
    // the override of a derived class such as FensterEintrag.
    connect(m_action, &QAction::triggered, this, [this] { Event_Action(); });
}

MenuItem::~MenuItem()
{
    // The list is emptied before the children are deleted, so that nothing running meanwhile finds
    // half-deleted items in it. The children are also QObject children; deleting them here takes
    // them off that list too, so none is deleted twice.
    const QList<MenuItem *> items = m_items;
    m_items.clear();
    qDeleteAll(items);
}

void MenuItem::SetText(const QString &text)
{
    m_text = text;
    AktualisiereAnzeige();
}

void MenuItem::SetTextWoertlich(bool on)
{
    m_woertlich = on;
    AktualisiereAnzeige();
}

QString MenuItem::AnzeigeText() const
{
    // Qt reads a single "&" in an action's text as the mark of a shortcut letter. For literal
    // texts it is doubled, so "Rot & Blau" goes to the action as "Rot && Blau" and is shown with
    // one "&". m_text keeps the original, which is what comparisons with Text() need.
    if (!m_woertlich)
        return m_text;
    QString t = m_text;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void MenuItem::AktualisiereAnzeige()
{
    // Both properties are set on each refresh, since a new text can turn an item into a separator
    // or back.
    m_action->setSeparator(IstSeparator());
    m_action->setText(IstSeparator() ? QString() : AnzeigeText());
}

void MenuItem::SetShortcut(const QString &shortcut)
{
    m_shortcut = shortcut;
    // PortableText makes "Ctrl+W" mean the same in every language; on macOS Qt maps Ctrl to the
    // Command key. An empty text leaves the item without a shortcut.
    m_action->setShortcut(QKeySequence::fromString(shortcut, QKeySequence::PortableText));
}

bool MenuItem::Enabled() const
{
    return m_action->isEnabled();
}

void MenuItem::SetEnabled(bool on)
{
    m_action->setEnabled(on);
}

bool MenuItem::Visible() const
{
    return m_action->isVisible();
}

void MenuItem::SetVisible(bool on)
{
    m_action->setVisible(on);
}

MenuItem *MenuItem::Child(const QString &name) const
{
    // Looks at direct children only, unlike HauptMenue::Finde, which searches all levels.
    for (MenuItem *item : m_items) {
        if (item->Name() == name)
            return item;
    }
    return nullptr;
}

// Takes ownership of the item. It must not sit in another menu, because it is not taken out of
// that menu's list and both menus would delete it. The signal comes last, so that the views refill
// from the finished list.
void MenuItem::AddMenu(MenuItem *item)
{
    item->m_parent = this;
    item->setParent(this);
    m_items.append(item);
    m_istMenue = true;
    Q_EMIT ItemsGeaendert();
}

void MenuItem::Remove(int i)
{
    if (i < 0 || i >= m_items.size())
        return;
    // The item leaves the list before it is deleted, and the signal follows after that, so a
    // refilling view cannot meet the deleted item. Its QAction is destroyed with it, and Qt then
    // removes that action from the menus showing it.
    MenuItem *item = m_items.takeAt(i);
    delete item;
    Q_EMIT ItemsGeaendert();
}

void MenuItem::Event_Action()
{
    HauptMenue::Dispatch(this);
}

// ---- The menu bar of one window ---------------------------------------------------------------

namespace {

// Shows the shared items in one window. Each menu of the bar is a QMenu of its own that
// mirrors its item's text and state and is refilled whenever the item's list changes.
class MenuBarAnsicht : public QMenuBar
{
public:
    MenuBarAnsicht(HauptMenue *bar, QWidget *parent)
        : QMenuBar(parent)
    {
        // Keeps the bar inside its window instead of handing it to the system's global menu bar.
        setNativeMenuBar(false);
        // The top level is read once: a menu added to the bar later appears only in bars made
        // after that, while changes inside the menus are followed.
        for (MenuItem *menu : bar->Items()) {
            QMenu *m = addMenu(QString());
            binde(menu, m);
        }
    }

private:
    void binde(MenuItem *item, QMenu *m)
    {
        m->setObjectName(item->Name());
        spiegele(item, m);
        // The QMenu is the context object of these connections, so they end when it is deleted and
        // the captured pointer is not used afterwards. They end likewise when the item goes.
        connect(item->Action(), &QAction::changed, m, [item, m] { spiegele(item, m); });
        connect(item, &MenuItem::ItemsGeaendert, m, [this, item, m] { fuelle(item, m); });
        // Brings the items' state up to date just before the menu becomes visible.
        connect(m, &QMenu::aboutToShow, m, [] { Menue::Aktualisiere(); });
        fuelle(item, m);
    }

    static void spiegele(MenuItem *item, QMenu *m)
    {
        m->setTitle(item->Text());
        m->menuAction()->setEnabled(item->Enabled());
        m->menuAction()->setVisible(item->Visible());
    }

    void fuelle(MenuItem *item, QMenu *m)
    {
        // clear() would only take the submenus' actions out and leave the QMenu objects behind, so
        // they are deleted by hand. The search stops at direct children because each submenu
        // deletes its own; a recursive list would contain pointers already freed by an earlier
        // deletion in the loop.
        for (QMenu *unter : m->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
            delete unter;
        // The remaining actions belong to their MenuItems and not to this menu, so clear() removes
        // them without deleting them.
        m->clear();
        for (MenuItem *kind : item->Items()) {
            // The kind is decided at filling time. An item that becomes a menu later shows as one
            // only after its parent's list is filled again.
            if (kind->IstMenue()) {
                auto *unter = new QMenu(m);
                m->addMenu(unter);
                binde(kind, unter);
            } else {
                m->addAction(kind->Action());
            }
        }
    }
};

HauptMenue *instanz = nullptr;
// Kept outside the tree, so the handler can be installed before the tree exists and survives
// Freigeben.
HauptMenue::DispatchFn dispatchFn;

} // namespace

// ---- HauptMenue --------------------------------------------------------------------------------

HauptMenue *HauptMenue::Instanz()
{
    // The constructor must not reach Instanz(), directly or through the text functions it calls:
    // instanz is still null then, and another tree would be started.
    if (!instanz) {
        // Stored only once the whole tree stands, so that a failed build is tried again.
        auto *bar = new HauptMenue();
        instanz = bar;
    }
    return instanz;
}

bool HauptMenue::Existiert()
{
    return instanz != nullptr;
}

void HauptMenue::Freigeben()
{
    // Harmless when no tree exists. A later Instanz() builds a new tree, but bars made from the
    // old one do not move over to it.
    delete instanz;
    instanz = nullptr;
}

HauptMenue::HauptMenue()
    : MenuItem(QStringLiteral("HauptMenue"))
{
    SetIstMenue(true);
    // The order of these calls is the order of the menus in the bar.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
}

HauptMenue::~HauptMenue() = default;

MenuItem *HauptMenue::Finde(const QString &name, int index) const
{
    QList<MenuItem *> offen = Items();
    while (!offen.isEmpty()) {
        MenuItem *item = offen.takeFirst();
        if (item->Name() == name && (index == 0 || item->Index() == index))
            return item;
        // The children go in front of the waiting items, so the search runs depth first in menu
        // order: after "AblageMenu" come its entries, then "BearbeitenMenu". The first match wins.
        // Index 0 accepts any index, so "WebFetch" with 0 finds the first of the nine, and with 3
        // the third.
        offen = item->Items() + offen;
    }
    return nullptr;
}

void HauptMenue::SetzeAn(const char *name, bool an) const
{
    // An unknown name is ignored without a message, so a misspelt one leaves its item as it was.
    if (MenuItem *item = Finde(QLatin1String(name)))
        item->SetEnabled(an);
}

QMenuBar *HauptMenue::ErzeugeMenuBar(QWidget *fenster)
{
    // The window becomes the parent and deletes the bar; the items behind it stay, as the tree
    // owns them.
    return new MenuBarAnsicht(this, fenster);
}

void HauptMenue::SetzeDispatch(DispatchFn fn)
{
    dispatchFn = std::move(fn);
}

void HauptMenue::Dispatch(MenuItem *item)
{
    // Until a handler is installed, a click has no effect.
    if (dispatchFn)
        dispatchFn(item);
}

MenuItem *HauptMenue::Neu(const QStringList &pfad, const QString &name, const QString &text,
                          const QString &shortcut, Klasse klasse)
{
    MenuItem *eltern = this;
    for (const QString &stufe : pfad) {
        // Each step of the path must already have been created, so a menu has to be built before
        // its entries. The assertion checks this only in builds that have assertions on.
        eltern = eltern->Child(stufe);
        Q_ASSERT(eltern);
    }
    auto *item = new MenuItem(name, klasse);
    item->SetText(text);
    item->SetVisible(true);
    item->SetShortcut(shortcut);
    eltern->AddMenu(item);
    return item;
}

// ---- The five menus ----------------------------------------------------------------------------

namespace {
// Initialised at program start, so the tree must not be built from another file's static
// initialiser, which could run earlier.
const QString sep = QStringLiteral("-");
} // namespace

void HauptMenue::Untitled0()
{
    using namespace Menue;
    MenuItem *ablage = Neu({}, QStringLiteral("AblageMenu"), MenAblage());
    ablage->SetAutoEnabled(false);
    ablage->SetIstMenue(true);

    const QStringList a {QStringLiteral("AblageMenu")};
    Neu(a, QStringLiteral("AblageDatenbank"), MenSubDatenbank())->SetIstMenue(true);
    // Paths grow by one name per level: db is AblageMenu, AblageDatenbank, and with "AblageDatei"
    // added it leads to the entries of the local database.
    const QStringList db = a + QStringList {QStringLiteral("AblageDatenbank")};
    Neu(db, QStringLiteral("AblageDatei"), MenLokal())->SetIstMenue(true);
    Neu(db + QStringList {QStringLiteral("AblageDatei")}, QStringLiteral("LokalNeu"), MenNeu());
    Neu(db + QStringList {QStringLiteral("AblageDatei")}, QStringLiteral("LokalOeffnen"),
        MenOeffnen());
    Neu(db, QStringLiteral("PostgreSQL"), MenPostgreSQL())->SetIstMenue(true);
    // Same text as LokalNeu, so code that handles a click has to tell the two apart by name.
    Neu(db + QStringList {QStringLiteral("PostgreSQL")}, QStringLiteral("PostgreSQLNeu"), MenNeu());
    Neu(db + QStringList {QStringLiteral("PostgreSQL")}, QStringLiteral("PostgreSQLOeffnen"),
        MenOeffnen());

    Neu(a, QStringLiteral("DatenbankSeparator"), sep);
    Neu(a, QStringLiteral("AblageSchliessen"), MenSchliessen(), QStringLiteral("Ctrl+W"));
    Neu(a, QStringLiteral("UntitledMenu10"), sep);
    Neu(a, QStringLiteral("AblagePapierformat"), MenPapierformat());
    Neu(a, QStringLiteral("AblageDrucken"), MenDrucken(), QStringLiteral("Ctrl+P"));
    Neu(a, QStringLiteral("AblageSteckbrief"), MenSteckbriefDrucken(),
        QStringLiteral("Ctrl+Shift+P"));
    Neu(a, QStringLiteral("UntitledMenu9"), sep);
    Neu(a, QStringLiteral("AblageReduzieren"), MenBildGroesse());
    Neu(a, QStringLiteral("AblageReorg"), MenReorg());
    // Shown in the read-only run of a damaged file only.
    Neu(a, QStringLiteral("AblageRetten"), MenRetten())->SetVisible(false);
    Neu(a, QStringLiteral("UntitledItem"), sep);

    Neu(a, QStringLiteral("AblageExportieren"), MenExportieren())->SetIstMenue(true);
    const QStringList ex = a + QStringList {QStringLiteral("AblageExportieren")};
    Neu(ex, QStringLiteral("ExportierenDatei"), MenDatei());
    Neu(ex, QStringLiteral("ExportierenXML"), MenXML());
    Neu(ex, QStringLiteral("ExportierenExcel"), MenExcel());
    Neu(ex, QStringLiteral("ExportierenNumbers"), MenNumbers());
    Neu(ex, QStringLiteral("ExportierenClipboard"), MenClipboard());
    Neu(ex, QStringLiteral("ExportierenBild"), MenBild());
    Neu(ex, QStringLiteral("ExportierenHTML"), MenHTML());
    Neu(ex, QStringLiteral("ExportierenPDF"), MenPDF());
    Neu(ex, QStringLiteral("ExportierenDB"), MenDatenbank());

    Neu(a, QStringLiteral("AblageImportieren"), MenImportieren())->SetIstMenue(true);
    const QStringList im = a + QStringList {QStringLiteral("AblageImportieren")};
    Neu(im, QStringLiteral("ImportierenDatei"), MenDatei());
    Neu(im, QStringLiteral("ImportierenXML"), MenXML());
    Neu(im, QStringLiteral("ImportierenExcel"), MenExcel());
    Neu(im, QStringLiteral("ImportierenNumbers"), MenNumbers());
    Neu(im, QStringLiteral("ImportierenClipboard"), MenClipboard());
    Neu(im, QStringLiteral("ImportierenBild"), MenBild());
    Neu(im, QStringLiteral("ImportierenDB"), MenDatenbank());

    Neu(a, QStringLiteral("FileSynchronisation"), MenSynchronisation())->SetIstMenue(true);
    const QStringList sy = a + QStringList {QStringLiteral("FileSynchronisation")};
    Neu(sy, QStringLiteral("SyncExportKomplett"), MenSyncExpKomplett());
    Neu(sy, QStringLiteral("SyncExportGeaendert"), MenSyncExpGeaendet());
    Neu(sy, QStringLiteral("UntitledSeparator2"), sep);
    Neu(sy, QStringLiteral("SyncImport"), MenSyncImport());

    Neu(a, QStringLiteral("AblageWebFetch"), MenWebFetch())->SetIstMenue(true);
    const QStringList wf = a + QStringList {QStringLiteral("AblageWebFetch")};
    // The nine entries share one name and differ by index. Counting starts at 1 because Finde
    // takes 0 to mean any index.
    for (int i = 1; i <= 9; ++i) {
        // Built like the others, the index set before the text.
        MenuItem *eltern = Finde(QStringLiteral("AblageWebFetch"));
        auto *item = new MenuItem(QStringLiteral("WebFetch"));
        item->SetIndex(i);
        // Their texts become the names the user gives the templates.
        item->SetTextWoertlich(true);
        item->SetText(QStringLiteral("Untitled"));
        item->SetVisible(true);
        eltern->AddMenu(item);
    }
    // Added after the loop, so separator and settings entry stand below the nine templates.
    Neu(wf, QStringLiteral("WebFetchSeparator"), sep);
    Neu(wf, QStringLiteral("WebFetchKonfig"), MenKonfigurieren());

    Neu(a, QStringLiteral("AblageDatensicherung"), MenBackup());
    Neu(a, QStringLiteral("UntitledMenu8"), sep);
    Neu(a, QStringLiteral("AblageBeenden"), MenBeenden(), QStringLiteral("Ctrl+Q"),
        Klasse::QuitMenuItem);
}

void HauptMenue::Untitled1()
{
    using namespace Menue;
    MenuItem *bearbeiten = Neu({}, QStringLiteral("BearbeitenMenu"), MenBearbeiten());
    bearbeiten->SetAutoEnabled(false);
    bearbeiten->SetIstMenue(true);
    const QStringList b {QStringLiteral("BearbeitenMenu")};
    Neu(b, QStringLiteral("EditCut"), MenAusschneiden(), QStringLiteral("Ctrl+X"));
    Neu(b, QStringLiteral("EditCopy"), MenKopieren(), QStringLiteral("Ctrl+C"));
    Neu(b, QStringLiteral("EditPaste"), MenEinsetzen(), QStringLiteral("Ctrl+V"));
    Neu(b, QStringLiteral("EditLoeschen"), MenLoeschen(), QStringLiteral("Ctrl+;"));
    Neu(b, QStringLiteral("UntitledMenu5"), sep);
    Neu(b, QStringLiteral("EditAlles"), MenAlles(), QStringLiteral("Ctrl+A"));
    Neu(b, QStringLiteral("UntitledSeparator0"), sep);
    Neu(b, QStringLiteral("BearbeitenFinden"), MenFinden(), QStringLiteral("Ctrl+F"));
    Neu(b, QStringLiteral("BearbeitenErneutfinden"), MenErneutFinden(), QStringLiteral("Ctrl+G"));
    Neu(b, QStringLiteral("UntitledMenu4"), sep);
    Neu(b, QStringLiteral("BearbeitenVollbild"), MenVollbild());
    Neu(b, QStringLiteral("UntitledSeparator"), sep);
    // The empty text only fills the shortcut's place, so that the class can be given after it.
    Neu(b, QStringLiteral("BearbeitenVoreinstellungen"), MenVorEinstellungen(), QString(),
        Klasse::PrefsMenuItem);
}

void HauptMenue::Untitled2()
{
    using namespace Menue;
    Neu({}, QStringLiteral("Auswertung"), MenAuswertung())->SetIstMenue(true);
    const QStringList r {QStringLiteral("Auswertung")};
    // Shortcuts must be unique across the whole tree, since all items share one window: Qt
    // triggers neither of two enabled actions with the same keys. Ctrl+A and Ctrl+Shift+A count as
    // different.
    Neu(r, QStringLiteral("BalkenAusgaben"), MenAusgaben(), QStringLiteral("Ctrl+Shift+A"));
    Neu(r, QStringLiteral("BalkenEinnahmen"), MenEinnahmen(), QStringLiteral("Ctrl+Shift+E"));
    Neu(r, QStringLiteral("ResGrafik"), sep);
    Neu(r, QStringLiteral("BalkenAktuellerWert"), MenAktWert(), QStringLiteral("Ctrl+Shift+L"));
    Neu(r, QStringLiteral("BalkenKatalogpreis"), MenKatalogPreis(), QStringLiteral("Ctrl+Shift+K"));
    Neu(r, QStringLiteral("BalkenKaufpreis"), MenKaufpreis(), QStringLiteral("Ctrl+Shift+U"));
    Neu(r, QStringLiteral("ResAuswertung"), sep);
    Neu(r, QStringLiteral("AuswertungHistorie"), MenHistorie(), QStringLiteral("Ctrl+Shift+H"));
    Neu(r, QStringLiteral("AuswertungErsatzteile"), MenErsatzteile(),
        QStringLiteral("Ctrl+Shift+T"));
    Neu(r, QStringLiteral("AuswertungKategorien"), MenKategorienVerteilung(),
        QStringLiteral("Ctrl+Shift+C"));
    Neu(r, QStringLiteral("AuswertungZugbildung"), MenZugbildung(), QStringLiteral("Ctrl+Shift+Z"));
    Neu(r, QStringLiteral("UntitledSeparator1"), sep);
    Neu(r, QStringLiteral("AuswertungTacho"), MenTacho(), QStringLiteral("Ctrl+Shift+G"));
}

void HauptMenue::Untitled3()
{
    MenuItem *fenster = Neu({}, QStringLiteral("FensterListe"), Menue::MenFenster());
    fenster->SetAutoEnabled(false);
    // This menu starts without entries, so no AddMenu call has marked it as a menu yet and it has
    // to be done here.
    fenster->SetIstMenue(true);
}

void HauptMenue::Untitled4()
{
    using namespace Menue;
    MenuItem *hilfe = Neu({}, QStringLiteral("Help"), MenHelpMenue());
    hilfe->SetAutoEnabled(false);
    hilfe->SetIstMenue(true);
    const QStringList h {QStringLiteral("Help")};
    Neu(h, QStringLiteral("HelpMenueDoku"), MenDoku(), QStringLiteral("Ctrl+?"));
    Neu(h, QStringLiteral("UpdateTesten"), MenUpdateTesten());
    Neu(h, QStringLiteral("UntitledMenu2"), sep);
    Neu(h, QStringLiteral("AutorWeb"), MenInternet());
    Neu(h, QStringLiteral("AutorMail"), MenMail());
    Neu(h, QStringLiteral("UntitledMenu1"), sep);
    Neu(h, QStringLiteral("ProduktWeb"), MenProduktURLText());
    Neu(h, QStringLiteral("HelpMenuDatenschutz"), MenDatenSchutz());
    Neu(h, QStringLiteral("AutorForum"), MenAutorForum());
    Neu(h, QStringLiteral("UntitledMenu0"), sep);
    // The class gives the action the about role, by which Qt moves it to the application menu
    // where a native macOS bar is used.
    Neu(h, QStringLiteral("AppleAbout"), MenUeberProdukt(), QString(), Klasse::AppleMenuItem);
    Neu(h, QStringLiteral("SeparatorX1"), sep, QString(), Klasse::AppleMenuItem)
        ->SetAutoEnabled(false);
}
