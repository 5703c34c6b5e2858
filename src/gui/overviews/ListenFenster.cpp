/*
 * Builds and runs the common part of a list window: its form, refresh, closing, column widths,
 * model editing and menu commands. A derived class calls BaueFormular first, because the control
 * accessors look into the form built there, and LadeFenster before LadeSpalten, which reads the
 * first-opening flag. Refreshes go through Aktualisiere, which calls the derived ErstelleListe. A
 * depth counter raised by Arbeit objects marks running work; refresh and close requests arriving
 * meanwhile are noted as flags and carried out when the counter is back at zero.
 */
#include "gui/overviews/ListenFenster.h"

#include "core/dbbase/Schreibschutz.h"
#include "core/overviews/Uebersicht.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Fortschritt.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/Schutz.h"
#include "gui/editor/ModellBearbeiten.h"
#include "gui/overviews/ListenAusgabe.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListBox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

ListenFenster::ListenFenster(const QString &key, const QString &titel, QSize design, QSize minimum,
                             QWidget *parent)
    : QMainWindow(parent)
    , m_key(key)
{
    // An accepted close also deletes the window, so code that may run later must not keep a plain
    // pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(key);
    setWindowTitle(titel);
    setMenuBar(HauptMenue::Instanz()->ErzeugeMenuBar(this));
    m_inhalt = new QWidget(this);
    m_inhalt->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(m_inhalt);
    m_form = std::make_unique<Formular::Form>(m_inhalt, design);
    // The sizes passed in describe the content alone; the menu bar's height is added. A design of
    // 600 x 400 with a menu bar 22 high gives a window of 600 x 422.
    const int menueHoehe = menuBar()->sizeHint().height();
    setMinimumSize(minimum.width(), minimum.height() + menueHoehe);
    setMaximumSize(32000, 32000);
    resize(design.width(), design.height() + menueHoehe);
    // The refresh after a model was saved reaches the window open now.
    DialogHilfsroutinen::SetzeAktualisierung(key, [fenster = QPointer<ListenFenster>(this)] {
        // The QPointer turns null when the window is destroyed, so a callback that runs after that
        // does nothing.
        if (fenster)
            fenster->Aktualisiere();
    });
}

ListenFenster::~ListenFenster() = default;

// The table must hold Hinweis, Aktualisieren, Schliessen, Hauptliste and InArbeit, which are used
// without a test. Aendern, AufKlappen and ZuKlappen may be missing.
void ListenFenster::BaueFormular(std::span<const Formular::Element> tabelle)
{
    m_form->Baue(tabelle);
    QLabel *h = Hinweis();
    h->setText(Resourcen::ResBitteAktualisieren());
    QPalette p = h->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    h->setPalette(p);
    h->setAutoFillBackground(false);
    h->setAttribute(Qt::WA_TranslucentBackground);
    // The hint lies over the list; mouse events pass through it to what is beneath.
    h->setAttribute(Qt::WA_TransparentForMouseEvents);
    Aktualisieren()->setText(Resourcen::ResAktualisieren());
    Schliessen()->setText(Resourcen::ResSchliessen());
    if (QPushButton *a = Aendern())
        a->setText(Resourcen::ResAendern());
    for (BevelButton *b : {AufKlappen(), ZuKlappen()}) {
        if (!b)
            continue;
        b->setText(b == AufKlappen() ? QStringLiteral("+") : QStringLiteral("-"));
        DialogHilfsroutinen::SetzeBevelDarkButton(b);
    }
    ListBox *l = Hauptliste();
    l->SetzeMehrfachAuswahl(false);
    l->SetzeUeberschriftenSichtbar(true);
    l->setFocusPolicy(Qt::ClickFocus);
    // Typing jumps to the first row whose first cell starts with the key; a right click
    // shows the standard context menu; every second row takes the list colour.
    l->SetzeTippSprung(false);
    l->KeyDown = [l](const QString &taste) { return DialogHilfsroutinen::ListSprung(taste, l); };
    l->MouseDown = [](int, int) {
        CMRoutinen::CMStandard();
        return false;
    };
    l->SetzeWechselFarbe(GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetListHintergrund());
    const auto geschuetzt = [](auto fn) { return [fn] { Schutz::Ausfuehren(fn); }; };
    connect(Aktualisieren(), &QPushButton::clicked, this, geschuetzt([this] { Aktualisiere(); }));
    connect(Schliessen(), &QPushButton::clicked, this, [this] { close(); });
    if (BevelButton *b = AufKlappen())
        b->Action = geschuetzt([this] { AufKlappen_Action(); });
    if (BevelButton *b = ZuKlappen())
        b->Action = geschuetzt([this] { ZuKlappen_Action(); });
    // Escape presses Close; the hint's rule decides the default button.
    StandardKnoepfe::Setze(this, nullptr, Schliessen());
    // The size is set by hand so that the controls have their places before the window is first
    // shown.
    m_inhalt->resize(width(), height() - menuBar()->sizeHint().height());
    m_form->Layout()->setGeometry(m_inhalt->rect());
}

