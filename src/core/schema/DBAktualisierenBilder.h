#pragma once

#include "framework/Werkstatt.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace gb {
class Datenbank;
}

namespace DBAktualisieren::Intern {

// The rows of a table on their way into the table that replaces it, each picture in the format
// its column is named for. The pictures are converted on every core, a number of rows ahead of
// the row that stores them; the rows are still written one after another, in their order, in
// the upgrade's transaction.
class BildKopie
{
public:
    // bilder: the row's picture columns, by place and name. schreibe(zeile) stores one row, its
    // pictures converted.
    BildKopie(gb::Datenbank &db, std::vector<std::pair<int, QString>> bilder,
              std::function<void(const QVector<QVariant> &zeile)> schreibe);

    // One row as it was read.
    void Kopiere(const QVector<QVariant> &alt);
    // Writes the rows still waiting for their pictures.
    void Ende();
    // The replaced objects go only after every row was copied: two rows may share one.
    void AlteFreigeben();

private:
    // A picture of a row on its way to the new table: the value as it stays, or its bytes being
    // converted on a worker.
    struct Umkodierung
    {
        QVariant alt;
        QByteArray bytes;
        qint64 oid = 0; // the server's object that held them
        gb::Zusage<QByteArray> neu;
    };
    // A row whose pictures are being converted.
    struct Wartend
    {
        QVector<QVariant> alt;
        std::vector<std::pair<int, Umkodierung>> bilder;
    };

    Umkodierung starte(const QVariant &alt, const QString &spalte);
    QVariant wert(Umkodierung &u);
    void schreibeAeltesten();

    gb::Datenbank &m_db;
    std::vector<std::pair<int, QString>> m_bilder;
    std::function<void(const QVector<QVariant> &)> m_schreibe;
    std::deque<Wartend> m_wartend; // oldest first
    QSet<qint64> m_ersetzt;
    gb::Werkstatt m_werkstatt;
};

} // namespace DBAktualisieren::Intern
