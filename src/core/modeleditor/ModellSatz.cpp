/*
 * Reads rows of Modelle for the editor and names their picture columns. Lade fills everything from
 * one row set: the form's values, the state that Aendern later compares with, and the four
 * pictures, reduced in size where asked. LadeBild and LadeBildDaten query the row anew for a
 * single slot. The column names built here are shared with the writing code, so both sides agree
 * on what a slot consists of.
 */
#include "core/modeleditor/ModellSatz.h"
#include "core/modeleditor/ModellSatzIntern.h"

#include "core/pictures/HilfsroutinenBilder.h"
#include "core/queries/DBInterface.h"

#include <QBuffer>
#include <QImageReader>

namespace ModellSatzIntern {

// Slots count from 0 and columns from 1: slot 0 gives Bild1, slot 3 gives Bild4. The same text is
// the slot's key in a save, by which Aendern finds it again.
QString bildPrefix(int slot)
{
    return QStringLiteral("Bild%1").arg(slot + 1);
}

QStringList bildSpalten(int slot)
{
    const QString p = bildPrefix(slot);
    return {p + QStringLiteral("PNG"), p + QStringLiteral("JPEG"), p + QStringLiteral("Pfad")};
}

const QStringList &basisSpalten()
{
    static const QStringList spalten = [] {
        QStringList l;
        for (const ModellSatz::Feld &f : ModellSatz::Felder())
            l << f.spalte;
        l << QStringLiteral("NotizPlain") << QStringLiteral("NotizStyled");
        for (int n = 0; n < 4; ++n)
            l += bildSpalten(n);
        return l;
    }();
    return spalten;
}

} // namespace ModellSatzIntern

namespace {

// The stored JPEG of a picture group decoded no larger than fits groesse; null when there is
// none or it does not decode (the caller then takes the full way).
QImage vorschau(const gb::RowSet &rs, const QString &prefix, const QSize &groesse)
{
    QByteArray daten = Hilfsroutinen::BildSpalteDaten(rs, prefix + QStringLiteral("JPEG"));
    if (daten.isEmpty())
        return QImage();
    QBuffer puffer(&daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader r(&puffer, "jpeg");
    const QSize voll = r.size();
    // The reader takes the size from the header, before any pixel is decoded. Four bytes per pixel
    // are reckoned, so 6000 x 4000 counts as 96,000,000 bytes; the 64-bit casts keep the product
    // from overflowing int.
    if (!voll.isValid()
        || qint64(voll.width()) * voll.height() * 4
            > qint64(Hilfsroutinen::BildGrenzeMB) * 1024 * 1024)
        return QImage();
    // Only ever shrinks: within 400 x 300, a 4000 x 2000 picture is read as 400 x 200, while one
    // of 200 x 100 keeps its size.
    if (voll.width() > groesse.width() || voll.height() > groesse.height())
        r.setScaledSize(voll.scaled(groesse, Qt::KeepAspectRatio));
    QImage bild;
    if (!r.read(&bild))
        return QImage();
    return bild;
}

} // namespace

ModellSatz::Werte ModellSatz::LeseWerte(const gb::RowSet &rs)
{
    Werte w;
    for (const Feld &f : Felder()) {
        const QVariant v = rs.Value(f.spalte);
        if (f.art == Art::Schalter)
            w.schalter.insert(f.spalte, !v.isNull() && v.toBool());
        else
            w.texte.insert(f.spalte, LadeText(f.art, v));
    }
    w.notizPlain = rs.Text(QStringLiteral("NotizPlain"));
    w.notizStyled = rs.Text(QStringLiteral("NotizStyled"));
    return w;
}

std::optional<ModellSatz::Geladen> ModellSatz::Lade(const QString &id, const QSize &bildGroesse)
{
    using namespace ModellSatzIntern;
    gb::RowSet rs = DBInterface::DBSelModellID(m_db, id);
    if (rs.AfterLastRow())
        return std::nullopt;
    Geladen g;
    g.werte = LeseWerte(rs);
    g.basis.werte = g.werte;
    g.basis.zeile.tabelle = Tabelle;
    g.basis.zeile.stand = Abgleich::Lies(rs, Tabelle, basisSpalten());
    // QSize() is invalid and a size with a zero side is empty; both mean loading in full.
    g.vorschau = bildGroesse.isValid() && !bildGroesse.isEmpty();
    for (int n = 0; n < 4; ++n) {
        QImage &bild = g.bilder[size_t(n)];
        if (g.vorschau)
            bild = vorschau(rs, bildPrefix(n), bildGroesse);
        // Also taken when the preview gave nothing, so a slot can hold a full-size picture
        // although g.vorschau is true.
        if (bild.isNull())
            bild = Hilfsroutinen::BildLaden(rs, bildPrefix(n), false);
    }
    rs.Close();
    return g;
}

QImage ModellSatz::LadeBild(const QString &id, int slot)
{
    gb::RowSet rs = DBInterface::DBSelModellID(m_db, id);
    if (rs.AfterLastRow() || slot < 0 || slot > 3)
        return QImage();
    return Hilfsroutinen::BildLaden(rs, ModellSatzIntern::bildPrefix(slot), false);
}

QByteArray ModellSatz::LadeBildDaten(const QString &id, int slot)
{
    gb::RowSet rs = DBInterface::DBSelModellID(m_db, id);
    if (rs.AfterLastRow() || slot < 0 || slot > 3)
        return QByteArray();
    // The column LadeBild takes: the first whose bytes are a picture.
    const QString prefix = ModellSatzIntern::bildPrefix(slot);
    for (const char *art : {"PNG", "JPEG"}) {
        QByteArray daten = Hilfsroutinen::BildSpalteDaten(rs, prefix + QLatin1String(art));
        QBuffer puffer(&daten);
        puffer.open(QIODevice::ReadOnly);
        QImageReader r(&puffer);
        // The bytes decide the format, not the column's name. Empty or unreadable PNG bytes lead
        // on to the JPEG column.
        r.setDecideFormatFromContent(true);
        if (!daten.isEmpty() && r.size().isValid())
            return daten;
    }
    return QByteArray();
}

bool ModellSatz::Existiert(const QString &id)
{
    return DBInterface::DBAvailModellID(m_db, id);
}