// ---- Controls --------------------------------------------------------------------------------

QWidget *ListenFenster::Element(const QString &name, int index) const
{
    return m_form->Element(name, index);
}

// Like the accessors below, this gives nullptr when the form has no such control or it is of
// another type.
ListBox *ListenFenster::Hauptliste() const
{
    return Hole<ListBox>("Hauptliste");
}
QLabel *ListenFenster::Hinweis() const
{
    return Hole<QLabel>("Hinweis");
}
QPushButton *ListenFenster::Aktualisieren() const
{
    return Hole<QPushButton>("Aktualisieren");
}
QPushButton *ListenFenster::Schliessen() const
{
    return Hole<QPushButton>("Schliessen");
}
QPushButton *ListenFenster::Aendern() const
{
    return Hole<QPushButton>("Aendern");
}
QProgressBar *ListenFenster::InArbeit() const
{
    return Hole<QProgressBar>("InArbeit");
}
BevelButton *ListenFenster::AufKlappen() const
{
    return Hole<BevelButton>("AufKlappen");
}
BevelButton *ListenFenster::ZuKlappen() const
{
    return Hole<BevelButton>("ZuKlappen");
}

// ---- Work and the list -----------------------------------------------------------------------

ListenFenster::Arbeit::Arbeit(ListenFenster &f)
    : m_f(f)
{
    ++m_f.m_tiefe;
}

// Work may nest: a build raises the depth to 1, LassEreignisseLaufen inside it to 2. Its end
// brings back 1 and nothing happens; only the build's own end reaches 0 and starts what was
// waiting.
ListenFenster::Arbeit::~Arbeit()
{
    if (--m_f.m_tiefe == 0)
        m_f.ArbeitEnde();
}

void ListenFenster::ArbeitEnde()
{
    // A waiting close wins over a waiting build, which is dropped. The depth is already 0 here, so
    // closeEvent accepts this time.
    if (m_schliessen) {
        m_schliessen = m_nochmal = false;
        close();
        return;
    }
    if (m_nochmal) {
        // Cleared before the call, since the new build ends here again and would otherwise repeat
        // without end.
        m_nochmal = false;
        Aktualisiere();
    }
}

void ListenFenster::Aktualisiere()
{
    if (Beschaeftigt()) {
        // A flag, not a count: several requests during one build lead to a single further build.
        m_nochmal = true;
        return;
    }
    Arbeit a(*this);
    QProgressBar *rad = InArbeit();
    rad->setVisible(true);
    ErstelleListe();
    rad->setVisible(false);
    // The columns can be measured against real rows only now. The flag is cleared before a is
    // destroyed, so a waiting build started from there does not fit the window again.
    if (m_erstesOeffnen) {
        PasseFensterAn();
        m_erstesOeffnen = false;
    }
}

// Called while no other work runs, this is itself the outermost work, so a build or close asked
// for during the events is carried out before it returns.
void ListenFenster::LassEreignisseLaufen()
{
    Arbeit a(*this);
    QCoreApplication::processEvents();
}

void ListenFenster::closeEvent(QCloseEvent *event)
{
    if (Beschaeftigt()) {
        // The running work ends first; the window closes then.
        m_schliessen = true;
        event->ignore();
        return;
    }
    event->accept();
    if (m_registriert) {
        // Cleared before the call, so Event_Close runs once per registration even if another close
        // event arrives during it.
        m_registriert = false;
        Schutz::Ausfuehren([this] { Event_Close(); });
    }
}

