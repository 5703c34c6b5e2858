/*
 * Runs the document actions against a fresh database and reads each result back from the Dokumente
 * row, not from what the call reports alone. The fixture takes its database, clock, model factory
 * and temporary folder from ModelleAktionenTest and adds a reader for one column and a maker of
 * small files. The tests cover storing the kinds of document, editing them, moving a folder and
 * deciding which files may be opened. A last test, on PostgreSQL alone, puts a second connection's
 * uncommitted delete in the way of a write and follows the order in which the two finish.
 */
#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/modeleditor/Dokumente.h"
#include "core/util/StringUtils.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <future>
#include <thread>

class DokumenteTest : public ModelleAktionenTest
{
protected:
    // NULL and the empty string both come back as an empty text here, so a comparison with
    // QString() shows that nothing is stored but not which of the two it is.
    QString Text(const QString &id, const char *spalte)
    {
        return Roh(s("Dokumente"), id, s(spalte)).toString();
    }
    // Creates missing parent folders first, because opening a file for writing does not. The
    // single byte makes it a real, non-empty file; without rechte it keeps the default
    // permissions.
    QString Datei(const QString &rel, QFileDevice::Permissions rechte = {})
    {
        const QString pfad = ordner.filePath(rel);
        QDir().mkpath(QFileInfo(pfad).path());
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        // setPermissions replaces the whole set, so ReadOwner | ExeOwner takes away write access
        // too. That is why the content is written and the file closed before this point.
        if (rechte)
            f.setPermissions(rechte);
        return pfad;
    }
};

TEST_P(DokumenteTest, EachKindWritesItsColumns)
{
    const QString m = fabrik->Modell();
    const QString url
        = Dokumente::FuegeURLEin(db(), m, s("Seite"), s("Text"), s("https://x.example/a"));
    EXPECT_EQ(Text(url, "Art"), s("1"));
    EXPECT_EQ(Text(url, "URL"), s("https://x.example/a"));
    EXPECT_EQ(Text(url, "DateiPfadAbs"), QString());

    // The path has a space in the folder and a space and brackets in the name, the characters that
    // tell the plain path from the shell form. The shell form puts a backslash before each of
    // them, and ShellPathKorrektur has to lead back to exactly this path.
    const QString pfad = s("/daten/Mein Ordner/plan (1).pdf");
    const QString datei = Dokumente::FuegeDateiEin(db(), m, pfad);
    EXPECT_EQ(Text(datei, "Titel"), s("plan (1).pdf"));
    EXPECT_EQ(Text(datei, "Textfeld"), pfad);
    EXPECT_EQ(Text(datei, "DateiPfadAbs"), pfad);
    EXPECT_EQ(Text(datei, "DateiPfadShell"), s("/daten/Mein\\ Ordner/plan\\ \\(1\\).pdf"));
    EXPECT_EQ(StringUtils::ShellPathKorrektur(Text(datei, "DateiPfadShell")), pfad);

    // Line breaks are taken out, not turned into spaces: "Titel\nzwei" is stored as "Titelzwei".
    // The styled text loses its break as well, while its RTF commands stay.
    const QString notiz = Dokumente::FuegeNotizEin(db(), m, s("Titel\nzwei"), s("eins\nzwei"),
                                                   s("{\\rtf1\\par\nx}"));
    EXPECT_EQ(Text(notiz, "Art"), s("4"));
    EXPECT_EQ(Text(notiz, "Titel"), s("Titelzwei"));
    EXPECT_EQ(Text(notiz, "Textfeld"), s("einszwei"));
    EXPECT_EQ(Text(notiz, "TextStyled"), s("{\\rtf1\\parx}"));

    QImage bild(5, 4, QImage::Format_RGB32);
    bild.fill(Qt::green);
    const std::optional<Hilfsroutinen::BildKodiert> kodiert
        = Hilfsroutinen::KodiereBild(bild, Hilfsroutinen::MitPNG(db()));
    ASSERT_TRUE(kodiert);
    const QString b = Dokumente::FuegeBildEin(db(), m, s("/bilder/lok.png"), *kodiert);
    EXPECT_EQ(Text(b, "Art"), s("3"));
    EXPECT_EQ(Text(b, "Titel"), s("lok.png"));
    EXPECT_FALSE(Gespeichert(s("Dokumente"), b, s("BildPNG")).isEmpty());
}

