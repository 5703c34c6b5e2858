#include "gui/reports/DiagrammAusgabe.h"

#include "core/pdf/rezo.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Befehl.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

namespace DiagrammAusgabe {

namespace {

PdfDialogFn &pdfDialog()
{
    static PdfDialogFn fn;
    return fn;
}
CupsDialogFn &cupsDialog()
{
    static CupsDialogFn fn;
    return fn;
}
DruckDialogFn &druckDialog()
{
    static DruckDialogFn fn;
    return fn;
}

QString filter(const FileTypes::FileType *(*typ)())
{
    FileTypes::Initialize();
    const FileTypes::FileType *t = typ();
    return t ? t->Filter() : QString();
}

// Beyond this a page picture is refused before it is allocated (600 dpi A3 fits).
constexpr qint64 maxSeite = 20000;
constexpr qint64 maxPixel = 80'000'000;

bool druckenCups(const Bild &bild)
{
    CupsWerte werte;
    if (cupsDialog() && !cupsDialog()(werte))
        return false;
    const QImage seite = CupsSeite(bild(), werte.breite, werte.hoehe);
    if (seite.isNull()) {
        Hooks::Message(StringUtils::ErsetzeText(ResSeitenGroesse(), QString::number(werte.breite),
                                                QString::number(werte.hoehe)));
        return false;
    }
    return DruckeSeiteCUPS(werte.papier, seite);
}

bool druckenDrucker(const Bild &bild)
{
    QPrinter drucker(QPrinter::ScreenResolution);
    if (druckDialog() && !druckDialog()(drucker))
        return false;
    DruckeSeiten(drucker, bild);
    return true;
}

} // namespace

void SetzePdfDialog(PdfDialogFn fn)
{
    pdfDialog() = std::move(fn);
}

void SetzeCupsDialog(CupsDialogFn fn)
{
    cupsDialog() = std::move(fn);
}

void SetzeDruckDialog(DruckDialogFn fn)
{
    druckDialog() = std::move(fn);
}

bool Drucken(const QString &titel, const Bild &bild)
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    if (!vor || vor->GetDruckenPDF())
        return DruckePDF(titel, bild);
    if (vor->GetDruckenCUPS())
        return druckenCups(bild);
    return druckenDrucker(bild);
}

std::unique_ptr<rezo> PdfBaue(const QImage &chart, const PdfWerte &werte, const QString &titel)
{
    auto pdf = std::make_unique<rezo>(werte.ausrichtung, QStringLiteral("pt"), werte.format, 0, 0);
    pdf->SetEnconding(PdfKodierung::WindowsLatin1);
    pdf->SetFont(werte.schrift, QString(), werte.groesse);
    pdf->SetAuthor(QString());
    pdf->SetCreator(StringUtils::GetProgName());
    pdf->SetKeywords(QString());
    pdf->SetTitle(titel);
    pdf->AddPage(QString());
    const qint64 b = pdf->GetWidth();
    const qint64 h = pdf->GetHeight();
    const QImage seite = CupsSeite(chart, b, h);
    if (!seite.isNull())
        pdf->Image(seite, 0, 0, double(b), 0);
    return pdf;
}

QByteArray PdfDokument(const QImage &chart, const PdfWerte &werte, const QString &titel)
{
    const auto pdf = PdfBaue(chart, werte, titel);
    pdf->Close();
    return pdf->buffer;
}

bool DruckePDF(const QString &titel, const Bild &bild)
{
    PdfWerte werte;
    if (pdfDialog() && !pdfDialog()(werte))
        return false;
    const auto pdf = PdfBaue(bild(), werte, titel);
    const QString datei
        = Hooks::SaveFile(QString(), QString(),
                          StringUtils::BereinigeDateiname(titel) + QStringLiteral(".pdf"),
                          filter(&FileTypes::PDFDatei));
    if (datei.isEmpty())
        return false;
    // The writer shows the write-protect message itself when the file cannot be written.
    return pdf->Output(datei, QStringLiteral("F"));
}

