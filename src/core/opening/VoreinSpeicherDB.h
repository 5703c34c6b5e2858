#pragma once

#include "core/prefs/VoreinSpeicher.h"
#include "framework/Datenbank.h"

#include <QHash>
#include <QSet>

// The settings store over the table Voreinstellung of the database that the place it is given
// holds at each step (the program's, which another may replace), with a cache in front that also
// remembers keys without a row. The first read takes every row of the cached numbers in one
// select: a start-up reads about a hundred settings, most of them never written, and on a server
// each read of its own waits for an answer.
class VoreinSpeicherDB final : public VoreinSpeicher
{
public:
    explicit VoreinSpeicherDB(const gb::DatenbankPtr &ort)
        : m_ort(&ort)
    {
    }
    // Installs this store over ort, the place of the program's database (which outlives every
    // store), the opening of the database at start-up (DBStart) and util's settings source
    // (EinstellungenVorein): every program, test and benchmark calls it once before it makes a
    // Voreinstellungen object.
    static void Installiere(const gb::DatenbankPtr &ort);

    bool LadeFeld(const QString &feld, qint64 nummer, QString &wert) override;
    bool SpeichereFeld(const QString &feld, qint64 nummer, const QString &wert) override;
    // On a server one delete and one insert for them all.
    bool SpeichereFelder(const QList<std::pair<QString, QString>> &felder,
                         qint64 nummer) override;
    void ResetPuffer() override;
    void VergissFeld(const QString &feld, qint64 nummer) override;
    qint64 Schreibfehler() const override { return m_schreibfehler; }

private:
    // The database the place holds, when it is open.
    gb::Datenbank *offeneDB() const;
    bool PufferLese(const QString &feld, qint64 nummer, QString &wert) const;
    void PufferSchreibe(const QString &feld, qint64 nummer, const QString &wert);
    void PufferAbgleichen();
    void LadeAlle(gb::Datenbank &db);
    // Whether every row of the cached numbers of db is in the cache: a key that has no entry
    // then has no row, unless it is one of m_einzeln.
    bool Ganz(const gb::Datenbank *db) const { return db && db == m_ganz; }

    const gb::DatenbankPtr *m_ort;
    QHash<QString, QString> VorEinPuffer;
    // Keys written inside a caller's transaction: they bypass the cache until the store sees
    // no transaction open, since the caller may still roll the write back.
    QSet<QString> m_offeneSchluessel;
    gb::Datenbank *m_offeneDB = nullptr;
    const gb::Datenbank *m_ganz = nullptr; // the database whose rows were all read
    // Keys read from the table one by one all the same: duplicate rows, forgotten keys and
    // keys written inside a caller's transaction.
    QSet<QString> m_einzeln;
    qint64 m_schreibfehler = 0;
};
