/*
 * Checks that the pictures load from the resources folder, are kept after the first load and are
 * tried again after a failed one. Programm::SetzeOrdner decides where Bilder looks, so a test can
 * point it to a temporary folder and put in, spoil or remove a file there. SetUp and TearDown
 * empty the cache, because a picture kept from another test would hide what the folder holds.
 */
#include "support/TestUmgebung.h"

#include "framework/Programm.h"
#include "gui/base/Bilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

// The resources folder lies beside the program, one folder above the test programs.
class BilderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Bilder::LeereCache();
        Programm::SetzeOrdner(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("..")));
    }
    void TearDown() override
    {
        Programm::SetzeOrdner(QString());
        Bilder::LeereCache();
    }
};

TEST_F(BilderTest, AllPicturesLoadAndFaceSizesMatchTheirNames)
{
    const QStringList namen = Bilder::Namen();
    ASSERT_EQ(namen.size(), 58);
    // The set drops duplicates, so 58 here means that no name occurs twice.
    ASSERT_EQ(QSet<QString>(namen.begin(), namen.end()).size(), 58);
    for (const QString &name : namen) {
        const QPixmap bild = Bilder::Bild(name);
        ASSERT_FALSE(bild.isNull()) << qPrintable(name);
        if (name.startsWith(QLatin1String("Enabled"))
            || name.startsWith(QLatin1String("Disabled"))) {
            // The size is the rest of the name from its first digit on: Enabled150x20 gives
            // 150x20, which must equal the width and height of the loaded picture.
            const QString masse = name.mid(name.indexOf(QRegularExpression(QStringLiteral("\\d"))));
            EXPECT_EQ(QStringLiteral("%1x%2").arg(bild.width()).arg(bild.height()), masse);
        }
    }
    // The accessors reach the same files.
    EXPECT_EQ(Bilder::KalenderIcon().cacheKey(),
              Bilder::Bild(QStringLiteral("KalenderIcon")).cacheKey());
    EXPECT_EQ(Bilder::Enabled150x20().size(), QSize(150, 20));
}

TEST_F(BilderTest, SecondCallGivesTheSamePictureWithoutReadingTheFileAgain)
{
    QTemporaryDir programm;
    const QString ordner = QDir(programm.path()).filePath(QStringLiteral("Gleisbuch Resources"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString quelle = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("../Gleisbuch Resources/KalenderIcon.png"));
    const QString datei = QDir(ordner).filePath(QStringLiteral("KalenderIcon.png"));
    ASSERT_TRUE(QFile::copy(quelle, datei));
    Programm::SetzeOrdner(programm.path());

    const QPixmap erstes = Bilder::KalenderIcon();
    ASSERT_FALSE(erstes.isNull());
    ASSERT_TRUE(QFile::remove(datei));
    // The file is gone by now, so an equal cacheKey means that the kept picture was handed out; a
    // fresh load would have given a null pixmap.
    EXPECT_EQ(Bilder::KalenderIcon().cacheKey(), erstes.cacheKey());
}

TEST_F(BilderTest, MissingFileGivesNoPictureAndIsTriedAgain)
{
    QTemporaryDir programm;
    Programm::SetzeOrdner(programm.path());
    EXPECT_TRUE(Bilder::KalenderIcon().isNull());
    const QString ordner = QDir(programm.path()).filePath(QStringLiteral("Gleisbuch Resources"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    // Unreadable content is no picture either.
    QFile kaputt(QDir(ordner).filePath(QStringLiteral("KalenderIcon.png")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein PNG");
    kaputt.close();
    EXPECT_TRUE(Bilder::KalenderIcon().isNull());
    // QFile::copy does not overwrite, so the broken file has to go before the real one can take
    // its name.
    ASSERT_TRUE(kaputt.remove());
    ASSERT_TRUE(
        QFile::copy(QDir(QCoreApplication::applicationDirPath())
                        .filePath(QStringLiteral("../Gleisbuch Resources/KalenderIcon.png")),
                    kaputt.fileName()));
    EXPECT_FALSE(Bilder::KalenderIcon().isNull());
}
