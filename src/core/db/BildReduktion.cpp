/*
 * Scales stored pictures down to a maximum size. Reduzieren goes through the chosen lists; for
 * each one the IDs are read first, then each row is fetched and its picture groups are passed to
 * ReduziereBild. That loads the PNG column, asks NeueGroesse for the target size and replaces the
 * picture only if the size changes. After the lists the database is reorganised. The remaining
 * functions check the maxima or supply texts.
 */
#include "core/db/BildReduktion.h"

#include "core/db/DBInterface.h"
#include "core/db/Hilfsroutinen.h"
#include "core/db/HilfsroutinenBilder.h"
#include "core/db/HilfsroutinenWartung.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Fortschritt.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>

namespace BildReduktion {

namespace {

// The statement has to return a column called ID.
QStringList ids(const QString &sql)
{
    QStringList out;
    gb::RowSet rs = GlobaleDaten::DB().SQLSelect(sql);
    for (; !rs.AfterLastRow(); rs.MoveNext())
        out << rs.Text(QStringLiteral("ID"));
    rs.Close();
    return out;
}

// One list: the IDs first, then row by row, so that no read of the table is open while its
// rows are written.
void reduziereListe(const QString &titel, const QString &idSql,
                    const std::function<gb::RowSet(const QString &)> &zeile, const QString &tabelle,
                    const QStringList &gruppen, const Auswahl &a)
{
    Fortschritt::Fortschritt().SetzeStart(
        ResReduziere() + QLatin1Char(' ') + titel + QStringLiteral("..."), 0);
    for (const QString &id : ids(idSql)) {
        gb::RowSet rs = zeile(id);
        if (rs.AfterLastRow())
            continue; // deleted meanwhile
        // A group without a picture, or with one that cannot be read, does not stop the run; the
        // next group follows.
        for (const QString &g : gruppen)
            ReduziereBild(rs, tabelle, g, a.maxBreite, a.maxHoehe);
        rs.Close();
    }
    Fortschritt::Fortschritt().Weiter();
}

} // namespace

double FeldWert(const QString &text)
{
    return StringUtils::Val(text);
}

// The limit itself is excluded: 10 is refused, 10.5 is accepted.
bool MassGueltig(double wert)
{
    return wert > 10;
}

QSize NeueGroesse(const QSize &alt, double maxBreite, double maxHoehe)
{
    const double w = alt.width();
    const double h = alt.height();
    // A side equal to its maximum still fits. Past this line at least one side is too large, so
    // with positive maxima f is above 1 and the picture can only shrink.
    if (!(maxBreite < w || maxHoehe < h))
        return alt;
    // The larger ratio wins, so that both sides fit. For 3000 x 1000 and a maximum of 1024 x 768,
    // f is the larger of 2.93 and 1.30, which gives 1024 x 341 (341.33 cut).
    const double f = std::max(w / maxBreite, h / maxHoehe);
    const auto seite = [f](double s) {
        // The lower bound matters for very long pictures: 20000 x 10 with a maximum width of 1024
        // would give a height of 0.51, cut to 0, and an image without height is null in Qt. The
        // upper bound keeps the conversion to int in range.
        return int(std::clamp(std::trunc(s / f), 1.0, double(std::numeric_limits<int>::max())));
    };
    return QSize(seite(w), seite(h));
}

Ergebnis ReduziereBild(const gb::RowSet &rs, const QString &tabelle, const QString &prefix,
                       double maxBreite, double maxHoehe)
{
    Hilfsroutinen::BildFehler fehler = Hilfsroutinen::BildFehler::Keiner;
    const QImage bild = Hilfsroutinen::ModernizePicture(
        Hilfsroutinen::LadeBildSpalte(rs, prefix + QStringLiteral("PNG"), &fehler));
    // Tested before isNull, so that a picture that failed to load is reported as Unlesbar and not
    // as missing.
    if (fehler != Hilfsroutinen::BildFehler::Keiner)
        return Ergebnis::Unlesbar;
    if (bild.isNull())
        return Ergebnis::KeinBild;
    const QSize neu = NeueGroesse(bild.size(), maxBreite, maxHoehe);
    // Nothing is written for a picture that fits, so another run with the same maxima leaves the
    // reduced ones alone.
    if (neu == bild.size())
        return Ergebnis::Passt;
    // The target size already keeps the proportions; letting Qt keep them again could yield a size
    // other than the one computed. The conversion hands over one pixel format whatever scaling
    // returned.
    const QImage klein = bild.scaled(neu, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Hilfsroutinen::BildErsetzen(tabelle, rs.Text(QStringLiteral("ID")), prefix, klein,
                                Hilfsroutinen::GetDatumHeute());
    return Ergebnis::Reduziert;
}

void Reduzieren(const Auswahl &a)
{
    {
        // Lives only in this inner block, so it is gone before the reorganising starts, and also
        // when a statement throws. In that case the reorganising is skipped.
        Fortschritt::Sichtbar fenster;
        Debug::SchreibeDebug(QStringLiteral("Reduzieren "));
        // A model row has four picture groups, rows of the other two tables have one. Each name is
        // the prefix of its columns, so Bild1 is read from Bild1PNG.
        if (a.modelle)
            reduziereListe(ResModelle(), QStringLiteral("SELECT ID FROM Modelle"),
                           DBInterface::DBSelModellID, QStringLiteral("Modelle"),
                           {QStringLiteral("Bild1"), QStringLiteral("Bild2"),
                            QStringLiteral("Bild3"), QStringLiteral("Bild4")},
                           a);
        if (a.lebenslauf)
            reduziereListe(Resourcen::ResLebenslauf(), QStringLiteral("SELECT ID FROM Lebenslauf"),
                           DBInterface::DBSelLebenID, QStringLiteral("Lebenslauf"),
                           {QStringLiteral("Bild")}, a);
        if (a.dokumente)
            reduziereListe(Resourcen::ResDokumente(), QStringLiteral("SELECT ID FROM Dokumente"),
                           DBInterface::DBSelDokuID, QStringLiteral("Dokumente"),
                           {QStringLiteral("Bild")}, a);
    }
    Debug::SchreibeDebug(QStringLiteral("Reduzieren Ende"));
    Hilfsroutinen::Reorganisieren(GlobaleDaten::Datenbank.get(), true);
}

// These texts are found in the translations by context, source text and last argument, so a
// changed letter in any of them loses the translation.
QString ResListen()
{
    return QCoreApplication::translate("BildReduzieren", "Lists:", "ResListen");
}

QString ResModelle()
{
    return QCoreApplication::translate("BildReduzieren", "Models", "ResModelle");
}

QString ResMaxGroesseDP()
{
    return QCoreApplication::translate("BildReduzieren", "Max size:", "ResMaxGroesseDP");
}

QString ResMaxBreiteDP()
{
    return QCoreApplication::translate("BildReduzieren", "Maximum width:", "ResMaxBreiteDP");
}

QString ResMaxHoeheDP()
{
    return QCoreApplication::translate("BildReduzieren", "Maximum heigth:", "ResMaxHoeheDP");
}

// Also opens the title of the progress display, which reads "Reduce Models..." for the models when
// untranslated.
QString ResReduziere()
{
    return QCoreApplication::translate("BildReduzieren", "Reduce", "ResReduziere");
}

} // namespace BildReduktion