bool SchreibePNG(const QImage &bild, const QString &datei)
{
    QSaveFile f(datei);
    bool ok = !bild.isNull() && f.open(QIODevice::WriteOnly);
    if (ok) {
        QImageWriter w(&f, QByteArrayLiteral("png"));
        ok = w.write(bild) && f.commit();
    }
    if (!ok) {
        f.cancelWriting();
        Debug::SchreibeDebug(QStringLiteral("PNG export failed: ") + datei);
        Hooks::Message(Resourcen::ResSchreibschutztDatei());
    }
    return ok;
}

bool ExportierePNG(const QString &titel, const Bild &bild)
{
    const QString datei
        = Hooks::SaveFile(QString(), QString(), StringUtils::BereinigeDateiname(titel),
                          filter(&FileTypes::BildPng));
    if (datei.isEmpty())
        return false;
    return SchreibePNG(bild(), datei);
}

void DruckeSeiten(QPrinter &drucker, const Bild &bild)
{
    QPainter p;
    if (!p.begin(&drucker))
        return;
    const QRect seite = p.viewport();
    p.drawImage(seite, bild());
    p.end();
}

QImage CupsSeite(const QImage &chart, qint64 breite, qint64 hoehe)
{
    if (breite < 1 || hoehe < 1 || breite > maxSeite || hoehe > maxSeite
        || breite * hoehe > maxPixel)
        return QImage();
    QImage seite(int(breite), int(hoehe), QImage::Format_RGB32);
    if (seite.isNull())
        return seite;
    seite.fill(Qt::white);
    QPainter p(&seite);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(seite.rect(), chart);
    return seite;
}

QStringList CupsBefehl(const QString &vorlage, const QString &eins, const QString &zwei)
{
    QStringList woerter = QProcess::splitCommand(vorlage);
    for (QString &w : woerter) {
        // One pass, so a replaced text is never read as a marker again.
        QString neu;
        for (qsizetype i = 0; i < w.size(); ++i) {
            if (w.at(i) == QLatin1Char('^') && i + 1 < w.size()
                && (w.at(i + 1) == QLatin1Char('1') || w.at(i + 1) == QLatin1Char('2'))) {
                neu += w.at(i + 1) == QLatin1Char('1') ? eins : zwei;
                ++i;
            } else {
                neu += w.at(i);
            }
        }
        w = neu;
    }
    return woerter;
}

bool DruckeSeiteCUPS(const QString &papier, const QImage &seite)
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    QTemporaryDir ordner(QDir(QDir::tempPath()).filePath(QStringLiteral("GleisbuchDruck-XXXXXX")));
    if (!ordner.isValid())
        return false;
    const QString datei = ordner.filePath(QStringLiteral("GleisbuchDruck.jpg"));
    {
        QSaveFile f(datei);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        QImageWriter w(&f, QByteArrayLiteral("jpeg"));
        if (!w.write(seite) || !f.commit())
            return false;
    }
    const QString drucken
        = vor ? vor->GetCUPSDrucken() : QStringLiteral("lpr -o media=^1 ^2");
    const QString loeschen = vor ? vor->GetCUPSLoeschen() : QStringLiteral("rm ^1");
    for (const QStringList &befehl :
         {CupsBefehl(drucken, papier, datei), CupsBefehl(loeschen, datei, QString())}) {
        if (befehl.isEmpty())
            continue;
        const Befehl::Ergebnis e = Befehl::Ausfuehren(befehl.first(), befehl.mid(1), 60000);
        if (!e.ok())
            Debug::SchreibeDebug(QStringLiteral("CUPS command failed: ") + befehl.join(u' '));
    }
    return true;
}

QString ResSeitenGroesse()
{
    return QCoreApplication::translate("DiagrammAusgabe",
                                       "A page of ^1 x ^2 pixels cannot be printed.",
                                       "ResSeitenGroesse");
}

} // namespace DiagrammAusgabe
