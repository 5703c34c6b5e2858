#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

#include <ctime>

// The process's local time zone (TZ) for the lifetime of the object; the previous one comes
// back after. Lets a test meet the zones a collector lives in while the suite runs in UTC.
class FesteZone
{
public:
    explicit FesteZone(const char *zone)
        : m_hatte(qEnvironmentVariableIsSet("TZ"))
        , m_vorher(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~FesteZone()
    {
        if (m_hatte)
            qputenv("TZ", m_vorher);
        else
            qunsetenv("TZ");
        tzset();
    }
    FesteZone(const FesteZone &) = delete;
    FesteZone &operator=(const FesteZone &) = delete;

    // Zones whose dates a UTC-only run would never check: daylight saving with a change in the
    // night (Berlin), a change at midnight (Sao Paulo until 2019), far east of UTC (Tokyo).
    static constexpr const char *Zonen[]
        = {"UTC", "Europe/Berlin", "America/Sao_Paulo", "Asia/Tokyo"};

    // Whether the zone is known to this system: a missing zone file leaves UTC silently.
    static bool Bekannt(const char *zone)
    {
        if (qstrcmp(zone, "UTC") == 0)
            return true;
        FesteZone z(zone);
        const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0));
        const QDateTime sommer(QDate(2026, 7, 15), QTime(12, 0));
        return winter.offsetFromUtc() != 0 || sommer.offsetFromUtc() != 0;
    }

private:
    bool m_hatte;
    QByteArray m_vorher;
};
