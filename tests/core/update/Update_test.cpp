/*
 * Exercises a program update in two halves: reading a web page to see whether its version differs
 * from the own one, and fetching an archive that replaces a file after its checksum matches. The
 * version, checksum and address rules are tried as plain calls, the rest against an HTTP server on
 * this machine. Both fixtures put hooks into static state, for the question and for opening files,
 * and take them out again after each test. Their helpers start one check or download and run the
 * event loop until its end signal arrives. Messages, questions and quit requests are then read
 * from Gesehen(), which loops clear before each case.
 */
#include "core/prefs/GlobaleDaten.h"
#include "core/update/Sha256.h"
#include "core/update/UpdateLaden.h"
#include "core/update/UpdatePruefen.h"
#include "core/util/StringUtils.h"
#include "framework/Programm.h"
#include "support/HttpServer.h"
#include "support/TestUmgebung.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Antwort = HttpServer::Antwort;
using TestUmgebung::Gesehen;

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Overwrites what the file held. ASSERT_TRUE needs a function returning void and leaves just this
// function on failure, so the calling test goes on. The data is flushed when f is destroyed at the
// end.
void schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

} // namespace

// ---- Reading and comparing the version ---------------------------------------------------------

TEST(UpdateVersion, TheVersionIsTheRunOfDigitsCommasAndPointsAfterTheFirstMarker)
{
    struct Fall
    {
        const char *seite;
        const char *web;
    };
    // The run is taken as it stands: "Version 5.2. is out" gives "5.2." with the point that ends
    // it, and nothing checks that the text is a well-formed number.
    const Fall faelle[] = {
        {"<p>Version 10.3.1</p>", "10.3.1"},
        {"Version 5.2. is out", "5.2."},
        {"ends with Version 5,2", "5,2"},
        {"Version history: Version 5.2", ""}, // only the first marker counts
        {"version 5.2", ""}, // letter case counts
        {"Version  5.2", ""}, // a second blank is no digit
        {"no marker here", ""},
        {"", ""},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(UpdatePruefen::GetWebVersion(s(f.seite)), s(f.web)) << f.seite;
}

TEST(UpdateVersion, TheOwnVersionIsCutToTheWebVersionAndComparedAsText)
{
    struct Fall
    {
        const char *eigene;
        const char *web;
        bool gleich;
    };
    const Fall faelle[] = {
        {"5.2.1", "5.2", true}, {"5.2", "5.2.1", false}, {"5.10", "5.1", true},
        {"5.1", "5.10", false}, {"5.2", "5.1", false},   {"5.2", "5,2", false},
        {"5.2", "5.2.", false}, {"5.2.1", "5.2.", true}, {"10.3.1", "10.3.1", true},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(UpdatePruefen::GleicheVersion(s(f.eigene), s(f.web)), f.gleich)
            << f.eigene << " / " << f.web;
}

// Whole means exactly 64 hex digits after the marker, which may be written SHA-256 or sha256. 63
// or 65 digits give an empty result instead of a cut one. Upper case digits come back in lower
// case, so the result can be compared with the output of toHex().
TEST(UpdateVersion, AChecksumIsTakenOnlyWhenItIsWhole)
{
    const QByteArray hash(64, 'a');
    EXPECT_EQ(UpdatePruefen::Pruefsumme(s("SHA-256: ") + QString::fromLatin1(hash.toUpper())),
              hash);
    EXPECT_EQ(UpdatePruefen::Pruefsumme(s("sha256 ") + QString::fromLatin1(hash)), hash);
    EXPECT_TRUE(
        UpdatePruefen::Pruefsumme(s("SHA-256: ") + QString::fromLatin1(hash.left(63))).isEmpty());
    EXPECT_TRUE(
        UpdatePruefen::Pruefsumme(s("SHA-256: ") + QString::fromLatin1(hash) + s("b")).isEmpty());
    EXPECT_TRUE(UpdatePruefen::Pruefsumme(s("Version 10.4")).isEmpty());
}

// Https is accepted for the site, plain http just for the loopback host, and an empty address is
// refused. A redirect is judged against the address it comes from as well.
TEST(UpdateAdresse, OnlySafeAddressesAreUsedAndRedirectsNeverGetLessSafe)
{
    const QUrl sicher(s("https://site.example/Seiten/Versionen/GleisbuchVersion.html"));
    const QUrl lokal(s("http://127.0.0.1:8080/v.html"));
    EXPECT_TRUE(UpdatePruefen::AdresseErlaubt(sicher));
    EXPECT_TRUE(UpdatePruefen::AdresseErlaubt(lokal));
    EXPECT_FALSE(UpdatePruefen::AdresseErlaubt(QUrl(s("http://site.example/v.html"))));
    EXPECT_FALSE(UpdatePruefen::AdresseErlaubt(QUrl(s("ftp://127.0.0.1/v.html"))));
    EXPECT_FALSE(UpdatePruefen::AdresseErlaubt(QUrl(s("file:///etc/passwd"))));
    EXPECT_FALSE(UpdatePruefen::AdresseErlaubt(QUrl()));

    // A target without a host is resolved against the current address, so scheme, host and port
    // carry over, including the 8080 of the local one.
    EXPECT_EQ(UpdatePruefen::Umleitung(sicher, "/neu.html"),
              QUrl(s("https://site.example/neu.html")));
    EXPECT_EQ(UpdatePruefen::Umleitung(lokal, "/neu.html"),
              QUrl(s("http://127.0.0.1:8080/neu.html")));
    // The loopback address would be accepted on its own, but coming from https it would drop the
    // encryption, so the result is an invalid QUrl. A blank target gives an invalid QUrl too.
    EXPECT_FALSE(UpdatePruefen::Umleitung(sicher, "http://127.0.0.1/x").isValid());
    EXPECT_FALSE(UpdatePruefen::Umleitung(sicher, "http://site.example/x").isValid());
    EXPECT_FALSE(UpdatePruefen::Umleitung(lokal, "ftp://127.0.0.1/x").isValid());
    EXPECT_FALSE(UpdatePruefen::Umleitung(lokal, "  ").isValid());

    // The download address is built from the version address: the host stays and the whole path is
    // exchanged for that of the archive.
    UpdatePruefen::SetzeVersionsAdresse(sicher);
    EXPECT_EQ(UpdatePruefen::DownloadAdresse(),
              QUrl(s("https://site.example/Media/Programme/GleisbuchARM.zip")));
    // The address is static state. Emptying it tests the case without an address and also keeps
    // this one from reaching later tests.
    UpdatePruefen::SetzeVersionsAdresse(QUrl());
    EXPECT_TRUE(UpdatePruefen::DownloadAdresse().isEmpty());
}

// ---- The check against a local server ----------------------------------------------------------

class UpdateCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        ASSERT_TRUE(server.isListening());
        // The hook stands in for the question window and records the page text. It captures this,
        // so TearDown has to remove it before the fixture is destroyed.
        UpdatePruefen::SetzeFrage([this](const QString &seite) { fragen << seite; });
        // Marks the check as started by the user, the case in which the outcomes without a new
        // version are reported too. Tests that need the silent case set it to false themselves.
        GlobaleDaten::UpdateManuell = true;
    }
    void TearDown() override
    {
        UpdatePruefen::SetzeFrage(nullptr);
        GlobaleDaten::UpdateManuell = false;
    }
    // One check of the address; waits until its event has been handled.
    void Pruefe(const QUrl &adresse)
    {
        auto *p = new UpdatePruefen::Pruefung;
        // wait() counts signals that arrive after it is called. Beendet therefore has to come
        // through the event loop, even for an address that is refused at once; emitted inside
        // Starte, it would be missed and the wait would run into its limit.
        QSignalSpy ende(p, &UpdatePruefen::Pruefung::Beendet);
        p->Starte(adresse);
        ASSERT_TRUE(ende.wait(20000)) << adresse.toString().toStdString();
    }
    void Pruefe(const char *pfad) { Pruefe(QUrl(server.Url(pfad))); }

    HttpServer server;
    // The page texts handed to the question hook, one entry for each question asked.
    QStringList fragen;
};