void ListenFenster::AufKlappen_Action()
{
    // Declared first and so destroyed last: the progress display is gone before a waiting build or
    // close starts.
    Arbeit a(*this);
    Fortschritt::Sichtbar sichtbar;
    Fortschritt::Anzeige &f = Fortschritt::Fortschritt();
    f.SetzeStart(Resourcen::ResErweitere(), 0);
    f.SetzeRefreshRate(1);
    ListBox *l = Hauptliste();
    // The row count is read at each pass because opening a row can insert rows below it. If row 0
    // of 3 brings in 2, the loop goes on to row 4 and opens those as well.
    for (int i = 0; i < l->ZeilenAnzahl(); ++i) {
        l->SetzeOffen(i, true);
        f.Bewege();
    }
}

void ListenFenster::ZuKlappen_Action()
{
    ListBox *l = Hauptliste();
    // The count is read anew here too, as closing a row can shorten the list.
    for (int i = 0; i < l->ZeilenAnzahl(); ++i)
        l->SetzeOffen(i, false);
}

void ListenFenster::SetzeKategorienTitel()
{
    if (Voreinstellungen *vor = GlobaleDaten::VorEin) {
        // Levels count from 1 and columns from 0, so level 1 heads column 0 and level 5 column 4.
        for (int n = 1; n <= 5; ++n)
            Hauptliste()->SetzeUeberschrift(n - 1, vor->GetKategorienName(n));
    }
}

