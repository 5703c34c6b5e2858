#include "gui/overviews/Historie.h"

#include "core/overviews/HistorieUebersicht.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/ZeitUtils.h"
#include "framework/Debug.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/PopupMenu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <climits>
#include <limits>

namespace {

QPointer<Historie> instanz;

// The built entries as the list box reads them: a cell's text is made when it is shown,
// printed or exported. While the rest is read the list counts only the rows it was told of.
class Quelle : public ListBoxQuelle
{
public:
    explicit Quelle(std::shared_ptr<HistorieUebersicht::Tabelle> t)
        : m_t(std::move(t))
        , m_gezeigt(m_t->ZeilenAnzahl())
    {
    }
    int ZeilenAnzahl() const override { return m_gezeigt; }
    QString Text(int zeile, int spalte) const override
    {
        return zeile < m_gezeigt ? m_t->Text(zeile, spalte) : QString();
    }
    bool Sortiere(int spalte, bool aufsteigend, std::vector<int> &vorher) override
    {
        m_t->Sortiere(spalte, aufsteigend, &vorher);
        return true;
    }
    void Zaehle() { m_gezeigt = m_t->ZeilenAnzahl(); }

private:
    std::shared_ptr<HistorieUebersicht::Tabelle> m_t;
    int m_gezeigt;
};

// Rows read before the list is first shown (a few windows full), and then in each step
// between which events run.
constexpr int ersteZeilen = 1000;
constexpr int schritt = 20000;

const QString fensterKey = QStringLiteral("Historie");

using namespace Formular;
using namespace ListenZeilen;

const Formular::Element form[] = {
    Z("AktionText", Art::Label, 20, 20, 48, 18, 0),
    Z("Aktion", Art::PopupMenu, 69, 20, 120, 20, 1),
    Z("HerstellerText", Art::Label, 217, 20, 68, 18, 2),
    Z("Hersteller", Art::PopupMenu, 287, 20, 150, 20, 3),
    Rad(575, 22, 4, RT),
    Z("Aktualisieren", Art::PushButton, 605, 20, 105, 20, 5).Kanten(RT),
    Z("KategorieText", Art::Label, 20, 50, 69, 18, 6),
    Kategorie(1, 89, 7),
    Kategorie(2, 214, 8),
    Kategorie(3, 339, 9),
    Kategorie(4, 464, 10),
    Kategorie(5, 588, 11),
    Liste(20, 90, 690, 220, 12, HistorieUebersicht::Spalten, &Historie::ResHauptliste),
    Hinweis(19, 111, 692, 199, 13),
    Z("Schliessen", Art::PushButton, 625, 330, 85, 20, 14).Kanten(RB),
    Z("Aendern", Art::PushButton, 20, 330, 80, 20, 15).Kanten(LB),
};

} // namespace

Historie::Historie(QWidget *parent)
    : UebersichtFenster(fensterKey, ResFensterTitel(), parent)
{
    instanz = this;
    Baue(form, "Aktion", Resourcen::ResAktionDP(), QStringLiteral("Aktion"),
         HistorieUebersicht::SpalteDatum);
}

Historie::~Historie()
{
    if (instanz == this)
        instanz.clear();
}

Historie *Historie::Offen()
{
    return instanz.data();
}

int Historie::SpalteModellID() const
{
    return HistorieUebersicht::SpalteModellID;
}

void Historie::DimAktualisiere()
{
    DimHinweis(FilterGeaendert());
}

void Historie::DimButtons()
{
    bool an = Hauptliste()->AuswahlAnzahl() == 1;
    if (Voreinstellungen *vor = GlobaleDaten::VorEin; vor
        && (vor->IstOffen(QStringLiteral("ModelleAendern"))
            || vor->IstOffen(QStringLiteral("ModelleEinfuegen"))))
        an = false;
    Aendern()->setEnabled(an);
}

void Historie::Event_Activate()
{
    DimButtons();
}

