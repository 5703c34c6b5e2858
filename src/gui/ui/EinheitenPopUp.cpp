/*
 * Converts a typed value from a chosen unit into the unit of the field it was opened for. Each
 * public Setze... picks the unit names and factors of one quantity and ends in the private Setze,
 * which fills the menu and takes over the field's text. Typing runs CalcNachWert; choosing another
 * unit first runs ReCalcVonWert, so that the entry keeps its physical value. OK_Action cuts the
 * number out of the result line into m_ausgabe, and LeseWert writes that into the field.
 */
#include "gui/ui/EinheitenPopUp.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "gui/base/Bilder.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TextFeld.h"

#include <QLabel>
#include <QPushButton>

namespace {

using Formular::Art;
// The names are the keys by which the accessors below find their controls, so a name must change
// in both places.
const Formular::Element form[] = {
    {.name = "VonWert", .art = Art::TextFeld, .links = 17, .oben = 18, .breite = 80, .hoehe = 22,
     .tab = 0},
    {.name = "VonPop", .art = Art::PopupMenu, .links = 104, .oben = 20, .breite = 80,
     .hoehe = 20, .tab = 1},
    {.name = "Pfeil", .art = Art::Leinwand, .links = 196, .oben = 20, .breite = 20, .hoehe = 20,
     .tab = 2, .tabStopp = false},
    {.name = "NachWert", .art = Art::Label, .links = 225, .oben = 20, .breite = 125, .hoehe = 18,
     .tab = 3},
    {.name = "Abbrechen", .art = Art::PushButton, .links = 192, .oben = 58, .breite = 90,
     .hoehe = 20, .tab = 4},
    {.name = "OK", .art = Art::PushButton, .links = 288, .oben = 58, .breite = 62, .hoehe = 20,
     .tab = 5},
};

constexpr QSize Groesse {367, 95};

// The power units' factors in kW, in the order of GlobaleDaten::LeistungEinheiten in every
// language; "hpi", the imperial horsepower, is 745.699872 W, not the metric 735.49875 W.
const char *const LeistungFaktoren = "1,0.73549875,0.745699872,0.001,0.00980665,0.001163";

} // namespace

// The controls are built first because every accessor looks them up in m_form. DialogPrepare comes
// last, since it fits the texts to the controls and exchanges the places of the two buttons, and
// so needs both to be finished.
EinheitenPopUp::EinheitenPopUp(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::FramelessWindowHint)
{
    setModal(true);
    setWindowTitle(QString());
    setFixedSize(Groesse);
    m_form = std::make_unique<Formular::Form>(this, Groesse);
    m_form->Baue(form);
    m_form->SetzeTabReihenfolge();
    Abbrechen()->setText(Resourcen::ResAbbrechen());
    OK()->setText(Resourcen::ResOK());
    OK()->setDefault(true);
    Abbrechen()->setAutoDefault(false);
    StandardKnoepfe::Setze(this, OK(), Abbrechen());
    Pfeil()->setFocusPolicy(Qt::NoFocus);
    // The arrow is chosen once, when the dialog is built; a later change of the colour scheme does
    // not reach it.
    Pfeil()->SetzeHintergrund(DialogHilfsroutinen::DunkelModus() ? Bilder::RechtsMittelDark()
                                                                  : Bilder::RechtsMittel());

    VonWert()->TextChange = [this] { CalcNachWert(); };
    VonPop()->MouseDown = [this](int, int) {
        // The unit shown before the choice, to re-express the entry from.
        m_altFaktor = GewaehlterFaktor();
        return false;
    };
    // The order matters: ReCalcVonWert needs the factor of the unit shown before, so m_altFaktor
    // moves on only after it. Going from km/h to m/s, an entry of 36 is re-expressed with the
    // factors 1 and 3.6, which makes it 10, and the result still stands for 36 km/h.
    VonPop()->Change = [this] {
        ReCalcVonWert();
        CalcNachWert();
        m_altFaktor = GewaehlterFaktor();
    };
    connect(OK(), &QPushButton::clicked, this, [this] { Schutz::Ausfuehren([this] { OK_Action(); }); });
    connect(Abbrechen(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { Abbrechen_Action(); }); });
    DialogHilfsroutinen::DialogPrepare(this, OK(), Abbrechen());
}

EinheitenPopUp::~EinheitenPopUp() = default;

TextFeld *EinheitenPopUp::VonWert() const
{
    return m_form->Hole<TextFeld>(QStringLiteral("VonWert"));
}

PopupMenu *EinheitenPopUp::VonPop() const
{
    return m_form->Hole<PopupMenu>(QStringLiteral("VonPop"));
}

Leinwand *EinheitenPopUp::Pfeil() const
{
    return m_form->Hole<Leinwand>(QStringLiteral("Pfeil"));
}

QLabel *EinheitenPopUp::NachWert() const
{
    return m_form->Hole<QLabel>(QStringLiteral("NachWert"));
}

QPushButton *EinheitenPopUp::Abbrechen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Abbrechen"));
}

QPushButton *EinheitenPopUp::OK() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("OK"));
}

