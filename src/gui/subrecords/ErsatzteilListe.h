#pragma once

#include "gui/subrecords/AuswahlListe.h"

class ListBox;

// The columns of the spare-parts lists (kind, maker, item number, quantity, total price, text):
// their alignment, and the item number sorted by its value cut to a whole number, the total
// price by its amount, the other columns as text.
void ErsatzteilSpalten(ListBox *liste);

// The pick list of used spare parts: every distinct part (kind, maker, item number, quantity,
// total price, text) among the spare parts of the whole collection.
class ErsatzteilListe : public AuswahlListe
{
    Q_OBJECT

public:
    explicit ErsatzteilListe(QWidget *parent = nullptr);

    // The confirmed row's values as the list shows them; false after Cancel (then all empty).
    bool GetWerte(QString &art, QString &hersteller, QString &artikelNummer, QString &anzahl,
                  QString &preis, QString &textfeld, QString &textStyled) const;

    static QString ResFensterTitel();

protected:
    void ErstelleListe() override;
};