TEST_F(UpdateCheck, EachAnswerLeadsToItsMessageOrTheQuestion)
{
    const QString eigene = StringUtils::GetProgVersion();
    // Built from the running program's own version, so the page counts as current whatever that
    // version is.
    const QByteArray gleich = "<html>Version " + eigene.toLatin1() + "</html>";
    server.Setze("/gleich", {200, {}, gleich});
    server.Setze("/neu", {200, {}, "<html>Version 99.1</html>"});
    server.Setze("/ohne", {200, {}, "<html>Version history</html>"});
    server.Setze("/leer", {200, {}, {}});
    server.Setze("/fehlt", {404, {}, gleich}); // the status is not looked at
    server.Setze("/anders", {302, "Location: /neu\r\n", gleich}); // only 301 is followed
    server.Setze("/weiter", {301, "Location: /neu\r\n", gleich});
    // With an empty target the 301 is not followed and its own body is read as the page, which
    // here holds the current version.
    server.Setze("/leerziel", {301, "Location: \r\n", gleich});

    struct Fall
    {
        const char *pfad;
        bool manuell;
        QString meldung; // empty: none
        int fragen;
    };
    // The manual flag decides just about messages: a current version or a page without one is
    // reported to the user who asked and passed over otherwise. A different version leads to the
    // question either way and shows no message.
    const Fall faelle[] = {
        {"/gleich", true, UpdatePruefen::ResVersionAktuell(), 0},
        {"/gleich", false, {}, 0},
        {"/neu", true, {}, 1},
        {"/neu", false, {}, 1},
        {"/ohne", true, UpdatePruefen::ResFehler(), 0},
        {"/ohne", false, {}, 0},
        {"/leer", true, UpdatePruefen::ResFehler(), 0},
        {"/fehlt", true, UpdatePruefen::ResVersionAktuell(), 0},
        {"/anders", true, UpdatePruefen::ResVersionAktuell(), 0},
        {"/weiter", true, {}, 1},
        {"/leerziel", true, UpdatePruefen::ResVersionAktuell(), 0},
    };
    for (const Fall &f : faelle) {
        Gesehen() = {};
        fragen.clear();
        GlobaleDaten::UpdateManuell = f.manuell;
        Pruefe(f.pfad);
        EXPECT_EQ(Gesehen().meldungen,
                  f.meldung.isEmpty() ? QStringList() : QStringList {f.meldung})
            << f.pfad;
        EXPECT_EQ(fragen.size(), f.fragen) << f.pfad;
        // The question shows the page as fetched; after a move, only the new one.
        if (f.fragen) {
            EXPECT_EQ(fragen.value(0), s("<html>Version 99.1</html>")) << f.pfad;
        }
    }
}

