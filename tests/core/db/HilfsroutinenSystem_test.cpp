#include "support/Dateien.h"
#include "support/TestUmgebung.h"

#include "core/dbbase/HilfsroutinenSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using Dateien::lies;
using Dateien::schreibe;

// The temporary folder of one test: TMPDIR points into a folder of its own.
class TempOrdner
{
public:
    TempOrdner()
        : m_alt(qgetenv("TMPDIR"))
        , m_hatteAlt(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", m_dir.path().toLocal8Bit());
    }
    ~TempOrdner()
    {
        if (m_hatteAlt)
            qputenv("TMPDIR", m_alt);
        else
            qunsetenv("TMPDIR");
    }
    QString pfad(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir m_dir;
    QByteArray m_alt;
    bool m_hatteAlt;
};

} // namespace

TEST(DeleteDownload, RemovesTheLeftOverArchiveAndNeverFollowsALink)
{
    TestUmgebung::Zuruecksetzen();
    QTemporaryDir fremd;
    const QString opfer = fremd.filePath(QStringLiteral("Sammlung.rsd"));
    schreibe(opfer, "Datenbank");

    {
        TempOrdner tmp;
        ASSERT_EQ(QFileInfo(QDir::tempPath()).canonicalFilePath(),
                  QFileInfo(tmp.pfad("")).canonicalFilePath());
        // Nothing there: nothing happens.
        Hilfsroutinen::DeleteDownload();
        EXPECT_TRUE(QDir(QDir::tempPath()).isEmpty());

        schreibe(tmp.pfad("Gleisbuch.zip"), "PK");
        schreibe(tmp.pfad("Andere.zip"), "PK");
        Hilfsroutinen::DeleteDownload();
        EXPECT_FALSE(QFileInfo::exists(tmp.pfad("Gleisbuch.zip")));
        EXPECT_TRUE(QFileInfo::exists(tmp.pfad("Andere.zip")));

        // A link in the shared folder goes, the file it points to stays.
        ASSERT_TRUE(QFile::link(opfer, tmp.pfad("Gleisbuch.zip")));
        Hilfsroutinen::DeleteDownload();
        EXPECT_FALSE(QFileInfo(tmp.pfad("Gleisbuch.zip")).isSymLink());
        EXPECT_EQ(lies(opfer), QByteArray("Datenbank"));

        // A dangling link is cleared away as well.
        ASSERT_TRUE(
            QFile::link(fremd.filePath(QStringLiteral("fehlt")), tmp.pfad("Gleisbuch.zip")));
        Hilfsroutinen::DeleteDownload();
        EXPECT_FALSE(QFileInfo(tmp.pfad("Gleisbuch.zip")).isSymLink());
    }
    EXPECT_EQ(lies(opfer), QByteArray("Datenbank"));
}
