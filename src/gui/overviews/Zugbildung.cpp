/*
 * Lists trains filtered by railway, era and category, and loads the vehicles of a train only when
 * its row is expanded. ErstelleListe() fills the list with one folder row per train;
 * ErweitereListe() later fetches the members and attaches their pictures to the cells as tags,
 * which Zeichne() paints. A changed filter leaves the list as it is: DimButtons() compares
 * Positionen() with m_letzt, shows the hint and blocks editing until the next build records the
 * new positions.
 */
#include "gui/overviews/Zugbildung.h"

#include "core/overviews/ZugUebersicht.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Schutz.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/PopMenues.h"
#include "gui/ui/PopupMenu.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Set by the constructor and null once the window is destroyed.
QPointer<Zugbildung> instanz;
const QString fensterKey = QStringLiteral("Zugbildung");

using namespace Formular;
using namespace ListenZeilen;

// The names are the keys for the Hole() getters, so both must be changed together. The hint lies
// over the list: it starts 23 pixels below the list's top edge and ends with it at 240 (113 + 127
// and 90 + 150).
const Formular::Element form[] = {
    Z("GesellschaftText", Art::Label, 20, 20, 85, 18, 0),
    Z("Gesellschaft", Art::PopupMenu, 107, 20, 305, 20, 1),
    Z("EpocheText", Art::Label, 437, 20, 52, 18, 2),
    Z("Epoche", Art::PopupMenu, 493, 20, 60, 20, 3),
    Z("ZugLaenge", Art::CheckBox, 575, 19, 108, 20, 4),
    Rad(695, 22, 5, RT),
    Z("Aktualisieren", Art::PushButton, 723, 19, 105, 20, 6).Kanten(RT),
    Z("KategorieText", Art::Label, 20, 50, 69, 18, 7),
    Kategorie(5, 587, 12),
    Kategorie(4, 463, 11),
    Kategorie(3, 338, 10),
    Kategorie(2, 213, 9),
    Kategorie(1, 88, 8),
    Liste(20, 90, 810, 150, 13, ZugUebersicht::Spalten, &Zugbildung::ResHauptliste),
    Hinweis(19, 113, 812, 127, 14),
    Klappe("AufKlappen", 20, 256, 15).KeinStopp(),
    Klappe("ZuKlappen", 55, 256, 16).KeinStopp(),
    Z("Schliessen", Art::PushButton, 745, 260, 85, 20, 17).Kanten(RB),
    Z("Aendern", Art::PushButton, 100, 260, 80, 20, 18).Kanten(LB),
};

} // namespace

Zugbildung::Zugbildung(QWidget *parent)
    : ListenFenster(fensterKey, ResFensterTitel(), QSize(850, 300), QSize(850, 240), parent)
{
    instanz = this;
    // Creates the widgets, so it has to come before the first getter call.
    BaueFormular(form);
    Hole<QLabel>("GesellschaftText")->setText(Resourcen::ResGesellschaftDP());
    Hole<QLabel>("EpocheText")->setText(Resourcen::ResEpocheDP());
    Hole<QLabel>("KategorieText")->setText(Resourcen::ResKategorieDP());
    ZugLaenge()->setText(ResZugLaenge());
    // Clicking an arrow button leaves the keyboard focus where it was.
    for (BevelButton *k : {AufKlappen(), ZuKlappen()})
        k->setFocusPolicy(Qt::NoFocus);
    const auto geschuetzt = [](auto fn) { return [fn] { Schutz::Ausfuehren(fn); }; };
    // The popups' open handlers.
    PopMenues::ErstellePopGesellschaften(Gesellschaft(), true, false);
    PopMenues::ErstellePopEpoche(Epoche(), true, false);
    // Hands over the five popups and the action to run after a category choice; level 1 is filled
    // through the cascade, so this comes first.
    m_kaskade.Setze({Kategorie(1), Kategorie(2), Kategorie(3), Kategorie(4), Kategorie(5)},
                    [this] { DimButtons(); });
    ErstelleKategorienListe(1);
    Gesellschaft()->Change = Epoche()->Change = geschuetzt([this] { DimButtons(); });
    // The train length option counts as a filter too: toggling it asks for a rebuild.
    connect(ZugLaenge(), &QCheckBox::toggled, this, geschuetzt([this] { DimButtons(); }));
    connect(Aendern(), &QPushButton::clicked, this, geschuetzt([this] { Aendere(); }));
    ListBox *l = Hauptliste();
    l->SetzeSpaltenAusrichtung(ZugUebersicht::SpalteLaenge, Qt::AlignRight | Qt::AlignVCenter);
    l->Change = [this] { DimButtons(); };
    l->DoubleClick = [this] {
        if (Aendern()->isEnabled())
            Aendere();
    };
    l->ExpandRow = [this](int zeile) { ErweitereListe(zeile); };
    l->CellTextPaint = [this](QPainter &g, int zeile, int spalte, const QRect &r) {
        return Zeichne(g, zeile, spalte, r);
    };
}

