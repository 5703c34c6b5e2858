#pragma once

#include "core/subrecords/ErsatzteilSatz.h"
#include "gui/subrecords/EintragEditor.h"
#include "gui/ui/EinFenster.h"
#include "gui/ui/PopupMenu.h"

#include <QLabel>

// The spare part editor: one spare part of a history entry (kind, maker, item number, quantity,
// unit and total price, styled note). The history entry editor opens it from its spare-parts
// list after filling its opener; the record's computation is core's ErsatzteilSatz. The unit
// price is never stored: it follows from the total and the quantity.
class ErsatzteilBearbeiten : public EintragEditor, public EinFenster<ErsatzteilBearbeiten>
{
    Q_OBJECT

public:
    static constexpr QSize DesignGroesse {736, 259};
    static constexpr QSize MinGroesse {736, 200};

    explicit ErsatzteilBearbeiten(QWidget *parent = nullptr);

    // ---- Controls --------------------------------------------------------------------------
    QLabel *ArtText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    PopupMenu *Art() const { return Hole<PopupMenu>(QLatin1String(__func__)); }
    QLabel *HerstellerText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    PopupMenu *Hersteller() const { return Hole<PopupMenu>(QLatin1String(__func__)); }
    QLabel *ArtikelNrText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *ArtikelNr() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    QLabel *EinzelText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Einzel() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    QLabel *EinzelWaehrung() const { return Hole<QLabel>(QLatin1String(__func__)); }
    QLabel *AnzahlText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Anzahl() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    AufAbPfeile *AnzahlArrows() const { return Hole<AufAbPfeile>(QLatin1String(__func__)); }
    QLabel *GesamtText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Gesamt() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    QLabel *GesamtWaehrung() const { return Hole<QLabel>(QLatin1String(__func__)); }
    BevelButton *Ersatzteile() const { return Hole<BevelButton>(QLatin1String(__func__)); }
    QLabel *TextText() const { return Hole<QLabel>(QLatin1String(__func__)); }

    // ---- Set-up and the record -------------------------------------------------------------
    void SetzeEinfuegen(const QString &historieID);
    // False, the window gone, when the part no longer exists (UnterEditor::EintragWeg).
    bool SetzeAendern(const QString &id, qint64 zeile);
    bool WerteEintragen(const QString &id) override;
    bool IsGeaendert() const override;
    bool DBEinfuegen() override;
    bool DBAenderung() override;
    void DimOK() override;
    void SetzePreisGesamt();
    void SetzePreisEinzel();
    ErsatzteilSatz::Werte LeseWerte() const;

    // ---- Handlers --------------------------------------------------------------------------
    void Event_Open();
    void Ersatzteile_Action();
    bool Anzahl_KeyDown(const QString &taste);
    void AnzahlArrows_Schritt(int richtung);
    void EnableMenuItems() override;

    // ---- State -----------------------------------------------------------------------------
    QString HistorieID;
    QString ErsatzteilID;
    qint64 TempPopIndex = 0;
    bool EinzelOK = false;
    bool AnzahlOK = false;
    bool GesamtOK = false;
    QString EinzelFormel;
    QString GesamtFormel;

    static QString ResFenstertitel();
    static QString ResAendernTitel();
    static QString HlpErsatzteilListe();
    static QString ResTeilGeloescht();
    static QString ResHistorieGeloescht();
    static QString ResWertUngueltig();

protected:
    void Event_Close(const QString &key) override;

private:
    void VerbindeHandler();
    void PreisGeaendert(TextFeld *feld, bool &ok, void (ErsatzteilBearbeiten::*rechne)());
    void FormelVerlassen(TextFeld *feld, QString &formel, bool &ok,
                         void (ErsatzteilBearbeiten::*rechne)());
    bool Gespeichert(ErsatzteilSatz::Ergebnis e);

    bool m_historieGespeichert = false;
    std::optional<ErsatzteilSatz::Geladen> m_geladen; // the part as loaded, for the save
};

namespace Fenster {
::ErsatzteilBearbeiten &ErsatzteilBearbeiten();
} // namespace Fenster
