/*
 * Passes reads and writes of settings rows on to the store that each object owns, and turns the
 * text read into a string, a number or a flag. Overloads without a number work on row number 1.
 * The default comes in at the typed loaders, since LadeFeld itself only reports whether a row was
 * found.
 */
#include "core/prefs/Voreinstellungen.h"

#include "core/prefs/VoreinstellungenWerte.h"

using namespace VoreinstellungenWerte;

Voreinstellungen::Voreinstellungen(bool oeffnen)
    : m_speicher(VoreinSpeicher::Neu())
{
    // The order matters: OeffneDB opens the database named by the fields that OeffnePrefDatei
    // fills.
    if (oeffnen) {
        OeffnePrefDatei();
        OeffneDB();
    }
}

void Voreinstellungen::OeffneDB()
{
    // The qualifier is needed: the bare name would call this method again without end.
    VoreinSpeicher::OeffneDB();
}

bool Voreinstellungen::LadeFeld(const QString &feld, qint64 nummer, QString &wert)
{
    return m_speicher->LadeFeld(feld, nummer, wert);
}

bool Voreinstellungen::LadeFeld(const QString &feld, QString &wert)
{
    return LadeFeld(feld, 1, wert);
}

bool Voreinstellungen::SpeichereFeld(const QString &feld, qint64 nummer, const QString &wert)
{
    return m_speicher->SpeichereFeld(feld, nummer, wert);
}

bool Voreinstellungen::SpeichereFeld(const QString &feld, const QString &wert)
{
    return SpeichereFeld(feld, 1, wert);
}

bool Voreinstellungen::SpeichereFelder(const QList<std::pair<QString, QString>> &felder)
{
    return m_speicher->SpeichereFelder(felder, 1);
}

void Voreinstellungen::ResetPuffer()
{
    m_speicher->ResetPuffer();
}

void Voreinstellungen::VergissFeld(const QString &feld, qint64 nummer)
{
    m_speicher->VergissFeld(feld, nummer);
}

// A stored empty text is returned as it is; vorgabe stands in only when LadeFeld reports false.
QString Voreinstellungen::LadeText(const QString &feld, const QString &vorgabe)
{
    QString wert;
    return LadeFeld(feld, wert) ? wert : vorgabe;
}

qint64 Voreinstellungen::LadeGanzzahl(const QString &feld, qint64 vorgabe)
{
    QString wert;
    return LadeFeld(feld, wert) ? Ganzzahl(wert, vorgabe) : vorgabe;
}

bool Voreinstellungen::LadeFlag(const QString &feld, bool vorgabe)
{
    QString wert;
    return LadeFeld(feld, wert) ? FlagWert(wert, vorgabe) : vorgabe;
}