Zugbildung::~Zugbildung()
{
    // Leaves the entry alone if it already belongs to another window.
    if (instanz == this)
        instanz.clear();
}

Zugbildung *Zugbildung::Offen()
{
    return instanz.data();
}

PopupMenu *Zugbildung::Gesellschaft() const
{
    return Hole<PopupMenu>("Gesellschaft");
}
PopupMenu *Zugbildung::Epoche() const
{
    return Hole<PopupMenu>("Epoche");
}
PopupMenu *Zugbildung::Kategorie(int n) const
{
    // Null for a level outside 1 to 5.
    return n >= 1 && n <= 5 ? Hole<PopupMenu>("Kategorie", n) : nullptr;
}
QCheckBox *Zugbildung::ZugLaenge() const
{
    return Hole<QCheckBox>("ZugLaenge");
}

// ---- Filters ---------------------------------------------------------------------------------

DBInterface::UebersichtFilter Zugbildung::Filter() const
{
    DBInterface::UebersichtFilter f;
    // The railway travels in the preset field of the shared filter type. The train length option
    // is not part of the filter; ErstelleListe() passes it to the query separately.
    f.vorgabe = FilterWahl(Gesellschaft());
    f.epoche = FilterWahl(Epoche());
    for (int n = 1; n <= 5; ++n)
        f.kategorie[size_t(n - 1)] = FilterWahl(Kategorie(n));
    return f;
}

Uebersicht::Positionen Zugbildung::Positionen() const
{
    // Eight entries: railway, era, the option as 1 or 0, then the five levels. Railway row 2, any
    // era, the option checked and row 3 on level 1 give 2, 0, 1, 3, 0, 0, 0, 0.
    Uebersicht::Positionen p {Gesellschaft()->Index(), Epoche()->Index(),
                              ZugLaenge()->isChecked() ? 1 : 0};
    for (int n = 1; n <= 5; ++n)
        p << Kategorie(n)->Index();
    return p;
}

void Zugbildung::SetzeLetztWerte()
{
    m_letzt = Positionen();
}

void Zugbildung::DimButtons()
{
    const bool geaendert = Positionen() != m_letzt;
    DimHinweis(geaendert);
    const ListBox *l = Hauptliste();
    const int zeile = l->AuswahlIndex();
    // Editing needs a list that fits the filters, exactly one selected row and a model ID in that
    // row.
    bool an = !geaendert && zeile > 0 && l->AuswahlAnzahl() == 1
        && !l->Zelle(zeile, ZugUebersicht::SpalteModellID).isEmpty();
    // While one of these two model windows is open, no further model can be opened from here.
    if (Voreinstellungen *vor = GlobaleDaten::VorEin; vor
        && (vor->IstOffen(QStringLiteral("ModelleAendern"))
            || vor->IstOffen(QStringLiteral("ModelleEinfuegen"))))
        an = false;
    Aendern()->setEnabled(an);
}

void Zugbildung::ErstelleKategorienListe(int ebene)
{
    m_kaskade.Erstelle(ebene);
}

// ---- The list --------------------------------------------------------------------------------

