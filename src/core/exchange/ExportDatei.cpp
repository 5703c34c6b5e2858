#include "core/exchange/ExportDatei.h"

namespace {
constexpr qsizetype Block = 1 << 16;
}

ExportDatei::ExportDatei(const QString &pfad)
    : m_datei(pfad)
{
}

ExportDatei::~ExportDatei()
{
    Verwirf();
}

bool ExportDatei::Oeffne()
{
    m_offen = m_datei.open(QIODevice::WriteOnly);
    m_ok = m_offen;
    return m_offen;
}

void ExportDatei::Schreibe(const QString &text)
{
    m_puffer.append(text);
    Leere(false);
}

void ExportDatei::Schreibe(QLatin1String text)
{
    m_puffer.append(text);
    Leere(false);
}

void ExportDatei::SchreibeBytes(const QByteArray &bytes)
{
    Leere(true);
    if (m_ok && m_datei.write(bytes) != bytes.size())
        m_ok = false;
}

void ExportDatei::Leere(bool alles)
{
    if (!alles && m_puffer.size() < Block)
        return;
    if (m_ok && !m_puffer.isEmpty()) {
        const QByteArray bytes = m_puffer.toUtf8();
        if (m_datei.write(bytes) != bytes.size())
            m_ok = false;
    }
    m_puffer.clear();
}

bool ExportDatei::Fertig()
{
    if (!m_offen)
        return false;
    Leere(true);
    m_offen = false;
    if (!m_ok) {
        m_datei.cancelWriting();
        m_datei.commit();
        return false;
    }
    m_ok = m_datei.commit();
    return m_ok;
}

void ExportDatei::Verwirf()
{
    if (!m_offen)
        return;
    m_offen = false;
    m_puffer.clear();
    m_datei.cancelWriting();
    m_datei.commit();
}