void EinheitenPopUp::SetzeGeschwindigkeit(const QLineEdit *feld, int links, int oben,
                                          const QString &einheit)
{
    // Names and factors pair by position, and each factor is the size of its unit in the first
    // one: 1 m/s is 3.6 km/h, 1 kts is 1.852 km/h. A unit added to one string needs its factor at
    // the same place in the other.
    Setze(feld, links, oben, einheit, QStringLiteral("km/h,m/s,mph,kts"),
          QStringLiteral("1,3.6,1.60934,1.852"));
}

void EinheitenPopUp::SetzeAnzug(const QLineEdit *feld, int links, int oben, const QString &einheit)
{
    // Factors in newtons: 1 kp is 9.80665 N, and 1 Mp is 1000 kp, hence 9806.65.
    Setze(feld, links, oben, einheit, QStringLiteral("N,kp,kN,Mp"),
          QStringLiteral("1,9.80665,1000,9806.65"));
}

void EinheitenPopUp::SetzeLaenge(const QLineEdit *feld, int links, int oben,
                                 const QString &einheit)
{
    Setze(feld, links, oben, einheit, QStringLiteral("m,dm,cm,mm,ft,in"),
          QStringLiteral("1,0.1,0.01,0.001,0.3048,0.0254"));
}

void EinheitenPopUp::SetzeGewicht(const QLineEdit *feld, int links, int oben,
                                  const QString &einheit)
{
    Setze(feld, links, oben, einheit, GlobaleDaten::GewichtEinheiten(),
          GlobaleDaten::GewichtFaktoren());
}

void EinheitenPopUp::SetzeLeistung(const QLineEdit *feld, int links, int oben,
                                   const QString &einheit)
{
    Setze(feld, links, oben, einheit, GlobaleDaten::LeistungEinheiten(),
          QString::fromLatin1(LeistungFaktoren));
}

void EinheitenPopUp::Setze(const QLineEdit *feld, int links, int oben, const QString &einheit,
                           const QString &namen, const QString &faktoren)
{
    move(links, oben);
    m_liste = Einheiten::Lies(namen, faktoren);
    m_nachFaktor = Einheiten::Faktor(m_liste, einheit);
    m_nachEinheit = einheit;
    PopupMenu *pop = VonPop();
    pop->Leeren();
    // Stays -1 when the field's unit is not in the list; GewaehlterFaktor then gives 0 and nothing
    // is converted. Of equal names the first one counts.
    int gewaehlt = -1;
    for (int i = 0; i < m_liste.namen.size(); ++i) {
        pop->ZeileHinzufuegen(m_liste.namen.at(i));
        if (gewaehlt < 0 && m_liste.namen.at(i) == einheit)
            gewaehlt = i;
    }
    const QString text = feld ? feld->text() : QString();
    // Starting from the field's own text means that cancelling, or OK without a result, hands the
    // field back unchanged.
    m_ausgabe = text;
    {
        // Filling must not re-express the entry.
        m_altFaktor = 0;
        // With m_altFaktor at 0 ReCalcVonWert returns at once, should this selection run the
        // Change handler.
        pop->SetzeIndex(gewaehlt);
    }
    VonWert()->setText(text);
    // Taken only now, with the field's text in place, so that the first change of unit
    // re-expresses it from the field's own unit.
    m_altFaktor = GewaehlterFaktor();
    CalcNachWert();
}

double EinheitenPopUp::GewaehlterFaktor() const
{
    const int i = VonPop()->Index();
    // 0 stands for no unit chosen; CalcNachWert and ReCalcVonWert both test for it before they
    // convert.
    return i >= 0 && i < m_liste.faktoren.size() ? m_liste.faktoren.at(i) : 0.0;
}

void EinheitenPopUp::CalcNachWert()
{
    const double von = GewaehlterFaktor();
    // Without a target among the units there is nothing to convert into: the line stays empty
    // and OK hands back the field's own text.
    if (von == 0.0 || m_nachFaktor == 0.0) {
        NachWert()->clear();
        return;
    }
    // OK_Action relies on this layout of number, one blank and unit.
    NachWert()->setText(Einheiten::Umrechnen(VonWert()->text(), von, m_nachFaktor)
                        + QLatin1Char(' ') + m_nachEinheit);
}

void EinheitenPopUp::ReCalcVonWert()
{
    const double neu = GewaehlterFaktor();
    if (m_altFaktor == 0.0 || neu == 0.0)
        return;
    VonWert()->setText(Einheiten::NeuAusdruecken(VonWert()->text(), m_altFaktor, neu));
}

void EinheitenPopUp::OK_Action()
{
    const QString nach = NachWert()->text();
    // Length of the number before the blank and the unit: "36 km/h" has 7 characters, less 4 for
    // the unit and 1 for the blank, which leaves 2 for "36". A cleared line gives a negative
    // length, and a line with only the blank and the unit gives 0.
    const qsizetype rest = nach.size() - (m_nachEinheit.size() + 1);
    // An empty result (no target unit, no number) leaves the field as it was.
    if (m_nachFaktor != 0.0 && rest > 0)
        m_ausgabe = nach.left(rest);
    accept();
}

void EinheitenPopUp::Abbrechen_Action()
{
    reject();
}

// Need not know how the dialog ended: after a cancel m_ausgabe still holds the text that Setze
// read.
void EinheitenPopUp::LeseWert(QLineEdit *feld) const
{
    if (feld)
        feld->setText(m_ausgabe);
}
