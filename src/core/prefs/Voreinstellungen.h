#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace gb {
class Datenbank;
}

// The settings store: rows (Feld, Nummer, Wert) of the table Voreinstellung in the open
// database, with a cache in front that also remembers keys without a row.
//
// The typed getters and setters are grouped by concern in files of their own
// (VoreinstellungenFenster.cpp, ...); this file holds the primitives they rest on.
class Voreinstellungen
{
public:
    // With oeffnen set, reads the connection file and opens the database it names (the
    // start-up path); without, the store works on whatever database is open.
    explicit Voreinstellungen(bool oeffnen = true);

    // True and the value when the setting has a row (a stored empty value gives the empty
    // text); false when it has none, when no database is open and the key is not cached, or
    // when duplicate rows were found (they are deleted). A refused select throws gb::DBFehler.
    bool LadeFeld(const QString &feld, qint64 nummer, QString &wert);
    bool LadeFeld(const QString &feld, QString &wert);
    // Returns false when the database refused the write; the cache then keeps the old value.
    // Inside a caller's transaction the write joins it and is undone with it.
    bool SpeichereFeld(const QString &feld, qint64 nummer, const QString &wert);
    bool SpeichereFeld(const QString &feld, const QString &wert);
    void ResetPuffer();

    double GetLastUniqueID();
    void SetLastUniqueID(double wert);

    void SetOffen(const QString &key);
    void ResetOffen(const QString &key);
    bool IstOffen(const QString &key);

    // The connection file and opening the database at start-up (VoreinstellungenDB.cpp).
    void OeffnePrefDatei();
    void OeffneDB();
    void Speichern();

private:
    bool PufferLese(const QString &feld, qint64 nummer, QString &wert) const;
    void PufferSchreibe(const QString &feld, qint64 nummer, const QString &wert);
    void PufferAbgleichen();

    QHash<QString, QString> VorEinPuffer;
    // Keys written inside a caller's transaction: they bypass the cache until the store sees
    // no transaction open, since the caller may still roll the write back.
    QSet<QString> m_offeneSchluessel;
    gb::Datenbank *m_offeneDB = nullptr;
};
