#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QTextEdit;

// Context menus. A menu returns the code of the chosen entry (0 for none) and the calling
// window carries out the command: 101 cut, 102 copy, 103 paste, 104 export, 105 import,
// 106 delete, 107 full size for a picture; 201 insert, 202 change, 203 delete, 204 copy for
// a list.
namespace CMRoutinen {

QString ResBildExport();
QString ResBildImport();
QString ResBildDelete();

// Shows the picture menu at once (the caller has tested the contextual click).
qint64 CMBild(const QPixmap &bild);
// Carries out the picture menu's choice on the window that shows the picture, through its
// commands BildAusschneiden, BildKopieren, BildEinfuegen, BildExportiere, BildImportiere,
// BildLoesche and ZeigeVollBild. No choice, or a code of another menu, does nothing.
template<class Fenster> void BildBefehl(qint64 code, Fenster &f)
{
    switch (code) {
    case 101:
        f.BildAusschneiden();
        break;
    case 102:
        f.BildKopieren();
        break;
    case 103:
        f.BildEinfuegen();
        break;
    case 104:
        f.BildExportiere();
        break;
    case 105:
        f.BildImportiere();
        break;
    case 106:
        f.BildLoesche();
        break;
    case 107:
        f.ZeigeVollBild();
        break;
    default:
        break;
    }
}
// On a contextual click shows the list commands whose flag is set.
qint64 CMListe(bool einfuegen, bool aendern, bool loeschen, bool kopieren);
void CMStandard();
void EintraegeStandard(QMenu *menue);
// Text fields and areas get no menu of ours; their own handles the click.
void CMEditDialog(QLineEdit *feld);
void CMEditDialog(QTextEdit *feld);
void CMEditModal(QLineEdit *feld);
void CMEditField(QLineEdit *feld, bool dialog);
void CMEditField(QTextEdit *feld, bool dialog);

// How a built menu is shown: by default at the mouse, modally. Tests install a chooser that
// looks at the menu and picks an action (or none).
using ZeigeFn = std::function<QAction *(QMenu *menue)>;
void SetzeZeige(ZeigeFn fn);

} // namespace CMRoutinen