TEST_P(DokumenteTest, AnEditIsStoredForTheRowEdited)
{
    const QString m = fabrik->Modell();
    const QString a = Dokumente::FuegeURLEin(db(), m, s("A"), s("a"), s("http://a.example/"));
    const QString b = Dokumente::FuegeURLEin(db(), m, s("B"), s("b"), s("http://b.example/"));
    EXPECT_TRUE(Dokumente::Aendere(db(), b, s("B2"), s("b2"), s("{r}")));
    EXPECT_EQ(Text(a, "Titel"), s("A"));
    EXPECT_EQ(Text(b, "Titel"), s("B2"));
    EXPECT_EQ(Text(b, "TextStyled"), s("{r}"));
    // No row has this ID. The result has to be false, since an update that matches no row is no
    // error to the database and would otherwise pass for a stored edit.
    EXPECT_FALSE(Dokumente::Aendere(db(), s("404"), s("x"), s("y"), s("z")));
    EXPECT_TRUE(Dokumente::SetzePfade(db(), a, s("A"), s("a"), s("/neu/x.pdf"), s("/neu/x.pdf")));
    EXPECT_EQ(Text(a, "DateiPfadAbs"), s("/neu/x.pdf"));
    EXPECT_EQ(Text(a, "TextStyled"), QString());
}

TEST_P(DokumenteTest, ANewFolderReplacesOnlyTheLeadingOldOneOnce)
{
    const QString m = fabrik->Modell();
    const QString anderes = fabrik->Modell();
    const QString d1 = Dokumente::FuegeDateiEin(db(), m, s("/alt/a/plan.pdf"));
    const QString d2 = Dokumente::FuegeDateiEin(db(), anderes, s("/alt/a/unter/bild.jpg"));
    const QString d3 = Dokumente::FuegeDateiEin(db(), m, s("/alt/ab/plan.pdf")); // a sibling
    const QString d4 = Dokumente::FuegeDateiEin(db(), m, s("/x/alt/a/plan.pdf")); // not leading
    const QString url = Dokumente::FuegeURLEin(db(), m, s("u"), s("u"), s("http://u.example/"));
    // The folder change is worked out from the two file paths: /alt/a becomes /neu ort. It covers
    // the whole table, so d2 of the other model moves too and keeps its subfolder. /alt/ab starts
    // with the same characters but is a different folder, which leaves two rows moved.
    EXPECT_EQ(Dokumente::UebertrageOrdner(db(), s("/alt/a/plan.pdf"), s("/neu ort/plan.pdf")), 2);
    EXPECT_EQ(Text(d1, "DateiPfadAbs"), s("/neu ort/plan.pdf"));
    EXPECT_EQ(Text(d1, "DateiPfadShell"), s("/neu\\ ort/plan.pdf"));
    EXPECT_EQ(Text(d2, "DateiPfadAbs"), s("/neu ort/unter/bild.jpg"));
    EXPECT_EQ(Text(d3, "DateiPfadAbs"), s("/alt/ab/plan.pdf"));
    EXPECT_EQ(Text(d4, "DateiPfadAbs"), s("/x/alt/a/plan.pdf"));
    EXPECT_EQ(Text(url, "DateiPfadAbs"), QString());

    // A new folder inside the old one: what lies there already is not moved a second time.
    const QString e1 = Dokumente::FuegeDateiEin(db(), m, s("/b/plan.pdf"));
    const QString e2 = Dokumente::FuegeDateiEin(db(), m, s("/b/sub/plan.pdf"));
    const QString e3 = Dokumente::FuegeDateiEin(db(), m, s("/b/anderes.pdf"));
    // The old folder is /b and the new one /b/sub. e1 and e3 move, which makes two; e2 already
    // lies in the new folder and must not end up as /b/sub/sub/plan.pdf.
    EXPECT_EQ(Dokumente::UebertrageOrdner(db(), s("/b/plan.pdf"), s("/b/sub/plan.pdf")), 2);
    EXPECT_EQ(Text(e1, "DateiPfadAbs"), s("/b/sub/plan.pdf"));
    EXPECT_EQ(Text(e2, "DateiPfadAbs"), s("/b/sub/plan.pdf"));
    EXPECT_EQ(Text(e3, "DateiPfadAbs"), s("/b/sub/anderes.pdf"));
}

