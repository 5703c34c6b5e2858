#pragma once

#include <QString>

#include <QList>

#include <functional>
#include <memory>

// Where the settings live: rows (Feld, Nummer, Wert). prefs reads and writes them through this
// interface only; the database floor implements it over the table Voreinstellung
// (VoreinSpeicherDB) and installs it at start-up, together with the opening of the database.
// Every Voreinstellungen object takes a store of its own.
class VoreinSpeicher
{
public:
    virtual ~VoreinSpeicher() = default;

    // The contracts are those of Voreinstellungen::LadeFeld, SpeichereFeld, ResetPuffer,
    // VergissFeld and Schreibfehler.
    virtual bool LadeFeld(const QString &feld, qint64 nummer, QString &wert) = 0;
    virtual bool SpeichereFeld(const QString &feld, qint64 nummer, const QString &wert) = 0;
    // Several fields of one number, all or none; by default one after another.
    virtual bool SpeichereFelder(const QList<std::pair<QString, QString>> &felder, qint64 nummer)
    {
        bool ok = true;
        for (const auto &[feld, wert] : felder)
            ok = SpeichereFeld(feld, nummer, wert) && ok;
        return ok;
    }
    virtual void ResetPuffer() = 0;
    virtual void VergissFeld(const QString &feld, qint64 nummer) = 0;
    virtual qint64 Schreibfehler() const = 0;

    using Fabrik = std::function<std::unique_ptr<VoreinSpeicher>()>;
    // Reads the connection fields' database and opens it (or has the user choose one).
    using Oeffner = std::function<void()>;
    static void Installiere(Fabrik fabrik, Oeffner oeffner);
    // Without an installation both end the program with a message naming the omission: reads
    // of a store that is not there would give every setting its default.
    static std::unique_ptr<VoreinSpeicher> Neu();
    static void OeffneDB();
};
