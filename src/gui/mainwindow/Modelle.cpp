#include "gui/mainwindow/Modelle.h"

#include "core/db/HilfsroutinenVorgaben.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "gui/base/Bilder.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/Menue.h"
#include "gui/base/Schutz.h"
#include "gui/editor/ModellBearbeiten.h"
#include "gui/exchange/ExportListe.h"
#include "gui/mainwindow/Hauptliste.h"
#include "gui/output/ListenDruck.h"
#include "gui/output/SteckbriefDrucken.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/Finden.h"
#include "gui/ui/FormZeile.h"
#include "gui/ui/KalenderPopUp.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopMenues.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TabPanel.h"
#include "gui/ui/TextFeld.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace {

QPointer<Modelle> instanz;
const QString fensterKey = QStringLiteral("Modelle");

constexpr QSize designGroesse(1098, 480);
constexpr int minBreite = 1100;
constexpr int minHoehe = 270;
// The hint keeps at least this height at the window's smallest size (and the list 30 more).
constexpr int minHinweisHoehe = 20;

using Formular::Art;
using Formular::K;
using Formular::LB;
using Formular::LTRB;
using Formular::RT;
using Z = Formular::Zeile;
constexpr K LRB = K(AnchorLayout::L | AnchorLayout::R | AnchorLayout::B);

// A control of the extended panel: window coordinates, locked to the left and top.
constexpr Z pel(const char *name, Art art, int l, int t, int w, int h, int tab)
{
    return Z(name, art, l, t, w, h, tab).In("ErweitertBereich");
}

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

const QRect listePlatz(20, 240, 1058, 180);

bool datenbankOffen()
{
    return GlobaleDaten::Datenbank && GlobaleDaten::Datenbank->IsOpen();
}

QDate kalenderStandard(QWidget *fenster, QPoint ort, const QDate &start)
{
    QLineEdit feld(start.isValid() ? StringUtils::Date2Text(ZeitUtils::Mitternacht(start))
                                   : QString());
    KalenderPopUp kalender(fenster);
    kalender.SetzeDatum(&feld, ort.x(), ort.y());
    if (kalender.exec() != QDialog::Accepted)
        return {};
    kalender.LeseDatum(&feld);
    QDateTime gewaehlt;
    return ZeitUtils::ParseDatum(feld.text(), gewaehlt) ? gewaehlt.date() : QDate();
}

Modelle::DatumWaehler &datumWaehler()
{
    static Modelle::DatumWaehler fn = kalenderStandard;
    return fn;
}

// The text field's values 2 to 26 in the settings table.
struct Wert
{
    int nummer;
    const char *name;
    bool text;
    int index = -1;
};
const Wert werte[] = {
    {2, "Baureihe", true},
    {3, "Haendler", false},
    {4, "Gesellschaft", false},
    {5, "Epoche", false},
    {6, "Hersteller", false},
    {7, "Ort", false},
    {8, "Bewertung", false},
    {9, "Kategorie", false, 1},
    {10, "Kategorie", false, 2},
    {11, "Kategorie", false, 3},
    {12, "Kategorie", false, 4},
    {13, "Kategorie", false, 5},
    {14, "Zug", false},
    {16, "Protokoll", false},
    {17, "Massstab", false},
    {18, "GleisSystem", false},
    {19, "ErstProduktJahr", true},
    {20, "LetztProduktJahr", true},
    {21, "KaufDatumVon", true},
    {22, "KaufDatumBis", true},
    {23, "VerkaufsDatumVon", true},
    {24, "VerkaufsDatumBis", true},
    {25, "Filter", true},
    {26, "FilterArt", false},
};

} // namespace

// ---- Construction ------------------------------------------------------------------------------

