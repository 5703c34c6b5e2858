#pragma once

#include <QByteArray>

#include <memory>

// SHA-256 through OpenSSL's digest, which the PostgreSQL client already brings into the
// process: it runs several times faster than QCryptographicHash's, whose cost set the pace of
// a large download.
class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void Neu();
    void Dazu(const QByteArray &teil);
    // The digest of everything added since Neu (raw bytes).
    QByteArray Ergebnis();

private:
    struct Zustand;
    std::unique_ptr<Zustand> m_z;
};
