#include "core/output/SteckbriefBilder.h"

#include "framework/Datenbank.h"

namespace Steckbrief {

namespace {

BildLeser::Bilder liesModell(gb::Datenbank &db, const QString &modellID,
                             const QStringList &gruppen,
                             const Hilfsroutinen::BildGroesseFn &groesse)
{
    BildLeser::Bilder bilder(size_t(gruppen.size()));
    try {
        // The groups are the program's own, never user text; their columns in the order of
        // the row, so that each picture is read on from the one before.
        QStringList spalten;
        for (const QString &g : gruppen)
            spalten << g + QStringLiteral("PNG") << g + QStringLiteral("JPEG");
        gb::RowSet rs = db.SQLSelect(
            QStringLiteral("select %1 from Modelle where ID = ?").arg(spalten.join(u',')),
            {modellID});
        if (rs.AfterLastRow())
            return bilder;
        for (qsizetype i = 0; i < gruppen.size(); ++i) {
            const Hilfsroutinen::BildQuelle q = Hilfsroutinen::BildQuelleLokal(rs, gruppen.at(i));
            BildVorab &v = bilder.at(size_t(i));
            v.bild = Hilfsroutinen::BildDekodieren(q, groesse, &v.gespeichert, &v.fehler);
        }
    } catch (const gb::DBFehler &) {
        // What was not read gives no picture; the main thread then loads it itself.
    }
    return bilder;
}

// What the decoded pictures hold.
qint64 gewicht(const BildLeser::Bilder &b)
{
    qint64 n = 0;
    for (const BildVorab &v : b)
        n += v.bild.sizeInBytes();
    return n;
}

} // namespace

BildLeser::BildLeser(const QString &datei, qint64 grenze)
    : m_w({QStringLiteral("data sheet pictures"), 0, grenze, datei})
{
}

gb::Zusage<BildLeser::Bilder> BildLeser::Lies(const QString &modellID, const QStringList &gruppen,
                                              Hilfsroutinen::BildGroesseFn groesse,
                                              qint64 bytes)
{
    return m_w.Stelle(
        [modellID, gruppen, groesse = std::move(groesse)](gb::Datenbank *db) {
            return db ? liesModell(*db, modellID, gruppen, groesse)
                      : Bilder(size_t(gruppen.size()));
        },
        bytes, gewicht);
}

gb::Zusage<BildLeser::Bilder> BildLeser::Dekodiere(Hilfsroutinen::BildQuelle quelle,
                                                   Hilfsroutinen::BildGroesseFn groesse,
                                                   qint64 bytes)
{
    return m_w.Stelle(
        [quelle = std::move(quelle), groesse = std::move(groesse)] {
            Bilder b(1);
            b[0].bild = Hilfsroutinen::BildDekodieren(quelle, groesse, &b[0].gespeichert,
                                                      &b[0].fehler);
            return b;
        },
        bytes, gewicht);
}

} // namespace Steckbrief
