#include "support/ZBarLeser.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <thread>

namespace ZBarLeser {

bool Vorhanden()
{
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
}

QList<Ergebnis> Lese(const QList<Auftrag> &auftraege, int zeitLimitMs)
{
    QList<Ergebnis> ergebnisse(auftraege.size());
    QTemporaryDir dir;
    if (!dir.isValid()) {
        for (auto &e : ergebnisse)
            e.fehler = QStringLiteral("no temporary folder");
        return ergebnisse;
    }
    const qsizetype gleichzeitig = std::clamp<qsizetype>(std::thread::hardware_concurrency(), 1, 4);
    for (qsizetype start = 0; start < auftraege.size(); start += gleichzeitig) {
        const qsizetype ende = std::min(start + gleichzeitig, auftraege.size());
        std::vector<std::unique_ptr<QProcess>> laufend;
        for (qsizetype i = start; i < ende; ++i) {
            const QString datei = dir.filePath(QStringLiteral("symbol%1.png").arg(i));
            auto p = std::make_unique<QProcess>();
            if (!auftraege[i].bild.save(datei, "PNG")) {
                ergebnisse[i].fehler = QStringLiteral("could not write ") + datei;
                laufend.push_back(nullptr);
                continue;
            }
            QStringList args {QStringLiteral("--raw"), QStringLiteral("-q")};
            if (auftraege[i].binaer)
                args << QStringLiteral("-Sbinary");
            args << datei;
            p->start(QStringLiteral("zbarimg"), args);
            laufend.push_back(std::move(p));
        }
        for (qsizetype i = start; i < ende; ++i) {
            QProcess *p = laufend[std::size_t(i - start)].get();
            if (!p)
                continue;
            Ergebnis &e = ergebnisse[i];
            if (!p->waitForFinished(zeitLimitMs)) {
                p->kill();
                p->waitForFinished();
                e.fehler = QStringLiteral("zbarimg timed out");
                continue;
            }
            e.daten = p->readAllStandardOutput();
            if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
                e.fehler = QStringLiteral("zbarimg exit %1: %2")
                               .arg(p->exitCode())
                               .arg(QString::fromLocal8Bit(p->readAllStandardError()));
                continue;
            }
            // The text form ends with a line feed of zbar's own; the byte form has none.
            if (!auftraege[i].binaer && e.daten.endsWith('\n'))
                e.daten.chop(1);
            e.gelesen = true;
        }
    }
    return ergebnisse;
}

} // namespace ZBarLeser
