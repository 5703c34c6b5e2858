// The window's state in the settings table: the column widths, the panel's values and whether
// it is shown, restored at opening and saved at closing.

#include "gui/mainwindow/Modelle.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "gui/mainwindow/Hauptliste.h"
#include "gui/mainwindow/ModelleIntern.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TabPanel.h"

#include <QLineEdit>

using ModelleIntern::fensterKey;

namespace {

// The text field's values 2 to 26 in the settings table.
struct Wert
{
    int nummer;
    const char *name;
    bool text;
    int index = -1;
};
const Wert werte[] = {
    {2, "Baureihe", true},
    {3, "Haendler", false},
    {4, "Gesellschaft", false},
    {5, "Epoche", false},
    {6, "Hersteller", false},
    {7, "Ort", false},
    {8, "Bewertung", false},
    {9, "Kategorie", false, 1},
    {10, "Kategorie", false, 2},
    {11, "Kategorie", false, 3},
    {12, "Kategorie", false, 4},
    {13, "Kategorie", false, 5},
    {14, "Zug", false},
    {16, "Protokoll", false},
    {17, "Massstab", false},
    {18, "GleisSystem", false},
    {19, "ErstProduktJahr", true},
    {20, "LetztProduktJahr", true},
    {21, "KaufDatumVon", true},
    {22, "KaufDatumBis", true},
    {23, "VerkaufsDatumVon", true},
    {24, "VerkaufsDatumBis", true},
    {25, "Filter", true},
    {26, "FilterArt", false},
};

} // namespace

void Modelle::StelleWiederHer()
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    QString breiten;
    if (vor->GetFensterWert(fensterKey, 1, breiten)) {
        breiten.remove(QLatin1Char('%'));
        breiten.remove(QLatin1Char('*'));
        m_liste->SetzeSpaltenBreiten(breiten);
    }
    for (const Wert &w : werte) {
        QWidget *c = Element(QLatin1String(w.name), w.index);
        if (w.text) {
            QString text;
            auto *t = qobject_cast<QLineEdit *>(c);
            if (t && vor->GetFensterWert(fensterKey, w.nummer, text) && text != t->text())
                t->setText(text);
        } else if (auto *p = qobject_cast<PopupMenu *>(c)) {
            // A row that no longer exists (a shorter preset list) selects the first row.
            const qint64 i = vor->GetFensterWertIndex(fensterKey, w.nummer, 0, p->ZeilenAnzahl());
            p->SetzeIndex(int(i));
        }
    }
    // Only a stored "1" shows the panel; without a row it is shown.
    QString erweitert;
    ErweitertBereich()->setVisible(!vor->GetFensterWert(fensterKey, 27, erweitert)
                                   || erweitert == QLatin1String("1"));
}

void Modelle::SpeichereWerte()
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    gb::Datenbank &db = GlobaleDaten::DB();
    QList<int> breiten;
    for (int s = 0; s < m_liste->SpaltenAnzahl(); ++s)
        breiten << m_liste->SpaltenBreite(s);
    // One transaction for the 27 rows: a failed write leaves the stored state as it was,
    // rather than half of it.
    gb::Transaktion t(db);
    const auto gelungen = [&db] {
        if (!db.Error())
            return true;
        Debug::DBErrorDebug(&db);
        return false;
    };
    vor->SetListenSpalten(fensterKey, 1, breiten);
    if (!gelungen())
        return;
    for (const Wert &w : werte) {
        QWidget *c = Element(QLatin1String(w.name), w.index);
        if (auto *f = qobject_cast<QLineEdit *>(c))
            vor->SetFensterWert(fensterKey, w.nummer, f->text());
        else if (auto *p = qobject_cast<PopupMenu *>(c))
            vor->SetFensterWert(fensterKey, w.nummer, QString::number(p->Index()));
        if (!gelungen())
            return;
        if (w.nummer == 14) {
            vor->SetFensterWert(fensterKey, 15, QString::number(m_hauptliste->SortSpalte()));
            if (!gelungen())
                return;
        }
    }
    vor->SetFensterWert(fensterKey, 27, !ErweitertBereich()->isHidden());
    if (!gelungen())
        return;
    if (!t.Commit())
        Debug::DBErrorDebug(&db);
}
