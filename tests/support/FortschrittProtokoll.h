/*
 * Turns the calls a progress display receives into lines of text in call order, so that a test can
 * compare the whole sequence with an expected list.
 */
#pragma once

#include "framework/Fortschritt.h"

#include <QStringList>

#include <memory>

// A progress window that writes down what it was told, installed for the lifetime of the
// object.
class FortschrittProtokoll : public Fortschritt::Anzeige
{
public:
    void Zeige() override { schritte << QStringLiteral("Zeige"); }
    void Schliesse() override { schritte << QStringLiteral("Schliesse"); }
    void SetzeStart(const QString &hinweis, qint64 maximum) override
    {
        schritte << QStringLiteral("Start %1 /%2").arg(hinweis).arg(maximum);
    }
    void Weiter() override { schritte << QStringLiteral("Weiter"); }
    void SetzeAktWert(qint64 wert) override { schritte << QStringLiteral("Wert %1").arg(wert); }
    void Bewege() override { schritte << QStringLiteral("Bewege"); }

    QStringList schritte;
};

// The destructor sets nullptr, so a display installed before this object does not come back.
class FortschrittMitschrift
{
public:
    FortschrittMitschrift()
        : m_anzeige(std::make_shared<FortschrittProtokoll>())
    {
        Fortschritt::Setze(m_anzeige);
    }
    ~FortschrittMitschrift() { Fortschritt::Setze(nullptr); }
    // A reference to the live list: a test can clear it between two steps, but must copy it to
    // keep it beyond this object.
    QStringList &schritte() { return m_anzeige->schritte; }

private:
    std::shared_ptr<FortschrittProtokoll> m_anzeige;
};
