#pragma once

#include "gui/ui/Formular.h"
#include "gui/ui/ListBox.h"

#include <QDialog>
#include <QPushButton>

#include <memory>
#include <span>

// The shape of the pick lists of used records: a modal window with one list, Insert and
// Cancel, made anew for each use. Insert is enabled while exactly one row is selected; a
// double-click on a row confirms it as Insert does. The window's place and the list's column
// widths are kept under its key. The list is plain: no jump on typing, nothing to copy.
class AuswahlListe : public QDialog
{
    Q_OBJECT

public:
    static constexpr QSize DesignGroesse {740, 340};
    static constexpr QSize MinGroesse {400, 195};

    AuswahlListe(const QString &key, std::span<const Formular::Element> tabelle,
                 QWidget *parent = nullptr);
    ~AuswahlListe() override;

    ListBox *Hauptliste() const;
    QPushButton *OK() const;
    QPushButton *Abbrechen() const;
    QWidget *Control(const QString &name) const;

    // Whether a row was confirmed, and its cells (the hidden ones too).
    bool OKGedrueckt() const { return m_ok; }
    QStringList Gewaehlt() const { return m_gewaehlt; }

protected:
    // The opening: the dialog preparation, the stored place and widths, then the list.
    void Oeffne();
    virtual void ErstelleListe() = 0;
    // The closing, after place and widths were stored.
    virtual void Schliesse() { }
    void DimOK();
    void SetzeWerte();
    void done(int r) override;

private:
    QString m_key;
    std::unique_ptr<Formular::Form> m_form;
    bool m_ok = false;
    bool m_geschlossen = false;
    QStringList m_gewaehlt;
};
