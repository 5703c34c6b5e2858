#pragma once

#include <QMainWindow>
#include <QString>

class QLabel;

// The model editor, for now only as far as the main window hands a model over to it: it opens
// for a new model prefilled from the filter panel (SetzeEinfuegen) or for the model of a list
// row (SetzeAendern), registers under "ModelleEinfuegen" or "ModelleAendern" while it is open,
// and shows what it was given. Loading, checking and saving the record come later.
class ModellBearbeiten : public QMainWindow
{
    Q_OBJECT

public:
    explicit ModellBearbeiten(QWidget *parent = nullptr);
    ~ModellBearbeiten() override;

    // A new model: the series text and the selected indexes of the filter popups, in this
    // order (0 the first entry, -1 no selection); an index above 0 chooses that entry.
    void SetzeEinfuegen(const QString &baureihe, int haendler, int gesellschaft, int epoche,
                        int hersteller, int ort, int bewertung, int kategorie1, int protokoll,
                        int kategorie2, int kategorie3, int kategorie4, int kategorie5);
    // The model with that record ID, at that place of the main list (for stepping).
    void SetzeAendern(const QString &id, int position);

    bool IstEinfuegen() const { return m_einfuegen; }
    // The record ID of the model being edited; a new one for an insert.
    QString ID() const { return m_id; }
    int Position() const { return m_position; }
    QString Baureihe() const { return m_baureihe; }
    QLabel *Info() const { return m_info; }

    // The one editor, or nullptr before it is made.
    static ModellBearbeiten *Offen();

    static QString ResAendernTitel();
    static QString ResNeuInfo();
    static QString ResAendernInfo();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void registriere(const QString &key);

    QLabel *m_info = nullptr;
    QString m_key; // the registry key while open
    QString m_id;
    QString m_baureihe;
    int m_position = -1;
    bool m_einfuegen = false;
};

namespace Fenster {
// The model editor's implicit instance, made on first use; not shown by itself.
::ModellBearbeiten &ModellBearbeiten();
} // namespace Fenster
