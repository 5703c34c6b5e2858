#include "gui/reports/Graphiken.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/Schutz.h"
#include "gui/reports/DiagrammAnzeige.h"
#include "gui/reports/DiagrammAusgabe.h"
#include "gui/ui/FormZeile.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopMenues.h"
#include "gui/ui/PopupMenu.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <vector>

namespace {

using FArt = Formular::Art;
using Formular::LRT;
using Formular::LTRB;
using Formular::RT;
using Z = Formular::Zeile;

const QSize design(820, 500);

std::array<QPointer<Graphiken>, 5> &instanzen()
{
    static std::array<QPointer<Graphiken>, 5> i;
    return i;
}

} // namespace

Graphiken *Graphiken::Offen(Art art)
{
    Graphiken *g = instanzen()[size_t(art)];
    return g && !g->m_geschlossen ? g : nullptr;
}

Graphiken *Graphiken::Instanz(Art art)
{
    if (Graphiken *g = Offen(art))
        return g;
    auto *g = new Graphiken(art);
    instanzen()[size_t(art)] = g;
    return g;
}

Graphiken::Graphiken(Art art)
    : m_art(art)
    , m_fenster(Figuren(art))
{
    setObjectName(Key());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_fenster.titel());
    setMenuBar(HauptMenue::Instanz()->ErzeugeMenuBar(this));
    m_inhalt = new QWidget(this);
    m_inhalt->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(m_inhalt);
    m_inhalt->resize(design);
    m_form = std::make_unique<Formular::Form>(m_inhalt, design);
    BaueForm();

    // The refresh of open windows reaches whichever window of this chart is open then.
    const Art a = art;
    DialogHilfsroutinen::SetzeAktualisierung(Key(), [a] {
        if (Graphiken *g = Offen(a))
            Schutz::Ausfuehren([g] { g->Aktualisiere(); });
    });

    BindeHandler();
    // The controls' Open handlers fill the popups before the window's own opening.
    PopMenues::ErstellePopHaendler(Haendler(), true, false);
    PopMenues::ErstellePopEpoche(Epoche(), true, false);
    PopMenues::ErstellePopHersteller(Hersteller(), true, false);
    PopMenues::ErstellePopOrt(Ort(), true, false);
    for (int i = 1; i <= 5; ++i)
        ErstelleKategorienListe(i);
    Event_Open();
}

Graphiken::~Graphiken() = default;

QString Graphiken::Key() const
{
    return QLatin1String(Diagramme::Konfig(m_art).key);
}

