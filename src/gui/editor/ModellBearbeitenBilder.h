#pragma once

#include "core/modeleditor/ModellSatz.h"
#include "core/pictures/BildAuftrag.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <functional>

class ModellBearbeiten;
class QMimeData;
class QPainter;

// The model editor's four picture slots: each slot's picture with its file and change flag,
// the copy drawn on the canvas, an imported file's bytes until the picture is needed in full,
// and the encoding that runs on a worker from when a new picture is chosen; the canvas with its
// context menu, drags and drops, and the clipboard, file and full-size commands.
class ModellBearbeitenBilder
{
public:
    explicit ModellBearbeitenBilder(ModellBearbeiten &editor);

    // Binds the slot buttons and the canvas; once, when the controls exist.
    void Verbinde();
    // Every slot emptied, for a new opening.
    void Leere();
    // The pictures of a loaded model (vorschau: held at the shown size).
    void Lade(const std::array<QImage, 4> &bilder, bool vorschau);

    // The slot shown (0 to 3).
    int GetBildNr() const;
    void BildAuswahl_Action(int index);
    // The shown slot takes a new picture, with no file.
    void SetzeBild(const QImage &bild);
    // A slot's picture in full (Bild holds loaded pictures at their shown size).
    QImage VollBild(int slot);
    // Whether every new picture has been encoded.
    bool Kodiert() const;
    bool IstGeaendert() const;
    // The slots as the record stores them.
    ModellSatz::Bilder Slots() const;
    // The slots to store, each new picture encoded; false (the user told) when one failed.
    bool KodierteBilder(ModellSatz::Bilder &bilder);

    void Bild_Paint(QPainter &g);
    bool Bild_MouseDown(int x, int y);
    // A drop on the canvas: true when it offered a picture or a picture file.
    bool Bild_DropObject(const QMimeData *daten);
    // Reads a picture file into the current slot; a file that is no readable picture is
    // reported and the slot keeps its picture. False then.
    bool BildDatei(const QString &pfad);
    // The commands of the canvas's context menu (see CMRoutinen::BildBefehl).
    void BildImportiere();
    void BildExportiere();
    void BildLoesche();
    void BildKopieren();
    void BildAusschneiden();
    void BildEinfuegen();
    void ZeigeVollBild();

    // A new full-size picture window with the text behind its title.
    static void ZeigeBild(const QImage &bild, const QString &text);
    // The full-size picture window; the application installs it.
    static void SetzeVollbild(std::function<void(const QImage &bild, const QString &text)> fn);
    // The window for a picture given as its encoded bytes (decoded by the window).
    static void
    SetzeVollbildDaten(std::function<void(const QByteArray &daten, const QString &text)> fn);

    std::array<QImage, 4> Bild;
    std::array<bool, 4> Dirty {};
    std::array<QString, 4> Pfad;

private:
    void Geaendert(int slot);
    void StarteKodierung(size_t n);

    ModellBearbeiten &m_e;
    std::array<bool, 4> m_vorschau {}; // held at the shown size, the full one not yet read
    std::array<QImage, 4> m_anzeige; // the slots' pictures at the canvas's size
    std::array<QByteArray, 4> m_roh; // an imported file's bytes, until decoded in full
    std::array<BildAuftrag, 4> m_auftrag;
};
