#pragma once

#include <QSet>
#include <QString>

#include <memory>

// The desktop credential store, where the server password lives (never in a file).
class Schluesselbund
{
public:
    virtual ~Schluesselbund() = default;
    // Returns false when the store could not be reached or holds no entry.
    virtual bool Lese(const QString &key, QString &password) = 0;
    virtual bool Schreibe(const QString &key, const QString &password) = 0;
    virtual bool Loesche(const QString &key) = 0;

    // Notes that this store could not keep the key's password; true the first time in this
    // store's life (a run of the program), so that the user is told once.
    bool ErstmalsNichtGehalten(const QString &key)
    {
        if (m_nichtGehalten.contains(key))
            return false;
        m_nichtGehalten.insert(key);
        return true;
    }

    // The store in use; the desktop's by default.
    static Schluesselbund &Aktuell();
    static void Setze(std::unique_ptr<Schluesselbund> store);
    static std::unique_ptr<Schluesselbund> Desktop();
    static std::unique_ptr<Schluesselbund> ImSpeicher();

private:
    QSet<QString> m_nichtGehalten;
};
