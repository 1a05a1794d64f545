// The record layer: the read rule, request bodies and cache files, and the envelope.
#include "accounts/UserInfo.h"
#include "net/APIResponse.h"
#include "net/CacheFile.h"
#include "net/HttpResponseExtention.h"
#include "net/Records.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
struct Nested
{
    QString label;
    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("label", self.label);
    }
};

// Starts with non-default values so that "kept" is visible.
struct Sample
{
    QString name = QStringLiteral("keep");
    qint32 count = 7;
    bool flag = true;
    double ratio = 1.5;
    QDateTime when;
    std::vector<qint32> list{9};
    std::optional<Nested> nested;
    QString notSent = QStringLiteral("local"); // not declared: never read or written

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("name", self.name);
        field("count", self.count);
        field("flag", self.flag);
        field("ratio", self.ratio);
        field("when", self.when);
        field("list", self.list);
        field("nested", self.nested);
    }
};
} // namespace

class tst_Records : public QObject
{
    Q_OBJECT

private slots:
    void readRule_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected"); // the record afterwards, as compact JSON

        const QByteArray untouched = R"({"name":"keep","count":7,"flag":true,"ratio":1.5,"when":null,"list":[9],"nested":null})";
        QTest::newRow("nulls keep every field")
            << QByteArray(R"({"name":null,"count":null,"flag":null,"ratio":null,"when":null,"list":null,"nested":null})")
            << untouched;
        QTest::newRow("default values keep the field") << QByteArray(R"({"count":0,"flag":false,"ratio":0.0})") << untouched;
        QTest::newRow("wrong types are skipped")
            << QByteArray(R"({"name":5,"count":"x","flag":"yes","list":{},"when":"not a date","nested":[1]})") << untouched;
        QTest::newRow("out-of-range integer is skipped") << QByteArray(R"({"count":3000000000})") << untouched;
        QTest::newRow("unknown keys are ignored") << QByteArray(R"({"notSent":"server","extra":1})") << untouched;
        QTest::newRow("values replace; an empty text is a value")
            << QByteArray(R"({"name":"","count":-3,"ratio":2.25,"nested":{"label":"n"}})")
            << QByteArray(R"({"name":"","count":-3,"flag":true,"ratio":2.25,"when":null,"list":[9],"nested":{"label":"n"}})");
        QTest::newRow("list elements keep their zeros")
            << QByteArray(R"({"list":[0,1,0]})")
            << QByteArray(R"({"name":"keep","count":7,"flag":true,"ratio":1.5,"when":null,"list":[0,1,0],"nested":null})");
        QTest::newRow("an empty list replaces the list")
            << QByteArray(R"({"list":[]})")
            << QByteArray(R"({"name":"keep","count":7,"flag":true,"ratio":1.5,"when":null,"list":[],"nested":null})");
        QTest::newRow("dates are read and written without a zone")
            << QByteArray(R"({"when":"1990-05-17T00:00:00"})")
            << QByteArray(R"({"name":"keep","count":7,"flag":true,"ratio":1.5,"when":"1990-05-17T00:00:00","list":[9],"nested":null})");
        QTest::newRow("a zone sent by the server is dropped")
            << QByteArray(R"({"when":"1990-05-17T08:30:00Z"})")
            << QByteArray(R"({"name":"keep","count":7,"flag":true,"ratio":1.5,"when":"1990-05-17T08:30:00","list":[9],"nested":null})");
    }

    void readRule()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        auto read = HttpResponseExtention::ReadAsObject<Sample>(input);
        QVERIFY(read);
        QCOMPARE(QByteArray::fromStdString(Records::ToCompactJson(*read)), expected);
        QCOMPARE(read->notSent, QStringLiteral("local"));
    }

    void requestBodyIsIndentedInDeclaredOrderWithNulls()
    {
        Sample s;
        s.name = QString();
        s.when = QDateTime(QDate(1990, 5, 17), QTime(0, 0));
        QCOMPARE(QString::fromStdString(Records::ToIndentedJson(s)),
                 QStringLiteral("{\n  \"name\": null,\n  \"count\": 7,\n  \"flag\": true,\n  \"ratio\": 1.5,\n"
                                "  \"when\": \"1990-05-17T00:00:00\",\n  \"list\": [\n    9\n  ],\n  \"nested\": null\n}"));
    }

    void cacheFileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("users.json");
        std::vector<User> users(2);
        users[0].id = "u1";
        users[0].points = 120;
        users[0].isReferralCodeUsed = true;
        users[1].fullName = QString::fromUtf8("Rahim Uddin \xe0\xa6\x85");
        QVERIFY(CacheFile::Write(path, Records::ToJson(users)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(!text.contains('\n') && !text.contains(": ")); // compact
        auto cached = CacheFile::Read(path);
        QVERIFY(cached);
        std::vector<User> back;
        QVERIFY(Records::Read(*cached, back));
        QCOMPARE(back.size(), size_t(2));
        QCOMPARE(back[0].id, QStringLiteral("u1"));
        QCOMPARE(back[0].points, 120);
        QVERIFY(back[0].isReferralCodeUsed);
        QCOMPARE(back[1].fullName, users[1].fullName);
    }

    void envelope_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<QString>("firstError");

        QTest::newRow("empty body (no answer)") << QByteArray() << false << false << "";
        QTest::newRow("not JSON") << QByteArray("<html>oops</html>") << false << false << "";
        QTest::newRow("not an object") << QByteArray("[1,2]") << false << false << "";
        QTest::newRow("no data") << QByteArray(R"({"status":"OK","statusCode":200})") << true << false << "";
        QTest::newRow("null data") << QByteArray(R"({"data":null,"errors":null})") << true << false << "";
        QTest::newRow("data") << QByteArray(R"({"data":{"isCampaignActive":true,"campaignName":"Spring"}})") << true << true << "";
        QTest::newRow("first text of the first error")
            << QByteArray(R"({"errors":[{"propertyName":"password","errorList":["Wrong password","x"]},{"errorList":["y"]}]})")
            << true << false << "Wrong password";
        QTest::newRow("an error without texts") << QByteArray(R"({"errors":[{"propertyName":"p","errorList":[]}]})")
                                                 << true << false << "";
    }

    void envelope()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, parsed);
        QFETCH(bool, hasData);
        QFETCH(QString, firstError);
        auto envelope = HttpResponseExtention::ReadAsObject<APIResponse<Campaign>>(body);
        QCOMPARE(bool(envelope), parsed);
        if (!envelope)
            return;
        QCOMPARE(envelope->data.has_value(), hasData);
        if (hasData) {
            QVERIFY(envelope->data->isCampaignActive);
            QCOMPARE(envelope->data->campaignName, QStringLiteral("Spring"));
        }
        QCOMPARE(envelope->FirstError(), firstError);
    }
};

QTEST_GUILESS_MAIN(tst_Records)
#include "tst_records.moc"
