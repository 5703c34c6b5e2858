/*
 * Shows counts and amounts per category for a range of purchase dates. A build computes the whole
 * distribution from the two date fields and keeps it; the list starts with the level 1 categories
 * and the total, and expanding a row adds its children from the kept result. Edits in the date
 * fields or through the calendar set the OK flags first and then decide on the refresh hint by
 * comparing with the dates of the last build. Opening restores the dates from the preferences, and
 * closing stores them there.
 */
#include "gui/overviews/Kategorienverteilung.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "gui/base/Bilder.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Schutz.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/KalenderPopUp.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/TextFeld.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {

QPointer<Kategorienverteilung> instanz;
const QString fensterKey = QStringLiteral("Kategorien");

using namespace Formular;
using namespace ListenZeilen;
using KategorienVerteilung::SpalteEbene;
using KategorienVerteilung::SpalteNummer;

constexpr Z datum(const char *name, int l, int tab)
{
    return Z(name, Art::TextFeld, l, 18, 90, 22, tab).Feld(10);
}

constexpr Z kalender(const char *name, int l, int tab)
{
    return Z(name, Art::BevelButton, l, 18, 23, 23, tab).KeinStopp();
}

// The tab numbers need not follow the row order: DatumBis has 3 although DatumBisText before it
// has 5. The positions fit a width of 594, where the list (20 + 554) and Schliessen (489 + 85)
// both end at 574.
const Formular::Element form[] = {
    Z("DatumVonText", Art::Label, 20, 20, 133, 18, 0),
    datum("DatumVon", 150, 1),
    kalender("DatumKalenderVon", 245, 2),
    Z("DatumBisText", Art::Label, 289, 20, 25, 18, 5),
    datum("DatumBis", 318, 3),
    kalender("DatumKalenderBis", 413, 4),
    Z("Aktualisieren", Art::PushButton, 469, 19, 105, 20, 6).Kanten(RT),
    Liste(20, 64, 554, 176, 7, KategorienVerteilung::Spalten,
          &Kategorienverteilung::ResHauptliste),
    Klappe("AufKlappen", 20, 256, 9).KeinStopp(),
    Klappe("ZuKlappen", 55, 256, 10).KeinStopp(),
    Rad(455, 262, 11, RB),
    Z("Schliessen", Art::PushButton, 489, 260, 85, 20, 12).Kanten(RB),
    Hinweis(19, 87, 556, 153, 8),
};

} // namespace

Kategorienverteilung::Kategorienverteilung(QWidget *parent)
    : ListenFenster(fensterKey, ResFensterTitel().trimmed(), QSize(594, 300), QSize(594, 240),
                    parent)
{
    instanz = this;
    BaueFormular(form);
    Hole<QLabel>("DatumVonText")->setText(ResKaufdatumVonDP());
    Hole<QLabel>("DatumBisText")->setText(ResBisDB());
    // Makes a handler without arguments or result that runs fn through Schutz::Ausfuehren; fn is
    // copied in, since the handler outlives this constructor. MouseDown below takes two arguments
    // and returns a value, so it does not fit this wrapper.
    const auto geschuetzt = [](auto fn) { return [fn] { Schutz::Ausfuehren(fn); }; };
    for (BevelButton *k : {DatumKalenderVon(), DatumKalenderBis()}) {
        k->SetzeBild(Bilder::KalenderIcon());
        k->setToolButtonStyle(Qt::ToolButtonIconOnly);
        k->setFocusPolicy(Qt::NoFocus);
        DialogHilfsroutinen::SetzeBevelDarkIcon(k, Bilder::KalenderIconDark());
    }
    for (BevelButton *k : {AufKlappen(), ZuKlappen()})
        k->setFocusPolicy(Qt::NoFocus);
    const struct
    {
        TextFeld *feld;
        BevelButton *knopf;
        bool *ok;
    } felder[] = {{DatumVon(), DatumKalenderVon(), &DatumVonOK},
                  {DatumBis(), DatumKalenderBis(), &DatumBisOK}};
    // The handlers capture copies of these pointers, as felder is gone when the constructor
    // returns; ok points to a member and stays valid as long as the window.
    for (const auto &f : felder) {
        TextFeld *feld = f.feld;
        bool *ok = f.ok;
        feld->TextChange = geschuetzt([this, feld, ok] {
            DialogHilfsroutinen::DatumTesten(feld, *ok);
            DimAktualisiere();
        });
        feld->LostFocus = geschuetzt([feld] {
            const QString neu = StringUtils::DatumTrennKorrekt(feld->text());
            if (neu != feld->text())
                feld->setText(neu);
        });
        feld->MouseDown = [feld](int, int) {
            CMRoutinen::CMEditDialog(feld);
            return false;
        };
        BevelButton *knopf = f.knopf;
        knopf->Action = geschuetzt([this, feld, knopf] { Kalender(feld, knopf); });
    }
    ListBox *l = Hauptliste();
    // Columns 5 to 9 are the count and the four amounts. CompareRows and Zeichne use the same
    // range, so a new column has to be carried into all three and into the headings.
    for (int s = 5; s <= 9; ++s)
        l->SetzeSpaltenAusrichtung(s, Qt::AlignRight | Qt::AlignVCenter);
    l->ExpandRow = [this](int zeile) { ErweitereListe(zeile); };
    l->CellTextPaint = [this](QPainter &g, int zeile, int spalte, const QRect &r) {
        return Zeichne(g, zeile, spalte, r);
    };
    // The count and the amounts sort by their value, without a difference that could
    // overflow; the other columns as text.
    l->CompareRows = [](const ListBoxZeile &z, int spalte, ListBoxSchluessel &k) {
        if (spalte < 5 || spalte > 9)
            return false;
        k.zahl = true;
        k.wert = spalte == 5 ? z.Zelle(spalte).toDouble()
                             : double(StringUtils::Text2Betrag(z.Zelle(spalte)));
        return true;
    };
}

