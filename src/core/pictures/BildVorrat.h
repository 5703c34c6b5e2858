#pragma once

#include "core/pictures/BildAuftrag.h"

#include <QString>

#include <map>
#include <optional>

// Pictures encoded on every core ahead of the rows that store them (an import's files, the
// pictures a phone sends), the decoded pictures in flight bounded by bytes: a 12-megapixel
// photograph takes 48 MB decoded. The rows and pictures are still written where and in the
// order they were, in the caller's transaction: a picture is only taken from here when its row
// stores it, so what was all or nothing stays so.
class BildVorrat
{
public:
    // Bytes in flight at most by default.
    static constexpr qint64 Grenze = qint64(768) << 20;

    // Encodes as db, the database the rows are stored in, keeps its pictures.
    BildVorrat(const gb::Datenbank &db, const QString &name, qint64 grenze = Grenze);
    ~BildVorrat();
    BildVorrat(const BildVorrat &) = delete;
    BildVorrat &operator=(const BildVorrat &) = delete;

    // A picture a later row will store, under a key of the caller's: given to the workshop,
    // which starts it as soon as the bound has room (one always gets in). A key already marked
    // stays as it was.
    void Vormerken(const QString &schluessel, BildAuftrag::Quelle quelle, qint64 bytes);
    // Whether a picture is marked under the key and not yet taken.
    bool Vorgemerkt(const QString &schluessel) const;
    // A picture file, under its path.
    void VormerkeDatei(const QString &datei);
    // The picture marked under the key, waiting for its worker; none for a key not marked.
    std::optional<BildAuftrag::Ergebnis> Nimm(const QString &schluessel);
    // A picture file's, started now when it was not marked.
    BildAuftrag::Ergebnis NimmDatei(const QString &datei);

    // The most bytes in flight so far.
    qint64 Spitze() const;

private:
    bool m_mitPNG;
    gb::Werkstatt m_werkstatt;
    // Found by key: an import marks every row's picture at once, and all but the first few
    // hundred wait for room in the workshop, in their order.
    std::map<QString, BildAuftrag> m_laufend;
};
