#pragma once

#include <QImage>
#include <QString>

class ModellBearbeiten;
namespace WebBild {
class Laden;
}

// The model editor's picture from the web: a template of the settings filled from the form,
// the download with its progress window, and the picture put into the slot shown when it
// arrives for the model still shown.
class ModellBearbeitenWebBild
{
public:
    explicit ModellBearbeitenWebBild(ModellBearbeiten &editor);

    // Binds the download to the form's network access; once, when the controls exist.
    void Verbinde();
    // Starts fetching a picture from template n (1 to 9).
    void Starte(int n);
    // Whether a download runs.
    bool Laeuft() const;
    WebBild::Laden *Laden() const { return m_laden; }
    // Stops a running download and closes its progress window.
    void Beende();

    static QString ResWebFetchZeit();

private:
    void Fertig(const QImage &bild, int fehler, int code);
    void SchliesseFortschritt();

    ModellBearbeiten &m_e;
    WebBild::Laden *m_laden = nullptr;
    bool m_zeigt = false; // the progress window is ours
    QString m_modell; // the model the running download is for
    QString m_adresse;
};
