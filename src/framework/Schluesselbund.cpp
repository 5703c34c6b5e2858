/*
 * Keeps passwords behind one interface, either in the desktop's keychain through QtKeychain or in
 * a hash that lasts as long as its store. The keychain works by asynchronous jobs; run() turns
 * each into a blocking call with a local event loop. The store in use is a single static pointer,
 * filled with the keychain store on first demand unless another was set before.
 */
#include "framework/Schluesselbund.h"

#include "framework/Programm.h"

#include <QEventLoop>
#include <QHash>

#include <qt6keychain/keychain.h>

namespace {

class DesktopStore : public Schluesselbund
{
public:
    bool Lese(const QString &key, QString &password) override
    {
        QKeychain::ReadPasswordJob job(Programm::Name());
        // The job lives on the stack, but QtKeychain's jobs delete themselves after finishing
        // unless told otherwise.
        job.setAutoDelete(false);
        // Without a usable keychain the job then fails instead of storing the password in plain
        // text.
        job.setInsecureFallback(false);
        job.setKey(key);
        run(job);
        // On failure password keeps the value the caller gave it.
        if (job.error() != QKeychain::NoError)
            return false;
        password = job.textData();
        return true;
    }

    bool Schreibe(const QString &key, const QString &password) override
    {
        QKeychain::WritePasswordJob job(Programm::Name());
        job.setAutoDelete(false);
        job.setInsecureFallback(false);
        job.setKey(key);
        job.setTextData(password);
        run(job);
        return job.error() == QKeychain::NoError;
    }

    bool Loesche(const QString &key) override
    {
        QKeychain::DeletePasswordJob job(Programm::Name());
        job.setAutoDelete(false);
        job.setInsecureFallback(false);
        job.setKey(key);
        run(job);
        // An entry that does not exist counts as deleted, as it does in MemoryStore.
        return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
    }

private:
    static void run(QKeychain::Job &job)
    {
        QEventLoop loop;
        // Connected before the start, since only this signal ends the loop. Other events of the
        // thread are handled meanwhile, so the caller's code can be entered again during the wait.
        QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        job.start();
        loop.exec();
    }
};

class MemoryStore : public Schluesselbund
{
public:
    bool Lese(const QString &key, QString &password) override
    {
        if (!m_values.contains(key))
            return false;
        password = m_values.value(key);
        return true;
    }
    bool Schreibe(const QString &key, const QString &password) override
    {
        m_values.insert(key, password);
        return true;
    }
    bool Loesche(const QString &key) override
    {
        m_values.remove(key);
        return true;
    }

private:
    QHash<QString, QString> m_values;
};

std::unique_ptr<Schluesselbund> &current()
{
    static std::unique_ptr<Schluesselbund> store;
    return store;
}

} // namespace

Schluesselbund &Schluesselbund::Aktuell()
{
    // Also reached after Setze(nullptr), which thereby goes back to a fresh desktop store.
    if (!current())
        current() = Desktop();
    return *current();
}

void Schluesselbund::Setze(std::unique_ptr<Schluesselbund> store)
{
    // Destroys the previous store along with its notes of passwords not kept; references from
    // Aktuell() to it end here.
    current() = std::move(store);
}

std::unique_ptr<Schluesselbund> Schluesselbund::Desktop()
{
    return std::make_unique<DesktopStore>();
}

std::unique_ptr<Schluesselbund> Schluesselbund::ImSpeicher()
{
    return std::make_unique<MemoryStore>();
}
