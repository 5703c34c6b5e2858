#pragma once

#include "core/overviews/Uebersicht.h"
#include "core/queries/DBInterface.h"

#include <QImage>
#include <QSize>

#include <array>

// The train formation's list: one row per train (a preset of the kind "Zugbildung") with its
// total length, and below a train, when it is opened, one row per member model that passes
// the filters. The lengths of all trains come from one grouped query, a train's members from
// one joined query.
namespace ZugUebersicht {

constexpr int Spalten = 24; // shown columns; cell 24 the train's ID, 25 the member's model
constexpr int SpalteZugID = 24;
constexpr int SpalteModellID = 25;
constexpr int SpalteLaenge = 19;
constexpr int SpalteBild1 = 8;

// The train rows of db in the order of their names; the length only with mitLaenge.
Uebersicht::Zeilen Zuege(gb::Datenbank &db, const DBInterface::UebersichtFilter &f, bool mitLaenge);

struct Mitglied
{
    QStringList zellen;
    // Pictures 1 to 4, decoded no larger than the size asked for; null where there is none.
    std::array<QImage, 4> bilder;
};
std::vector<Mitglied> Mitglieder(gb::Datenbank &db, const QString &zugID,
                                 const DBInterface::UebersichtFilter &f, const QSize &bildGroesse);

// Where a picture is drawn in a cell: scaled to fill its width or its height, whichever keeps
// it inside, proportions kept; empty when either size is not positive.
QSize BildGroesse(const QSize &bild, const QSize &zelle);

} // namespace ZugUebersicht
