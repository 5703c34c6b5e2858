#include "gui/reports/DiagrammAusgabe.h"

#include "core/output/Zeichenflaeche.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/Resourcen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Festschreiben.h"
#include "framework/Hooks.h"
#include "gui/output/AusgabeLauf.h"

#include <QImageWriter>
#include <QSaveFile>

namespace DiagrammAusgabe {

namespace {

bool seite(QWidget *parent, const QString &titel, const Bild &bild, bool pdfExport)
{
    AusgabeLauf::Auftrag auftrag;
    auftrag.titel = titel;
    auftrag.pdfExport = pdfExport;
    auftrag.ohneRaender = true; // the chart fills the page
    auto lauf = AusgabeLauf::Starte(parent, auftrag);
    if (!lauf)
        return false;
    lauf->BeginneSeite(1);
    Zeichenflaeche &f = lauf->Flaeche();
    f.Bild(bild(), 0, 0, double(f.Breite()), double(f.Hoehe()));
    return lauf->Beende();
}

} // namespace

bool Drucken(QWidget *parent, const QString &titel, const Bild &bild)
{
    return seite(parent, titel, bild, false);
}

bool DruckePDF(QWidget *parent, const QString &titel, const Bild &bild)
{
    return seite(parent, titel, bild, true);
}

bool SchreibePNG(const QImage &bild, const QString &datei)
{
    QSaveFile f(datei);
    bool ok = !bild.isNull() && f.open(QIODevice::WriteOnly);
    if (ok) {
        // Named explicitly: the file name need not end in ".png".
        QImageWriter w(&f, QByteArrayLiteral("png"));
        ok = w.write(bild) && Datei::Festschreiben(f);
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
    FileTypes::Initialize();
    const FileTypes::FileType *png = FileTypes::BildPng();
    const QString datei
        = Hooks::SaveFile(QString(), QString(), StringUtils::BereinigeDateiname(titel),
                          png ? png->Filter() : QString());
    if (datei.isEmpty())
        return false;
    return SchreibePNG(bild(), datei);
}

} // namespace DiagrammAusgabe
