#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <optional>

class Zeichenflaeche;
class fpdf;

// Where a print run goes and the arithmetic every printing routine (lists, data sheet, charts)
// shares: the target choice, the page range, the page frame and the CUPS commands.
namespace Drucken {

// Exactly one per run.
enum class Ziel { PDF, CUPS, Drucker };

// The preference, or an export to PDF whatever the preferences say.
bool IsDruckenPDF(bool pdfExport = false);
bool IsDruckenCUPS();
// PDF wins over CUPS; the printer when neither is on.
Ziel WaehleZiel(bool pdfExport);

// The pages a run outputs, counted from 1. The printer's "all pages" comes as 0 and 0 and
// means the first to the last page.
struct Seitenbereich
{
    qint64 von = 0;
    qint64 bis = 0;

    bool Alle() const { return von <= 0 && bis <= 0; }
    bool Enthaelt(qint64 seite) const;
    // True once the page lies past the last page asked for.
    bool Vorbei(qint64 seite) const;
};

// A run's margins and sizes in device units. The layout in points is multiplied by faktor.
struct Masse
{
    qint64 faktor = 1;
    qint64 links = 0; // left margin
    qint64 rand = 0; // border
    qint64 abstand = 10; // column spacing
    QString schrift; // font family
    qint64 groesse = 10; // font size before scaling
};

// Whether the margins leave room on a page of that size (neither the left margin nor the two
// borders take more than half of it); a run refuses them otherwise.
bool RaenderPassen(const Masse &m, qint64 breite, qint64 hoehe);

// The page frame: title (page 1 only, bold at double size), today's date, "Created by " and
// the program name, and the page number, with left margin links and border rand.
void DruckeRahmen(Zeichenflaeche &f, qint64 seite, const QString &titel, qint64 links,
                  qint64 rand);
void DruckeTitel(Zeichenflaeche &f, qint64 seite, const QString &titel, qint64 links,
                 qint64 rand);
// The baseline of a list's heading row: lower on page 1, below the title.
qint64 CalcTitelZeilPos(Zeichenflaeche &f, qint64 seite, qint64 rand);

// Author, creator (the program name), keywords and title of a PDF document.
void SetzeInfoPDF(fpdf &pdf, const QString &autor, const QString &stichworte,
                  const QString &titel);

// The printer's page set-up as the text the preferences keep, and back; nullopt for a text
// that cannot be read (the caller then asks for the set-up again).
QString SeitenText(const QPageLayout &layout);
std::optional<QPageLayout> LeseSeitenText(const QString &text);

// ---- CUPS --------------------------------------------------------------------------------

// The print command as program and arguments: "^1" the paper name, "^2" the page file.
QStringList DruckBefehl(const QString &vorlage, const QString &papier, const QString &pfad);
// The delete command: "^1" the page file.
QStringList LoeschBefehl(const QString &vorlage, const QString &pfad);
// Runs the first word as a program with the others as its arguments, without a shell, with
// the time-out of SetzeBefehlZeit; a failure (not started, killed, exit status other than 0)
// is logged and reported as false. No words: nothing to run, true.
bool FuehreAus(const QStringList &befehl);
// Milliseconds a print or delete command may run (long by default: a spooler may be slow).
void SetzeBefehlZeit(int ms);
int BefehlZeit();

// The largest page picture a CUPS run makes, in pixels per side.
constexpr qint64 MaxCupsSeite = 20000;
bool CupsGroesseOK(qint64 breite, qint64 hoehe);

// ---- Texts --------------------------------------------------------------------------------

QString ResErstellt();
QString ResSeite();
QString LinuxdruckDatei();
QString ResRaenderZuGross();
QString ResCupsFehler();

} // namespace Drucken
