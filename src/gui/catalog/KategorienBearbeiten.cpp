/*
 * Wraps the category tree editor in a fixed-size modal window with OK and Cancel. The constructor
 * builds the form, puts the editor into its placeholder and wires both buttons. Both of them end
 * in done(), which runs Event_Close before QDialog hides the window, so the clean-up and the
 * refresh happen on either way out. Fenster::KategorienBearbeiten hands out one shared instance,
 * which is why showEvent has to bring the contents up to date.
 */
#include "gui/catalog/KategorienBearbeiten.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Schutz.h"
#include "gui/catalog/KategorienContainer.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

namespace {

const QString fensterKey = QStringLiteral("KategorienBearbeiten");

using Formular::Art;
const Formular::Element form[] = {
    {.name = "KatContainer", .art = Art::Behaelter, .links = 20, .oben = 19, .breite = 604,
     .hoehe = 416, .tab = 0, .tabStopp = false},
    {.name = "Abbrechen", .art = Art::PushButton, .links = 432, .oben = 450, .breite = 90,
     .hoehe = 20, .tab = 1, .text = Resourcen::ResAbbrechen},
    {.name = "OK", .art = Art::PushButton, .links = 562, .oben = 450, .breite = 62, .hoehe = 20,
     .tab = 2, .festText = "OK"},
};

// The function-local static exists from the first call on, so a refresh can be installed at any
// time. Until then the default refreshes through AktualisiereFenster.
std::function<void()> &gesamtAktualisiere()
{
    static std::function<void()> fn = [] { DialogHilfsroutinen::AktualisiereFenster(); };
    return fn;
}

} // namespace

QString KategorienBearbeiten::ResFensterTitel()
{
    return QCoreApplication::translate("KategorienBearbeiten", "Edit Categories",
                                       "ResFensterTitel");
}

KategorienBearbeiten::KategorienBearbeiten(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowMinimizeButtonHint)
{
    setModal(true);
    setWindowTitle(ResFensterTitel());
    setFixedSize(644, 490);
    m_form = std::make_unique<Formular::Form>(this, QSize(644, 490));
    m_form->Baue(form);
    m_container = KategorienContainer::Einsetzen(m_form->Element(QStringLiteral("KatContainer")));
    m_container->setObjectName(QStringLiteral("KatContainer"));
    m_form->SetzeTabReihenfolge();
    setTabOrder(Abbrechen(), OK());
    StandardKnoepfe::Setze(this, OK(), Abbrechen());
    connect(Abbrechen(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { Abbrechen_Action(); }); });
    connect(OK(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { OK_Action(); }); });
    DialogHilfsroutinen::DialogPrepare(this, OK(), Abbrechen());
}

KategorienBearbeiten::~KategorienBearbeiten() = default;

void KategorienBearbeiten::SetzeGesamtAktualisiere(std::function<void()> fn)
{
    gesamtAktualisiere() = std::move(fn);
}

KategorienContainer *KategorienBearbeiten::KatContainer() const
{
    return m_container;
}

QPushButton *KategorienBearbeiten::Abbrechen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Abbrechen"));
}

QPushButton *KategorienBearbeiten::OK() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("OK"));
}

void KategorienBearbeiten::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    Schutz::Ausfuehren([this] { Event_Open(); });
}

void KategorienBearbeiten::Event_Open()
{
    // The one window serves every opening: the tree and the level names are read again, but
    // not at the first, which the container's own opening has just read.
    if (m_frisch) {
        m_frisch = false;
        FensterRoutinen::LadeDialogInfo(this, fensterKey);
        return;
    }
    // Rereading the names also drops texts that were typed before an earlier Cancel.
    for (qint64 n = 1; n <= 5; ++n)
        m_container->KategorienName_Open(n);
    // Level 1 is enough: filling it selects its first row, which fills level 2, and so on down to
    // level 5.
    m_container->Kategorie_Open(1);
    FensterRoutinen::LadeDialogInfo(this, fensterKey);
}

void KategorienBearbeiten::OK_Action()
{
    // accept() leads to Event_Close and its refresh, so the names must be stored before it.
    m_container->SpeichereNamen();
    accept();
}

void KategorienBearbeiten::Abbrechen_Action()
{
    // Only unsaved level names are lost here; inserted, renamed and deleted categories are already
    // in the database and stay as they are.
    reject();
}

void KategorienBearbeiten::done(int r)
{
    Schutz::Ausfuehren([this] { Event_Close(); });
    QDialog::done(r);
}

void KategorienBearbeiten::Event_Close()
{
    FensterRoutinen::SpeichereFensterInfo(this, fensterKey);
    // Emptied before the refresh, so that the refresh cannot pick up old categories from the
    // cache. The test below is needed because calling an empty std::function throws.
    GlobaleDaten::KategorienPuffer.clear();
    if (gesamtAktualisiere())
        gesamtAktualisiere()();
}

namespace Fenster {

::KategorienBearbeiten &KategorienBearbeiten()
{
    // The QPointer turns null if the window is destroyed, and the next call then builds a new one
    // instead of returning a dangling reference.
    static QPointer<::KategorienBearbeiten> fenster;
    if (!fenster)
        fenster = new ::KategorienBearbeiten;
    return *fenster;
}

} // namespace Fenster
