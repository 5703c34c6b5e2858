// The window itself: its instance, its form and the wiring of its controls, its texts.

#include "gui/mainwindow/Modelle.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/queries/HilfsroutinenVorgaben.h"
#include "framework/Datenbank.h"
#include "gui/base/Bilder.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/Schutz.h"
#include "gui/editor/ModellBearbeiten.h"
#include "gui/mainwindow/Hauptliste.h"
#include "gui/mainwindow/ModelleIntern.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/FormZeile.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListBoxListe.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TextFeld.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

// Builds the main window out of two static tables of controls, sets their texts, connects them to
// the window's methods and hands the list and record buttons to a Hauptliste. The constructor
// works in a fixed order: form, presets, handlers, then size and layout. The rest of the opening
// is Event_Open, which Fenster::Modelle() runs on a window it has just made, before showing it.
// This pointer is the one record of the open window; being a QPointer it turns null when the
// window is destroyed, so long-lived callbacks look here instead of holding the window itself.
QPointer<Modelle> ModelleIntern::instanz;

// The pointer is tested first, so that without a database object the answer is false and IsOpen is
// not called on null. Code that reads or fills from the database asks this beforehand.
bool ModelleIntern::datenbankOffen()
{
    return GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen();
}

using ModelleIntern::designGroesse;
using ModelleIntern::fensterKey;
using ModelleIntern::instanz;
using ModelleIntern::minBreite;
using ModelleIntern::minHoehe;

