/*
 * Builds a filled collection database for tests and counts what such a file, or one put together
 * again from a damaged one, holds. Fuelle writes the models first, then their entries and
 * pictures, then the large values that must lie at the end, and notes in the returned Inhalt which
 * models got what. Zaehle reduces a database to four figures that can be compared. AusDump feeds
 * the output of one sqlite3 process into a second and ends in the same Zaehle.
 */
#include "support/Sammlung.h"

#include "core/opening/DBAktualisierenPruefung.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "support/Foto.h"
#include "support/ModellFabrik.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <optional>

#include <gtest/gtest.h>

namespace Sammlung {

namespace {

// The records of a model beyond its history: a life-log entry, decoder functions, a document
// and a train member, the n-th model's.
void weitere(ModellFabrik &f, const QString &id, int n)
{
    gb::DatabaseRow leben = {{QStringLiteral("Einsatz"), QStringLiteral("Bw %1").arg(n)},
                             {QStringLiteral("Textfeld"), QString(300, QLatin1Char('l'))}};
    // Models 5, 15, 25 and so on, the same ones that Fuelle gives a Bild1. The picture must join
    // the list before Leben is called, being a column of that entry.
    if (n % 10 == 5)
        leben.append({QStringLiteral("BildJPEG"), f.Bild(Foto::KameraJpeg(QSize(200, 150), n))});
    f.Leben(id, leben);
    for (int k = 0; k < 2; ++k)
        f.Funktion(id,
                   {{QStringLiteral("Funktion"), QStringLiteral("F%1").arg(k)},
                    {QStringLiteral("Nummer"), QString::number(k)},
                    {QStringLiteral("Wert"), QStringLiteral("Licht %1").arg(n)}});
    f.Doku(id,
           {{QStringLiteral("Titel"), QStringLiteral("Manual %1").arg(n)},
            {QStringLiteral("Textfeld"), QString(200, QLatin1Char('d'))}});
    if (n % 4 == 0)
        f.Zug(id,
              {{QStringLiteral("Titel"), QStringLiteral("Zug %1").arg(n / 4)},
               {QStringLiteral("Zug"), QStringLiteral("IC %1").arg(n / 4)},
               {QStringLiteral("WagenNr"), QString::number(n)}});
}

} // namespace

Inhalt Fuelle(const QString &pfad, int anzahl, bool jedeTabelle)
{
    Inhalt inhalt;
    {
        // The inner block ends the life of the connection, the factory and the transaction before
        // the version check is given the path.
        gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(pfad, false);
        ModellFabrik f(*d);
        inhalt.ids = f.VieleModelle(anzahl);
        gb::Transaktion tx(*d);
        // The first two pictures in both formats, each as long as the other's in its format, and
        // large enough for a JPEG to fill pages of its own.
        std::optional<Hilfsroutinen::BildKodiert> gleich[2];
        for (int k = 0; k < 2; ++k)
            gleich[k]
                = Hilfsroutinen::KodiereBild(Foto::Kamera(QSize(1024, 768), 5 + 10 * k), true);
        // A failed expectation does not end the function, so the condition below keeps an empty
        // optional from being dereferenced. A model whose picture is missing takes the small JPEG
        // instead and stays out of gleichLang.
        EXPECT_TRUE(gleich[0] && gleich[1]);
        if (gleich[0] && gleich[1]) {
            // The target lies 64 bytes beyond the longer of the two, so both are lengthened. With
            // 5000 and 5200 bytes, each ends at 5264.
            const qsizetype png = std::max(gleich[0]->png.size(), gleich[1]->png.size()) + 64;
            const qsizetype jpeg = std::max(gleich[0]->jpeg.size(), gleich[1]->jpeg.size()) + 64;
            for (auto &g : gleich) {
                g->png = Foto::AufLaenge(g->png, png);
                g->jpeg = Foto::AufLaenge(g->jpeg, jpeg);
            }
        }
        for (int i = 0; i < inhalt.ids.size(); ++i) {
            const QString &id = inhalt.ids.at(i);
            const QString eintrag
                = f.Historie(id,
                             {{QStringLiteral("Titel"), QStringLiteral("Revision %1").arg(i)},
                              {QStringLiteral("Textfeld"), QString(300, QLatin1Char('h'))}});
            if (i % 3 == 0)
                for (int t = 0; t < 2; ++t)
                    f.Ersatzteil(eintrag,
                                 {{QStringLiteral("ArtikelNummer"),
                                   QStringLiteral("E-%1-%2").arg(i).arg(t)}});
            // The order of the tests matters: i / 10 < 2 keeps the index within the array of two.
            // Model 5 takes entry 0, model 15 entry 1; model 25 gives 2 and goes to the next
            // branch.
            if (i % 10 == 5 && i / 10 < 2 && gleich[i / 10]) {
                d->SQLExecute(
                    QStringLiteral("UPDATE Modelle SET Bild1PNG = ?, Bild1JPEG = ? WHERE ID = ?"),
                    {f.Bild(gleich[i / 10]->png), f.Bild(gleich[i / 10]->jpeg), id});
                inhalt.mitBild << id;
                inhalt.gleichLang << id;
            } else if (i % 10 == 5) {
                d->SQLExecute(QStringLiteral("UPDATE Modelle SET Bild1JPEG = ? WHERE ID = ?"),
                              {f.Bild(Foto::KameraJpeg(QSize(320, 240), i)), id});
                inhalt.mitBild << id;
            }
            if (jedeTabelle)
                weitere(f, id, i);
        }
        // Stored last, the second picture's pages are the file's last pages of large values.
        inhalt.zweiBilder = inhalt.ids.at(inhalt.ids.size() / 2);
        for (const char *spalte : {"Bild1JPEG", "Bild2JPEG"})
            d->SQLExecute(
                QStringLiteral("UPDATE Modelle SET %1 = ? WHERE ID = ?").arg(QLatin1String(spalte)),
                {f.Bild(Foto::KameraJpeg(QSize(1600, 1200), int(qstrlen(spalte)))),
                 inhalt.zweiBilder});
        // At 200 models the middle one is index 100, which the branches for i % 10 == 5 pass over,
        // so it enters mitBild just once, here.
        inhalt.mitBild << inhalt.zweiBilder;
        if (jedeTabelle) {
            inhalt.langeNotiz = inhalt.ids.first();
            QString notiz;
            for (int z = 0; notiz.size() < 100'000; ++z)
                notiz += QStringLiteral("Line %1 of the note on this model.\n").arg(z);
            d->SQLExecute(QStringLiteral("UPDATE Modelle SET NotizPlain = ? WHERE ID = ?"),
                          {notiz, inhalt.langeNotiz});
        }
        EXPECT_TRUE(tx.Commit());
        d->Close();
    }
    EXPECT_TRUE(DBAktualisieren::Versionspruefung(pfad));
    return inhalt;
}

Zahlen Zaehle(gb::Datenbank &db)
{
    const auto zahl = [&](const QString &sql) { return db.SelectWert(sql).toLongLong(); };
    Zahlen z;
    z.modelle = zahl(QStringLiteral("SELECT count(*) FROM Modelle"));
    z.eintraege = zahl(QStringLiteral("SELECT count(*) FROM Historie"));
    z.ersatzteile = zahl(QStringLiteral("SELECT count(*) FROM ErsatzTeile"));
    // A picture counts when its bytes end as those of its format do: the shell hands on a
    // picture whose last page is damaged as it reads it.
    const auto ganz = [](const QByteArray &b, bool png) {
        return b.endsWith(png ? QByteArray::fromHex("0000000049454e44ae426082")
                              : QByteArray::fromHex("ffd9"));
    };
    const auto bilder = [&](const QString &tabelle, const QString &bild) {
        // The two-argument arg fills %1 and each %2 in a single pass. A row with only one format
        // yields an empty byte array for the other.
        gb::RowSet rs = db.SQLSelect(QStringLiteral("SELECT %2PNG, %2JPEG FROM %1 WHERE %2PNG IS "
                                                    "NOT NULL OR %2JPEG IS NOT NULL")
                                         .arg(tabelle, bild));
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            const QByteArray png = rs.Value(0).toByteArray();
            const QByteArray jpeg = rs.Value(1).toByteArray();
            // PNG and JPEG in one row are two forms of the same picture: either one being whole is
            // enough, and both together still add one.
            if ((!png.isEmpty() && ganz(png, true)) || (!jpeg.isEmpty() && ganz(jpeg, false)))
                ++z.bilder;
        }
        rs.Close();
    };
    for (int n = 1; n <= 4; ++n)
        bilder(QStringLiteral("Modelle"), QStringLiteral("Bild%1").arg(n));
    bilder(QStringLiteral("Lebenslauf"), QStringLiteral("Bild"));
    bilder(QStringLiteral("Dokumente"), QStringLiteral("Bild"));
    return z;
}

Zahlen Zaehle(const QString &pfad)
{
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
    const Zahlen z = Zaehle(*db);
    db->Close();
    return z;
}

Zahlen AusDump(const QString &pfad, const QString &ordner)
{
    QProcess dump;
    dump.start(QStringLiteral("sqlite3"), {pfad, QStringLiteral(".dump")});
    // False covers a shell that could not start as well as one still running after two minutes.
    // The exit code of a finished dump is not looked at, so what it wrote before an error is still
    // used.
    if (!dump.waitForFinished(120'000)) {
        ADD_FAILURE() << "sqlite3 .dump did not run: " << dump.errorString().toStdString();
        return {};
    }
    QByteArray sql = dump.readAllStandardOutput();
    // The shell ends a dump that met damage by undoing it.
    sql.replace("ROLLBACK; -- due to errors", "COMMIT;");
    const QString ziel = QDir(ordner).filePath(QStringLiteral("dump.rsd"));
    // A file left from an earlier call would be opened and added to, not replaced, and its rows
    // would mix with the new ones.
    QFile::remove(ziel);
    QProcess lesen;
    lesen.start(QStringLiteral("sqlite3"), {ziel});
    if (!lesen.waitForStarted(10'000)) {
        ADD_FAILURE() << "sqlite3 did not start: " << lesen.errorString().toStdString();
        return {};
    }
    lesen.write(sql);
    // The shell reads statements until its input ends. With the channel left open it would keep
    // waiting, and the wait below would run its full two minutes.
    lesen.closeWriteChannel();
    EXPECT_TRUE(lesen.waitForFinished(120'000));
    EXPECT_EQ(lesen.exitCode(), 0) << lesen.readAllStandardError().toStdString();
    const Zahlen z = Zaehle(ziel);
    QFile::remove(ziel);
    return z;
}

} // namespace Sammlung
