#include "gui/dbadmin/KopiereDBFrage.h"

#include "core/prefs/Resourcen.h"
#include "gui/base/Menue.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int Hoehe = 110;

// The texts hold carriage returns as line breaks.
QString zeilen(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

KopiereDBFrage::KopiereDBFrage(QWidget *parent, int breite, const QString &titel,
                               const QString &meldung, std::function<bool()> kopiere)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowMinimizeButtonHint)
    , m_kopiere(std::move(kopiere))
{
    setWindowTitle(titel);
    setModal(true);
    setFixedSize(breite, Hoehe);

    using Formular::Art;
    const Formular::Element form[] = {
        {.name = "Icon",
         .art = Art::Leinwand,
         .links = 20,
         .oben = 20,
         .breite = 32,
         .hoehe = 32,
         .tab = 0,
         .tabStopp = false},
        {.name = "MeldungsText",
         .art = Art::Label,
         .links = 61,
         .oben = 27,
         .breite = breite - 81,
         .hoehe = 18,
         .tab = 1,
         .tabStopp = false},
        {.name = "Abbrechen",
         .art = Art::PushButton,
         .links = breite - 220,
         .oben = 70,
         .breite = 90,
         .hoehe = 20,
         .tab = 2},
        {.name = "OK",
         .art = Art::PushButton,
         .links = breite - 110,
         .oben = 70,
         .breite = 90,
         .hoehe = 20,
         .tab = 3},
    };
    m_form = std::make_unique<Formular::Form>(this, QSize(breite, Hoehe));
    m_form->Baue(form);
    m_form->SetzeTabReihenfolge();

    MeldungsText()->setText(zeilen(meldung));
    MeldungsText()->setWordWrap(true);
    MeldungsText()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Abbrechen()->setText(Resourcen::ResAbbrechen());
    Abbrechen()->setAutoDefault(false);
    OK()->setText(QStringLiteral("OK"));
    OK()->setDefault(true);
    StandardKnoepfe::Setze(this, OK(), Abbrechen());

    Icon()->Paint = [this](QPainter &g) { Icon_Paint(g); };
    connect(Abbrechen(), &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { Abbrechen_Action(); }); });
    connect(OK(), &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { OK_Action(); }); });

    Event_Open();
}

KopiereDBFrage::~KopiereDBFrage() = default;

Leinwand *KopiereDBFrage::Icon() const
{
    return m_form->Hole<Leinwand>(QStringLiteral("Icon"));
}

QLabel *KopiereDBFrage::MeldungsText() const
{
    return m_form->Hole<QLabel>(QStringLiteral("MeldungsText"));
}

QPushButton *KopiereDBFrage::Abbrechen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Abbrechen"));
}

QPushButton *KopiereDBFrage::OK() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("OK"));
}

void KopiereDBFrage::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this, OK(), Abbrechen());
}

void KopiereDBFrage::Icon_Paint(QPainter &g)
{
    g.drawPixmap(0, 0, style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
}

void KopiereDBFrage::Abbrechen_Action()
{
    m_kopiert = false;
    schliesse(QDialog::Rejected);
}

void KopiereDBFrage::OK_Action()
{
    // Pressed once: the buttons do nothing more while the copy runs under the window.
    OK()->setEnabled(false);
    Abbrechen()->setEnabled(false);
    m_kopiert = m_kopiere && m_kopiere();
    schliesse(QDialog::Accepted);
}

void KopiereDBFrage::reject()
{
    // Escape while the copy runs does not close the window under it.
    if (!Abbrechen()->isEnabled())
        return;
    App::Geschuetzt([this] { Abbrechen_Action(); });
}

void KopiereDBFrage::schliesse(int ergebnis)
{
    hide();
    Menue::AnfrageAktualisieren();
    done(ergebnis);
}
