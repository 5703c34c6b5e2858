#include "gui/mainwindow/Hauptliste.h"

#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "gui/ui/CopyListe.h"

#include <QLabel>
#include <QPushButton>

// A first, plain binding: the list shows the built texts. Painting, sorting by heading clicks,
// the list's events and the record actions join it later.
struct Hauptliste::Daten
{
    HauptlisteTeile teile;
    ModellListe::Spalten spalten;
    ModellListe::Tabelle tabelle;
    int sortSpalte = -1;
    bool aufsteigend = true;
};

Hauptliste::Hauptliste(HauptlisteTeile teile, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Daten>())
{
    d->teile = std::move(teile);
}

Hauptliste::~Hauptliste() = default;

void Hauptliste::ErstelleModellTitel()
{
    try {
        d->spalten = ModellListe::ErstelleModellTitel();
    } catch (const gb::DBFehler &) {
        d->spalten = {};
    }
}

void Hauptliste::SetzeKategorienTitel()
{
    ModellListe::SetzeKategorienTitel(d->spalten);
}

const QStringList &Hauptliste::TitelNamen() const
{
    return d->spalten.titelNamen;
}

int Hauptliste::BilderAnzahl() const
{
    return d->tabelle.BilderAnzahl();
}

bool Hauptliste::Aktualisiere(const ModellListe::FilterWerte &filter)
{
    ModellListe::Tabelle neu;
    try {
        neu = ModellListe::ErstelleListe(d->spalten.titelNamen, filter, d->sortSpalte,
                                         d->aufsteigend);
    } catch (const gb::DBFehler &) {
        return false;
    }
    d->tabelle = std::move(neu);
    CopyListe *liste = d->teile.liste;
    if (liste) {
        liste->SetzeSpaltenAnzahl(d->spalten.titelNamen.size());
        for (int s = 0; s < d->spalten.ueberschriften.size(); ++s)
            liste->SetzeUeberschrift(s, d->spalten.ueberschriften.at(s));
        std::vector<ListBoxZeile> zeilen;
        zeilen.reserve(std::size_t(d->tabelle.ZeilenAnzahl()));
        for (int r = 0; r < d->tabelle.ZeilenAnzahl(); ++r) {
            QStringList zellen;
            for (int s = 0; s < d->tabelle.SpaltenAnzahl(); ++s)
                zellen << d->tabelle.Text(r, s);
            zeilen.emplace_back(zellen, d->tabelle.ID(r));
        }
        liste->Fuelle(std::move(zeilen));
    }
    if (d->teile.anzahlAus) {
        const ModellListe::Anzeige anzeige = ModellListe::AnzahlAusgabe(d->tabelle, filter);
        d->teile.anzahlAus->setText(anzeige.text);
    }
    return true;
}

const ModellListe::Tabelle &Hauptliste::Tabelle() const
{
    return d->tabelle;
}

int Hauptliste::SortSpalte() const
{
    return d->sortSpalte;
}

void Hauptliste::SetzeSortSpalte(int spalte, bool aufsteigend)
{
    d->sortSpalte = spalte;
    d->aufsteigend = aufsteigend;
}

void Hauptliste::DimButtons() {}

void Hauptliste::Einfuege() {}

bool Hauptliste::Aendere()
{
    return false;
}

bool Hauptliste::Loesche()
{
    return false;
}

QString Hauptliste::KopiereModell()
{
    return QString();
}
