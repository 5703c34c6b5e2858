#include "core/exchange/Import.h"
#include "core/mainlist/ModelleAktionen.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/ModellFelder.h"
#include "core/queries/DBInterface.h"
#include "core/schema/DBSchema.h"

namespace Import {

// ---- Rows

namespace {

// Every column of a model with the value of a field the import leaves empty; ID and the change
// dates are set for each model.
gb::DatabaseRow baueLeerModell()
{
    using A = ModellFelder::Art;
    const QString leer = QStringLiteral("");
    const QString ungueltig = gb::DatumText(Hilfsroutinen::GetDatumUngueltig());
    gb::DatabaseRow z;
    z.reserve(112);
    for (const ModellFelder::Feld &f : ModellFelder::Alle()) {
        if (f.Hat(ModellFelder::ImportOhneLeer))
            continue;
        const QString spalte = QString::fromLatin1(f.spalte);
        switch (f.art) {
        case A::Anzahl:
            // A model the import makes is one piece.
            z.append({spalte, qint64(1)});
            break;
        case A::Notiz:
            z.append({spalte, leer});
            z.append({QString::fromLatin1(f.styled), leer});
            break;
        case A::Bild:
            z.append({spalte + QStringLiteral("PNG"), QVariant()});
            z.append({spalte + QStringLiteral("JPEG"), QVariant()});
            z.append({spalte + QStringLiteral("Pfad"), leer});
            z.append({spalte + QStringLiteral("Geaendert"), QString()});
            z.append({spalte + QStringLiteral("Eingearbeitet"), ungueltig});
            break;
        default:
            z.append({spalte, DBSchema::LeerWert(f.art)});
            break;
        }
    }
    return z;
}

// The column's place in the empty model, found by its name as written there or, failing
// that, without regard to case.
int spaltenIndex(const QString &spalte)
{
    struct Index
    {
        QHash<QString, int> genau;
        QHash<QString, int> klein;
    };
    static const Index index = [] {
        Index h;
        const gb::DatabaseRow z = baueLeerModell();
        for (int i = 0; i < z.size(); ++i) {
            h.genau.insert(z.at(i).first, i);
            h.klein.insert(z.at(i).first.toLower(), i);
        }
        return h;
    }();
    const auto it = index.genau.constFind(spalte);
    return it != index.genau.constEnd() ? *it : index.klein.value(spalte.toLower(), -1);
}

} // namespace

gb::DatabaseRow LeerModell(const QString &id, const QString &jetztText)
{
    static const gb::DatabaseRow leer = baueLeerModell();
    gb::DatabaseRow z = leer;
    const QString jetzt
        = jetztText.isEmpty() ? gb::DatumText(Hilfsroutinen::GetDatumHeute()) : jetztText;
    static const QString bilder[]
        = {QStringLiteral("Bild1Geaendert"), QStringLiteral("Bild2Geaendert"),
           QStringLiteral("Bild3Geaendert"), QStringLiteral("Bild4Geaendert")};
    Setze(z, QStringLiteral("ID"), id);
    Setze(z, QStringLiteral("Geaendert"), jetzt);
    for (const QString &b : bilder)
        Setze(z, b, jetzt);
    return z;
}

void Setze(gb::DatabaseRow &zeile, const QString &spalte, const QVariant &wert)
{
    // Case-insensitive equality folds character by character: names of other lengths differ,
    // and a name as written needs no folding.
    const auto gleich = [&](const QString &name) {
        return name.size() == spalte.size()
            && (name == spalte || name.compare(spalte, Qt::CaseInsensitive) == 0);
    };
    // A sub-record's few columns are found faster by looking at each than by the index.
    if (zeile.size() > 24) {
        const int i = spaltenIndex(spalte);
        if (i >= 0 && i < zeile.size() && gleich(zeile.at(i).first)) {
            zeile[i].second = wert;
            return;
        }
    }
    for (auto &[name, v] : zeile) {
        if (gleich(name)) {
            v = wert;
            return;
        }
    }
    zeile.append({spalte, wert});
}

void ImportiereKategorie(Lauf &lauf, gb::DatabaseRow &zeile, const std::array<QString, 5> &t)
{
    QString mutter = QStringLiteral("Top");
    for (int l = 1; l <= 5; ++l) {
        const QString &text = t[size_t(l - 1)];
        QString nummer = QStringLiteral("Top");
        if (!text.isEmpty()) {
            const QStringList gefunden = lauf.KategorienUnter(mutter, text);
            // The check accepted the chain; a tree changed since then leaves the level open.
            nummer = gefunden.isEmpty() ? QStringLiteral("Top") : gefunden.first();
            if (!gefunden.isEmpty())
                mutter = nummer;
        }
        static const QString spalten[]
            = {QStringLiteral("Kategorie1"), QStringLiteral("Kategorie2"),
               QStringLiteral("Kategorie3"), QStringLiteral("Kategorie4"),
               QStringLiteral("Kategorie5")};
        Setze(zeile, spalten[l - 1], nummer);
    }
}

void LoescheAltModell(gb::Datenbank &db, const QString &id)
{
    if (id.isEmpty())
        return;
    ModelleAktionen::LoescheUnterdaten(db, id);
    DBInterface::DBDelModellID(db, id);
}
} // namespace Import
