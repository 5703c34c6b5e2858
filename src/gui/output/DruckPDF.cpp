#include "gui/output/DruckPDF.h"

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
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int Breite = 315;
constexpr int Hoehe = 256;
const QString Name = QStringLiteral("WertePDF");

void Fuelle(PopupMenu *p, const QStringList &zeilen)
{
    p->Leeren();
    for (const QString &z : zeilen)
        p->ZeileHinzufuegen(z);
}

// A stored row index, or the default when none is stored or it is not one of the rows.
void Wiederherstellen(PopupMenu *p, qint64 n, qint64 vorgabe)
{
    qint64 zeile = vorgabe;
    if (GlobaleDaten::VorEin)
        zeile = GlobaleDaten::VorEin->GetFensterWertIndex(Name, n, vorgabe, p->ZeilenAnzahl());
    p->SetzeIndex(int(zeile < 0 ? vorgabe : zeile));
}

void Wiederherstellen(QLineEdit *feld, qint64 n)
{
    QString text;
    if (GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetFensterWert(Name, n, text))
        feld->setText(text);
}

} // namespace

DruckPDF::DruckPDF(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(ResFensterTitel());
    setModal(true);
    setFixedSize(Breite, Hoehe);

    using Formular::Art;
    const Formular::Element form[] = {
        {.name = "PapierformatText", .art = Art::Label, .links = 20, .oben = 20, .breite = 90,
         .hoehe = 18, .tab = 0, .tabStopp = false, .text = &DruckPDF::ResPapierformatDP},
        {.name = "Papierformat", .art = Art::PopupMenu, .links = 109, .oben = 20, .breite = 186,
         .hoehe = 20, .tab = 1},
        {.name = "AusrichtungText", .art = Art::Label, .links = 20, .oben = 50, .breite = 90,
         .hoehe = 18, .tab = 2, .tabStopp = false, .text = &DruckPDF::ResAusrichtungDP},
        {.name = "Ausrichtung", .art = Art::PopupMenu, .links = 109, .oben = 50, .breite = 186,
         .hoehe = 20, .tab = 3},
        {.name = "SchriftArtText", .art = Art::Label, .links = 20, .oben = 80, .breite = 90,
         .hoehe = 18, .tab = 4, .tabStopp = false, .text = &Resourcen::ResSchriftartDP},
        {.name = "SchriftArt", .art = Art::PopupMenu, .links = 109, .oben = 80, .breite = 186,
         .hoehe = 20, .tab = 5},
        {.name = "SchriftGroesseText", .art = Art::Label, .links = 20, .oben = 110, .breite = 90,
         .hoehe = 18, .tab = 6, .tabStopp = false, .text = &DruckPDF::ResGroesseDP},
        {.name = "SchriftGroesse", .art = Art::PopupMenu, .links = 109, .oben = 110,
         .breite = 89, .hoehe = 20, .tab = 7},
        {.name = "BlattRandText", .art = Art::Label, .links = 20, .oben = 140, .breite = 90,
         .hoehe = 18, .tab = 8, .tabStopp = false, .text = &DruckPDF::ResRandDP},
        {.name = "BlattRand", .art = Art::TextFeld, .links = 109, .oben = 138, .breite = 50,
         .hoehe = 22, .tab = 9, .maxLaenge = 250},
        {.name = "BlattRandEinheit", .art = Art::Label, .links = 165, .oben = 140, .breite = 40,
         .hoehe = 18, .tab = 10, .tabStopp = false, .text = &Resourcen::ResPixel},
        {.name = "BlattLinksText", .art = Art::Label, .links = 20, .oben = 170, .breite = 90,
         .hoehe = 18, .tab = 11, .tabStopp = false, .text = &DruckPDF::ResLinksDP},
        {.name = "BlattLinks", .art = Art::TextFeld, .links = 109, .oben = 168, .breite = 50,
         .hoehe = 22, .tab = 12, .maxLaenge = 250},
        {.name = "BlattLinksEinheit", .art = Art::Label, .links = 165, .oben = 170,
         .breite = 40, .hoehe = 18, .tab = 13, .tabStopp = false, .text = &Resourcen::ResPixel},
        {.name = "Abbrechen", .art = Art::PushButton, .links = 92, .oben = 216, .breite = 90,
         .hoehe = 20, .tab = 14, .text = &Resourcen::ResAbbrechen},
        {.name = "OK", .art = Art::PushButton, .links = 217, .oben = 216, .breite = 78,
         .hoehe = 20, .tab = 15, .text = &Resourcen::ResOK},
    };
    m_form = std::make_unique<Formular::Form>(this, QSize(Breite, Hoehe));
    m_form->Baue(form);
    m_form->SetzeTabReihenfolge();

    Fuelle(Papierformat(), Optionen::Zeilen(ResPapierformate()));
    Fuelle(Ausrichtung(), Optionen::Zeilen(ResAusrichtungen()));
    // The font rows are there before the stored values are restored.
    Fuelle(SchriftArt(), Optionen::PdfSchriften());
    Abbrechen()->setAutoDefault(false);
    OK()->setDefault(true);
    StandardKnoepfe::Setze(this, OK(), Abbrechen());
    connect(OK(), &QPushButton::clicked, this, [this] { App::Geschuetzt([this] { OK_Action(); }); });
    connect(Abbrechen(), &QPushButton::clicked, this,
            [this] { App::Geschuetzt([this] { Abbrechen_Action(); }); });

    Event_Open();
}

