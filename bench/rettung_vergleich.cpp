// The rescue of damaged collection files against SQLite's own page-by-page recovery (.recover),
// on copies damaged where a table's b-tree cannot be walked (Beschaedigung::Faelle and page 1).
// Run through bench/rettung-gegen-recover.sh, which runs the recovery between the two steps:
//
//   bench_rettung_vergleich mache ORDNER [COLLECTION.rsd]
//     the sound file ORDNER/heil.rsd (the tests' collection of 200 models with every kind of
//     record, or a copy of the file given; for the tests' collection also another one made
//     alike, ORDNER/andere.rsd, whose leaves go over its own), a damaged copy of it for each kind
//     of damage
//     (NAME.rsd, with the pages hit in NAME.seiten) and its rescue (NAME.gerettet.rsd, what
//     the rescue said in NAME.bericht)
//   bench_rettung_vergleich vergleiche ORDNER
//     each copy's rescue and its recovery (NAME.recover.db) against the sound file, table by
//     table and row by row: one table for a note
//
//   cmake -B build -DGB_BUILD_BENCH=ON && cmake --build build --target bench_rettung_vergleich

#include "core/rescue/Rettung.h"
#include "core/schema/DBAnlegen.h"
#include "framework/Datenbank.h"
#include "support/Beschaedigung.h"
#include "support/Rettungsmass.h"
#include "support/Sammlung.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

QString s(const char *t)
{
    return QString::fromLatin1(t);
}

void sag(const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

bool schreibe(const QString &pfad, const QString &text)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(text.toUtf8());
    return true;
}

QString lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

void entferne(const QString &datei)
{
    for (const char *rest : {"", "-journal", "-wal", "-shm"})
        QFile::remove(datei + QLatin1String(rest));
}

// The sound file: a copy of the one given, or the tests' collection made anew.
bool heil(const QString &pfad, const QString &gegeben)
{
    entferne(pfad);
    if (!gegeben.isEmpty())
        return QFile::copy(gegeben, pfad)
            && QFile(pfad).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(pfad, true);
        if (!DBAnlegen::DBAnlegen(db.get(), gb::DBTyp::SQLite))
            return false;
        db->Close();
    }
    Sammlung::Fuelle(pfad, 200, true);
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
    const bool voll = db->SelectWert(s("SELECT count(*) FROM Modelle")).toInt() == 200;
    db->Close();
    return voll;
}

// The other collection whose leaves are written over the sound file's, where there is one.
QString anderes(const QString &ordner)
{
    const QString pfad = QDir(ordner).filePath(s("andere.rsd"));
    return QFileInfo::exists(pfad) ? pfad : QString();
}

int mache(const QString &ordner, const QString &gegeben)
{
    QDir().mkpath(ordner);
    const QDir dir(ordner);
    const QString sound = dir.filePath(s("heil.rsd"));
    if (!heil(sound, gegeben)) {
        sag(s("no sound file at %1").arg(sound));
        return 1;
    }
    sag(s("sound file: %1 (%2 pages)").arg(sound).arg(Beschaedigung::Seitenzahl(sound)));
    // Another collection made alike, with IDs of its own, whose leaves fit the sound file's
    // tables; a collection given has none such.
    const QString andere = dir.filePath(s("andere.rsd"));
    if (!gegeben.isEmpty())
        entferne(andere);
    else if (!heil(andere, {})) {
        sag(s("no other collection at %1").arg(andere));
        return 1;
    }
    for (const Beschaedigung::Fall &fall : Beschaedigung::Faelle(true, anderes(ordner))) {
        const QString name = QString::fromLatin1(fall.datei);
        const QString kopie = dir.filePath(name + s(".rsd"));
        const QString ziel = dir.filePath(name + s(".gerettet.rsd"));
        for (const QString &alt : {kopie, ziel, dir.filePath(name + s(".recover.db"))})
            entferne(alt);
        QFile::remove(dir.filePath(name + s(".seiten")));
        QFile::copy(sound, kopie);
        QFile(kopie).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        const Beschaedigung::Schaden schaden = fall.schade(kopie);
        if (!schaden.ok()) {
            sag(s("%1: not made: %2").arg(name, schaden.fehler));
            entferne(kopie);
            continue;
        }
        QStringList seiten;
        for (const int seite : schaden.seiten)
            seiten << QString::number(seite);
        schreibe(dir.filePath(name + s(".seiten")), seiten.join(QLatin1Char('\n')));
        QElapsedTimer uhr;
        uhr.start();
        const Rettung::Bericht b = Rettung::Rette(kopie, ziel);
        const qint64 ms = uhr.elapsed();
        schreibe(dir.filePath(name + s(".bericht")),
                 b.ok ? s("ok") : b.fehler + QLatin1Char(' ') + b.details);
        sag(s("%1: pages %2; rescue %3 in %4 ms")
                .arg(name,
                     seiten.size() > 6 ? s("%1 to %2").arg(seiten.first(), seiten.last())
                                       : seiten.join(QLatin1Char(',')),
                     b.ok ? s("ok") : s("failed: ") + b.fehler)
                .arg(ms));
    }
    return 0;
}

