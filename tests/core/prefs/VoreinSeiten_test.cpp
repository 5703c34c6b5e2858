/*
 * Covers the rules behind the preference pages, the semaphore settings file and the order of list
 * rows, without opening a window. The page rules are plain functions, tried with tables of input
 * and expected answer. The file cases write through SemaDatei::Schreiber, which works in two
 * steps, Vorbereite and then Abschliessen, and they look at what is left on disk after success,
 * refusal or a missing second step. GlobaleDaten::PrefOrdner is shared by the whole program, so
 * the case that changes it puts it back. The list cases work on vectors of rows in memory.
 */
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/SemaDatei.h"
#include "core/prefs/VoreinListen.h"
#include "core/prefs/VoreinSeiten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace VoreinSeiten;

namespace {

// Decodes UTF-8, which matters for the ö in a user name and for the three bytes of U+2028 used
// below.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// A file that cannot be opened looks like an empty one, so callers compare with content that is
// not empty.
QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT leaves just this helper and the calling test goes on. The file is closed on
// return, so the bytes are on disk before the code under test looks.
void schreibe(const QString &pfad, const QByteArray &text)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Both steps of the file's writer, as the preferences' OK takes them.
bool schreibeWerte(const QString &pfad, const SemaDatei::Werte &w, QString &fehler)
{
    // The writer lives for one call: if Vorbereite refuses, Abschliessen is skipped and fehler
    // keeps the reason of the step that failed.
    SemaDatei::Schreiber schreiber;
    return schreiber.Vorbereite(pfad, w, fehler) && schreiber.Abschliessen(fehler);
}

} // namespace

TEST(VoreinSeitenTest, CorrectionsWhileTyping)
{
    struct Fall
    {
        const char *tausender, *komma, *ergebnis;
    };
    // A separator equal to the decimal sign is dropped, and so is a dot beside a decimal comma.
    // Comma, apostrophe and space stay when the decimal sign differs.
    const Fall trenn[] = {
        {".", ",", ""}, {"'", "'", ""}, {"", "", ""}, {",", ".", ","}, {"'", ",", "'"},
        {" ", ",", " "},
    };
    for (const Fall &f : trenn)
        EXPECT_EQ(TesteTausenderTrenn(s(f.tausender), s(f.komma)), s(f.ergebnis))
            << f.tausender << " / " << f.komma;

    // Digits above 2 are cut to 2. Text that is no digit passes unchanged, so a half-typed entry
    // is not replaced under the user's hands.
    const std::pair<const char *, const char *> stellen[] = {
        {"7", "2"}, {"3", "2"}, {"2", "2"}, {"0", "0"}, {"1", "1"}, {"x", "x"}, {"-", "-"},
        {"", ""},
    };
    for (const auto &[ein, aus] : stellen)
        EXPECT_EQ(KappeNachkommastellen(s(ein)), s(aus)) << ein;
}