DruckPDF::~DruckPDF() = default;

QWidget *DruckPDF::Element(const char *name) const
{
    return m_form->Element(QString::fromLatin1(name));
}

PopupMenu *DruckPDF::Papierformat() const
{
    return m_form->Hole<PopupMenu>(QStringLiteral("Papierformat"));
}

PopupMenu *DruckPDF::Ausrichtung() const
{
    return m_form->Hole<PopupMenu>(QStringLiteral("Ausrichtung"));
}

PopupMenu *DruckPDF::SchriftArt() const
{
    return m_form->Hole<PopupMenu>(QStringLiteral("SchriftArt"));
}

PopupMenu *DruckPDF::SchriftGroesse() const
{
    return m_form->Hole<PopupMenu>(QStringLiteral("SchriftGroesse"));
}

QLineEdit *DruckPDF::BlattRand() const
{
    return m_form->Hole<QLineEdit>(QStringLiteral("BlattRand"));
}

QLineEdit *DruckPDF::BlattLinks() const
{
    return m_form->Hole<QLineEdit>(QStringLiteral("BlattLinks"));
}

QPushButton *DruckPDF::OK() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("OK"));
}

QPushButton *DruckPDF::Abbrechen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Abbrechen"));
}

void DruckPDF::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this, OK(), Abbrechen());
    Wiederherstellen(Papierformat(), 1, 1);
    Wiederherstellen(Ausrichtung(), 2, 0);
    Wiederherstellen(SchriftArt(), 3, 1);
    Fuelle(SchriftGroesse(), Optionen::PdfGroessen());
    Wiederherstellen(SchriftGroesse(), 4, 1);
    Wiederherstellen(BlattRand(), 5);
    Wiederherstellen(BlattLinks(), 6);
}

void DruckPDF::Event_Close()
{
    if (!GlobaleDaten::VorEin)
        return;
    auto &v = *GlobaleDaten::VorEin;
    v.SetFensterWert(Name, 1, QString::number(Papierformat()->Index()));
    v.SetFensterWert(Name, 2, QString::number(Ausrichtung()->Index()));
    v.SetFensterWert(Name, 3, QString::number(SchriftArt()->Index()));
    v.SetFensterWert(Name, 4, QString::number(SchriftGroesse()->Index()));
    v.SetFensterWert(Name, 5, BlattRand()->text());
    v.SetFensterWert(Name, 6, BlattLinks()->text());
}

void DruckPDF::DisableBorder()
{
    for (const char *n : {"BlattRandText", "BlattRand", "BlattRandEinheit", "BlattLinksText",
                          "BlattLinks", "BlattLinksEinheit"})
        Element(n)->setEnabled(false);
}

void DruckPDF::DisableFont()
{
    for (const char *n : {"SchriftArtText", "SchriftArt", "SchriftGroesseText", "SchriftGroesse"})
        Element(n)->setEnabled(false);
}

bool DruckPDF::GetWerte(Optionen::PdfWerte &werte) const
{
    werte = m_werte;
    return m_okGedrueckt;
}

void DruckPDF::SpeichereWerte()
{
    m_werte.papier = Optionen::PdfPapier(Papierformat()->Index());
    m_werte.ausrichtung = Optionen::PdfAusrichtung(Ausrichtung()->Index());
    m_werte.schrift = SchriftArt()->Text();
    m_werte.groesse = Optionen::Ganzzahl(SchriftGroesse()->Text());
    m_werte.rand = Optionen::Ganzzahl(BlattRand()->text());
    m_werte.links = Optionen::Ganzzahl(BlattLinks()->text());
}

void DruckPDF::OK_Action()
{
    m_okGedrueckt = true;
    SpeichereWerte();
    Event_Close();
    accept();
}

void DruckPDF::Abbrechen_Action()
{
    m_okGedrueckt = false;
    Event_Close();
    QDialog::reject();
}

void DruckPDF::reject()
{
    App::Geschuetzt([this] { Abbrechen_Action(); });
}

QString DruckPDF::ResFensterTitel()
{
    return QCoreApplication::translate("DruckPDF", "Export to PDF", "ResFensterTitel");
}

QString DruckPDF::ResPapierformatDP()
{
    return QCoreApplication::translate("DruckPDF", "Paper size:", "ResPapierformatDP");
}

QString DruckPDF::ResPapierformate()
{
    return QCoreApplication::translate("DruckPDF", "DIN A3\rDIN A4\rDIN A5\rLetter\rLegal",
                                       "ResPapierformate");
}

QString DruckPDF::ResAusrichtungDP()
{
    return QCoreApplication::translate("DruckPDF", "Orientation:", "ResAusrichtungDP");
}

QString DruckPDF::ResAusrichtungen()
{
    return QCoreApplication::translate("DruckPDF", "Portrait\rLandscape", "ResAusrichtungen");
}

QString DruckPDF::ResGroesseDP()
{
    return QCoreApplication::translate("DruckPDF", "Size:", "ResGroesseDP");
}

QString DruckPDF::ResRandDP()
{
    return QCoreApplication::translate("DruckPDF", "Border:", "ResRandDP");
}

QString DruckPDF::ResLinksDP()
{
    return QCoreApplication::translate("DruckPDF", "Left border:", "ResLinksDP");
}
