#pragma once
// The protected store of secrets (the remembered password, the bearer token).
// Answers arrive later on the main thread, as the platform keychains answer.
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

class CredentialStore : public QObject
{
    Q_OBJECT

public:
    using ReadDone = std::function<void(std::optional<QString> value)>;
    using WriteDone = std::function<void(bool ok)>;

    using QObject::QObject;
    // Nothing when the key holds no secret or the store cannot be read.
    virtual void Read(const QString &key, ReadDone done) = 0;
    virtual void Write(const QString &key, const QString &value, WriteDone done = {}) = 0;
    // Forgets the key's secret; a key that holds none is fine.
    virtual void Remove(const QString &key) = 0;
};

// The system keychain through QtKeychain: Secret Service on Linux, Keystore on Android.
// Never falls back to storing secrets in the clear.
class KeychainCredentialStore : public CredentialStore
{
    Q_OBJECT

public:
    explicit KeychainCredentialStore(const QString &service, QObject *parent = nullptr);
    void Read(const QString &key, ReadDone done) override;
    void Write(const QString &key, const QString &value, WriteDone done = {}) override;
    void Remove(const QString &key) override;

private:
    QString m_service;
};

// Kept in memory for one run (tests; the app's fallback when no store is given).
class MemoryCredentialStore : public CredentialStore
{
    Q_OBJECT

public:
    using CredentialStore::CredentialStore;
    void Read(const QString &key, ReadDone done) override;
    void Write(const QString &key, const QString &value, WriteDone done = {}) override;
    void Remove(const QString &key) override { values.remove(key); }

    QHash<QString, QString> values;
};

} // namespace platform
