/*
 * Asks what to do about another version and starts the download for it. The constructor builds the
 * controls from Tabelle and finds them again by object name; SetzeHinweis then chooses between the
 * fetched page and the short notice, and keeps the page. Each button runs its action through
 * Schutz::Ausfuehren, and each action ends in reject, so the dialog's result does not tell them
 * apart. Load and Install meet in StarteDownload, which takes the checksum from the kept page, so
 * SetzeHinweis has to be called before the user answers.
 */
#include "gui/update/UpdateFragen.h"

#include "core/dbbase/Dialekt.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/update/UpdateLaden.h"
#include "core/update/UpdatePruefen.h"
#include "framework/Hooks.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/update/UpdateFortschritt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>

namespace {

using Formular::Art;
using K = AnchorLayout::Kante;

// The version page's text, and nothing it points to: pictures, style sheets and links stay
// where they are.
class NurText : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;
    // The empty value answers each request of the document for a picture or style sheet, so
    // nothing the page names is read from disk or network.
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

// Positions are meant for the 650 by 300 window. UpdateTitel and UpdateHinweis lie inside the area
// the text view covers (from 65, 20 on), which is why SetzeHinweis shows either them or the text
// view. The buttons hold to the right and bottom edges and move with the window's size.
const Formular::Element Tabelle[] = {
    {.name = "Icon",
     .art = Art::Leinwand,
     .links = 20,
     .oben = 20,
     .breite = 32,
     .hoehe = 32,
     .tabStopp = false},
    {.name = "UpdateTitel",
     .art = Art::Label,
     .links = 74,
     .oben = 31,
     .breite = 563,
     .hoehe = 22,
     .tab = 6,
     .tabStopp = false,
     .fett = true,
     .text = &UpdateFragen::ResText1},
    {.name = "UpdateHinweis",
     .art = Art::Label,
     .links = 74,
     .oben = 58,
     .breite = 563,
     .hoehe = 64,
     .tab = 7,
     .tabStopp = false,
     .text = &UpdateFragen::ResText2},
    {.name = "Deaktivieren",
     .art = Art::PushButton,
     .links = 163,
     .oben = 260,
     .breite = 120,
     .hoehe = 20,
     .kanten = AnchorLayout::Kanten(K::R | K::B),
     .tab = 1,
     .text = &UpdateFragen::ResDeaktivieren},
    {.name = "Spaeter",
     .art = Art::PushButton,
     .links = 303,
     .oben = 260,
     .breite = 90,
     .hoehe = 20,
     .kanten = AnchorLayout::Kanten(K::R | K::B),
     .tab = 2,
     .text = &UpdateFragen::ResSpaeter},
    {.name = "Laden",
     .art = Art::PushButton,
     .links = 415,
     .oben = 260,
     .breite = 90,
     .hoehe = 20,
     .kanten = AnchorLayout::Kanten(K::R | K::B),
     .tab = 3,
     .text = &UpdateFragen::ResLaden},
    {.name = "Installieren",
     .art = Art::PushButton,
     .links = 525,
     .oben = 260,
     .breite = 105,
     .hoehe = 20,
     .kanten = AnchorLayout::Kanten(K::R | K::B),
     .tab = 4,
     .text = &UpdateFragen::ResInstall},
};

// Signs of a page that is no text: a NUL or other control characters.
bool istText(const QString &seite)
{
    // Tab, line feed and carriage return are the control characters let through: "a\tb" counts as
    // text, while a single unit of value 3 rules the whole page out.
    for (const QChar c : seite) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\r')
            && c != QLatin1Char('\t'))
            return false;
    }
    // An empty or blank page is refused as well, so that the notice appears instead of an empty
    // text view.
    return !seite.trimmed().isEmpty();
}

} // namespace

