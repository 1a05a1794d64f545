// The credential store against a real Secret Service: gnome-keyring, unlocked, in a private
// D-Bus session with its own folders. The binary re-runs itself inside that session.
#include "ScriptedHttpServer.h"
#include "SessionFixture.h"
#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "app/PageManager.h"
#include "platform/CredentialStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// Exercises the keychain store directly and through a remembered login, inside a throwaway desktop
// session. The first run of main finds this variable unset, prepares a temporary folder, stores
// its path here and replaces itself with dbus-run-session, which starts the keyring daemon and
// then this binary again. That second run finds the variable set, runs the tests and removes the
// folder. Without the tools, or when the exec fails, the variable is unset and the tests are
// skipped.
const char *SessionVar = "QUELLIX_KEYRING_SESSION";

} // namespace

// The store answers through callbacks, so the tests set a flag in the lambda and let the event
// loop run until it turns true. The waits on the keychain allow 20 s instead of Qt's default of 5
// s.
class tst_KeychainStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the test functions as well, so none of them runs against
        // the user's own keyring.
        if (!qEnvironmentVariableIsSet(SessionVar))
            QSKIP("dbus-run-session or gnome-keyring-daemon is not installed: no Secret Service to test against");
        QStandardPaths::setTestModeEnabled(true);
    }

    void writeReadOverwrite()
    {
        platform::KeychainCredentialStore store(QStringLiteral("Tovira Quellix Test"));
        // Two flags, because a refused write also answers: written ends the wait, and ok then
        // tells a refusal from a timeout.
        bool written = false, ok = false;
        store.Write("bearerToken", "tok-keyring-1", [&](bool success) { written = true; ok = success; });
        QTRY_VERIFY_WITH_TIMEOUT(written, 20000);
        QVERIFY2(ok, "the Secret Service refused the write");

        // Another store object (as after a restart) reads what the first wrote.
        platform::KeychainCredentialStore again(QStringLiteral("Tovira Quellix Test"));
        bool answered = false;
        std::optional<QString> value;
        again.Read("bearerToken", [&](std::optional<QString> v) { value = v; answered = true; });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
        QCOMPARE(value, std::optional<QString>(QStringLiteral("tok-keyring-1")));

        written = false;
        again.Write("bearerToken", "tok-keyring-2", [&](bool) { written = true; });
        QTRY_VERIFY_WITH_TIMEOUT(written, 20000);
        answered = false;
        // This object wrote tok-keyring-1 itself; getting tok-keyring-2 shows that it asks the
        // service rather than remembering its own value.
        store.Read("bearerToken", [&](std::optional<QString> v) { value = v; answered = true; });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
        QCOMPARE(value, std::optional<QString>(QStringLiteral("tok-keyring-2")));

        answered = false;
        // Filled beforehand, so that an empty value at the end can only come from the callback.
        value = QStringLiteral("x");
        store.Read("nothing-stored-here", [&](std::optional<QString> v) { value = v; answered = true; });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
        QVERIFY(!value);
    }

    // The user's view: signed in with remember-me, the next start fills in the password kept by
    // the keychain, and ends the session left open by the last run: its token is revoked on the
    // server and leaves the keychain.
    void rememberedLoginThroughTheKeychain()
    {
        ScriptedHttpServer srv;
        srv.on("POST", SessionFixture::LoginPath(), 200, SessionFixture::UserAnswer("tok-keyring-login"));
        // Created outside the fixture and before it, so the same store serves both starts and
        // outlives the fixture that points to it.
        platform::KeychainCredentialStore keychain(QStringLiteral("Tovira Quellix Login Test"));
        SessionFixture f(srv);
        f.store = &keychain;
        f.start();
        // The campaign check waits for the stored token, so its request shows that the start has
        // finished with the keychain before the sign-in begins.
        QTRY_COMPARE_WITH_TIMEOUT(srv.requests("GET", SessionFixture::CampaignPath()).size(), 1, 20000);
        f.signIn("01711111111", "keyring-pw", true);
        QTRY_COMPARE(f.app()->pageManager->currentPage()->objectName(), QStringLiteral("Landing"));

        f.restart();
        QTRY_COMPARE_WITH_TIMEOUT(f.login()->login_password->text(), QStringLiteral("keyring-pw"), 20000);
        QCOMPARE(f.login()->login_phoneNumber->text(), QStringLiteral("01711111111"));
        QTRY_COMPARE_WITH_TIMEOUT(srv.requests("POST", SessionFixture::SignOutPath()).size(), 1, 20000);
        QCOMPARE(srv.requests("POST", SessionFixture::SignOutPath()).last().header("Authorization"),
                 QByteArray("bearer tok-keyring-login"));
        QVERIFY(f.auth()->bearerToken().isEmpty());
        // Turns the callback into a plain result by running events until the answer is in.
        const auto stillHeld = [&keychain] {
            bool answered = false;
            std::optional<QString> token;
            keychain.Read("bearerToken", [&](std::optional<QString> v) { token = v; answered = true; });
            while (!answered)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            return token.has_value();
        };
        // The macro evaluates the expression again on each try, so each poll makes a fresh read
        // until the removal has reached the keychain.
        QTRY_VERIFY_WITH_TIMEOUT(!stillHeld(), 20000);
    }
};

