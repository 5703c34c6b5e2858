#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/exchange/ExportHTML.h"
#include "support/ListenZeilen.h"

#include <QDir>
#include <QFile>

#include <atomic>

#include <dlfcn.h>
#include <unistd.h>

// Every flush to disk this program makes, counted on its way to the C library: the export's
// files are flushed by the real kernel calls, seen here as Qt and the exports make them.
namespace {

std::atomic<int> flushes {0};

template <typename F>
F echt(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto f = echt<int (*)(int)>("fsync");
    ++flushes;
    return f(fd);
}

extern "C" int fdatasync(int fd)
{
    static const auto f = echt<int (*)(int)>("fdatasync");
    ++flushes;
    return f(fd);
}

extern "C" int syncfs(int fd)
{
    static const auto f = echt<int (*)(int)>("syncfs");
    ++flushes;
    return f(fd);
}

namespace {

QString lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class ExportSicherungTest : public ModelleAktionenTest
{
protected:
    // Twenty models with a stored JPEG and a history page each: sixty files and the index.
    void SetUp() override
    {
        ModelleAktionenTest::SetUp();
        if (IsSkipped())
            return;
        int nummer = 0;
        for (const auto &[deutsch, englisch, bereich] :
             {std::tuple {"Bild 1", "Picture 1", 1}, {"Datum (Historie)", "Date (History)", 2}})
            db().InsertRecord(s("ListenAusgabe"), {{s("ID"), ModellFabrik::NeueID()},
                                                   {s("Nummer"), ++nummer},
                                                   {s("FeldDeutsch"), s(deutsch)},
                                                   {s("FeldEnglisch"), s(englisch)},
                                                   {s("Bereich"), bereich},
                                                   {s("ExportHTML"), true}});
        const QByteArray jpeg = BildDaten(Qt::red, "JPEG");
        for (int i = 0; i < 20; ++i) {
            const QString id = fabrik->Modell({{s("Bild1JPEG"), fabrik->Bild(jpeg)}});
            fabrik->Historie(id);
            Anhaengen(liste, {s("x"), id});
            ids << id;
        }
        ziel = ordner.filePath(s("web"));
        QDir().mkpath(ziel);
    }

    // The files of the folder, hidden ones too.
    QStringList Dateien() const
    {
        return QDir(ziel).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    ListenTabelle liste {QStringList {s("Name")}};
    QStringList ids;
    QString ziel;
};

// A flush per file made an export of 10,000 models with pictures take minutes: the pages and
// pictures are flushed together once, and the index page on its own after them.
TEST_P(ExportSicherungTest, PagesAndPicturesAreFlushedOnceNotFileByFile)
{
    flushes = 0;
    ASSERT_TRUE(Export::SchreibeHTML(db(), ziel + s("/Index.html"), liste));
    const int gezaehlt = flushes;
    EXPECT_EQ(Dateien().size(), 61) << Dateien().join(s(" ")).toStdString();
    EXPECT_GE(gezaehlt, 1);
    EXPECT_LE(gezaehlt, 2);
}

// Each file still appears only whole: an older export's files are replaced by the new ones
// and nothing of the writing is left beside them; a page that cannot take its name fails the
// export and leaves the older files as they were.
TEST_P(ExportSicherungTest, AnOlderExportIsReplacedFileByFileAndAFailureKeepsIt)
{
    const QString seite = ziel + s("/History") + ids.front() + s(".html");
    const QString bild = ziel + s("/Picture") + ids.front() + s("1.jpg");
    for (const QString &pfad : {seite, bild}) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    ASSERT_TRUE(Export::SchreibeHTML(db(), ziel + s("/Index.html"), liste));
    EXPECT_EQ(Dateien().size(), 61) << Dateien().join(s(" ")).toStdString();
    EXPECT_TRUE(lies(seite).startsWith(s("<HTML>")));
    EXPECT_EQ(QFile(bild).size(), BildDaten(Qt::red, "JPEG").size());

    // The last model's page has a folder in its place.
    const QString index = lies(ziel + s("/Index.html"));
    ASSERT_TRUE(QFile::remove(ziel + s("/History") + ids.back() + s(".html")));
    ASSERT_TRUE(QDir(ziel).mkdir(s("History") + ids.back() + s(".html")));
    EXPECT_FALSE(Export::SchreibeHTML(db(), ziel + s("/Index.html"), liste));
    EXPECT_EQ(lies(ziel + s("/Index.html")), index);
    EXPECT_TRUE(lies(seite).startsWith(s("<HTML>")));
    EXPECT_EQ(Dateien().size(), 60) << Dateien().join(s(" ")).toStdString();
}

INSTANTIATE_BOTH_KINDS(ExportSicherungTest);

} // namespace
