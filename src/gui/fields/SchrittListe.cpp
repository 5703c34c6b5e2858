#include "gui/fields/SchrittListe.h"

#include "framework/Hooks.h"

#include <QtGlobal>

int SchrittListe::Zeile(const QString &id, int erwartet) const
{
    if (id.isEmpty())
        return -1;
    const int anzahl = Anzahl();
    if (erwartet >= 0 && erwartet < anzahl && ID(erwartet) == id)
        return erwartet;
    for (int zeile = 0; zeile < anzahl; ++zeile) {
        if (ID(zeile) == id)
            return zeile;
    }
    return -1;
}

bool SchrittListe::Schritt(qint64 &index, int richtung, const Editor &editor) const
{
    const int vorher = Anzahl();
    // The record the user saw beside this one: a save rebuilds the list, which may move rows.
    const int neben = int(index) + (richtung > 0 ? 1 : -1);
    const QString daneben = ID(neben);
    if (!editor.speichere())
        return false;
    const QString gezeigt = editor.gezeigt();
    const int nachher = Anzahl();
    if (const int zeile = Zeile(daneben, neben); zeile >= 0) {
        index = zeile;
    } else if (richtung > 0) {
        // A saved record that left the list puts the next one in its row.
        if (nachher >= vorher)
            ++index;
    } else {
        --index;
    }
    if (richtung < 0 && index >= nachher)
        index = nachher - 1; // the list shrank meanwhile: back to its last row
    if (index >= nachher) {
        // Nothing left after this record: stay, past the list's end.
        index = nachher;
        editor.dimme();
        return false;
    }
    index = qMax<qint64>(index, 0);
    editor.dimme();
    const QString id = ID(int(index));
    if (id.isEmpty() || !editor.lade(id)) {
        Hooks::Message(editor.fehlt);
        // The list drops the gone row; the next step starts from the record still shown here.
        Aktualisiere();
        if (const int hier = Zeile(gezeigt, int(index) - richtung); hier >= 0)
            index = hier;
        editor.dimme();
        return false;
    }
    return true;
}
