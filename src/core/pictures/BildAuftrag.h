#pragma once

#include "core/pictures/HilfsroutinenBilder.h"
#include "framework/Werkstatt.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

// A picture encoded on a worker while the program goes on: started when the picture is chosen
// or seen ahead, taken when its row is written. The thread that writes then only writes the
// encoded bytes; the database is never touched by the worker.
class [[nodiscard]] BildAuftrag
{
public:
    struct Ergebnis
    {
        QImage bild; // the picture in full, when asked for
        std::shared_ptr<const Hilfsroutinen::BildKodiert> kodiert; // none when it failed
        QString fehler; // why it failed
        bool gelesen = false; // the picture decoded (a failure after it is the encoder's)
        bool unveraendert = false; // bearbeite left nothing to store
    };
    struct Quelle
    {
        QByteArray daten; // a file's bytes, decoded on the worker
        QByteArray base64; // or those bytes in base64 (as a phone sends them), decoded there too
        QImage bild; // or a picture held
        QString datei; // or a picture file, read and decoded on the worker
        QString name; // names the picture in a failure
        bool mitBild = true; // whether the result keeps the decoded picture
        // Applied to the decoded picture before it is encoded (on the worker); a null picture
        // from it means nothing is to be stored (Ergebnis::unveraendert).
        std::function<QImage(const QImage &)> bearbeite;
    };

    BildAuftrag() = default;
    // Starts the work on the workshop (the background one by default) without waiting; bytes
    // count towards the workshop's bound from when it lets the work in until the result is
    // taken. mitPNG: the encodings that the database of the picture's row keeps,
    // Hilfsroutinen::MitPNG of it.
    static BildAuftrag Starte(bool mitPNG, Quelle quelle, qint64 bytes = -1,
                              gb::Werkstatt *werkstatt = nullptr);
    // The same work on the calling thread.
    static Ergebnis Jetzt(bool mitPNG, Quelle quelle);
    // The bytes a picture file takes in flight: the file and its decoded picture.
    static qint64 Bytes(const QString &datei);
    // The same for a picture's encoded bytes (a stored or received picture); only the header is
    // read.
    static qint64 Bytes(const QByteArray &daten);
    // The same for those bytes in base64; only the header's part is decoded.
    static qint64 BytesBase64(const QByteArray &base64);

    bool Gueltig() const { return m_zusage.Gueltig() || m_fertig != nullptr; }
    bool Bereit() const { return m_fertig || m_zusage.Bereit(); }
    // Waits for the worker the first time; the same result after that.
    const Ergebnis &Hole();

private:
    gb::Zusage<Ergebnis> m_zusage;
    std::shared_ptr<Ergebnis> m_fertig;
    QString m_name;
};