Modelle::Modelle(QWidget *parent)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(fensterKey);
    setWindowTitle(ResFensterTitel());
    setMenuBar(HauptMenue::Instanz()->ErzeugeMenuBar(this));
    m_inhalt = new QWidget(this);
    m_inhalt->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(m_inhalt);
    instanz = this;
    ModellBearbeiten::SetzeListe(EditorListe());

    BaueFormular();
    FuelleVorgaben();
    // The open handlers of the calendar buttons and the panel button run once.
    for (BevelButton *k : {VerkaufsDatumBisKalender(), KaufDatumBisKalender(),
                           VerkaufsDatumVonKalender(), KaufDatumVonKalender()})
        DialogHilfsroutinen::SetzeBevelDarkIcon(k, Bilder::KalenderIconDark());
    QRect r = Platz(ErweitertButton());
    r.setHeight(r.height() + 3);
    AnchorLayout::SetzePlatz(ErweitertButton(), r);
    VerbindeHandler();

    const int menueHoehe = menuBar()->sizeHint().height();
    setMinimumSize(minBreite, minHoehe + menueHoehe);
    setMaximumSize(32000, 32000);
    resize(qMax(designGroesse.width(), minBreite), designGroesse.height() + menueHoehe);
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size());
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    // The layout places the controls now, so that the opening reads real places.
    m_inhalt->resize(width(), height() - menueHoehe);
    m_form->Layout()->setGeometry(m_inhalt->rect());

    DialogHilfsroutinen::SetzeAktualisierung(fensterKey, [] {
        if (Modelle *m = Modelle::Offen())
            m->Aktualisiere();
    });
    // The filter popups follow their preset lists, without a rebuild of the list.
    Hilfsroutinen::SetzeVorgabenBeobachter(fensterKey, [] {
        Schutz::Ausfuehren([] {
            if (Modelle *m = Modelle::Offen()) {
                m->FuelleVorgabeListen();
                m->DimAktualisiere();
            }
        });
    });
}

Modelle::~Modelle()
{
    if (instanz == this)
        instanz.clear();
}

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

void Modelle::BaueFormular()
{
    m_form = std::make_unique<Formular::Form>(m_inhalt, designGroesse);
    for (const auto &e : formVorListe)
        m_form->Baue(e);

    m_liste = new CopyListe(m_inhalt);
    m_liste->setObjectName(QStringLiteral("Hauptliste"));
    m_form->Layout()->Setze(m_liste, listePlatz, LTRB);
    m_liste->SetzeSpaltenAnzahl(88);
    m_liste->SetzeMehrfachAuswahl(true);
    m_liste->SetzeUeberschriftenSichtbar(true);
    m_liste->setFocusPolicy(Qt::ClickFocus);
    m_liste->setEnabled(false);

    for (const auto &e : formNachListe)
        m_form->Baue(e);
    m_form->SetzeTabReihenfolge();

    // Texts and pictures.
    const struct
    {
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
        k->setFocusPolicy(Qt::NoFocus);
    }

    for (const QString &zeile : Resourcen::ResFilterArten().split(QLatin1Char('\n')))
        FilterArt()->ZeileHinzufuegen(zeile);
    FilterArt()->SetzeIndex(0);

    // Return and Escape both press Update.
    StandardKnoepfe::Setze(this, Aktualisieren(), Aktualisieren());
}

// The popups' open handlers: the presets and the category levels (again on a full refresh).
void Modelle::FuelleVorgaben()
{
    FuelleVorgabeListen();
    // Kategorie_Open, levels 1 to 5: level 1 lists the top categories, the others their
    // empty row only.
    if (datenbankOffen()) {
        ErstelleKategorienListe(1);
    } else {
        for (int n = 1; n <= 5; ++n) {
            Kategorie(n)->Leeren();
            Kategorie(n)->setEnabled(false);
        }
    }
}

namespace {

int zeileMitTag(const PopupMenu *popup, const QString &tag)
{
    for (int i = 1; !tag.isEmpty() && i < popup->ZeilenAnzahl(); ++i) {
        if (popup->ZeilenTag(i).toString() == tag)
            return i;
    }
    return -1;
}

} // namespace

void Modelle::FuelleVorgabeListen()
{
    if (!datenbankOffen())
        return;
    using W = ModellListe::FilterWerte;
    const struct
    {
        PopupMenu *popup;
        void (*fuelle)(PopupMenu *, bool, bool);
        DBInterface::PopupWahl W::*wahl;
    } vorgaben[] = {
        {Gesellschaft(), PopMenues::ErstellePopGesellschaften, &W::gesellschaft},
        {Epoche(), PopMenues::ErstellePopEpoche, &W::epoche},
        {Massstab(), PopMenues::ErstellePopMassstab, &W::massstab},
        {Protokoll(), PopMenues::ErstellePopProtokoll, &W::protokoll},
        {GleisSystem(), PopMenues::ErstellePopGleissystem, &W::gleisSystem},
        {Bewertung(), PopMenues::ErstellePopBewertung, &W::bewertung},
        {Ort(), PopMenues::ErstellePopOrt, &W::ort},
        {Zug(), PopMenues::ErstellePopZugbildung, &W::zug},
        {Haendler(), PopMenues::ErstellePopHaendler, &W::haendler},
        {Hersteller(), PopMenues::ErstellePopHersteller, &W::hersteller},
    };
    W letzt = m_stand.LetztWerte();
    for (const auto &v : vorgaben) {
        // A refill keeps the chosen preset when it is still there.
        const QString vorher
            = v.popup->Index() > 0 ? v.popup->ZeilenTag(v.popup->Index()).toString() : QString();
        v.popup->Leeren();
        v.fuelle(v.popup, true, false);
        v.popup->SetzeIndex(qMax(zeileMitTag(v.popup, vorher), 0));
        // The last build's choice follows its preset to its new row, so that a value added
        // before it does not count as a change of the filter.
        DBInterface::PopupWahl &l = letzt.*v.wahl;
        if (const int zeile = zeileMitTag(v.popup, l.tag); l.gesetzt() && zeile > 0)
            l.index = zeile;
    }
    m_stand.SetzeLetztWerte(letzt);
}