void Zugbildung::ErstelleListe()
{
    SetzeKategorienTitel();
    Debug::SchreibeDebug(QStringLiteral("Zugbildung"));
    // Noted before the events run below, so a filter moved in the meantime still differs from
    // m_letzt and the closing DimButtons() shows the hint.
    SetzeLetztWerte();
    DimButtons();
    Uebersicht::Zeilen zuege
        = ZugUebersicht::Zuege(GlobaleDaten::DB(), Filter(), ZugLaenge()->isChecked());
    LassEreignisseLaufen();
    std::vector<ListBoxZeile> zeilen;
    // The cells are moved out of the query result, which must not be read afterwards.
    for (QStringList &z : zuege) {
        ListBoxZeile zeile(std::move(z));
        // Makes the row a folder that can be opened; its members are not queried before that.
        zeile.ordner = true;
        zeilen.push_back(std::move(zeile));
    }
    ListBox *l = Hauptliste();
    // The old selection refers to rows that are about to be replaced.
    l->AuswahlAufheben();
    l->Fuelle(std::move(zeilen));
    l->SetzeScrollPosition(0);
    l->SetzeScrollPositionX(0);
    Debug::SchreibeDebug(QStringLiteral("Zugbildung Ende"));
    SetzeAktuell();
    // Evaluated again, now against the new rows and the cleared selection.
    DimButtons();
}

void Zugbildung::ErweitereListe(int zeile)
{
    // Shows the progress indicator while the members are fetched.
    InArbeit()->setVisible(true);
    Debug::SchreibeDebug(QStringLiteral("Zugbildung Erweitern"));
    ListBox *l = Hauptliste();
    const QString zug = l->Zelle(zeile, ZugUebersicht::SpalteZugID);
    // Pictures are decoded at the size of their cells, never in full.
    int breite = 16;
    // Takes the widest of the four picture columns, but at least 16, so that one decoding size
    // serves all four.
    for (int s = ZugUebersicht::SpalteBild1; s < ZugUebersicht::SpalteBild1 + 4; ++s)
        breite = qMax(breite, l->SpaltenBreite(s));
    const qreal dpr = l->devicePixelRatioF();
    // Converts to device pixels to keep pictures sharp on scaled screens. A width of 80, a font
    // height of 14 and a ratio of 2 give 160 by 40.
    const QSize groesse(qRound(breite * dpr), qRound((l->fontMetrics().height() + 6) * dpr));
    for (ZugUebersicht::Mitglied &m :
         ZugUebersicht::Mitglieder(GlobaleDaten::DB(), zug, Filter(), groesse)) {
        ListBoxZeile z(std::move(m.zellen));
        // Picture n belongs to the column n places after SpalteBild1. A missing picture gets no
        // tag, so Zeichne() does not take its image branch for that cell.
        for (int n = 0; n < 4; ++n) {
            if (!m.bilder[size_t(n)].isNull())
                z.Extras().zellTags.insert(ZugUebersicht::SpalteBild1 + n, m.bilder[size_t(n)]);
        }
        l->ZeileHinzufuegen(std::move(z));
    }
    Debug::SchreibeDebug(QStringLiteral("Zugbildung Erweitern Ende"));
    InArbeit()->setVisible(false);
}

bool Zugbildung::Zeichne(QPainter &g, int zeile, int spalte, const QRect &r)
{
    const ListBox *l = Hauptliste();
    const QVariant tag = l->ZellTag(zeile, spalte);
    if (tag.canConvert<QImage>() && !tag.isNull()) {
        const QImage bild = tag.value<QImage>();
        // Leaves a margin of one pixel on each side: a cell of 80 by 20 offers 78 by 18. The image
        // is placed at (1, 1) because the painter's origin is the corner of the cell; only the
        // size of r matters here.
        const QSize s = ZugUebersicht::BildGroesse(bild.size(), r.size() - QSize(2, 2));
        if (!s.isEmpty())
            g.drawImage(QRect(QPoint(1, 1), s), bild);
        return false;
    }
    // A filled train ID marks a train row; other rows leave here without bold text.
    if (l->Zelle(zeile, ZugUebersicht::SpalteZugID).isEmpty())
        return false;
    // Train rows are drawn in bold.
    return ZeichneFett(g, zeile, spalte, r, spalte == ZugUebersicht::SpalteLaenge);
}

