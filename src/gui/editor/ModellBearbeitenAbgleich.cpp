/*
 * Carries a save through conflicts with values other clients wrote, and names the conflicting
 * parts for the user. Konfliktfrage::Speichere drives the run and calls back into the lambdas
 * here: one builds the line for a conflict from its name, the stored text and the user's own text,
 * the others hand m_basis to ModellSatz with the conflicts to overwrite or to keep. TeilName finds
 * the name in the form's own controls.
 */
#include "gui/editor/ModellBearbeiten.h"

#include "core/prefs/Resourcen.h"
#include "core/util/StringUtils.h"
#include "gui/fields/Konfliktfrage.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>

// ---- A save beside other clients' writes ---------------------------------------------------

bool ModellBearbeiten::SpeichereAbgleich(
    const std::function<std::optional<bool>(QVector<Abgleich::Konflikt> &)> &speichere,
    const ModellSatz::Werte &werte)
{
    // The lambdas refer to this call's arguments, so they are meant for use during the call and
    // must not be stored.
    return Konfliktfrage::Speichere(
        speichere,
        [&](const Abgleich::Konflikt &k) {
            return Konfliktfrage::Zeile {TeilName(k.schluessel),
                                         ModellSatz(m_daten.DB()).GespeichertText(k),
                                         ModellSatz(m_daten.DB()).EigenerText(k, werte)};
        },
        [&](const QVector<Abgleich::Konflikt> &k) { ModellSatz::Ueberschreibe(m_basis, k); },
        [&](const QVector<Abgleich::Konflikt> &k) { ModellSatz::Behalte(m_basis, k, werte); });
}

QString ModellBearbeiten::TeilName(const QString &schluessel) const
{
    if (schluessel == QLatin1String("Notiz"))
        return Resourcen::ResNotiz();
    for (int n = 1; n <= 4; ++n)
        if (schluessel == QStringLiteral("Bild%1").arg(n))
            return StringUtils::ErsetzeText(ResBildSlot(), QString::number(n));
    QString element = schluessel;
    int index = 0;
    if (const ModellSatz::Feld *f = ModellSatz::FeldVonSpalte(schluessel)) {
        element = f->element;
        index = f->index;
    }
    // Where a field's label is not named after it.
    static const QHash<QString, QString> beschriftung
        = {{QStringLiteral("Aufschrift"), QStringLiteral("AufschrifText")},
           {QStringLiteral("Hoechst"), QStringLiteral("HoechstBox")},
           {QStringLiteral("HoechstArt"), QStringLiteral("HoechstBox")}};
    // Hoechst leads to the title of HoechstBox through the table. Where neither a label nor a
    // group box is found, the control named like the element itself gives its button text.
    const QWidget *w = Control(beschriftung.value(element, element + QStringLiteral("Text")));
    QString text;
    if (const auto *l = qobject_cast<const QLabel *>(w))
        text = l->text();
    else if (const auto *g = qobject_cast<const QGroupBox *>(w))
        text = g->title();
    else if (const auto *b = qobject_cast<const QAbstractButton *>(Control(element)))
        text = b->text();
    // Takes out the shortcut mark and the closing colon: "&Price:" becomes "Price".
    text = text.remove(QLatin1Char('&')).trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    if (text.isEmpty())
        text = element;
    if (index > 0 && element != QLatin1String("Kategorie"))
        text += QLatin1Char(' ') + QString::number(index);
    return text;
}

QString ModellBearbeiten::ResBildSlot()
{
    return QCoreApplication::translate("ModellBearbeiten", "Picture ^1", "ResBildSlot");
}
