#include "framework/Fortschritt.h"

namespace Fortschritt {

namespace {

std::shared_ptr<Anzeige> &installiert()
{
    static std::shared_ptr<Anzeige> anzeige = std::make_shared<Anzeige>();
    return anzeige;
}

} // namespace

Anzeige &Fortschritt()
{
    return *installiert();
}

void Setze(std::shared_ptr<Anzeige> anzeige)
{
    installiert() = anzeige ? std::move(anzeige) : std::make_shared<Anzeige>();
}

Sichtbar::Sichtbar(bool sichtbar)
{
    if (!sichtbar)
        return;
    // The window that was shown is the one closed, even if another is installed meanwhile.
    m_anzeige = installiert();
    m_anzeige->Zeige();
}

Sichtbar::Sichtbar(std::function<void()> abbrechen)
    : m_anzeige(installiert())
    , m_abbrechbar(true)
{
    // Before it shows, so that it is shown at the size the button needs.
    m_anzeige->SetzeAbbrechen(std::move(abbrechen));
    m_anzeige->Zeige();
}

Sichtbar::~Sichtbar()
{
    if (!m_anzeige)
        return;
    if (m_abbrechbar)
        m_anzeige->SetzeAbbrechen({});
    m_anzeige->Schliesse();
}

} // namespace Fortschritt
