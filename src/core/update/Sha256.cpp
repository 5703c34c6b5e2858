/*
 * Computes a SHA-256 digest piece by piece: the constructor or Neu starts it, Dazu feeds it and
 * Ergebnis closes it, while one flag carries a failure of any step through to an empty result.
 */
#include "core/update/Sha256.h"

#include <openssl/evp.h>

struct Sha256::Zustand
{
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    bool gut = false;
    ~Zustand() { EVP_MD_CTX_free(ctx); }
};

Sha256::Sha256()
    : m_z(std::make_unique<Zustand>())
{
    Neu();
}

Sha256::~Sha256() = default;

void Sha256::Neu()
{
    m_z->gut = m_z->ctx && EVP_DigestInit_ex(m_z->ctx, EVP_sha256(), nullptr) == 1;
}

void Sha256::Dazu(const QByteArray &teil)
{
    if (m_z->gut && !teil.isEmpty())
        m_z->gut = EVP_DigestUpdate(m_z->ctx, teil.constData(), size_t(teil.size())) == 1;
}

QByteArray Sha256::Ergebnis()
{
    // A failed digest gives no bytes, which never equal a checksum.
    unsigned char wert[EVP_MAX_MD_SIZE];
    unsigned int laenge = 0;
    if (!m_z->gut || EVP_DigestFinal_ex(m_z->ctx, wert, &laenge) != 1)
        return QByteArray();
    // A finished context takes no more data, so a second call gives empty bytes until Neu starts
    // over.
    m_z->gut = false;
    return QByteArray(reinterpret_cast<const char *>(wert), int(laenge));
}
