/*
 * Registers the known file types and turns them into filter texts for file dialogs. Initialize
 * fills the registry through neu, which stores a type, lists its address and returns it for the
 * pointers behind the accessors. DialogFilter finds types in that list by Name and builds its text
 * from their Anzeige, Muster and Filter. Before Initialize has run, the accessors give nullptr and
 * DialogFilter an empty text.
 */
#include "core/prefs/FileTypes.h"

#include <QCoreApplication>
#include <QList>

#include <deque>

namespace FileTypes {

namespace {

// The objects never move once made: the accessors hand out their addresses.
std::deque<FileType> typen;
// Points into typen in order of registration and owns nothing; DialogFilter searches it.
QList<const FileType *> pAllFileTypes;

const FileType *pTextDatei = nullptr;
const FileType *pBildJpeg = nullptr;
const FileType *pBildP = nullptr;
const FileType *pBildMacpict = nullptr;
const FileType *pBildBmp = nullptr;
const FileType *pBildGif = nullptr;
const FileType *pXMLDatei = nullptr;
const FileType *pHTMLDatei = nullptr;
const FileType *pPDFDatei = nullptr;
const FileType *pBildPng = nullptr;
const FileType *pUntitled = nullptr;

const FileType *neu(const char *name, const char *extensions, const char *macType,
                    const char *macCreator, const char *uti = "")
{
    FileType t;
    t.Name = QString::fromUtf8(name);
    t.Extensions = QString::fromUtf8(extensions);
    t.MacType = QString::fromUtf8(macType);
    t.MacCreator = QString::fromUtf8(macCreator);
    t.UTI = QString::fromUtf8(uti);
    t.Imported = true;
    // Appending to a deque leaves the addresses of its earlier elements valid. A vector could move
    // them as it grows, and the list and the accessors' pointers would then dangle.
    typen.push_back(t);
    pAllFileTypes.append(&typen.back());
    return &typen.back();
}

} // namespace

QStringList FileType::Muster() const
{
    QStringList out;
    // ".jpe;.jpg" gives "*.jpe" and "*.jpg"; empty parts, as from a trailing ";", are skipped.
    for (const QString &ext : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out << QLatin1Char('*') + ext.trimmed();
    return out;
}

QString FileType::Anzeige() const
{
    // Translated apart from Name, which the callers' filter texts name.
    const auto t = [](const char *text, const char *name) {
        return QCoreApplication::translate("FileTypes", text, name);
    };
    if (Name == QLatin1String("TextDatei"))
        return t("Text file", "TextDatei");
    if (Name == QLatin1String("Bild (jpeg)"))
        return t("Picture (jpeg)", "Bild (jpeg)");
    if (Name == QLatin1String("Bild (pict)"))
        return t("Picture (pict)", "Bild (pict)");
    if (Name == QLatin1String("Bild (macpict)"))
        return t("Picture (macpict)", "Bild (macpict)");
    if (Name == QLatin1String("Bild (bmp)"))
        return t("Picture (bmp)", "Bild (bmp)");
    if (Name == QLatin1String("Bild (gif)"))
        return t("Picture (gif)", "Bild (gif)");
    if (Name == QLatin1String("Bild (png)"))
        return t("Picture (png)", "Bild (png)");
    if (Name == QLatin1String("XML-Datei"))
        return t("XML file", "XML-Datei");
    if (Name == QLatin1String("Datenbank"))
        return t("Database", "Datenbank");
    if (Name == QLatin1String("HTML-Datei"))
        return t("HTML file", "HTML-Datei");
    if (Name == QLatin1String("PDF-Datei"))
        return t("PDF file", "PDF-Datei");
    // Types without a translation above, such as "Preference" and "Synchronize", are shown under
    // their fixed name.
    return Name;
}

QString FileType::Filter() const
{
    // For TextDatei, untranslated, this gives "Text file (*.txt)".
    return Anzeige() + QStringLiteral(" (") + Muster().join(QLatin1Char(' ')) + QLatin1Char(')');
}

void Initialize()
{
    // A second run would register every type again and point the accessors at the new copies.
    if (!typen.empty())
        return;
    // The result is dropped here and for "Datenbank": these two have no accessor and are reached
    // by name through DialogFilter.
    neu("Preference", ".Pref", "Pref", "GLBU");
    pTextDatei = neu("TextDatei", ".txt", "TEXT", "ttxt");
    pBildJpeg = neu("Bild (jpeg)", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "????");
    pBildP = neu("Bild (pict)", ".mac;.pict;.pic;.pct", "PICT", "????");
    pBildMacpict = neu("Bild (macpict)", ".pict", "PICT", "????");
    pBildBmp = neu("Bild (bmp)", ".bmp", "BMPf", "????");
    pBildGif = neu("Bild (gif)", ".gif", "GIFf", "????");
    pXMLDatei = neu("XML-Datei", ".xml", "TEXT", "????");
    neu("Datenbank", ".rsd", "RSdb", "GLBU");
    pHTMLDatei = neu("HTML-Datei", ".html", "HTML", "????");
    pPDFDatei = neu("PDF-Datei", ".pdf", "PDF ", "????");
    pBildPng = neu("Bild (png)", ".png", "PNGf", "ogle", "public.png");
    pUntitled = neu("Synchronize", ".mml", "MML", "");
}

const FileType *TextDatei()
{
    return pTextDatei;
}
const FileType *BildJpeg()
{
    return pBildJpeg;
}
const FileType *BildP()
{
    return pBildP;
}
const FileType *BildMacpict()
{
    return pBildMacpict;
}
const FileType *BildBmp()
{
    return pBildBmp;
}
const FileType *BildGif()
{
    return pBildGif;
}
const FileType *XMLDatei()
{
    return pXMLDatei;
}
const FileType *HTMLDatei()
{
    return pHTMLDatei;
}
const FileType *PDFDatei()
{
    return pPDFDatei;
}
const FileType *BildPng()
{
    return pBildPng;
}
const FileType *Untitled()
{
    return pUntitled;
}

QString DialogFilter(const QString &namen)
{
    QList<const FileType *> gewaehlt;
    for (const QString &name : namen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        for (const FileType *t : std::as_const(pAllFileTypes)) {
            // The name must match exactly, case included, apart from spaces around it. Unknown
            // names are dropped without a message, a repeated one counts once, and the caller's
            // order is kept.
            if (t->Name == name.trimmed() && !gewaehlt.contains(t)) {
                gewaehlt << t;
                break;
            }
        }
    }
    QStringList eintraege;
    // "TextDatei;XML-Datei" gives, untranslated, "Text file, XML file (*.txt *.xml);;Text file
    // (*.txt);;XML file (*.xml)". With a single type this leading entry would only repeat the
    // type's own.
    if (gewaehlt.size() > 1) {
        QStringList namenListe;
        QStringList alle;
        for (const FileType *t : std::as_const(gewaehlt)) {
            namenListe << t->Anzeige();
            for (const QString &m : t->Muster()) {
                // Types can share an extension: "*.pict" belongs to both "Bild (pict)" and "Bild
                // (macpict)" and is listed once in the joint entry.
                if (!alle.contains(m))
                    alle << m;
            }
        }
        eintraege << namenListe.join(QStringLiteral(", ")) + QStringLiteral(" (")
                + alle.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    for (const FileType *t : std::as_const(gewaehlt))
        eintraege << t->Filter();
    // Qt's file dialogs expect ";;" between filter entries; with no type chosen the join gives an
    // empty text.
    return eintraege.join(QStringLiteral(";;"));
}

} // namespace FileTypes
