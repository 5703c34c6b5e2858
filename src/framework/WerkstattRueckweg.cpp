#include "framework/WerkstattIntern.h"

#include <QMetaObject>
#include <QThread>

// The way back to the owner's thread: a continuation posted to its owner once its job ended.
namespace gb {

namespace detail {

namespace {

// The owner's child that its continuations are posted to: gone with the owner, so that
// nothing reaches an owner that is gone.
class Bote : public QObject
{
public:
    Bote(QObject *eigner, std::shared_ptr<Folgezustand> f)
        : QObject(eigner)
        , m_f(std::move(f))
    {
        const std::lock_guard<std::mutex> l(m_f->sperre);
        m_f->bote = this;
    }
    ~Bote() override
    {
        const std::lock_guard<std::mutex> l(m_f->sperre);
        m_f->bote = nullptr;
    }
    Bote(const Bote &) = delete;
    Bote &operator=(const Bote &) = delete;

private:
    std::shared_ptr<Folgezustand> m_f;
};

} // namespace

void verbinde(const std::shared_ptr<Folgezustand> &f, QObject *eigner)
{
    Q_ASSERT(eigner && eigner->thread() == QThread::currentThread());
    new Bote(eigner, f);
    std::function<void()> melde = [f] {
        const std::lock_guard<std::mutex> l(f->sperre);
        if (f->bote)
            QMetaObject::invokeMethod(
                f->bote, [f] { einmal(*f); }, Qt::QueuedConnection);
    };
    if (!f->ausgang) {
        melde();
        return;
    }
    {
        const std::lock_guard<std::mutex> l(pool().sperre);
        if (!f->ausgang->fertig) {
            f->ausgang->melde = std::move(melde);
            return;
        }
    }
    melde();
}

void einmal(Folgezustand &f)
{
    if (f.gelaufen)
        return;
    f.gelaufen = true;
    f.lauf();
    QObject *bote = nullptr;
    {
        const std::lock_guard<std::mutex> l(f.sperre);
        bote = f.bote;
    }
    if (bote)
        bote->deleteLater();
}

} // namespace detail

bool Folge::Warte(std::chrono::milliseconds zeit)
{
    if (!m_z || m_z->gelaufen)
        return true;
    if (m_z->ausgang && !detail::warte(*m_z->ausgang, zeit))
        return false;
    detail::einmal(*m_z);
    return true;
}

} // namespace gb