void Modelle::VerbindeHandler()
{
    const auto geschuetzt = [](auto fn) { return [fn] { Schutz::Ausfuehren(fn); }; };
    const auto dim = geschuetzt([this] { DimAktualisiere(); });
    for (PopupMenu *p : {Gesellschaft(), Epoche(), Massstab(), Protokoll(), GleisSystem(),
                         Bewertung(), Ort(), Zug(), Haendler(), Hersteller(), FilterArt()})
        p->Change = dim;
    for (TextFeld *t : {Baureihe(), Filter()})
        t->TextChange = dim;
    for (int n = 1; n <= 5; ++n)
        Kategorie(n)->Change = geschuetzt([this, n] { Kategorie_Change(n); });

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

    HauptlisteTeile teile;
    teile.liste = m_liste;
    teile.anzahlAus = AnzahlAus();
    teile.inArbeit = InArbeit();
    teile.einfuegen = Einfuegen();
    teile.aendern = Aendern();
    teile.loeschen = Loeschen();
    teile.kopieren = Kopieren();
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

    connect(Einfuegen(), &QPushButton::clicked, this, geschuetzt([this] { Einfuege(); }));
    connect(Aendern(), &QPushButton::clicked, this, geschuetzt([this] { Aendere(); }));
    connect(Loeschen(), &QPushButton::clicked, this, geschuetzt([this] { Loesche(); }));
    connect(Kopieren(), &QPushButton::clicked, this, geschuetzt([this] { KopiereModell(); }));
}

// ---- Accessors ---------------------------------------------------------------------------------

template<class T> T *Modelle::Hole(const char *name, int index) const
{
    return m_form->Hole<T>(QLatin1String(name), index);
}

QWidget *Modelle::Element(const QString &name, int index) const
{
    if (name == QLatin1String("Hauptliste"))
        return m_liste;
    return m_form->Element(name, index);
}

QRect Modelle::Platz(const QWidget *w) const
{
    QRect r = AnchorLayout::Platz(w);
    // Controls on the panel's page count from the page; the form counts from the content.
    if (w && w->parentWidget() && w->parentWidget() != m_inhalt)
        r.translate(w->parentWidget()->mapTo(m_inhalt, QPoint(0, 0)));
    return r;
}

