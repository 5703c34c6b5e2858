#pragma once

#include "core/mainlist/ModellListe.h"
#include "core/mainlist/ModelleAktionen.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class CopyListe;
class QLabel;
class QPainter;
class QPushButton;
class QRect;
class QWidget;

// The controls of the main window that the main list drives. The window owns them.
struct HauptlisteTeile
{
    CopyListe *liste = nullptr; // "Hauptliste"
    QLabel *anzahlAus = nullptr; // the count label below the list
    QWidget *inArbeit = nullptr; // the busy indicator
    QPushButton *einfuegen = nullptr;
    QPushButton *aendern = nullptr;
    QPushButton *loeschen = nullptr;
    QPushButton *kopieren = nullptr;
    // What a new model takes over from the filter panel.
    std::function<ModelleAktionen::EinfuegeWerte()> einfuegeWerte;
    // The window's own refresh (remember the panel's filter, check it, build): run after a
    // delete or a copy. Without it the list is built again with the filter of its last build.
    std::function<void()> aktualisiere;
};

// Binds the main list built in core (ModellListe) to the window's list box and buttons: the
// columns and headings, a build with the panel's filter handed to the view in one reset, the
// count label, sorting, painting, the list's events and the four record actions.
//
// The list box shows the built table as it is (no copy of its cells); its hidden slot past the
// shown columns holds each row's record ID. Pasting a copied model list into any list named
// "ModellListe" deep-copies the models through the newest Hauptliste.
class Hauptliste : public QObject
{
    Q_OBJECT

public:
    explicit Hauptliste(HauptlisteTeile teile, QObject *parent = nullptr);
    ~Hauptliste() override;

    // The shown columns from the list-column table, with their headings. When the table cannot
    // be read the columns stay as they were. Changed columns empty the list until the next
    // build.
    void ErstelleModellTitel();
    // The category columns take the user's names of the category levels.
    void SetzeKategorienTitel();
    const QStringList &TitelNamen() const;
    int BilderAnzahl() const;

    // Builds the list with this filter and shows it. On a database error the previous list
    // stays and false is returned (the error has been reported).
    bool Aktualisiere(const ModellListe::FilterWerte &filter);
    // The same build with its rows read beside the window's thread, on a worker's own
    // read-only connection to the local file, so that the window goes on meanwhile: what the
    // build takes of the settings and caches is gathered here first. The previous rows go at
    // once; until the new ones come, in one reset, the busy indicator shows, the record buttons
    // are off and the list takes no click or key. fertig(ok) follows, as Aktualisiere's result.
    // A build begun meanwhile, of either kind, takes its place: the older one's rows are
    // dropped, and its fertig never runs. On a server, or without a worker connection, the rows
    // are read on this thread.
    void AktualisiereNebenher(const ModellListe::FilterWerte &filter,
                              std::function<void(bool ok)> fertig);
    // Rows are being read beside the window's thread.
    bool BautNebenher() const;
    const ModellListe::Tabelle &Tabelle() const;

    // The record ID of a row as shown, and the number of rows (the model editor steps with
    // them). A row outside the list gives an empty text.
    QString GetID(int zeile) const;
    int GetListAnzahl() const;

    // The sort column (-1: the query's order) and direction used by the next build. Setting it
    // also sorts the list on screen.
    int SortSpalte() const;
    bool Aufsteigend() const;
    void SetzeSortSpalte(int spalte, bool aufsteigend = true);

    // The record actions and the button rule. A database error of a delete or a copy passes on
    // as gb::DBFehler, with nothing of the operation written; the caller's guard takes it.
    void DimButtons();
    void Einfuege();
    bool Aendere();
    bool Loesche();
    // Copies the model of the one selected row; the copy's ID, empty when none was made.
    QString KopiereModell();

    // The list's event handlers (installed on the list box; public for the window and tests).
    void Hauptliste_Change();
    bool Hauptliste_CellClick(int zeile, int spalte, int x, int y);
    void Hauptliste_DoubleClick();
    bool Hauptliste_KeyDown(const QString &taste);
    bool Hauptliste_MouseDown(int x, int y);
    bool Hauptliste_HeaderPressed(int spalte);
    bool Hauptliste_CellBackgroundPaint(QPainter &g, int zeile, int spalte, const QRect &r);
    bool Hauptliste_CellTextPaint(QPainter &g, int zeile, int spalte, const QRect &r);

Q_SIGNALS:
    // The user sorted by a heading; the window stores the column for the next start.
    void SortierungGeaendert(int spalte, bool aufsteigend);

private:
    void baueNeu();
    void planeNeubau();
    void zeige(const std::shared_ptr<ModellListe::Tabelle> &neu,
               const ModellListe::FilterWerte &filter);
    void zeigeAnzahl(const ModellListe::Anzeige &anzeige);
    struct Nebenbau;
    void nimmNebenbau(quint64 nummer, Nebenbau *bau, const QString &fehler);

    struct Daten;
    std::unique_ptr<Daten> d;
};
