#pragma once

#include <QStringList>

class QWidget;

// The menu bar of a window after dialogs: every item that the window's menus offer before a
// modal window has been shown must be offered again once it has gone.
namespace MenueNachDialog {

// Opens each menu of the window's bar, as the user would (which runs the enabling pass), and
// gives one entry per item: its path of names, "=1" when it can be chosen (it and every menu
// above it enabled), else "=0".
QStringList Stand(QWidget *fenster);

// Whether the item of that name (its first occurrence) can be chosen in a state.
bool Waehlbar(const QStringList &stand, const char *name);

// For each kind of dialog in turn (a modal dialog over the window, a question through the
// hooks, a file dialog through the hooks): shows it, runs the enabling pass while it is in
// front (and expects the export entries to be disabled then), closes it, brings the window to
// the front again and expects the state of its menus to equal the one before the first dialog.
// Afterwards each item named in waehlbar must be choosable. The hooks are the scripted ones of
// the tests again afterwards.
void PruefeDialoge(QWidget *fenster, const QStringList &waehlbar);

// The entries of the export and import submenus that a window's pass leaves alone, and the
// four commands of the database submenu.
QStringList ExportImport();
QStringList Datenbank();

} // namespace MenueNachDialog
