#pragma once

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

    // The store in use; the desktop's by default.
    static Schluesselbund &Aktuell();
    static void Setze(std::unique_ptr<Schluesselbund> store);
    static std::unique_ptr<Schluesselbund> Desktop();
    static std::unique_ptr<Schluesselbund> ImSpeicher();
};
