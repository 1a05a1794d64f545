// The keychain is opened only for keys it may hold: a first start asks it nothing, a stored
// key (or an install from before the index) is read from it.
#include "platform/IndexedCredentialStore.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The keychain's stand-in: counts what it is asked, and can refuse to store.
class CountingStore : public platform::MemoryCredentialStore
{
public:
    void Read(const QString &key, ReadDone done) override
    {
        // Counted before the lookup, so a read that finds nothing counts as well.
        ++reads;
        MemoryCredentialStore::Read(key, std::move(done));
    }
    void Write(const QString &key, const QString &value, WriteDone done = {}) override
    {
        // A refusal keeps nothing and answers false from the event loop, after Write has returned.
        // An empty done is allowed.
        if (refuse) {
            QTimer::singleShot(0, this, [done] { if (done) done(false); });
            return;
        }
        MemoryCredentialStore::Write(key, value, std::move(done));
    }
    int reads = 0;
    bool refuse = false;
};

// Turns the callback into a return value by running the event loop for up to two seconds. No
// stored value and no answer both give nullopt; only the warning tells them apart.
std::optional<QString> readNow(platform::CredentialStore &store, const QString &key)
{
    std::optional<QString> value;
    bool answered = false;
    store.Read(key, [&](std::optional<QString> v) { value = v, answered = true; });
    if (!QTest::qWaitFor([&] { return answered; }, 2000))
        qWarning("no answer");
    return value;
}

} // namespace

class TestCredentialIndex : public QObject
{
    Q_OBJECT

private slots:
    void readsTheKeychainOnlyForKeysItMayHold_data()
    {
        QTest::addColumn<QString>("preferenceKey"); // present before the start; empty: none
        QTest::addColumn<bool>("asksKeychain");
        QTest::newRow("first start") << QString() << false;
        QTest::newRow("install from before the index") << QStringLiteral("rememberCredential") << true;
        QTest::newRow("unrelated preference") << QStringLiteral("selectedShade") << false;
        QTest::newRow("indexed") << platform::IndexedCredentialStore::IndexKey("password") << true;
    }
    void readsTheKeychainOnlyForKeysItMayHold()
    {
        QFETCH(QString, preferenceKey);
        QFETCH(bool, asksKeychain);
        CountingStore keychain;
        // The keychain holds the password in every row, so an empty result means it was not asked,
        // not that it had nothing.
        keychain.values.insert(QStringLiteral("password"), QStringLiteral("s3cret"));
        platform::MemoryPreferences preferences;
        if (!preferenceKey.isEmpty())
            preferences.SetInt(preferenceKey, 1);
        // The listed preference marks an install from before the index: with rememberCredential
        // set, the keychain is read although the key has no index entry. selectedShade is not
        // listed and so changes nothing.
        platform::IndexedCredentialStore store(&keychain, &preferences, {QStringLiteral("rememberCredential")});

        const std::optional<QString> value = readNow(store, QStringLiteral("password"));
        QCOMPARE(keychain.reads, asksKeychain ? 1 : 0);
        QCOMPARE(value, asksKeychain ? std::optional<QString>(QStringLiteral("s3cret")) : std::nullopt);
    }

    // What is stored is found at the next start; what the keychain refused is not looked for.
    void writesIndexWhatTheKeychainKept()
    {
        platform::MemoryPreferences preferences;
        CountingStore keychain;
        {
            // The inner scope ends this store before the next one is made, so only the keychain
            // and the preferences carry over. With no older preferences listed, the index alone
            // decides what is read later.
            platform::IndexedCredentialStore store(&keychain, &preferences, {});
            bool stored = false;
            store.Write(QStringLiteral("bearerToken"), QStringLiteral("t0ken"), [&](bool ok) { stored = ok; });
            QTRY_VERIFY(stored);
            keychain.refuse = true;
            // Optional, to tell "not answered yet" from an answer of false.
            std::optional<bool> refused;
            store.Write(QStringLiteral("password"), QStringLiteral("pw"), [&](bool ok) { refused = ok; });
            QTRY_VERIFY(refused.has_value());
            QVERIFY(!*refused);
        }
        // The index lives in the ordinary preferences, so the token's text must not appear there.
        for (const QString &key : {QStringLiteral("bearerToken"), QStringLiteral("password")})
            QVERIFY(!preferences.GetString(platform::IndexedCredentialStore::IndexKey(key)).contains("t0ken"));

        platform::IndexedCredentialStore nextStart(&keychain, &preferences, {});
        QCOMPARE(readNow(nextStart, QStringLiteral("bearerToken")), std::optional<QString>(QStringLiteral("t0ken")));
        // One read for the token, which was indexed when its write succeeded.
        QCOMPARE(keychain.reads, 1);
        QCOMPARE(readNow(nextStart, QStringLiteral("password")), std::nullopt);
        // Still 1: the refused password left no index entry, so the second lookup was answered
        // without opening the keychain.
        QCOMPARE(keychain.reads, 1);
    }
};

QTEST_MAIN(TestCredentialIndex)
#include "tst_credentialindex.moc"
