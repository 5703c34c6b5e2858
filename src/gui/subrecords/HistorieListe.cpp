/*
 * Shows a pick list whose rows carry more than they display, and hands the chosen row back in
 * pieces. The constructor restores the check box from the preferences and opens the window.
 * ErstelleListe supplies the rows, Schliesse keeps and stores the state of the box, and GetWerte
 * then reads the chosen row and that kept state. The column order in ErstelleListe and the indexes
 * in GetWerte must agree.
 */
#include "gui/subrecords/HistorieListe.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/subrecords/HistorieSatz.h"
#include "framework/Debug.h"
#include "gui/ui/FormZeile.h"

#include <QCoreApplication>

namespace {

using namespace Formular;
using Z = Formular::Zeile;

// Also the key for the stored box state: under another name the saved state would no longer be
// found.
const QString Key = QStringLiteral("HistorieListe");

// clang-format off
const Formular::Element form[] = {
    Z("Hauptliste", Art::ListBox, 20, 20, 700, 260, 0).Kanten(LTRB).Liste(3).KeinStopp()
        .Text(HistorieListe::ResHauptListe).Ev("CellBackgroundPaint Change DoubleClick"),
    Z("OK", Art::PushButton, 640, 300, 80, 20, 1).Kanten(RB).Text(Resourcen::ResEinfuegen)
        .Aus().Ev("Action"),
    Z("Abbrechen", Art::PushButton, 530, 300, 90, 20, 2).Kanten(RB)
        .Text(Resourcen::ResAbbrechen).Ev("Action"),
    Z("ErsatzteileBox", Art::CheckBox, 20, 300, 201, 20, 3).Kanten(LB)
        .Text(HistorieListe::ResErsatzteileKopieren),
};
// clang-format on

} // namespace

HistorieListe::HistorieListe(QWidget *parent)
    : AuswahlListe(Key, form, parent)
{
    setWindowTitle(ResFensterTitel());
    if (Voreinstellungen *vor = GlobaleDaten::VorEin; vor && GlobaleDaten::OffeneDatenbank())
        ErsatzteileBox()->setChecked(vor->GetFensterWert(Key, 2, false));
    Oeffne();
}

// Gives null unless the form holds a check box of this name; the callers here use the result
// unchecked, so the table entry must keep its name and kind.
QCheckBox *HistorieListe::ErsatzteileBox() const
{
    return qobject_cast<QCheckBox *>(Control(QStringLiteral("ErsatzteileBox")));
}

void HistorieListe::ErstelleListe()
{
    std::vector<ListBoxZeile> zeilen;
    if (GlobaleDaten::OffeneDatenbank()) {
        try {
            for (HistorieSatz::BenutzterEintrag &e :
                 HistorieSatz(GlobaleDaten::DB()).BenutzteEintraege())
                zeilen.emplace_back(
                    QStringList {e.aktion, e.titel, e.textfeld, e.textStyled, e.id});
        } catch (const gb::DBFehler &f) {
            // A failed query is only traced; Fuelle still runs, with no rows.
            Debug::SchreibeDebug(QStringLiteral("HistorieListe: ") + f.message());
        }
    }
    Fuelle(std::move(zeilen));
}

void HistorieListe::Schliesse()
{
    // Kept in a member because GetWerte reads m_ersatzteile, not the box.
    m_ersatzteile = ErsatzteileBox()->isChecked();
    if (Voreinstellungen *vor = GlobaleDaten::VorEin; vor && GlobaleDaten::OffeneDatenbank())
        vor->SetFensterWert(Key, 2, m_ersatzteile);
}

bool HistorieListe::GetWerte(QString &aktion, QString &titel, QString &textfeld,
                             QString &textStyled, QString &id, bool &ersatzteile) const
{
    // QStringList::value gives an empty string for a missing index, so an empty selection needs no
    // check of its own.
    const QStringList z = Gewaehlt();
    aktion = z.value(0);
    titel = z.value(1);
    textfeld = z.value(2);
    textStyled = z.value(3);
    id = z.value(4);
    ersatzteile = OKGedrueckt() && m_ersatzteile;
    return OKGedrueckt();
}

QString HistorieListe::ResFensterTitel()
{
    return QCoreApplication::translate("HistorieListe", "Used history entries", "ResFensterTitel");
}

// One title for each of the three columns set by Liste(3); a translation must keep both tabs. The
// styled text and the ID, at indexes 3 and 4 of a row, have no title.
QString HistorieListe::ResHauptListe()
{
    return QCoreApplication::translate("HistorieListe", "Action\tTitle\tText", "ResHauptListe");
}

QString HistorieListe::ResErsatzteileKopieren()
{
    return QCoreApplication::translate("HistorieListe", "Copy spare parts",
                                       "ResErsatzteileKopieren");
}
