/*
 * Times the conversion of dates, amounts, formulas and styled notes to and from text, and compares
 * the results with known answers, so that a fast but wrong conversion does not pass as a good
 * figure. Gleich is called once the timed loop is over, except in the RTF round trip, which calls
 * it in every pass. The BENCHMARK lines register the functions before main runs; main then sets up
 * Qt and hands control to BenchMain::Laufe.
 */
#include "support/BenchMain.h"

#include "core/util/FormelParser.h"
#include "core/util/Rtf.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

// Throughput of the text conversions that lists, imports and editors call per cell.

namespace {

using BenchMain::Gleich;

// The order matters: BM_ParseDatum's expected count relies on exactly one unreadable text, at
// index 6. Adding, removing or moving an entry means adapting that count.
const QStringList kDaten = {
    QStringLiteral("05.03.2024"), QStringLiteral("1.2.23"),     QStringLiteral("01022023"),
    QStringLiteral("31.12.1999"), QStringLiteral("29.02.2000"), QStringLiteral("5.3"),
    QStringLiteral("31.02.2023"), QStringLiteral("15"),
};

void BM_ParseDatum(benchmark::State &state)
{
    // A fixed today keeps the result of the incomplete texts, such as "5.3" and "15", independent
    // of the day of the run.
    const QDate heute(2024, 5, 15);
    qsizetype i = 0;
    qint64 gelesen = 0;
    for (auto _ : state) {
        QDateTime d;
        const bool ok = ZeitUtils::ParseDatum(kDaten.at(i++ % kDaten.size()), 0, heute, d);
        benchmark::DoNotOptimize(ok);
        gelesen += ok;
    }
    // Each text but the 31st of February is a date.
    const qint64 runden = i / kDaten.size();
    const qint64 rest = i % kDaten.size();
    QDateTime d;
    ZeitUtils::ParseDatum(kDaten.first(), 0, heute, d);
    // The loop may stop in the middle of a round, and the unreadable text counts against the last
    // one only if index 6 was reached. With i = 23 there are 2 full rounds and a rest of 7: 2 * 7
    // + 7 - 1 = 20 dates.
    if (Gleich(state, gelesen, runden * (kDaten.size() - 1) + rest - (rest > 6 ? 1 : 0),
               "dates read"))
        Gleich(state, d.date(), QDate(2024, 3, 5), "the first date");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseDatum);

// With the format and today read as the program does at every call.
void BM_Text2Date(benchmark::State &state)
{
    // Month first, unlike the texts above: "12/31/1999" is valid only in that order.
    const QStringList texte
        = {QStringLiteral("03/05/2024"), QStringLiteral("2/1/23"), QStringLiteral("12/31/1999")};
    qsizetype i = 0;
    qint64 gueltig = 0;
    for (auto _ : state) {
        const QDateTime d = StringUtils::Text2Date(texte.at(i++ % texte.size()));
        benchmark::DoNotOptimize(d);
        gueltig += d.isValid();
    }
    Gleich(state, gueltig, qint64(state.iterations()), "valid dates");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Text2Date);

void BM_Date2Text(benchmark::State &state)
{
    const QDateTime d(QDate(2024, 3, 5), QTime(0, 0));
    QString text;
    for (auto _ : state) {
        text = StringUtils::Date2Text(d, 0);
        benchmark::DoNotOptimize(text);
    }
    Gleich(state, text, QStringLiteral("05.03.2024"), "date text");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Date2Text);

void BM_Formel(benchmark::State &state)
{
    const QString formel = QStringLiteral("(12,50 + 3*4,25)/2 - 1,5");
    QString fehler;
    QString wert;
    for (auto _ : state) {
        wert = FormelParser::ParseFormelBetrag(formel, fehler);
        benchmark::DoNotOptimize(wert);
    }
    // 12,50 + 12,75 = 25,25, halved 12,625, less 1,5 gives 11,125, which is rounded to 11,13.
    if (Gleich(state, fehler, QString(), "formula error"))
        Gleich(state, wert, QStringLiteral("11,13"), "formula");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Formel);

void BM_Betrag2Text(benchmark::State &state)
{
    qint64 betrag = 123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StringUtils::Betrag2Text(betrag, false, true));
        // Changes the input from pass to pass; the check below therefore converts the starting
        // value again.
        betrag += 7;
    }
    Gleich(state, StringUtils::Betrag2Text(123456789, false, true), QStringLiteral("1'234'567,89"),
           "amount text");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Betrag2Text);

void BM_Text2Betrag(benchmark::State &state)
{
    const QStringList texte
        = {QStringLiteral("1'234'567,89"), QStringLiteral("-0,5"), QStringLiteral("12")};
    // The expected amounts in hundredths, in the order of texte: "-0,5" is -50 and "12" is 1200.
    const qint64 werte[] = {123456789, -50, 1200};
    qsizetype i = 0;
    qint64 falsch = 0;
    for (auto _ : state) {
        const qsizetype k = i++ % texte.size();
        const qint64 betrag = StringUtils::Text2Betrag(texte.at(k));
        benchmark::DoNotOptimize(betrag);
        falsch += betrag != werte[k];
    }
    Gleich(state, falsch, qint64(0), "amounts read wrong");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Text2Betrag);

// A styled note of about 10 KB of RTF: paragraphs of mixed runs with umlauts and typography.
void FuelleNotiz(QTextDocument &doc)
{
    QTextCursor c(&doc);
    QTextCharFormat normal;
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    QTextCharFormat rot;
    rot.setForeground(QColor(200, 0, 0));
    rot.setFontItalic(true);
    rot.setFontPointSize(13);
    for (int absatz = 0; absatz < 52; ++absatz) {
        // A new document already holds one empty block, so the first paragraph goes into it; a
        // block inserted here too would leave an empty line at the top.
        if (absatz > 0)
            c.insertBlock();
        c.insertText(QStringLiteral("Baureihe 01 %1: ").arg(absatz), fett);
        c.insertText(QStringLiteral("Dampflok mit Öltender, Länge 24 m, „Schnellzug“ – "), normal);
        c.insertText(QStringLiteral("Preis 349 €, ‡ Sonderserie"), rot);
        c.insertText(QStringLiteral(" … und Zubehör.\t"), normal);
    }
}

void BM_RtfRoundTrip(benchmark::State &state)
{
    QTextDocument notiz;
    FuelleNotiz(notiz);
    // Written once outside the timing, only to know the length for the throughput and the counter.
    const QString rtf = StringUtils::KorrLinuxFromRTF(Rtf::Schreibe(notiz));
    for (auto _ : state) {
        const QString geschrieben = StringUtils::KorrLinuxFromRTF(Rtf::Schreibe(notiz));
        QTextDocument gelesen;
        Rtf::Lese(StringUtils::KorrLinuxToRTF(geschrieben), gelesen);
        benchmark::DoNotOptimize(gelesen.characterCount());
        // Compares characters and paragraph breaks, not the formats; the comparison is part of the
        // measured time.
        if (!Gleich(state, gelesen.toPlainText(), notiz.toPlainText(), "note read back"))
            break;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.counters["rtf_bytes"] = double(rtf.size());
}
BENCHMARK(BM_RtfRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return BenchMain::Laufe(argc, argv);
}
