#include "core/subrecords/LebenSatz.h"

#include "core/db/DBInterface.h"
#include "core/db/HilfsroutinenBilder.h"
#include "core/subrecords/UnterSatz.h"
#include "core/util/DialogPruefung.h"
#include "core/util/HilfsroutinenBasis.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"
#include "framework/Debug.h"

#include <cmath>

namespace LebenSatz {

namespace {

using UnterSatz::Text;

const QString Tabelle = QStringLiteral("Lebenslauf");
const QString Gruppe = QStringLiteral("Bild");

QString datum(const QString &text)
{
    return gb::DatumText(StringUtils::Text2Date(text));
}

UnterZeile::Felder felder(const Werte &w, const QString &jetzt)
{
    UnterZeile::Felder f = {{QStringLiteral("BisDatum"), datum(w.bis)},
                            {QStringLiteral("Dienststelle"), Text(w.dienststelle)},
                            {QStringLiteral("Einsatz"), Text(w.einsatz)},
                            {QStringLiteral("Geaendert"), jetzt},
                            {QStringLiteral("Lackierung"), Text(w.lackierung)}};
    UnterZeile::NotizFelder(f, w.textPlain, w.textStyled);
    f.append({QStringLiteral("Umbauten"), Text(w.umbauten)});
    f.append({QStringLiteral("VonDatum"), datum(w.von)});
    return f;
}

void speichereBild(const QString &id, const Bild &bild, const QDateTime &jetzt)
{
    gb::RowSet rs = DBInterface::DBSelLebenID(id);
    if (rs.AfterLastRow())
        throw gb::DBFehler(0, Tabelle + QLatin1Char(' ') + id);
    if (bild.bild.isNull())
        Hilfsroutinen::BildLoeschen(rs, Tabelle, Gruppe, false);
    else
        Hilfsroutinen::BildSpeichern(rs, Tabelle, Gruppe, bild.bild, bild.pfad, QString(),
                                     Hilfsroutinen::GetDatumUngueltig(), jetzt);
}

} // namespace

std::optional<Geladen> Lade(const QString &id)
{
    gb::RowSet rs = DBInterface::DBSelLebenID(id);
    if (rs.AfterLastRow())
        return std::nullopt;
    Geladen g;
    g.modellID = rs.Text(QStringLiteral("ModellID"));
    Werte &w = g.werte;
    w.dienststelle = rs.Text(QStringLiteral("Dienststelle"));
    w.von = StringUtils::Date2Text(rs.Date(QStringLiteral("VonDatum")));
    w.bis = StringUtils::Date2Text(rs.Date(QStringLiteral("BisDatum")));
    w.lackierung = rs.Text(QStringLiteral("Lackierung"));
    w.einsatz = rs.Text(QStringLiteral("Einsatz"));
    w.umbauten = rs.Text(QStringLiteral("Umbauten"));
    w.textPlain = rs.Text(QStringLiteral("Textfeld"));
    w.textStyled = rs.Text(QStringLiteral("TextStyled"));
    g.bildPfad = rs.Text(QStringLiteral("BildPfad"));
    g.bild = Hilfsroutinen::BildLaden(rs, Gruppe, false);
    return g;
}

QString LetztDatum(const QString &modellID)
{
    gb::RowSet rs = DBInterface::DBSelLebenModellIDVonBis(modellID);
    QDateTime bis;
    bool gefunden = false;
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        bis = rs.Date(QStringLiteral("BisDatum"));
        gefunden = true;
    }
    if (!gefunden || !bis.isValid() || !Hilfsroutinen::IstDatum(bis))
        return QString();
    const QDateTime von = bis.addDays(1);
    // A proposal the field would refuse helps nobody.
    return von.date().year() <= 9999 ? StringUtils::Date2Text(von) : QString();
}

