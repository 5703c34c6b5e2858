/*
 * Checks the encoding, markup, request parsing and address rules of the synchronisation by passing
 * literal values in and comparing the results. Many tests are tables of input and expected output
 * walked by one loop, with the input streamed into the failure message so that a failing row can
 * be found. The HTTP tests hand byte arrays and strings straight to the parser and the message
 * handler, and a recording dispatcher stands in for command execution. Two kinds of state outlive
 * a single call: the request buffer and peer object inside a test, and the values installed in
 * SyncDienst, which the last test clears again.
 */
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/SyncDienst.h"
#include "core/sync/SyncAdressen.h"
#include "core/sync/SyncHttp.h"
#include "core/sync/SyncKodierung.h"
#include "core/sync/SyncServer.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace Synchronisieren;

namespace {

// Decodes as UTF-8, so literals such as "ä" or the long s arrive as single characters and not as
// separate bytes.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// Builds a local time without an offset, midnight by default; the date tests compare wall-clock
// fields against it.
QDateTime dt(int j, int m, int t, int h = 0, int mi = 0, int se = 0)
{
    return QDateTime(QDate(j, m, t), QTime(h, mi, se));
}

// Produces a picture in the form Text2Bild accepts: JPEG bytes written to memory, then base64.
QString jpegText(int w, int h)
{
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QByteArray daten;
    QBuffer b(&daten);
    b.open(QIODevice::WriteOnly);
    bild.save(&b, "JPEG");
    return QString::fromLatin1(daten.toBase64());
}

} // namespace

