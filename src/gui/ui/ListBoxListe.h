#pragma once

#include "core/mainlist/ListenQuelle.h"

#include <QPointer>

#include <vector>

class ListBox;

// A list box read as a ListenQuelle: its visible rows (the rows of open folders included),
// headings, widths, cells, tags and selection. The selection is read once, when the adapter is
// made. A list box that has gone meanwhile reads as an empty list.
class ListBoxListe : public ListenQuelle
{
public:
    explicit ListBoxListe(const ListBox *liste);

    int SpaltenAnzahl() const override;
    QString Ueberschrift(int spalte) const override;
    int SpaltenBreite(int spalte) const override;
    int ZeilenAnzahl() const override;
    QString Zelle(int zeile, int spalte) const override;
    QVariant ZellTag(int zeile, int spalte) const override;
    int ZellAusrichtung(int zeile, int spalte) const override;
    int Ebene(int zeile) const override;
    bool IstOrdner(int zeile) const override;
    bool Ausgewaehlt(int zeile) const override;
    int AuswahlAnzahl() const override { return m_auswahlAnzahl; }

private:
    QPointer<const ListBox> m_liste;
    std::vector<bool> m_ausgewaehlt;
    int m_auswahlAnzahl = 0;
};

namespace ListBoxListen {

// The rows of the list box in scope, copied out now.
ListenTabelle Schnappschuss(const ListBox *liste, ListenQuellen::Umfang umfang);

} // namespace ListBoxListen
