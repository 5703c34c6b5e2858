/*
 * Turns picture names from an import into files and stores them in a database row. Each name is
 * first resolved to a path by FindeBild, then BildEinfuegen obtains the encoded picture, from the
 * vorrat's workers or on the spot, and writes it to the row. VormerkeBilder may run ahead of
 * ImportiereBilder to queue the same paths; the row itself must exist before pictures are stored.
 */
#include "core/exchange/Import.h"
#include "core/pictures/BildVorrat.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/pictures/HilfsroutinenBilder.h"

#include <QDir>
#include <QFileInfo>

namespace Import {

// ---- Pictures

QString FindeBild(const QString &name, const QString &ordner)
{
    if (name.isEmpty())
        return QString();
    const QFileInfo direkt(name);
    if (direkt.isAbsolute())
        return direkt.isFile() ? direkt.absoluteFilePath() : QString();
    if (ordner.isEmpty())
        return QString();
    // Both sides of the later comparison are canonical, so a folder that is itself reached through
    // a link still matches its files.
    const QString basis = QDir(ordner).canonicalPath();
    if (basis.isEmpty())
        return QString();
    const QFileInfo kandidat(QDir(basis).filePath(name));
    const QString echt = kandidat.canonicalFilePath();
    if (echt.isEmpty() || !QFileInfo(echt).isFile())
        return QString();
    // The closing slash makes the match end at a folder boundary: with "/data/bilder" as basis,
    // "/data/bilder2/a.png" is refused. A root folder already ends in one.
    const QString prefix = basis.endsWith(QLatin1Char('/')) ? basis : basis + QLatin1Char('/');
    return echt.startsWith(prefix) ? echt : QString();
}

bool BildEinfuegen(gb::Datenbank &db, const QString &tabelle, const QString &id,
                   const QString &datei, const QString &prefix, bool dokument, BildVorrat *vorrat)
{
    BildAuftrag::Ergebnis e;
    if (vorrat) {
        e = vorrat->NimmDatei(datei);
    } else {
        BildAuftrag::Quelle q;
        q.datei = datei;
        q.name = QFileInfo(datei).fileName();
        q.mitBild = false;
        e = BildAuftrag::Jetzt(Hilfsroutinen::MitPNG(db), std::move(q));
    }
    if (!e.gelesen)
        return false;
    // Checked before the row is selected, so a failed encoding ends the call with nothing written.
    if (!e.kodiert)
        throw gb::DBFehler(-1, e.fehler);
    // The table name is one of the program's own (the callers pass constants).
    gb::RowSet rs
        = db.SQLSelect(QStringLiteral("select ID from %1 where ID = ?").arg(tabelle), {id});
    if (rs.AfterLastRow())
        throw gb::DBFehler(0, tabelle + QStringLiteral(" ") + id);
    const QString pfad = QDir::toNativeSeparators(datei);
    if (!Hilfsroutinen::BildSpeichern(
            db, rs, tabelle, prefix, *e.kodiert, pfad, dokument ? pfad : QString(),
            Hilfsroutinen::GetDatumUngueltig(), Hilfsroutinen::GetDatumHeute()))
        return false;
    rs.Close();
    return true;
}

void VormerkeBilder(const std::array<QString, 4> &namen, const QString &ordner,
                    BildVorrat &vorrat)
{
    for (const QString &name : namen) {
        // Resolved as in ImportiereBilder, so that the path queued here is the one asked for
        // later.
        if (!name.isEmpty())
            vorrat.VormerkeDatei(FindeBild(name, ordner));
    }
}

int ImportiereBilder(gb::Datenbank &db, const std::array<QString, 4> &namen, const QString &ordner,
                     const QString &id, BildVorrat *vorrat)
{
    int uebersprungen = 0;
    for (int s = 1; s <= 4; ++s) {
        const QString &name = namen[size_t(s - 1)];
        if (name.isEmpty())
            continue;
        const QString datei = FindeBild(name, ordner);
        if (datei.isEmpty())
            continue;
        // The slot number fixes the group, so gaps stay gaps: names in slots 1 and 3 go to Bild1
        // and Bild3.
        if (!BildEinfuegen(db, QStringLiteral("Modelle"), id, datei,
                           QStringLiteral("Bild%1").arg(s), false, vorrat))
            ++uebersprungen;
    }
    return uebersprungen;
}
} // namespace Import