void Graphiken::BaueForm()
{
    const Fenster &f = m_fenster;
    std::vector<Formular::Element> t = {
        Z("AnsichtText", FArt::Label, 20, 20, f.ansichtTextBreite, 18, 1)
            .Text(&Resourcen::ResAnsichtDP),
        Z("Ansicht", FArt::PopupMenu, 76, 20, 101, 20, 2),
        Z("HaendlerText", FArt::Label, 201, 20, 55, 18, 3).Text(&Resourcen::ResHaendlerDP),
        Z("Haendler", FArt::PopupMenu, 255, f.haendlerOben, 218, 20, 4),
        Z("EpocheText", FArt::Label, 503, 20, 51, 18, 5).Text(&Resourcen::ResEpocheDP),
        Z("Epoche", FArt::PopupMenu, 559, 20, 60, 20, 6),
        Z("HerstellerText", FArt::Label, 20, 50, f.herstellerTextBreite, 18, 9)
            .Text(&Resourcen::ResHerstellerDP),
        Z("Hersteller", FArt::PopupMenu, 90, 50, 150, 20, 10),
        Z("OrtText", FArt::Label, 255, f.ortOben, f.ortTextBreite, 18, 11)
            .Text(&Resourcen::ResOrtDP),
        Z("Ort", FArt::PopupMenu, 299, f.ortOben, 147, 20, 12),
        Z("InArbeit", FArt::BusyWheel, 631, 22, 16, 16, 7).KeinStopp(),
        Z("Aktualisieren", FArt::PushButton, f.aktualisierenLinks, 19, f.aktualisierenBreite, 20, 8)
            .Kanten(RT)
            .Text(&Resourcen::ResAktualisieren),
        Z("KategorieText", FArt::Label, 20, 80, f.kategorieTextBreite, 18, 16)
            .Text(&Resourcen::ResKategorieDP),
    };
    for (int i = 1; i <= 5; ++i)
        t.push_back(
            Z("Kategorie", FArt::PopupMenu, f.kategorieLinks + (i - 1) * 125, 80, 120, 20, 16 + i)
                .Index(i));
    t.push_back(Z("Schliessen", FArt::PushButton, 715, f.schliessenOben, 85, 20, 15)
                    .Kanten(RT)
                    .Text(&Resourcen::ResSchliessen));
    t.push_back(
        Z("FarbVorgabe", FArt::Label, 805, 6, 10, 53).Kanten(RT).Versteckt().Aus().KeinStopp());
    t.push_back(Z("Trennlinie", FArt::Label, 0, 119, 821, 1, 22).Kanten(LRT).KeinStopp());
    m_form->Baue(t);

    // The chart lies below the hint, so it is placed before the hint is built.
    m_anzeige = new DiagrammAnzeige(m_inhalt);
    m_anzeige->setObjectName(QStringLiteral("Anzeige"));
    m_form->Layout()->Setze(m_anzeige, QRect(0, 120, 820, 380), LTRB);

    std::vector<Formular::Element> oben = {
        Z("Hinweis", FArt::Label, 0, 120, f.hinweisBreite, f.hinweisHoehe, 24)
            .Kanten(LTRB)
            .Text(&Resourcen::ResBitteAktualisieren)
            .Groesse(30)
            .Mitte()
            .KeinStopp(),
    };
    if (Diagramme::Konfig(m_art).ersatzteile)
        oben.push_back(Z("Ersatzteile", FArt::CheckBox, 471, 49, 176, 20, 14)
                           .Text(&AusgabenGraph::ResErsatzteileEinbeziehen));
    m_form->Baue(oben);
    m_form->SetzeTabReihenfolge();

    Ansicht()->ZeileHinzufuegen(Resourcen::ResMonatlich());
    Ansicht()->ZeileHinzufuegen(Resourcen::ResJaehrlich());
    Ansicht()->setCurrentIndex(0);

    QPalette p = FarbVorgabe()->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(Diagramme::Konfig(m_art).farbe));
    FarbVorgabe()->setPalette(p);
    FarbVorgabe()->setAutoFillBackground(true);
    QLabel *l = m_form->Hole<QLabel>(QStringLiteral("Trennlinie"));
    QPalette lp = l->palette();
    lp.setColor(QPalette::Window, Qt::black);
    l->setPalette(lp);
    l->setAutoFillBackground(true);
    QPalette hp = Hinweis()->palette();
    hp.setColor(QPalette::WindowText, QColor(0xAF, 0x00, 0x31));
    hp.setColor(QPalette::Window, palette().color(QPalette::Window));
    Hinweis()->setPalette(hp);
    Hinweis()->setAutoFillBackground(!m_fenster.hinweisDurchsichtig);
    Hinweis()->setAttribute(Qt::WA_TransparentForMouseEvents, m_fenster.hinweisDurchsichtig);

    const int menue = menuBar()->sizeHint().height();
    setMinimumSize(820, 300 + menue);
    setMaximumSize(32000, 32000);
    resize(design.width(), design.height() + menue);
    m_form->Layout()->setGeometry(m_inhalt->rect());
}

void Graphiken::BindeHandler()
{
    const auto dim = [this] { Schutz::Ausfuehren([this] { DimAktualisiere(); }); };
    for (PopupMenu *p : {Ansicht(), Haendler(), Epoche(), Hersteller(), Ort()})
        p->Change = dim;
    for (int i = 1; i <= 5; ++i) {
        Kategorie(i)->Change = [this, i] {
            Schutz::Ausfuehren([this, i] {
                ErstelleKategorienListe(i + 1);
                DimAktualisiere();
            });
        };
    }
    if (QCheckBox *c = Ersatzteile())
        connect(c, &QCheckBox::toggled, this, dim);
    connect(Aktualisieren(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { Aktualisiere(); }); });
    connect(Schliessen(), &QPushButton::clicked, this, [this] { close(); });
}

// ---- Controls ----------------------------------------------------------------------------------

