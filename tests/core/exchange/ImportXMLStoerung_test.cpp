#include "core/mainlist/ModelleAktionenTestBasis.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "support/Stoerungen.h"

#include "core/dbbase/DBStoerung.h"
#include "core/exchange/ImportFelder.h"
#include "core/exchange/ImportVorschau.h"
#include "core/exchange/ImportXML.h"

#include <QCoreApplication>
#include <QFile>

// The exchange file's import when the database cannot take it: a full disk, a server killed in
// the middle. The cause is told once, nothing of the file is kept, and the import runs once the
// fault is mended.

namespace {

// A file of n models, each with a history entry and a text of the given length.
QString Datei(const QString &pfad, int n, int laenge)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("<G><Liste>");
    const QByteArray text(laenge, 'x');
    for (int i = 0; i < n; ++i)
        f.write("<Zeile><Class>K" + QByteArray::number(i) + "</Class><Text>" + text
                + "</Text><History><Zeile><Title>t</Title></Zeile></History></Zeile>");
    f.write("</Liste></G>");
    return pfad;
}

// Whether the message tells the cause once and names no model.
::testing::AssertionResult EinmalGesagt(const ImportXML::Ergebnis &e, gb::Ursache ursache)
{
    const QString grund = DBStoerung::Ursache(ursache);
    if (e.meldung.count(grund) != 1 || !e.fehlgeschlagen.isEmpty() || e.geschrieben != 0)
        return ::testing::AssertionFailure()
            << e.geschrieben << " written, " << e.fehlgeschlagen.size()
            << " models named: " << e.meldung.toStdString();
    return ::testing::AssertionSuccess();
}

// On a small disk of its own, which the case fills.
class ImportVollePlatte : public ModelleAktionenTest
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_ROOT();
        ASSERT_TRUE(platte.Bereit());
        Stoerungen::MitTmpdir(platte.Pfad(), [this] { ModelleAktionenTest::SetUp(); });
        ASSERT_TRUE(frisch->pfad.startsWith(platte.Pfad()));
    }
    Stoerungen::KleinePlatte platte {16 * 1024 * 1024};
};

// On a server of its own, killed while the import writes.
class ImportServerWeg : public Stoerungen::AufEigenemServer<ModelleAktionenTest>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_ROOT();
        ASSERT_TRUE(ServerBereit());
        ModelleAktionenTest::SetUp();
    }
    void TearDown() override
    {
        ServerZurueck();
        ModelleAktionenTest::TearDown();
    }
};

INSTANTIATE_KIND(ImportVollePlatte, 3);
INSTANTIATE_KIND(ImportServerWeg, 5);

} // namespace

TEST_P(ImportVollePlatte, AFullDiskIsToldOnceAndNothingOfTheFileIsKept)
{
    const QString pfad = Datei(ordner.filePath(s("modelle.xml")), 2000, 200);
    const QMap<QString, int> vorher = Bestand();
    platte.Fuelle(256 * 1024);
    const ImportXML::Ergebnis e
        = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), pfad, false, ordner.path());
    EXPECT_TRUE(e.gelesen);
    EXPECT_TRUE(EinmalGesagt(e, gb::Ursache::Voll));
    EXPECT_EQ(Bestand(), vorher);

    // The tabular import alike.
    ImportVorschau::Zuordnung z(ImportFelder::ImportAnzahl, 0);
    z[7 - 1] = 1;
    z[13 - 1] = 2;
    ImportVorschau::Vorschau v = ImportVorschau::Spalten(z);
    QStringList zeilen;
    for (int i = 0; i < 2000; ++i)
        zeilen << s("V %1;%2").arg(i).arg(QString(200, QLatin1Char('n')));
    ImportVorschau::Fuelle(v, zeilen, s(";"));
    const ImportVorschau::Ergebnis tabelle
        = ImportVorschau::Importiere(GlobaleDaten::DB(), v, false, QString());
    EXPECT_FALSE(tabelle.ok);
    EXPECT_EQ(tabelle.meldung.count(DBStoerung::Ursache(gb::Ursache::Voll)), 1)
        << tabelle.meldung.toStdString();
    EXPECT_EQ(Bestand(), vorher);

    platte.Leere();
    const ImportXML::Ergebnis wieder
        = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), pfad, false, ordner.path());
    EXPECT_EQ(wieder.geschrieben, 2000) << wieder.meldung.toStdString();
    EXPECT_TRUE(wieder.meldung.isEmpty()) << wieder.meldung.toStdString();
    EXPECT_EQ(Anzahl(s("Modelle")), vorher.value(s("Modelle")) + 2000);
}

TEST_P(ImportServerWeg, AServerLostInTheMiddleIsToldOnceAndNothingOfTheFileIsKept)
{
    const QString pfad = Datei(ordner.filePath(s("modelle.xml")), 2000, 10);
    const QMap<QString, int> vorher = Bestand();
    int n = 0;
    const ImportXML::Ergebnis e
        = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), pfad, false, ordner.path(), [&](qint64) {
              if (++n == 500)
                  server->Halte();
          });
    EXPECT_TRUE(e.gelesen);
    EXPECT_GE(n, 500);
    EXPECT_TRUE(EinmalGesagt(e, gb::Ursache::Verbindung));

    ASSERT_TRUE(server->SetzeFort()) << server->Log().toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(Bestand(), vorher);
    const ImportXML::Ergebnis wieder
        = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), pfad, false, ordner.path());
    EXPECT_EQ(wieder.geschrieben, 2000) << wieder.meldung.toStdString();
    EXPECT_EQ(Anzahl(s("Modelle")), vorher.value(s("Modelle")) + 2000);
}
