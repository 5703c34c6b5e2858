#pragma once

#include "core/exchange/ImportXML.h"

#include <QDialog>

#include <memory>
#include <optional>

class ImportTabelle;
class QCheckBox;
class QPushButton;
class QTreeView;

namespace Formular {
class Form;
}

// The import window of the program's XML exchange file: the file, the check pass with its
// error list, and the import pass on OK. The check reads and checks the file beside the
// window, which goes on meanwhile; Cancel stops it.
class ImportDialogXML : public QDialog
{
public:
    explicit ImportDialogXML(QWidget *parent);
    ~ImportDialogXML() override;

    static QString ResFensterTitel();
    static QString ResListenTitelDP();
    static QString ResHauptliste();
    static QString ResAktualisierenHilfe();

    void SetzeDatei(const QString &pfad); // chooses the file and runs the check pass
    void TesteDatei();
    void ImportiereDatei();
    QPushButton *OK() const;
    QPushButton *Aktualisieren() const;
    QCheckBox *Ueberschreiben() const;
    QCheckBox *Ergaenzen() const;
    const QVector<ImportXML::FehlerZeile> &Fehler() const { return m_fehler; }
    bool DateiOK() const { return m_dateiOK; }

protected:
    void done(int r) override;

private:
    // The check of the chosen file, as far as it ran: nullopt when its job failed (grund says
    // why). Returns once it has ended or Cancel stopped it.
    std::optional<ImportXML::Pruefung::Ergebnis> pruefe(QString &grund);

    std::unique_ptr<Formular::Form> m_form;
    QTreeView *m_liste = nullptr;
    ImportTabelle *m_modell = nullptr;
    QString m_datei;
    QVector<ImportXML::FehlerZeile> m_fehler;
    qint64 m_modelle = 0; // the file's models, as its check counted them
    bool m_dateiOK = false;
    bool m_laeuft = false;
    std::shared_ptr<ImportXML::Pruefung> m_pruefung; // while a check runs
    bool m_geschlossen = false;
    // The tick of "add default values" that the last check pass ran with: the import adds what
    // that check let pass.
    bool m_ergaenzen = false;
};
