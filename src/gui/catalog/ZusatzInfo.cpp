#include "gui/catalog/ZusatzInfo.h"

#include "core/catalog/ZusatzDaten.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "gui/base/Bilder.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Schutz.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/HilfsroutinenBrowser.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/TextFeld.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

using Formular::Art;
const Formular::Element form[] = {
    {.name = "NameText",
     .art = Art::Label,
     .links = 20,
     .oben = 24,
     .breite = 45,
     .hoehe = 18,
     .tab = 0,
     .text = ZusatzInfo::ResNameDP},
    {.name = "Name",
     .art = Art::TextFeld,
     .links = 79,
     .oben = 21,
     .breite = 241,
     .hoehe = 22,
     .tab = 1,
     .maxLaenge = 250},
    {.name = "ZusatzText",
     .art = Art::Label,
     .links = 20,
     .oben = 54,
     .breite = 57,
     .hoehe = 18,
     .tab = 2,
     .text = ZusatzInfo::ResZusatzDP},
    {.name = "Zusatz",
     .art = Art::TextFeld,
     .links = 79,
     .oben = 52,
     .breite = 241,
     .hoehe = 22,
     .tab = 3,
     .maxLaenge = 250},
    {.name = "StrasseText",
     .art = Art::Label,
     .links = 20,
     .oben = 84,
     .breite = 54,
     .hoehe = 18,
     .tab = 4,
     .text = ZusatzInfo::ResStrasseDP},
    {.name = "Strasse",
     .art = Art::TextFeld,
     .links = 79,
     .oben = 82,
     .breite = 241,
     .hoehe = 22,
     .tab = 5,
     .maxLaenge = 250},
    {.name = "OrtText",
     .art = Art::Label,
     .links = 20,
     .oben = 114,
     .breite = 57,
     .hoehe = 18,
     .tab = 6,
     .text = ZusatzInfo::ResPLZOrtDP},
    {.name = "PLZ",
     .art = Art::TextFeld,
     .links = 79,
     .oben = 111,
     .breite = 55,
     .hoehe = 22,
     .tab = 7,
     .maxLaenge = 5},
    {.name = "Ort",
     .art = Art::TextFeld,
     .links = 139,
     .oben = 112,
     .breite = 181,
     .hoehe = 22,
     .tab = 8,
     .maxLaenge = 250},
    {.name = "LandText",
     .art = Art::Label,
     .links = 20,
     .oben = 144,
     .breite = 57,
     .hoehe = 18,
     .tab = 9,
     .text = ZusatzInfo::ResLandDP},
    {.name = "Land",
     .art = Art::TextFeld,
     .links = 79,
     .oben = 142,
     .breite = 241,
     .hoehe = 22,
     .tab = 10,
     .maxLaenge = 250},
    {.name = "TelefonText",
     .art = Art::Label,
     .links = 20,
     .oben = 174,
     .breite = 59,
     .hoehe = 18,
     .tab = 11,
     .text = ZusatzInfo::ResTelefonDP},
    {.name = "Telefon",
     .art = Art::TextFeld,
     .links = 79,
     .oben = 172,
     .breite = 241,
     .hoehe = 22,
     .tab = 12,
     .maxLaenge = 250},
    {.name = "MobilText",
     .art = Art::Label,
     .links = 20,
     .oben = 204,
     .breite = 45,
     .hoehe = 18,
     .tab = 13,
     .text = ZusatzInfo::ResMobilDP},
    {.name = "Mobil",
     .art = Art::TextFeld,
     .links = 79,
     .oben = 202,
     .breite = 241,
     .hoehe = 22,
     .tab = 14,
     .maxLaenge = 250},
    {.name = "FaxText",
     .art = Art::Label,
     .links = 20,
     .oben = 234,
     .breite = 45,
     .hoehe = 18,
     .tab = 15,
     .text = ZusatzInfo::ResFaxDP},
    {.name = "Fax",
     .art = Art::TextFeld,
     .links = 79,
     .oben = 232,
     .breite = 241,
     .hoehe = 22,
     .tab = 16,
     .maxLaenge = 250},
    {.name = "MailText",
     .art = Art::Label,
     .links = 20,
     .oben = 264,
     .breite = 45,
     .hoehe = 18,
     .tab = 17,
     .text = ZusatzInfo::ResMailDP},
    {.name = "Mail",
     .art = Art::TextFeld,
     .links = 79,
     .oben = 262,
     .breite = 210,
     .hoehe = 22,
     .tab = 18,
     .maxLaenge = 250},
    {.name = "MailButton",
     .art = Art::BevelButton,
     .links = 298,
     .oben = 259,
     .breite = 22,
     .hoehe = 22,
     .tab = 19,
     .tabStopp = true,
     .hilfe = Resourcen::HlpMailStarten,
     .bild = Bilder::MailIcon},
    {.name = "WebText",
     .art = Art::Label,
     .links = 20,
     .oben = 294,
     .breite = 45,
     .hoehe = 18,
     .tab = 20,
     .text = ZusatzInfo::ResWebDP},
    {.name = "Web",
     .art = Art::TextFeld,
     .links = 79,
     .oben = 292,
     .breite = 210,
     .hoehe = 22,
     .tab = 21,
     .maxLaenge = 250},
    {.name = "WebButton",
     .art = Art::BevelButton,
     .links = 298,
     .oben = 292,
     .breite = 22,
     .hoehe = 22,
     .tab = 22,
     .tabStopp = true,
     .hilfe = Resourcen::HlpWebStarten,
     .bild = Bilder::WebIcon},
    {.name = "NotizText",
     .art = Art::Label,
     .links = 20,
     .oben = 324,
     .breite = 45,
     .hoehe = 18,
     .tab = 23,
     .text = ZusatzInfo::ResNotizDP},
    {.name = "Notiz",
     .art = Art::TextArea,
     .links = 79,
     .oben = 323,
     .breite = 241,
     .hoehe = 80,
     .tab = 24,
     .maxLaenge = 1024},
    {.name = "Abbrechen",
     .art = Art::PushButton,
     .links = 130,
     .oben = 422,
     .breite = 87,
     .hoehe = 20,
     .tab = 25,
     .text = Resourcen::ResAbbrechen},
    {.name = "OK",
     .art = Art::PushButton,
     .links = 240,
     .oben = 422,
     .breite = 80,
     .hoehe = 20,
     .tab = 26,
     .text = Resourcen::ResOK},
};