bool DatumGueltig(const QString &text)
{
    if (text.isEmpty())
        return true;
    QDateTime d;
    if (!ZeitUtils::ParseDatum(text, d))
        return false;
    return d.date().year() >= 1716 && d.date().year() <= 9999;
}

bool IstGeaendert(const QString &id, const Werte &w, bool bildDirty, const QString &styledGeladen)
{
    gb::RowSet rs = DBInterface::DBSelLebenID(id);
    if (rs.AfterLastRow())
        return false;
    if (bildDirty)
        return true;
    if (DialogHilfsroutinen::IsGeaendertDatum(rs, QStringLiteral("BisDatum"), w.bis)
        || DialogHilfsroutinen::IsGeaendertDatum(rs, QStringLiteral("VonDatum"), w.von))
        return true;
    const UnterZeile::Felder texte = {{QStringLiteral("Dienststelle"), w.dienststelle},
                                      {QStringLiteral("Einsatz"), w.einsatz},
                                      {QStringLiteral("Lackierung"), w.lackierung},
                                      {QStringLiteral("Umbauten"), w.umbauten}};
    return UnterZeile::TexteGeaendert(rs, texte)
        || UnterZeile::NotizGeaendert(rs, w.textPlain, w.textStyled, styledGeladen);
}

UnterZeile::Ergebnis Einfuegen(const QString &id, const QString &modellID, const Werte &werte,
                               const Bild &bild)
{
    const QDateTime jetzt = Hilfsroutinen::GetDatumHeute();
    const QString ungueltig = UnterSatz::Ungueltig();
    UnterZeile::Felder f = {{QStringLiteral("Eingearbeitet"), ungueltig}};
    f += felder(werte, gb::DatumText(jetzt));
    f.append({QStringLiteral("BildPNG"), QVariant()});
    f.append({QStringLiteral("BildJPEG"), QVariant()});
    f.append({QStringLiteral("BildPfad"), Text(bild.bild.isNull() ? QString() : bild.pfad)});
    f.append({QStringLiteral("BildGeaendert"), gb::DatumText(jetzt)});
    f.append({QStringLiteral("BildEingearbeitet"), ungueltig});
    const auto e = UnterZeile::Einfuegen(Tabelle, id, modellID, f, [&] {
        if (!bild.bild.isNull())
            speichereBild(id, bild, jetzt);
    });
    Debug::SchreibeDebug(QStringLiteral("Insert Lebenslauf bearbeiten"));
    return e;
}

UnterZeile::Ergebnis Aendern(const QString &id, const QString &modellID, const Werte &werte,
                             const Bild &bild)
{
    const QDateTime jetzt = Hilfsroutinen::GetDatumHeute();
    const auto e
        = UnterZeile::Aendern(Tabelle, id, modellID, felder(werte, gb::DatumText(jetzt)), [&] {
              // An untouched picture is neither decoded nor
              // encoded again.
              if (bild.dirty)
                  speichereBild(id, bild, jetzt);
          });
    Debug::SchreibeDebug(QStringLiteral("Modify Lebenslauf bearbeiten"));
    return e;
}

QRect BildRechteck(double breite, double hoehe, const QSize &bild)
{
    if (breite <= 0 || hoehe <= 0)
        return QRect();
    const double rw = bild.width() / breite;
    const double rh = bild.height() / hoehe;
    if (!(rw > 0 && rh > 0))
        return QRect();
    int b = 0;
    int h = 0;
    if (rw > rh) {
        b = int(std::trunc(breite));
        h = int(std::trunc(bild.height() / rw));
    } else {
        h = int(std::trunc(hoehe));
        b = int(std::trunc(bild.width() / rh));
    }
    return QRect(int(breite) - b, int(hoehe) - h, b, h);
}

QString BildTypen()
{
    return QStringLiteral(
        "Bild (jpeg);Bild (pict);Bild (macpict);Bild (bmp);Bild (gif);Bild (png)");
}

} // namespace LebenSatz