int main(int argc, char **argv)
{
    if (!std::getenv(SessionVar)) {
        const bool haveTools = QStandardPaths::findExecutable("dbus-run-session").size() > 0
            && QStandardPaths::findExecutable("gnome-keyring-daemon").size() > 0;
        // A writable array, since mkdtemp replaces the X's in place with the name it created.
        char folder[] = "/tmp/quellix-keyring-XXXXXX";
        if (haveTools && mkdtemp(folder)) {
            const std::string base = folder;
            for (const char *sub : {"/data", "/config", "/cache", "/run"})
                QDir().mkpath(QString::fromStdString(base + sub));
            ::chmod((base + "/run").c_str(), 0700);
            // An empty, unlocked "login" keyring as the default collection: creating one would
            // need a password prompt, which has no display here.
            QDir().mkpath(QString::fromStdString(base + "/data/keyrings"));
            QFile keyring(QString::fromStdString(base + "/data/keyrings/login.keyring"));
            if (keyring.open(QIODevice::WriteOnly))
                keyring.write("[keyring]\ndisplay-name=login\nctime=0\nmtime=0\nlock-on-idle=false\nlock-after=false\n");
            // Closed explicitly: execvp replaces the process without running destructors, so data
            // still buffered in the QFile would be lost.
            keyring.close();
            // Names the default collection by its file name without the ending: "login" means
            // login.keyring.
            QFile defaultName(QString::fromStdString(base + "/data/keyrings/default"));
            if (defaultName.open(QIODevice::WriteOnly))
                defaultName.write("login");
            defaultName.close();
            // The daemon keeps its keyring and sockets in this folder, never in the user's.
            setenv(SessionVar, folder, 1);
            setenv("XDG_DATA_HOME", (base + "/data").c_str(), 1);
            setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);
            setenv("XDG_CACHE_HOME", (base + "/cache").c_str(), 1);
            setenv("XDG_RUNTIME_DIR", (base + "/run").c_str(), 1);
            // dbus-run-session gives its child the address of the private bus; the inherited one
            // would lead to the user's.
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
            char self[4096];
            // readlink adds no terminator, so one byte is held back: at most 4095 are read and the
            // zero fits at index 4095. On failure n is -1, the zero goes to index 0 and argv[0] is
            // used below.
            const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
            self[n > 0 ? n : 0] = '\0';
            // With sh -c, the first word after the script becomes $0 and the rest $@, so the final
            // exec starts this binary with its original arguments. The daemon takes the unlock
            // password from the pipe, which avoids a prompt.
            std::vector<char *> args = {const_cast<char *>("dbus-run-session"), const_cast<char *>("--"),
                                        const_cast<char *>("sh"), const_cast<char *>("-c"),
                                        const_cast<char *>("echo -n '' | gnome-keyring-daemon --unlock --components=secrets "
                                                           ">/dev/null; exec \"$0\" \"$@\""),
                                        n > 0 ? self : argv[0]};
            for (int i = 1; i < argc; ++i)
                args.push_back(argv[i]);
            // execvp finds the end of the arguments by this null pointer.
            args.push_back(nullptr);
            execvp("dbus-run-session", args.data());
            unsetenv(SessionVar); // exec failed: run without a Secret Service, and skip
        }
    }
    QCoreApplication app(argc, argv);
    tst_KeychainStore test;
    const int result = QTest::qExec(&test, argc, argv);
    // The prefix check limits the recursive removal to folders named by the template above,
    // whatever else the variable may hold.
    if (const char *folder = std::getenv(SessionVar); folder && QString(folder).startsWith("/tmp/quellix-keyring-"))
        QDir(QString::fromLocal8Bit(folder)).removeRecursively();
    // Kept from before the removal, so the exit code reports the tests.
    return result;
}

#include "tst_keychain_store.moc"