// Unlike a page without a version, these failures are reported even with UpdateManuell false.
TEST_F(UpdateCheck, BadAnswersAndFailedRequestsShowTheErrorWhoeverStartedTheCheck)
{
    server.Setze("/schleife", {301, "Location: /schleife\r\n", {}});
    server.Setze("/ftp", {301, "Location: ftp://127.0.0.1/x\r\n", {}});
    // The body is three times the permitted page size, so the check has to give up instead of
    // collecting it all.
    server.Setze("/riesig", {200, {}, {}, Antwort::Art::Strom, 3 * UpdatePruefen::MaxSeite});
    // The text already holds a version that differs from the own one. The error and the missing
    // question show that an incomplete page is not evaluated.
    server.Setze("/bruch", {200, {}, "Version 99", Antwort::Art::Bruch});
    for (const char *pfad : {"/schleife", "/ftp", "/riesig", "/bruch"}) {
        Gesehen() = {};
        GlobaleDaten::UpdateManuell = false;
        Pruefe(pfad);
        EXPECT_EQ(Gesehen().meldungen, QStringList {UpdatePruefen::ResFehler()}) << pfad;
    }
    EXPECT_TRUE(fragen.isEmpty());
    // A loop is followed five times after the first request, then given up.
    EXPECT_EQ(server.anfragen.count("/schleife"), 1 + UpdatePruefen::MaxUmleitungen);

    // Nobody listens.
    QTcpServer zu;
    // Listening for a moment obtains a free port from the system. After close() a connection to it
    // is refused, which gives a failed request without a fixed port number.
    ASSERT_TRUE(zu.listen(QHostAddress::LocalHost));
    const quint16 port = zu.serverPort();
    zu.close();
    Gesehen() = {};
    Pruefe(QUrl(QStringLiteral("http://127.0.0.1:%1/v").arg(port)));
    EXPECT_EQ(Gesehen().meldungen, QStringList {UpdatePruefen::ResFehler()});
}

