/*
 * Stores secrets by key, either through QtKeychain or in a hash that lasts as long as its object.
 * A keychain call makes a job of its own, sets it up, connects to its finished signal and starts
 * it last. The memory store changes or looks up its hash at once and defers just the answer with a
 * zero timer.
 */
#include "platform/CredentialStore.h"
#include "platform/Logging.h"

#include <QLoggingCategory>
#include <QTimer>
#include <qt6keychain/keychain.h>


namespace platform {

KeychainCredentialStore::KeychainCredentialStore(const QString &service, QObject *parent)
    : CredentialStore(parent), m_service(service)
{
}

void KeychainCredentialStore::Read(const QString &key, ReadDone done)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service, this);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    // The job is both child and sender here: it deletes itself only after finished has been
    // delivered, so the handler may still read it. If the store is destroyed first, `done` is
    // never called.
    connect(job, &QKeychain::Job::finished, this, [job, key, done = std::move(done)] {
        if (job->error() == QKeychain::NoError) {
            done(job->textData());
            return;
        }
        // A missing entry is an ordinary result and is not logged. The caller gets nullopt for it
        // and for a real failure alike; only the log tells them apart.
        if (job->error() != QKeychain::EntryNotFound)
            qCWarning(lcCredentials) << "cannot read" << key << "from the keychain:" << job->errorString();
        done(std::nullopt);
    });
    job->start();
}

void KeychainCredentialStore::Write(const QString &key, const QString &value, WriteDone done)
{
    auto *job = new QKeychain::WritePasswordJob(m_service, this);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(value);
    connect(job, &QKeychain::Job::finished, this, [job, key, done = std::move(done)] {
        const bool ok = job->error() == QKeychain::NoError;
        if (!ok)
            qCWarning(lcCredentials) << "cannot store" << key << "in the keychain:" << job->errorString();
        if (done)
            done(ok);
    });
    job->start();
}

void KeychainCredentialStore::Remove(const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service, this);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [job, key] {
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            qCWarning(lcCredentials) << "cannot remove" << key << "from the keychain:" << job->errorString();
    });
    job->start();
}

void MemoryCredentialStore::Read(const QString &key, ReadDone done)
{
    // The answer is fixed now, so a Write or Remove made before the timer fires does not alter it.
    // A stored empty string still counts as a value, unlike a missing key.
    std::optional<QString> value;
    if (values.contains(key))
        value = values.value(key);
    QTimer::singleShot(0, this, [value, done = std::move(done)] { done(value); });
}

void MemoryCredentialStore::Write(const QString &key, const QString &value, WriteDone done)
{
    values.insert(key, value);
    if (done)
        QTimer::singleShot(0, this, [done = std::move(done)] { done(true); });
}

} // namespace platform
