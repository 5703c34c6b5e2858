#pragma once

#include "framework/Datenbank.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The model editor's sub-record lists without their widgets: the rows each list shows, and the
// copies and deletes behind its buttons, its paste and the taking over of another model's
// decoder functions. It is made with the database it works on: every read, new ID and write
// goes there. A write runs in the caller's transaction when one is open there, else in one of
// its own; a failure leaves the database as it was and throws gb::DBFehler.
class UnterListen
{
public:
    explicit UnterListen(gb::Datenbank &db)
        : m_db(db)
    {
    }

    // One row of a list: the shown cells, then the record ID (the hidden column just past them).
    // A document row carries three more hidden values after the ID: its kind as decimal text, its
    // web address and its RTF text.
    struct Zeile
    {
        QStringList zellen;
        QString id;
        QStringList weitere;
    };

    // The rows of each list, in ID order.
    // History: action, date, title, text.
    std::vector<Zeile> HistorieZeilen(const QString &modellID);
    // Decoder functions: function, number, value, text.
    std::vector<Zeile> FunktionZeilen(const QString &modellID);
    // Life log: home, from, till, painting, usage, modifications, text.
    std::vector<Zeile> LebenZeilen(const QString &modellID);
    // Train memberships: train, wagon number, title, text.
    std::vector<Zeile> ZugZeilen(const QString &modellID);
    // Documents: kind name, title, text; then kind, address, RTF.
    std::vector<Zeile> DokuZeilen(const QString &modellID);

    // Copies one record, of any model, under the model modellID: a new ID, Eingearbeitet the
    // invalid date and Geaendert now where the table has them, everything else taken over (a
    // history entry with its spare parts, a life-log entry with a picture of its own). The new ID,
    // or an empty text (nothing written) when no record has the ID.
    QString KopiereHistorie(const QString &quellID, const QString &modellID);
    QString KopiereFunktion(const QString &quellID, const QString &modellID);
    QString KopiereLeben(const QString &quellID, const QString &modellID);
    QString KopiereZug(const QString &quellID, const QString &modellID);

    // The period of a life-log copy: an entry that ended continues the day after its end, with an
    // open end; one without an end (or without a start) keeps both dates. Dates as stored (NULL:
    // an invalid QDateTime).
    static std::pair<QDateTime, QDateTime> LebenKopieZeitraum(const QDateTime &von,
                                                              const QDateTime &bis);

    // Copies every decoder function of one model to another, adding to those it has. The number
    // copied.
    int KopiereFunktionen(const QString &quellModell, const QString &zielModell);
    // The decoder references of a model: decoder, digital interface, connector, protocol (preset
    // IDs, empty for none). Nothing when no model has the ID.
    std::optional<std::array<QString, 4>> FunkDaten(const QString &modellID);

    // Deletes the records with those IDs in one transaction: history entries with their spare
    // parts (both in the deletion log), decoder functions, life-log entries with their pictures (in
    // the deletion log), train memberships, documents with their stored pictures.
    void LoescheHistorien(const QStringList &ids);
    void LoescheFunktionen(const QStringList &ids);
    void LoescheLeben(const QStringList &ids);
    void LoescheZuege(const QStringList &ids);
    void LoescheDokus(const QStringList &ids);

private:
    gb::Datenbank &m_db;
};
