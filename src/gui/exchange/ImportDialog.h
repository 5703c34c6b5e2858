#pragma once

#include "core/exchange/ImportVorschau.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeView;
class ImportTabelle;

namespace Formular {
class Form;
}

// The tabular import windows: the text file, the clipboard and the two spreadsheet windows,
// which keep their mapping and options but read no data (their preview source is empty).
class ImportDialog : public QDialog
{
public:
    enum class Quelle { Datei, Clipboard, Excel, Numbers };

    ImportDialog(QWidget *parent, Quelle quelle);
    ~ImportDialog() override;

    // Rebuilds the main list after an import; the application fills it.
    static std::function<void()> &ListeNeu();

    static QString ResDateiTitel();
    static QString ResClipboardTitel();
    static QString ResExcelTitel();
    static QString ResNumbersTitel();
    static QString ResNumbersHinweis();
    static QString ResTrenn();
    static QString ResTrennZeichen();
    // "^1" the row, "^2" the column's title, "^3" what the cell says of itself.
    static QString ResZelleOrt();

    // For tests and the screenshot: the preview as built, the file chosen.
    const ImportVorschau::Vorschau &Vorschau() const { return m_vorschau; }
    void SetzeDatei(const QString &pfad);
    QPushButton *OK() const;
    QPushButton *Aktualisieren() const;
    QPushButton *Loeschen() const;
    QCheckBox *Ueberschreiben() const;
    QCheckBox *Ergaenzen() const;
    QTreeView *Hauptliste() const { return m_haupt; }
    // Above the preview: what a refused cell expects.
    QLabel *FehlerGrund() const;
    QTreeView *SpaltenListe() const { return m_spalten; }
    ImportVorschau::Zuordnung &Zuordnung() { return m_zuordnung; }
    void Aktualisiere();
    void OK_Action();
    void Loeschen_Action();

protected:
    void done(int r) override;

private:
    QString schluessel() const;
    void stelleBreitenHer(int n, QTreeView *liste, const QList<int> &sonst);
    void ErstelleVorschau();
    void DimButtons();
    void ZeigeSpalten();
    void ZeigeVorschau();
    void ZeigeGrund(int zeile, int spalte);
    void SpaltenListe_CellClick(int zeile);
    void Datei_Action();

    Quelle m_quelle;
    std::unique_ptr<Formular::Form> m_form;
    QTreeView *m_spalten = nullptr;
    QTreeView *m_haupt = nullptr;
    ImportTabelle *m_spaltenModell = nullptr;
    ImportTabelle *m_hauptModell = nullptr;
    ImportVorschau::Zuordnung m_zuordnung;
    ImportVorschau::Vorschau m_vorschau;
    QString m_datei;
    bool m_buttonAenderung = true;
    bool m_laeuft = false; // a pass runs: a second OK or Update does nothing
    bool m_geschlossen = false;
    // The tick of "add default values" that the last check passed with: the import adds what
    // that check let pass.
    bool m_ergaenzen = false;
};
