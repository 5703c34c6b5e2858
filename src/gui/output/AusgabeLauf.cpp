/*
 * Carries one print or export job from its dialogs to the finished output, for a PDF, for page
 * images handed to print commands, or for a QPrinter. Starte picks the target, and the matching
 * start method asks the user, fills the measures and creates the drawing surface. The caller then
 * draws on Flaeche(), calls Seitenwechsel between pages and Beende once at the end. The start
 * methods open the first page themselves, so a page change before the first drawing would leave an
 * empty page.
 */
#include "gui/output/AusgabeLauf.h"

#include "core/output/Optionen.h"
#include "core/pdf/rezo.h"
#include "core/prefs/DruckBefehle.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Festschreiben.h"
#include "framework/Hooks.h"
#include "gui/output/DruckCUPS.h"
#include "gui/output/DruckPDF.h"
#include "gui/output/Flaechen.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QKeyEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Both hooks are shared by all runs and stay set until replaced; while empty, the real dialogs and
// the real keyboard are used.
AusgabeLauf::DialogFn dialogZeiger;
AusgabeLauf::TastenFn abbruchTasten;

// Notes the abort keys among the input that queued up while a page was laid out, and keeps
// every other input away from the windows while the run blocks them.
class TastenFilter : public QObject
{
public:
    bool gedrueckt = false;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress: {
            const auto *k = static_cast<QKeyEvent *>(e);
            // On macOS Qt reports the Command key as ControlModifier, so this is Command-period
            // there.
            if (k->key() == Qt::Key_Period && k->modifiers().testFlag(Qt::ControlModifier))
                gedrueckt = true;
            return true;
        }
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

// Handles the waiting events once, with the filter installed only for that time. Events the filter
// lets through, such as repaints and timers, are still delivered, so other code can run in the
// middle of a job. Socket notifiers are left out and wait for the next normal event loop.
bool AbbruchTastenGedrueckt()
{
    if (!qApp)
        return false;
    TastenFilter filter;
    qApp->installEventFilter(&filter);
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    qApp->removeEventFilter(&filter);
    return filter.gedrueckt;
}

QString PrinterSchrift()
{
    return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetSchriftArtDrucker()
                                : QStringLiteral("System");
}

qint64 PrinterGroesse()
{
    // The fallback is 10, and a stored value is forced into 1 to 500: a stored 0 becomes 1.
    const qint64 g = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetSchriftGroesseDrucker() : 10;
    return std::clamp<qint64>(g, 1, 500);
}

} // namespace

// The order of the members matters, as they are destroyed from the last to the first: the surface
// goes before the painter it draws with, and the painter before the printer or image it paints on.
struct AusgabeLauf::Daten
{
    // PDF
    std::unique_ptr<rezo> pdf;
    // CUPS
    std::unique_ptr<QTemporaryDir> ordner;
    QImage seite;
    QString papier;
    // printer
    std::unique_ptr<QPrinter> drucker;
    // painter targets
    std::unique_ptr<QPainter> maler;
    std::unique_ptr<Zeichenflaeche> flaeche;
};

// A run dropped without Beende may still have an active painter; it is ended here while its device
// exists.
AusgabeLauf::~AusgabeLauf()
{
    if (d && d->maler && d->maler->isActive())
        d->maler->end();
}

void AusgabeLauf::SetzeDialogZeiger(DialogFn fn)
{
    dialogZeiger = std::move(fn);
}

