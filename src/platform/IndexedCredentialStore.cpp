/*
 * Puts an index kept in the preferences in front of a keychain, so that Read and Remove reach the
 * keychain only for keys that mayHold reports, and Write updates the index once the keychain has
 * answered.
 */
#include "platform/IndexedCredentialStore.h"

#include <QPointer>
#include <QTimer>

namespace platform {

IndexedCredentialStore::IndexedCredentialStore(CredentialStore *keychain, Preferences *preferences,
                                               QStringList legacyKeys, QObject *parent)
    : CredentialStore(parent), m_keychain(keychain), m_preferences(preferences), m_legacyKeys(std::move(legacyKeys))
{
}

bool IndexedCredentialStore::mayHold(const QString &key) const
{
    // The key's own entry outranks the legacy keys: the 0 that Remove leaves keeps an older
    // install from asking the keychain again.
    if (m_preferences->HasKey(IndexKey(key)))
        return m_preferences->GetInt(IndexKey(key)) == 1;
    for (const QString &legacy : m_legacyKeys)
        if (m_preferences->HasKey(legacy))
            return true;
    return false;
}

void IndexedCredentialStore::Read(const QString &key, ReadDone done)
{
    if (mayHold(key)) {
        m_keychain->Read(key, std::move(done));
        return;
    }
    // Later, as the keychain would answer.
    QTimer::singleShot(0, this, [done = std::move(done)] { done(std::nullopt); });
}

void IndexedCredentialStore::Write(const QString &key, const QString &value, WriteDone done)
{
    // The answer may come after this store is gone; the index is then left alone, but the caller
    // is still told.
    QPointer<IndexedCredentialStore> self = this;
    m_keychain->Write(key, value, [self, key, done = std::move(done)](bool ok) {
        if (ok && self) {
            self->m_preferences->SetInt(IndexKey(key), 1);
            self->m_preferences->Save();
        }
        if (done)
            done(ok);
    });
}

void IndexedCredentialStore::Remove(const QString &key)
{
    // A key never stored needs no keychain.
    if (!mayHold(key))
        return;
    m_keychain->Remove(key);
    m_preferences->SetInt(IndexKey(key), 0);
    m_preferences->Save();
}

} // namespace platform
