#pragma once

#include <QList>
#include <QString>

class QTreeView;
class QWidget;

// Window geometry, the open-window registry and list column widths. Every window that keeps
// its place registers under its window key while it is set up and saves in its close handler;
// the geometry and the widths are rows of the settings table, and so is the open flag, which
// the settings object also knows in memory (Voreinstellungen::IstOffen).
namespace FensterRoutinen {

// For windows the user may resize: restores position and size, sets the open flag and enters
// the window in the Window menu. False when no geometry was stored (the first opening).
bool LadeFensterInfo(QWidget *fenster, const QString &key);
// For dialogs of fixed size: the same, but the position only.
void LadeDialogInfo(QWidget *fenster, const QString &key);
// From the close handler: stores position and size, clears the open flag (its row only while
// window state is being saved), and takes the window out of the Window menu.
void SpeichereFensterInfo(QWidget *fenster, const QString &key);

// Whether a window placed at left, top starts inside the available area of a screen.
bool IsInScreen(int left, int top, int width, int height);

// Applies the stored widths of list n of the window, or equal widths when they do not fit;
// false in that case.
bool SetzeSpaltenWerte(const QString &key, int n, QTreeView *liste);
// Replaces the list's current widths by equal ones when they do not fit its column count.
void TesteSpaltenWerte(QTreeView *liste);

// The widths of a list as text ("200,120,80") and back.
QString SpaltenBreiten(const QTreeView *liste);
void SetzeSpaltenBreiten(QTreeView *liste, const QString &breiten);
// Whether a widths text fits a list of that many columns.
bool SpaltenPassen(const QString &breiten, int spalten);
// Equal widths for a list of that many columns and that width.
QString GleicheBreiten(int spalten, int breite);

// The windows registered under a key (several full-size pictures share theirs).
QList<QWidget *> Fenster(const QString &key);

} // namespace FensterRoutinen