bool AusgabeLauf::ZeigeDialog(QDialog &dialog)
{
    if (dialogZeiger)
        return dialogZeiger(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void AusgabeLauf::SetzeAbbruchTasten(TastenFn fn)
{
    abbruchTasten = std::move(fn);
}

bool AusgabeLauf::Abbruch()
{
    return abbruchTasten ? abbruchTasten() : AbbruchTastenGedrueckt();
}

// Returns null both when the user cancels and when the start fails. The data must exist before the
// start methods run, since they fill it.
std::unique_ptr<AusgabeLauf> AusgabeLauf::Starte(QWidget *parent, const Auftrag &auftrag)
{
    std::unique_ptr<AusgabeLauf> lauf(new AusgabeLauf);
    lauf->d = std::make_unique<Daten>();
    lauf->m_auftrag = auftrag;
    lauf->m_ziel = Drucken::WaehleZiel(auftrag.pdfExport);
    bool ok = false;
    switch (lauf->m_ziel) {
    case Drucken::Ziel::PDF:
        ok = lauf->StartePdf(parent);
        break;
    case Drucken::Ziel::CUPS:
        ok = lauf->StarteCups(parent);
        break;
    case Drucken::Ziel::Drucker:
        ok = lauf->StarteDrucker(parent);
        break;
    }
    if (!ok)
        return nullptr;
    // Only a successful start has created the surface. The size is scaled to its units: 10 points
    // with factor 8 give 80.
    lauf->Flaeche().SetzeSchrift(lauf->Masse().schrift,
                                 double(lauf->Masse().groesse * lauf->Masse().faktor));
    return lauf;
}

std::unique_ptr<AusgabeLauf> AusgabeLauf::Starte(QWidget *parent, const QString &titel,
                                                 bool pdfExport)
{
    Auftrag auftrag;
    auftrag.titel = titel;
    auftrag.pdfExport = pdfExport;
    return Starte(parent, auftrag);
}

bool AusgabeLauf::StartePdf(QWidget *parent)
{
    Optionen::PdfWerte w;
    {
        DruckPDF dialog(parent);
        if (m_auftrag.ohneRaender)
            dialog.DisableBorder();
        if (!ZeigeDialog(dialog) || !dialog.GetWerte(w))
            return false;
    }
    // Overrides whatever margins the dialog returned.
    if (m_auftrag.ohneRaender) {
        w.links = 0;
        w.rand = 0;
    }
    d->pdf = std::make_unique<rezo>(w.ausrichtung, QStringLiteral("pt"), w.papier);
    d->pdf->SetEnconding(PdfKodierung::WindowsLatin1);
    Drucken::Masse &m = Masse();
    // The document is measured in points, so nothing needs scaling.
    m.faktor = 1;
    m.links = w.links;
    m.rand = w.rand;
    m.abstand = 10;
    m.schrift = w.schrift;
    m.groesse = std::clamp<qint64>(w.groesse, 1, 500);
    d->pdf->SetFont(PdfFlaeche::Kernschrift(m.schrift), QString(), int(m.groesse));
    Drucken::SetzeInfoPDF(*d->pdf, m_auftrag.autor, m_auftrag.stichworte, m_auftrag.titel);
    d->pdf->AddPage();
    d->flaeche = std::make_unique<PdfFlaeche>(*d->pdf);
    if (!Drucken::RaenderPassen(m, d->flaeche->Breite(), d->flaeche->Hoehe())) {
        Hooks::Message(Drucken::ResRaenderZuGross());
        return false;
    }
    return true;
}

bool AusgabeLauf::StarteCups(QWidget *parent)
{
    Optionen::CupsWerte w;
    // The dialog shows the standard commands in place of a file that someone else could have
    // written; this says why before it opens.
    DruckBefehle::MeldeAbweisung();
    {
        DruckCUPS dialog(parent);
        if (!ZeigeDialog(dialog) || !dialog.GetWerte(w))
            return false;
    }
    // The dialog keeps OK off for these; a stored value may still bring them.
    if (!Drucken::CupsGroesseOK(w.breite, w.hoehe) || w.faktor < 1)
        return false;
    Drucken::Masse &m = Masse();
    m.faktor = w.faktor;
    m.links = w.links;
    m.rand = w.rand;
    m.abstand = 10 * w.faktor;
    m.schrift = PrinterSchrift();
    m.groesse = PrinterGroesse();
    if (!Drucken::RaenderPassen(m, w.breite, w.hoehe)) {
        Hooks::Message(Drucken::ResRaenderZuGross());
        return false;
    }
    d->ordner = std::make_unique<QTemporaryDir>();
    if (!d->ordner->isValid())
        return false;
    d->seite = QImage(int(w.breite), int(w.hoehe), QImage::Format_RGB32);
    if (d->seite.isNull())
        return false;
    // Converts dots per inch to dots per metre, rounded: 300 / 0.0254 gives 11811.
    const int punkteProMeter = int(double(w.aufloesung) / 0.0254 + 0.5);
    d->seite.setDotsPerMeterX(punkteProMeter);
    d->seite.setDotsPerMeterY(punkteProMeter);
    // A new QImage has undefined content, so the first page needs its white ground here.
    d->seite.fill(Qt::white);
    d->papier = w.papier;
    // The painter stays on this one image for the whole run; pages are cleared, not replaced by
    // new images.
    d->maler = std::make_unique<QPainter>(&d->seite);
    d->flaeche = std::make_unique<MalerFlaeche>(*d->maler, d->seite.size());
    return true;
}

bool AusgabeLauf::StarteDrucker(QWidget *parent)
{
    d->drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter &p = *d->drucker;
    const QString gespeichert
        = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetPapierformat() : QString();
    // A readable stored layout skips the page setup; otherwise the dialog asks and its result is
    // stored for the next run.
    const std::optional<QPageLayout> layout = Drucken::LeseSeitenText(gespeichert);
    if (layout) {
        p.setPageLayout(*layout);
    } else {
        QPageSetupDialog einrichtung(&p, parent);
        if (!ZeigeDialog(einrichtung))
            return false;
        if (GlobaleDaten::VorEin)
            GlobaleDaten::VorEin->SetPapierformat(Drucken::SeitenText(p.pageLayout()));
    }
    // Limits the factor below to 8, and has to come before the painter begins on the printer.
    if (p.resolution() > 600)
        p.setResolution(600);
    {
        QPrintDialog dialog(&p, parent);
        if (!ZeigeDialog(dialog))
            return false;
    }
    // Copies are the printer's business; the run draws every page once.
    const int aufloesung = std::max(p.resolution(), 72);
    Drucken::Masse &m = Masse();
    // Whole-number division: 300 dpi gives factor 4, so the left margin becomes 360 and the
    // spacing 40.
    m.faktor = std::max<qint64>(1, aufloesung / 72);
    m.links = 90 * m.faktor;
    m.rand = 5 * m.faktor;
    m.abstand = 10 * m.faktor;
    m.schrift = PrinterSchrift();
    m.groesse = PrinterGroesse();
    if (p.printRange() == QPrinter::PageRange)
        SetzeBereich({p.fromPage(), p.toPage()});
    d->maler = std::make_unique<QPainter>();
    if (!d->maler->begin(&p))
        return false;
    const QRect seite = p.pageLayout().paintRectPixels(p.resolution());
    d->flaeche = std::make_unique<MalerFlaeche>(*d->maler, seite.size());
    return true;
}

Zeichenflaeche &AusgabeLauf::Flaeche()
{
    return *d->flaeche;
}

void AusgabeLauf::Seitenwechsel()
{
    switch (m_ziel) {
    case Drucken::Ziel::PDF:
        d->pdf->AddPage();
        // A new page starts with the document's font; the surface keeps its own.
        d->flaeche->SetzeSchrift(d->flaeche->Familie(), d->flaeche->Groesse());
        break;
    case Drucken::Ziel::CUPS:
        // The result is not needed here, because a failure stays in m_cupsFehler until Beende.
        SendeCupsSeite();
        break;
    case Drucken::Ziel::Drucker:
        d->drucker->newPage();
        break;
    }
}

bool AusgabeLauf::SendeCupsSeite()
{
    const QString pfad = QDir(d->ordner->path()).filePath(Drucken::LinuxdruckDatei());
    bool ok = false;
    {
        QSaveFile datei(pfad);
        QImageWriter schreiber(&datei, "jpeg");
        // If opening or writing fails, the rest is skipped, and QSaveFile discards its unfinished
        // file.
        ok = datei.open(QIODevice::WriteOnly) && schreiber.write(d->seite) && Datei::Festschreiben(datei);
    }
    if (!ok) {
        m_cupsFehler = true;
        return false;
    }
    // The next page is drawn on the same image, so the old one is wiped once it is in the file.
    d->maler->fillRect(QRect(QPoint(0, 0), d->seite.size()), Qt::white);
    ++m_gesendet;
    // This computer's commands, never the open database's.
    const DruckBefehle::Werte befehle = DruckBefehle::Lese();
    ok = Drucken::FuehreAus(Drucken::DruckBefehl(befehle.drucken, d->papier, pfad));
    // The call stands before "&& ok" so that the delete command also runs after a failed print;
    // either failure counts.
    ok = Drucken::FuehreAus(Drucken::LoeschBefehl(befehle.loeschen, pfad)) && ok;
    if (!ok)
        m_cupsFehler = true;
    return ok;
}

bool AusgabeLauf::Beende()
{
    switch (m_ziel) {
    case Drucken::Ziel::PDF: {
        const QString name = StringUtils::BereinigeDateiname(m_auftrag.titel)
            + QStringLiteral(".pdf");
        const FileTypes::FileType *typ = FileTypes::PDFDatei();
        // The name is asked only now, after all drawing; an empty path ends the run without
        // output.
        const QString pfad = Hooks::SaveFile(m_auftrag.titel, QString(), name,
                                             typ ? typ->Filter() : QString());
        if (pfad.isEmpty())
            return false;
        // The writer reports a failed write itself and opens only a written file.
        return d->pdf->Output(pfad, QStringLiteral("F"));
    }
    case Drucken::Ziel::CUPS:
        // The last page is still only in the image: of three pages, Seitenwechsel sent two and
        // this sends the third. Without drawn pages nothing is sent, and errors of all pages give
        // one message.
        if (GezeichneteSeiten() > 0)
            SendeCupsSeite();
        if (m_cupsFehler)
            Hooks::Message(Drucken::ResCupsFehler());
        return !m_cupsFehler;
    case Drucken::Ziel::Drucker:
        return d->maler->end();
    }
    return false;
}