// What one file gives back of one table of the sound file.
struct Zahlen
{
    qint64 ganz = 0; // rows with every cell equal
    qint64 zellen = 0; // cells equal
    qint64 bilder = 0; // pictures equal, byte for byte
    qint64 fremd = 0;
};

bool gleich(const Rettungsmass::Tabellenbefund &b, qint64 rowid, int spalte)
{
    const auto it = b.zurueck.find(rowid);
    return it != b.zurueck.cend() && it->second[size_t(spalte)] == Rettungsmass::Zelle::Gleich;
}

bool ganz(const Rettungsmass::Tabellenbefund &b, qint64 rowid)
{
    const auto it = b.zurueck.find(rowid);
    return it != b.zurueck.cend()
        && std::all_of(it->second.cbegin(), it->second.cend(),
                       [](Rettungsmass::Zelle z) { return z == Rettungsmass::Zelle::Gleich; });
}

Zahlen zaehle(const Rettungsmass::Tabellenbefund &b)
{
    Zahlen z;
    z.fremd = b.fremd;
    for (const auto &[rowid, zellen] : b.zurueck) {
        const qint64 n = std::count(zellen.cbegin(), zellen.cend(), Rettungsmass::Zelle::Gleich);
        z.zellen += n;
        if (n == qint64(zellen.size()))
            ++z.ganz;
    }
    for (const auto &[rowid, spalten] : b.bilder)
        for (const int spalte : spalten)
            z.bilder += gleich(b, rowid, spalte);
    return z;
}

// What the recovery gives back and the rescue does not: rows whole, cells, pictures.
Zahlen fehlt(const Rettungsmass::Tabellenbefund &recover, const Rettungsmass::Tabellenbefund &r)
{
    Zahlen z;
    for (const auto &[rowid, zellen] : recover.zurueck) {
        if (ganz(recover, rowid) && !ganz(r, rowid))
            ++z.ganz;
        for (size_t i = 0; i < zellen.size(); ++i)
            if (zellen[i] == Rettungsmass::Zelle::Gleich && !gleich(r, rowid, int(i)))
                ++z.zellen;
    }
    for (const auto &[rowid, spalten] : recover.bilder)
        for (const int spalte : spalten)
            if (gleich(recover, rowid, spalte) && !gleich(r, rowid, spalte))
                ++z.bilder;
    return z;
}

