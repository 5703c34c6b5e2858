#pragma once

#include "core/subrecords/HistorieSatz.h"
#include "gui/subrecords/EintragEditor.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/EinFenster.h"
#include "gui/ui/PopupMenu.h"

#include <QLabel>
#include <QProgressBar>

#include <functional>

// The history entry editor: one history entry of a model (action, date, title, styled text)
// with the list of the spare parts used for it. The model editor's history list opens it with
// SetzeEinfuegen or SetzeAendern after filling its opener (UnterEditor::SetzeOeffner); the
// record's computation is core's HistorieSatz. Spare parts are written at once under the
// entry's ID, which exists from the set-up on; a new entry closed without being saved loses
// them again.
class HistorieBearbeiten : public EintragEditor, public EinFenster<HistorieBearbeiten>
{
    Q_OBJECT

public:
    static constexpr QSize DesignGroesse {591, 428};
    static constexpr QSize MinGroesse {591, 420};

    explicit HistorieBearbeiten(QWidget *parent = nullptr);

    // ---- Controls --------------------------------------------------------------------------
    QLabel *AktionText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    PopupMenu *Aktion() const { return Hole<PopupMenu>(QLatin1String(__func__)); }
    QLabel *DatumText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Datum() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    BevelButton *DatumKalender() const { return Hole<BevelButton>(QLatin1String(__func__)); }
    BevelButton *Historieneintraege() const { return Hole<BevelButton>(QLatin1String(__func__)); }
    QLabel *TitelText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Titel() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    QLabel *TextText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    CopyListe *Hauptliste() const { return Hole<CopyListe>(QLatin1String(__func__)); }
    QPushButton *ErsatzEinfuegen() const { return Hole<QPushButton>(QLatin1String(__func__)); }
    QPushButton *ErsatzAendern() const { return Hole<QPushButton>(QLatin1String(__func__)); }
    QPushButton *ErsatzLoeschen() const { return Hole<QPushButton>(QLatin1String(__func__)); }
    QPushButton *ErsatzKopieren() const { return Hole<QPushButton>(QLatin1String(__func__)); }
    QProgressBar *InArbeit() const { return Hole<QProgressBar>(QLatin1String(__func__)); }

    // ---- Set-up and the record -------------------------------------------------------------
    void SetzeEinfuegen(const QString &modellID);
    // False, the window gone, when the entry no longer exists (UnterEditor::EintragWeg).
    bool SetzeAendern(const QString &id, qint64 zeile);
    bool WerteEintragen(const QString &id) override;
    bool IsGeaendert() const override;
    // A new entry's spare parts go with it.
    bool HatUngespeichertes() const override;
    bool DBEinfuegen() override;
    bool DBAenderung() override;
    void DimOK() override;
    HistorieSatz::Werte LeseWerte() const;

    // ---- The spare-parts list --------------------------------------------------------------
    void Aktualisiere();
    void ErstelleListe();
    void DimButtons();
    void Einfuege();
    void Aendere();
    void Loesche();
    void Kopiere();
    void Kopiere(const QString &id);
    void KopiereErsatz(const QString &quelleID, const QString &zielID);
    // The spare part editor closed; with UnterfensterFreigeben after its question.
    void SchliesseUnterfenster();
    // The spare part's ID at a row in the order shown, and the number of rows.
    QString GetID(qint64 zeile) const;
    qint64 GetListAnzahl() const;

    // ---- Handlers --------------------------------------------------------------------------
    void Event_Open();
    void DatumKalender_Action();
    void Historieneintraege_Action();
    bool Datum_KeyDown(const QString &taste);
    bool Hauptliste_KeyDown(const QString &taste);
    bool Hauptliste_MouseDown();
    void Hauptliste_DoubleClick();
    void EnableMenuItems() override;

    // ---- State -----------------------------------------------------------------------------
    bool DatumOK = false;
    QString ModellID;
    QString HistorieID;
    qint64 TempPopIndex = 0;

    // Makes this editor and the spare part editor the ones their openers open (UnterFenster).
    static void Installiere();

    // Texts
    static QString ResFensterTitel();
    static QString ResAendernTitel();
    static QString ResDatumDP();
    static QString HlpHauptListe();
    static QString HlpErsatzteilListe();
    static QString ResModellGeloescht();
    static QString ResEintragGeloescht();
    static QString ResAufraeumenFehler();

protected:
    void Event_Activate() override;
    void Event_Close(const QString &key) override;
    bool UnterfensterFreigeben() override;
    bool Rueckschritt() override;
    bool Menue_Action(const QString &name) override;

private:
    void VerbindeHandler();
    void LadeListenWerte(const QString &key);
    void SpeichereListenWerte(const QString &key);
    void DatumPruefen();

    bool m_modellGespeichert = false;
    std::optional<HistorieSatz::Geladen> m_geladen; // the entry as loaded, for the save
};

namespace Fenster {
// The history entry editor's implicit instance, made on first use; not shown by itself.
::HistorieBearbeiten &HistorieBearbeiten();
} // namespace Fenster