PopupMenu *Graphiken::Ansicht() const
{
    return m_form->Hole<PopupMenu>(QStringLiteral("Ansicht"));
}
PopupMenu *Graphiken::Haendler() const
{
    return m_form->Hole<PopupMenu>(QStringLiteral("Haendler"));
}
PopupMenu *Graphiken::Epoche() const
{
    return m_form->Hole<PopupMenu>(QStringLiteral("Epoche"));
}
PopupMenu *Graphiken::Hersteller() const
{
    return m_form->Hole<PopupMenu>(QStringLiteral("Hersteller"));
}
PopupMenu *Graphiken::Ort() const
{
    return m_form->Hole<PopupMenu>(QStringLiteral("Ort"));
}
PopupMenu *Graphiken::Kategorie(int index) const
{
    return m_form->Hole<PopupMenu>(QStringLiteral("Kategorie"), index);
}
QCheckBox *Graphiken::Ersatzteile() const
{
    return m_form->Hole<QCheckBox>(QStringLiteral("Ersatzteile"));
}
QPushButton *Graphiken::Aktualisieren() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Aktualisieren"));
}
QPushButton *Graphiken::Schliessen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Schliessen"));
}
QProgressBar *Graphiken::InArbeit() const
{
    return m_form->Hole<QProgressBar>(QStringLiteral("InArbeit"));
}
QLabel *Graphiken::Hinweis() const
{
    return m_form->Hole<QLabel>(QStringLiteral("Hinweis"));
}
QLabel *Graphiken::FarbVorgabe() const
{
    return m_form->Hole<QLabel>(QStringLiteral("FarbVorgabe"));
}

MenuItem *Graphiken::Menue(const QString &name, int index) const
{
    return HauptMenue::Instanz()->Finde(name, index);
}

// ---- Opening and closing -----------------------------------------------------------------------

qint64 Graphiken::NummerHaendler() const
{
    return Ersatzteile() ? 10 : 9;
}

qint64 Graphiken::NummerEpoche() const
{
    return Ersatzteile() ? 11 : 10;
}

void Graphiken::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this);
    StandardKnoepfe::Setze(this, nullptr, Schliessen());
    FensterRoutinen::LadeFensterInfo(this, Key());
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    const QString key = Key();
    // A stored row that the popup no longer has selects the first row.
    const auto hole = [&](qint64 n, PopupMenu *p) {
        const qint64 i = vor ? vor->GetFensterWertIndex(key, n, 0, p->ZeilenAnzahl()) : 0;
        p->SetzeIndex(int(qMax<qint64>(i, 0)));
    };
    hole(1, Ansicht());
    hole(2, Hersteller());
    hole(3, Ort());
    for (int i = 1; i <= 5; ++i)
        hole(3 + i, Kategorie(i));
    if (QCheckBox *c = Ersatzteile())
        c->setChecked(vor && vor->GetFensterWert(key, 9, false));
    hole(NummerHaendler(), Haendler());
    hole(NummerEpoche(), Epoche());

    const Stand jetzt = Jetzt();
    m_letzt.ansicht = jetzt.ansicht;
    m_letzt.hersteller = jetzt.hersteller;
    m_letzt.ort = jetzt.ort;
    m_letzt.kategorie = jetzt.kategorie;
    m_letzt.ersatzteile = jetzt.ersatzteile;
    if (m_fenster.merktAlle) {
        m_letzt.haendler = jetzt.haendler;
        m_letzt.epoche = jetzt.epoche;
    }
    DimAktualisiere();
}

void Graphiken::Event_Close()
{
    FensterRoutinen::SpeichereFensterInfo(this, Key());
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    if (!vor)
        return;
    const QString key = Key();
    const auto setze
        = [&](qint64 n, PopupMenu *p) { vor->SetFensterWert(key, n, qint64(p->Index())); };
    setze(1, Ansicht());
    setze(2, Hersteller());
    setze(3, Ort());
    for (int i = 1; i <= 5; ++i)
        setze(3 + i, Kategorie(i));
    if (QCheckBox *c = Ersatzteile())
        vor->SetFensterWert(key, 9, c->isChecked());
    setze(NummerHaendler(), Haendler());
    setze(NummerEpoche(), Epoche());
}

void Graphiken::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_geschlossen)
        return;
    // From here on the window is neither computed nor drawn into; the next use builds anew.
    m_geschlossen = true;
    Schutz::Ausfuehren([this] { Event_Close(); });
}

void Graphiken::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_geschlossen)
        Schutz::Ausfuehren([this] { DimAktualisiere(); });
}

// ---- Computation -------------------------------------------------------------------------------

Graphiken::Stand Graphiken::Jetzt() const
{
    Stand s;
    s.ansicht = Ansicht()->Index();
    s.hersteller = Hersteller()->Index();
    s.ort = Ort()->Index();
    s.ersatzteile = Ersatzteile() && Ersatzteile()->isChecked();
    s.haendler = Haendler()->Index();
    s.epoche = Epoche()->Index();
    std::array<PopupMenu *, 5> k;
    for (int i = 0; i < 5; ++i)
        k[size_t(i)] = Kategorie(i + 1);
    DialogHilfsroutinen::SetzeLetztKategorie(k, s.kategorie);
    return s;
}