TEST_P(DokumenteTest, OnlyOrdinaryFilesAreOpened)
{
    ASSERT_TRUE(ordner.isValid());
    EXPECT_TRUE(Dokumente::IstOeffenbar(Datei(s("plan.pdf"))));
    // The execute permission alone rules this file out. The .desktop file below has no such
    // permission and is refused for its name; a folder, a missing file and an empty path are
    // refused as well.
    EXPECT_FALSE(Dokumente::IstOeffenbar(
        Datei(s("start.sh"), QFileDevice::ReadOwner | QFileDevice::ExeOwner)));
    EXPECT_FALSE(Dokumente::IstOeffenbar(Datei(s("prog.desktop"))));
    EXPECT_FALSE(Dokumente::IstOeffenbar(ordner.path()));
    EXPECT_FALSE(Dokumente::IstOeffenbar(ordner.filePath(s("fehlt.pdf"))));
    EXPECT_FALSE(Dokumente::IstOeffenbar(QString()));
    EXPECT_EQ(Dokumente::DateiPfad(s("/a\\ b/c\\(1\\).pdf")), s("/a b/c(1).pdf"));
}

INSTANTIATE_BOTH_KINDS(DokumenteTest);

// On a server the other desktop's delete is still under way when a write here begins: the
// write waits for it and then finds the row gone, instead of an update that touched nothing
// counting as written.
class DokumenteServerTest : public DokumenteTest
{
};

TEST_P(DokumenteServerTest, ADocumentDeletedWhileItsWriteWaitsIsFoundMissing)
{
    const QString m = fabrik->Modell();
    const QString d = Dokumente::FuegeDateiEin(db(), m, s("/alt/plan.pdf"));
    std::promise<void> geloescht;
    std::atomic<bool> fertig {false};
    QString fehler;
    std::thread andere([&] {
        // A promise takes one value only, and a second set_value throws an exception the handler
        // below does not catch. The flag lets the handler release the waiting test if the delete
        // failed, without setting the value twice.
        bool gemeldet = false;
        try {
            gb::DatenbankPtr zweite = frisch->ZweiteVerbindung();
            zweite->Begin();
            zweite->SQLExecute(s("delete from Dokumente where ID = ?"), {d});
            geloescht.set_value();
            gemeldet = true;
            // Committed once this desktop's write waits for the row.
            const auto wartet = [&zweite] {
                // Counts the other sessions of this database that wait for a lock. The test's own
                // write is the one expected there, held up by the row this thread has deleted but
                // not committed.
                return zweite
                           ->SelectWert(s("select count(*) from pg_stat_activity where datname = "
                                          "current_database() and pid <> pg_backend_pid() and "
                                          "wait_event_type = 'Lock'"))
                           .toInt()
                    > 0;
            };
            // fertig ends the loop if the write returned without ever waiting; otherwise the
            // thread would spin for good and the join below would hang.
            while (!fertig && !wartet())
                std::this_thread::yield();
            zweite->Commit();
            zweite->Close();
        } catch (const gb::DBFehler &f) {
            fehler = f.message();
            if (!gemeldet)
                geloescht.set_value();
        }
    });
    // The write may start only once the delete has run and holds the row. Started earlier, it
    // would find the row untouched and succeed.
    geloescht.get_future().wait();
    bool geschrieben = true;
    // An exception must not leave the test while the thread is still joinable, as destroying it
    // then ends the whole process. The error is recorded as a failure and the join still happens.
    try {
        geschrieben = Dokumente::SetzePfade(db(), d, s("plan.pdf"), s("/neu/plan.pdf"),
                                            s("/neu/plan.pdf"), s("/neu/plan.pdf"));
    } catch (const gb::DBFehler &f) {
        ADD_FAILURE() << f.message().toStdString();
    }
    fertig = true;
    andere.join();
    // fehler is written by the other thread, so it is read only after the join.
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    EXPECT_FALSE(geschrieben);
    EXPECT_EQ(db().SelectWert(s("select count(*) from Dokumente where ID = ?"), {d}).toInt(), 0);
}

INSTANTIATE_KIND(DokumenteServerTest, gb::DBTyp::PostgreSQL);