// The refusal still has to raise Beendet, as Pruefe waits for it, and shows the same error as a
// failed request.
TEST_F(UpdateCheck, WithoutAnAddressOfTheSiteNothingIsSent)
{
    for (const char *adresse : {"", "http://site.example/v.html"}) {
        Gesehen() = {};
        Pruefe(QUrl(s(adresse)));
        EXPECT_EQ(Gesehen().meldungen, QStringList {UpdatePruefen::ResFehler()}) << adresse;
    }
    EXPECT_TRUE(server.anfragen.isEmpty());
}

TEST_F(UpdateCheck, AnOpenQuestionIsNotAskedAgainByACheckThatEndsMeanwhile)
{
    server.Setze("/neu", {200, {}, "Version 99.1"});
    int innen = 0;
    // Replaces the hook from SetUp, so fragen stays empty here and innen counts instead. The inner
    // Pruefe runs its own event loop inside the first question: the second request is sent and
    // answered, but its result must not call the hook again. That makes one question for two
    // requests.
    UpdatePruefen::SetzeFrage([&](const QString &) {
        ++innen;
        // A second check finishes while the first question is still open.
        if (innen == 1)
            Pruefe("/neu");
    });
    Pruefe("/neu");
    EXPECT_EQ(innen, 1);
    EXPECT_EQ(server.anfragen.size(), 2);
    // Once the question has closed, the next check asks again.
    Pruefe("/neu");
    EXPECT_EQ(innen, 2);
}

// ---- The download
// --------------------------------------------------------------------------------

class UpdateDownload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(server.isListening());
        ziel = tmp.filePath(s("Gleisbuch.zip"));
        // Every test starts with this content at the target, so a later comparison shows whether
        // the file was replaced or left alone.
        schreibe(ziel, "old archive");
        // Moves the home folder into the temporary one, because the installing test deletes a
        // folder below Downloads. It must not reach the real one.
        UpdateLaden::SetzeHeimOrdner(tmp.filePath(s("heim")));
        // Records the path and reports success instead of opening anything on the machine that
        // runs the tests.
        UpdateLaden::SetzeOeffner([this](const QUrl &url) {
            geoeffnet << url.toLocalFile();
            return true;
        });
    }
    void TearDown() override
    {
        UpdateLaden::SetzeHeimOrdner(QString());
        UpdateLaden::SetzeOeffner(nullptr);
    }
    // Runs one download to its end; true when it was saved. Unless the test set its own, the
    // checksum is that of the archive given, or one that no answer has.
    bool Lade(UpdateLaden &l, const char *pfad, const QString &datei,
              const QByteArray &archiv = QByteArray())
    {
        // A checksum set by the test is kept. Filling in an empty one matters because a download
        // without a checksum ends before any request is sent.
        if (l.Pruefsumme().isEmpty())
            l.SetzePruefsumme(
                archiv.isNull()
                    ? QByteArray(64, '0')
                    : QCryptographicHash::hash(archiv, QCryptographicHash::Sha256).toHex());
        QSignalSpy fertig(&l, &UpdateLaden::Fertig);
        l.Starte(QUrl(server.Url(pfad)), datei);
        // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is
        // recorded by hand and the download counts as not saved.
        if (!fertig.wait(30000)) {
            ADD_FAILURE() << "no end for " << pfad;
            return false;
        }
        return fertig.first().at(0).toBool();
    }

    QTemporaryDir tmp;
    HttpServer server;
    QString ziel;
    // Local paths handed to the opener, in the order of the calls.
    QStringList geoeffnet;
};