TabPanel *Modelle::ErweitertBereich() const
{
    return Hole<TabPanel>("ErweitertBereich");
}
PopupMenu *Modelle::Gesellschaft() const
{
    return Hole<PopupMenu>("Gesellschaft");
}
PopupMenu *Modelle::Epoche() const
{
    return Hole<PopupMenu>("Epoche");
}
PopupMenu *Modelle::Massstab() const
{
    return Hole<PopupMenu>("Massstab");
}
PopupMenu *Modelle::Protokoll() const
{
    return Hole<PopupMenu>("Protokoll");
}
PopupMenu *Modelle::GleisSystem() const
{
    return Hole<PopupMenu>("GleisSystem");
}
PopupMenu *Modelle::Bewertung() const
{
    return Hole<PopupMenu>("Bewertung");
}
PopupMenu *Modelle::Ort() const
{
    return Hole<PopupMenu>("Ort");
}
PopupMenu *Modelle::Zug() const
{
    return Hole<PopupMenu>("Zug");
}
PopupMenu *Modelle::Haendler() const
{
    return Hole<PopupMenu>("Haendler");
}
PopupMenu *Modelle::Hersteller() const
{
    return Hole<PopupMenu>("Hersteller");
}
PopupMenu *Modelle::Kategorie(int n) const
{
    return n >= 1 && n <= 5 ? Hole<PopupMenu>("Kategorie", n) : nullptr;
}
PopupMenu *Modelle::FilterArt() const
{
    return Hole<PopupMenu>("FilterArt");
}
QLabel *Modelle::Label(const QString &name) const
{
    return m_form->Hole<QLabel>(name);
}
QLabel *Modelle::Hinweis() const
{
    return Hole<QLabel>("Hinweis");
}
QLabel *Modelle::AnzahlAus() const
{
    return Hole<QLabel>("AnzahlAus");
}
TextFeld *Modelle::VerkaufsDatumBis() const
{
    return Hole<TextFeld>("VerkaufsDatumBis");
}
TextFeld *Modelle::KaufDatumBis() const
{
    return Hole<TextFeld>("KaufDatumBis");
}
TextFeld *Modelle::VerkaufsDatumVon() const
{
    return Hole<TextFeld>("VerkaufsDatumVon");
}
TextFeld *Modelle::KaufDatumVon() const
{
    return Hole<TextFeld>("KaufDatumVon");
}
TextFeld *Modelle::ErstProduktJahr() const
{
    return Hole<TextFeld>("ErstProduktJahr");
}
TextFeld *Modelle::LetztProduktJahr() const
{
    return Hole<TextFeld>("LetztProduktJahr");
}
TextFeld *Modelle::Baureihe() const
{
    return Hole<TextFeld>("Baureihe");
}
TextFeld *Modelle::Filter() const
{
    return Hole<TextFeld>("Filter");
}
BevelButton *Modelle::VerkaufsDatumBisKalender() const
{
    return Hole<BevelButton>("VerkaufsDatumBisKalender");
}
BevelButton *Modelle::KaufDatumBisKalender() const
{
    return Hole<BevelButton>("KaufDatumBisKalender");
}
BevelButton *Modelle::VerkaufsDatumVonKalender() const
{
    return Hole<BevelButton>("VerkaufsDatumVonKalender");
}
BevelButton *Modelle::KaufDatumVonKalender() const
{
    return Hole<BevelButton>("KaufDatumVonKalender");
}
QPushButton *Modelle::Aktualisieren() const
{
    return Hole<QPushButton>("Aktualisieren");
}
QPushButton *Modelle::Einfuegen() const
{
    return Hole<QPushButton>("Einfuegen");
}
QPushButton *Modelle::Aendern() const
{
    return Hole<QPushButton>("Aendern");
}
QPushButton *Modelle::Loeschen() const
{
    return Hole<QPushButton>("Loeschen");
}
QPushButton *Modelle::Kopieren() const
{
    return Hole<QPushButton>("Kopieren");
}
QPushButton *Modelle::ErweitertButton() const
{
    return Hole<QPushButton>("ErweitertButton");
}
QProgressBar *Modelle::InArbeit() const
{
    return Hole<QProgressBar>("InArbeit");
}
CopyListe *Modelle::HauptlisteBox() const
{
    return m_liste;
}
Hauptliste &Modelle::Liste() const
{
    return *m_hauptliste;
}

// ---- Panel -------------------------------------------------------------------------------------

ModellListe::FilterWerte Modelle::LeseFilterWerte() const
{
    const auto wahl = &PopMenues::Wahl;
    ModellListe::FilterWerte f;
    f.baureihe = Baureihe()->text();
    f.haendler = wahl(Haendler());
    f.hersteller = wahl(Hersteller());
    for (int n = 1; n <= 5; ++n)
        f.kategorie[n - 1] = wahl(Kategorie(n));
    f.filter = Filter()->text();
    f.filterArt = FilterArt()->Index();
    f.erweitert = !ErweitertBereich()->isHidden();
    f.gesellschaft = wahl(Gesellschaft());
    f.protokoll = wahl(Protokoll());
    f.massstab = wahl(Massstab());
    f.zug = wahl(Zug());
    f.ort = wahl(Ort());
    f.gleisSystem = wahl(GleisSystem());
    f.bewertung = wahl(Bewertung());
    f.epoche = wahl(Epoche());
    f.erstProduktJahr = ErstProduktJahr()->text();
    f.letztProduktJahr = LetztProduktJahr()->text();
    f.kaufDatumVon = KaufDatumVon()->text();
    f.kaufDatumBis = KaufDatumBis()->text();
    f.verkaufsDatumVon = VerkaufsDatumVon()->text();
    f.verkaufsDatumBis = VerkaufsDatumBis()->text();
    return f;
}