bool ListenFenster::ZeichneFett(QPainter &g, int zeile, int spalte, const QRect &r, bool rechts)
{
    const ListBox *l = Hauptliste();
    const QString text = l->Zelle(zeile, spalte);
    QFont f = l->font();
    f.setBold(true);
    g.setFont(f);
    g.setPen(
        l->palette().color(l->Ausgewaehlt(zeile) ? QPalette::HighlightedText : QPalette::Text));
    // Leaves 4 pixels free on either side, so a cell 100 wide has 92 for its text. The text is
    // shortened by the metrics of the bold font, which runs wider than the list's own.
    const QRect innen = r.adjusted(4, 0, -4, 0);
    const Qt::Alignment a = (rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    g.drawText(innen, int(a), QFontMetrics(f).elidedText(text, Qt::ElideRight, innen.width()));
    return true;
}

// ---- The hint --------------------------------------------------------------------------------

void ListenFenster::DimHinweis(bool geaendert, bool neuZeichnen)
{
    // No separate flag records whether the hint is up; the enabled state of Aktualisieren serves
    // as that memory. When neither result is set, the window stays as it is.
    const Uebersicht::Wechsel wechsel
        = Uebersicht::Hinweis(geaendert, Aktualisieren()->isEnabled());
    if (wechsel.veraltet) {
        Aktualisieren()->setEnabled(true);
        StandardKnoepfe::Setze(this, Aktualisieren(), Schliessen());
        // The rows still belong to the earlier filters, so they cannot be used until the next
        // build.
        Hauptliste()->setEnabled(false);
        Hinweis()->setVisible(true);
        // repaint() draws at once instead of waiting for the event loop, so the hint shows even if
        // long work follows.
        if (neuZeichnen)
            repaint();
    } else if (wechsel.aktuell) {
        SetzeAktuell();
    }
}

// The counterpart to the outdated state in DimHinweis; both must change the same four things, or
// the window is left half switched.
void ListenFenster::SetzeAktuell()
{
    Aktualisieren()->setEnabled(false);
    StandardKnoepfe::Setze(this, Schliessen(), Schliessen());
    Hauptliste()->setEnabled(true);
    Hinweis()->setVisible(false);
}

// ---- The model editor ------------------------------------------------------------------------

namespace {

// The rows of a list that name a model, counted in the order shown.
int modellZeilen(const ListBox *l, int spalte)
{
    int n = 0;
    for (int i = 0; i < l->ZeilenAnzahl(); ++i)
        n += l->Zelle(i, spalte).isEmpty() ? 0 : 1;
    return n;
}

// Position counts only rows with a model. With the cells "", "A", "", "B", position 0 gives A, 1
// gives B, and 2 an empty string.
QString modellZeile(const ListBox *l, int spalte, int position)
{
    for (int i = 0, n = 0; i < l->ZeilenAnzahl(); ++i) {
        const QString id = l->Zelle(i, spalte);
        if (id.isEmpty())
            continue;
        if (n++ == position)
            return id;
    }
    return {};
}

} // namespace

void ListenFenster::OeffneModell(int spalte)
{
    ListBox *l = Hauptliste();
    const int zeile = l->AuswahlIndex();
    if (zeile < 0)
        return;
    const QString id = l->Zelle(zeile, spalte);
    // Folder and total rows carry no id and end here before write protection is asked about.
    if (id.isEmpty() || Schreibschutz::Verweigert())
        return;
    if (QPushButton *a = Aendern())
        a->setEnabled(false);
    // Counted by the same rule as modellZeile, so the editor starts on the selected model: row 3
    // of "", "A", "", "B" has position 1.
    int position = 0;
    for (int i = 0; i < zeile; ++i)
        position += l->Zelle(i, spalte).isEmpty() ? 0 : 1;
    // The editor steps through the models of this list as it stands at each step.
    QPointer<ListBox> liste(l);
    // The editor can outlast this window. Once the list is destroyed, it is told of 0 models and
    // gets empty ids.
    ModellBearbeiten::SetzeListe(
        {[liste, spalte] { return liste ? modellZeilen(liste, spalte) : 0; },
         [liste, spalte](int n) { return liste ? modellZeile(liste, spalte, n) : QString(); }});
    ModellBearbeiten &editor = Fenster::ModellBearbeiten();
    // An editor still open from another row is hidden first and stays hidden if the model cannot
    // be loaded.
    editor.hide();
    // A model gone meanwhile has been told and has left the rebuilt list.
    if (!editor.SetzeAendern(id, position))
        return;
    editor.show();
    l->SetzeAusgewaehlt(zeile, false);
}

// ---- Settings --------------------------------------------------------------------------------

bool ListenFenster::LadeFenster()
{
    m_erstesOeffnen = !FensterRoutinen::LadeFensterInfo(this, m_key);
    return !m_erstesOeffnen;
}

void ListenFenster::LadeSpalten()
{
    // Columns are fitted to their contents only when no stored widths could be applied.
    Hauptliste()->SetzeEinpassen(!FensterRoutinen::SetzeSpaltenWerte(m_key, 1, Hauptliste()));
    if (m_erstesOeffnen)
        PasseFensterAn();
}

void ListenFenster::PasseFensterAn()
{
    const auto legeAus = [this] {
        m_inhalt->resize(width(), height() - menuBar()->sizeHint().height());
        m_form->Layout()->setGeometry(m_inhalt->rect());
    };
    // The first layout gives the list its present size before the needed width is worked out. The
    // window only ever grows: at 600 wide, a need of 720 widens it and a need of 500 changes
    // nothing. After widening, the controls must be laid out again.
    legeAus();
    const int breite = DialogHilfsroutinen::BreiteFuerListe(this, Hauptliste());
    if (breite > width()) {
        resize(breite, height());
        legeAus();
    }
}

void ListenFenster::SpeichereSpalten()
{
    QList<int> breiten;
    for (int s = 0; s < Hauptliste()->SpaltenAnzahl(); ++s)
        breiten << Hauptliste()->SpaltenBreite(s);
    // Key and number 1 must match those in LadeSpalten, or the widths are not found again.
    GlobaleDaten::VorEin->SetListenSpalten(m_key, 1, breiten);
}

// ---- Menu ------------------------------------------------------------------------------------

bool ListenFenster::MenuAction(const QString &name, int index)
{
    Q_UNUSED(index)
    if (name == QLatin1String("AblageSchliessen")) {
        close();
        return true;
    }
    // FindeInfo goes in by reference, so a find stores its text in this window, where
    // EnableMenuItems reads it. A false result tells the caller that the command was not handled
    // here.
    return ListenAusgabe::Befehl(name, this, Hauptliste(), FindeInfo, DruckTitel(), windowTitle());
}

void ListenFenster::EnableMenuItems()
{
    ListenAusgabe::EnableMenuItems(FindeInfo);
}
