#include "core/sync/SyncFreigaben.h"

#include "core/prefs/SyncEinstellungen.h"
#include "core/sync/SyncServer.h"
#include "framework/Hooks.h"

#include <QCoreApplication>

namespace SyncFreigaben {

namespace {

bool speichere(const QStringList &liste, QString &fehler)
{
    SyncEinstellungen::Werte w = SyncEinstellungen::Lese();
    w.geraete = liste;
    return SyncEinstellungen::Schreibe(w, fehler);
}

} // namespace

QStringList Liste()
{
    return SyncEinstellungen::Lese().geraete;
}

bool IstGenehmigt(const QString &adresse)
{
    return Liste().contains(adresse);
}

bool Genehmige(const QString &adresse, QString &fehler)
{
    QStringList l = Liste();
    if (l.contains(adresse))
        return true;
    l << adresse;
    return speichere(l, fehler);
}

bool Entferne(const QString &adresse)
{
    QStringList l = Liste();
    QString fehler;
    return l.removeAll(adresse) > 0 && speichere(l, fehler);
}

} // namespace SyncFreigaben

// The server's questions to the user about phones it does not know yet.
bool SyncServer::freigegeben(const QString &adresse)
{
    // Loopback is asked about too: other local users and processes connect from there.
    if (SyncFreigaben::IstGenehmigt(adresse))
        return true;
    if (!m_frage || !m_offen.isEmpty() || !m_ruhe.hasExpired())
        return false;
    const auto abgelehnt = m_abgelehnt.constFind(adresse);
    if (abgelehnt != m_abgelehnt.cend() && !abgelehnt->hasExpired())
        return false;
    m_offen = adresse;
    m_frage(adresse);
    return false;
}

void SyncServer::Beantworte(const QString &adresse, bool erlaubt)
{
    if (m_offen == adresse)
        m_offen.clear();
    if (!erlaubt) {
        m_abgelehnt.removeIf([](QHash<QString, QDeadlineTimer>::iterator e) {
            return e.value().hasExpired();
        });
        m_abgelehnt.insert(adresse, QDeadlineTimer(m_ablehnungMs));
        m_ruhe = QDeadlineTimer(m_pauseMs);
        return;
    }
    m_abgelehnt.remove(adresse);
    // An approval that could not be kept is none: the phone stays refused, and the user is told.
    QString fehler;
    if (!SyncFreigaben::Genehmige(adresse, fehler))
        Hooks::Message(fehler);
}

namespace Synchronisieren {

QString ResFreigabeFrage()
{
    return QCoreApplication::translate(
        "Synchronisieren",
        "A phone at the address ^1 asks to synchronise. May it read and change the catalogue?",
        "ResFreigabeFrage");
}

QString ResErlauben()
{
    return QCoreApplication::translate("Synchronisieren", "Allow", "ResErlauben");
}

QString ResAblehnen()
{
    return QCoreApplication::translate("Synchronisieren", "Refuse", "ResAblehnen");
}

} // namespace Synchronisieren
