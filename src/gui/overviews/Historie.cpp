#include "gui/overviews/Historie.h"

#include "core/overviews/HistorieUebersicht.h"
#include "core/prefs/GlobaleDaten.h"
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
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<Historie> instanz;

// The built entries as the list box reads them: a cell's text is made when it is shown,
// printed or exported.
class Quelle : public ListBoxQuelle
{
public:
    explicit Quelle(std::shared_ptr<HistorieUebersicht::Tabelle> t)
        : m_t(std::move(t))
    {
    }
    int ZeilenAnzahl() const override { return m_t->ZeilenAnzahl(); }
    QString Text(int zeile, int spalte) const override { return m_t->Text(zeile, spalte); }
    bool Sortiere(int spalte, bool aufsteigend, std::vector<int> &vorher) override
    {
        m_t->Sortiere(spalte, aufsteigend, &vorher);
        return true;
    }

private:
    std::shared_ptr<HistorieUebersicht::Tabelle> m_t;
};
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
    auto tabelle
        = std::make_shared<HistorieUebersicht::Tabelle>(HistorieUebersicht::Lies(Filter()));
    ListBox *l = Hauptliste();
    if (Voreinstellungen *vor = GlobaleDaten::VorEin)
        l->SetzeSchrift(vor->GetSchriftArtBildschirm(), int(vor->GetSchriftGroesseBildschirm()));
    LassEreignisseLaufen();
    // The list sorts by the column the user last chose before it shows the rows.
    if (l->SortierSpalte() >= 0)
        tabelle->Sortiere(l->SortierSpalte(), l->Aufsteigend());
    qint64 oben = 0, links = 0;
    DialogHilfsroutinen::ScrollPositionSave(l, oben, links);
    l->AuswahlAufheben();
    l->SetzeQuelle(std::make_shared<Quelle>(std::move(tabelle)));
    DialogHilfsroutinen::ScrollPositionRestore(l, oben, links);
    Debug::SchreibeDebug(QStringLiteral("Historie Ende"));
    DimButtons();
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
