/*
 * Keeps one pair of callbacks per kind of sub-record editor, and opens, questions or closes those
 * editors on behalf of other windows. Einfuegen and Aendern run what Setze stored and pass the
 * Oeffner through, which is the editor's way back to its opener. For closing, the keys built from
 * Name lead to the open flags in Voreinstellungen and to the widgets in FensterRoutinen. Schliesse
 * does not ask first, Freigeben asks and closes window by window, and FragenAlle only asks.
 */
#include "gui/subrecords/UnterFenster.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/subrecords/UnterEditor.h"

#include <QHash>
#include <QWidget>

namespace UnterFenster {

namespace {

// These words become part of the window keys, so they are not translated: Art::Zug gives
// "ZugEinfuegen" and "ZugAendern".
QString Name(Art art)
{
    switch (art) {
    case Art::Historie:
        return QStringLiteral("Historie");
    case Art::Funktion:
        return QStringLiteral("Funktion");
    case Art::Ersatzteil:
        return QStringLiteral("Ersatzteil");
    case Art::Leben:
        return QStringLiteral("Leben");
    case Art::Zug:
        return QStringLiteral("Zug");
    }
    return QString();
}

// Made on first use and keyed by int(art), so a second Setze for a kind replaces the first.
QHash<int, Editor> &Editoren()
{
    static QHash<int, Editor> e;
    return e;
}

} // namespace

QString KeyEinfuegen(Art art)
{
    return Name(art) + QStringLiteral("Einfuegen");
}

QString KeyAendern(Art art)
{
    return Name(art) + QStringLiteral("Aendern");
}

bool IstOffen(Art art)
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    // Without preferences or an open database nothing counts as open: Schliesse then does nothing
    // and Freigeben answers true.
    if (!vor || !GlobaleDaten::OffeneDatenbank())
        return false;
    return vor->IstOffen(KeyAendern(art)) || vor->IstOffen(KeyEinfuegen(art));
}

void Schliesse(Art art)
{
    if (!IstOffen(art))
        return;
    for (const QString &key : {KeyEinfuegen(art), KeyAendern(art)})
        for (QWidget *w : FensterRoutinen::Fenster(key))
            w->close();
}

void SchliesseAlle()
{
    for (Art art : {Art::Historie, Art::Funktion, Art::Ersatzteil, Art::Leben, Art::Zug})
        Schliesse(art);
}

bool Freigeben(Art art)
{
    if (!IstOffen(art))
        return true;
    for (const QString &key : {KeyEinfuegen(art), KeyAendern(art)}) {
        for (QWidget *w : FensterRoutinen::Fenster(key)) {
            // A window that is no UnterEditor is closed directly; if it refuses, that counts like
            // the user's no.
            auto *e = qobject_cast<UnterEditor *>(w);
            if (!(e ? e->SchliesseFuerOeffner() : w->close()))
                return false;
        }
    }
    return true;
}

bool FreigebenAlle()
{
    // A spare part's opener is the history editor, which asks for it first.
    for (Art art : {Art::Historie, Art::Funktion, Art::Ersatzteil, Art::Leben, Art::Zug})
        if (!Freigeben(art))
            return false;
    return true;
}

bool FragenAlle()
{
    // A spare part's editor goes before the history editor that opened it.
    for (Art art : {Art::Ersatzteil, Art::Historie, Art::Funktion, Art::Leben, Art::Zug}) {
        if (!IstOffen(art))
            continue;
        for (const QString &key : {KeyEinfuegen(art), KeyAendern(art)}) {
            for (QWidget *w : FensterRoutinen::Fenster(key)) {
                // A window that is no UnterEditor is not asked and does not hold up the answer.
                auto *e = qobject_cast<UnterEditor *>(w);
                if (e && !e->FrageFuerOeffner())
                    return false;
            }
        }
    }
    return true;
}

void Oeffner::Aktualisiere() const
{
    if (IstOffen() && aktualisiere)
        aktualisiere();
}

int Oeffner::ListAnzahl() const
{
    // A closed opener or a negative count gives 0, which makes ListID answer empty for every row.
    return IstOffen() && anzahl ? qMax(anzahl(), 0) : 0;
}

QString Oeffner::ListID(int zeile) const
{
    if (zeile < 0 || zeile >= ListAnzahl() || !id)
        return QString();
    return id(zeile);
}

bool Oeffner::IstOffen() const
{
    return offen && offen();
}

void Setze(Art art, Editor editor)
{
    // One callback is enough for an entry; Einfuegen and Aendern each test the one they need.
    if (editor.einfuegen || editor.aendern)
        Editoren().insert(int(art), std::move(editor));
    else
        Editoren().remove(int(art));
}

bool Einfuegen(Art art, const Oeffner &oeffner)
{
    const auto it = Editoren().constFind(int(art));
    if (it == Editoren().cend() || !it->einfuegen)
        return false;
    // The editor may replace its own entry while it opens.
    const auto fn = it->einfuegen;
    fn(oeffner);
    return true;
}

bool Aendern(Art art, const Oeffner &oeffner, const QString &id, int zeile)
{
    const auto it = Editoren().constFind(int(art));
    if (it == Editoren().cend() || !it->aendern)
        return false;
    // A copy here too: a Setze during the call would invalidate the iterator.
    const auto fn = it->aendern;
    fn(oeffner, id, zeile);
    return true;
}

} // namespace UnterFenster