// No update file is set on the object, so success shows the completion message and asks the
// program to quit, but opens nothing. For the moved address the checksum is that of the final
// archive; the body "moved" must not end up in the file.
TEST_F(UpdateDownload, AWholeArchiveReplacesTheFileAndEndsTheProgram)
{
    const QByteArray archiv(5000, 'z');
    server.Setze("/archiv.zip", {200, {}, archiv});
    server.Setze("/umgezogen.zip", {301, "Location: /archiv.zip\r\n", "moved"});
    for (const char *pfad : {"/archiv.zip", "/umgezogen.zip"}) {
        Gesehen() = {};
        schreibe(ziel, "old archive");
        UpdateLaden l;
        EXPECT_TRUE(Lade(l, pfad, ziel, archiv)) << pfad;
        EXPECT_EQ(lies(ziel), archiv) << pfad;
        EXPECT_EQ(Gesehen().meldungen, QStringList {UpdateLaden::ResKomplett()});
        EXPECT_EQ(Gesehen().quitAnfragen, 1);
    }
    EXPECT_TRUE(geoeffnet.isEmpty());
}

TEST_F(UpdateDownload, AFailedOrCancelledDownloadKeepsTheOldFileAndTheProgramRunning)
{
    server.Setze("/403", {403, {}, "forbidden"});
    server.Setze("/404", {404, {}, "not found"});
    server.Setze("/410", {410, {}, "gone"});
    server.Setze("/500", {500, {}, "error"});
    server.Setze("/bruch", {200, {}, QByteArray(3000, 'z'), Antwort::Art::Bruch});
    server.Setze("/schleife", {301, "Location: /schleife\r\n", {}});
    server.Setze("/runter", {301, "Location: ftp://127.0.0.1/a.zip\r\n", {}});
    // The failure text passes through ErsetzeText before it is shown, so the expected text has to
    // as well.
    const QString fehler = StringUtils::ErsetzeText(UpdateLaden::ResLadeFehler());
    for (const char *pfad : {"/403", "/404", "/410", "/500", "/bruch", "/schleife", "/runter"}) {
        Gesehen() = {};
        UpdateLaden l;
        EXPECT_FALSE(Lade(l, pfad, ziel)) << pfad;
        EXPECT_EQ(lies(ziel), QByteArray("old archive")) << pfad;
        EXPECT_EQ(Gesehen().meldungen, QStringList {fehler}) << pfad;
        EXPECT_EQ(Gesehen().quitAnfragen, 0) << pfad;
    }
    // Seven failed downloads have run by now. A single name in the listing shows that no partial
    // file was left beside the old archive.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList {s("Gleisbuch.zip")});

    // A cancel in the middle of a transfer.
    server.Setze("/gross", {200, {}, {}, Antwort::Art::Strom, 200 * 1024 * 1024});
    Gesehen() = {};
    UpdateLaden l;
    // The cancel comes from inside the progress signal, so the object has to bear being stopped
    // while it reports. A value above 0 means data has arrived, and the look at Abgebrochen keeps
    // later signals from cancelling twice.
    QObject::connect(&l, &UpdateLaden::AktWert, &l, [&l](qint64 wert) {
        if (wert > 0 && !l.Abgebrochen)
            l.Abbrechen();
    });
    EXPECT_FALSE(Lade(l, "/gross", ziel));
    EXPECT_EQ(lies(ziel), QByteArray("old archive"));
    EXPECT_EQ(Gesehen().meldungen, QStringList {UpdateLaden::ResAbgebrochen()});
    EXPECT_EQ(Gesehen().quitAnfragen, 0);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList {s("Gleisbuch.zip")});
}

TEST(UpdateSha256, ADigestInPiecesIsTheDigestOfTheWhole)
{
    // The 17 extra bytes leave the last 64-byte block partly filled, so the padding of an
    // incomplete block is tested as well.
    QByteArray gross(3 * 1024 * 1024 + 17, '\0');
    // i * 7 alone would repeat every 256 bytes. The share of i / 251 grows by 1 or 2 over that
    // distance, so neighbouring stretches differ and a swapped or repeated block would change the
    // digest.
    for (qsizetype i = 0; i < gross.size(); ++i)
        gross[i] = char(i * 7 + i / 251);
    Sha256 h;
    for (const QByteArray &daten : {QByteArray(), QByteArray("abc"), gross}) {
        // Single bytes fill a block step by step, 63 bytes shift against the block border with
        // each call, and 64 KiB covers 1024 whole blocks at once. The large data skips single
        // bytes, which would take over three million calls.
        for (const qsizetype stueck : {qsizetype(1), qsizetype(63), qsizetype(64 * 1024)}) {
            if (stueck == 1 && daten.size() > 100)
                continue;
            // A digest begun before is dropped.
            h.Dazu("stale");
            // The same object serves all cases, so Neu has to clear both the stale bytes and the
            // state left by the previous Ergebnis. For empty data the loop below does not run and
            // the digest is that of no input.
            h.Neu();
            for (qsizetype i = 0; i < daten.size(); i += stueck)
                h.Dazu(daten.mid(i, stueck));
            EXPECT_EQ(h.Ergebnis(), QCryptographicHash::hash(daten, QCryptographicHash::Sha256))
                << daten.size() << " in pieces of " << stueck;
        }
    }
}