Kategorienverteilung::~Kategorienverteilung()
{
    if (instanz == this)
        instanz.clear();
}

Kategorienverteilung *Kategorienverteilung::Offen()
{
    return instanz.data();
}

// The name must match the row in the form table, and the control can be fetched only once
// BaueFormular has run.
TextFeld *Kategorienverteilung::DatumVon() const
{
    return Hole<TextFeld>("DatumVon");
}
TextFeld *Kategorienverteilung::DatumBis() const
{
    return Hole<TextFeld>("DatumBis");
}
BevelButton *Kategorienverteilung::DatumKalenderVon() const
{
    return Hole<BevelButton>("DatumKalenderVon");
}
BevelButton *Kategorienverteilung::DatumKalenderBis() const
{
    return Hole<BevelButton>("DatumKalenderBis");
}

// ---- The list --------------------------------------------------------------------------------

namespace {

ListBoxZeile zeile(const KategorienVerteilung::Kategorie &k)
{
    ListBoxZeile z(KategorienVerteilung::Verteilung::Zeile(k));
    z.ordner = k.ordner;
    return z;
}

} // namespace

void Kategorienverteilung::ErstelleListe()
{
    SetzeKategorienTitel();
    Debug::SchreibeDebug(QStringLiteral("Kategorien"));
    LetztDatumVon = DatumVon()->text();
    LetztDatumBis = DatumBis()->text();
    // Kept as a member because ErweitereListe takes the child rows from it, so that parents and
    // children stem from one computation.
    m_verteilung = std::make_shared<KategorienVerteilung::Verteilung>(
        KategorienVerteilung::Verteilung::Berechne(GlobaleDaten::DB(),
                                                   {LetztDatumVon, LetztDatumBis}));
    ListBox *l = Hauptliste();
    if (Voreinstellungen *vor = GlobaleDaten::VorEin)
        l->SetzeSchrift(vor->GetSchriftArtBildschirm(), int(vor->GetSchriftGroesseBildschirm()));
    LassEreignisseLaufen();
    std::vector<ListBoxZeile> zeilen;
    // Level 1 has no parent, hence the empty number; deeper levels enter the list only through
    // ErweitereListe.
    for (const KategorienVerteilung::Kategorie *k : m_verteilung->Kinder(1, QString()))
        zeilen.push_back(zeile(*k));
    zeilen.emplace_back(KategorienVerteilung::Verteilung::GesamtZeile(m_verteilung->Gesamt()));
    l->AuswahlAufheben();
    l->Fuelle(std::move(zeilen));
    // Every rebuild starts collapsed at the top.
    l->SetzeScrollPosition(0);
    l->SetzeScrollPositionX(0);
    Debug::SchreibeDebug(QStringLiteral("Kategorien Ende"));
    SetzeAktuell();
}

void Kategorienverteilung::ErweitereListe(int zeile)
{
    InArbeit()->setVisible(true);
    ListBox *l = Hauptliste();
    const int ebene = l->Zelle(zeile, SpalteEbene).toInt();
    const QString nummer = l->Zelle(zeile, SpalteNummer);
    // Level 5 is the deepest and the total row has level 0, so neither gets children; before the
    // first build m_verteilung is null. A row of level 2 asks for Kinder(3, nummer).
    if (m_verteilung && ebene >= 1 && ebene < 5) {
        for (const KategorienVerteilung::Kategorie *k : m_verteilung->Kinder(ebene + 1, nummer))
            l->ZeileHinzufuegen(::zeile(*k));
    }
    Debug::SchreibeDebug(QStringLiteral("Kategorien Ende"));
    InArbeit()->setVisible(false);
}

