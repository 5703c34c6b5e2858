/*
 * Connects a window's list box with the export routines: each function wraps it in a ListBoxListe
 * and passes that on. The file, XML and HTML exports also hold a ModalerFortschritt for the whole
 * call, the others do not. The inner calls bear the same names as these functions, and their
 * arguments select the overload that takes a ListBoxListe.
 */
#include "gui/exchange/ExportListe.h"

#include "core/exchange/Export.h"
#include "core/exchange/ExportHTML.h"
#include "core/exchange/ExportXML.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "gui/ui/FortschrittFenster.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/ListBoxListe.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Export {

namespace {

// While an export runs, its progress window keeps the user from the other windows.
class ModalerFortschritt
{
public:
    ModalerFortschritt()
    {
        FortschrittFenster &f = FortschrittFenster::Instanz();
        // The earlier modality is remembered, so the destructor puts back what was set before.
        m_vorher = f.windowModality();
        f.setWindowModality(Qt::ApplicationModal);
    }
    ~ModalerFortschritt()
    {
        // Offen gives a null pointer when there is no window, and then nothing has to be restored.
        if (FortschrittFenster *f = FortschrittFenster::Offen())
            f->setWindowModality(m_vorher);
    }
    // A copy would restore the modality a second time, and too early.
    ModalerFortschritt(const ModalerFortschritt &) = delete;
    ModalerFortschritt &operator=(const ModalerFortschritt &) = delete;

private:
    Qt::WindowModality m_vorher = Qt::NonModal;
};

} // namespace

void ExportiereDatei(const ListBox *liste, const QString &name, bool ganzeListe)
{
    ModalerFortschritt modal;
    ListBoxListe quelle(liste);
    Export::ExportiereDatei(quelle, name, ganzeListe);
}

void ExportiereClipboard(const ListBox *liste, bool ganzeListe)
{
    ListBoxListe quelle(liste);
    const QString text = ClipboardText(quelle, ganzeListe);
    // A null text leaves the clipboard as it is, while an empty text that is not null would still
    // replace its content.
    if (text.isNull())
        return;
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(text);
}

void ExportiereXML(const ListBox *liste, const QString &name, bool ganzeListe)
{
    ModalerFortschritt modal;
    ListBoxListe quelle(liste);
    Export::ExportiereXML(GlobaleDaten::DB(), quelle, name, ganzeListe);
}

void ExportiereHTML(const ListBox *liste, bool ganzeListe)
{
    ModalerFortschritt modal;
    ListBoxListe quelle(liste);
    Export::ExportiereHTML(GlobaleDaten::DB(), quelle, ganzeListe);
}

void ExportiereExcel(const ListBox *liste, bool ganzeListe)
{
    ListBoxListe quelle(liste);
    Export::ExportiereExcel(quelle, ganzeListe);
}

void ExportiereNumbers(const ListBox *liste, bool ganzeListe, const QString &titel)
{
    ListBoxListe quelle(liste);
    Export::ExportiereNumbers(quelle, ganzeListe, titel);
}

} // namespace Export
