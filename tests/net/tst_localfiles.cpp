// The table of local files, the error log and the cache-first rule, on real files.
#include "net/CacheFile.h"
#include "net/ErrorLogger.h"
#include "net/FilePaths.h"
#include "location/ValueData.h"
#include "platform/AppConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// An absent file and an empty one both come back as empty bytes, so a comparison with non-empty
// text also proves that the file exists.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Creates the parent folders first, because opening a file for writing does not create them.
// QVERIFY returns from this helper alone: a failed open marks the test as failed, but the calling
// test runs on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

// Qt Test runs the private slots as tests and calls init before each test and each data row. The
// path table is static state shared by them all, so init points it at a new temporary folder every
// time and no test sees files left by another.
class TestLocalFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

private slots:
    void init()
    {
        // The new folder is made before the assignment destroys the previous QTemporaryDir, which
        // deletes its folder and contents.
        dir = std::make_unique<QTemporaryDir>();
        FilePaths::Init(dir->path());
    }

    // The comparisons are case-sensitive, and file names do not always follow the member names:
    // ToviraComplainTypesJSON ends in complaintTypes.json.
    void paths()
    {
        const QString base = dir->path();
        QCOMPARE(FilePaths::basePath, base);
        QCOMPARE(FilePaths::leadFolder, base + "/Services");
        QCOMPARE(FilePaths::Ads, base + "/ads");
        QCOMPARE(FilePaths::ErrorLogText, base + "/Developer/errorLog.txt");
        QCOMPARE(FilePaths::ToviraColorCodesJSON, base + "/Data/ColorCodes.json");
        QCOMPARE(FilePaths::ToviraDistrictThanaJSON, base + "/Data/DistrictThanaMap.json");
        QCOMPARE(FilePaths::ToviraDistrictDivisionJSON, base + "/Data/DistrictDivisionMap.json");
        QCOMPARE(FilePaths::ToviraComplainTypesJSON, base + "/Data/complaintTypes.json");
        QCOMPARE(FilePaths::ToviraPaintCalculatorSurfaceTypesJSON, base + "/Data/surfaceTypes.json");
        QCOMPARE(FilePaths::ToviraPaintCalculatorPackageTypesJSON, base + "/Data/packageTypes.json");
        QCOMPARE(FilePaths::ToviraPaintCalculatorSurfaceConditionJSON, base + "/Data/surfaceConditions.json");
    }

    void errorLogEntries()
    {
        ErrorLogModel entry;
        entry.ErrorDetails = "\nEndPoint: /api/divisions\nHTTP VERB: GET\nError Code: NotFound\n";
        // A fixed time makes the text predictable and shows the zero padding: 9, 5, 7 becomes
        // 09:05:07. The details begin with their own line break, hence the empty line after API.
        QCOMPARE(entry.ToString(QDateTime(QDate(2026, 12, 23), QTime(9, 5, 7))),
                 QStringLiteral("\n\n2026-12-23 09:05:07\nAPI\n\nEndPoint: /api/divisions\nHTTP VERB: GET\n"
                                "Error Code: NotFound\n"));

        ErrorLogger logger;
        logger.Start();
        QCOMPARE(ErrorLogger::Instance, &logger);
        // Start alone leaves the disk untouched; the folder appears with the first logged entry.
        QVERIFY(!QFileInfo::exists(FilePaths::DevData));
        ErrorLogModel second = entry;
        second.ErrorDetails.replace("divisions", "districts");
        logger.LogError(entry);
        logger.LogError(second);
        // An entry holds eight line breaks, so two entries split into 17 pieces, the last one
        // empty. The second entry starts at index 8, which puts its EndPoint line at 8 + 5 = 13.
        const QStringList lines = QString::fromUtf8(readAll(FilePaths::ErrorLogText)).split('\n');
        // Each entry: two empty lines, time, type, then the details' own lines.
        QCOMPARE(lines.size(), 1 + 2 * 8);
        QCOMPARE(lines[0], QString());
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[3], QStringLiteral("API"));
        QCOMPARE(lines[5], QStringLiteral("EndPoint: /api/divisions"));
        QCOMPARE(lines[13], QStringLiteral("EndPoint: /api/districts"));

        // The folder deleted while running: the next entry makes it again.
        QVERIFY(QDir(FilePaths::DevData).removeRecursively());
        logger.LogError(entry);
        QVERIFY(readAll(FilePaths::ErrorLogText).startsWith("\n\n"));
        // The count is case-sensitive, so "/api/" in the details does not match. One hit means the
        // recreated log holds just the new entry.
        QCOMPARE(QString::fromUtf8(readAll(FilePaths::ErrorLogText)).count("API"), 1);
    }

    void failedLogWriteIsQuiet()
    {
        // Start is not called here: LogError works on the object directly.
        ErrorLogger logger;
        // A file where the folder should be: neither the folder nor the log can be made.
        writeAll(FilePaths::DevData, "not a folder");
        // An announced message that never arrives fails the test, so both warnings are required,
        // not merely tolerated.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot create"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("entry lost"));
        logger.LogError(ErrorLogModel{});
        QCOMPARE(readAll(FilePaths::DevData), QByteArray("not a folder"));
    }

    void cacheLoad_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<QByteArray>("used");
        QTest::newRow("missing") << QByteArray() << false << QByteArray();
        QTest::newRow("null") << QByteArray("null") << false << QByteArray();
        QTest::newRow("corrupt") << QByteArray("[{\"id\":1,\"val") << false << QByteArray();
        // An empty list is a valid cached answer and must not trigger a fetch, unlike the null row
        // above, which parses but counts as missing.
        QTest::newRow("empty list") << QByteArray("[]") << true << QByteArray("[]");
        QTest::newRow("list") << QByteArray("[{\"id\":1,\"value\":\"Dhaka\"}]") << true
                              << QByteArray("[{\"id\":1,\"value\":\"Dhaka\"}]");
    }
    void cacheLoad()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, fromFile);
        if (!file.isEmpty())
            writeAll(FilePaths::ToviraDivisionJSON, file);
        // Only a file that exists but cannot be used is warned about; a missing one is the normal
        // first run and stays silent.
        if (!file.isEmpty() && !fromFile)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable"));
        QByteArray used;
        int fetches = 0;
        // Exactly one of the two callbacks runs, and the result tells which: true for the cached
        // value, false for the fetch. dump() writes compact text, so it can be compared byte for
        // byte with the row.
        const bool loaded = CacheFile::Load(
            FilePaths::ToviraDivisionJSON, [&](const CacheFile::json &j) { used = QByteArray::fromStdString(j.dump()); },
            [&] { ++fetches; });
        QCOMPARE(loaded, fromFile);
        QTEST(used, "used");
        QCOMPARE(fetches, fromFile ? 0 : 1);
    }

    // A cached list of the wrong shape counts as missing: it is asked for again, never shown.
    void cacheRecord_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file
        QTest::addColumn<int>("entries");     // -1: nothing read
        QTest::newRow("missing") << QByteArray() << -1;
        QTest::newRow("list") << QByteArray(R"([{"value":2,"text":"Khulna"},{"value":1,"text":"Dhaka"}])") << 2;
        // Zero entries and nothing read are different results: this row yields a list of size 0,
        // while -1 stands for an empty optional.
        QTest::newRow("empty list") << QByteArray("[]") << 0;
        QTest::newRow("null") << QByteArray("null") << -1;
        QTest::newRow("half written") << QByteArray("[{\"value\":2,\"text\":\"Khu") << -1;
        QTest::newRow("a blank entry is left out") << QByteArray(R"([{"value":2,"text":"Khulna"},{}])") << 1;
        // Blank entries are dropped, but when none remain the whole file is refused instead of
        // passing as an empty list.
        QTest::newRow("only blank entries") << QByteArray(R"([{},{}])") << -1;
        QTest::newRow("wrong types") << QByteArray(R"([{"value":"x","text":5}])") << -1;
        QTest::newRow("an object") << QByteArray(R"({"value":2,"text":"Khulna"})") << -1;
        QTest::newRow("nested too deep") << QByteArray(100000, '[') << -1;
    }
    void cacheRecord()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, entries);
        if (!file.isEmpty()) {
            writeAll(FilePaths::ToviraDivisionJSON, file);
            if (entries < 0)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("wrong shape"));
        }
        const auto read = CacheFile::ReadRecord<std::vector<ValueData>>(FilePaths::ToviraDivisionJSON);
        // Checked before the size, since an empty optional has no list to measure.
        QCOMPARE(read.has_value(), entries >= 0);
        if (read)
            QCOMPARE(int(read->size()), entries);
    }

    // A configuration file nested thousands deep is refused at start, not a crash.
    void deepConfigurationIsRefused()
    {
        const QString path = dir->filePath("deep.json");
        // The brackets balance, so the text is well-formed JSON and depth is the only ground for
        // refusing it.
        writeAll(path, "{\"a\":" + QByteArray(8000, '[') + QByteArray(8000, ']') + "}");
        QString error;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nests too deep"));
        const AppConfig config = AppConfig::Load(path, &error);
        QVERIFY(error.contains("deep.json"));
        // The built-in configuration stands instead.
        QVERIFY(config.section("AuthenticationManager").contains("baseURL"));
    }

    void cacheWrite()
    {
        // The ids run 2, 1 so that any sorting on the way to disk would show.
        const CacheFile::json list = CacheFile::json::parse(R"([{"id":2,"value":"Khulna"},{"id":1,"value":"Dhaka"}])");
        // The location writers do not make the "Data" folder: nothing is stored.
        QVERIFY(!CacheFile::Write(FilePaths::ToviraDivisionJSON, list));
        QVERIFY(!QFileInfo::exists(FilePaths::ToviraDivisionJSON));
        // The catalogue's writer does; then others store too, compact and in order.
        QVERIFY(CacheFile::Write(FilePaths::ToviraColorCodesJSON, CacheFile::json::array(), true));
        // The same call failed above; it succeeds now because the previous write, with true as its
        // third argument, created the folder.
        QVERIFY(CacheFile::Write(FilePaths::ToviraDivisionJSON, list));
        QCOMPARE(readAll(FilePaths::ToviraDivisionJSON),
                 QByteArray(R"([{"id":2,"value":"Khulna"},{"id":1,"value":"Dhaka"}])"));
        // Replacing leaves no temporary files behind.
        QVERIFY(CacheFile::Write(FilePaths::ToviraDivisionJSON, CacheFile::json::array()));
        QCOMPARE(readAll(FilePaths::ToviraDivisionJSON), QByteArray("[]"));
        // The two files are the colour codes and the divisions; a leftover temporary file would
        // raise the count.
        QCOMPARE(QDir(FilePaths::OfflineData).entryList(QDir::Files).size(), 2);
    }

    void failedCacheWriteKeepsGoing()
    {
        // A folder in the file's place cannot be replaced: the write fails and says so in the log.
        QDir().mkpath(FilePaths::ToviraThanaJSON);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write"));
        // mkpath also made the parent folders, so the failure comes from the blocking folder and
        // not from a missing "Data".
        QVERIFY(!CacheFile::Write(FilePaths::ToviraThanaJSON, CacheFile::json::array()));
        QVERIFY(QFileInfo(FilePaths::ToviraThanaJSON).isDir());
    }
};

// Runs the tests under a QCoreApplication, without a display. The .moc include below is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestLocalFiles)
#include "tst_localfiles.moc"