namespace {

using Formular::Art;
using Formular::K;
using Formular::LB;
using Formular::LTRB;
using Formular::RT;
using Z = Formular::Zeile;
// Holds left, right and bottom but not the top: such a control stretches with the width and moves
// with the lower edge, keeping its height. The record count beside the buttons uses it.
constexpr K LRB = K(AnchorLayout::L | AnchorLayout::R | AnchorLayout::B);

// A control of the extended panel: window coordinates, locked to the left and top.
constexpr Z pel(const char *name, Art art, int l, int t, int w, int h, int tab)
{
    // In() names the parent by its control name. The panel stands first in formVorListe, so it is
    // already built when its controls ask for it.
    return Z(name, art, l, t, w, h, tab).In("ErweitertBereich");
}

// The five popups share one name and differ by their index, which is how Kategorie(n) finds them.
// Only the left edge and the tab number vary, so the row stays level.
constexpr Z kategorie(int n, int l, int tab)
{
    return Z("Kategorie", Art::PopupMenu, l, 170, 160, 20, tab).Index(n);
}

// Declarations 1 to 47, in declaration order (the list, 48, is made by hand).
const Formular::Element formVorListe[] = {
    Z("ErweitertBereich", Art::SeitenPanel, 15, 45, 910, 120, 8).KeinStopp(),
    pel("Gesellschaft", Art::PopupMenu, 106, 50, 508, 20, 1),
    pel("GesellschaftText", Art::Label, 20, 50, 84, 18, 0),
    pel("EpocheText", Art::Label, 804, 140, 52, 20, 30),
    pel("Epoche", Art::PopupMenu, 859, 140, 60, 20, 31),
    pel("VerkaufsDatumZwischen", Art::Label, 641, 140, 8, 18, 27).Mitte(),
    pel("VerkaufsDatumBisKalender", Art::BevelButton, 754, 138, 23, 23, 29).KeinStopp(),
    pel("VerkaufsDatumBis", Art::TextFeld, 656, 138, 90, 22, 28).Feld(10),
    pel("KaufDatumZwischen", Art::Label, 245, 140, 8, 18, 21).Mitte(),
    pel("KaufDatumBisKalender", Art::BevelButton, 358, 138, 23, 23, 23).KeinStopp(),
    pel("KaufDatumBis", Art::TextFeld, 263, 138, 90, 22, 22).Feld(10),
    pel("VerkaufsDatumVonKalender", Art::BevelButton, 610, 138, 23, 23, 26).KeinStopp(),
    pel("VerkaufsDatumVon", Art::TextFeld, 515, 138, 90, 22, 25).Feld(10),
    pel("VerkaufsDatumText", Art::Label, 414, 140, 103, 18, 24),
    pel("KaufDatumVonKalender", Art::BevelButton, 213, 138, 23, 23, 20).KeinStopp(),
    pel("KaufDatumVon", Art::TextFeld, 118, 138, 90, 22, 19).Feld(10),
    pel("KaufDatumText", Art::Label, 20, 140, 104, 18, 18),
    pel("Massstab", Art::PopupMenu, 80, 80, 112, 20, 5),
    pel("MassstabText", Art::Label, 19, 80, 58, 18, 4),
    pel("ProtokollText", Art::Label, 640, 50, 58, 18, 2),
    pel("Protokoll", Art::PopupMenu, 704, 50, 215, 20, 3),
    pel("ErstProduktJahrText", Art::Label, 692, 109, 113, 18, 14),
    pel("ErstProduktJahr", Art::TextFeld, 805, 107, 44, 22, 15).Feld(4, "9999"),
    pel("LetztProduktJahrText", Art::Label, 858, 109, 8, 18, 16).Mitte(),
    pel("LetztProduktJahr", Art::TextFeld, 875, 107, 44, 22, 17).Feld(4, "9999"),
    pel("GleisSystem", Art::PopupMenu, 64, 110, 180, 20, 11),
    pel("GleisSystemText", Art::Label, 20, 110, 44, 18, 10),
    pel("Bewertung", Art::PopupMenu, 341, 110, 329, 20, 13),
    pel("BewertungText", Art::Label, 265, 110, 72, 18, 12),
    pel("Ort", Art::PopupMenu, 599, 80, 320, 20, 9),
    pel("OrtText", Art::Label, 555, 80, 35, 18, 8),
    pel("ZugText", Art::Label, 207, 80, 34, 18, 6),
    pel("Zug", Art::PopupMenu, 247, 80, 287, 20, 7),
    Z("BaureiheText", Art::Label, 20, 20, 63, 18, 0),
    Z("Baureihe", Art::TextFeld, 83, 19, 193, 22, 1).Feld(250),
    Z("HaendlerText", Art::Label, 299, 20, 55, 18, 2),
    Z("Haendler", Art::PopupMenu, 358, 20, 240, 20, 3),
    Z("InArbeit", Art::BusyWheel, 943, 22, 16, 16, 6).Kanten(RT).KeinStopp().Versteckt(),
    Z("Aktualisieren", Art::PushButton, 973, 19, 105, 20, 7).Kanten(RT),
    Z("HerstellerText", Art::Label, 622, 20, 67, 18, 4),
    Z("Hersteller", Art::PopupMenu, 691, 20, 228, 20, 5),
    Z("KategorieText", Art::Label, 20, 170, 69, 18, 9),
    kategorie(1, 89, 10),
    kategorie(2, 255, 11),
    kategorie(3, 423, 12),
    kategorie(4, 591, 13),
    kategorie(5, 759, 14),
};

// Declarations 49 to 58.
const Formular::Element formNachListe[] = {
    Z("Einfuegen", Art::PushButton, 20, 440, 80, 20, 21).Kanten(LB),
    Z("Aendern", Art::PushButton, 120, 440, 80, 20, 22).Kanten(LB),
    Z("Loeschen", Art::PushButton, 220, 440, 80, 20, 23).Kanten(LB),
    Z("Hinweis", Art::Label, 19, 260, 1060, 160, 20).Kanten(LTRB).Mitte().Groesse(36),
    Z("Kopieren", Art::PushButton, 320, 440, 80, 20, 24).Kanten(LB),
    Z("AnzahlAus", Art::Label, 451, 441, 627, 18, 25).Kanten(LRB).Fett().Rechts(),
    Z("ErweitertButton", Art::PushButton, 891, 199, 28, 20, 18),
    Z("Filter", Art::TextFeld, 58, 199, 684, 22, 16).Feld(250),
    Z("FilterArt", Art::PopupMenu, 750, 200, 120, 20, 17),
    Z("FilterText", Art::Label, 20, 200, 38, 18, 15),
};

// Covers 240 to 420 from the top, which leaves 20 above the record buttons at 440. The hint label
// ends at 420 too and has the same four anchors, so it stays over the list at every window size.
const QRect listePlatz(20, 240, 1058, 180);

} // namespace

