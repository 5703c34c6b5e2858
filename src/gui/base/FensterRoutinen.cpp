/*
 * Restores and stores window geometry, tracks the open windows by key and turns list column widths
 * into text and back. A window passes through LadeFensterInfo or LadeDialogInfo when it opens and
 * through SpeichereFensterInfo when it closes, with the same key both times. Without a settings
 * object the geometry steps are skipped, but the registry and the Window menu are still kept up.
 */
#include "gui/base/FensterRoutinen.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/base/Menue.h"

#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QTreeView>
#include <QWidget>

namespace FensterRoutinen {

namespace {

// The scroll bar and frame take this much of a list's width.
constexpr int RandBreite = 18;

QHash<QString, QList<QPointer<QWidget>>> &registriert()
{
    static QHash<QString, QList<QPointer<QWidget>>> r;
    return r;
}

void registriere(QWidget *fenster, const QString &key)
{
    QList<QPointer<QWidget>> &liste = registriert()[key];
    // Destroyed windows leave null pointers behind; they are dropped here so that the list does
    // not grow with each opening.
    liste.removeAll(nullptr);
    if (!liste.contains(fenster))
        liste.append(fenster);
}

void melde(QWidget *fenster, const QString &key)
{
    registriere(fenster, key);
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetOffen(key);
    // Takes the title as it is now, so the window needs its title before its geometry is loaded.
    Menue::FensterMenueAdd(fenster->windowTitle());
}

// Reads the stored geometry and moves the window there when its corner lies on a screen.
bool lade(QWidget *fenster, const QString &key, qint64 &w, qint64 &h)
{
    if (!GlobaleDaten::VorEin)
        return false;
    qint64 x = 0, y = 0;
    if (!GlobaleDaten::VorEin->GetFensterInfo(key, x, y, w, h))
        return false;
    if (IsInScreen(int(x), int(y), int(w), int(h)))
        fenster->move(int(x), int(y));
    // True even if the stored corner is on no screen, for instance after a monitor was unplugged:
    // the window then keeps its default place but still gets its stored size.
    return true;
}

} // namespace

bool LadeFensterInfo(QWidget *fenster, const QString &key)
{
    qint64 w = 0, h = 0;
    const bool gespeichert = lade(fenster, key, w, h);
    // A stored size below the window's minimum is raised to it. With nothing stored, w and h are
    // still 0 and the window's size is left alone.
    if (gespeichert)
        fenster->resize(qMax<qint64>(fenster->minimumWidth(), w),
                        qMax<qint64>(fenster->minimumHeight(), h));
    melde(fenster, key);
    return gespeichert;
}

void LadeDialogInfo(QWidget *fenster, const QString &key)
{
    qint64 w = 0, h = 0;
    lade(fenster, key, w, h);
    melde(fenster, key);
}

void SpeichereFensterInfo(QWidget *fenster, const QString &key)
{
    if (GlobaleDaten::VorEin) {
        GlobaleDaten::VorEin->SetFensterInfo(key, fenster->x(), fenster->y(), fenster->width(),
                                             fenster->height());
        if (GlobaleDaten::FensterStatusSpeichern) {
            GlobaleDaten::VorEin->ResetOffen(key);
            Menue::AnfrageAktualisieren();
        } else {
            GlobaleDaten::VorEin->VergissOffen(key);
        }
    }
    Menue::FensterMenueDelete(fenster->windowTitle());
    // The window goes out by pointer, so others under the same key stay registered.
    registriert()[key].removeAll(fenster);
    registriert()[key].removeAll(nullptr);
}

bool IsInScreen(int left, int top, int width, int height)
{
    Q_UNUSED(width)
    Q_UNUSED(height)
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect a = screen->availableGeometry();
        // Left and top edges count as inside, right and bottom do not: on an area from 0 with
        // width 1920, left 1919 passes and 1920 fails.
        if (a.left() <= left && left < a.left() + a.width() && a.top() <= top
            && top < a.top() + a.height())
            return true;
    }
    return false;
}

QString GleicheBreiten(int spalten, int breite)
{
    if (spalten < 1)
        return QString();
    const int nutzbar = breite - RandBreite;
    const int anteil = nutzbar / spalten;
    QStringList teile;
    for (int i = 0; i < spalten - 1; ++i)
        teile << QString::number(anteil);
    // The last column takes the remainder of the division, so the sum is exact: 3 columns in 218
    // pixels leave 200 usable and give "66,66,68".
    teile << QString::number(nutzbar - (spalten - 1) * anteil);
    return teile.join(QLatin1Char(','));
}

bool SpaltenPassen(const QString &breiten, int spalten)
{
    if (breiten.contains(QLatin1Char('*')) || breiten.contains(QLatin1Char('%')))
        return false;
    // Splitting an empty text would yield one empty field; the empty list makes it fit a list of 0
    // columns only.
    const QStringList felder = breiten.isEmpty() ? QStringList() : breiten.split(QLatin1Char(','));
    if (felder.size() != spalten)
        return false;
    // A damaged row (a field that is no width) would hide its column at width 0.
    for (const QString &feld : felder) {
        bool ok = false;
        if (feld.trimmed().toInt(&ok) < 0 || !ok)
            return false;
    }
    return true;
}

QString SpaltenBreiten(const QTreeView *liste)
{
    QStringList teile;
    const int n = liste->header()->count();
    for (int i = 0; i < n; ++i)
        teile << QString::number(liste->columnWidth(i));
    return teile.join(QLatin1Char(','));
}

void SetzeSpaltenBreiten(QTreeView *liste, const QString &breiten)
{
    const QStringList teile = breiten.split(QLatin1Char(','));
    // Surplus fields are ignored, and columns without a field keep their width.
    const int n = qMin<int>(int(teile.size()), liste->header()->count());
    for (int i = 0; i < n; ++i)
        liste->setColumnWidth(i, qMax(0, teile.at(i).trimmed().toInt()));
}

bool SetzeSpaltenWerte(const QString &key, int n, QTreeView *liste)
{
    QString breiten;
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->GetFensterWert(key, n, breiten);
    const int spalten = liste->header()->count();
    // Nothing stored leaves breiten empty, which fails for a list with columns, so the first
    // opening gets equal widths.
    const bool passen = SpaltenPassen(breiten, spalten);
    if (!passen)
        breiten = GleicheBreiten(spalten, liste->width());
    SetzeSpaltenBreiten(liste, breiten);
    return passen;
}

void TesteSpaltenWerte(QTreeView *liste)
{
    const int spalten = liste->header()->count();
    if (!SpaltenPassen(SpaltenBreiten(liste), spalten))
        SetzeSpaltenBreiten(liste, GleicheBreiten(spalten, liste->width()));
}

QList<QWidget *> Fenster(const QString &key)
{
    QList<QWidget *> fenster;
    // value() copies the list and, unlike operator[], adds no entry for an unknown key.
    for (const QPointer<QWidget> &w : registriert().value(key)) {
        if (w)
            fenster.append(w);
    }
    return fenster;
}

} // namespace FensterRoutinen