void Modelle::DimAktualisiere()
{
    const ModellListe::Schalter s = m_stand.DimAktualisiere(LeseFilterWerte());
    Aktualisieren()->setEnabled(s.aktualisieren);
    m_liste->setEnabled(s.liste);
    Hinweis()->setVisible(s.hinweis);
    if (s.markieren) {
        QLineEdit *felder[] = {ErstProduktJahr(), LetztProduktJahr(), KaufDatumVon(),
                               KaufDatumBis(),    VerkaufsDatumVon(), VerkaufsDatumBis()};
        for (int i = 0; i < 6; ++i)
            DialogHilfsroutinen::SetzeTextFehler(felder[i], s.marken[std::size_t(i)]);
    }
}

void Modelle::SetzeLetztWerte()
{
    m_stand.SetzeLetztWerte(LeseFilterWerte());
    std::array<PopupMenu *, 5> k;
    for (int n = 1; n <= 5; ++n)
        k[std::size_t(n - 1)] = Kategorie(n);
    DialogHilfsroutinen::SetzeLetztKategorie(k, m_letztKategorie);
}

void Modelle::KaufDatumTesten()
{
    m_stand.KaufDatumTesten(LeseFilterWerte());
}

void Modelle::VerkaufsDatumTesten()
{
    m_stand.VerkaufsDatumTesten(LeseFilterWerte());
}

void Modelle::ProduktJahreTesten()
{
    m_stand.ProduktJahreTesten(LeseFilterWerte());
}

void Modelle::ErstelleKategorienListe(int ebene)
{
    if (ebene > 5 || !datenbankOffen())
        return;
    for (int n = 1; n <= 5; ++n)
        m_ebenen[std::size_t(n - 1)].index = Kategorie(n)->Index();
    ModellListe::ErstelleKategorienListe(m_ebenen, ebene);
    SchreibeKategorien(ebene);
}

// The core has already rebuilt every level from ab down: the popups take the lists without
// cascading a second time.
void Modelle::SchreibeKategorien(int ab)
{
    const bool vorher = m_kaskade;
    m_kaskade = true;
    for (int n = qMax(ab, 1); n <= 5; ++n) {
        const ModellListe::KategorieEbene &e = m_ebenen[std::size_t(n - 1)];
        PopupMenu *p = Kategorie(n);
        p->Leeren();
        for (const ModellListe::KategorieEintrag &k : e.eintraege)
            p->ZeileHinzufuegen(QString(k.wert).replace(QLatin1Char('&'), QLatin1String("&&")),
                                k.nummer);
        p->SetzeIndex(e.index);
        p->setEnabled(e.aktiv());
    }
    m_kaskade = vorher;
}

void Modelle::Kategorie_Change(int n)
{
    if (m_kaskade)
        return;
    ErstelleKategorienListe(n + 1);
    DimAktualisiere();
}

void Modelle::SetzeEinAusGeblendet()
{
    const bool erweitert = !ErweitertBereich()->isHidden();
    const int kategorieTop = Platz(Label(QStringLiteral("KategorieText"))).top();
    const int filterTextTop = Platz(Label(QStringLiteral("FilterText"))).top();
    const ModellListe::PanelLage l
        = ModellListe::SetzeEinAusGeblendet(erweitert, PositionEingeblendet, PositionAusgeblendet,
                                            filterTextTop, kategorieTop, Platz(Einfuegen()).top());
    ErweitertButton()->setText(l.knopfText);

    // The rows move as a whole, so that small offsets within a row (raised popups) stay.
    const auto verschiebe = [this](QWidget *w, int dy) {
        Q_UNUSED(this)
        AnchorLayout::SetzePlatz(w, Platz(w).translated(0, dy));
    };
    const int dk = l.kategorieTop - kategorieTop;
    verschiebe(Label(QStringLiteral("KategorieText")), dk);
    for (int n = 1; n <= 5; ++n)
        verschiebe(Kategorie(n), dk);
    const int df = l.filterTextTop - filterTextTop;
    for (QWidget *w : std::initializer_list<QWidget *> {Label(QStringLiteral("FilterText")),
                                                        Filter(), FilterArt(), ErweitertButton()})
        verschiebe(w, df);

    SetzeMinimum();
    QRect r = Platz(m_liste);
    r.setTop(l.listeTop);
    r.setHeight(qMax(1, l.listeHoehe));
    AnchorLayout::SetzePlatz(m_liste, r);
    r = Platz(Hinweis());
    r.setTop(l.hinweisTop);
    r.setHeight(qMax(1, l.hinweisHoehe));
    AnchorLayout::SetzePlatz(Hinweis(), r);
}

int Modelle::MinInhaltHoehe() const
{
    // The hint lies 90 below the category row and ends 70 above the content's bottom.
    const int kategorieTop
        = ErweitertBereich()->isHidden() ? PositionAusgeblendet : PositionEingeblendet;
    const int einfuegenAbstand = designGroesse.height() - 440;
    return qMax(minHoehe, kategorieTop + 90 + minHinweisHoehe + einfuegenAbstand + 30);
}

