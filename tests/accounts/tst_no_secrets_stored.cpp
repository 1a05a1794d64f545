// A remembered login followed by failed requests leaves the password and the token in no
// file and no log: not in the preferences, the error log, the debug log or the analytics file.
#include "ScriptedHttpServer.h"
#include "SessionFixture.h"
#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"
#include "platform/Analytics.h"

#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTest>

namespace {
// Each message that reaches capture(), as "category: text". The test joins the lines and searches
// them as the debug log.
QStringList g_log;
QtMessageHandler g_previous = nullptr;

// Keeps a copy and passes the message on to the handler installed before, so the test's normal
// output is not lost.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_log.append(QString::fromLatin1(context.category ? context.category : "") + QLatin1String(": ") + message);
    if (g_previous)
        g_previous(type, context, message);
}

// A file that cannot be opened reads as empty, and an empty text holds no secret. That is why the
// test first checks that each place has its expected content.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// One scenario is run from end to end, and only then are the places where text is left behind
// searched. Logging is opened up and captured first, then a login is remembered, two requests that
// carry the secrets fail, and a restart reads the secrets back.
class tst_NoSecretsStored : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Turns on debug output for the logging categories, so that messages which are normally
        // off are searched as well.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        g_previous = qInstallMessageHandler(capture);
    }

    // Takes capture() out again, so messages logged after the last test no longer reach g_log.
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }

    void rememberedLoginThenFailures()
    {
        // Both values are unusual enough that a match in a log cannot come from ordinary text.
        const QByteArray password = "pw-LEAK-91c2";
        const QByteArray token = "tok-LEAK-7f3a";
        ScriptedHttpServer srv;
        srv.on("POST", SessionFixture::LoginPath(), 200, SessionFixture::UserAnswer(QString::fromLatin1(token)));
        SessionFixture f(srv);
        f.start();
        QTRY_COMPARE(srv.requests("GET", SessionFixture::CampaignPath()).size(), 1);
        f.app()->pageManager->ShowPage(QStringLiteral("Login"), true);
        f.signIn("01711111111", QString::fromLatin1(password), true);
        QTRY_COMPARE(f.app()->pageManager->currentPage()->objectName(), QStringLiteral("Landing"));
        // Waits until the password really is in the credential store; the restart below depends on
        // it.
        QTRY_COMPARE(f.credentials.values.value("password").toLatin1(), password);

        // Failures carrying the secrets: a GET of the session (token header) and a refused login
        // (password body).
        int done = 0;
        auto *get = new EventDrivenHelper<bool>(f.auth()->baseURL, "/missing", f.app());
        get->OnGetRequestComplete += [&](const HttpResponse &) { ++done; };
        get->Get();
        QTRY_COMPARE(done, 1);
        // Proves that the token did go out with the failing request, so its logged headers had
        // something to hide.
        QCOMPARE(srv.requests("GET", "/api/missing").last().header("Authorization"), "bearer " + token);
        srv.on("POST", SessionFixture::LoginPath(), 401, R"({"errors":[]})");
        f.app()->pageManager->ShowPage(QStringLiteral("Login"), true);
        f.signIn("01711111111", QString::fromLatin1(password), true);
        QTRY_VERIFY(!f.app()->hub->loadingPanel->visible());

        f.restart(); // the next start reads both back
        QTRY_COMPARE(f.login()->login_password->text().toLatin1(), password);
        QTRY_COMPARE(srv.requests("GET", SessionFixture::CampaignPath()).size(), 2);
        // The files are read only after the app has stopped, so what it writes while closing is
        // included.
        f.stop();

        const QByteArray settings = readFile(f.settingsFile());
        const QByteArray errorLog = readFile(FilePaths::ErrorLogText);
        const QByteArray analytics = readFile(platform::DesktopAnalytics::EventsFile());
        const QByteArray debugLog = g_log.join('\n').toUtf8();
        // What is there to grep really is there.
        QVERIFY(settings.contains("01711111111") && settings.contains("rememberCredential"));
        // The redaction mark shows that the header was logged with its value replaced, and not
        // simply left out.
        QVERIFY(errorLog.contains("Http Headers:\nAuthorization : [redacted]"));
        QVERIFY(errorLog.contains("\"password\": \"[redacted]\""));
        QVERIFY(analytics.contains("fb_mobile_content_view"));
        QVERIFY(debugLog.contains("quellix.net"));

        // The label names the place in the failure message, since four texts are each searched for
        // two secrets.
        const struct
        {
            const char *what;
            QByteArray text;
        } places[] = {{"preferences", settings}, {"error log", errorLog}, {"analytics file", analytics}, {"debug log", debugLog}};
        for (const auto &place : places)
            for (const QByteArray &secret : {password, token})
                QVERIFY2(!place.text.contains(secret), qPrintable(QStringLiteral("%1 holds %2").arg(place.what, secret)));
    }
};

QTEST_GUILESS_MAIN(tst_NoSecretsStored)
#include "tst_no_secrets_stored.moc"
