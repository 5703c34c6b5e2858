#pragma once

#include "framework/Datenbank.h"

#include <QString>
#include <QStringList>

#include <vector>

// The value list of one preset kind as its editors hold it: the values in the order shown,
// with their IDs, and the IDs deleted since the last save. Saving writes it in one transaction.
// It is made with the database it works on: the load and the save go there.
class VorgabeListe
{
public:
    explicit VorgabeListe(gb::Datenbank &db)
        : m_db(db)
    {
    }

    struct Eintrag
    {
        QString id;
        QString wert;
    };

    // The values of the kind, ordered by their texts.
    std::vector<Eintrag> Lade(const QString &art);

    struct Speichern
    {
        QString art; // the kind of new rows
        std::vector<Eintrag> eintraege; // every row of the list, as shown
        QStringList geloescht; // IDs deleted from the list, in order
        // The preferences page also marks a rewritten row as not yet taken over by the phone app.
        bool eingearbeitetZuruecksetzen = false;
    };
    // Deletes the deleted IDs (each logged), then updates every listed row that exists and adds
    // the others, all in one transaction: a failure leaves the table as it was and throws.
    void Speichere(const Speichern &s);

private:
    gb::Datenbank &m_db;
};
