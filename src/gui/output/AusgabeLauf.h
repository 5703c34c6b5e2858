#pragma once

#include "core/output/Ausgabe.h"

#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QPainter;
class QWidget;
class rezo;

// The entry point of every printing routine (list printing, the data sheet, the charts): one
// run to exactly one target, chosen by the preferences (PDF, else CUPS, else the printer) or a
// PDF whatever they say for an export.
//
//     auto lauf = AusgabeLauf::Starte(fenster, titel);
//     if (!lauf)
//         return; // cancelled, or a message was shown
//     ... lay out every page: lauf->BeginneSeite(n) before drawing page n on lauf->Flaeche() ...
//     lauf->Beende();
//
// Starte shows the options of the target (PDF options, CUPS options, or page set-up and print
// dialog) and sets the run's margins and sizes (Masse()): for PDF in points (factor 1), for
// CUPS and the printer in device pixels with the factor of the resolution.
class AusgabeLauf : public Ausgabe
{
public:
    struct Auftrag
    {
        QString titel; // the PDF's title and proposed file name
        bool pdfExport = false; // a PDF whatever the preferences say
        bool ohneRaender = false; // the PDF options show no borders (charts)
        QString autor;
        QString stichworte;
    };

    ~AusgabeLauf() override;

    // Nullptr when the user cancelled a dialog or the options cannot make a page (a message
    // was shown then).
    static std::unique_ptr<AusgabeLauf> Starte(QWidget *parent, const Auftrag &auftrag);
    static std::unique_ptr<AusgabeLauf> Starte(QWidget *parent, const QString &titel,
                                               bool pdfExport = false);

    // Ends the last page and hands the output over: asks for the PDF file and writes it
    // (opened on the desktop only once written), sends the last CUPS page, or ends the printer
    // job. False when nothing was written or sending failed (a message was shown).
    bool Beende();

    Zeichenflaeche &Flaeche() override;
    Drucken::Ziel Ziel() const override { return m_ziel; }
    bool Abbruch() override;

    // The CUPS page pictures sent so far.
    qint64 GesendeteSeiten() const { return m_gesendet; }

    // How the run shows a dialog modally; true for OK. Tests answer here (the options
    // dialogs, QPageSetupDialog and QPrintDialog all come this way).
    using DialogFn = std::function<bool(QDialog &dialog)>;
    static void SetzeDialogZeiger(DialogFn fn);
    static bool ZeigeDialog(QDialog &dialog);
    // Whether the abort keys (the menu-shortcut modifier with the full stop) were pressed;
    // asked once per finished page.
    using TastenFn = std::function<bool()>;
    static void SetzeAbbruchTasten(TastenFn fn);

protected:
    void Seitenwechsel() override;

private:
    AusgabeLauf() = default;
    bool StartePdf(QWidget *parent);
    bool StarteCups(QWidget *parent);
    bool StarteDrucker(QWidget *parent);
    bool SendeCupsSeite();

    struct Daten;
    std::unique_ptr<Daten> d;
    Drucken::Ziel m_ziel = Drucken::Ziel::PDF;
    Auftrag m_auftrag;
    qint64 m_gesendet = 0;
    bool m_cupsFehler = false;
};
