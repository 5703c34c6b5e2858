/*
 * Loads a row's picture from its PNG column, else its JPEG column, else, for local databases, from
 * the file its path names. BildQuelleLokal and BildQuelleLesen only fetch bytes, which
 * BildDekodieren can turn into an image later without the row set; BildLaden does both in one
 * call. On a server the columns hold object IDs instead of bytes, so BildSpalteDaten stands
 * between the row and the decoder.
 */
#include "core/pictures/HilfsroutinenBilder.h"

#include "core/dbbase/Dialekt.h"
#include "core/pictures/HilfsroutinenBilderIntern.h"
#include "framework/Debug.h"

namespace Hilfsroutinen {

using namespace Intern;

QByteArray BildSpalteDaten(const gb::RowSet &rs, const QString &spalte)
{
    if (aufServer(rs))
        return Dialekt::LiesObjekt(*rs.Quelle(), rs.Integer(spalte));
    return rs.Blob(spalte);
}

// An empty column and unreadable data can both end in a null image; fehler tells them apart,
// staying Keiner for the empty column. The debug entry names the row by its ID column.
QImage LadeBildSpalte(const gb::RowSet &rs, const QString &spalte, const BildGroesseFn &groesseFn,
                      QSize *gespeichert, BildFehler *fehler)
{
    const QByteArray daten = BildSpalteDaten(rs, spalte);
    if (daten.isEmpty()) {
        if (fehler)
            *fehler = BildFehler::Keiner;
        return QImage();
    }
    BildFehler f = BildFehler::Keiner;
    QImage bild = BildAusDaten(daten, groesseFn, gespeichert, &f);
    if (f != BildFehler::Keiner)
        Debug::SchreibeDebug(QStringLiteral("Bild nicht lesbar: ") + spalte + QStringLiteral(" ")
                             + rs.Text(QStringLiteral("ID")));
    if (fehler)
        *fehler = f;
    return bild;
}

// The PNG is preferred and the JPEG serves when there is none. With an opaque PNG the JPEG is
// added as kopie if IstJPEGKopie accepts it; a PNG with transparency gets none, as JPEG cannot
// hold it, and its JPEG column is not even read.
BildQuelle BildQuelleLokal(const gb::RowSet &rs, const QString &prefix)
{
    BildQuelle q;
    q.alpha = true;
    q.spalte = prefix + QStringLiteral("PNG");
    q.daten = rs.Blob(q.spalte);
    const QString jpeg = prefix + QStringLiteral("JPEG");
    if (q.daten.isEmpty()) {
        q.spalte = jpeg;
        q.daten = rs.Blob(q.spalte);
    } else if (pngKopf(q.daten).deckend) {
        bool deckend = false;
        QByteArray kopie = rs.Blob(jpeg);
        if (IstJPEGKopie(q.daten, kopie, &deckend) && deckend)
            q.kopie = std::move(kopie);
    }
    return q;
}

// On a server kopie stays empty, so BildDekodieren goes straight to daten.
BildQuelle BildQuelleLesen(const gb::RowSet &rs, const QString &prefix)
{
    if (!aufServer(rs))
        return BildQuelleLokal(rs, prefix);
    BildQuelle q;
    q.spalte = prefix + QStringLiteral("PNG");
    q.daten = BildSpalteDaten(rs, q.spalte);
    if (q.daten.isEmpty()) {
        q.spalte = prefix + QStringLiteral("JPEG");
        q.daten = BildSpalteDaten(rs, q.spalte);
    }
    return q;
}

QImage BildDekodieren(const BildQuelle &quelle, const BildGroesseFn &groesseFn, QSize *gespeichert,
                      BildFehler *fehler)
{
    if (fehler)
        *fehler = BildFehler::Keiner;
    if (quelle.daten.isEmpty())
        return QImage();
    if (!quelle.kopie.isEmpty() && groesseFn) {
        // Smaller than stored, the JPEG copy looks the same and decodes at a fraction of its
        // size, where the PNG is decoded whole first. Should it fail, the PNG still serves.
        const QSize g = pngKopf(quelle.daten).groesse;
        const QSize ziel = groesseFn(g);
        // Both sides must shrink: for a stored 4000x3000 a target of 1000x750 takes the copy, one
        // of 4000x3000 the PNG.
        if (ziel.isValid() && !ziel.isEmpty() && ziel.width() < g.width()
            && ziel.height() < g.height()) {
            // The copy's error and size are kept in locals, so a failed attempt leaves nothing in
            // the caller's fehler or gespeichert before the PNG is tried.
            BildFehler f = BildFehler::Keiner;
            QSize s;
            const QImage bild = BildAusDaten(quelle.kopie, groesseFn, &s, &f);
            if (f == BildFehler::Keiner && !bild.isNull()) {
                if (gespeichert)
                    *gespeichert = s;
                return quelle.alpha ? ModernizePicture(bild) : bild;
            }
        }
    }
    const QImage bild = BildAusDaten(quelle.daten, groesseFn, gespeichert, fehler);
    return quelle.alpha ? ModernizePicture(bild) : bild;
}

QImage BildLaden(const gb::RowSet &rs, const QString &prefix, bool dokument)
{
    return BildLaden(rs, prefix, dokument, {}, nullptr);
}

// ausDatei becomes true only when the picture came from the path, not from a column.
QImage BildLaden(const gb::RowSet &rs, const QString &prefix, bool dokument,
                 const BildGroesseFn &groesseFn, QSize *gespeichert, bool *ausDatei)
{
    if (ausDatei)
        *ausDatei = false;
    const QString png = prefix + QStringLiteral("PNG");
    const QString jpeg = prefix + QStringLiteral("JPEG");
    // Server rows end with the two columns: no path is tried, and ModernizePicture is not applied
    // here.
    if (aufServer(rs)) {
        QImage bild = LadeBildSpalte(rs, png, groesseFn, gespeichert);
        if (bild.isNull())
            bild = LadeBildSpalte(rs, jpeg, groesseFn, gespeichert);
        return bild;
    }
    // Worth trying only with a target size, since BildDekodieren ignores the copy without one. If
    // nothing comes of it, the columns are read in the usual order below.
    if (groesseFn) {
        const BildQuelle q = BildQuelleLokal(rs, prefix);
        if (!q.kopie.isEmpty()) {
            const QImage bild = BildDekodieren(q, groesseFn, gespeichert);
            if (!bild.isNull())
                return bild;
        }
    }
    // No fehler is passed, so a PNG that cannot be decoded falls through to the JPEG and then to
    // the file, just as a missing one does.
    QImage bild = ModernizePicture(LadeBildSpalte(rs, png, groesseFn, gespeichert));
    if (bild.isNull() || bild.depth() == 0)
        bild = ModernizePicture(LadeBildSpalte(rs, jpeg, groesseFn, gespeichert));
    if (bild.isNull()) {
        bild = GetBildByPfad(
            rs.Text(dokument ? QStringLiteral("DateiPfadAbs") : prefix + QStringLiteral("Pfad")),
            groesseFn, gespeichert);
        if (ausDatei)
            *ausDatei = !bild.isNull();
    }
    return bild;
}

} // namespace Hilfsroutinen
