#include "gui/ui/CMRoutinen.h"

#include "core/prefs/Resourcen.h"
#include "gui/base/Menue.h"
#include "gui/ui/Eingabe.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace CMRoutinen {

namespace {

ZeigeFn &Zeige()
{
    static ZeigeFn fn;
    return fn;
}

QAction *Eintrag(QMenu &m, const QString &text, qint64 code, bool aktiv)
{
    QAction *a = m.addAction(text);
    a->setData(code);
    a->setEnabled(aktiv);
    return a;
}

qint64 Zeigen(QMenu &m)
{
    QAction *a = Zeige() ? Zeige()(&m) : m.exec(QCursor::pos());
    return a && a->isEnabled() ? a->data().toLongLong() : 0;
}

} // namespace

void SetzeZeige(ZeigeFn fn)
{
    Zeige() = std::move(fn);
}

QString ResBildExport()
{
    return QCoreApplication::translate("CMRoutinen", "Export...", "ResBildExport");
}

QString ResBildImport()
{
    return QCoreApplication::translate("CMRoutinen", "Import...", "ResBildImport");
}

QString ResBildDelete()
{
    return QCoreApplication::translate("CMRoutinen", "Delete...", "ResBildDelete");
}

qint64 CMBild(const QPixmap &bild)
{
    const QMimeData *daten = QGuiApplication::clipboard()->mimeData();
    const bool bildImClipboard = daten && daten->hasImage();
    const bool mitBild = !bild.isNull();
    QMenu m;
    Eintrag(m, Menue::MenAusschneiden(), 101, mitBild);
    Eintrag(m, Menue::MenKopieren(), 102, mitBild);
    Eintrag(m, Menue::MenEinsetzen(), 103, bildImClipboard);
    m.addSeparator();
    Eintrag(m, ResBildExport(), 104, mitBild);
    Eintrag(m, ResBildImport(), 105, true);
    Eintrag(m, ResBildDelete(), 106, mitBild);
    Eintrag(m, Menue::MenVollbild(), 107, mitBild);
    EintraegeStandard(&m);
    return Zeigen(m);
}

qint64 CMListe(bool einfuegen, bool aendern, bool loeschen, bool kopieren)
{
    if (!Eingabe::KontextKlick())
        return 0;
    QMenu m;
    const QString punkte = QStringLiteral("...");
    if (einfuegen)
        Eintrag(m, Resourcen::ResEinfuegen() + punkte, 201, true);
    if (aendern)
        Eintrag(m, Resourcen::ResAendern() + punkte, 202, true);
    if (loeschen)
        Eintrag(m, Resourcen::ResLoeschen() + punkte, 203, true);
    if (kopieren)
        Eintrag(m, Resourcen::ResKopieren() + punkte, 204, true);
    EintraegeStandard(&m);
    // A menu without entries is not put on the screen.
    if (m.actions().isEmpty())
        return 0;
    return Zeigen(m);
}

void CMStandard()
{
    if (!Eingabe::KontextKlick())
        return;
    QMenu m;
    EintraegeStandard(&m);
    if (!m.actions().isEmpty())
        Zeigen(m);
}

void EintraegeStandard(QMenu *)
{
    // The standard part is empty.
}

void CMEditDialog(QLineEdit *feld)
{
    CMEditField(feld, true);
}

void CMEditDialog(QTextEdit *feld)
{
    CMEditField(feld, true);
}

void CMEditModal(QLineEdit *feld)
{
    CMEditField(feld, false);
}

void CMEditField(QLineEdit *, bool) { }

void CMEditField(QTextEdit *, bool) { }

} // namespace CMRoutinen