bool Kategorienverteilung::Zeichne(QPainter &g, int zeile, int spalte, const QRect &r)
{
    // The Total row and the level-1 rows are drawn in bold.
    const QString ebene = Hauptliste()->Zelle(zeile, SpalteEbene);
    // Compared as text, since toInt() would turn an empty cell into 0 and make its row look like
    // the total.
    if (ebene != QLatin1String("0") && ebene != QLatin1String("1"))
        return false;
    return ZeichneFett(g, zeile, spalte, r, spalte >= 5 && spalte <= 9);
}

void Kategorienverteilung::DimAktualisiere()
{
    const bool veraltet
        = DatumVon()->text() != LetztDatumVon || DatumBis()->text() != LetztDatumBis;
    // A changed date raises the hint only when both fields have passed the date test; with one
    // flag false it stays off.
    DimHinweis(veraltet && DatumVonOK && DatumBisOK);
}

void Kategorienverteilung::Kalender(TextFeld *feld, BevelButton *knopf)
{
    KalenderPopUp picker(this);
    const QPoint ort = knopf->mapToGlobal(QPoint(0, 0));
    picker.SetzeDatum(feld, ort.x(), ort.y());
    picker.exec();
    // exec() blocks until the picker is closed; the field is then read back whichever way that
    // happened.
    picker.LeseDatum(feld);
    DialogHilfsroutinen::DatumTesten(feld, feld == DatumVon() ? DatumVonOK : DatumBisOK);
    DimAktualisiere();
}

// ---- Opening and closing ---------------------------------------------------------------------

void Kategorienverteilung::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this);
    LadeFenster();
    m_registriert = true;
    LadeSpalten();
    if (Voreinstellungen *vor = GlobaleDaten::VorEin) {
        QString text;
        // Values 2 and 3 under this key are the two dates, and Event_Close writes the same
        // numbers. When no value is found the field keeps its text.
        if (vor->GetFensterWert(fensterKey, 2, text))
            DatumVon()->setText(text);
        if (vor->GetFensterWert(fensterKey, 3, text))
            DatumBis()->setText(text);
    }
    // Taken after the restore, so that the restored dates count as the starting state and not as
    // an edit.
    LetztDatumVon = DatumVon()->text();
    LetztDatumBis = DatumBis()->text();
    DialogHilfsroutinen::DatumTesten(DatumVon(), DatumVonOK);
    DialogHilfsroutinen::DatumTesten(DatumBis(), DatumBisOK);
    // The form shows the hint; with unchanged dates the window starts current.
    SetzeAktuell();
    DimAktualisiere();
    FindeInfo.clear();
}

void Kategorienverteilung::Event_Close()
{
    // The window's own data is saved in any case, columns and dates only with preferences and an
    // open database.
    FensterRoutinen::SpeichereFensterInfo(this, fensterKey);
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    if (!vor || !GlobaleDaten::OffeneDatenbank())
        return;
    SpeichereSpalten();
    vor->SetFensterWert(fensterKey, 2, DatumVon()->text());
    vor->SetFensterWert(fensterKey, 3, DatumBis()->text());
}

// ---- Texts -----------------------------------------------------------------------------------

QString Kategorienverteilung::ResFensterTitel()
{
    // The trailing \r belongs to the source text by which the translation is found, so a change
    // here would lose the translation; the constructor trims the title.
    return QCoreApplication::translate("Kategorienverteilung", "Categories\r", "ResFensterTitel");
}

QString Kategorienverteilung::ResHauptliste()
{
    // Ten headings split by tabs, in column order from 0: Category 1 is column 0 and Number is
    // column 5.
    return QCoreApplication::translate("Kategorienverteilung",
                                       "Category 1\tCategory 2\tCategory 3\tCategory 4\tCategory "
                                       "5\tNumber\tPrice\tCurrent Price\tPurchase Price\tSales "
                                       "Price",
                                       "ResHauptliste");
}

QString Kategorienverteilung::ResKaufdatumVonDP()
{
    return QCoreApplication::translate("Kategorienverteilung",
                                       "Purchase date from:", "ResKaufdatumVonDP");
}

QString Kategorienverteilung::ResBisDB()
{
    return QCoreApplication::translate("Kategorienverteilung", "Till:", "ResBisDB");
}

namespace Fenster {

::Kategorienverteilung &Kategorienverteilung()
{
    // The constructor sets instanz, so the window is on record before Event_Open runs; a later
    // call returns it without opening it again.
    if (!instanz) {
        auto *k = new ::Kategorienverteilung();
        Schutz::Ausfuehren([k] { k->Event_Open(); });
    }
    return *instanz;
}

} // namespace Fenster