// ---- Construction ------------------------------------------------------------------------------

Modelle::Modelle(QWidget *parent)
    : QMainWindow(parent)
{
    // Qt deletes the window after an accepted close, so it has to be created with new and nobody
    // may delete it or use it after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(fensterKey);
    setWindowTitle(ResFensterTitel());
    setMenuBar(HauptMenue::Instanz()->ErzeugeMenuBar(this));
    // The controls are children of this widget and not of the window, so the coordinates in the
    // tables begin below the menu bar.
    m_inhalt = new QWidget(this);
    m_inhalt->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(m_inhalt);
    // Set before the callbacks below are registered, since they reach the window through this
    // pointer. From here Offen() already returns the window, although its controls do not exist
    // yet.
    instanz = this;
    ModellBearbeiten::SetzeListe(EditorListe());

    BaueFormular();
    // Needs the built form, because it looks the popups up there. It runs before VerbindeHandler,
    // so the rows set while filling cannot set off Kategorie_Change or DimAktualisiere.
    FuelleVorgaben();
    // The open handlers of the calendar buttons and the panel button run once.
    for (BevelButton *k : {VerkaufsDatumBisKalender(), KaufDatumBisKalender(),
                           VerkaufsDatumVonKalender(), KaufDatumVonKalender()})
        DialogHilfsroutinen::SetzeBevelDarkIcon(k, Bilder::KalenderIconDark());
    // The button grows from the table's 20 to 23 in height. The change goes through the layout's
    // own record, as a plain setGeometry would be lost at the next layout pass.
    QRect r = Platz(ErweitertButton());
    r.setHeight(r.height() + 3);
    AnchorLayout::SetzePlatz(ErweitertButton(), r);
    // Also creates m_hauptliste, so whatever works on the list binding has to come after this
    // call.
    VerbindeHandler();

    // The design size covers the content only, so the menu bar's height is added to both the
    // minimum and the starting height. The size hint is used because the bar has not been laid out
    // before the window is shown.
    const int menueHoehe = menuBar()->sizeHint().height();
    setMinimumSize(minBreite, minHoehe + menueHoehe);
    setMaximumSize(32000, 32000);
    resize(qMax(designGroesse.width(), minBreite), designGroesse.height() + menueHoehe);
    // Without a screen the window keeps its default position. Otherwise it is centred in the area
    // left free by task bars: a window 1100 wide in an area of 1920 starting at 0 gets its left
    // edge at 410. Event_Open may replace this with the stored place.
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size());
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    // The layout places the controls now, so that the opening reads real places.
    m_inhalt->resize(width(), height() - menueHoehe);
    m_form->Layout()->setGeometry(m_inhalt->rect());

    ZeigeSchreibschutz();

    // The registration is not withdrawn when the window goes, so the callback captures nothing and
    // looks the window up at each call. With no window open it does nothing.
    DialogHilfsroutinen::SetzeAktualisierung(fensterKey, [] {
        if (Modelle *m = Modelle::Offen())
            m->Aktualisiere();
    });
    // The filter popups follow their preset lists, without a rebuild of the list.
    Hilfsroutinen::SetzeVorgabenBeobachter(fensterKey, [] {
        Schutz::Ausfuehren([] {
            if (Modelle *m = Modelle::Offen()) {
                m->FuelleVorgabeListen();
                // Needed after the refill, since a chosen preset may have disappeared. Its popup
                // then stands on row 0, and the filter no longer matches the last built list.
                m->DimAktualisiere();
            }
        });
    });
}

Modelle::~Modelle()
{
    // A closed window is deleted later, and by then a new one may have taken the pointer. Without
    // this test the late deletion of the old window would make the new one unreachable.
    if (instanz == this)
        instanz.clear();
}

