#pragma once

#include "core/reports/Diagramme.h"
#include "gui/base/MenueFenster.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>

class DiagrammAnzeige;
class MenuItem;
class PopupMenu;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The chart windows: the expense, income, current-value, catalogue-price and purchase-price
// charts. One window class; each chart is a row of the table in GraphikFenster.cpp (its
// computation, title, form figures and window values) over the computation in core/reports.
//
// Three rows of filters (view, dealer, era; maker, place and for the expense chart the spare
// parts; the five category levels), the chart below them and a hint over it while the filters
// differ from those of the last computation. Each chart has one window at a time: closing ends
// it, and the next use builds a fresh one.
class Graphiken : public QMainWindow, public MenueFenster
{
    Q_OBJECT

public:
    using Art = Diagramme::Art;

    // The window's figures where the charts differ.
    struct Fenster
    {
        Art art;
        QString (*titel)();
        int ansichtTextBreite = 60;
        int herstellerTextBreite = 69;
        int ortTextBreite = 35;
        int ortOben = 50;
        int haendlerOben = 18;
        int aktualisierenLinks = 695;
        int aktualisierenBreite = 105;
        int schliessenOben = 49;
        int kategorieTextBreite = 69;
        int kategorieLinks = 89;
        int hinweisBreite = 820;
        int hinweisHoehe = 380;
        bool hinweisDurchsichtig = true;
        // The opening notes the dealer and era as computed too (the expense chart).
        bool merktAlle = false;
    };
    static const Fenster &Figuren(Art art);

    // The chart's one window, built when there is none.
    static Graphiken *Instanz(Art art);
    // The open window, or nullptr; never builds one.
    static Graphiken *Offen(Art art);

    ~Graphiken() override;

    Art Diagramm() const { return m_art; }
    QString Key() const;

    // Recomputes and redraws; does nothing once the window has closed.
    void Aktualisiere();
    // The stale check: Update and the hint while the filters differ from the last computation.
    void DimAktualisiere();
    // Refills the category popup of that level for the choice one level up (1 to 5).
    void ErstelleKategorienListe(qint64 ebene);
    // Whether the filters differ from those of the last computation.
    bool IstVeraltet() const;

    // ---- Controls ----------------------------------------------------------------------------
    const Formular::Form &Form() const { return *m_form; }
    PopupMenu *Ansicht() const;
    PopupMenu *Haendler() const;
    PopupMenu *Epoche() const;
    PopupMenu *Hersteller() const;
    PopupMenu *Ort() const;
    PopupMenu *Kategorie(int index) const; // 1 to 5
    QCheckBox *Ersatzteile() const; // nullptr without spare parts
    QPushButton *Aktualisieren() const;
    QPushButton *Schliessen() const;
    QProgressBar *InArbeit() const;
    QLabel *Hinweis() const;
    QLabel *FarbVorgabe() const;
    DiagrammAnzeige *Anzeige() const { return m_anzeige; }
    // An item of the shared menu bar by name (the web-fetch family by its index too).
    MenuItem *Menue(const QString &name, int index = 0) const;

    // The filter as the computation takes it, read from the popups.
    Diagramme::Filter Filter() const;
    // The last computed axis.
    const GraphikAchse::Achse &Achse() const { return m_achse; }

    // ---- Commands ----------------------------------------------------------------------------
    bool MenuAction(const QString &name, int index) override;
    void EnableMenuItems() override;
    void Drucken();
    void DruckePDF();
    void ExportierePNG();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    explicit Graphiken(Art art);
    void BaueForm();
    void BindeHandler();
    void Event_Open();
    void Event_Close();
    void BerechneGraphik();
    // The selections the stale check compares, in its order.
    struct Stand
    {
        qint64 ansicht = 0, hersteller = 0, ort = 0;
        bool ersatzteile = false;
        qint64 haendler = 0, epoche = 0;
        DialogHilfsroutinen::LetztKategorien kategorie {};
        bool operator==(const Stand &) const = default;
    };
    Stand Jetzt() const;
    // Window value numbers: the dealer and era follow the check box where there is one.
    qint64 NummerHaendler() const;
    qint64 NummerEpoche() const;

    Art m_art;
    const Fenster &m_fenster;
    QWidget *m_inhalt = nullptr;
    std::unique_ptr<Formular::Form> m_form;
    DiagrammAnzeige *m_anzeige = nullptr;
    Stand m_letzt;
    GraphikAchse::Achse m_achse;
    bool m_geschlossen = false;
};

// The windows' own texts.
namespace AusgabenGraph {
QString ResFensterTitel();
QString ResErsatzteileEinbeziehen();
} // namespace AusgabenGraph
namespace EinnahmenGraph {
QString ResFensterTitel();
}
namespace AktWertGraph {
QString ResFensterTitel();
}
namespace KatPreisGraph {
QString ResFensterTitel();
}
namespace KaufPreisGraph {
QString ResFensterTitel();
}
