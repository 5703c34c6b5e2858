/*
 * Holds what the print runs share: picking the target from the preferences, testing page numbers
 * against a range, drawing the page frame, turning a page set-up into text and back, and running
 * the print and delete commands. Apart from the command time-out, which SetzeBefehlZeit sets and
 * FuehreAus reads, nothing is kept between calls. For CUPS, DruckBefehl or LoeschBefehl builds the
 * word list that FuehreAus takes. DruckeTitel and CalcTitelZeilPos both treat page 1 differently
 * and have to be changed together, or the title runs into the headings.
 */
#include "core/output/Drucken.h"

#include "core/output/Zeichenflaeche.h"
#include "core/pdf/fpdf.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/HilfsroutinenBasis.h"
#include "core/util/StringUtils.h"
#include "framework/Befehl.h"
#include "framework/Debug.h"

#include <QCoreApplication>

#include <cmath>

namespace Drucken {

namespace {

// In milliseconds, so five minutes; one value serves print and delete commands alike.
int befehlZeit = 300000;

// Cuts toward zero, so 12.9 gives 12. NaN and infinity give 0, because converting them to an
// integer is undefined in C++.
qint64 Ganz(double wert)
{
    return std::isfinite(wert) ? qint64(std::trunc(wert)) : 0;
}

} // namespace

bool IsDruckenPDF(bool pdfExport)
{
    // Without loaded preferences (VorEin null) only the argument counts; IsDruckenCUPS is false
    // then too, so WaehleZiel ends at the printer.
    return pdfExport || (GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetDruckenPDF());
}

bool IsDruckenCUPS()
{
    return GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetDruckenCUPS();
}

Ziel WaehleZiel(bool pdfExport)
{
    if (IsDruckenPDF(pdfExport))
        return Ziel::PDF;
    if (IsDruckenCUPS())
        return Ziel::CUPS;
    return Ziel::Drucker;
}

bool Seitenbereich::Enthaelt(qint64 seite) const
{
    if (Alle())
        return true;
    // One end may stay open: von 0 with bis 3 means pages 1 to 3, and von 4 with bis 0 means page
    // 4 and all after it.
    const qint64 erste = von <= 0 ? 1 : von;
    return seite >= erste && (bis <= 0 || seite <= bis);
}

// Pages before von are not past the range: with 3 to 5, page 1 gives false here and in Enthaelt,
// so a page loop lays it out undrawn, while page 6 gives true and ends the loop.
bool Seitenbereich::Vorbei(qint64 seite) const
{
    return !Alle() && bis > 0 && seite > bis;
}

bool RaenderPassen(const Masse &m, qint64 breite, qint64 hoehe)
{
    // The left margin and the border are tested separately. On a page of 595 by 842, links may
    // reach 297 and rand 148, the width being the tighter limit.
    if (m.links < 0 || m.rand < 0)
        return false;
    // The border lies on both sides of the page; together with the left margin the
    // margins may take up to half the page, no more.
    return m.links <= breite / 2 && 2 * m.rand <= breite / 2 && 2 * m.rand <= hoehe / 2;
}

void DruckeTitel(Zeichenflaeche &f, qint64 seite, const QString &titel, qint64 links, qint64 rand)
{
    if (seite != 1)
        return;
    const double groesse = f.Groesse();
    f.SetzeGroesse(groesse * 2);
    // The middle of the space between left margin and right border: width 595, links 90 and rand 5
    // give 90 + 250 = 340.
    const qint64 x = links + (f.Breite() - rand - links) / 2;
    // The text height is taken after the size was doubled, so the baseline lies one title line
    // below the top edge.
    Zeichnen::MitteGanz(f, titel, x, Ganz(f.TextHoehe()), true);
    // The surface is shared, and later text is measured and drawn at its current size, so the old
    // size has to come back.
    f.SetzeGroesse(groesse);
}

void DruckeRahmen(Zeichenflaeche &f, qint64 seite, const QString &titel, qint64 links,
                  qint64 rand)
{
    DruckeTitel(f, seite, titel, links, rand);
    // The three footer texts share this baseline; DruckeDokument stops its rows one text line
    // above it.
    const qint64 y = f.Hoehe() - rand;
    const QString datum = StringUtils::Date2Text(Hilfsroutinen::GetDatumHeute());
    Zeichnen::LinksGanz(f, datum, links, y, false);
    Zeichnen::MitteGanz(f, ResErstellt() + StringUtils::GetProgName(),
                        links + (f.Breite() - rand - links) / 2, y, false);
    Zeichnen::RechtsGanz(f, ResSeite() + QString::number(seite), f.Breite() - rand, y, false);
}

qint64 CalcTitelZeilPos(Zeichenflaeche &f, qint64 seite, qint64 rand)
{
    // With a text height of 12 and rand 5, page 1 gives 53 and later pages give 17.
    const double th = f.TextHoehe();
    return Ganz((seite == 1 ? 4 * th : th) + double(rand));
}

void SetzeInfoPDF(fpdf &pdf, const QString &autor, const QString &stichworte,
                  const QString &titel)
{
    pdf.SetAuthor(autor);
    pdf.SetCreator(StringUtils::GetProgName());
    pdf.SetKeywords(stichworte);
    pdf.SetTitle(titel);
}

// "Seite1;<paper id>;<width>;<height>;<orientation>;<left>;<top>;<right>;<bottom>", sizes in
// points, so that a paper of its own size comes back as well.
QString SeitenText(const QPageLayout &layout)
{
    const QSizeF groesse = layout.pageSize().size(QPageSize::Point);
    const QMarginsF rand = layout.margins(QPageLayout::Point);
    const QStringList felder{QStringLiteral("Seite1"),
                             QString::number(int(layout.pageSize().id())),
                             QString::number(groesse.width()),
                             QString::number(groesse.height()),
                             QString::number(int(layout.orientation())),
                             QString::number(rand.left()),
                             QString::number(rand.top()),
                             QString::number(rand.right()),
                             QString::number(rand.bottom())};
    return felder.join(QLatin1Char(';'));
}

std::optional<QPageLayout> LeseSeitenText(const QString &text)
{
    const QStringList felder = text.split(QLatin1Char(';'));
    if (felder.size() != 9 || felder.at(0) != QLatin1String("Seite1"))
        return std::nullopt;
    double zahlen[8];
    // zahlen[i] is field i + 1: 0 the paper id, 1 and 2 the size, 3 the orientation, 4 to 7 the
    // margins from left to bottom.
    for (int i = 0; i < 8; ++i) {
        bool ok = false;
        zahlen[i] = felder.at(i + 1).toDouble(&ok);
        // A page of more than 20,000 points is no paper; the set-up is asked for again.
        if (!ok || !std::isfinite(zahlen[i]) || zahlen[i] < 0 || zahlen[i] > 20000)
            return std::nullopt;
    }
    const int id = int(zahlen[0]);
    if (id < 0 || id > int(QPageSize::LastPageSize))
        return std::nullopt;
    // The stored width and height count only for a custom paper; a standard id takes its size from
    // Qt.
    const QPageSize seite = id == int(QPageSize::Custom)
        ? QPageSize(QSizeF(zahlen[1], zahlen[2]), QPageSize::Point)
        : QPageSize(QPageSize::PageSizeId(id));
    if (!seite.isValid())
        return std::nullopt;
    const int richtung = int(zahlen[3]);
    if (richtung != QPageLayout::Portrait && richtung != QPageLayout::Landscape)
        return std::nullopt;
    QPageLayout layout(seite, QPageLayout::Orientation(richtung),
                       QMarginsF(zahlen[4], zahlen[5], zahlen[6], zahlen[7]), QPageLayout::Point);
    if (!layout.isValid())
        return std::nullopt;
    return layout;
}

QStringList DruckBefehl(const QString &vorlage, const QString &papier, const QString &pfad)
{
    return StringUtils::BefehlWorte(vorlage, {papier, pfad});
}

QStringList LoeschBefehl(const QString &vorlage, const QString &pfad)
{
    return StringUtils::BefehlWorte(vorlage, {pfad});
}

bool FuehreAus(const QStringList &befehl)
{
    if (befehl.isEmpty())
        return true;
    const Befehl::Ergebnis e = Befehl::Ausfuehren(befehl.first(), befehl.mid(1), befehlZeit);
    if (e.ok())
        return true;
    // Asked in this order because an exit status says something only about a program that started
    // and ended by itself.
    QString grund;
    if (!e.gestartet)
        grund = QStringLiteral("not started");
    else if (e.zeitUeberschritten)
        grund = QStringLiteral("timed out");
    else
        grund = QStringLiteral("exit status ") + QString::number(e.exitCode);
    // Joining with blanks is for reading only: an argument that contains a blank can't be told
    // from two arguments in the log.
    Debug::SchreibeDebug(QStringLiteral("Print command failed (") + grund + QStringLiteral("): ")
                         + befehl.join(QLatin1Char(' ')) + QStringLiteral(" ")
                         + QString::fromLocal8Bit(e.fehler).trimmed());
    return false;
}

void SetzeBefehlZeit(int ms)
{
    befehlZeit = ms;
}

int BefehlZeit()
{
    return befehlZeit;
}

bool CupsGroesseOK(qint64 breite, qint64 hoehe)
{
    // Both limits are inclusive: a side of 20000 passes, 0 and 20001 do not.
    return breite >= 1 && hoehe >= 1 && breite <= MaxCupsSeite && hoehe <= MaxCupsSeite;
}

QString ResErstellt()
{
    // The blank at the end separates the text from the program name that DruckeRahmen appends, so
    // a translation has to keep it.
    return QCoreApplication::translate("Drucken", "Created by ", "ResErstellt");
}

QString ResSeite()
{
    return QCoreApplication::translate("Drucken", "Page:", "ResSeite");
}

QString LinuxdruckDatei()
{
    // The file name goes through translation and can differ by language, so take it from here
    // instead of repeating the literal.
    return QCoreApplication::translate("Drucken", "GleisbuchDruck.jpg", "LinuxdruckDatei");
}

QString ResRaenderZuGross()
{
    return QCoreApplication::translate("Drucken",
                                       "The borders leave no room on the page. Please choose "
                                       "smaller borders.",
                                       "ResRaenderZuGross");
}

QString ResCupsFehler()
{
    return QCoreApplication::translate("Drucken",
                                       "The print command failed or did not finish. See the "
                                       "debug log for details.",
                                       "ResCupsFehler");
}

} // namespace Drucken