// Both functions test the pointer at each call. After the window has closed, the editor is told of
// 0 rows and gets an empty ID instead of reaching into a deleted object.
ModellBearbeiten::Liste Modelle::EditorListe()
{
    // The model editor steps through this window's list, as it stands at each step.
    return {[] { return instanz ? instanz->GetListAnzahl() : 0; },
            [](int zeile) { return instanz ? instanz->GetID(zeile) : QString(); }};
}

Modelle *Modelle::Offen()
{
    return instanz.data();
}

// Creation order matters, because Qt stacks later children above earlier ones. The hint comes from
// the second table, after the list, and therefore lies on top of it.
void Modelle::BaueFormular()
{
    m_form = std::make_unique<Formular::Form>(m_inhalt, designGroesse);
    for (const auto &e : formVorListe)
        m_form->Baue(e);

    // Made outside the tables, so the form cannot find it by name; Element() answers for it. It
    // still joins the form's layout, so that it is anchored along with the other controls.
    m_liste = new CopyListe(m_inhalt);
    m_liste->setObjectName(QStringLiteral("Hauptliste"));
    m_form->Layout()->Setze(m_liste, listePlatz, LTRB);
    m_liste->SetzeSpaltenAnzahl(88);
    m_liste->SetzeMehrfachAuswahl(true);
    m_liste->SetzeUeberschriftenSichtbar(true);
    // The list takes the focus by a mouse click only; the Tab key passes it over.
    m_liste->setFocusPolicy(Qt::ClickFocus);
    // Starts disabled. DimAktualisiere sets the state from the comparison of the panel with the
    // last built filter.
    m_liste->setEnabled(false);

    for (const auto &e : formNachListe)
        m_form->Baue(e);
    // Has to wait for both tables, since the tab numbers run across them and not in table order:
    // Filter has 16 but is built after the hint with 20.
    m_form->SetzeTabReihenfolge();

    // Texts and pictures.
    const struct
    {
        // Has to equal a label's name in the tables. AnzahlAus is the one label left out here, as
        // it goes to Hauptliste.
        const char *name;
        QString text;
    } texte[] = {
        {"GesellschaftText", Resourcen::ResGesellschaftDP()},
        {"EpocheText", Resourcen::ResEpocheDP()},
        {"VerkaufsDatumZwischen", QStringLiteral("-")},
        {"KaufDatumZwischen", QStringLiteral("-")},
        {"VerkaufsDatumText", Resourcen::ResVerkaufsdatumDP()},
        {"KaufDatumText", Resourcen::ResKaufdatumDP()},
        {"MassstabText", Resourcen::ResMassstabDP()},
        {"ProtokollText", Resourcen::ResProtokollDP()},
        {"ErstProduktJahrText", Resourcen::ResProduktionsjahreDP()},
        {"LetztProduktJahrText", QStringLiteral("-")},
        {"GleisSystemText", Resourcen::ResGleisSystemDP()},
        {"BewertungText", Resourcen::ResBewertungDP()},
        {"OrtText", Resourcen::ResOrtDP()},
        {"ZugText", Resourcen::ResZugDP()},
        {"BaureiheText", Resourcen::ResBaureiheDP()},
        {"HaendlerText", Resourcen::ResHaendlerDP()},
        {"HerstellerText", Resourcen::ResHerstellerDP()},
        {"KategorieText", Resourcen::ResKategorieDP()},
        {"FilterText", Resourcen::ResFilterDP()},
        {"Hinweis", Resourcen::ResBitteAktualisieren()},
    };
    for (const auto &t : texte)
        Label(QLatin1String(t.name))->setText(t.text);
    Aktualisieren()->setText(Resourcen::ResAktualisieren());
    Einfuegen()->setText(Resourcen::ResEinfuegen());
    Aendern()->setText(Resourcen::ResAendern());
    Loeschen()->setText(Resourcen::ResLoeschen());
    Kopieren()->setText(Resourcen::ResKopieren());
    // A placeholder: the opening always sets one of the two arrows.
    ErweitertButton()->setText(QStringLiteral("\u25B2"));
    Filter()->setToolTip(HlpFilter());

    QLabel *h = Hinweis();
    // The label's palette can only be read in place, so a copy is changed and set again. Just the
    // text colour differs; the rest stays with the style.
    QPalette p = h->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    h->setPalette(p);
    h->setAutoFillBackground(false);
    h->setAttribute(Qt::WA_TranslucentBackground);
    // The list under it stays reachable for the mouse.
    h->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (BevelButton *k : {KaufDatumVonKalender(), KaufDatumBisKalender(),
                           VerkaufsDatumVonKalender(), VerkaufsDatumBisKalender()}) {
        k->SetzeBild(Bilder::KalenderIcon());
        k->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // A click on the button leaves the focus where it was, so the date field does not lose it
        // merely because its calendar is opened.
        k->setFocusPolicy(Qt::NoFocus);
    }

    // The entries come as one text, one per line. LeseFilterWerte passes on the row number and not
    // the text, so the order of the lines decides what each choice means.
    for (const QString &zeile : Resourcen::ResFilterArten().split(QLatin1Char('\n')))
        FilterArt()->ZeileHinzufuegen(zeile);
    FilterArt()->SetzeIndex(0);

    // Return and Escape both press Update.
    StandardKnoepfe::Setze(this, Aktualisieren(), Aktualisieren());
}

