#pragma once

#include <QString>

#include <functional>

// The list a record editor steps through, in the order shown: the main list for the model
// editor, the opener's list for a sub-record editor.
class SchrittListe
{
public:
    // What a step asks of the editor that takes it.
    struct Editor
    {
        // Saves the unsaved input, or gives it up; false when the step must not happen (the
        // user was told).
        std::function<bool()> speichere;
        // The record shown, once its input was saved.
        std::function<QString()> gezeigt;
        // Loads the record into the window; false when it is gone.
        std::function<bool(const QString &id)> lade;
        // Sets the step buttons by the list as it is now.
        std::function<void()> dimme;
        // Told when the record stepped onto is gone.
        QString fehlt;
    };

    virtual ~SchrittListe() = default;
    virtual int Anzahl() const = 0;
    // The record of a row; empty where there is none.
    virtual QString ID(int zeile) const = 0;
    // Reads the list again, which drops the row of a record that is gone.
    virtual void Aktualisiere() const = 0;

    // The row of the record with this ID, looked for first where it is expected; -1 when the
    // list does not hold it.
    int Zeile(const QString &id, int erwartet) const;
    // One step from the row index towards richtung (1 on, -1 back), once the editor's button
    // for it was found enabled: saves first, then loads the record the user saw beside the
    // one shown, wherever the save moved its row. A record that another desktop deleted drops
    // its row, and the window stays on the record shown. True when another record was loaded.
    bool Schritt(qint64 &index, int richtung, const Editor &editor) const;
};
