#include "gui/output/DruckCUPS.h"

#include "core/output/Drucken.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TextFeld.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

constexpr int FensterBreite = 359;
constexpr int FensterHoehe = 337;
const QString Name = QStringLiteral("WerteCUPS");

void Fuelle(PopupMenu *p, const QStringList &zeilen)
{
    p->Leeren();
    for (const QString &z : zeilen)
        p->ZeileHinzufuegen(z);
}

} // namespace

DruckCUPS::DruckCUPS(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(ResFensterTitel());
    setModal(true);
    setFixedSize(FensterBreite, FensterHoehe);

    using Formular::Art;
    const Formular::Element form[] = {
        {.name = "PapierformatText", .art = Art::Label, .links = 20, .oben = 20, .breite = 90,
         .hoehe = 18, .tab = 0, .tabStopp = false, .text = &DruckCUPS::ResPapierformatDP},
        {.name = "Papierformat", .art = Art::PopupMenu, .links = 115, .oben = 20, .breite = 150,
         .hoehe = 20, .tab = 1, .ereignisse = "Change"},
        {.name = "DruckAufloesungText", .art = Art::Label, .links = 20, .oben = 50, .breite = 90,
         .hoehe = 18, .tab = 2, .tabStopp = false, .text = &DruckCUPS::ResAufloesungDP},
        {.name = "DruckAufloesung", .art = Art::PopupMenu, .links = 115, .oben = 50,
         .breite = 150, .hoehe = 20, .tab = 3, .ereignisse = "Change"},
        {.name = "Detailbox", .art = Art::GroupBox, .links = 20, .oben = 80, .breite = 319,
         .hoehe = 87, .tab = 4, .tabStopp = false, .text = &DruckCUPS::ResDetailsDP},
        {.name = "RandText", .art = Art::Label, .links = 30, .oben = 105, .breite = 60,
         .hoehe = 18, .container = "Detailbox", .tab = 0, .tabStopp = false,
         .text = &DruckCUPS::ResRandDP},
        {.name = "Rand", .art = Art::TextFeld, .links = 92, .oben = 103, .breite = 50,
         .hoehe = 22, .container = "Detailbox", .tab = 1, .maxLaenge = 250},
        {.name = "PixelText", .art = Art::Label, .links = 146, .oben = 105, .breite = 38,
         .hoehe = 18, .container = "Detailbox", .tab = 2, .tabStopp = false, .index = 0,
         .text = &Resourcen::ResPixel},
        {.name = "BreiteText", .art = Art::Label, .links = 186, .oben = 105, .breite = 50,
         .hoehe = 18, .container = "Detailbox", .tab = 3, .tabStopp = false,
         .text = &DruckCUPS::ResBreiteDP},
        {.name = "Breite", .art = Art::TextFeld, .links = 238, .oben = 103, .breite = 50,
         .hoehe = 22, .container = "Detailbox", .tab = 4, .maxLaenge = 250},
        {.name = "PixelText", .art = Art::Label, .links = 292, .oben = 105, .breite = 38,
         .hoehe = 18, .container = "Detailbox", .tab = 5, .tabStopp = false, .index = 2,
         .text = &Resourcen::ResPixel},
        {.name = "LinksText", .art = Art::Label, .links = 30, .oben = 135, .breite = 60,
         .hoehe = 18, .container = "Detailbox", .tab = 6, .tabStopp = false,
         .text = &DruckCUPS::ResLinksDP},
        {.name = "Links", .art = Art::TextFeld, .links = 92, .oben = 133, .breite = 50,
         .hoehe = 22, .container = "Detailbox", .tab = 7, .maxLaenge = 250},
        {.name = "PixelText", .art = Art::Label, .links = 146, .oben = 135, .breite = 38,
         .hoehe = 18, .container = "Detailbox", .tab = 8, .tabStopp = false, .index = 1,
         .text = &Resourcen::ResPixel},
        {.name = "HoeheText", .art = Art::Label, .links = 186, .oben = 135, .breite = 50,
         .hoehe = 18, .container = "Detailbox", .tab = 9, .tabStopp = false,
         .text = &DruckCUPS::ResHoeheDP},
        {.name = "Hoehe", .art = Art::TextFeld, .links = 238, .oben = 133, .breite = 50,
         .hoehe = 22, .container = "Detailbox", .tab = 10, .maxLaenge = 250},
        {.name = "PixelText", .art = Art::Label, .links = 292, .oben = 135, .breite = 38,
         .hoehe = 18, .container = "Detailbox", .tab = 11, .tabStopp = false, .index = 3,
         .text = &Resourcen::ResPixel},
        {.name = "Detailbox1", .art = Art::GroupBox, .links = 20, .oben = 179, .breite = 319,
         .hoehe = 87, .tab = 5, .tabStopp = false, .text = &DruckCUPS::ResDruckParameterDP},
        {.name = "DruckParaText", .art = Art::Label, .links = 30, .oben = 206, .breite = 60,
         .hoehe = 18, .container = "Detailbox1", .tab = 0, .tabStopp = false,
         .text = &DruckCUPS::ResDruckenDP},
        {.name = "DruckPara", .art = Art::TextFeld, .links = 92, .oben = 204, .breite = 218,
         .hoehe = 22, .container = "Detailbox1", .tab = 1, .maxLaenge = 250},
        {.name = "DruckParaStandard", .art = Art::BevelButton, .links = 314, .oben = 206,
         .breite = 18, .hoehe = 18, .container = "Detailbox1", .tab = 2, .tabStopp = false,
         .textGroesse = 11, .festText = "S"},
        {.name = "LoeschParaText", .art = Art::Label, .links = 30, .oben = 236, .breite = 60,
         .hoehe = 18, .container = "Detailbox1", .tab = 3, .tabStopp = false,
         .text = &DruckCUPS::ResLoeschenDP},
        {.name = "LoeschPara", .art = Art::TextFeld, .links = 92, .oben = 234, .breite = 218,
         .hoehe = 22, .container = "Detailbox1", .tab = 4, .maxLaenge = 250},
        {.name = "LoeschParaStandard", .art = Art::BevelButton, .links = 314, .oben = 236,
         .breite = 18, .hoehe = 18, .container = "Detailbox1", .tab = 5, .tabStopp = false,
         .textGroesse = 11, .festText = "S"},
        {.name = "Abbrechen", .art = Art::PushButton, .links = 149, .oben = 297, .breite = 90,
         .hoehe = 20, .tab = 6, .text = &Resourcen::ResAbbrechen},
        {.name = "OK", .art = Art::PushButton, .links = 259, .oben = 297, .breite = 80,
         .hoehe = 20, .tab = 7, .text = &Resourcen::ResOK},
    };
    m_form = std::make_unique<Formular::Form>(this, QSize(FensterBreite, FensterHoehe));
    m_form->Baue(form);
    m_form->SetzeTabReihenfolge();

    Fuelle(Papierformat(), Optionen::Zeilen(ResPapierFormate()));
    Fuelle(DruckAufloesung(), Optionen::Zeilen(ResAufloesungen()));
    Abbrechen()->setAutoDefault(false);
    OK()->setDefault(true);
    StandardKnoepfe::Setze(this, OK(), Abbrechen());

    connect(OK(), &QPushButton::clicked, this, [this] { App::Geschuetzt([this] { OK_Action(); }); });
    connect(Abbrechen(), &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { Abbrechen_Action(); }); });
    connect(DruckParaStandard(), &QAbstractButton::clicked, this,
            [this] { App::Geschuetzt([this] { DruckParaStandard_Action(); }); });
    connect(LoeschParaStandard(), &QAbstractButton::clicked, this,
            [this] { App::Geschuetzt([this] { LoeschParaStandard_Action(); }); });
    for (QLineEdit *feld : {Breite(), Hoehe()})
        connect(feld, &QLineEdit::textChanged, this, [this] { PruefeGroesse(); });

    Event_Open();
    // A popup change makes the proposal; set after the stored rows are restored, so the
    // stored numbers are not overwritten at opening.
    Papierformat()->Change = [this] { SetDetail(); };
    DruckAufloesung()->Change = [this] { SetDetail(); };
}

