#pragma once

#include "gui/ui/Formular.h"

#include <QWidget>

#include <memory>
#include <span>

class QLabel;
class QProgressBar;

// What the progress windows share: a window of fixed size with neither close nor zoom button,
// built from a table with the text Hinweis and the bar FortschrittBalken, titled with the
// program's name. Closing it ends it.
class FortschrittBasis : public QWidget
{
    Q_OBJECT

public:
    ~FortschrittBasis() override;

    QProgressBar *FortschrittBalken() const { return m_balken; }
    QLabel *Hinweis() const { return m_hinweis; }
    // The bar's maximum as set by SetzeBereich (the bar itself shows 0 as an empty bar of 1).
    int Maximum() const { return m_maximum; }

    void Event_Open();

protected:
    FortschrittBasis(QSize groesse, std::span<const Formular::Element> tabelle, QWidget *parent);

    template<class T> T *Hole(const char *name) const
    {
        return m_form->Hole<T>(QString::fromLatin1(name));
    }
    // The bar empty, from 0 to the maximum.
    void SetzeBereich(qint64 maximum);
    // The window at another fixed size; its controls keep their places.
    void SetzeGroesse(QSize groesse);

private:
    std::unique_ptr<Formular::Form> m_form;
    QLabel *m_hinweis = nullptr;
    QProgressBar *m_balken = nullptr;
    int m_maximum = 0;
};