TEST(VoreinSeitenTest, PopupRowsForStoredValues)
{
    // Index -1, a popup without a choice, falls back to the first row, and an empty list gives an
    // empty string.
    const QStringList einheiten {s("N"), s("kp"), s("kN"), s("Mp")};
    EXPECT_EQ(PopWert(einheiten, 3), s("Mp"));
    EXPECT_EQ(PopWert(einheiten, -1), s("N"));
    EXPECT_EQ(PopWert({}, -1), QString());

    // Stored values outside the popup's rows (a table changed by other means).
    struct Fall
    {
        qint64 wert, versatz;
        int anzahl, vorgabe, zeile;
    };
    // The row is wert minus versatz if that lies in 0 to anzahl - 1, otherwise vorgabe. So 19 with
    // offset 1 and 19 rows gives the last row 18, while 20 gives 19, one too far, and falls back
    // to 2.
    const Fall faelle[] = {
        {4, 1, 5, 0, 3},  {0, 1, 5, 0, 0},   {6, 1, 5, 0, 0},  {-3, 0, 4, 0, 0},
        {19, 1, 19, 2, 18}, {20, 1, 19, 2, 2}, {33, 0, 34, 0, 33}, {34, 0, 34, 0, 0},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(Zeile(f.wert, f.versatz, f.anzahl, f.vorgabe), f.zeile) << f.wert;

    // The entry "System" is no number and is stored as size 0.
    EXPECT_EQ(GroesseWert(s("System")), 0);
    EXPECT_EQ(GroesseWert(s("12")), 12);
}

TEST(VoreinSeitenTest, RefusalsAtOK)
{
    // Digits alone, with a value from 1 to 65535. Leading zeros are allowed, so "0080" passes, but
    // "0000" is still zero.
    const std::pair<const char *, bool> ports[] = {
        {"8080", true}, {"1", true},     {"65535", true}, {"0080", true}, {"", false},
        {"0", false},   {"0000", false}, {"65536", false}, {"99999", false}, {"80a", false},
        {"-80", false}, {" 80", false},  {"123456", false},
    };
    for (const auto &[port, gut] : ports) {
        EXPECT_EQ(PortGueltig(s(port)), gut) << port;
        Sync sy;
        sy.port = s(port);
        // The page check must agree with PortGueltig; the other fields keep their defaults, so the
        // port alone decides.
        EXPECT_EQ(PruefeSync(sy).isEmpty(), gut) << port;
    }

    Allgemein a;
    // An empty decimal sign is itself refused, as shown below, and would hide the answer for the
    // backup number.
    a.komma = s(",");
    const std::pair<const char *, bool> backups[] = {
        {"10", true}, {"1", true}, {"0", false}, {"", false}, {"-1", false}, {"a", false},
    };
    for (const auto &[text, gut] : backups) {
        a.maxBackup = s(text);
        EXPECT_EQ(PruefeAllgemein(a).isEmpty(), gut) << text;
    }
    // Valid again, so that the cleared decimal sign is the one thing left to refuse.
    a.maxBackup = s("3");
    a.komma.clear();
    EXPECT_EQ(PruefeAllgemein(a), ResKommaLeer());

    Export e;
    // Fractions are allowed here, unlike for the backup number; zero, negative and non-numeric
    // heights are refused.
    const std::pair<const char *, bool> hoehen[] = {
        {"10", true}, {"12.7", true}, {"0", false}, {"", false}, {"-5", false}, {"abc", false},
    };
    for (const auto &[text, gut] : hoehen) {
        e.vorschauHoehe = s(text);
        EXPECT_EQ(PruefeExport(e).isEmpty(), gut) << text;
    }
    // A stored number of backups below 1 shows as 1, so the field never starts refused.
    EXPECT_EQ(MaxBackupText(0), s("1"));
    EXPECT_EQ(MaxBackupText(25), s("25"));
}

TEST(VoreinSeitenTest, BackupFolderThatVanishedIsNotChosen)
{
    QTemporaryDir dir;
    const QString ordner = QDir(dir.path()).filePath(s("Sicherung"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    // A folder is returned as long as it exists. Once it is gone, or if the path is relative, the
    // answer is the empty string, which OrdnerName shows as "...".
    EXPECT_EQ(BackupOrdner(ordner), ordner);
    EXPECT_EQ(OrdnerName(ordner), s("Sicherung"));
    ASSERT_TRUE(QDir(ordner).removeRecursively());
    EXPECT_EQ(BackupOrdner(ordner), QString());
    EXPECT_EQ(BackupOrdner(s("relativ/pfad")), QString());
    EXPECT_EQ(OrdnerName(QString()), s("..."));
}

// ---- The semaphore settings file ----------------------------------------------------------

TEST(SemaDateiTest, SevenLinesEachEnded)
{
    SemaDatei::Werte w;
    w.aktiv = true;
    w.semaOrdner = s("/srv/sema");
    w.datenbankOrdner = s("/srv/daten");
    w.mount = s("mount /srv");
    // An empty value still takes its line. Otherwise the flag after it would move up and be read
    // as the eject command.
    w.eject = QString();
    w.letztAktiv = false;
    w.benutzer = s("Jörg");
    const QByteArray text = SemaDatei::Text(w);
    EXPECT_EQ(text, QByteArray("1\n/srv/sema\n/srv/daten\nmount /srv\n\n0\nJ\xc3\xb6rg\n"));
    EXPECT_EQ(SemaDatei::AusText(text), w);
}

TEST(SemaDateiTest, ReadingForgivesShortAndForeignFiles)
{
    struct Fall
    {
        QByteArray text;
        bool aktiv;
        QString ordner;
        bool letzt;
        QString benutzer;
    };
    // Only a first line of exactly "1" switches the setting on, so "1 " counts as off. Missing
    // lines leave their defaults, CR LF ends are accepted, lines after the seventh are ignored,
    // and the seventh needs no line end.
    const Fall faelle[] = {
        {"1\n/a\n/b\n", true, s("/a"), false, QString()},
        {"1 \n/a\n/b\nm\ne\n1\nx\n", false, s("/a"), true, s("x")},
        {"ja\n", false, QString(), false, QString()},
        {"", false, QString(), false, QString()},
        {"1\r\n/a\r\n\r\n\r\n\r\n1\r\nAnna\r\nmehr\nnoch\n", true, s("/a"), true, s("Anna")},
        {"1\n/a\n/b\nm\ne\n1\nx", true, s("/a"), true, s("x")},
    };
    for (const Fall &f : faelle) {
        const SemaDatei::Werte w = SemaDatei::AusText(f.text);
        EXPECT_EQ(w.aktiv, f.aktiv) << f.text.toStdString();
        EXPECT_EQ(w.semaOrdner, f.ordner) << f.text.toStdString();
        EXPECT_EQ(w.letztAktiv, f.letzt) << f.text.toStdString();
        EXPECT_EQ(w.benutzer, f.benutzer) << f.text.toStdString();
    }

    SemaDatei::Werte w;
    w.benutzer = s("bleibt");
    // A file that cannot be read returns false and leaves the caller's values as they were.
    EXPECT_FALSE(SemaDatei::Lese(s("/nirgends/Gleisbuch.sem"), w));
    EXPECT_EQ(w.benutzer, s("bleibt"));
}

TEST(SemaDateiTest, WrittenForTheOwnerOnly)
{
    QTemporaryDir dir;
    const QString pfad = QDir(dir.path()).filePath(s("Gleisbuch.sem"));
    schreibe(pfad, "0\n");
    // The old file can be read by others, so the case shows that writing narrows the rights
    // instead of carrying over those of the file it replaces.
    ASSERT_TRUE(QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ReadOther));
    SemaDatei::Werte w;
    // The mount command may carry a password, which is why group and others must get no rights.
    w.mount = s("mount -o password=geheim //server/daten /mnt");
    QString fehler;
    ASSERT_TRUE(schreibeWerte(pfad, w, fehler)) << fehler.toStdString();
    const QFileDevice::Permissions p = QFileInfo(pfad).permissions();
    EXPECT_EQ(p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                   | QFileDevice::WriteOther | QFileDevice::ExeOther | QFileDevice::ExeGroup),
              QFileDevice::Permissions());
    EXPECT_TRUE(p & QFileDevice::ReadOwner);
    EXPECT_EQ(inhalt(pfad), SemaDatei::Text(w));
}

TEST(SemaDateiTest, RefusedWritesLeaveTheOldFile)
{
    QTemporaryDir dir;
    const QString pfad = QDir(dir.path()).filePath(s("Gleisbuch.sem"));
    schreibe(pfad, "alt\n");
    QString fehler;

    // A folder with a line end would shift every line after it.
    for (const char *falsch : {"/srv/a\nb", "/srv/a\rb", "/srv/a\xe2\x80\xa8" "b"}) {
        // The values end a line with LF, CR and U+2028. The last literal is split before the b,
        // because b is a hex digit and would be taken into the escape.
        SemaDatei::Werte w;
        w.datenbankOrdner = s(falsch);
        fehler.clear();
        EXPECT_FALSE(schreibeWerte(pfad, w, fehler));
        EXPECT_FALSE(fehler.isEmpty());
        EXPECT_EQ(inhalt(pfad), QByteArray("alt\n"));
    }

    // Prepared but not finished: the old file stays.
    {
        // The inner block destroys the writer before the checks, so they also show that giving up
        // leaves no temporary file in the folder.
        SemaDatei::Schreiber sw;
        ASSERT_TRUE(sw.Vorbereite(pfad, SemaDatei::Werte(), fehler));
    }
    EXPECT_EQ(inhalt(pfad), QByteArray("alt\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {s("Gleisbuch.sem")});

    // A place that cannot hold a file: its folder is a file.
    const QString keinOrdner = QDir(dir.path()).filePath(s("datei"));
    schreibe(keinOrdner, "x");
    const QString darunter = QDir(keinOrdner).filePath(s("Gleisbuch.sem"));
    fehler.clear();
    EXPECT_FALSE(schreibeWerte(darunter, SemaDatei::Werte(), fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(inhalt(keinOrdner), QByteArray("x"));

    // A folder that takes no files, whatever the rights of the user.
    const QString drin = s("/proc/self/Gleisbuch.sem");
    // The process file system takes no new files even from root, for whom permission bits would be
    // no obstacle.
    fehler.clear();
    EXPECT_FALSE(schreibeWerte(drin, SemaDatei::Werte(), fehler));
    EXPECT_TRUE(fehler.contains(QDir::toNativeSeparators(drin))) << fehler.toStdString();
    EXPECT_FALSE(QFileInfo::exists(drin));
}

TEST(SemaDateiTest, NamedAfterTheProgramInThePreferenceFolder)
{
    // Kept for the end, because later tests read the same global. The checks between are EXPECTs
    // and do not return early, so the restoring line is reached.
    const QString vorher = GlobaleDaten::PrefOrdner;
    GlobaleDaten::PrefOrdner = s("/home/x/.config/Gleisbuch");
    EXPECT_EQ(SemaDatei::Pfad(), s("/home/x/.config/Gleisbuch/Gleisbuch.sem"));
    GlobaleDaten::PrefOrdner.clear();
    // Without a folder there is no path at all, rather than a bare file name that would land in
    // the working folder.
    EXPECT_EQ(SemaDatei::Pfad(), QString());
    GlobaleDaten::PrefOrdner = vorher;
}

// ---- The Lists page -----------------------------------------------------------------------

namespace {

// The text repeats the starting number, so a row can still be recognised after the numbers have
// been exchanged.
std::vector<VoreinListen::Zeile> zeilen(std::initializer_list<std::pair<qint64, qint64>> werte)
{
    std::vector<VoreinListen::Zeile> z;
    for (const auto &[nummer, bereich] : werte) {
        VoreinListen::Zeile r;
        r.nummer = nummer;
        r.bereich = bereich;
        r.feldEnglisch = QString::number(nummer);
        z.push_back(r);
    }
    return z;
}

} // namespace

TEST(VoreinListenTest, RowsMoveOnlyWithinTheirArea)
{
    // Areas 1 1 1 2 2 and an unknown area 9 at the end.
    const auto z = zeilen({{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 9}});
    // Pairs of up and down. Row 3 opens area 2 and cannot go up although row 2 stands above it;
    // the lone row of area 9 can go neither way.
    const std::pair<bool, bool> erwartet[] = {
        {false, true}, {true, true}, {true, false}, {false, true}, {true, false}, {false, false},
    };
    for (int i = 0; i < int(z.size()); ++i) {
        EXPECT_EQ(VoreinListen::KannHoch(z, i), erwartet[i].first) << i;
        EXPECT_EQ(VoreinListen::KannTief(z, i), erwartet[i].second) << i;
    }
    // Indexes outside the list, -1 for no selection and 6 for one past the end, answer false
    // instead of reading past the vector.
    EXPECT_FALSE(VoreinListen::KannHoch(z, -1));
    EXPECT_FALSE(VoreinListen::KannTief(z, -1));
    EXPECT_FALSE(VoreinListen::KannTief(z, 6));
}

TEST(VoreinListenTest, AShiftExchangesTheOrderNumbers)
{
    auto z = zeilen({{1, 1}, {2, 1}, {1000, 1}});
    z[1].steckbrief = true;
    // Returns the new index of the moved row. The contents change places and the numbers stay in
    // order: the row with text "2" now has number 1, and its steckbrief flag went along.
    EXPECT_EQ(VoreinListen::Tausche(z, 1, 0), 0);
    EXPECT_EQ(z[0].feldEnglisch, s("2"));
    EXPECT_EQ(z[0].nummer, 1);
    EXPECT_TRUE(z[0].steckbrief);
    EXPECT_EQ(z[1].nummer, 2);
    // Numbers above 999 still sort by value.
    EXPECT_EQ(VoreinListen::Tausche(z, 1, 2), 2);
    // The row with text "1" now carries 1000 and stands last. Sorted as text, "1000" would come
    // before "2".
    EXPECT_EQ(z[2].feldEnglisch, s("1"));
    EXPECT_EQ(z[2].nummer, 1000);

    // Equal numbers exchange equal numbers: nothing moves.
    auto gleich = zeilen({{5, 1}, {5, 1}});
    // Both rows receive 5 again, so an order by number gives no reason to move and the row reports
    // its old index.
    EXPECT_EQ(VoreinListen::Tausche(gleich, 0, 1), 0);
    EXPECT_EQ(gleich[0].feldEnglisch, s("5"));
}
