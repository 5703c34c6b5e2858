#include "core/mainlist/ModelleAktionenTestBasis.h"
#include "support/Stoerungen.h"

#include "core/exchange/Export.h"
#include "core/exchange/ExportDB.h"
#include "core/exchange/ExportDatei.h"
#include "core/exchange/ExportHTML.h"
#include "core/exchange/ExportXML.h"
#include "core/mainlist/ListenQuelle.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>

// An export that fails on a nearly full disk leaves nothing of itself behind: no exchange file
// or index page, and no picture, page or hidden file either; what an earlier export wrote into
// the folder stays as it was. Its message names the full disk.

namespace {

// Every file of a folder, hidden ones too, with a digest of its bytes.
QMap<QString, QByteArray> Dateien(const QString &ordner)
{
    QMap<QString, QByteArray> out;
    const QDir d(ordner);
    for (const QString &name :
         d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile f(d.filePath(name));
        f.open(QIODevice::ReadOnly);
        out.insert(name, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5));
    }
    return out;
}

// A picture of noise, which a JPEG cannot make much smaller.
QByteArray Rauschen(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    QRandomGenerator zufall(breite * 7 + hoehe);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y, zufall.generate() | 0xff000000u);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return png;
}

// Eight models with a picture each; the target folders on a small disk of their own.
class ExportVollePlatte : public ModelleAktionenTest
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_ROOT();
        ASSERT_TRUE(platte.Bereit());
        ModelleAktionenTest::SetUp();
        vorEin->SetHTMLVorschauHoehe(60);
        db().InsertRecord(s("ListenAusgabe"),
                          {{s("ID"), ModellFabrik::NeueID()},
                           {s("Nummer"), 1},
                           {s("FeldDeutsch"), s("Bild 1")},
                           {s("FeldEnglisch"), s("Picture 1")},
                           {s("Bereich"), 1},
                           {s("InModellListe"), true},
                           {s("ModellListe"), true},
                           {s("Steckbrief"), true},
                           {s("ExportHTML"), true}});
        for (int i = 0; i < 8; ++i)
            ids << fabrik->Modell({{s("Baureihe"), s("BR %1").arg(i)},
                                   {s("Bild1PNG"), fabrik->Bild(Rauschen(300 + i, 300))}});
    }

    struct Art
    {
        const char *name;
        QString datei;
        std::function<bool(const QString &pfad)> schreibe;
    };
    ListenTabelle Liste() const
    {
        ListenTabelle t({s("Name")});
        for (int i = 0; i < ids.size(); ++i) {
            ListenTabelle::Zeile z;
            z.zellen = {s("x"), ids[i]};
            z.position = i;
            t.Hinzufuegen(std::move(z));
        }
        return t;
    }
    std::vector<Art> Arten()
    {
        return {{"exchange file", s("Export.xml"),
                 [this](const QString &pfad) { return Export::SchreibeXML(db(), pfad, ids); }},
                {"web pages", s("Index.html"), [this](const QString &pfad) {
                     return Export::SchreibeHTML(db(), pfad, Liste());
                 }}};
    }

    // The export commands as the menus run them, the save dialog answered with the name in
    // the folder; the message a failure shows when the disk is full, and when the folder is
    // write-protected.
    struct Befehl
    {
        const char *name;
        QString datei;
        std::function<void()> fuehreAus;
        QString schreibschutz;
    };
    std::vector<Befehl> Befehle()
    {
        return {{"exchange file of a model", s("Modell.xml"),
                 [this] { Export::ExportiereXML(db(), ids.first(), s("Modell")); },
                 Resourcen::ResSchreibschutztOrdner()},
                {"exchange file of a list", s("Liste.xml"),
                 [this] { Export::ExportiereXML(db(), Liste(), s("Liste"), true); },
                 Resourcen::ResSchreibschutztOrdner()},
                {"web pages", s("Index.html"),
                 [this] { Export::ExportiereHTML(db(), Liste(), true); },
                 Resourcen::ResSchreibschutztOrdner()},
                {"text file of a list", s("Liste.txt"),
                 [this] { Export::ExportiereDatei(Liste(), s("Liste"), true); },
                 Resourcen::ResSchreibschutztDatei()},
                {"database", s("Kopie.rsd"), [] { Export::ExportiereDB(); },
                 Resourcen::ResSchreibschutztDatei()}};
    }

    // The open database's file: its bytes, and whether the program still works in it.
    QByteArray Datenbank() const
    {
        QFile f(GlobaleDaten::DatenbankPfad);
        return f.open(QIODevice::ReadOnly)
            ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5)
            : QByteArray();
    }
    void WeiterOffen(const QByteArray &vorher, const QString &pfad)
    {
        EXPECT_EQ(GlobaleDaten::DatenbankPfad, pfad);
        EXPECT_EQ(Datenbank(), vorher);
        ASSERT_TRUE(GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen());
        EXPECT_EQ(
            GlobaleDaten::OffeneDatenbank()->SelectWert(s("select count(*) from Modelle")).toInt(),
            ids.size());
    }

    // The disk filled to its last block: a list's small text file finds no room either.
    void Randvoll()
    {
        platte.Fuelle();
        QFile rest(platte.Pfad(s("rest")));
        ASSERT_TRUE(rest.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (rest.write(block) == block.size()) { }
    }
    void Leere()
    {
        platte.Leere();
        QFile::remove(platte.Pfad(s("rest")));
    }

    Stoerungen::KleinePlatte platte {8 * 1024 * 1024};
    QStringList ids;
};

INSTANTIATE_KIND(ExportVollePlatte, 3);

} // namespace

