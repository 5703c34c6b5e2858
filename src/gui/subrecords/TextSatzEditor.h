#pragma once

#include "gui/subrecords/ModellUnterEditor.h"
#include "gui/ui/PopMenues.h"

#include <QPointer>

#include <span>

// The editor of a TextSatz record, new (insert mode) or existing (change mode): the preset
// popup and the text fields named as the record's columns, and the note. No field is checked;
// OK is always enabled. E is the editor, with its sizes and titles; S the record (TextSatz::Satz).
template<class E, class S> class TextSatzEditor : public ModellUnterEditor
{
public:
    using Werte = typename S::Werte;

    ~TextSatzEditor() override
    {
        if (instanz() == this)
            instanz().clear();
    }

    // The one editor, or nullptr before it is made or after it closed.
    static E *Offen() { return static_cast<E *>(instanz().data()); }
    // The one editor, made on first use; not shown by itself.
    static E &Instanz()
    {
        if (!instanz())
            new E();
        return *Offen();
    }

    // A new record of the model; its ID is drawn now.
    void SetzeEinfuegen(const QString &modellID)
    {
        EinfuegenVorbereiten(modellID);
        EingabeTesten = true;
    }
    // The record with that ID, at that row of the opener's list; false, the window gone, when
    // there is none.
    bool SetzeAendern(const QString &id, int zeile)
    {
        return AendernVorbereiten(E::ResAendernTitel(), id, zeile);
    }

    bool WerteEintragen(const QString &id) override
    {
        std::optional<typename S::Geladen> g = S(m_daten.DB()).Lade(id);
        if (!g)
            return false;
        EingabeTesten = false;
        const auto &spalten = S::Spalten();
        PopMenues::SetzeVorgabe(popup(), g->werte.*spalten[0].feld);
        for (std::size_t i = 1; i < spalten.size(); ++i)
            feld(i)->setText(g->werte.*spalten[i].feld);
        SetzeNotiz(g->werte.textPlain, g->werte.textStyled);
        ModellID = g->modellID;
        SatzID = id;
        m_geladen = g;
        EingabeTesten = true;
        return true;
    }
    Werte LeseWerte() const
    {
        Werte w;
        const auto &spalten = S::Spalten();
        w.*spalten[0].feld = PopMenues::RowTag2Index(popup());
        for (std::size_t i = 1; i < spalten.size(); ++i)
            w.*spalten[i].feld = feld(i)->text();
        w.textPlain = Text()->toPlainText();
        w.textStyled = StyledText();
        return w;
    }
    // Against the record as loaded: a value another client stored meanwhile is no change here.
    bool IsGeaendert() const override
    {
        return m_geladen && S::IstGeaendert(*m_geladen, LeseWerte(), StyledGeladen());
    }
    bool DBEinfuegen() override
    {
        return Schreibe(
            S::Spur(), [this] { return S(m_daten.DB()).Einfuegen(SatzID, ModellID, LeseWerte()); });
    }
    bool DBAenderung() override
    {
        if (!m_geladen)
            return false;
        const Werte w = LeseWerte();
        return Schreibe(S::Spur(), S::TabellenName(), m_geladen->basis,
                        [&](QVector<Abgleich::Konflikt> &k) {
                            return S(m_daten.DB())
                                .Aendern(SatzID, ModellID, w, *m_geladen, StyledGeladen(), &k);
                        });
    }

protected:
    // Builds the form and binds the preset popup to presets of kind vorgabeArt. The window keys
    // are the record's name with "Bearbeiten", "Einfuegen" and "Aendern".
    TextSatzEditor(std::span<const Formular::Element> form, const QString &vorgabeArt,
                   QWidget *parent)
        : ModellUnterEditor({S::Name() + QStringLiteral("Bearbeiten"),
                             S::Name() + QStringLiteral("Einfuegen"),
                             S::Name() + QStringLiteral("Aendern"), E::DesignGroesse,
                             E::MinGroesse, false, false},
                            parent)
    {
        instanz() = this;
        setWindowTitle(E::ResFensterTitel());
        BaueForm(form);
        BindeVorgabe(popup(), vorgabeArt, false);
        for (std::size_t i = 1; i < S::Spalten().size(); ++i)
            BindeFeld(feld(i));
        BindeNotiz();
        RahmenOeffnen();
        OK()->setEnabled(true);
    }

private:
    static QPointer<ModellUnterEditor> &instanz()
    {
        static QPointer<ModellUnterEditor> p;
        return p;
    }
    PopupMenu *popup() const { return Hole<PopupMenu>(name(0)); }
    TextFeld *feld(std::size_t i) const { return Hole<TextFeld>(name(i)); }
    static QString name(std::size_t i) { return QString::fromLatin1(S::Spalten()[i].name); }

    std::optional<typename S::Geladen> m_geladen; // the record as loaded, for the save
};