DruckCUPS::~DruckCUPS() = default;

PopupMenu *DruckCUPS::Papierformat() const
{
    return m_form->Hole<PopupMenu>(QStringLiteral("Papierformat"));
}

PopupMenu *DruckCUPS::DruckAufloesung() const
{
    return m_form->Hole<PopupMenu>(QStringLiteral("DruckAufloesung"));
}

QLineEdit *DruckCUPS::Rand() const
{
    return m_form->Hole<QLineEdit>(QStringLiteral("Rand"));
}

QLineEdit *DruckCUPS::Breite() const
{
    return m_form->Hole<QLineEdit>(QStringLiteral("Breite"));
}

QLineEdit *DruckCUPS::Links() const
{
    return m_form->Hole<QLineEdit>(QStringLiteral("Links"));
}

QLineEdit *DruckCUPS::Hoehe() const
{
    return m_form->Hole<QLineEdit>(QStringLiteral("Hoehe"));
}

QLineEdit *DruckCUPS::DruckPara() const
{
    return m_form->Hole<QLineEdit>(QStringLiteral("DruckPara"));
}

QLineEdit *DruckCUPS::LoeschPara() const
{
    return m_form->Hole<QLineEdit>(QStringLiteral("LoeschPara"));
}

BevelButton *DruckCUPS::DruckParaStandard() const
{
    return m_form->Hole<BevelButton>(QStringLiteral("DruckParaStandard"));
}

