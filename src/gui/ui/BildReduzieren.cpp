/*
 * Shows a modal dialog that asks which picture lists to reduce and to what maximum size, then runs
 * the reduction. Zeige opens the one instance; each change in the two size fields runs DimOK,
 * which marks invalid input and enables OK only while both sizes are valid. OK collects the input
 * through Auswahl, passes it to BildReduktion::Reduzieren and reports the outcome before the
 * dialog closes. The controls have fixed places and no layout.
 */
#include "gui/ui/BildReduzieren.h"

#include "core/dbbase/DBStoerung.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "framework/Hooks.h"
#include "gui/ui/Formular.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

// Turns null by itself when the dialog is deleted, which is how Instanz knows that it has to make
// a new one.
QPointer<BildReduzieren> BildReduzieren::s_instanz;

namespace {

struct Platz
{
    const char *name;
    QRect rechteck;
};

// Window coordinates of the controls; the buttons as they stand once the dialog has opened
// (OK left of Cancel, the pair right-aligned).
const Platz ListenBoxPlatz {"ListenBox", {20, 20, 123, 94}};
const Platz ListeModellePlatz {"ListeModelle", {32, 45, 100, 20}};
const Platz ListeLebenslaufPlatz {"ListeLebenslauf", {32, 65, 100, 20}};
const Platz ListeDokumentePlatz {"ListeDokumente", {32, 85, 100, 20}};
const Platz MaxGroesseBoxPlatz {"MaxGroesseBox", {159, 20, 222, 94}};
const Platz MaxBreiteTextPlatz {"MaxBreiteText", {171, 51, 105, 18}};
const Platz MaxBreitePlatz {"MaxBreite", {279, 49, 50, 22}};
const Platz MaxBreiteNachPlatz {"MaxBreiteNach", {336, 51, 33, 18}};
const Platz MaxHoeheTextPlatz {"MaxHoeheText", {171, 81, 105, 18}};
const Platz MaxHoehePlatz {"MaxHoehe", {279, 79, 50, 22}};
const Platz MaxHoeheNachPlatz {"MaxHoeheNach", {336, 81, 33, 18}};
const Platz AbbrechenPlatz {"Abbrechen", {294, 136, 90, 20}};
const Platz OKPlatz {"OK", {208, 136, 62, 20}};

const QSize Groesse(401, 173);

// Names the control and places it. Inside a group box the box's position is taken off: MaxBreite
// at (279, 49) in the box at (159, 20) gets (120, 29). The box must therefore be placed before its
// controls.
template<typename W> W *setze(W *w, const Platz &platz)
{
    w->setObjectName(QLatin1String(platz.name));
    // The positions count from the window, also for the controls inside a group box.
    QRect r = platz.rechteck;
    if (const auto *box = qobject_cast<const QGroupBox *>(w->parentWidget()))
        r.translate(-box->pos());
    w->setGeometry(r);
    return w;
}

QLineEdit *massFeld(const QString &text, QWidget *eltern, const Platz &platz)
{
    auto *feld = setze(new QLineEdit(text, eltern), platz);
    // Digits only, at most five; limits what is typed, never what the code sets.
    feld->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), feld));
    feld->setMaxLength(5);
    return feld;
}

// Lightness runs from 0 to 255, so the lower half counts as dark.
bool dunkel(const QWidget *w)
{
    return w->palette().color(QPalette::Window).lightness() < 128;
}

} // namespace