// The fields in the order of the contact columns.
constexpr const char *felder[]
    = {"Name", "Zusatz", "Strasse", "PLZ", "Ort", "Land", "Telefon", "Mobil", "Fax", "Mail", "Web"};

} // namespace

QString ZusatzInfo::ResNameDP()
{
    return QCoreApplication::translate("ZusatzInfo", "Name:", "ResNameDP");
}

QString ZusatzInfo::ResZusatzDP()
{
    return QCoreApplication::translate("ZusatzInfo", "Add.:", "ResZusatzDP");
}

QString ZusatzInfo::ResStrasseDP()
{
    return QCoreApplication::translate("ZusatzInfo", "Street:", "ResStrasseDP");
}

QString ZusatzInfo::ResPLZOrtDP()
{
    return QCoreApplication::translate("ZusatzInfo", "Zip/City:", "ResPLZOrtDP");
}

QString ZusatzInfo::ResLandDP()
{
    return QCoreApplication::translate("ZusatzInfo", "Country:", "ResLandDP");
}

QString ZusatzInfo::ResTelefonDP()
{
    return QCoreApplication::translate("ZusatzInfo", "Teleph.:", "ResTelefonDP");
}

QString ZusatzInfo::ResMobilDP()
{
    return QCoreApplication::translate("ZusatzInfo", "Mobile:", "ResMobilDP");
}

QString ZusatzInfo::ResFaxDP()
{
    return QCoreApplication::translate("ZusatzInfo", "Fax:", "ResFaxDP");
}

QString ZusatzInfo::ResMailDP()
{
    return QCoreApplication::translate("ZusatzInfo", "Mail:", "ResMailDP");
}

QString ZusatzInfo::ResWebDP()
{
    return QCoreApplication::translate("ZusatzInfo", "WWW:", "ResWebDP");
}

QString ZusatzInfo::ResNotizDP()
{
    return QCoreApplication::translate("ZusatzInfo", "Notice:", "ResNotizDP");
}

QString ZusatzInfo::ResZusatzInfo()
{
    return QCoreApplication::translate("ZusatzInfo", "Info", "ResZusatzInfo");
}

ZusatzInfo::ZusatzInfo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(true);
    setWindowTitle(ResZusatzInfo());
    setFixedSize(340, 462);
    m_form = std::make_unique<Formular::Form>(this, QSize(340, 462));
    m_form->Baue(form);
    m_form->SetzeTabReihenfolge();
    for (BevelButton *b : {MailButton(), WebButton()})
        b->setFocusPolicy(Qt::NoFocus);
    QTextEdit *notiz = Notiz();
    notiz->setAcceptRichText(false);
    notiz->setTabChangesFocus(true);
    notiz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (const char *f : felder) {
        TextFeld *t = m_form->Hole<TextFeld>(QString::fromLatin1(f));
        t->MouseDown = [t](int, int) {
            CMRoutinen::CMEditDialog(t);
            return false;
        };
    }
    MailButton()->Action = [this] { MailButton_Action(); };
    WebButton()->Action = [this] { WebButton_Action(); };
    StandardKnoepfe::Setze(this, OK(), Abbrechen());
    connect(Abbrechen(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { Abbrechen_Action(); }); });
    connect(OK(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { OK_Action(); }); });

    DialogHilfsroutinen::SetzeBevelDarkIcon(MailButton(), Bilder::MailIconDark());
    DialogHilfsroutinen::SetzeBevelDarkIcon(WebButton(), Bilder::WebIconDark());
    Event_Open();
}