void Historie::changeEvent(QEvent *event)
{
    UebersichtFenster::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_registriert)
        Schutz::Ausfuehren([this] { Event_Activate(); });
}

void Historie::ErstelleListe()
{
    Debug::SchreibeDebug(QStringLiteral("Historie"));
    SetzeLetztWerte();
    DimAktualisiere();
    auto leser = std::make_shared<HistorieUebersicht::Leser>(GlobaleDaten::DB(), Filter());
    ListBox *l = Hauptliste();
    if (Voreinstellungen *vor = GlobaleDaten::VorEin)
        l->SetzeSchrift(vor->GetSchriftArtBildschirm(), int(vor->GetSchriftGroesseBildschirm()));
    // What the buttons and the drawn rows take of the settings is read before the entries'
    // query opens: read while a server sends them (at the window's activation, at its first
    // paint), it would make the client take all of them first.
    DimButtons();
    l->LeseDarstellung();
    LassEreignisseLaufen();
    qint64 oben = 0, links = 0;
    DialogHilfsroutinen::ScrollPositionSave(l, oben, links);
    // The list sorts by the column the user last chose before it shows the rows: that needs
    // them all. Otherwise the first rows are shown at once, up to the row scrolled to.
    const std::shared_ptr<HistorieUebersicht::Tabelle> tabelle = leser->Ergebnis();
    if (l->SortierSpalte() >= 0) {
        leser->Weiter(std::numeric_limits<int>::max());
        tabelle->Sortiere(l->SortierSpalte(), l->Aufsteigend());
    } else {
        leser->Weiter(int(std::clamp<qint64>(oben + ersteZeilen, ersteZeilen, INT_MAX)));
    }
    auto quelle = std::make_shared<Quelle>(tabelle);
    l->AuswahlAufheben();
    l->SetzeQuelle(quelle);
    DialogHilfsroutinen::ScrollPositionRestore(l, oben, links);
    // Opened from the menu the window is shown once it is built: with rows still to come it is
    // shown now, so that the first rows are seen while the rest is read.
    if (!leser->Fertig() && !isVisible()) {
        show();
        raise();
        activateWindow();
    }
    m_leser = leser;
    m_wachse = [this, leser, quelle](int anzahl) {
        leser->Weiter(anzahl);
        Hauptliste()->QuelleWaechst(leser->Ergebnis()->ZeilenAnzahl(), [&] { quelle->Zaehle(); });
    };
    // The rest comes in steps while the window answers; a heading click would sort only the
    // rows read so far, so sorting waits for the end.
    l->header()->setSectionsClickable(false);
    while (!leser->Fertig() && m_leser == leser) {
        LassEreignisseLaufen();
        if (m_leser == leser)
            m_wachse(schritt);
    }
    l->header()->setSectionsClickable(true);
    if (m_leser == leser) {
        m_leser.reset();
        m_wachse = nullptr;
    }
    Debug::SchreibeDebug(QStringLiteral("Historie Ende"));
    DimButtons();
}

void Historie::LiesRest()
{
    if (m_leser && !m_leser->Fertig() && m_wachse)
        m_wachse(std::numeric_limits<int>::max());
}

bool Historie::MenuAction(const QString &name, int index)
{
    // Printing, exporting, copying and finding read every row.
    if (name != QLatin1String("AblageSchliessen"))
        LiesRest();
    return UebersichtFenster::MenuAction(name, index);
}

QString Historie::ResFensterTitel()
{
    return QCoreApplication::translate("Historie", "History", "ResFensterTitel");
}

QString Historie::ResHauptliste()
{
    return QCoreApplication::translate(
        "Historie", "Action\tDate\tTitle\tText\tClass\tNumber\tMaker\tSerial number\tText\t",
        "ResHauptliste");
}

namespace Fenster {

::Historie &Historie()
{
    if (!instanz) {
        auto *h = new ::Historie();
        Schutz::Ausfuehren([h] { h->Event_Open(); });
    }
    return *instanz;
}

} // namespace Fenster