BildReduzieren::BildReduzieren(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(true);
    setWindowTitle(QString());
    // The controls are placed absolutely and would not follow a resize.
    setFixedSize(Groesse);
    setSizeGripEnabled(false);
    // The dialog is gone after each showing, so the next one starts with no list ticked and with
    // 1024 by 768.
    setAttribute(Qt::WA_DeleteOnClose);

    m_listenBox = setze(new QGroupBox(BildReduktion::ResListen(), this), ListenBoxPlatz);
    m_listeModelle
        = setze(new QCheckBox(BildReduktion::ResModelle(), m_listenBox), ListeModellePlatz);
    m_listeLebenslauf
        = setze(new QCheckBox(Resourcen::ResLebenslauf(), m_listenBox), ListeLebenslaufPlatz);
    m_listeDokumente
        = setze(new QCheckBox(Resourcen::ResDokumente(), m_listenBox), ListeDokumentePlatz);

    m_maxGroesseBox
        = setze(new QGroupBox(BildReduktion::ResMaxGroesseDP(), this), MaxGroesseBoxPlatz);
    m_maxBreiteText
        = setze(new QLabel(BildReduktion::ResMaxBreiteDP(), m_maxGroesseBox), MaxBreiteTextPlatz);
    m_maxBreite = massFeld(QStringLiteral("1024"), m_maxGroesseBox, MaxBreitePlatz);
    m_maxBreiteNach = setze(new QLabel(Resourcen::ResPixel(), m_maxGroesseBox), MaxBreiteNachPlatz);
    m_maxHoeheText
        = setze(new QLabel(BildReduktion::ResMaxHoeheDP(), m_maxGroesseBox), MaxHoeheTextPlatz);
    m_maxHoehe = massFeld(QStringLiteral("768"), m_maxGroesseBox, MaxHoehePlatz);
    m_maxHoeheNach = setze(new QLabel(Resourcen::ResPixel(), m_maxGroesseBox), MaxHoeheNachPlatz);

    m_abbrechen = setze(new QPushButton(Resourcen::ResAbbrechen(), this), AbbrechenPlatz);
    // Otherwise Cancel would become the default button on getting the focus, and Enter would no
    // longer go to OK.
    m_abbrechen->setAutoDefault(false);
    m_ok = setze(new QPushButton(QStringLiteral("OK"), this), OKPlatz);
    m_ok->setDefault(true);

    setTabOrder(m_listeModelle, m_listeLebenslauf);
    setTabOrder(m_listeLebenslauf, m_listeDokumente);
    setTabOrder(m_listeDokumente, m_maxBreite);
    setTabOrder(m_maxBreite, m_maxHoehe);
    // Cancel comes before OK in the focus order, although OK stands to its left.
    setTabOrder(m_maxHoehe, m_abbrechen);
    setTabOrder(m_abbrechen, m_ok);

    connect(m_maxBreite, &QLineEdit::textChanged, this, &BildReduzieren::DimOK);
    connect(m_maxHoehe, &QLineEdit::textChanged, this, &BildReduzieren::DimOK);
    connect(m_ok, &QPushButton::clicked, this, &BildReduzieren::OK_Action);
    connect(m_abbrechen, &QPushButton::clicked, this, &BildReduzieren::Abbrechen_Action);
    // The starting texts were set before the signals were connected, so the first check has to be
    // called by hand.
    DimOK();
    Formular::TexteEinpassen(this);
}

BildReduzieren *BildReduzieren::Instanz()
{
    if (!s_instanz)
        s_instanz = new BildReduzieren();
    return s_instanz;
}

void BildReduzieren::Zeige()
{
    // exec returns only when the dialog has closed and, because of WA_DeleteOnClose, deletes it;
    // the pointer must not be used afterwards.
    Instanz()->exec();
}

// Marks a field by colour, italics and a "?" that shows only while the field is empty, where
// colour and italics have nothing to act on. A valid value restores the application's text colour,
// so the same call also removes the marking.
void BildReduzieren::SetzeTextFehler(QLineEdit *feld, bool gueltig)
{
    QPalette pal = feld->palette();
    // The lighter red is for dark backgrounds.
    pal.setColor(QPalette::Text,
                 gueltig ? QApplication::palette(feld).color(QPalette::Text)
                         : (dunkel(feld) ? GlobaleDaten::HellRot : GlobaleDaten::Rot));
    feld->setPalette(pal);
    QFont schrift = feld->font();
    schrift.setItalic(!gueltig);
    feld->setFont(schrift);
    feld->setPlaceholderText(gueltig ? QString() : QStringLiteral("?"));
}

void BildReduzieren::DimOK()
{
    // Checks the number that FeldWert makes of the text, the same conversion Auswahl uses, so the
    // value checked is the value passed on.
    const bool breite = BildReduktion::MassGueltig(BildReduktion::FeldWert(m_maxBreite->text()));
    const bool hoehe = BildReduktion::MassGueltig(BildReduktion::FeldWert(m_maxHoehe->text()));
    m_ok->setEnabled(breite && hoehe);
    // Each field is marked on its own, so the user sees which of the two keeps OK disabled.
    SetzeTextFehler(m_maxBreite, breite);
    SetzeTextFehler(m_maxHoehe, hoehe);
}

// Reads the controls as they are now and checks nothing; OK being enabled is what vouches for the
// sizes.
BildReduktion::Auswahl BildReduzieren::Auswahl() const
{
    BildReduktion::Auswahl a;
    a.modelle = m_listeModelle->isChecked();
    a.lebenslauf = m_listeLebenslauf->isChecked();
    a.dokumente = m_listeDokumente->isChecked();
    a.maxBreite = BildReduktion::FeldWert(m_maxBreite->text());
    a.maxHoehe = BildReduktion::FeldWert(m_maxHoehe->text());
    return a;
}

int BildReduzieren::Reduzieren()
{
    return BildReduktion::Reduzieren(GlobaleDaten::DB(), Auswahl());
}

void BildReduzieren::OK_Action()
{
    // A database refusal ends the reduction here and is reported; no exception leaves a slot.
    try {
        // The reduction runs to its end first, with the dialog still open; only then does the
        // message with its result appear.
        Hooks::Message(BildReduktion::Fertig(Reduzieren()));
    } catch (const gb::DBFehler &e) {
        DBStoerung::Melde(DBStoerung::ResAbgebrochen(), e);
    }
    // Reached after a reported database error too, so another attempt means opening the dialog
    // again.
    accept();
}

void BildReduzieren::Abbrechen_Action()
{
    reject();
}
