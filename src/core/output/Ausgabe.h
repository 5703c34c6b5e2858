#pragma once

#include "core/output/Drucken.h"

class Zeichenflaeche;

// One print run as the layout code sees it: a surface, the run's margins and sizes, and the
// page stream of its target. The layout lays out every page and draws only those the run
// outputs, so page numbers and contents do not depend on the chosen range.
//
// gui/output makes the three real runs (AusgabeLauf); tests use a recording one.
class Ausgabe
{
public:
    virtual ~Ausgabe() = default;

    virtual Zeichenflaeche &Flaeche() = 0;
    virtual Drucken::Ziel Ziel() const = 0;
    const Drucken::Masse &Masse() const { return m_masse; }
    Drucken::Masse &Masse() { return m_masse; }
    // The printer's chosen pages; every page for PDF and CUPS.
    const Drucken::Seitenbereich &Bereich() const { return m_bereich; }
    void SetzeBereich(const Drucken::Seitenbereich &b) { m_bereich = b; }

    // Whether the page is drawn.
    bool Zeichnen(qint64 seite) const { return m_bereich.Enthaelt(seite); }
    // Whether a page loop goes on to this page at all.
    bool Weiter(qint64 seite) const { return !m_bereich.Vorbei(seite); }
    // Starts the page when it is drawn: the page before it is ended on the target first
    // (the first drawn page needs no break). True when the page is drawn.
    bool BeginneSeite(qint64 seite);
    // Whether the user asked to stop (checked once per finished page).
    virtual bool Abbruch() { return false; }
    // Pages drawn so far.
    qint64 GezeichneteSeiten() const { return m_gezeichnet; }

protected:
    // Ends the current page on the target and starts an empty one.
    virtual void Seitenwechsel() = 0;

private:
    Drucken::Masse m_masse;
    Drucken::Seitenbereich m_bereich;
    qint64 m_gezeichnet = 0;
};