bool Graphiken::IstVeraltet() const
{
    return !(Jetzt() == m_letzt);
}

void Graphiken::DimAktualisiere()
{
    if (m_geschlossen)
        return;
    const bool veraltet = IstVeraltet();
    Schliessen()->setEnabled(!veraltet);
    Schliessen()->setDefault(!veraltet);
    Aktualisieren()->setEnabled(veraltet);
    Aktualisieren()->setDefault(veraltet);
    StandardKnoepfe::Setze(this, veraltet ? Aktualisieren() : Schliessen(), Schliessen());
    Hinweis()->setVisible(veraltet);
}

Diagramme::Filter Graphiken::Filter() const
{
    const auto wahl = &PopMenues::Wahl;
    Diagramme::Filter f;
    f.ansicht = Ansicht()->Index();
    f.ersatzteile = Ersatzteile() && Ersatzteile()->isChecked();
    f.popups.epoche = wahl(Epoche());
    f.popups.haendler = wahl(Haendler());
    f.popups.hersteller = wahl(Hersteller());
    for (int i = 0; i < 5; ++i)
        f.popups.kategorie[size_t(i)] = wahl(Kategorie(i + 1));
    f.popups.ort = wahl(Ort());
    return f;
}

void Graphiken::Aktualisiere()
{
    if (m_geschlossen)
        return;
    InArbeit()->setVisible(true);
    InArbeit()->repaint();
    BerechneGraphik();
}

void Graphiken::BerechneGraphik()
{
    m_letzt = Jetzt();
    DimAktualisiere();
    const Diagramme::Filter f = Filter();
    m_achse = Diagramme::Berechne(GlobaleDaten::DB(), m_art, f);
    InArbeit()->setVisible(false);
    Schliessen()->setEnabled(true);
    const qint64 nachstellen
        = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungNachstellen() : 2;
    GraphikAchse::ChartDaten d = Diagramme::Chart(m_art, m_achse, nachstellen);
    d.farbe = FarbVorgabe()->palette().color(QPalette::Window);
    m_anzeige->Zeige(d);
}

void Graphiken::ErstelleKategorienListe(qint64 ebene)
{
    if (ebene < 1 || ebene > 5)
        return;
    PopupMenu *p = Kategorie(int(ebene));
    QString mutter = QStringLiteral("Top");
    if (ebene > 1) {
        const PopupMenu *oben = Kategorie(int(ebene) - 1);
        if (oben->Index() >= 0)
            mutter = oben->ZeilenTag(oben->Index()).toString();
    }
    const int vorher = p->Index();
    p->Leeren();
    p->ZeileHinzufuegen(QString(), QString());
    for (const Diagramme::Kategorie &k : Diagramme::Kategorien(GlobaleDaten::DB(), ebene, mutter))
        p->ZeileHinzufuegen(k.wert, k.nummer);
    p->SetzeIndex(vorher >= 0 && vorher < p->ZeilenAnzahl() ? vorher : 0);
    p->setEnabled(p->ZeilenAnzahl() > 1);
}

// ---- Commands ----------------------------------------------------------------------------------

bool Graphiken::MenuAction(const QString &name, int index)
{
    Q_UNUSED(index)
    // The window answers these four alone; no other handler runs for them.
    if (name == QLatin1String("AblageDrucken"))
        Drucken();
    else if (name == QLatin1String("AblageSchliessen"))
        close();
    else if (name == QLatin1String("ExportierenDatei"))
        ExportierePNG();
    else if (name == QLatin1String("ExportierenPDF"))
        DruckePDF();
    else
        return false;
    return true;
}

void Graphiken::EnableMenuItems()
{
    for (const char *name : {"AblageDrucken", "ExportierenDatei", "ExportierenPDF"})
        if (MenuItem *m = Menue(QLatin1String(name)))
            m->SetEnabled(true);
}

void Graphiken::Drucken()
{
    DiagrammAusgabe::Drucken(this, windowTitle(), [this] { return m_anzeige->Bild(); });
    update();
}

void Graphiken::DruckePDF()
{
    DiagrammAusgabe::DruckePDF(this, windowTitle(), [this] { return m_anzeige->Bild(); });
}

void Graphiken::ExportierePNG()
{
    DiagrammAusgabe::ExportierePNG(windowTitle(), [this] { return m_anzeige->Bild(); });
}
