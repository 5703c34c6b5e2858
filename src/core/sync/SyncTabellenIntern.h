#pragma once

// What the parts of the synchronised tables' engine share among themselves; only
// core/sync/SyncTabellen*.cpp include it. The public side is SyncTabellen.h.

#include "core/pictures/BildVorrat.h"
#include "core/sync/SyncTabellen.h"
#include "framework/Datenbank.h"

#include <QStringList>
#include <QStringView>
#include <QVector>

#include <memory>

namespace Synchronisieren {

// ---- Receiving (SyncTabellenEmpfangen.cpp)

// A received row checked and converted: the columns to write and the pictures to apply.
struct Werte
{
    gb::DatabaseRow spalten;
    // group, picture text: a view into the received rows, which outlive it (a photograph is
    // megabytes of text)
    QVector<std::pair<QString, QStringView>> bilder;
    QStringList verweise;
    int nummer = 0; // the row's place in its command
};

// ---- The pictures' read-ahead (SyncTabellenBilder.cpp)

struct Vorlauf
{
    explicit Vorlauf(const gb::DatenbankPtr &db)
        : datenbank(db)
        , vorrat(*db, QStringLiteral("sync pictures"))
    {
    }
    const Tabelle *tabelle = nullptr; // none: a command without pictures to look ahead for
    qsizetype gelesen = 0; // where the next row begins
    int nummer = 0; // of the rows read so far, as SetTabelle counts them
    bool ganz = false; // the command is whole: its SetTabelle may take the pictures
    // The pictures are encoded as this database keeps them.
    std::weak_ptr<gb::Datenbank> datenbank;
    BildVorrat vorrat;
};

// A received picture's key: its row's place in the command, so that a row sent twice, or one
// refused before another of the same ID, never gives its picture to the other.
QString bildSchluessel(int nummer, const QString &gruppe);

// Has the vorrat decode and encode a received picture ahead of its row's writing.
void vormerkeBild(int nummer, const QString &gruppe, QStringView text, BildVorrat &vorrat);
void vormerkeBilder(const Werte &w, BildVorrat &vorrat);

} // namespace Synchronisieren
