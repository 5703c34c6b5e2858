#pragma once

#include "core/pictures/HilfsroutinenBilder.h"

#include "core/subrecords/UnterZeile.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

// One life-log entry of a model, a row of Lebenslauf, as its editor shows it: the proposed
// From date of a new entry, loading, the date checks, the change test, inserting and updating
// with the entry's picture in the same transaction. It is made with the database it works on:
// the load, the proposal and every write go there.
class LebenSatz
{
public:
    explicit LebenSatz(gb::Datenbank &db)
        : m_db(db)
    {
    }

    struct Werte
    {
        QString dienststelle;
        QString von; // dates as the fields show them, in the date format of the preferences
        QString bis;
        QString lackierung; // the ID of the chosen preset of kind "Lackierung", empty for none
        QString einsatz;
        QString umbauten;
        QString textPlain;
        QString textStyled; // RTF as the text area gives it
    };

    struct Bild
    {
        QImage bild; // null: no picture
        QString pfad; // the file it came from, empty when it came from no file
        bool dirty = false; // replaced or removed since the load
        // The picture already encoded for the record's database (on a worker while the window went
        // on); without it the save encodes the picture itself.
        std::shared_ptr<const Hilfsroutinen::BildKodiert> kodiert {};
    };

    struct Geladen
    {
        QString modellID;
        Werte werte;
        QImage bild;
        QString bildPfad;
        Abgleich::Basis basis; // the row as read, for the save
    };

    // The row with that ID with its picture; nothing when there is none. A refused query throws.
    std::optional<Geladen> Lade(const QString &id);

    // The From date proposed for a new entry of the model: the day after the Till date of the
    // entry that sorts last by From (then Till) date; empty when there is none or it has no Till.
    QString LetztDatum(const QString &modellID);

    // Whether a date field's text can be stored and shown again: empty, or a date in the
    // configured format from the year 1716 (earlier ones would read back as no date) to 9999.
    static bool DatumGueltig(const QString &text);

    // Whether the values or the picture differ from the row as loaded.
    static bool IstGeaendert(const Geladen &g, const Werte &werte, bool bildDirty,
                             const QString &styledGeladen);

    // A new row with its picture, in one transaction.
    UnterZeile::Ergebnis Einfuegen(const QString &id, const QString &modellID, const Werte &werte,
                                   const Bild &bild);
    // The stored row rewritten with Geaendert now, where this copy changed it since g was loaded
    // or where nobody else did (see UnterZeile::Aendern); g follows what was written. The picture
    // is written only when it changed: a new one in both encodings with its path and dates, a
    // removed one with its path too, so that the entry does not fall back on the file.
    UnterZeile::Ergebnis Aendern(const QString &id, const QString &modellID, const Werte &werte,
                                 const Bild &bild, Geladen &g, const QString &styledGeladen,
                                 QVector<Abgleich::Konflikt> *konflikte = nullptr);

    // Where a picture of size bild is drawn in a canvas of width breite and height hoehe: scaled to
    // fill the canvas in one direction with its aspect ratio kept, flush with the right and bottom
    // edges, sizes cut to whole pixels. An empty rectangle when either size is not positive.
    static QRect BildRechteck(double breite, double hoehe, const QSize &bild);

    // The picture file types a drop takes and the import offers.
    static QString BildTypen();

private:
    gb::Datenbank &m_db;
};