void Zugbildung::Aendere()
{
    OeffneModell(ZugUebersicht::SpalteModellID);
}

bool Zugbildung::MenuAction(const QString &name, int index)
{
    // The picture reduction is not offered from this window: the command ends here.
    if (name == QLatin1String("AblageReduzieren"))
        return true;
    return ListenFenster::MenuAction(name, index);
}

// ---- Opening and closing ---------------------------------------------------------------------

void Zugbildung::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this);
    LadeFenster();
    // Set once the window is loaded, as the sign that its state is to be saved on closing.
    m_registriert = true;
    LadeSpalten();
    if (Voreinstellungen *vor = GlobaleDaten::VorEin) {
        const auto stelle = [&](PopupMenu *p, int nummer) {
            p->SetzeIndex(int(vor->GetFensterWertIndex(fensterKey, nummer, 0, p->ZeilenAnzahl())));
        };
        // Numbers 2 and 3 are railway and era, 4 to 8 the category levels and 9 the train length
        // option; Event_Close() uses the same ones. Higher levels come first, since each choice
        // determines the content of the next popup.
        stelle(Gesellschaft(), 2);
        stelle(Epoche(), 3);
        for (int n = 1; n <= 5; ++n)
            stelle(Kategorie(n), n + 3);
        ZugLaenge()->setChecked(vor->GetFensterWert(fensterKey, 9, true));
    } else {
        // Without settings the option starts checked, the same default as for a missing stored
        // value.
        ZugLaenge()->setChecked(true);
    }
    FindeInfo.clear();
    // Describes the untouched filters: first rows everywhere and the train length option checked,
    // hence the 1 in third place. The order and the count must match Positionen().
    m_letzt = Uebersicht::Positionen {0, 0, 1, 0, 0, 0, 0, 0};
    Aktualisiere();
}

void Zugbildung::Event_Close()
{
    FensterRoutinen::SpeichereFensterInfo(this, fensterKey);
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    // Without settings or an open database only the geometry is saved.
    if (!vor || !GlobaleDaten::OffeneDatenbank())
        return;
    SpeichereSpalten();
    vor->SetFensterWert(fensterKey, 2, QString::number(Gesellschaft()->Index()));
    vor->SetFensterWert(fensterKey, 3, QString::number(Epoche()->Index()));
    for (int n = 1; n <= 5; ++n)
        vor->SetFensterWert(fensterKey, n + 3, QString::number(Kategorie(n)->Index()));
    vor->SetFensterWert(fensterKey, 9, ZugLaenge()->isChecked());
}

// ---- Texts -----------------------------------------------------------------------------------

QString Zugbildung::ResFensterTitel()
{
    return QCoreApplication::translate("Zugbildung", "Marshaling", "ResFensterTitel");
}

QString Zugbildung::ResHauptliste()
{
    // One string holds all 24 column titles, separated by tabs. A translation has to keep their
    // number and order, because titles and columns are matched by position.
    return QCoreApplication::translate(
        "Zugbildung",
        "Category 1\tCategory 2\tCategory 3\tCategory 4\tCategory 5\tRailway\tClass\tNumber\t"
        "Picture 1\tPicture 2\tPicture 3\tPicture 4\tNo.\tCategory\tMaker\tEra\tPlace\tSerial "
        "Number\tPainting\tLength\tItem Number\tDecoder\tLights\tText",
        "ResHauptliste");
}

QString Zugbildung::ResZugLaenge()
{
    return QCoreApplication::translate("Zugbildung", "Train length", "ResZugLaenge");
}

namespace Fenster {

::Zugbildung &Zugbildung()
{
    // Reuses the open window if there is one. Otherwise the constructor registers the new window
    // in instanz, and only then does Event_Open() load its state and the list.
    if (!instanz) {
        auto *z = new ::Zugbildung();
        Schutz::Ausfuehren([z] { z->Event_Open(); });
    }
    return *instanz;
}

} // namespace Fenster
