#include "core/prefs/PrefDatei.h"
#include "core/prefs/Verbindungsdatei.h"
#include "framework/Festschreiben.h"
#include "support/Dateien.h"
#include "support/Stoerungen.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>

// A small file written on a full disk (a tmpfs filled to its last block): the write is refused
// and the file written before stays as it was, never replaced by an empty or cut one.

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// Fills the disk to its last block.
void Randvoll(Stoerungen::KleinePlatte &platte)
{
    platte.Fuelle();
    QFile rest(platte.Pfad(s("rest")));
    ASSERT_TRUE(rest.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (rest.write(block) == block.size()) { }
}

struct Schreiber
{
    const char *name;
    std::function<bool(const QString &pfad, const QByteArray &daten)> schreibe;
};

const Schreiber schreiber[] = {
    {"a saved file",
     [](const QString &pfad, const QByteArray &daten) {
         QSaveFile f(pfad);
         return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size()
             && Datei::Festschreiben(f);
     }},
    {"the connection file",
     [](const QString &pfad, const QByteArray &daten) {
         return Verbindungsdatei::SchreibeDatei(pfad, daten);
     }},
    {"a file of the preference folder", [](const QString &pfad, const QByteArray &daten) {
         PrefDatei::Schreiber w;
         QString grund;
         return w.Vorbereite(pfad, daten, grund) && w.Abschliessen(grund);
     }}};

} // namespace

TEST(VollePlatte, ASmallFileOnAFullDiskIsRefusedAndTheOldOneStays)
{
    SKIP_WITHOUT_ROOT();
    Stoerungen::KleinePlatte platte {1024 * 1024};
    ASSERT_TRUE(platte.Bereit());
    for (const Schreiber &w : schreiber) {
        SCOPED_TRACE(w.name);
        const QString pfad = platte.Pfad(s("%1.txt").arg(QString::fromUtf8(w.name)));
        ASSERT_TRUE(w.schreibe(pfad, "alt\n"));
        Randvoll(platte);
        EXPECT_FALSE(w.schreibe(pfad, "neu und etwas laenger\n"));
        EXPECT_EQ(Dateien::lies(pfad), QByteArray("alt\n"));
        platte.Leere();
        QFile::remove(platte.Pfad(s("rest")));
        EXPECT_TRUE(w.schreibe(pfad, "neu\n"));
        EXPECT_EQ(Dateien::lies(pfad), QByteArray("neu\n"));
    }
}
