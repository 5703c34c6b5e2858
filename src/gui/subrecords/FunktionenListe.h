#pragma once

#include "gui/subrecords/AuswahlListe.h"

// The pick list of models with decoder functions: one row per model that has any, without the
// model being edited, so that the model editor can take over the picked model's functions.
class FunktionenListe : public AuswahlListe
{
    Q_OBJECT

public:
    explicit FunktionenListe(QWidget *parent = nullptr);

    // The model being edited, which the list leaves out; builds the list.
    void SetzeWerte(const QString &altID);
    // The picked model's ID; false after Cancel (the ID then empty).
    bool GetWerte(QString &uniqueID) const;

    static QString ResFensterTitel();
    static QString ResHauptListe();

protected:
    void ErstelleListe() override;

private:
    QString m_altID;
    bool m_gesetzt = false;
};