// The callbacks hold this window and plain pointers to its controls. That works because they are
// stored in those same controls, which are children of the window and go with it.
void Modelle::VerbindeHandler()
{
    // Wraps a function so that it runs through Schutz::Ausfuehren. The function is copied into the
    // wrapper, because the handlers are called long after this method has returned.
    const auto geschuetzt = [](auto fn) { return [fn] { Schutz::Ausfuehren(fn); }; };
    const auto dim = geschuetzt([this] { DimAktualisiere(); });
    for (PopupMenu *p : {Gesellschaft(), Epoche(), Massstab(), Protokoll(), GleisSystem(),
                         Bewertung(), Ort(), Zug(), Haendler(), Hersteller(), FilterArt()})
        p->Change = dim;
    for (TextFeld *t : {Baureihe(), Filter()})
        t->TextChange = dim;
    // The level is captured by value, so each popup keeps its own number. These popups are missing
    // from the list above because Kategorie_Change calls DimAktualisiere itself, after the lower
    // levels are rebuilt.
    for (int n = 1; n <= 5; ++n)
        Kategorie(n)->Change = geschuetzt([this, n] { Kategorie_Change(n); });

    // Both ends of a range share one handler, because changing one end can make the other right or
    // wrong. The test comes first, so that DimAktualisiere works with its new result.
    KaufDatumVon()->TextChange = KaufDatumBis()->TextChange = geschuetzt([this] {
        KaufDatumTesten();
        DimAktualisiere();
    });
    VerkaufsDatumVon()->TextChange = VerkaufsDatumBis()->TextChange = geschuetzt([this] {
        VerkaufsDatumTesten();
        DimAktualisiere();
    });
    ErstProduktJahr()->TextChange = LetztProduktJahr()->TextChange = geschuetzt([this] {
        ProduktJahreTesten();
        DimAktualisiere();
    });

    for (TextFeld *t : {Baureihe(), Filter(), ErstProduktJahr(), LetztProduktJahr(), KaufDatumVon(),
                        KaufDatumBis(), VerkaufsDatumVon(), VerkaufsDatumBis()}) {
        t->MouseDown = [t](int, int) {
            CMRoutinen::CMEditDialog(t);
            return false;
        };
    }
    const struct
    {
        TextFeld *feld;
        BevelButton *knopf;
        // A pointer to member names the flag without tying it to an object. It is applied to
        // m_stand only when the calendar button is pressed.
        bool ModellListe::FilterStand::*ok;
    } daten[] = {
        {KaufDatumVon(), KaufDatumVonKalender(), &ModellListe::FilterStand::kaufDatumVonOK},
        {KaufDatumBis(), KaufDatumBisKalender(), &ModellListe::FilterStand::kaufDatumBisOK},
        {VerkaufsDatumVon(), VerkaufsDatumVonKalender(),
         &ModellListe::FilterStand::verkaufsDatumVonOK},
        {VerkaufsDatumBis(), VerkaufsDatumBisKalender(),
         &ModellListe::FilterStand::verkaufsDatumBisOK},
    };
    for (const auto &d : daten) {
        // Copied into locals for the lambdas to capture by value; the array daten is gone once
        // this method returns.
        TextFeld *f = d.feld;
        BevelButton *k = d.knopf;
        auto ok = d.ok;
        f->LostFocus = geschuetzt([this, f] { Datum_LostFocus(f); });
        k->Action = geschuetzt([this, f, k, ok] { KalenderEingabe(f, k, m_stand.*ok); });
    }

    connect(Aktualisieren(), &QPushButton::clicked, this,
            geschuetzt([this] { Aktualisieren_Action(); }));
    connect(ErweitertButton(), &QPushButton::clicked, this,
            geschuetzt([this] { ErweitertButton_Action(); }));

    // Hauptliste receives plain pointers to controls the window owns. On destruction m_hauptliste
    // goes first, as a member, and the controls follow with the QMainWindow base, so the pointers
    // stay good for its whole life.
    HauptlisteTeile teile;
    teile.liste = m_liste;
    teile.anzahlAus = AnzahlAus();
    teile.inArbeit = InArbeit();
    teile.einfuegen = Einfuegen();
    teile.aendern = Aendern();
    teile.loeschen = Loeschen();
    teile.kopieren = Kopieren();
    // Called when the values are wanted, so it reports the panel as it stands then. The popups are
    // passed as row numbers; scale, track system, train, dates and years are not handed over.
    teile.einfuegeWerte = [this] {
        ModelleAktionen::EinfuegeWerte w;
        w.baureihe = Baureihe()->text();
        w.haendler = Haendler()->Index();
        w.gesellschaft = Gesellschaft()->Index();
        w.epoche = Epoche()->Index();
        w.hersteller = Hersteller()->Index();
        w.ort = Ort()->Index();
        w.bewertung = Bewertung()->Index();
        w.protokoll = Protokoll()->Index();
        w.kategorie1 = Kategorie(1)->Index();
        w.kategorie2 = Kategorie(2)->Index();
        w.kategorie3 = Kategorie(3)->Index();
        w.kategorie4 = Kategorie(4)->Index();
        w.kategorie5 = Kategorie(5)->Index();
        return w;
    };
    teile.aktualisiere = [this] { Aktualisiere(); };
    m_hauptliste = std::make_unique<Hauptliste>(std::move(teile));

    // The record buttons are connected once the list binding exists, so a click cannot arrive
    // before it.
    connect(Einfuegen(), &QPushButton::clicked, this, geschuetzt([this] { Einfuege(); }));
    connect(Aendern(), &QPushButton::clicked, this, geschuetzt([this] { Aendere(); }));
    connect(Loeschen(), &QPushButton::clicked, this, geschuetzt([this] { Loesche(); }));
    connect(Kopieren(), &QPushButton::clicked, this, geschuetzt([this] { KopiereModell(); }));
}

// ---- Texts -------------------------------------------------------------------------------------

QString Modelle::ResFensterTitel()
{
    // Context, source text and the third argument together form the key of the translation.
    // Changing any of them detaches the existing translations, and the English text appears.
    return QCoreApplication::translate("Modelle", "Trains", "ResFensterTitel");
}

QString Modelle::HlpFilter()
{
    return QCoreApplication::translate(
        "Modelle",
        "You can enter several terms, separated by spaces. Depending on the search, a term (or) "
        "or all (and) must be included in a model. If 'word group' is selected, the entered "
        "text must be in a model. The search covers all columns.",
        "HlpFilter");
}

namespace Fenster {

::Modelle &Modelle()
{
    // Event_Open runs once for a window, before it is first shown, so it appears with its stored
    // place and filter. A window that is already open is only shown again. The returned reference
    // ends with the window, so callers should not keep it.
    if (!instanz) {
        // The leading colons are needed: inside this namespace the plain name means the function.
        // The constructor stores the new window in instanz, which the lines below rely on.
        auto *m = new ::Modelle();
        Schutz::Ausfuehren([m] { m->Event_Open(); });
    }
    instanz->show();
    return *instanz;
}

} // namespace Fenster