void Modelle::SetzeMinimum()
{
    const int menueHoehe = menuBar()->sizeHint().height();
    const int hoehe = MinInhaltHoehe() + menueHoehe;
    setMinimumSize(minBreite, hoehe);
    // Bring the content up to the new minimum at once, before the rows are placed.
    if (height() < hoehe)
        resize(width(), hoehe);
    if (m_inhalt->height() < MinInhaltHoehe()) {
        m_inhalt->resize(m_inhalt->width(), MinInhaltHoehe());
        m_form->Layout()->setGeometry(m_inhalt->rect());
    }
}

// ---- Public operations -------------------------------------------------------------------------

void Modelle::Aktualisiere()
{
    QProgressBar *rad = InArbeit();
    rad->setVisible(true);
    rad->repaint();
    SetzeLetztWerte();
    DimAktualisiere();
    if (datenbankOffen()) {
        m_hauptliste->Aktualisiere(m_stand.LetztWerte());
        DimButtons();
    }
    rad->setVisible(false);
}

void Modelle::GesamtAktualisiere()
{
    FuelleVorgaben();
    if (datenbankOffen()) {
        m_hauptliste->ErstelleModellTitel();
        m_hauptliste->SetzeKategorienTitel();
    }
    Aktualisiere();
}

void Modelle::DimButtons()
{
    m_hauptliste->DimButtons();
}

QString Modelle::GetID(int zeile) const
{
    return zeile >= 0 && zeile < GetListAnzahl() ? m_hauptliste->GetID(zeile) : QString();
}

int Modelle::GetListAnzahl() const
{
    return m_hauptliste->GetListAnzahl();
}

// The list rebuilds itself through the window's refresh after a copy or a delete.
void Modelle::KopiereModell()
{
    m_hauptliste->KopiereModell();
}

void Modelle::Loesche()
{
    m_hauptliste->Loesche();
}

const QStringList &Modelle::TitelNamen() const
{
    return m_hauptliste->TitelNamen();
}

int Modelle::BilderAnzahl() const
{
    return m_hauptliste->BilderAnzahl();
}

void Modelle::Einfuege()
{
    m_hauptliste->Einfuege();
}

void Modelle::Aendere()
{
    m_hauptliste->Aendere();
}

// ---- Handlers ----------------------------------------------------------------------------------

void Modelle::Aktualisieren_Action()
{
    Aktualisiere();
}

void Modelle::ErweitertButton_Action()
{
    ErweitertBereich()->setVisible(ErweitertBereich()->isHidden());
    SetzeEinAusGeblendet();
    DimAktualisiere();
}

void Modelle::Datum_LostFocus(TextFeld *feld)
{
    const QString neu = StringUtils::DatumTrennKorrekt(feld->text());
    if (neu != feld->text())
        feld->setText(neu);
}

void Modelle::KalenderEingabe(TextFeld *feld, BevelButton *knopf, bool &ok)
{
    QDateTime start;
    const QDate anfang
        = ZeitUtils::ParseDatum(feld->text(), start) ? start.date() : QDate::currentDate();
    const QPoint ort
        = geometry().topLeft() + knopf->mapTo(m_inhalt, QPoint(0, 0)) + m_inhalt->pos();
    const QDate gewaehlt = datumWaehler()(this, ort, anfang);
    if (!gewaehlt.isValid())
        return;
    feld->setText(StringUtils::Date2Text(ZeitUtils::Mitternacht(gewaehlt)));
    // The pair is tested again: a single field's test alone would let a From date after
    // its To date pass.
    if (feld == KaufDatumVon() || feld == KaufDatumBis())
        KaufDatumTesten();
    else
        VerkaufsDatumTesten();
    Q_UNUSED(ok)
    DimAktualisiere();
}

void Modelle::SetzeDatumWaehler(DatumWaehler fn)
{
    datumWaehler() = fn ? std::move(fn) : DatumWaehler(kalenderStandard);
}

// ---- Window events -----------------------------------------------------------------------------

