// The signals that end a run: a logout's SIGTERM, Ctrl+C, a closed terminal. They end it as
// File > Quit does, so that a read-only run's copy goes, the damaged file's lock is let go and
// nothing is left half written.

#include "gui/app/App.h"

#include "gui/base/Schutz.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <array>
#include <cerrno>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array Signalnummern {SIGTERM, SIGINT, SIGHUP};

// The socket pair: the handler writes to [0], the main thread reads [1].
int paar[2] = {-1, -1};
struct sigaction vorher[Signalnummern.size()] {};

// All a handler may do: one byte into the socket, whatever else it interrupted.
void empfange(int)
{
    const int fehler = errno;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(paar[0], &c, 1);
    errno = fehler;
}

} // namespace

void app::Event_Signal()
{
    // The shutdown runs already: it ends by itself.
    if (m_nachExec)
        return;
    Schutz::Ausfuehren([this] { AblageBeenden_Action(); });
    // The quit ends every event loop of the running program, the open windows' among them.
    if (SchleifeLaeuft())
        return;
    // During start-up a window waits for its answer: it goes as its Cancel does, and the
    // start-up, which asks after each step whether the run quits, ends.
    QPointer<QWidget> vorher;
    while (QWidget *w = QApplication::activeModalWidget()) {
        // One that stays (the progress window of work that is stopping) has had its say.
        if (w == vorher)
            break;
        vorher = w;
        if (auto *d = qobject_cast<QDialog *>(w))
            Schutz::Ausfuehren([d] { d->reject(); });
        else
            Schutz::Ausfuehren([w] { w->close(); });
    }
}

namespace App {

Signale::Signale()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, paar) != 0) {
        paar[0] = paar[1] = -1;
        return;
    }
    auto *melder = new QSocketNotifier(paar[1], QSocketNotifier::Read);
    m_melder.reset(melder);
    QObject::connect(melder, &QSocketNotifier::activated, melder, [] {
        char puffer[64];
        while (::read(paar[1], puffer, sizeof puffer) > 0) { }
        if (app *a = Instanz())
            a->Event_Signal();
    });
    struct sigaction sa
    {
    };
    sa.sa_handler = empfange;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (size_t i = 0; i < Signalnummern.size(); ++i)
        ::sigaction(Signalnummern[i], &sa, &vorher[i]);
}

Signale::~Signale()
{
    if (paar[0] < 0)
        return;
    for (size_t i = 0; i < Signalnummern.size(); ++i)
        ::sigaction(Signalnummern[i], &vorher[i], nullptr);
    m_melder.reset();
    ::close(paar[0]);
    ::close(paar[1]);
    paar[0] = paar[1] = -1;
}

} // namespace App