TEST_F(UpdateDownload, TheChecksumOfThePageDecides)
{
    const QByteArray archiv(4096, 'q');
    server.Setze("/archiv.zip", {200, {}, archiv});
    const QByteArray richtig = QCryptographicHash::hash(archiv, QCryptographicHash::Sha256).toHex();
    {
        UpdateLaden l;
        // Set before Lade, which would otherwise fill in a checksum itself.
        l.SetzePruefsumme(QByteArray(64, '0'));
        EXPECT_FALSE(Lade(l, "/archiv.zip", ziel));
        EXPECT_EQ(lies(ziel), QByteArray("old archive"));
        EXPECT_EQ(Gesehen().quitAnfragen, 0);
    }
    Gesehen() = {};
    UpdateLaden l;
    // Upper case digits must match too, although the computed digest is compared in lower case
    // elsewhere.
    l.SetzePruefsumme(richtig.toUpper());
    EXPECT_TRUE(Lade(l, "/archiv.zip", ziel));
    EXPECT_EQ(lies(ziel), archiv);
}

// The three pages have no checksum, one of 8 digits and one that is not hex, and each gives an
// empty value. Starte is called directly because Lade would replace that value with a checksum of
// its own.
TEST_F(UpdateDownload, APageWithoutAChecksumFetchesNothing)
{
    const QByteArray archiv(4096, 'q');
    server.Setze("/archiv.zip", {200, {}, archiv});
    // What the question window hands over for pages without a whole checksum.
    for (const char *seite :
         {"Version 11.0", "Version 11.0 SHA-256: 1234abcd", "SHA-256 g00d Version 11.0"}) {
        Gesehen() = {};
        UpdateLaden l;
        l.SetzePruefsumme(UpdatePruefen::Pruefsumme(s(seite)));
        QSignalSpy fertig(&l, &UpdateLaden::Fertig);
        l.Starte(QUrl(server.Url("/archiv.zip")), ziel);
        ASSERT_TRUE(fertig.wait(10000)) << seite;
        EXPECT_FALSE(fertig.first().at(0).toBool()) << seite;
        EXPECT_EQ(Gesehen().meldungen,
                  QStringList {StringUtils::ErsetzeText(UpdateLaden::ResKeinePruefsumme())})
            << seite;
        EXPECT_EQ(Gesehen().quitAnfragen, 0);
    }
    // No request at all reached the server, so the missing checksum is noticed before the transfer
    // and not after it.
    EXPECT_TRUE(server.anfragen.isEmpty());
    EXPECT_EQ(lies(ziel), QByteArray("old archive"));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList {s("Gleisbuch.zip")});
}

TEST_F(UpdateDownload, ProgressCountsThousandsAndStartsOncePerTotal)
{
    // The checksum handed to Lade below shows what is streamed: 1234567 times the letter x.
    server.Setze("/archiv.zip", {200, {}, {}, Antwort::Art::Strom, 1234567});
    UpdateLaden l;
    QList<qint64> starts, werte;
    int enden = 0;
    QObject::connect(&l, &UpdateLaden::Start, &l, [&](qint64 m) { starts << m; });
    QObject::connect(&l, &UpdateLaden::AktWert, &l, [&](qint64 w) { werte << w; });
    QObject::connect(&l, &UpdateLaden::Ende, &l, [&] { ++enden; });
    EXPECT_TRUE(Lade(l, "/archiv.zip", ziel, QByteArray(1234567, 'x')));
    // Progress is counted in whole thousands of bytes: 1234567 / 1000 gives 1234, for the total as
    // for the last value. GesamtGroesse keeps the exact number of bytes.
    EXPECT_EQ(starts, QList<qint64> {1234});
    ASSERT_FALSE(werte.isEmpty());
    EXPECT_EQ(werte.last(), 1234);
    EXPECT_TRUE(std::is_sorted(werte.begin(), werte.end()));
    EXPECT_EQ(enden, 1);
    EXPECT_EQ(l.GesamtGroesse, 1234567);
}

