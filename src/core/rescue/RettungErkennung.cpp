// A look at a file that the library cannot read, by the rescue's own reading of its pages:
// whether it is a database of this program.

#include "core/rescue/Rettung.h"

#include "core/rescue/RettungIntern.h"
#include "core/schema/DBSchema.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Rettung {

namespace {

using Seiten::Wert;

QString feldText(const Wert &w)
{
    switch (w.typ) {
    case Wert::Typ::Text:
        return QString::fromUtf8(w.bytes);
    case Wert::Typ::Ganz:
        return QString::number(w.ganz);
    case Wert::Typ::Null:
    case Wert::Typ::Gleit:
    case Wert::Typ::Blob:
        break;
    }
    return QString();
}

// The schema numbers the settings' rows hold, as far as their tree can be read.
QStringList schemaZeilen(const Karte::Karte &karte, const Karte::Objekt &t)
{
    const int feld = detail::Stelle(t.spalten, QStringLiteral("Feld"));
    const int nummer = detail::Stelle(t.spalten, QStringLiteral("Nummer"));
    const int wert = detail::Stelle(t.spalten, QStringLiteral("Wert"));
    QStringList gefunden;
    if (feld < 0 || nummer < 0 || wert < 0)
        return gefunden;
    QByteArray puffer;
    std::vector<Wert> werte;
    Seiten::Kopf kopf;
    for (const quint32 nr : karte.GangVon(t).seiten) {
        const std::optional<Seiten::Seite> s = karte.Datei().Lies(nr);
        if (!s || s->Innen())
            continue;
        for (quint32 z = 0; z < s->zellen.size(); ++z) {
            const Karte::Ort ort {nr, z};
            const Seiten::Nutzlast n = karte.Datei().LiesNutzlast(
                s->zellen[z], puffer, [&](quint32 seite) { return karte.GehoertZu(seite, ort); });
            const int werteZahl = Seiten::LiesSatz(n.bytes, n.laenge, werte, kopf);
            if (!n.Ganz() || werteZahl <= std::max({feld, nummer, wert}))
                continue;
            if (feldText(werte[size_t(feld)]) == QLatin1String("Schema")
                && feldText(werte[size_t(nummer)]) == QLatin1String("1"))
                gefunden << feldText(werte[size_t(wert)]);
        }
    }
    return gefunden;
}

} // namespace

Erkennung Erkenne(const QString &pfad)
{
    Erkennung e;
    const std::unique_ptr<Seiten::Datei> datei = Seiten::Datei::Oeffne(pfad);
    if (!datei)
        return e;
    const Karte::Karte karte(*datei, {QStringLiteral("Voreinstellung")});
    const Karte::Objekt *einstellungen = karte.Finde(QStringLiteral("Voreinstellung"), false);
    if (!einstellungen)
        return e;
    const QStringList gefunden = schemaZeilen(karte, *einstellungen);
    if (gefunden.size() == 1) {
        e.schema = DBAktualisieren::FuehrendeZahl(gefunden.front());
        e.programm = true;
        return e;
    }
    // The row lost: every table of the program, column for column, tells it.
    for (const DBSchema::Tabelle &t : DBSchema::Tabellen()) {
        const Karte::Objekt *o = karte.Finde(t.name, false);
        if (!o || o->spalten.size() != t.spalten.size())
            return e;
        for (const QString &s : o->spalten)
            if (!t.FindeSpalte(s))
                return e;
    }
    e.programm = true;
    return e;
}

} // namespace Rettung
