#include "core/exchange/ExportHTMLIntern.h"

#include "framework/Hooks.h"

namespace Export {

namespace html {

const Etikett *findeEtikett(int bereich, const QString &name)
{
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
        f.ausgabe[size_t(bereich)]
            << (deutsch ? feldDeutsch : rs.Text(QStringLiteral("FeldEnglisch")));
        f.namen[size_t(bereich)] << feldDeutsch;
    }
    return f;
}

QString EntferneBereich(const QString &titel)
{
    static const char *const bereiche[] = {
        " (Historie)",      " (History)",    " (Ersatzteil)", " (Spare Part)",
        " (Funktion)",      " (Function)",   " (Lebenslauf)", " (Life Cycle)",
        " (Asset history)", " (Zugbildung)", " (Marshaling)",
    };
    QString out = titel;
    for (const char *b : bereiche) {
        const QString teil = QString::fromLatin1(b);
        const qsizetype i = out.indexOf(teil);
        if (i >= 0)
            out.remove(i, teil.size());
    }
    return out;
}
} // namespace Export
