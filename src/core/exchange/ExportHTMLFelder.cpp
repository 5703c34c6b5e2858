/*
 * Supplies the field names for the pages: the label belonging to a German title, and the titles
 * flagged for export, grouped by area. Areas run from 1 to 6 and index the arrays directly, slot 0
 * staying unused.
 */
#include "core/exchange/ExportHTMLIntern.h"

#include "framework/Hooks.h"

namespace Export {

namespace html {

const Etikett *findeEtikett(int bereich, const QString &name)
{
    // Built once, on the first call. It keeps pointers to the entries of ListenSpalten::Alle(),
    // which must therefore stay in place.
    static const std::array<QHash<QString, const Etikett *>, 7> alle = [] {
        std::array<QHash<QString, const Etikett *>, 7> h;
        for (const Etikett &e : ListenSpalten::Alle())
            h[size_t(e.bereich)].insert(QString::fromUtf8(e.deutsch), &e);
        return h;
    }();
    return bereich >= 1 && bereich <= 6 ? alle[size_t(bereich)].value(name, nullptr) : nullptr;
}

} // namespace html

FeldListen ErstelleFeldNamen(gb::Datenbank &db)
{
    FeldListen f;
    const bool deutsch = GlobaleDaten::Variante() == QLatin1String("Deutsch");
    gb::RowSet rs = DBInterface::DBSelListenAusgabe(db);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        if (!rs.Boolean(QStringLiteral("ExportHTML")))
            continue;
        const qint64 bereich = rs.Integer(QStringLiteral("Bereich"));
        if (bereich < 1 || bereich > 6) {
            Hooks::Message(QStringLiteral("Fehler"));
            continue;
        }
        const QString feldDeutsch = rs.Text(QStringLiteral("FeldDeutsch"));
        // Both lists grow together, so one index gives a field's shown title and its German key.
        f.ausgabe[size_t(bereich)]
            << (deutsch ? feldDeutsch : rs.Text(QStringLiteral("FeldEnglisch")));
        f.namen[size_t(bereich)] << feldDeutsch;
    }
    return f;
}

} // namespace Export