void Modelle::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this);
    // The calendar buttons never take the focus, whatever the preparation allows.
    for (BevelButton *k : {KaufDatumVonKalender(), KaufDatumBisKalender(),
                           VerkaufsDatumVonKalender(), VerkaufsDatumBisKalender()})
        k->setFocusPolicy(Qt::NoFocus);
    PositionAusgeblendet = Platz(Label(QStringLiteral("GesellschaftText"))).top();
    PositionEingeblendet = Platz(Label(QStringLiteral("KategorieText"))).top();
    FensterRoutinen::LadeFensterInfo(this, fensterKey);
    m_registriert = true;
    m_inhalt->resize(width(), height() - menuBar()->sizeHint().height());
    m_form->Layout()->setGeometry(m_inhalt->rect());

    int sortSpalte = -1;
    if (Voreinstellungen *vor = GlobaleDaten::VorEin; vor && datenbankOffen())
        StelleWiederHer();
    if (Voreinstellungen *vor = GlobaleDaten::VorEin; vor && datenbankOffen())
        sortSpalte = int(vor->GetFensterWert(fensterKey, 15, qint64(-1)));

    SetzeEinAusGeblendet();
    FindeInfo.clear();
    SetzeLetztWerte();
    DialogHilfsroutinen::SetzeLetztKategorie(0, m_letztKategorie);
    if (datenbankOffen()) {
        m_hauptliste->ErstelleModellTitel();
        m_hauptliste->SetzeKategorienTitel();
    }
    m_liste->SetzeName(QStringLiteral("ModellListe"));
    if (sortSpalte >= 0 && sortSpalte < m_hauptliste->TitelNamen().size())
        m_hauptliste->SetzeSortSpalte(sortSpalte);
    else
        m_hauptliste->SetzeSortSpalte(-1);
    m_stand.AlleTesten(LeseFilterWerte());
    Aktualisiere();
    m_geoeffnet = true;
    // The phone server runs from start-up when the user switched direct sync on.
    if (Voreinstellungen *vor = GlobaleDaten::VorEin; vor && datenbankOffen())
        SyncDienst::ServerRestart(vor->GetiOSSyncDirekt());
}

void Modelle::StelleWiederHer()
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    QString breiten;
    if (vor->GetFensterWert(fensterKey, 1, breiten)) {
        breiten.remove(QLatin1Char('%'));
        breiten.remove(QLatin1Char('*'));
        m_liste->SetzeSpaltenBreiten(breiten);
    }
    for (const Wert &w : werte) {
        QWidget *c = Element(QLatin1String(w.name), w.index);
        if (w.text) {
            QString text;
            auto *t = qobject_cast<QLineEdit *>(c);
            if (t && vor->GetFensterWert(fensterKey, w.nummer, text) && text != t->text())
                t->setText(text);
        } else if (auto *p = qobject_cast<PopupMenu *>(c)) {
            // A row that no longer exists (a shorter preset list) selects the first row.
            const qint64 i = vor->GetFensterWertIndex(fensterKey, w.nummer, 0, p->ZeilenAnzahl());
            p->SetzeIndex(int(i));
        }
    }
    // Only a stored "1" shows the panel; without a row it is shown.
    QString erweitert;
    ErweitertBereich()->setVisible(!vor->GetFensterWert(fensterKey, 27, erweitert)
                                   || erweitert == QLatin1String("1"));
}

void Modelle::SpeichereWerte()
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    gb::Datenbank &db = GlobaleDaten::DB();
    QList<int> breiten;
    for (int s = 0; s < m_liste->SpaltenAnzahl(); ++s)
        breiten << m_liste->SpaltenBreite(s);
    // One transaction for the 27 rows: a failed write leaves the stored state as it was,
    // rather than half of it.
    gb::Transaktion t(db);
    const auto gelungen = [&db] {
        if (!db.Error())
            return true;
        Debug::DBErrorDebug(&db);
        return false;
    };
    vor->SetListenSpalten(fensterKey, 1, breiten);
    if (!gelungen())
        return;
    for (const Wert &w : werte) {
        QWidget *c = Element(QLatin1String(w.name), w.index);
        if (auto *f = qobject_cast<QLineEdit *>(c))
            vor->SetFensterWert(fensterKey, w.nummer, f->text());
        else if (auto *p = qobject_cast<PopupMenu *>(c))
            vor->SetFensterWert(fensterKey, w.nummer, QString::number(p->Index()));
        if (!gelungen())
            return;
        if (w.nummer == 14) {
            vor->SetFensterWert(fensterKey, 15, QString::number(m_hauptliste->SortSpalte()));
            if (!gelungen())
                return;
        }
    }
    vor->SetFensterWert(fensterKey, 27, !ErweitertBereich()->isHidden());
    if (!gelungen())
        return;
    if (!t.Commit())
        Debug::DBErrorDebug(&db);
}

void Modelle::Event_Activate()
{
    if (m_geoeffnet)
        DimButtons();
}