TEST_F(UpdateDownload, OnlyLoopbackMayBePlainHttp)
{
    UpdateLaden l;
    // With a checksum in place, the address is the reason left for the refusal.
    l.SetzePruefsumme(QByteArray(64, 'a'));
    QSignalSpy fertig(&l, &UpdateLaden::Fertig);
    l.Starte(QUrl(s("http://site.example/Media/Programme/GleisbuchARM.zip")), ziel);
    ASSERT_TRUE(fertig.wait(10000));
    EXPECT_FALSE(fertig.first().at(0).toBool());
    EXPECT_EQ(lies(ziel), QByteArray("old archive"));
    EXPECT_TRUE(server.anfragen.isEmpty());
}

TEST_F(UpdateDownload, InstallingClearsTheOldFolderWithoutFollowingLinks)
{
    const QString heim = tmp.filePath(s("heim"));
    const QString downloads = heim + s("/Downloads");
    ASSERT_TRUE(QDir().mkpath(downloads + s("/Gleisbuch/sub")));
    schreibe(downloads + s("/Gleisbuch/sub/a.txt"), "a");
    // A link inside points at a folder that must survive.
    const QString draussen = tmp.filePath(s("draussen"));
    // This folder lies outside the one to be cleared. Deleting through the link would take
    // bleibt.txt with it, so that file is the proof that just the link was removed.
    ASSERT_TRUE(QDir().mkpath(draussen));
    schreibe(draussen + s("/bleibt.txt"), "keep");
    ASSERT_TRUE(QFile::link(draussen, downloads + s("/Gleisbuch/link")));

    server.Setze("/archiv.zip", {200, {}, "PK archive"});
    // Answers the install question with choice 0, which here leads to clearing the old folder,
    // opening the files and quitting.
    TestUmgebung::AntworteFrage(0);
    UpdateLaden l;
    // Setting the update file turns the end of the download into an installation: a question comes
    // in place of the completion message.
    l.SetUpdateDatei(UpdateLaden::DownloadDatei());
    EXPECT_EQ(UpdateLaden::DownloadDatei(), downloads + s("/Gleisbuch.zip"));
    EXPECT_TRUE(Lade(l, "/archiv.zip", UpdateLaden::DownloadDatei(), "PK archive"));
    EXPECT_FALSE(QFileInfo::exists(downloads + s("/Gleisbuch")));
    EXPECT_EQ(lies(draussen + s("/bleibt.txt")), QByteArray("keep"));
    EXPECT_EQ(Gesehen().fragen,
              QStringList {StringUtils::ErsetzeText(UpdateLaden::ResInstallieren())});
    // The order counts: first the archive, then the program's folder. That path goes through QUrl
    // and back, as in the hook, so both sides are written alike.
    EXPECT_EQ(geoeffnet,
              (QStringList {downloads + s("/Gleisbuch.zip"),
                            QUrl::fromLocalFile(Programm::Ordner()).toLocalFile()}));
    EXPECT_EQ(Gesehen().quitAnfragen, 1);
    EXPECT_TRUE(Gesehen().meldungen.isEmpty());

    // The old folder itself a link: the link goes, its target stays.
    ASSERT_TRUE(QFile::link(draussen, downloads + s("/Gleisbuch")));
    // Clears the counts of the first installation, so the single quit request expected below
    // belongs to the second.
    Gesehen() = {};
    UpdateLaden l2;
    l2.SetUpdateDatei(UpdateLaden::DownloadDatei());
    EXPECT_TRUE(Lade(l2, "/archiv.zip", UpdateLaden::DownloadDatei(), "PK archive"));
    // isSymLink looks at the entry itself, not at the folder it points to, which still exists.
    EXPECT_FALSE(QFileInfo(downloads + s("/Gleisbuch")).isSymLink());
    EXPECT_EQ(lies(draussen + s("/bleibt.txt")), QByteArray("keep"));
    EXPECT_EQ(Gesehen().quitAnfragen, 1);
}
