/*
 * Fetches a picture for the model in the editor: the form's fields fill a numbered address
 * template, the download reports back through signals, and Fertig hands over the picture or shows
 * a message. Verbinde has to run first, because Starte does nothing while m_laden is null. Starte
 * notes the model's ID and the filled address, which Fertig needs once the download has ended.
 * m_zeigt pairs the opening of the progress window with one closing, whether Fertig or Beende
 * comes first.
 */
#include "gui/editor/ModellBearbeitenWebBild.h"

#include "core/modeleditor/WebBild.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"
#include "gui/base/Schutz.h"
#include "gui/editor/ModellBearbeiten.h"

#include <QCoreApplication>
#include <QUrl>

ModellBearbeitenWebBild::ModellBearbeitenWebBild(ModellBearbeiten &editor)
    : m_e(editor)
{
}

void ModellBearbeitenWebBild::Verbinde()
{
    m_laden = new WebBild::Laden(m_e.BildSocket(), &m_e);
    QObject::connect(m_laden, &WebBild::Laden::Empfangen, &m_e,
                     [] { Fortschritt::Fortschritt().Bewege(); });
    // The editor is the context object, so the connection ends with it; the lambda uses this,
    // which must therefore live as long as the editor can receive the signal.
    QObject::connect(m_laden, &WebBild::Laden::Fertig, &m_e,
                     [this](const QImage &b, WebBild::Laden::Fehler f, int code) {
                         Schutz::Ausfuehren([&] { Fertig(b, int(f), code); });
                     });
}

bool ModellBearbeitenWebBild::Laeuft() const
{
    return m_laden && m_laden->Laeuft();
}

void ModellBearbeitenWebBild::Starte(int n)
{
    Voreinstellungen *vor = m_e.Daten().Vorein();
    if (!vor || n < 1 || n > 9 || !m_laden)
        return;
    StringUtils::WebFetchFelder f;
    // Categories count from 1 in the form and from 0 in the array, so category 5 goes to index 4.
    for (int k = 1; k <= 5; ++k)
        f.kategorie[k - 1] = m_e.Kategorie(k)->currentText();
    f.gesellschaft = m_e.Gesellschaft()->currentText();
    f.baureihe = m_e.Baureihe()->text();
    f.betriebsNr = m_e.BetriebsNr()->text();
    f.hersteller = m_e.Hersteller()->currentText();
    f.epoche = m_e.Epoche()->currentText();
    f.artikelNr = m_e.ArtikelNr()->text();
    f.serienNr = m_e.SerienNr()->text();
    f.haendler = m_e.Haendler()->currentText();
    const QString adresse = WebBild::FuelleVorlage(vor->GetWebFetchURL(n), f);
    const QUrl url = WebBild::Adresse(adresse);
    // The message shows the filled text, and m_modell and m_adresse keep their earlier values
    // because no download starts.
    if (!url.isValid()) {
        Hooks::Message(
            StringUtils::ErsetzeText(ModellBearbeiten::ResFehlerWebFetchDatei(), adresse));
        return;
    }
    Debug::SchreibeDebug(QStringLiteral("WebFetch ") + url.toString());
    // A second start while the window is still up must not show it again, since it is closed only
    // once.
    if (!m_zeigt) {
        Fortschritt::Fortschritt().Zeige();
        m_zeigt = true;
    }
    Fortschritt::Fortschritt().SetzeStart(ModellBearbeiten::ResWebFetchFortschritt(), 0);
    m_modell = m_e.ID();
    m_adresse = adresse;
    m_laden->Starte(url);
}

void ModellBearbeitenWebBild::SchliesseFortschritt()
{
    // The flag falls before the call, so a nested call finds nothing left to close.
    if (m_zeigt) {
        m_zeigt = false;
        Fortschritt::Fortschritt().Schliesse();
    }
}

void ModellBearbeitenWebBild::Beende()
{
    if (m_laden)
        m_laden->Abbrechen();
    SchliesseFortschritt();
}

void ModellBearbeitenWebBild::Fertig(const QImage &bild, int fehler, int code)
{
    // Comes before the early return, so the window also goes when the picture is dropped.
    SchliesseFortschritt();
    // A picture for a model no longer shown is dropped.
    if (m_modell != m_e.ID() || m_e.Geschlossen())
        return;
    using F = WebBild::Laden::Fehler;
    switch (F(fehler)) {
    case F::Keiner:
        m_e.Bilder.SetzeBild(bild);
        return;
    case F::Status:
    case F::Netz:
    case F::Umleitung:
        Hooks::Message(StringUtils::ErsetzeText(ModellBearbeiten::ResFehlerWebFetchCode(),
                                                QString::number(code)));
        return;
    case F::Zeit:
        Hooks::Message(ResWebFetchZeit());
        return;
    // Both leave the switch for the last message, which names the address instead of a code.
    case F::ZuGross:
    case F::KeinBild:
        break;
    }
    Hooks::Message(StringUtils::ErsetzeText(ModellBearbeiten::ResFehlerWebFetchDatei(), m_adresse));
}

QString ModellBearbeitenWebBild::ResWebFetchZeit()
{
    return QCoreApplication::translate(
        "ModellBearbeiten",
        "The picture did not arrive in time; the download was stopped. The picture shown was "
        "kept.",
        "ResWebFetchZeit");
}
