#include "core/output/SteckbriefBilder.h"

#include "framework/Datenbank.h"

#include <memory>

namespace Steckbrief {

BildLeser::BildLeser(const QString &datei, int faeden)
    : m_faeden(datei, faeden)
{
}

std::vector<std::future<BildVorab>> BildLeser::Lies(const QString &modellID,
                                                    const QStringList &gruppen,
                                                    Hilfsroutinen::BildGroesseFn groesse)
{
    Auftrag a;
    a.modellID = modellID;
    a.gruppen = gruppen;
    a.groesse = std::move(groesse);
    a.ergebnisse.resize(size_t(gruppen.size()));
    return stelle(std::move(a));
}

std::future<BildVorab> BildLeser::Dekodiere(Hilfsroutinen::BildQuelle quelle,
                                            Hilfsroutinen::BildGroesseFn groesse)
{
    Auftrag a;
    a.quelle = std::move(quelle);
    a.groesse = std::move(groesse);
    a.ergebnisse.resize(1);
    return std::move(stelle(std::move(a)).front());
}

std::vector<std::future<BildVorab>> BildLeser::stelle(Auftrag a)
{
    std::vector<std::future<BildVorab>> f;
    for (std::promise<BildVorab> &p : a.ergebnisse)
        f.push_back(p.get_future());
    m_faeden.Stelle([a = std::make_shared<Auftrag>(std::move(a))](gb::Datenbank *db) {
        if (a->gruppen.isEmpty()) {
            BildVorab v;
            v.bild
                = Hilfsroutinen::BildDekodieren(a->quelle, a->groesse, &v.gespeichert, &v.fehler);
            a->ergebnisse.front().set_value(std::move(v));
        } else if (db) {
            liesModell(*db, *a);
        }
        // What was not read gives no picture; the main thread then loads it itself.
        for (std::promise<BildVorab> &p : a->ergebnisse) {
            try {
                p.set_value(BildVorab());
            } catch (const std::future_error &) {
            }
        }
    });
    return f;
}

void BildLeser::liesModell(gb::Datenbank &db, Auftrag &a)
{
    try {
        // The groups are the program's own, never user text; their columns in the order of
        // the row, so that each picture is read on from the one before.
        QStringList spalten;
        for (const QString &g : std::as_const(a.gruppen))
            spalten << g + QStringLiteral("PNG") << g + QStringLiteral("JPEG");
        gb::RowSet rs = db.SQLSelect(
            QStringLiteral("select %1 from Modelle where ID = ?").arg(spalten.join(u',')),
            {a.modellID});
        if (rs.AfterLastRow())
            return;
        for (qsizetype i = 0; i < a.gruppen.size(); ++i) {
            const Hilfsroutinen::BildQuelle q = Hilfsroutinen::BildQuelleLokal(rs, a.gruppen.at(i));
            BildVorab v;
            v.bild = Hilfsroutinen::BildDekodieren(q, a.groesse, &v.gespeichert, &v.fehler);
            a.ergebnisse.at(size_t(i)).set_value(std::move(v));
        }
    } catch (const gb::DBFehler &) {
    }
}

} // namespace Steckbrief