ZusatzInfo::~ZusatzInfo() = default;

TextFeld *ZusatzInfo::Name() const
{
    return m_form->Hole<TextFeld>(QStringLiteral("Name"));
}

TextFeld *ZusatzInfo::PLZ() const
{
    return m_form->Hole<TextFeld>(QStringLiteral("PLZ"));
}

TextFeld *ZusatzInfo::Mail() const
{
    return m_form->Hole<TextFeld>(QStringLiteral("Mail"));
}

BevelButton *ZusatzInfo::MailButton() const
{
    return m_form->Hole<BevelButton>(QStringLiteral("MailButton"));
}

TextFeld *ZusatzInfo::Web() const
{
    return m_form->Hole<TextFeld>(QStringLiteral("Web"));
}

BevelButton *ZusatzInfo::WebButton() const
{
    return m_form->Hole<BevelButton>(QStringLiteral("WebButton"));
}

QLabel *ZusatzInfo::NotizText() const
{
    return m_form->Hole<QLabel>(QStringLiteral("NotizText"));
}

QTextEdit *ZusatzInfo::Notiz() const
{
    return m_form->Hole<QTextEdit>(QStringLiteral("Notiz"));
}

QPushButton *ZusatzInfo::Abbrechen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Abbrechen"));
}

QPushButton *ZusatzInfo::OK() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("OK"));
}

void ZusatzInfo::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this);
    for (BevelButton *b : {MailButton(), WebButton()})
        b->setFocusPolicy(Qt::TabFocus);
}

void ZusatzInfo::SetzeWerte(const QString &id, bool kontakt)
{
    DBIndex = id;
    ZusatzDaten::Werte w;
    ZusatzDaten(GlobaleDaten::DB()).Lese(id, w);
    if (kontakt) {
        for (int i = 0; i < 11; ++i)
            m_form->Hole<TextFeld>(QString::fromLatin1(felder[i]))->setText(w[i]);
        Notiz()->setPlainText(w[11]);
        Name()->setFocus();
        return;
    }
    for (const char *n :
         {"NameText", "Name",       "ZusatzText", "Zusatz",   "StrasseText", "Strasse",
          "PLZ",      "OrtText",    "Ort",        "LandText", "Land",        "TelefonText",
          "Telefon",  "MobilText",  "Mobil",      "FaxText",  "Fax",         "MailText",
          "Mail",     "MailButton", "WebText",    "Web",      "WebButton"})
        m_form->Element(QString::fromLatin1(n))->setVisible(false);
    auto *lay = m_form->Layout();
    const QRect nt = lay->Design(NotizText());
    lay->Setze(NotizText(), QRect(nt.left(), 24, nt.width(), nt.height()));
    const QRect n = lay->Design(Notiz());
    lay->Setze(Notiz(), QRect(n.left(), 21, n.width() + 2, 422 - 24 - 20));
    lay->setGeometry(rect());
    Notiz()->setPlainText(w[11]);
    Notiz()->setFocus();
}

void ZusatzInfo::MailButton_Action()
{
    // Through the program's one check of addresses handed to the desktop: a text that makes
    // no mail address gets its message instead of reaching the mail program.
    Hilfsroutinen::StarteBrowser(QStringLiteral("mailto:") + Mail()->text());
}

void ZusatzInfo::WebButton_Action()
{
    Hilfsroutinen::StarteBrowser(Web()->text());
}

void ZusatzInfo::OK_Action()
{
    ZusatzDaten::Werte w;
    for (int i = 0; i < 11; ++i)
        w[i] = m_form->Hole<TextFeld>(QString::fromLatin1(felder[i]))->text();
    w[11] = Notiz()->toPlainText();
    // A value deleted meanwhile (by another copy on a server) has nothing to write to; the
    // dialog then closes without a write rather than failing.
    ZusatzDaten(GlobaleDaten::DB()).Schreibe(DBIndex, w);
    accept();
}

void ZusatzInfo::Abbrechen_Action()
{
    reject();
}

void ZusatzInfo::done(int r)
{
    Schutz::Ausfuehren([this] { Event_Close(); });
    QDialog::done(r);
}

void ZusatzInfo::Event_Close()
{
    FensterRoutinen::SpeichereFensterInfo(this, QStringLiteral("ZusatzBearbeiten"));
}
