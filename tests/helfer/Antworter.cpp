// The user of the real program in a test: a Qt plugin that the built program loads as Qt loads
// any of its plugins (QT_PLUGIN_PATH naming the folder above generic/, and
// QT_QPA_GENERIC_PLUGINS=gbantworter). It answers the program's boxes as GB_ANTWORTEN lists
// the answers, separated by "|": the text of the button to press in the next box, or
// "datei:" and a path for the next file dialog, or "tasten:" and the keys to type into the
// main window or the progress window once one is shown and no box waits. It writes on standard
// output what it sees, one line each:
//
//   frage <text>       a box asks (its text and explanation, line breaks as "|")
//   ueber <text>       ... while the box of that text still waits for its answer
//   antwort <button>   it pressed the button (or "datei <path>" for a file dialog, "tasten
//                      <keys>" for the keys it typed)
//   fortschritt        the progress window is shown
//   bereit             the main window is shown and no box or progress window waits
//
// It changes nothing else in the program.

#include <QApplication>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

void schreibe(const QString &zeile)
{
    std::fputs((zeile + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QString einzeilig(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char('|'));
}

class Antworter : public QObject
{
public:
    Antworter()
        : m_antworten(
            qEnvironmentVariable("GB_ANTWORTEN").split(QLatin1Char('|'), Qt::SkipEmptyParts))
    {
        m_takt.setInterval(20);
        connect(&m_takt, &QTimer::timeout, this, [this] { sieh(); });
        m_takt.start();
    }

private:
    static QWidget *fortschritt()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits("FortschrittFenster"))
                return w;
        return nullptr;
    }

    void sieh()
    {
        QWidget *f = fortschritt();
        if (f && !m_fortschritt)
            schreibe(QStringLiteral("fortschritt"));
        m_fortschritt = f;
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == f)
            modal = nullptr;
        bool haupt = false;
        for (QWidget *w : QApplication::topLevelWidgets())
            haupt = haupt || (w->isVisible() && qobject_cast<QMainWindow *>(w));
        const bool bereit = haupt && !modal && !f;
        if (bereit && !m_bereit)
            schreibe(QStringLiteral("bereit"));
        m_bereit = bereit;
        if ((bereit || (f && !modal)) && !m_antworten.isEmpty()
            && m_antworten.first().startsWith(QLatin1String("tasten:")))
            tippe(m_antworten.takeFirst().mid(7), f);
        if (!modal)
            return;
        if (modal != m_gesehen) {
            m_gesehen = modal;
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                schreibe(QStringLiteral("frage ")
                         + einzeilig(box->text() + QLatin1Char('\n') + box->informativeText()));
            // Another box still waits for its answer: a window manager may show either of
            // them in front, and the one behind stays unseen.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *unter = qobject_cast<QMessageBox *>(w);
                if (unter && unter != modal && unter->isVisible())
                    schreibe(QStringLiteral("ueber ") + einzeilig(unter->text()));
            }
        }
        if (m_antworten.isEmpty())
            return;
        const QString antwort = m_antworten.first();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            if (!antwort.startsWith(QLatin1String("datei:")))
                return;
            m_antworten.removeFirst();
            const QString pfad = antwort.mid(6);
            schreibe(QStringLiteral("antwort datei ") + pfad);
            dialog->selectFile(pfad);
            // As its Save button does.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        for (QAbstractButton *b : box->buttons()) {
            if (QString(b->text()).remove(QLatin1Char('&')) != antwort)
                continue;
            m_antworten.removeFirst();
            schreibe(QStringLiteral("antwort ") + antwort);
            b->click();
            return;
        }
    }

    // As a keyboard gives them: to the widget with the focus, each key pressed and let go.
    static void tippe(const QString &tasten, QWidget *fortschritt)
    {
        schreibe(QStringLiteral("antwort tasten ") + tasten);
        QWidget *ziel = QApplication::focusWidget();
        if (!ziel)
            ziel = QApplication::activeWindow();
        if (!ziel)
            ziel = fortschritt;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!ziel && w->isVisible() && qobject_cast<QMainWindow *>(w))
                ziel = w;
        if (!ziel)
            return;
        for (const QChar c : tasten) {
            const int taste = c.toUpper().unicode();
            QCoreApplication::postEvent(
                ziel, new QKeyEvent(QEvent::KeyPress, taste, Qt::NoModifier, QString(c)));
            QCoreApplication::postEvent(
                ziel, new QKeyEvent(QEvent::KeyRelease, taste, Qt::NoModifier, QString(c)));
        }
    }

    QStringList m_antworten;
    QTimer m_takt;
    QPointer<QWidget> m_gesehen;
    QPointer<QWidget> m_fortschritt;
    bool m_bereit = false;
};

} // namespace

class AntworterPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "Antworter.json")

public:
    QObject *create(const QString &, const QString &) override { return new Antworter; }
};

#include "Antworter.moc"