BevelButton *DruckCUPS::LoeschParaStandard() const
{
    return m_form->Hole<BevelButton>(QStringLiteral("LoeschParaStandard"));
}

QLabel *DruckCUPS::PixelText(int index) const
{
    return m_form->Hole<QLabel>(QStringLiteral("PixelText"), index);
}

QPushButton *DruckCUPS::OK() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("OK"));
}

QPushButton *DruckCUPS::Abbrechen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Abbrechen"));
}

void DruckCUPS::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this, OK(), Abbrechen());
    DialogHilfsroutinen::SetzeBevelDarkButton(DruckParaStandard());
    DialogHilfsroutinen::SetzeBevelDarkButton(LoeschParaStandard());
    auto *v = GlobaleDaten::VorEin;
    auto zeile = [v](qint64 n, PopupMenu *p) {
        const qint64 z = v ? v->GetFensterWertIndex(Name, n, 0, p->ZeilenAnzahl()) : 0;
        p->SetzeIndex(int(z < 0 ? 0 : z));
    };
    zeile(1, Papierformat());
    zeile(2, DruckAufloesung());
    SetDetail();
    if (v) {
        const std::pair<qint64, QLineEdit *> felder[]
            = {{3, Links()}, {4, Rand()}, {5, Breite()}, {6, Hoehe()}};
        for (const auto &[n, feld] : felder) {
            QString text;
            if (v->GetFensterWert(Name, n, text))
                feld->setText(text);
        }
        DruckPara()->setText(v->GetCUPSDrucken());
        LoeschPara()->setText(v->GetCUPSLoeschen());
    } else {
        DruckPara()->setText(Optionen::StandardDruckBefehl());
        LoeschPara()->setText(Optionen::StandardLoeschBefehl());
    }
    PruefeGroesse();
}

void DruckCUPS::Event_Close()
{
    auto *v = GlobaleDaten::VorEin;
    if (!v)
        return;
    v->SetFensterWert(Name, 1, QString::number(Papierformat()->Index()));
    v->SetFensterWert(Name, 2, QString::number(DruckAufloesung()->Index()));
    v->SetFensterWert(Name, 3, Links()->text());
    v->SetFensterWert(Name, 4, Rand()->text());
    v->SetFensterWert(Name, 5, Breite()->text());
    v->SetFensterWert(Name, 6, Hoehe()->text());
}

void DruckCUPS::SetDetail()
{
    const Optionen::CupsVorschlag p
        = Optionen::Vorschlag(Papierformat()->Index(), DruckAufloesung()->Index());
    if (p.aufloesung > 0)
        m_werte.aufloesung = p.aufloesung;
    Links()->setText(QString::number(p.links));
    Rand()->setText(QString::number(p.rand));
    Breite()->setText(QString::number(p.breite));
    Hoehe()->setText(QString::number(p.hoehe));
}

void DruckCUPS::PruefeGroesse()
{
    const bool ok = Drucken::CupsGroesseOK(Optionen::Ganzzahl(Breite()->text()),
                                           Optionen::Ganzzahl(Hoehe()->text()));
    OK()->setEnabled(ok);
    DialogHilfsroutinen::SetzeTextFehler(Breite(), ok);
    DialogHilfsroutinen::SetzeTextFehler(Hoehe(), ok);
}

