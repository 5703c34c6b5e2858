#pragma once

#include "framework/Datenbank.h"

#include <QString>

#include <array>

// The twelve contact columns of a preset value (ZusatzName to ZusatzNotiz), read and written in
// the database it is made with.
class ZusatzDaten
{
public:
    explicit ZusatzDaten(gb::Datenbank &db)
        : m_db(db)
    {
    }

    static constexpr int Anzahl = 12;
    // The column names in the order of the contact details dialog.
    static const std::array<const char *, Anzahl> &Spalten();

    using Werte = std::array<QString, Anzahl>;

    // The value's contact columns (a NULL reads as empty); false when no row has that ID.
    bool Lese(const QString &id, Werte &werte);
    // Writes all twelve columns and the change date in one transaction; false when no row has
    // that ID (nothing is written).
    bool Schreibe(const QString &id, const Werte &werte);

private:
    gb::Datenbank &m_db;
};
