/*
 * Tests the registry of file types that supplies the filter strings of the file dialogs.
 * Initialize fills it; before that the accessors return null and DialogFilter an empty string.
 * Types are reached by accessor or by fixed name, and a filter turns extensions such as
 * ".jpe;.jpg" into "*.jpe *.jpg" under an English label. The tests after the first call Initialize
 * themselves and so do not depend on one another.
 */
#include "core/prefs/FileTypes.h"

#include <QSet>

#include <gtest/gtest.h>

// First in this file: each test runs in a process of its own under ctest, and this one must
// see the registry before anything filled it.
TEST(FileTypes, AccessorsAreEmptyUntilInitializedThenStable)
{
    EXPECT_EQ(FileTypes::TextDatei(), nullptr);
    EXPECT_EQ(FileTypes::Untitled(), nullptr);
    EXPECT_EQ(FileTypes::DialogFilter(QStringLiteral("Datenbank")), QString());
    FileTypes::Initialize();
    const FileTypes::FileType *text = FileTypes::TextDatei();
    ASSERT_NE(text, nullptr);
    // A second call must keep the existing objects: a pointer taken earlier still has to be the
    // one the accessor returns.
    FileTypes::Initialize();
    EXPECT_EQ(FileTypes::TextDatei(), text);
}

TEST(FileTypes, TheThirteenTypes)
{
    FileTypes::Initialize();
    // The table covers the eleven types checked through an accessor; the two checked by name at
    // the end make it thirteen.
    const struct
    {
        const FileTypes::FileType *typ;
        const char *name, *extensions, *macType, *macCreator, *uti;
    } faelle[] = {
        {FileTypes::TextDatei(), "TextDatei", ".txt", "TEXT", "ttxt", ""},
        {FileTypes::BildJpeg(), "Bild (jpeg)", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "????", ""},
        {FileTypes::BildP(), "Bild (pict)", ".mac;.pict;.pic;.pct", "PICT", "????", ""},
        {FileTypes::BildMacpict(), "Bild (macpict)", ".pict", "PICT", "????", ""},
        {FileTypes::BildBmp(), "Bild (bmp)", ".bmp", "BMPf", "????", ""},
        {FileTypes::BildGif(), "Bild (gif)", ".gif", "GIFf", "????", ""},
        {FileTypes::XMLDatei(), "XML-Datei", ".xml", "TEXT", "????", ""},
        {FileTypes::HTMLDatei(), "HTML-Datei", ".html", "HTML", "????", ""},
        {FileTypes::PDFDatei(), "PDF-Datei", ".pdf", "PDF ", "????", ""},
        {FileTypes::BildPng(), "Bild (png)", ".png", "PNGf", "ogle", "public.png"},
        {FileTypes::Untitled(), "Synchronize", ".mml", "MML", "", ""},
    };
    QSet<const FileTypes::FileType *> gesehen;
    for (const auto &f : faelle) {
        ASSERT_NE(f.typ, nullptr) << f.name;
        // Types may share an extension, as the two pict ones do with ".pict", yet each accessor
        // must return an object of its own.
        EXPECT_FALSE(gesehen.contains(f.typ)) << f.name;
        gesehen.insert(f.typ);
        EXPECT_EQ(f.typ->Name, QString::fromUtf8(f.name));
        EXPECT_EQ(f.typ->Extensions, QString::fromUtf8(f.extensions)) << f.name;
        EXPECT_EQ(f.typ->MacType, QString::fromUtf8(f.macType)) << f.name;
        EXPECT_EQ(f.typ->MacCreator, QString::fromUtf8(f.macCreator)) << f.name;
        EXPECT_EQ(f.typ->UTI, QString::fromUtf8(f.uti)) << f.name;
        EXPECT_TRUE(f.typ->MIMEType.isEmpty()) << f.name;
        EXPECT_TRUE(f.typ->ConformsTo.isEmpty()) << f.name;
        EXPECT_TRUE(f.typ->Imported) << f.name;
    }
    // The other two the dialogs reach by name only.
    EXPECT_TRUE(FileTypes::DialogFilter(QStringLiteral("Preference")).endsWith(" (*.Pref)"));
    EXPECT_TRUE(FileTypes::DialogFilter(QStringLiteral("Datenbank")).endsWith(" (*.rsd)"));
}

TEST(FileTypes, DialogFilters)
{
    FileTypes::Initialize();
    // The callers name the types by their fixed names; the dialogs show English ones.
    EXPECT_EQ(FileTypes::BildPng()->Filter(), QStringLiteral("Picture (png) (*.png)"));
    // A single type gives just its own entry, without a combined one in front.
    EXPECT_EQ(FileTypes::DialogFilter(QStringLiteral("Datenbank")),
              QStringLiteral("Database (*.rsd)"));
    // Several types give a combined entry first, with labels and patterns in the order asked for,
    // then one entry per type, parted by ";;" as Qt's file dialogs expect.
    EXPECT_EQ(FileTypes::DialogFilter(QStringLiteral("Bild (jpeg);Bild (bmp);Bild (png)")),
              QStringLiteral("Picture (jpeg), Picture (bmp), Picture (png) (*.jfif *.jpe *.jpeg "
                             "*.jpg *.bmp *.png);;Picture (jpeg) (*.jfif *.jpe *.jpeg *.jpg);;"
                             "Picture (bmp) (*.bmp);;Picture (png) (*.png)"));
    // Both pict types list ".pict"; the combined entry names it once.
    const QString pict = FileTypes::DialogFilter(QStringLiteral("Bild (pict);Bild (macpict)"));
    // Section 0 is the combined entry; the single entries behind it each list the pattern again
    // and must not be counted.
    EXPECT_EQ(pict.section(QStringLiteral(";;"), 0, 0).count(QStringLiteral("*.pict")), 1);
    // Unknown names are left out; nothing known means all files.
    EXPECT_EQ(FileTypes::DialogFilter(QStringLiteral("Nichts;PDF-Datei")),
              QStringLiteral("PDF file (*.pdf)"));
    EXPECT_EQ(FileTypes::DialogFilter(QStringLiteral("Nichts")), QString());
    EXPECT_EQ(FileTypes::DialogFilter(QString()), QString());
}