void DruckCUPS::SpeichereWerte()
{
    const QString papier = Optionen::CupsPapier(Papierformat()->Index());
    if (!papier.isEmpty())
        m_werte.papier = papier;
    const Optionen::CupsVorschlag p = Optionen::Vorschlag(0, DruckAufloesung()->Index());
    if (p.faktor > 0)
        m_werte.faktor = p.faktor;
    m_werte.breite = Optionen::Ganzzahl(Breite()->text());
    m_werte.hoehe = Optionen::Ganzzahl(Hoehe()->text());
    m_werte.links = Optionen::Ganzzahl(Links()->text());
    m_werte.rand = Optionen::Ganzzahl(Rand()->text());
}

bool DruckCUPS::GetWerte(Optionen::CupsWerte &werte) const
{
    werte = m_werte;
    return m_okGedrueckt;
}

bool DruckCUPS::GetWerte(QString &papier, qint64 &breite, qint64 &hoehe) const
{
    papier = m_werte.papier;
    breite = m_werte.breite;
    hoehe = m_werte.hoehe;
    return m_okGedrueckt;
}

void DruckCUPS::OK_Action()
{
    // Return reaches the default button even while it is off.
    if (!OK()->isEnabled())
        return;
    m_okGedrueckt = true;
    SpeichereWerte();
    if (auto *v = GlobaleDaten::VorEin) {
        v->SetCUPSDrucken(DruckPara()->text());
        v->SetCUPSLoeschen(LoeschPara()->text());
    }
    Event_Close();
    accept();
}

void DruckCUPS::Abbrechen_Action()
{
    m_okGedrueckt = false;
    Event_Close();
    QDialog::reject();
}

void DruckCUPS::reject()
{
    App::Geschuetzt([this] { Abbrechen_Action(); });
}

void DruckCUPS::DruckParaStandard_Action()
{
    DruckPara()->setText(Optionen::StandardDruckBefehl());
}

void DruckCUPS::LoeschParaStandard_Action()
{
    LoeschPara()->setText(Optionen::StandardLoeschBefehl());
}

QString DruckCUPS::ResFensterTitel()
{
    return QCoreApplication::translate("DruckCUPS", "Print", "ResFensterTitel");
}

QString DruckCUPS::ResPapierformatDP()
{
    return QCoreApplication::translate("DruckCUPS", "Paper size:", "ResPapierformatDP");
}

QString DruckCUPS::ResPapierFormate()
{
    return QCoreApplication::translate("DruckCUPS", "DIN A4\rLetter", "ResPapierFormate");
}

QString DruckCUPS::ResAufloesungDP()
{
    return QCoreApplication::translate("DruckCUPS", "Resolution:", "ResAufloesungDP");
}

QString DruckCUPS::ResAufloesungen()
{
    return QCoreApplication::translate("DruckCUPS", "150 dpi\r300 dpi\r600 dpi",
                                       "ResAufloesungen");
}

QString DruckCUPS::ResDetailsDP()
{
    return QCoreApplication::translate("DruckCUPS", "Details:", "ResDetailsDP");
}

QString DruckCUPS::ResRandDP()
{
    return QCoreApplication::translate("DruckCUPS", "Border:", "ResRandDP");
}

QString DruckCUPS::ResBreiteDP()
{
    return QCoreApplication::translate("DruckCUPS", "Width:", "ResBreiteDP");
}

QString DruckCUPS::ResLinksDP()
{
    return QCoreApplication::translate("DruckCUPS", "Left:", "ResLinksDP");
}

QString DruckCUPS::ResHoeheDP()
{
    return QCoreApplication::translate("DruckCUPS", "Height:", "ResHoeheDP");
}

QString DruckCUPS::ResDruckParameterDP()
{
    return QCoreApplication::translate("DruckCUPS", "Parameter for Printing:",
                                       "ResDruckParameterDP");
}

QString DruckCUPS::ResDruckenDP()
{
    return QCoreApplication::translate("DruckCUPS", "Print:", "ResDruckenDP");
}

QString DruckCUPS::ResLoeschenDP()
{
    return QCoreApplication::translate("DruckCUPS", "Delete:", "ResLoeschenDP");
}
