/*
 * Starts the encoding of received pictures before their rows are written. LiesVoraus follows a
 * command as it grows, picks the picture fields out of its complete rows and queues them in the
 * store kept in the state; SetTabelle queues those of its checked rows through vormerkeBilder.
 * Both use the same key, by which schreibeZeile later takes the result, so rows must be numbered
 * alike on both ways.
 */
#include "core/sync/SyncTabellenIntern.h"

#include "core/sync/SyncKodierung.h"

#include <algorithm>

namespace Synchronisieren {

// Row 3 with the group "Bild" gives "3/Bild". The row number, not the ID, keeps pictures apart
// when an ID comes twice in one command.
QString bildSchluessel(int nummer, const QString &gruppe)
{
    return QString::number(nummer) + QLatin1Char('/') + gruppe;
}

void vormerkeBild(int nummer, const QString &gruppe, QStringView text, BildVorrat &vorrat)
{
    if (text == KeineAenderung || text.isEmpty())
        return;
    const QString schluessel = bildSchluessel(nummer, gruppe);
    if (vorrat.Vorgemerkt(schluessel))
        return; // started while the command came in
    // Decoded from base64 on the worker too: a photograph is megabytes of text.
    BildAuftrag::Quelle q;
    // toLatin1 gives the job its own copy, so the worker does not depend on the caller's buffer.
    q.base64 = text.toLatin1();
    q.name = gruppe;
    q.mitBild = false;
    // Measured here because the next statement moves q away.
    const qint64 bytes = BildAuftrag::BytesBase64(q.base64);
    vorrat.Vormerken(schluessel, std::move(q), bytes);
}

void vormerkeBilder(const Werte &w, BildVorrat &vorrat)
{
    for (const auto &[gruppe, text] : w.bilder)
        vormerkeBild(w.nummer, gruppe, text, vorrat);
}

void LiesVoraus(const gb::DatenbankPtr &db, Zustand &z, const QString &puffer, bool ende)
{
    if (!z.Bereit() || !db)
        return;
    if (z.vorlauf && z.vorlauf->datenbank.lock() != db)
        z.vorlauf.reset();
    if (!z.vorlauf) {
        if (!ende && !puffer.contains(QLatin1Char('>')))
            return; // the name is still to come
        auto v = std::make_shared<Vorlauf>(db);
        QString name;
        const QStringView parameter = TeileParameter(QStringView(puffer), name);
        if (!name.isEmpty()) {
            // Kept as an offset, not a pointer, since the buffer may lie elsewhere at the next
            // call.
            v->gelesen = parameter.data() - puffer.data();
            const Tabelle *t = name.startsWith(QLatin1String("Set"), Qt::CaseInsensitive)
                ? FindeTabelle(name.mid(3))
                : nullptr;
            const auto bild = [](const Feld &f) { return f.ein == Ein::Bild; };
            if (t && std::any_of(t->felder.begin(), t->felder.end(), bild))
                v->tabelle = t;
        }
        z.vorlauf = std::move(v);
    }
    Vorlauf &v = *z.vorlauf;
    v.ganz = ende;
    if (!v.tabelle)
        return;
    const Tabelle &t = *v.tabelle;
    // The rows end where the command's parameter ends once it is whole: before its closing tag.
    QStringView text(puffer);
    if (ende) {
        QString name;
        const QStringView parameter = TeileParameter(text, name);
        text = text.first(parameter.data() - text.data() + parameter.size());
    }
    while (v.gelesen <= text.size()) {
        // A marker cut in two by the end of a piece is not found yet; gelesen stays where it is,
        // and the next call searches this row again.
        const qsizetype naechste = FindeMarke(text, Zeile, v.gelesen);
        if (naechste < 0 && !ende)
            return; // the row goes on in the next piece
        const qsizetype bis = naechste < 0 ? text.size() : naechste;
        const QList<QStringView> felder = TeileAn(text.sliced(v.gelesen, bis - v.gelesen), Spalte);
        v.gelesen = bis + Zeile.size();
        // Counted before the checks, as in SetTabelle: when row 2 is skipped, the picture of row 3
        // must still be filed under 3.
        ++v.nummer;
        if (!t.anzahlen.contains(int(felder.size())) || felder.at(0).isEmpty())
            continue;
        const QString id = felder.at(0).toString();
        if (!GueltigeID(id))
            continue;
        for (qsizetype i = 1; i < std::min<qsizetype>(felder.size(), t.felder.size()); ++i) {
            if (t.felder.at(i).ein == Ein::Bild)
                vormerkeBild(v.nummer, t.felder.at(i).spalte, felder.at(i), v.vorrat);
        }
    }
}

} // namespace Synchronisieren