UpdateFragen::UpdateFragen(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("UpdateFragen"));
    setWindowTitle(ResFensterTitel());
    setModal(true);
    setMinimumSize(MinGroesse);
    setMaximumSize(32000, 32000);
    resize(Groesse);
    Formular::Form form(this, Groesse);
    m_text = new NurText(this);
    m_text->setObjectName(QStringLiteral("UpdateText"));
    // With both link settings off, a click on a link neither loads it into the view nor hands it
    // to the desktop.
    m_text->setOpenLinks(false);
    m_text->setOpenExternalLinks(false);
    form.Layout()->Setze(m_text, QRect(65, 20, 565, 220),
                         AnchorLayout::Kanten(K::L | K::T | K::R | K::B));
    // From here on the accessors find their controls; called any earlier they would return null.
    form.Baue(Tabelle);
    form.SetzeTabReihenfolge();
    // The text view is not part of Tabelle, so its place in the tab order is set by hand, after
    // Installieren.
    setTabOrder(Installieren(), m_text);
    // The notice's paragraphs come with the program's carriage returns.
    UpdateHinweis()->setText(UpdateHinweis()->text().replace(QLatin1Char('\r'), QLatin1Char('\n')));
    UpdateHinweis()->setWordWrap(true);
    UpdateHinweis()->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *icon = Icon();
    icon->setFocusPolicy(Qt::NoFocus);
    // The style is asked at each painting, so the icon follows a change of style while the window
    // is open.
    icon->Paint = [this](QPainter &g) {
        g.drawPixmap(0, 0, style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    };
    const auto knopf = [this](QPushButton *b, void (UpdateFragen::*fn)()) {
        connect(b, &QPushButton::clicked, this,
                [this, fn] { Schutz::Ausfuehren([this, fn] { (this->*fn)(); }); });
    };
    knopf(Spaeter(), &UpdateFragen::Spaeter_Action);
    knopf(Laden(), &UpdateFragen::Laden_Action);
    knopf(Deaktivieren(), &UpdateFragen::Deaktivieren_Action);
    knopf(Installieren(), &UpdateFragen::Installieren_Action);
    // Push buttons in a dialog start as auto-default and would take the Enter key when focused;
    // with that off, Enter stays with the default button set next.
    for (QPushButton *b : {Spaeter(), Laden(), Deaktivieren(), Installieren()})
        b->setAutoDefault(false);
    Installieren()->setDefault(true);
    StandardKnoepfe::Setze(this, Installieren(), Spaeter());

    // Opening: Load and Later change places.
    DialogHilfsroutinen::DialogPrepare(this, Laden(), Spaeter());
    // A server database cannot take an installation from this machine.
    Installieren()->setEnabled(!Dialekt::IstServer(GlobaleDaten::Typ()));
}

UpdateFragen::~UpdateFragen() = default;