TEST_P(ExportVollePlatte, AFailedExportLeavesNothingBehindAndAnEarlierOneAsItWas)
{
    for (const Art &art : Arten()) {
        SCOPED_TRACE(art.name);
        const QString neu = platte.Pfad(s("neu-%1").arg(art.name));
        const QString alt = platte.Pfad(s("alt-%1").arg(art.name));
        ASSERT_TRUE(QDir().mkpath(neu));
        ASSERT_TRUE(QDir().mkpath(alt));
        // The export whole, once: what a failed one must leave as it is.
        ASSERT_TRUE(art.schreibe(alt + QLatin1Char('/') + art.datei));
        const QMap<QString, QByteArray> vorher = Dateien(alt);
        qint64 groesse = 0;
        for (const QFileInfo &f : QDir(alt).entryInfoList(QDir::Files))
            groesse += f.size();
        ASSERT_GT(vorher.size(), 8);
        ASSERT_GT(groesse, 400 * 1024);

        // Room for part of it: some pictures fit, the rest does not.
        platte.Fuelle(groesse / 2);
        EXPECT_FALSE(art.schreibe(neu + QLatin1Char('/') + art.datei));
        EXPECT_TRUE(Dateien(neu).isEmpty())
            << QStringList(Dateien(neu).keys()).join(s(", ")).toStdString();
        EXPECT_FALSE(art.schreibe(alt + QLatin1Char('/') + art.datei));
        EXPECT_EQ(Dateien(alt), vorher);

        platte.Leere();
        ASSERT_TRUE(art.schreibe(neu + QLatin1Char('/') + art.datei));
        EXPECT_EQ(Dateien(neu).keys(), vorher.keys());
    }
}

TEST_P(ExportVollePlatte, AnExportThatFindsTheDiskFullSaysSo)
{
    QTemporaryDir schutzOrdner(s("/var/tmp/gleisbuch-export-XXXXXX"));
    ASSERT_TRUE(schutzOrdner.isValid());
    const TestUmgebung::Protokoll &g = TestUmgebung::Gesehen();
    const QString datenbank = GlobaleDaten::DatenbankPfad;
    const QByteArray inhalt = Datenbank();
    for (const Befehl &b : Befehle()) {
        SCOPED_TRACE(b.name);
        const QString ordner = platte.Pfad(s("voll-%1").arg(b.name));
        ASSERT_TRUE(QDir().mkpath(ordner));

        Randvoll();
        TestUmgebung::AntworteDatei(ordner + QLatin1Char('/') + b.datei);
        const qsizetype vorher = g.meldungen.size();
        b.fuehreAus();
        ASSERT_EQ(g.meldungen.size(), vorher + 1);
        EXPECT_EQ(g.meldungen.last(), ExportFehler::ResVoll());
        EXPECT_TRUE(Dateien(ordner).isEmpty())
            << QStringList(Dateien(ordner).keys()).join(s(", ")).toStdString();
        Leere();

        // A folder that cannot be written is still told as such.
        const QString geschuetzt = schutzOrdner.filePath(QString::fromUtf8(b.name));
        ASSERT_TRUE(QDir().mkpath(geschuetzt));
        Stoerungen::Unveraenderlich sperre(geschuetzt);
        ASSERT_TRUE(sperre.Gesetzt());
        TestUmgebung::AntworteDatei(geschuetzt + QLatin1Char('/') + b.datei);
        b.fuehreAus();
        ASSERT_EQ(g.meldungen.size(), vorher + 2);
        EXPECT_EQ(g.meldungen.last(), b.schreibschutz);
        EXPECT_TRUE(Dateien(geschuetzt).isEmpty());
        WeiterOffen(inhalt, datenbank);
    }
    // The connection the database export opened goes before the database's folder does.
    frisch->AlsGlobale();
}

// A copy of the database that only part of fits: neither the part nor a hidden file stays on
// the disk, a copy made earlier under the chosen name stays as it was, and the program goes on
// in its database, unchanged.
TEST_P(ExportVollePlatte, ADatabaseCopyThatDoesNotFitLeavesTheEarlierCopyAndTheDatabase)
{
    const QString datenbank = GlobaleDaten::DatenbankPfad;
    const QByteArray inhalt = Datenbank();
    const qint64 groesse = QFileInfo(datenbank).size();
    ASSERT_GT(groesse, 1024 * 1024);
    const QString ordner = platte.Pfad(s("kopien"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString ziel = ordner + s("/Kopie.rsd");
    QFile alt(ziel);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("an earlier copy");
    alt.close();
    const QMap<QString, QByteArray> frueher = Dateien(ordner);

    platte.Fuelle(groesse / 2);
    TestUmgebung::AntworteDatei(ziel);
    Export::ExportiereDB();
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {ExportFehler::ResVoll()});
    EXPECT_EQ(Dateien(ordner), frueher)
        << QStringList(Dateien(ordner).keys()).join(s(", ")).toStdString();
    WeiterOffen(inhalt, datenbank);

    // With room again the copy is made whole under the chosen name.
    platte.Leere();
    TestUmgebung::AntworteDatei(ziel);
    Export::ExportiereDB();
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_EQ(Dateien(ordner).keys(), frueher.keys());
    {
        const gb::DatenbankPtr kopie = gb::Datenbank::OeffneSQLite(ziel, false);
        EXPECT_EQ(kopie->SelectWert(s("select count(*) from Modelle")).toInt(), ids.size());
        kopie->Close();
    }
    WeiterOffen(inhalt, datenbank);
    frisch->AlsGlobale();
}
