#include "core/dbbase/HilfsroutinenSystem.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/util/StringUtils.h"
#include "framework/Programm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Hilfsroutinen {

void DeleteDownload()
{
    const QString archiv = QDir(QDir::tempPath())
                               .filePath(StringUtils::ErsetzeText(QStringLiteral("Gleisbuch.zip")));
    // The temporary folder is shared with every user: a link placed there is removed itself,
    // never the file it points to.
    const QFileInfo info(archiv);
    if (info.exists() || info.isSymLink())
        QFile::remove(archiv);
}

QString ResourcenPfad()
{
    return QDir(Programm::Ordner()).filePath(StringUtils::GetResourceOrdner());
}

QString DokuPfad()
{
    return QDir(ResourcenPfad()).filePath(GlobaleDaten::DokuDatei());
}

bool GetDokuAvailable()
{
    return QFileInfo(DokuPfad()).isFile();
}

} // namespace Hilfsroutinen
