#pragma once

#include "core/pictures/BildAuftrag.h"
#include "core/subrecords/LebenSatz.h"
#include "gui/subrecords/BildLeinwand.h"
#include "gui/subrecords/ModellUnterEditor.h"
#include "gui/ui/EinFenster.h"

#include <QImage>
#include <QLabel>

#include <functional>

// The life-log entry editor: one period in the life of the model open in the model editor,
// with its home, From and Till dates, painting, usage, changes, note and one picture; new
// (insert mode) or existing (change mode). OK stays disabled while a date field holds no date
// that can be stored. The record's computation is core's LebenSatz.
class LebenBearbeiten : public ModellUnterEditor, public EinFenster<LebenBearbeiten>
{
    Q_OBJECT

public:
    static constexpr QSize DesignGroesse {591, 340};
    static constexpr QSize MinGroesse {591, 280};

    explicit LebenBearbeiten(QWidget *parent = nullptr);

    // The full-size picture window, filled by the application.
    static void SetzeVollbild(std::function<void(const QImage &bild, const QString &text)> fn);

    QLabel *DienststelleText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Dienststelle() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    BildLeinwand *Bild() const { return m_bild; }
    QLabel *VonText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Von() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    BevelButton *VonKalender() const { return Hole<BevelButton>(QLatin1String(__func__)); }
    QLabel *BisText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Bis() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    BevelButton *BisKalender() const { return Hole<BevelButton>(QLatin1String(__func__)); }
    QLabel *LackierungText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    PopupMenu *Lackierung() const { return Hole<PopupMenu>(QLatin1String(__func__)); }
    QLabel *EinsatzText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Einsatz() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    QLabel *UmbautenText() const { return Hole<QLabel>(QLatin1String(__func__)); }
    TextFeld *Umbauten() const { return Hole<TextFeld>(QLatin1String(__func__)); }
    QLabel *TextText() const { return Hole<QLabel>(QLatin1String(__func__)); }

    // A new entry of the model: its ID is drawn now, From starts the day after the last
    // entry's Till.
    void SetzeEinfuegen(const QString &modellID);
    // The entry with that ID, at that row of the opener's list; false, the window gone, when
    // there is none.
    bool SetzeAendern(const QString &id, int zeile);

    bool WerteEintragen(const QString &id) override;
    bool IsGeaendert() const override;
    // A new entry's picture counts as typed.
    bool HatUngespeichertes() const override;
    bool DBEinfuegen() override;
    bool DBAenderung() override;
    void DimOK() override;
    bool Gueltig() const override;
    LebenSatz::Werte LeseWerte() const;

    // ---- The picture -----------------------------------------------------------------------
    // A picture file opened for the entry; one that is no picture is told and changes nothing.
    void BildAusDatei(const QString &pfad);
    void BildImportiere();
    void BildExportiere();
    void BildKopieren();
    void BildAusschneiden();
    void BildEinfuegen();
    void BildLoesche();
    void ZeigeVollBild();
    // The picture's context menu: the code of the chosen entry is carried out.
    void BildKontext(qint64 code);

    // The edited record's ID (SatzID).
    QString &LebenID = SatzID;
    bool VonOK = true;
    bool BisOK = true;
    QImage LebenBild;
    QString BildPfad;
    bool BildDirty = false;
    // A new picture is encoded on a worker from when it is chosen; the save takes it.
    BildAuftrag m_auftrag;
    // The picture to store, its encoding taken; raises gb::DBFehler when it failed to encode.
    LebenSatz::Bild ZuSpeichern();

    static QString ResFensterTitel();
    static QString ResAendernTitel();
    static QString ResVonDP();
    static QString ResBisDP();
    static QString ResEinsatzDP();
    static QString ResUmbautenDP();

protected:
    bool Menue_Action(const QString &name) override;
    void EnableMenuItems() override;

private:
    std::optional<LebenSatz::Geladen> m_geladen; // the entry as loaded, for the save
    void BindeDatum(TextFeld *feld, BevelButton *kalender, bool &ok);
    void SetzeLebenBild(const QImage &bild, const QString &pfad);

    BildLeinwand *m_bild = nullptr;
};

namespace Fenster {
// The life-log entry editor's implicit instance, made on first use; not shown by itself.
::LebenBearbeiten &LebenBearbeiten();
} // namespace Fenster
