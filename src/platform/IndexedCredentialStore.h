#pragma once
// A credential store that remembers, in the preferences, which keys it has been given, so that a
// key never stored is answered "nothing" without opening the system keychain: a first start
// (or one with nothing remembered) loads no keychain libraries at all. Only the fact that a
// key is held goes to the preferences, never its value.
#include "platform/CredentialStore.h"
#include "platform/Preferences.h"

namespace platform {

class IndexedCredentialStore : public CredentialStore
{
    Q_OBJECT

public:
    // `keychain` holds the secrets; `preferences` the index (and the signs of an install
    // from before the index: `legacyKeys`, any of which present means "ask the keychain").
    IndexedCredentialStore(CredentialStore *keychain, Preferences *preferences, QStringList legacyKeys,
                           QObject *parent = nullptr);

    void Read(const QString &key, ReadDone done) override;
    void Write(const QString &key, const QString &value, WriteDone done = {}) override;
    void Remove(const QString &key) override;

    static QString IndexKey(const QString &key) { return QStringLiteral("credentialStored/") + key; }

private:
    bool mayHold(const QString &key) const;

    CredentialStore *m_keychain;
    Preferences *m_preferences;
    QStringList m_legacyKeys;
};

} // namespace platform
