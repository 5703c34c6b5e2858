/*
 * Turns QR pictures into text or bytes by running zbarimg and sorting its output back to the jobs
 * by index. Lese saves the pictures to a temporary folder and gathers the jobs into runs; Leser
 * starts a batch of processes, then collects their output into the result list that Lese owns.
 * Text jobs whose group cannot be matched line by line come back as indices and go through a
 * second pass, one picture per process. A failure is kept as a message in the results of the jobs
 * it hits, while the others are still read.
 */
#include "support/ZBarLeser.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <thread>

namespace ZBarLeser {

namespace {

// zbarimg's start-up costs more than reading a symbol, so text jobs share a process and are
// told apart by the line feed zbar puts after each symbol. When the lines do not add up (a
// picture without a symbol, a text with a line feed) the group is read again file by file.
// Byte jobs print raw bytes without any separator: always one process each.
constexpr qsizetype TexteJeProzess = 24;

// One call of zbarimg. The order of the indices is the order of the files on its command line, by
// which lines are later matched to jobs.
struct Lauf
{
    QList<qsizetype> auftraege;
    bool binaer = false;
    std::unique_ptr<QProcess> prozess;
};

// Keeps references to the results and the folder, so both must outlive it.
class Leser
{
public:
    Leser(QList<Ergebnis> &ergebnisse, const QTemporaryDir &dir, int zeitLimitMs)
        : m_ergebnisse(ergebnisse)
        , m_dir(dir)
        , m_zeitLimitMs(zeitLimitMs)
    {
    }

    // Runs the groups, a few processes at a time; returns the jobs that need a process of
    // their own.
    QList<qsizetype> fuehreAus(std::vector<Lauf> &laeufe)
    {
        QList<qsizetype> einzeln;
        // hardware_concurrency may return 0, which the clamp raises to 1; more than 4 cores still
        // give 4. Ten runs then go as 4, 4 and 2.
        const std::size_t gleichzeitig = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        for (std::size_t start = 0; start < laeufe.size(); start += gleichzeitig) {
            const std::size_t ende = std::min(start + gleichzeitig, laeufe.size());
            for (std::size_t l = start; l < ende; ++l)
                starte(laeufe[l]);
            for (std::size_t l = start; l < ende; ++l)
                einzeln << werteAus(laeufe[l]);
        }
        return einzeln;
    }

private:
    // Must give the same name as the one Lese saves under.
    QString datei(qsizetype i) const
    {
        return m_dir.filePath(QStringLiteral("symbol%1.png").arg(i));
    }

    void starte(Lauf &lauf)
    {
        QStringList args {QStringLiteral("--nodbus"), QStringLiteral("--raw"),
                          QStringLiteral("-q")};
        if (lauf.binaer)
            args << QStringLiteral("-Sbinary");
        for (qsizetype i : lauf.auftraege)
            args << datei(i);
        lauf.prozess = std::make_unique<QProcess>();
        lauf.prozess->start(QStringLiteral("zbarimg"), args);
    }

    QList<qsizetype> werteAus(Lauf &lauf)
    {
        QProcess &p = *lauf.prozess;
        // The limit counts from this wait, not from the start, so later processes of a batch have
        // also had the time of the earlier waits.
        const bool fertig = p.waitForFinished(m_zeitLimitMs);
        if (!fertig) {
            p.kill();
            p.waitForFinished();
        }
        const QByteArray ausgabe = p.readAllStandardOutput();
        auto fehler = [&](const QString &text) {
            for (qsizetype i : lauf.auftraege)
                m_ergebnisse[i].fehler = text;
        };
        if (!fertig) {
            fehler(QStringLiteral("zbarimg timed out"));
            return {};
        }
        if (p.exitStatus() != QProcess::NormalExit) {
            fehler(QStringLiteral("zbarimg crashed"));
            return {};
        }
        if (lauf.binaer) {
            Ergebnis &e = m_ergebnisse[lauf.auftraege.first()];
            if (p.exitCode() == 0) {
                e.daten = ausgabe;
                e.gelesen = true;
                e.fehler.clear();
            } else {
                e.fehler = QStringLiteral("no symbol found (zbarimg exit %1)").arg(p.exitCode());
            }
            return {};
        }
        // The final line feed leaves an empty piece, which is dropped; empty output therefore ends
        // up as no lines.
        QList<QByteArray> zeilen = ausgabe.split('\n');
        if (!zeilen.isEmpty() && zeilen.last().isEmpty())
            zeilen.removeLast();
        // With 24 jobs and 23 lines nothing tells which picture failed, so the whole group goes
        // back. For a single job the mismatch is final.
        if (zeilen.size() != lauf.auftraege.size()) {
            if (lauf.auftraege.size() > 1)
                return lauf.auftraege;
            fehler(zeilen.isEmpty() ? QStringLiteral("no symbol found")
                                    : QStringLiteral("more than one symbol found"));
            return {};
        }
        for (qsizetype k = 0; k < zeilen.size(); ++k) {
            Ergebnis &e = m_ergebnisse[lauf.auftraege[k]];
            e.daten = zeilen[k];
            e.gelesen = true;
            e.fehler.clear();
        }
        return {};
    }

    QList<Ergebnis> &m_ergebnisse;
    const QTemporaryDir &m_dir;
    int m_zeitLimitMs;
};

} // namespace

bool Vorhanden()
{
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
}

QList<Ergebnis> Lese(const QList<Auftrag> &auftraege, int zeitLimitMs)
{
    QList<Ergebnis> ergebnisse(auftraege.size());
    // Deleted with its pictures on return; by then fuehreAus has waited for the processes.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        for (auto &e : ergebnisse)
            e.fehler = QStringLiteral("no temporary folder");
        return ergebnisse;
    }

    std::vector<Lauf> laeufe;
    Lauf texte;
    for (qsizetype i = 0; i < auftraege.size(); ++i) {
        const QString datei = dir.filePath(QStringLiteral("symbol%1.png").arg(i));
        if (!auftraege[i].bild.save(datei, "PNG")) {
            ergebnisse[i].fehler = QStringLiteral("could not write ") + datei;
            continue;
        }
        if (auftraege[i].binaer) {
            Lauf lauf;
            lauf.binaer = true;
            lauf.auftraege = {i};
            laeufe.push_back(std::move(lauf));
        } else {
            texte.auftraege << i;
            // 50 text jobs make two runs of 24 here; the last 2 follow after the loop.
            if (texte.auftraege.size() == TexteJeProzess) {
                laeufe.push_back(std::move(texte));
                texte = Lauf();
            }
        }
    }
    if (!texte.auftraege.isEmpty())
        laeufe.push_back(std::move(texte));

    Leser leser(ergebnisse, dir, zeitLimitMs);
    const QList<qsizetype> einzeln = leser.fuehreAus(laeufe);
    std::vector<Lauf> nochmal;
    for (qsizetype i : einzeln) {
        Lauf lauf;
        lauf.auftraege = {i};
        nochmal.push_back(std::move(lauf));
    }
    // With one job per run werteAus hands none back, so the return value can be ignored.
    leser.fuehreAus(nochmal);
    return ergebnisse;
}

} // namespace ZBarLeser
