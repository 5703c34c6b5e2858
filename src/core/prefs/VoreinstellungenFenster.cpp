/*
 * Remembers how windows looked: their geometry, which ones are open, and numbered values of their
 * controls. The prefixes "Win", "Offen" and "Wert" keep these three kinds apart among the stored
 * fields. Geometry is stored per screen size and once more without it, and is looked up in that
 * order. The open state lives both in m_offen and in a stored flag, while control values of each
 * type pass as text through one overload of SetFensterWert.
 */
#include "core/prefs/Voreinstellungen.h"

#include "core/prefs/VoreinstellungenWerte.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <array>
#include <optional>

using namespace VoreinstellungenWerte;

namespace {

QString fensterFeld(const QString &name)
{
    return QStringLiteral("Win") + name;
}

QString wertFeld(const QString &name)
{
    return QStringLiteral("Wert") + name;
}

// Left, top, width and height; missing fields are 0, a field that is no number makes the whole
// geometry unreadable.
std::optional<std::array<qint64, 4>> geometrie(const QString &wert)
{
    // Splitting an empty text yields one empty field, which would pass as the geometry 0,0,0,0.
    if (wert.isEmpty())
        return std::nullopt;
    const QStringList felder = wert.split(QLatin1Char(','));
    std::array<qint64, 4> out {0, 0, 0, 0};
    // "10,20" gives {10, 20, 0, 0}; fields after the fourth are ignored, even unreadable ones.
    for (int i = 0; i < 4 && i < felder.size(); ++i) {
        // Zahl is asked first because Ganzzahl alone would turn an unreadable field into 0. A
        // number out of range, such as 1e30, still becomes 0.
        const std::optional<double> d = Zahl(felder.at(i));
        if (!d)
            return std::nullopt;
        out[i] = Ganzzahl(felder.at(i), 0);
    }
    return out;
}

} // namespace

QString Voreinstellungen::ScreenSizeSuffix(const QScreen *screen)
{
    if (!screen)
        return QString();
    // The available area leaves out panels and task bars, so moving one can change the suffix too;
    // 1920 by 1040 gives "-1920-1040".
    const QRect verfuegbar = screen->availableGeometry();
    return QStringLiteral("-%1-%2").arg(verfuegbar.width()).arg(verfuegbar.height());
}

QString Voreinstellungen::ErgaenzeScreenSize()
{
    if (!qGuiApp)
        return QString();
    // The first screen of the list counts, whichever one the window is on.
    const QList<QScreen *> screens = QGuiApplication::screens();
    return ScreenSizeSuffix(screens.isEmpty() ? nullptr : screens.first());
}

void Voreinstellungen::SetFensterInfo(const QString &name, qint64 left, qint64 top, qint64 width,
                                      qint64 height)
{
    const QString wert = QStringList {GanzzahlText(left), GanzzahlText(top), GanzzahlText(width),
                                      GanzzahlText(height)}
                             .join(QLatin1Char(','));
    // The size-specific row keeps the geometry last used at this screen size; the plain row
    // the one saved last, for a screen size not seen before.
    SpeichereFeld(fensterFeld(name) + ErgaenzeScreenSize(), wert);
    SpeichereFeld(fensterFeld(name), wert);
}

bool Voreinstellungen::GetFensterInfo(const QString &name, qint64 &left, qint64 &top, qint64 &width,
                                      qint64 &height)
{
    std::optional<std::array<qint64, 4>> g;
    QString wert;
    if (LadeFeld(fensterFeld(name) + ErgaenzeScreenSize(), wert))
        g = geometrie(wert);
    if (!g && LadeFeld(fensterFeld(name), wert))
        g = geometrie(wert);
    // The four references stay untouched on failure, so values the caller put there beforehand
    // survive.
    if (!g)
        return false;
    left = (*g)[0];
    top = (*g)[1];
    width = (*g)[2];
    height = (*g)[3];
    return true;
}

void Voreinstellungen::SetOffen(const QString &key)
{
    m_offen.insert(key);
    SpeichereFeld(QStringLiteral("Offen") + key, Flag(true));
}

void Voreinstellungen::ResetOffen(const QString &key)
{
    m_offen.remove(key);
    SpeichereFeld(QStringLiteral("Offen") + key, Flag(false));
}

void Voreinstellungen::ResetOffen(const QStringList &keys)
{
    // m_offen changes key by key, while the stored flags are collected and handed over in a single
    // call.
    QList<std::pair<QString, QString>> felder;
    for (const QString &key : keys) {
        m_offen.remove(key);
        felder.append({QStringLiteral("Offen") + key, Flag(false)});
    }
    SpeichereFelder(felder);
}

void Voreinstellungen::VergissOffen(const QString &key)
{
    // Clears the memory only; the stored flag stays as it is, unlike in ResetOffen.
    m_offen.remove(key);
}

bool Voreinstellungen::IstOffen(const QString &key) const
{
    return m_offen.contains(key);
}

void Voreinstellungen::SetFensterWert(const QString &name, qint64 n, const QString &text)
{
    SpeichereFeld(wertFeld(name), n, text);
}

bool Voreinstellungen::GetFensterWert(const QString &name, qint64 n, QString &text)
{
    QString wert;
    if (LadeFeld(wertFeld(name), n, wert)) {
        text = wert;
        return true;
    }
    // An empty text alone does not mean that nothing is stored; the return value tells the two
    // apart.
    text.clear();
    return false;
}

void Voreinstellungen::SetFensterWert(const QString &name, qint64 n, bool wert)
{
    // Flag returns a QString, so this call reaches the text overload and not itself.
    SetFensterWert(name, n, Flag(wert));
}

bool Voreinstellungen::GetFensterWert(const QString &name, qint64 n, bool vorgabe)
{
    QString wert;
    // A stored empty text is false even when vorgabe is true, while a text such as "2" gives
    // vorgabe.
    return LadeFeld(wertFeld(name), n, wert) ? FlagWert(wert, vorgabe) : vorgabe;
}

void Voreinstellungen::SetFensterWert(const QString &name, qint64 n, qint64 wert)
{
    SetFensterWert(name, n, GanzzahlText(wert));
}

qint64 Voreinstellungen::GetFensterWert(const QString &name, qint64 n, qint64 vorgabe)
{
    QString wert;
    return LadeFeld(wertFeld(name), n, wert) ? Ganzzahl(wert, vorgabe) : vorgabe;
}

qint64 Voreinstellungen::GetFensterWertIndex(const QString &name, qint64 n, qint64 vorgabe,
                                             qint64 anzahl)
{
    const qint64 index = GetFensterWert(name, n, vorgabe);
    // -1 is let through besides the real positions: with anzahl 3, -1 to 2 pass and 3 gives
    // vorgabe, which is returned unchecked.
    return index >= -1 && index < anzahl ? index : vorgabe;
}

void Voreinstellungen::SetListenSpalten(const QString &name, qint64 n, const QList<int> &breiten)
{
    QStringList texte;
    for (int b : breiten)
        texte << QString::number(b);
    // {80, 120} is stored as "80,120". The text goes into the same kind of field as a control's
    // value, so the pair of name and n must not be used for anything else.
    SetFensterWert(name, n, texte.join(QLatin1Char(',')));
}