QWidget *UpdateFragen::Control(const char *name) const
{
    // Gives null for an unknown name, and the casts in the accessors pass that null on. The names
    // here must match those in Tabelle.
    return findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

Leinwand *UpdateFragen::Icon() const
{
    return qobject_cast<Leinwand *>(Control("Icon"));
}
QPushButton *UpdateFragen::Spaeter() const
{
    return qobject_cast<QPushButton *>(Control("Spaeter"));
}
QPushButton *UpdateFragen::Laden() const
{
    return qobject_cast<QPushButton *>(Control("Laden"));
}
QPushButton *UpdateFragen::Deaktivieren() const
{
    return qobject_cast<QPushButton *>(Control("Deaktivieren"));
}
QPushButton *UpdateFragen::Installieren() const
{
    return qobject_cast<QPushButton *>(Control("Installieren"));
}
QLabel *UpdateFragen::UpdateHinweis() const
{
    return qobject_cast<QLabel *>(Control("UpdateHinweis"));
}
QLabel *UpdateFragen::UpdateTitel() const
{
    return qobject_cast<QLabel *>(Control("UpdateTitel"));
}

void UpdateFragen::SetzeHinweis(const QString &seite)
{
    // Kept even when the page cannot be shown, because StarteDownload reads the checksum from it
    // later.
    m_seite = seite;
    if (istText(seite)) {
        // Qt judges by the look of the first tag: "<h1>New</h1>" is set as HTML, "a < b" as plain
        // text with its sign intact.
        if (Qt::mightBeRichText(seite))
            m_text->setHtml(seite);
        else
            m_text->setPlainText(seite);
        m_text->setVisible(true);
        UpdateTitel()->setVisible(false);
        UpdateHinweis()->setVisible(false);
        return;
    }
    m_text->setVisible(false);
    UpdateTitel()->setVisible(true);
    UpdateHinweis()->setVisible(true);
    // Equal least and greatest sizes fix the window at 650 by 180. A button 260 down in a height
    // of 300 ends up at 140, just clear of the notice, which reaches to 58 + 64 = 122.
    setMinimumHeight(MinGroesse.height());
    setMaximumHeight(MinGroesse.height());
    setMinimumWidth(MinGroesse.width());
    setMaximumWidth(MinGroesse.width());
    resize(MinGroesse);
}

void UpdateFragen::Spaeter_Action()
{
    reject();
}

void UpdateFragen::Deaktivieren_Action()
{
    // Without settings to write to, the window still closes, and nothing is remembered.
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetAutoUpdate(false);
    reject();
}

void UpdateFragen::Laden_Action()
{
    const QString datei
        = Hooks::SaveFile(ResLaden(), QString(), QStringLiteral("Gleisbuch.zip"), QString());
    // An empty name means no file was chosen: no download starts, yet the question closes all the
    // same.
    if (!datei.isEmpty())
        StarteDownload(datei, false);
    reject();
}

void UpdateFragen::Installieren_Action()
{
    // The folder is only looked for, not made; the download starts just when it is already there.
    if (QDir(UpdateLaden::DownloadOrdner()).exists())
        StarteDownload(UpdateLaden::DownloadDatei(), true);
    reject();
}

void UpdateFragen::StarteDownload(const QString &ziel, bool installieren)
{
    // A download still running from an earlier question ends quietly.
    if (QObject *alt = GlobaleDaten::UpdateVerfuegbar.data())
        delete alt;
    // The application is the parent, so the download outlives this window, which closes as soon as
    // the action returns to reject.
    auto *laden = new UpdateLaden(qApp);
    // Stored before the start, since the progress window's Abbrechen looks for the running
    // download here.
    GlobaleDaten::UpdateVerfuegbar = laden;
    // Connected before Starte, so that a signal sent during the start already reaches the progress
    // window.
    UpdateFortschritt::Verbinde(laden);
    laden->SetzePruefsumme(UpdatePruefen::Pruefsumme(m_seite));
    // This is where Install and Load part: Install names the target as the update file, Load
    // clears that name so the archive is merely saved.
    if (installieren)
        laden->SetUpdateDatei(ziel);
    else
        laden->ResetUpdateDatei();
    laden->Starte(UpdatePruefen::DownloadAdresse(), ziel);
}

// ---- Texts -------------------------------------------------------------------------------------

QString UpdateFragen::ResFensterTitel()
{
    return QCoreApplication::translate("UpdateFragen", "New version available", "ResFensterTitel");
}

QString UpdateFragen::ResText1()
{
    return QCoreApplication::translate("UpdateFragen", "New version available.", "ResText1");
}

QString UpdateFragen::ResText2()
{
    // The carriage returns belong to the key by which the translation is found, so changing them
    // here would lose it. The constructor turns them into line feeds after the lookup.
    return QCoreApplication::translate(
        "UpdateFragen",
        "It contains new features and corrections.\r\rDetails find you in the documentation and "
        "on the homepage.",
        "ResText2");
}

QString UpdateFragen::ResSpaeter()
{
    return QCoreApplication::translate("UpdateFragen", "Later", "ResSpaeter");
}

QString UpdateFragen::ResLaden()
{
    return QCoreApplication::translate("UpdateFragen", "Load", "ResLaden");
}

QString UpdateFragen::ResDeaktivieren()
{
    return QCoreApplication::translate("UpdateFragen", "Deactivate", "ResDeaktivieren");
}

QString UpdateFragen::ResInstall()
{
    return QCoreApplication::translate("UpdateFragen", "Install", "ResInstall");
}
