#include "SyncTestBasis.h"

#include "core/prefs/ModellFelder.h"
#include "support/JedesFeld.h"

#include <QFile>
#include <QHash>
#include <QImage>

using namespace Synchronisieren;

namespace {

// The committed copy of the row, and the variable that has the test write it anew.
const char *const Datei = GB_QUELLORDNER "/tests/data/sync/modellzeile.txt";
const char *const NeuSchreiben = "GB_AUSGABEN_NEU";

} // namespace

using SyncModellZeileTest = SyncTest;

// A phone reads a model's row by position: the row as it goes out, one field a line with its
// position and column, with a value of its own in every field, is the committed copy. A new
// field, a moved one or another encoding shows as a diff of that file, which is written anew on
// purpose only.
TEST_P(SyncModellZeileTest, ThePhonesRowOfAModelGoesOutFieldByFieldAsCommitted)
{
    const JedesFeld jedes(*fabrik);
    // The phone's fields that no list shows, which JedesFeld leaves empty.
    for (const ModellFelder::Feld &m : ModellFelder::Alle()) {
        if (!m.telefon || m.InListe())
            continue;
        const QString spalte = QString::fromLatin1(m.spalte);
        QVariant wert;
        if (m.art == ModellFelder::Art::Vorgabe)
            wert = fabrik->Vorgabe(s("Test"), s("Vorgabe %1").arg(spalte));
        else if (m.art == ModellFelder::Art::Text)
            wert = s("Text %1 <&> ü").arg(spalte);
        ASSERT_TRUE(wert.isValid()) << m.spalte << ": give the field a value of its kind here";
        db().SQLExecute(s("update Modelle set %1 = ? where ID = ?").arg(spalte),
                        {wert, jedes.modell});
    }
    Beginne("1970-01-01 00:00:00 +0000", true);
    const QStringList zeilen = Zeilen(Befehl(s("GetModelle"), s("<Art>Start</Art>")));
    ASSERT_EQ(zeilen.size(), 1);
    const QStringList felder = zeilen.first().split(Spalte);
    const Tabelle &t = *FindeTabelle(s("Modelle"));
    ASSERT_EQ(felder.size(), t.felder.size());
    ASSERT_EQ(t.anzahlen.last(), t.felder.size());
    // A preset goes out as its ID, which differs from run to run: named by its text.
    QHash<QString, QString> vorgaben;
    for (gb::RowSet rs = db().SQLSelect(s("select ID, Wert from Vorgabewerte")); !rs.AfterLastRow();
         rs.MoveNext())
        vorgaben.insert(rs.Text(s("ID")), rs.Text(s("Wert")));
    QString text;
    for (qsizetype i = 0; i < felder.size(); ++i) {
        QString wert = felder.at(i);
        if (t.felder.at(i).aus == Aus::Bild && !wert.isEmpty() && wert != KeineAenderung) {
            // The encoded bytes are the image library's: the picture by its size.
            const QImage bild = QImage::fromData(QByteArray::fromBase64(wert.toLatin1()));
            wert = s("<picture %1x%2>").arg(bild.width()).arg(bild.height());
        } else if (vorgaben.contains(wert)) {
            wert = s("<preset %1>").arg(vorgaben.value(wert));
        }
        wert.replace(QLatin1Char('\n'), s("\\n"));
        text += s("%1\t%2\t%3\n").arg(i).arg(t.felder.at(i).spalte, wert);
    }
    text = jedes.OhneIDs(text);
    if (qEnvironmentVariableIsSet(NeuSchreiben)) {
        QFile neu(s(Datei));
        ASSERT_TRUE(neu.open(QIODevice::WriteOnly | QIODevice::Truncate));
        neu.write(text.toUtf8());
    }
    QFile f(s(Datei));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Datei;
    // As plain text, which the failure shows line by line with its diff.
    EXPECT_EQ(text.toStdString(), f.readAll().toStdString())
        << "The phone's row of a model changed. A phone of the last version reads the fields by "
           "position and knows only the field counts it had (docs/ARCHITECTURE.md, Adding a "
           "model field). If the change is intended, write the copy anew with "
        << NeuSchreiben
        << "=1 ctest -R ThePhonesRowOfAModel and commit the diff of "
           "tests/data/sync/modellzeile.txt.";
}

INSTANTIATE_BOTH_KINDS(SyncModellZeileTest);