TEST(SyncDatum, ReadsByPositionAndRefusesImpossibleDates)
{
    // The first of January 1715 is the value that stands for "no date", and an unreadable text has
    // to yield exactly it.
    const QDateTime kein = dt(1715, 1, 1);
    // The offset is read past, not applied: +0000 and +0200 both give 17:08:09. Surrounding blanks
    // are tolerated, but a date without a time is refused, and 1970-01-01 counts as no date
    // whatever its time.
    const struct
    {
        const char *text;
        QDateTime erwartet;
    } faelle[] = {
        {"2024-03-05 17:08:09 +0000", dt(2024, 3, 5, 17, 8, 9)},
        {"2024-03-05 17:08:09 +0200", dt(2024, 3, 5, 17, 8, 9)},
        {"  2024-03-05 17:08:09  ", dt(2024, 3, 5, 17, 8, 9)},
        {"1970-01-01 12:00:00 +0000", kein},
        {"1970-01-01", kein},
        {"2024-02-30 10:00:00 +0000", kein},
        {"2024-13-01 10:00:00 +0000", kein},
        {"2024-01-01 25:00:00 +0000", kein},
        {"20x4-01-01 10:00:00 +0000", kein},
        {"", kein},
        {"2024-01-01", kein},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(SQLDate2Date(s(f.text)), f.erwartet) << f.text;
}

TEST(SyncDatum, WritesNoDateBefore1716)
{
    // An invalid QDateTime, the 1715 value and the last second of 1715 share one placeholder text,
    // which SQLDate2Date turns back into the 1715 value. The first midnight of 1716 is the
    // earliest date written as itself.
    EXPECT_EQ(Date2SQLDate(QDateTime()), s("1970-01-01 00:00:00 +0000"));
    EXPECT_EQ(Date2SQLDate(dt(1715, 1, 1)), s("1970-01-01 00:00:00 +0000"));
    EXPECT_EQ(Date2SQLDate(dt(1715, 12, 31, 23, 59, 59)), s("1970-01-01 00:00:00 +0000"));
    EXPECT_EQ(Date2SQLDate(dt(1716, 1, 1)), s("1716-01-01 00:00:00 +0000"));
    EXPECT_EQ(Date2SQLDate(dt(2024, 3, 5, 17, 8, 9)), s("2024-03-05 17:08:09 +0000"));
}

TEST(SyncWerte, BooleansCategoriesAndNumbers)
{
    // Not even " 1" is true, as the text is compared without trimming; the word "true" counts as
    // false in either spelling.
    for (const char *t : {"true", "TRUE", "false", "0", "", " 1", "yes"})
        EXPECT_FALSE(Text2Boolean(s(t))) << t;
    EXPECT_TRUE(Text2Boolean(s("1")));
    EXPECT_EQ(Boolean2Text(true), s("1"));
    // An empty category travels as "-undefined-" and must come back empty; other names pass
    // unchanged.
    EXPECT_EQ(Kategorie2SQLKategorie(QString()), s("-undefined-"));
    EXPECT_EQ(SQLKategorie2Kategorie(s("-undefined-")), QString());
    EXPECT_EQ(SQLKategorie2Kategorie(s("12")), s("12"));

    // A leading number is enough, so "7abc" gives 7. Text without one gives 0, and so do overflow
    // (1e999), "nan" and "inf", which keeps non-finite values out of later arithmetic.
    const struct
    {
        const char *text;
        double zahl;
    } zahlen[] = {{"12.9", 12.9}, {"-3.7", -3.7}, {"", 0}, {"abc", 0}, {"7abc", 7},
                  {"1e3", 1000}, {"1e999", 0}, {".5", 0.5}, {"nan", 0}, {"inf", 0}};
    for (const auto &z : zahlen)
        EXPECT_DOUBLE_EQ(Text2Zahl(s(z.text)), z.zahl) << z.text;
    // Fractions are cut towards zero, so -2.9 becomes -2 and not -3. A value outside the limits
    // gives nullopt instead of being clamped to the nearest one.
    EXPECT_EQ(Text2Ganzzahl(s("12.9"), -100, 100), 12);
    EXPECT_EQ(Text2Ganzzahl(s("-2.9"), -100, 100), -2);
    EXPECT_EQ(Text2Ganzzahl(s("99999999999"), -2147483648LL, 2147483647LL), std::nullopt);
}

TEST(SyncBild, ReducesWithinBoundsKeepingProportions)
{
    // The smaller of 300/w and 250/h scales both sides: 1000 x 300 uses 0.3 and becomes 300 x 90,
    // while 100 x 50 uses 3 and is enlarged to 300 x 150. An expected width of 0 marks pictures
    // that must give a null image, such as 400 x 5, whose height would come to 3.75.
    const struct
    {
        int w, h, ew, eh;
    } faelle[] = {{600, 500, 300, 250}, {100, 50, 300, 150}, {1000, 300, 300, 90},
                  {400, 5, 0, 0},       {10001, 20, 0, 0},   {1, 10, 25, 250}};
    for (const auto &f : faelle) {
        QImage bild(f.w, f.h, QImage::Format_RGB32);
        bild.fill(Qt::blue);
        const QImage r = ReduziereBild(bild, 300, 250);
        if (f.ew == 0)
            EXPECT_TRUE(r.isNull()) << f.w << "x" << f.h;
        else
            EXPECT_EQ(r.size(), QSize(f.ew, f.eh)) << f.w << "x" << f.h;
    }
    QImage bild(600, 500, QImage::Format_RGB32);
    bild.fill(Qt::green);
    const QString text = BildZuText(bild, 300, 250);
    ASSERT_FALSE(text.isEmpty());
    // The base64 text has to stay on one line.
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    EXPECT_EQ(Text2Bild(text).size(), QSize(300, 250));
}

TEST(SyncBild, ReceivedTextsThatAreNoPictureGiveNone)
{
    EXPECT_TRUE(Text2Bild(QString()).isNull());
    EXPECT_TRUE(Text2Bild(s("no base64 at all!")).isNull());
    EXPECT_TRUE(Text2Bild(QString::fromLatin1(QByteArray("just text").toBase64())).isNull());
    // The counterpart to the refusals above: without it, a Text2Bild that rejected everything
    // would pass.
    EXPECT_FALSE(Text2Bild(jpegText(40, 30)).isNull());
    // A header that claims 30,000 x 30,000 pixels is refused before anything is allocated.
    QByteArray riesig;
    {
        QImage klein(16, 16, QImage::Format_RGB32);
        klein.fill(Qt::white);
        QBuffer b(&riesig);
        b.open(QIODevice::WriteOnly);
        klein.save(&b, "PNG");
    }
    // PNG IHDR: width and height at bytes 16..23.
    const quint32 n = 30000;
    // Both fields are big-endian, so the highest byte goes first: 30000 is 0x7530 and is stored as
    // 00 00 75 30.
    for (int i = 0; i < 4; ++i) {
        riesig[16 + i] = char((n >> (24 - 8 * i)) & 0xFF);
        riesig[20 + i] = char((n >> (24 - 8 * i)) & 0xFF);
    }
    EXPECT_TRUE(Text2Bild(QString::fromLatin1(riesig.toBase64())).isNull());
}

TEST(SyncBild, SentInFullFromTheComparisonTimeOn)
{
    // The comparison is inclusive: a picture stamped exactly at the comparison time is sent, one a
    // second older is not, unless the third argument forces it.
    const qint64 abgleich = dt(2024, 3, 1, 12).toMSecsSinceEpoch();
    EXPECT_TRUE(BildSenden(abgleich, abgleich, false));
    EXPECT_FALSE(BildSenden(abgleich - 1000, abgleich, false));
    EXPECT_TRUE(BildSenden(abgleich - 1000, abgleich, true));
}

TEST(SyncMarkup, PartsAndCommands)
{
    // Tag names match without regard to case, on the opening and the closing side alike. A missing
    // opening tag gives nothing, a missing closing tag gives the rest of the text, and a closing
    // tag standing before the opening one is passed over.
    EXPECT_EQ(GetTeilInhalt(s("<Art>Start</Art>"), s("Art")), s("Start"));
    EXPECT_EQ(GetTeilInhalt(s("<Art>Start</Art>"), s("ART")), s("Start"));
    EXPECT_EQ(GetTeilInhalt(s("<ART>Start</art>"), s("Art")), s("Start"));
    EXPECT_EQ(GetTeilInhalt(s("Start</Art>"), s("Art")), QString());
    EXPECT_EQ(GetTeilInhalt(s("</Art><Art>x"), s("Art")), s("x"));

    // The first tag names the command and the content up to its own closing tag is the parameter,
    // so the inner <Zeile> survives. Without a closing tag the rest is taken; without a complete
    // opening tag both results stay empty.
    const struct
    {
        const char *befehl, *name, *parameter;
    } faelle[] = {{"<GetHistorie></GetHistorie>", "GetHistorie", ""},
                  {"<AbgleichZeit>2024-01-01 00:00:00 +0000</AbgleichZeit>", "AbgleichZeit",
                   "2024-01-01 00:00:00 +0000"},
                  {"<SetX>a<Zeile>b</setx>", "SetX", "a<Zeile>b"},
                  {"<SetX>ohne Ende", "SetX", "ohne Ende"},
                  {"kein Befehl", "", ""},
                  {"<ohne", "", ""}};
    for (const auto &f : faelle) {
        QString name;
        const QString befehl = s(f.befehl);
        const QString parameter = TeileParameter(QStringView(befehl), name).toString();
        EXPECT_EQ(name, s(f.name)) << f.befehl;
        EXPECT_EQ(parameter, s(f.parameter)) << f.befehl;
    }
}

// The markup's own search and split give what Qt's search without regard to case gives.
TEST(SyncMarkup, MarkersAreFoundAndSplitAsWithoutRegardToCase)
{
    // The long s (U+017F) folds to a plain s, so Qt finds the Spalte marker in that text; a
    // comparison limited to ASCII letters would miss it. Other texts cover adjacent, cut-off and
    // doubled marker starts.
    const QString texte[] = {s(""),
                             s("a"),
                             s("<Zeile>"),
                             s("a<Zeile>b"),
                             s("<zeile><ZEILE>b<Zeile>"),
                             s("<<Zeile><"),
                             s("x<Zeil"),
                             s("a<Spalte>b<SPALTE><spalte>"),
                             s("1<\u017Fpalte>2"),
                             s("ä<Zeile>ö<Spalte>ü")};
    // The third marker begins with a letter, ends in "<" and occurs in none of the texts, which
    // covers the result for "not found" and a split into one piece.
    for (const QString &marke : {Zeile, Spalte, s("ohne<")}) {
        for (const QString &t : texte) {
            SCOPED_TRACE((t + s(" / ") + marke).toStdString());
            EXPECT_EQ(TeileAn(t, marke), t.split(marke, Qt::KeepEmptyParts, Qt::CaseInsensitive));
            // The start position runs up to and including the length, so a search beginning just
            // behind the last character is covered, also for the empty text.
            for (qsizetype ab = 0; ab <= t.size(); ++ab)
                EXPECT_EQ(FindeMarke(t, marke, ab), t.indexOf(marke, ab, Qt::CaseInsensitive));
        }
    }
}

TEST(SyncMarkup, IDsAndMarkers)
{
    for (const char *id : {"1234567890", "abc-DEF_9", "x"})
        EXPECT_TRUE(GueltigeID(s(id))) << id;
    // Path parts, blanks, quotes, semicolons and letters outside ASCII are all refused, as is the
    // empty ID.
    for (const char *id : {"", "a/b", "..", "../etc", "a b", "ä", "1;drop", "a'b"})
        EXPECT_FALSE(GueltigeID(s(id))) << id;
    // Each of these 65 characters is allowed by itself; the length alone makes the ID invalid.
    EXPECT_FALSE(GueltigeID(QString(65, QLatin1Char('1'))));
    // Closing tags and other letter case count as markers too, whereas a bare "<" or a foreign tag
    // such as <b> does not.
    for (const char *t : {"a<Zeile>b", "<spalte>", "x</MML>", "</ModelleTabelle>", "<Finish>"})
        EXPECT_TRUE(HaeltMarker(s(t))) << t;
    for (const char *t : {"a < b", "<b>bold</b>", "Tabelle>", ""})
        EXPECT_FALSE(HaeltMarker(s(t))) << t;
}

TEST(SyncMarkup, FileName)
{
    const QString name = GetSyncDateiName(dt(2024, 3, 1, 9, 5, 3));
    // Just the ending is compared: year to second as fourteen digits, each part padded with zeros,
    // so 9:05:03 becomes 090503.
    EXPECT_TRUE(name.endsWith(s(" (20240301090503).mml"))) << name.toStdString();
}

// ---- The HTTP side without sockets

TEST(SyncHttpAnfrage, CollectsUntilTheBodyIsWhole)
{
    QByteArray puffer;
    SyncHttp::Anfrage a;
    const QByteArray ganz = "POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\n0123456789";
    // Feeding single bytes tries every possible split of the request. An incomplete call must
    // leave the buffer as it is, because the next call needs the bytes collected so far.
    for (int i = 0; i < ganz.size() - 1; ++i) {
        puffer += ganz.at(i);
        ASSERT_EQ(SyncHttp::NaechsteAnfrage(puffer, a), SyncHttp::Stand::Unvollstaendig) << i;
    }
    // The last body byte arrives together with a second request. The first call may remove just
    // its own bytes, so the second call finds the GET intact and leaves the buffer empty.
    puffer += ganz.right(1) + "GET / HTTP/1.1\r\n\r\n";
    ASSERT_EQ(SyncHttp::NaechsteAnfrage(puffer, a), SyncHttp::Stand::Fertig);
    EXPECT_EQ(a.methode, s("POST"));
    EXPECT_EQ(a.rumpf, QByteArray("0123456789"));
    ASSERT_EQ(SyncHttp::NaechsteAnfrage(puffer, a), SyncHttp::Stand::Fertig);
    EXPECT_EQ(a.methode, s("GET"));
    EXPECT_TRUE(puffer.isEmpty());
}

TEST(SyncHttpAnfrage, RefusesOversizedAndWebRequests)
{
    // The header limit applies even before the header's end has arrived, and 16777217 is one byte
    // more than 16 MiB. The final row has 20000 bytes behind a short header and still succeeds, so
    // body bytes do not count towards the header limit. Origin and Sec-Fetch headers, which
    // browsers add, mark a web request in any letter case. Two rows mix line endings: the first
    // blank line ends the header, whichever style it uses.
    const struct
    {
        QByteArray anfrage;
        SyncHttp::Stand stand;
    } faelle[] = {
        {"POST / HTTP/1.1\r\nX: " + QByteArray(17000, 'a'), SyncHttp::Stand::ZuGross},
        {"POST / HTTP/1.1\r\nX: " + QByteArray(17000, 'a') + "\r\n\r\n", SyncHttp::Stand::ZuGross},
        {"POST / HTTP/1.1\r\nContent-Length: 16777217\r\n\r\n", SyncHttp::Stand::ZuGross},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", SyncHttp::Stand::Kaputt},
        {"POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", SyncHttp::Stand::Kaputt},
        {"POST / HTTP/1.1\r\norigin: http://evil\r\n\r\n<MML>", SyncHttp::Stand::Web},
        {"POST / HTTP/1.1\r\nSec-Fetch-Mode: no-cors\r\n\r\n<MML>", SyncHttp::Stand::Web},
        {"GET / HTTP/1.1\r\nSEC-FETCH-SITE: cross-site\r\n\r\n", SyncHttp::Stand::Web},
        {"POST / HTTP/1.1\r\nContent-Length: 4\r\n\r\n\n\nab", SyncHttp::Stand::Fertig},
        {"POST / HTTP/1.1\nContent-Length: 2\n\nab\r\n\r\n", SyncHttp::Stand::Fertig},
        {"POST / HTTP/1.1\r\nContent-Length: 4\r\n\r\n" + QByteArray(20000, 'b'),
         SyncHttp::Stand::Fertig},
    };
    for (const auto &f : faelle) {
        // NaechsteAnfrage takes what it has read out of the buffer, so it works on a copy and the
        // row stays usable for the failure message.
        QByteArray puffer = f.anfrage;
        SyncHttp::Anfrage a;
        EXPECT_EQ(SyncHttp::NaechsteAnfrage(puffer, a), f.stand) << f.anfrage.left(60).constData();
    }
}

TEST(SyncHttpAnfrage, AnswerCarriesItsByteLength)
{
    EXPECT_EQ(SyncHttp::Antwort(s("<MML><VerbindungOK></MML>")),
              QByteArray("HTTP/1.1 200 N/A\r\nContent-Length: 25\r\n\r\n<MML><VerbindungOK></MML>"));
    // The length counts UTF-8 bytes, not characters: "ä" is one character but two bytes.
    EXPECT_TRUE(SyncHttp::Antwort(s("ä")).endsWith("Content-Length: 2\r\n\r\n\xC3\xA4"));
}

TEST(SyncHttpNachricht, ShortLongAndRepeatedMessages)
{
    // One peer object serves the whole test, since the cached answer and a partly received long
    // message are kept in it between calls; the order of the requests therefore matters.
    SyncHttp::Gegenstelle g;
    QStringList ausgefuehrt;
    // Records each command it is given, so the test can tell an executed message from one that was
    // refused or answered from the cache.
    const SyncHttp::Dispatcher d = [&](Zustand &, const QString &befehl) {
        ausgefuehrt << befehl;
        return s("<MML><OK></MML>");
    };
    const auto req = [](const char *body) { return s("POST\r\n\r\n") + s(body); };
    EXPECT_EQ(SyncHttp::BearbeiteParameter(g, s("kurz"), d), Fehler);
    EXPECT_EQ(SyncHttp::BearbeiteParameter(g, req("<MML></MML>"), d), Fehler);
    EXPECT_EQ(SyncHttp::BearbeiteParameter(g, req("<MML><ShortMessage><A></A>"), d), Fehler);
    EXPECT_EQ(SyncHttp::BearbeiteParameter(g, req("<MML><Unbekannt></MML>"), d), Fehler);
    EXPECT_EQ(SyncHttp::BearbeiteParameter(g, req("<MML><ShortMessage><A></A></MML>"), d),
              s("<MML><OK></MML>"));
    // The same request again is answered from the cache.
    EXPECT_EQ(SyncHttp::BearbeiteParameter(g, req("<MML><ShortMessage><A></A></MML>"), d),
              s("<MML><OK></MML>"));
    // A single entry proves that neither the four refused requests nor the repeated one reached
    // the dispatcher.
    EXPECT_EQ(ausgefuehrt, QStringList {s("<A></A>")});
    // Markers in any case, after other tags; the first closing one ends the message.
    EXPECT_EQ(
        SyncHttp::BearbeiteParameter(g, req("<x><mMl><A><shortMESSAGE></A></mml><B></MML>"), d),
        s("<MML><OK></MML>"));
    EXPECT_EQ(ausgefuehrt.last(), s("<A></A>"));
    // Here the first closing marker stands before the opening one, so there is no message between
    // them.
    EXPECT_EQ(SyncHttp::BearbeiteParameter(g, req("</MML><MML><ShortMessage><A></A></MML>"), d),
              Fehler);

    // A long message is opened by Start, extended by each Content and executed at Finish. The
    // pieces "<B>1" and "2</B>" are joined without a separator and reach the dispatcher once, as
    // "<B>12</B>".
    ausgefuehrt.clear();
    EXPECT_EQ(SyncHttp::BearbeiteParameter(g, req("<MML><Start></MML>"), d), s("<MML><CNT></MML>"));
    EXPECT_EQ(SyncHttp::BearbeiteParameter(g, req("<MML><Content><B>1</MML>"), d),
              s("<MML><CNT></MML>"));
    EXPECT_EQ(SyncHttp::BearbeiteParameter(g, req("<MML><content>2</B></MML>"), d),
              s("<MML><CNT></MML>"));
    EXPECT_EQ(SyncHttp::BearbeiteParameter(g, req("<MML><Finish></MML>"), d), s("<MML><OK></MML>"));
    EXPECT_EQ(ausgefuehrt, QStringList {s("<B>12</B>")});
}

TEST(SyncHttpNachricht, LongMessageBufferIsCapped)
{
    SyncHttp::Gegenstelle g;
    const SyncHttp::Dispatcher d = [](Zustand &, const QString &b) { return b; };
    SyncHttp::BearbeiteParameter(g, s("POST\r\n\r\n<MML><Start></MML>"), d);
    // Four pieces of 4 Mi characters add up to 16777216, which is still accepted; the single "y"
    // afterwards goes over the limit.
    const QString stueck(4 * 1024 * 1024, QLatin1Char('x'));
    for (int i = 0; i < 4; ++i) {
        // The number in the request line makes each request different. Identical ones would be
        // answered from the cache and add nothing to the buffer.
        const QString a = s("POST %1\r\n\r\n<MML><Content>").arg(i) + stueck + s("</MML>");
        EXPECT_EQ(SyncHttp::BearbeiteParameter(g, a, d), s("<MML><CNT></MML>"));
    }
    EXPECT_EQ(SyncHttp::BearbeiteParameter(g, s("POST 5\r\n\r\n<MML><Content>y</MML>"), d),
              Fehler);
    // Going over the limit discards what was collected, so the memory is not held on to after the
    // error.
    EXPECT_TRUE(g.headerPuffer.isEmpty());
}

TEST(SyncAdressenFilter, OnlyLoopbackAndPrivateRanges)
{
    const struct
    {
        const char *adresse;
        bool erlaubt;
        bool loopback;
    } faelle[] = {
        {"127.0.0.1", true, true},      {"127.255.0.9", true, true},
        {"::1", true, true},            {"::ffff:127.0.0.1", true, true},
        {"10.1.2.3", true, false},      {"172.16.0.1", true, false},
        {"172.31.255.255", true, false}, {"172.32.0.1", false, false},
        {"172.15.0.1", false, false},   {"192.168.1.20", true, false},
        {"192.169.1.20", false, false}, {"169.254.3.4", true, false},
        {"8.8.8.8", false, false},      {"::ffff:10.0.0.1", true, false},
        {"::ffff:8.8.8.8", false, false}, {"fc00::1", true, false},
        {"fdab::1", true, false},       {"fe80::1", true, false},
        {"febf::1", true, false},       {"fec0::1", false, false},
        {"2001:db8::1", false, false},  {"0.0.0.0", false, false},
    };
    for (const auto &f : faelle) {
        const QHostAddress a(s(f.adresse));
        EXPECT_EQ(SyncAdressen::Erlaubt(a), f.erlaubt) << f.adresse;
        EXPECT_EQ(SyncAdressen::IstLoopback(a), f.loopback) << f.adresse;
    }
    // The result depends on the computer running the test, so the check is the rule that has to
    // hold everywhere: nothing outside the filter is listened on.
    for (const QHostAddress &a : SyncAdressen::LauschAdressen())
        EXPECT_TRUE(SyncAdressen::Erlaubt(a)) << a.toString().toStdString();
}

TEST(SyncAdressenFilter, TheAddressShownIsOneTheServerListensOnAndAPhoneReaches)
{
    // Rank decides, not position in the list: 192.168 wins over 10, 10 over 172.17, and private
    // IPv6 over 169.254, which is shown when nothing better is left.
    const struct
    {
        QStringList schnittstellen;
        const char *gezeigt;
    } faelle[] = {
        // A documentation (public) address is not listened on; the private IPv6 one is.
        {{s("127.0.0.1"), s("192.0.2.2"), s("fd00::2")}, "fd00::2"},
        {{s("172.17.0.1"), s("10.0.0.5"), s("192.168.1.20")}, "192.168.1.20"},
        {{s("172.17.0.1"), s("10.0.0.5")}, "10.0.0.5"},
        {{s("8.8.8.8"), s("172.20.1.1")}, "172.20.1.1"},
        {{s("169.254.3.4"), s("fd12::1")}, "fd12::1"},
        {{s("169.254.3.4"), s("2001:db8::1")}, "169.254.3.4"},
        // Link-local IPv6 is not listened on, loopback no phone reaches.
        {{s("fe80::1%lo"), s("8.8.8.8"), s("::1")}, ""},
        {{}, ""},
    };
    for (const auto &f : faelle) {
        QList<QHostAddress> schnittstellen;
        for (const QString &a : f.schnittstellen)
            schnittstellen << QHostAddress(a);
        const QList<QHostAddress> lausch = SyncAdressen::LauschAdressen(schnittstellen);
        const QString gezeigt = SyncAdressen::AnzeigeAdresse(lausch);
        EXPECT_EQ(gezeigt, s(f.gezeigt)) << f.schnittstellen.join(s(", ")).toStdString();
        if (!gezeigt.isEmpty()) {
            // The displayed text has to parse back to an address from the listening list,
            // otherwise a phone would be sent to one the server does not serve.
            EXPECT_TRUE(lausch.contains(QHostAddress(gezeigt))) << f.gezeigt;
        }
    }

    // The settings page shows what the synchronisation chooses from this computer's addresses.
    Synchronisieren::InstalliereDienst(GlobaleDaten::ProgrammQuelle());
    const QList<QHostAddress> lausch = SyncAdressen::LauschAdressen();
    const QString gezeigt = SyncDienst::LokaleAdresse();
    // These values live in SyncDienst beyond this test, so they are emptied before the checks; the
    // address was read beforehand because clearing makes LokaleAdresse return an empty text.
    SyncDienst::SetzeServerRestart({});
    SyncDienst::SetzeGeraete({}, {});
    SyncDienst::SetzeLokaleAdresse({});
    EXPECT_EQ(gezeigt, SyncAdressen::AnzeigeAdresse(lausch));
    if (!gezeigt.isEmpty()) {
        EXPECT_TRUE(lausch.contains(QHostAddress(gezeigt))) << gezeigt.toStdString();
        EXPECT_FALSE(SyncAdressen::IstLoopback(QHostAddress(gezeigt)));
    }
    EXPECT_TRUE(SyncDienst::LokaleAdresse().isEmpty());
}
