/*
 * Loads the program's pictures by name from PNG files in the resources folder and keeps each
 * loaded one in a hash shared by the whole process. The accessors pass a fixed name to Bild, which
 * asks the hash first and goes to the disk only on a miss. A failed load leaves no trace in the
 * hash, so the file is tried again at the next request. The hash has no lock and QPixmap belongs
 * to the GUI thread, so calls have to come from there.
 */
#include "gui/base/Bilder.h"

#include "core/dbbase/HilfsroutinenSystem.h"

#include <QDir>
#include <QHash>

namespace Bilder {

namespace {
// Built on the first call and the same object from then on. It is returned by reference, so that
// Bild and LeereCache work on one hash and not on copies.
QHash<QString, QPixmap> &cache()
{
    static QHash<QString, QPixmap> c;
    return c;
}
} // namespace

QPixmap Bild(const QString &name)
{
    // constFind only looks. operator[] would add a null picture for an unknown name, and later
    // calls would take that for a loaded one.
    auto it = cache().constFind(name);
    if (it != cache().constEnd())
        return *it;
    QPixmap bild;
    // The suffix is added here, so callers pass the bare name: "MailIcon" becomes MailIcon.png in
    // the resources folder. Letter case counts where the file system tells it apart.
    if (!bild.load(QDir(Hilfsroutinen::ResourcenPfad()).filePath(name + QStringLiteral(".png")),
                   "PNG"))
        return QPixmap();
    // Reached only after a successful load, so the hash holds no null picture and a hit needs no
    // further check.
    cache().insert(name, bild);
    // Copies of a QPixmap share their pixels until one of them is changed, so returning by value
    // is cheap, and painting on the returned picture leaves the stored one as it was.
    return bild;
}

void LeereCache()
{
    // Pictures already handed out stay valid, because each QPixmap holds its own reference to the
    // pixels; only later calls read the files again.
    cache().clear();
}

QStringList Namen()
{
    // Kept by hand beside the accessors, so a new picture needs its name here too. The Schriftzug
    // names other than SchriftzugLin have no accessor below and can be fetched through Bild. The
    // list does not tell whether a file exists.
    return {
        QStringLiteral("KalenderIcon"),     QStringLiteral("KalenderIconDark"),
        QStringLiteral("Linkspfeil"),       QStringLiteral("LinkspfeilDark"),
        QStringLiteral("Rechtspfeil"),      QStringLiteral("RechtspfeilDark"),
        QStringLiteral("LinksPfeilGross"),  QStringLiteral("LinksPfeilGrossDark"),
        QStringLiteral("RechtsPfeilGross"), QStringLiteral("RechtsPfeilGrossDark"),
        QStringLiteral("Hochpfeil"),        QStringLiteral("HochpfeilDark"),
        QStringLiteral("Tiefpfeil"),        QStringLiteral("TiefpfeilDark"),
        QStringLiteral("RechtsMittel"),     QStringLiteral("RechtsMittelDark"),
        QStringLiteral("ErsatzteilBild"),   QStringLiteral("ErsatzteilBildDark"),
        QStringLiteral("MailIcon"),         QStringLiteral("MailIconDark"),
        QStringLiteral("WebIcon"),          QStringLiteral("WebIconDark"),
        QStringLiteral("QrCodeIcon"),       QStringLiteral("QrCodeIconDark"),
        QStringLiteral("Enabled18x18"),     QStringLiteral("Enabled20x20"),
        QStringLiteral("Enabled21x20"),     QStringLiteral("Enabled21x21"),
        QStringLiteral("Enabled22x18"),     QStringLiteral("Enabled22x22"),
        QStringLiteral("Enabled24x24"),     QStringLiteral("Enabled26x18"),
        QStringLiteral("Enabled43x20"),     QStringLiteral("Enabled45x22"),
        QStringLiteral("Enabled50x22"),     QStringLiteral("Enabled80x20"),
        QStringLiteral("Enabled150x20"),    QStringLiteral("Disabled18x18"),
        QStringLiteral("Disabled20x20"),    QStringLiteral("Disabled21x20"),
        QStringLiteral("Disabled21x21"),    QStringLiteral("Disabled22x18"),
        QStringLiteral("Disabled22x22"),    QStringLiteral("Disabled24x24"),
        QStringLiteral("Disabled26x18"),    QStringLiteral("Disabled43x20"),
        QStringLiteral("Disabled45x22"),    QStringLiteral("Disabled50x22"),
        QStringLiteral("Disabled80x20"),    QStringLiteral("Disabled150x20"),
        QStringLiteral("Aboutbild"),        QStringLiteral("SchriftzugLin"),
        QStringLiteral("SchriftzugMac"),    QStringLiteral("SchriftzugMacDark"),
        QStringLiteral("SchriftzugWin"),    QStringLiteral("SchriftzugStore"),
        QStringLiteral("SchriftzugX"),      QStringLiteral("SchriftzugXDark"),
    };
}

QPixmap KalenderIcon()
{
    // The literal must equal the file name without its suffix. A typing error would still compile
    // and show only as a null picture at run time.
    return Bild(QStringLiteral("KalenderIcon"));
}

// The dark twin is a file and a cache entry of its own. There is no fallback to the light picture
// when it fails to load.
QPixmap KalenderIconDark()
{
    return Bild(QStringLiteral("KalenderIconDark"));
}

QPixmap Linkspfeil()
{
    return Bild(QStringLiteral("Linkspfeil"));
}

QPixmap LinkspfeilDark()
{
    return Bild(QStringLiteral("LinkspfeilDark"));
}

QPixmap Rechtspfeil()
{
    return Bild(QStringLiteral("Rechtspfeil"));
}

QPixmap RechtspfeilDark()
{
    return Bild(QStringLiteral("RechtspfeilDark"));
}

QPixmap LinksPfeilGross()
{
    return Bild(QStringLiteral("LinksPfeilGross"));
}

QPixmap LinksPfeilGrossDark()
{
    return Bild(QStringLiteral("LinksPfeilGrossDark"));
}

QPixmap RechtsPfeilGross()
{
    return Bild(QStringLiteral("RechtsPfeilGross"));
}

QPixmap RechtsPfeilGrossDark()
{
    return Bild(QStringLiteral("RechtsPfeilGrossDark"));
}

QPixmap Hochpfeil()
{
    return Bild(QStringLiteral("Hochpfeil"));
}

QPixmap HochpfeilDark()
{
    return Bild(QStringLiteral("HochpfeilDark"));
}

QPixmap Tiefpfeil()
{
    return Bild(QStringLiteral("Tiefpfeil"));
}

QPixmap TiefpfeilDark()
{
    return Bild(QStringLiteral("TiefpfeilDark"));
}

QPixmap RechtsMittel()
{
    return Bild(QStringLiteral("RechtsMittel"));
}

QPixmap RechtsMittelDark()
{
    return Bild(QStringLiteral("RechtsMittelDark"));
}

QPixmap ErsatzteilBild()
{
    return Bild(QStringLiteral("ErsatzteilBild"));
}

QPixmap ErsatzteilBildDark()
{
    return Bild(QStringLiteral("ErsatzteilBildDark"));
}

QPixmap MailIcon()
{
    return Bild(QStringLiteral("MailIcon"));
}

QPixmap MailIconDark()
{
    return Bild(QStringLiteral("MailIconDark"));
}

QPixmap WebIcon()
{
    return Bild(QStringLiteral("WebIcon"));
}

QPixmap WebIconDark()
{
    return Bild(QStringLiteral("WebIconDark"));
}

QPixmap QrCodeIcon()
{
    return Bild(QStringLiteral("QrCodeIcon"));
}

QPixmap QrCodeIconDark()
{
    return Bild(QStringLiteral("QrCodeIconDark"));
}

// The size is part of the name and is not computed: no scaling takes place and no nearest size is
// sought. A button of 23x20 would need its own file, accessor and entry in Namen.
QPixmap Enabled18x18()
{
    return Bild(QStringLiteral("Enabled18x18"));
}

QPixmap Enabled20x20()
{
    return Bild(QStringLiteral("Enabled20x20"));
}

QPixmap Enabled21x20()
{
    return Bild(QStringLiteral("Enabled21x20"));
}

QPixmap Enabled21x21()
{
    return Bild(QStringLiteral("Enabled21x21"));
}

QPixmap Enabled22x18()
{
    return Bild(QStringLiteral("Enabled22x18"));
}

QPixmap Enabled22x22()
{
    return Bild(QStringLiteral("Enabled22x22"));
}

QPixmap Enabled24x24()
{
    return Bild(QStringLiteral("Enabled24x24"));
}

QPixmap Enabled26x18()
{
    return Bild(QStringLiteral("Enabled26x18"));
}

QPixmap Enabled43x20()
{
    return Bild(QStringLiteral("Enabled43x20"));
}

QPixmap Enabled45x22()
{
    return Bild(QStringLiteral("Enabled45x22"));
}

QPixmap Enabled50x22()
{
    return Bild(QStringLiteral("Enabled50x22"));
}

QPixmap Enabled80x20()
{
    return Bild(QStringLiteral("Enabled80x20"));
}

QPixmap Enabled150x20()
{
    return Bild(QStringLiteral("Enabled150x20"));
}

// The disabled faces cover the same sizes as the enabled ones, so a size added to one group needs
// its partner in the other.
QPixmap Disabled18x18()
{
    return Bild(QStringLiteral("Disabled18x18"));
}

QPixmap Disabled20x20()
{
    return Bild(QStringLiteral("Disabled20x20"));
}

QPixmap Disabled21x20()
{
    return Bild(QStringLiteral("Disabled21x20"));
}

QPixmap Disabled21x21()
{
    return Bild(QStringLiteral("Disabled21x21"));
}

QPixmap Disabled22x18()
{
    return Bild(QStringLiteral("Disabled22x18"));
}

QPixmap Disabled22x22()
{
    return Bild(QStringLiteral("Disabled22x22"));
}

QPixmap Disabled24x24()
{
    return Bild(QStringLiteral("Disabled24x24"));
}

QPixmap Disabled26x18()
{
    return Bild(QStringLiteral("Disabled26x18"));
}

QPixmap Disabled43x20()
{
    return Bild(QStringLiteral("Disabled43x20"));
}

QPixmap Disabled45x22()
{
    return Bild(QStringLiteral("Disabled45x22"));
}

QPixmap Disabled50x22()
{
    return Bild(QStringLiteral("Disabled50x22"));
}

QPixmap Disabled80x20()
{
    return Bild(QStringLiteral("Disabled80x20"));
}

QPixmap Disabled150x20()
{
    return Bild(QStringLiteral("Disabled150x20"));
}

QPixmap Aboutbild()
{
    return Bild(QStringLiteral("Aboutbild"));
}

QPixmap SchriftzugLin()
{
    return Bild(QStringLiteral("SchriftzugLin"));
}

} // namespace Bilder
