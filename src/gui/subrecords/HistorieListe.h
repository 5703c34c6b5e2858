#pragma once

#include "gui/subrecords/AuswahlListe.h"

#include <QCheckBox>

// The pick list of used history entries: every distinct action, title and text among the
// entries of the whole collection, with a box that asks for the picked entry's spare parts too.
class HistorieListe : public AuswahlListe
{
    Q_OBJECT

public:
    explicit HistorieListe(QWidget *parent = nullptr);

    QCheckBox *ErsatzteileBox() const;

    // The confirmed row: the action's text, title, plain and styled text, the ID of the entry
    // the row was taken from, and the box. False after Cancel (the texts then empty).
    bool GetWerte(QString &aktion, QString &titel, QString &textfeld, QString &textStyled,
                  QString &id, bool &ersatzteile) const;

    static QString ResFensterTitel();
    static QString ResHauptListe();
    static QString ResErsatzteileKopieren();

protected:
    void ErstelleListe() override;
    void Schliesse() override;

private:
    bool m_ersatzteile = false;
};
