#pragma once

#include "gui/ui/Formular.h"

#include <QDialog>
#include <QStringList>

#include <memory>
#include <span>

class PopupMenu;
class QLineEdit;
class QPushButton;

// What the options dialogs of printing and PDF output share: a modal dialog of fixed size built
// from a table, with OK (the default button) and Abbrechen; the choices restored from and kept
// in the window values of the dialog's name; whether OK closed it.
class DruckOptionen : public QDialog
{
    Q_OBJECT

public:
    ~DruckOptionen() override;

    QPushButton *OK() const;
    QPushButton *Abbrechen() const;

    // The values read, the choices kept, the dialog accepted.
    virtual void OK_Action();
    // The choices kept, the dialog cancelled.
    void Abbrechen_Action();
    void reject() override;

protected:
    // name: the window values' name.
    DruckOptionen(const QString &titel, QSize groesse, const QString &name, QWidget *parent);

    // Builds the form (with OK and Abbrechen) and binds the two buttons.
    void Baue(std::span<const Formular::Element> tabelle);
    template<class T> T *Hole(const char *name, int index = -1) const
    {
        return m_form->Hole<T>(QString::fromLatin1(name), index);
    }
    bool OKGedrueckt() const { return m_okGedrueckt; }

    static void Fuelle(PopupMenu *p, const QStringList &zeilen);
    // The stored row n, or vorgabe when none is stored or it is not one of the rows.
    void Wiederherstellen(PopupMenu *p, qint64 n, qint64 vorgabe) const;
    // The stored text n, when one is stored.
    void Wiederherstellen(QLineEdit *feld, qint64 n) const;
    // Keeps the row or the text as window value n.
    void Merke(const PopupMenu *p, qint64 n) const;
    void Merke(const QLineEdit *feld, qint64 n) const;

    // What OK takes from the controls.
    virtual void SpeichereWerte() = 0;
    // The choices kept, by OK and by Abbrechen.
    virtual void Event_Close() = 0;

private:
    std::unique_ptr<Formular::Form> m_form;
    QString m_name;
    bool m_okGedrueckt = false;
};