int vergleiche(const QString &ordner)
{
    const QDir dir(ordner);
    const QString sound = dir.filePath(s("heil.rsd"));
    QTextStream out(stdout);
    const auto zeile = [&](const QStringList &felder) {
        static const int breiten[] = {-20, -15, 6, 6, 6, 6, 6, 6, 6, 8, 8, 8, 6, 6, 6, 6};
        QStringList teile;
        for (int i = 0; i < felder.size(); ++i)
            teile << s("%1").arg(felder.at(i), breiten[i]);
        QString text = teile.join(QLatin1Char(' '));
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        out << text << '\n';
    };
    out << "Rows, cells and pictures given back whole (equal to the sound file's, byte for "
           "byte), by copy and table:\n"
           "  must: rows whose own pages are intact; rec/resc: SQLite's .recover (its tables "
           "and lost_and_found) and the rescue; lacks: what .recover gives back and the "
           "rescue does not; forgn: rows that are no row of that table. Tables given back "
           "whole by both without foreign rows are left out.\n\n";
    zeile({s("copy"), s("table"), s("sound"), s("must"), s("rec"), s("resc"), s("lacks"),
           s("forgn"), s("forgn"), s("cells"), s("cells"), s("cells"), s("pics"), s("pics"),
           s("pics"), s("pics")});
    zeile({QString(), QString(), QString(), QString(), s("rows"), s("rows"), s("rows"), s("rec"),
           s("resc"), s("rec"), s("resc"), s("lacks"), s("sound"), s("rec"), s("resc"),
           s("lacks")});
    for (const Beschaedigung::Fall &fall : Beschaedigung::Faelle(true, anderes(ordner))) {
        const QString name = QString::fromLatin1(fall.datei);
        // A damaged header hits no page: its list is empty, every row's page intact.
        const QString seitenDatei = dir.filePath(name + s(".seiten"));
        if (!QFileInfo::exists(seitenDatei)) {
            zeile({name, s("(no copy)")});
            continue;
        }
        std::vector<int> seiten;
        for (const QString &t : lies(seitenDatei).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            seiten.push_back(t.toInt());
        const Rettungsmass::Erwartung soll = Rettungsmass::Erwarte(sound, seiten);
        const QString gerettet = dir.filePath(name + s(".gerettet.rsd"));
        const QString recover = dir.filePath(name + s(".recover.db"));
        Rettungsmass::Vergleich r;
        Rettungsmass::Vergleich c;
        if (QFileInfo::exists(gerettet))
            r = Rettungsmass::Vergleiche(sound, gerettet);
        else
            r.fehler = s("no rescue: ") + lies(dir.filePath(name + s(".bericht")));
        if (QFileInfo::exists(recover))
            c = Rettungsmass::Vergleiche(sound, recover, true);
        else
            c.fehler = s("no recovery");
        // Each table of the sound file as the one and the other gives it back; a file that
        // is not there gives back nothing.
        Rettungsmass::Vergleich heilesBild = Rettungsmass::Vergleiche(sound, sound);
        bool gezeigt = false;
        Zahlen summeR;
        Zahlen summeC;
        Zahlen summeF;
        qint64 summeHeil = 0;
        qint64 summeSoll = 0;
        qint64 summeBilder = 0;
        for (const auto &[tabelle, h] : heilesBild.tabellen) {
            const Rettungsmass::Tabellenbefund leer {h.spalten, h.zeilen, {}, h.bilder, 0, {}};
            const auto &br = r.tabellen.count(tabelle) ? r.tabellen.at(tabelle) : leer;
            const auto &bc = c.tabellen.count(tabelle) ? c.tabellen.at(tabelle) : leer;
            const Zahlen zr = zaehle(br);
            const Zahlen zc = zaehle(bc);
            const Zahlen zf = fehlt(bc, br);
            const qint64 bilder = zaehle(h).bilder;
            const auto it = soll.tabellen.find(tabelle);
            const qint64 muss = it == soll.tabellen.cend() ? 0 : qint64(it->second.ganz.size());
            summeHeil += h.zeilen;
            summeSoll += muss;
            summeBilder += bilder;
            for (auto [summe, z] : {std::pair {&summeR, zr}, {&summeC, zc}, {&summeF, zf}}) {
                summe->ganz += z.ganz;
                summe->zellen += z.zellen;
                summe->bilder += z.bilder;
                summe->fremd += z.fremd;
            }
            if (zr.ganz == h.zeilen && zc.ganz == h.zeilen && !zr.fremd && !zc.fremd)
                continue;
            zeile({gezeigt ? QString() : name, tabelle, QString::number(h.zeilen),
                   QString::number(muss), QString::number(zc.ganz), QString::number(zr.ganz),
                   QString::number(zf.ganz), QString::number(zc.fremd), QString::number(zr.fremd),
                   QString::number(zc.zellen), QString::number(zr.zellen),
                   QString::number(zf.zellen), QString::number(bilder), QString::number(zc.bilder),
                   QString::number(zr.bilder), QString::number(zf.bilder)});
            gezeigt = true;
        }
        zeile({gezeigt ? QString() : name, s("(all tables)"), QString::number(summeHeil),
               QString::number(summeSoll), QString::number(summeC.ganz),
               QString::number(summeR.ganz), QString::number(summeF.ganz),
               QString::number(summeC.fremd), QString::number(summeR.fremd),
               QString::number(summeC.zellen), QString::number(summeR.zellen),
               QString::number(summeF.zellen), QString::number(summeBilder),
               QString::number(summeC.bilder), QString::number(summeR.bilder),
               QString::number(summeF.bilder)});
        for (const auto &[wer, v] : {std::pair {".recover", &c}, {"rescue", &r}})
            if (!v->fehler.isEmpty())
                out << "  " << wer << ": " << v->fehler << '\n';
        if (c.ohneTabelle)
            out << "  .recover: " << c.ohneTabelle
                << " rows of lost_and_found in no table (an index's whose root is lost, or "
                   "foreign)\n";
        if (!soll.fehler.isEmpty())
            out << "  the sound file's pages: " << soll.fehler << '\n';
    }
    out.flush();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args.at(0) == s("mache"))
        return mache(args.at(1), args.value(2));
    if (args.size() == 2 && args.at(0) == s("vergleiche"))
        return vergleiche(args.at(1));
    std::fputs("usage: bench_rettung_vergleich mache ORDNER [COLLECTION.rsd]\n"
               "       bench_rettung_vergleich vergleiche ORDNER\n",
               stderr);
    return 2;
}