bool Modelle::Event_KeyDown(const QString &taste)
{
    if (taste.isEmpty() || taste.at(0).unicode() != Eingabe::Rueckschritt)
        return false;
    if (m_liste->AuswahlIndex() < 0)
        return false;
    Loesche();
    return true;
}

void Modelle::Event_Close()
{
    if (m_registriert) {
        m_registriert = false;
        FensterRoutinen::SpeichereFensterInfo(this, fensterKey);
        if (GlobaleDaten::VorEin && datenbankOffen())
            SpeichereWerte();
    }
}

void Modelle::closeEvent(QCloseEvent *event)
{
    event->accept();
    Schutz::Ausfuehren([this] { Event_Close(); });
    // The window is deleted later; from now on the accessor makes a new one.
    if (instanz == this)
        instanz.clear();
    if (GlobaleDaten::AutoBeenden)
        Hooks::RequestQuit();
}

void Modelle::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Schutz::Ausfuehren([this] { Event_Activate(); });
}

void Modelle::keyPressEvent(QKeyEvent *event)
{
    Eingabe::TastenScope scope(event);
    const QString taste = Eingabe::TastenText(event);
    if (Schutz::Ergebnis(false, [&] { return Event_KeyDown(taste); })) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- Menu --------------------------------------------------------------------------------------

bool Modelle::MenuAction(const QString &name, int index)
{
    Q_UNUSED(index)
    if (name == QLatin1String("AblageDrucken")) {
        Drucken::DruckeListe(m_liste, false, windowTitle());
        return true;
    }
    if (name == QLatin1String("ExportierenPDF")) {
        Drucken::ExportiereListePDF(m_liste, false, windowTitle());
        return true;
    }
    if (name == QLatin1String("AblageSteckbrief")) {
        Steckbrief::DruckeSteckbrief(m_liste);
        return true;
    }
    if (ExportBefehl(name))
        return true;
    if (name == QLatin1String("AblageSchliessen")) {
        close();
        return true;
    }
    if (name == QLatin1String("EditLoeschen")) {
        Loesche();
        return true;
    }
    if (name == QLatin1String("EditAlles")) {
        DialogHilfsroutinen::AllesSelektieren(m_liste);
        return true;
    }
    if (name == QLatin1String("BearbeitenFinden")) {
        // Every find starts afresh; the stored search is not handed over.
        Finden dialog(this);
        dialog.SetzeWert(m_liste, true);
        dialog.exec();
        FindeInfo = dialog.GetWert();
        return true;
    }
    if (name == QLatin1String("BearbeitenErneutfinden")) {
        FindeInfo = ErneutFinden::ErneutFinden(m_liste, FindeInfo);
        return true;
    }
    return false;
}

bool Modelle::ExportBefehl(const QString &name)
{
    if (name == QLatin1String("ExportierenDatei"))
        Export::ExportiereDatei(m_liste, windowTitle(), false);
    else if (name == QLatin1String("ExportierenClipboard"))
        Export::ExportiereClipboard(m_liste, false);
    else if (name == QLatin1String("ExportierenXML"))
        Export::ExportiereXML(m_liste, windowTitle(), false);
    else if (name == QLatin1String("ExportierenHTML"))
        Export::ExportiereHTML(m_liste, false);
    else if (name == QLatin1String("ExportierenExcel"))
        Export::ExportiereExcel(m_liste, false);
    else if (name == QLatin1String("ExportierenNumbers"))
        Export::ExportiereNumbers(m_liste, false, windowTitle());
    else
        return false;
    return true;
}

void Modelle::EnableMenuItems()
{
    HauptMenue *bar = HauptMenue::Instanz();
    const auto setze = [bar](const char *name, bool an) {
        if (MenuItem *item = bar->Finde(QLatin1String(name)))
            item->SetEnabled(an);
    };
    setze("AblageDrucken", true);
    setze("ExportierenClipboard", true);
    setze("ExportierenDatei", true);
    setze("ExportierenExcel", true);
    setze("ImportierenClipboard", true);
    setze("ImportierenDatei", true);
    setze("ImportierenExcel", true);
    setze("BearbeitenFinden", true);
    setze("BearbeitenErneutfinden", !FindeInfo.isEmpty());
    setze("EditLoeschen", Loeschen()->isEnabled());
}

// ---- Texts -------------------------------------------------------------------------------------

QString Modelle::ResFensterTitel()
{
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
    if (!instanz) {
        auto *m = new ::Modelle();
        Schutz::Ausfuehren([m] { m->Event_Open(); });
    }
    instanz->show();
    return *instanz;
}

} // namespace Fenster
