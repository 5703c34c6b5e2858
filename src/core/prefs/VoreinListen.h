#pragma once

#include <QString>

#include <vector>

// The Lists page without its widget: the rows of ListenAusgabe in order-number order, which
// rows may change places, and the exchange of two neighbours.
namespace VoreinListen {

struct Zeile
{
    qint64 nummer = 0;
    qint64 bereich = 0;
    bool inModellListe = false;
    QString feldDeutsch;
    QString feldEnglisch;
    bool modellListe = false; // kept only where inModellListe
    bool steckbrief = false;
    bool exportHTML = false;

    // The name in the language of the user interface.
    QString Name() const;
};

// A row may go one place up (down) when its neighbour there belongs to the same area.
bool KannHoch(const std::vector<Zeile> &zeilen, int i);
bool KannTief(const std::vector<Zeile> &zeilen, int i);
// Exchanges the order numbers of rows i and j and sorts again; returns the new place of the
// row that was at i.
int Tausche(std::vector<Zeile> &zeilen, int i, int j);
// Ascending order number, rows with equal numbers in their present order.
void Sortiere(std::vector<Zeile> &zeilen);

} // namespace VoreinListen
