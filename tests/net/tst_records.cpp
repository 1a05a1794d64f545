// The record layer: the read rule, request bodies and cache files, and the envelope.
#include "accounts/UserInfo.h"
#include "location/ValueData.h"
#include "net/APIResponse.h"
#include "net/CacheFile.h"
#include "net/HttpResponseExtention.h"
#include "net/ReadData.h"
#include "net/Records.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// The sub-record of Sample. Its one text field lets a row put a wrong type one level down.
struct Nested
{
    QString label;
    // Self is deduced, so the same list can serve a const record being written and a mutable one
    // being read.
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
    float price = 2.5f;
    QDateTime when;
    // Braces make this a list with the single element 9, not nine zeros.
    std::vector<qint32> list{9};
    std::optional<Nested> nested;
    QString notSent = QStringLiteral("local"); // not declared: never read or written

    // The order of these calls is the order of the keys in the written JSON. The expected texts in
    // readRule_data and in the request body test are compared byte for byte, so moving a line here
    // breaks them.
    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("name", self.name);
        field("count", self.count);
        field("flag", self.flag);
        field("ratio", self.ratio);
        field("price", self.price);
        field("when", self.when);
        field("list", self.list);
        field("nested", self.nested);
    }
};

// A choice-list entry that needs its id and a text.
struct Entry
{
    qint32 id = 0;
    QString text;
    QString note;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        // Required asks that the key is there and not null. The value itself is free: the rows
        // below accept an id of 0, though a plain number field treats 0 as nothing sent.
        field("id", self.id, Records::Required);
        // Stricter than Required: an empty text refuses the entry as well.
        field("text", self.text, Records::NonEmpty);
        // Without a flag the field may be missing or null and the entry is still read.
        field("note", self.note);
    }
};

// Wraps inner in depth lists: nested(2) gives [[1]]. The innermost value adds no level, so depth
// is exactly the number of open brackets.
QByteArray nested(int depth, const QByteArray &inner = "1")
{
    return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
}
} // namespace

// QTest runs each private slot as a test. A slot with the suffix _data fills the table first, and
// its partner then runs once per row.
class tst_Records : public QObject
{
    Q_OBJECT

private slots:
    void readRule_data()
    {
        QTest::addColumn<QByteArray>("input");
        // The expected text doubles as the verdict: readRule takes an empty one to mean that the
        // read must fail.
        QTest::addColumn<QByteArray>("expected"); // the record afterwards as compact JSON; empty: unread

        // What a default-constructed Sample writes. The fractions 1.5 and 2.5 are exact in binary,
        // so the float prints without stray digits.
        const QByteArray untouched =
            R"({"name":"keep","count":7,"flag":true,"ratio":1.5,"price":2.5,"when":null,"list":[9],"nested":null})";
        const QByteArray unread;
        QTest::newRow("nulls keep every field")
            << QByteArray(R"({"name":null,"count":null,"flag":null,"ratio":null,"price":null,"when":null,"list":null,"nested":null})")
            << untouched;
        // A 0, 0.0 or false in a record field counts as not sent: count stays 7 and flag stays
        // true. An answer therefore can't reset such a field to its default.
        QTest::newRow("default values keep the field") << QByteArray(R"({"count":0,"flag":false,"ratio":0.0,"price":0})") << untouched;
        QTest::newRow("unknown keys are ignored") << QByteArray(R"({"notSent":"server","extra":1})") << untouched;
        // Text differs from numbers here: "" replaces "keep". The fields left out, such as flag
        // and price, stay as they were.
        QTest::newRow("values replace; an empty text is a value")
            << QByteArray(R"({"name":"","count":-3,"ratio":2.25,"nested":{"label":"n"}})")
            << QByteArray(R"({"name":"","count":-3,"flag":true,"ratio":2.25,"price":2.5,"when":null,"list":[9],"nested":{"label":"n"}})");
        QTest::newRow("an integral float is an integer")
            << QByteArray(R"({"count":3.0})")
            << QByteArray(R"({"name":"keep","count":3,"flag":true,"ratio":1.5,"price":2.5,"when":null,"list":[9],"nested":null})");
        // The rule about default values holds for record fields, not for list elements, so both
        // zeros survive.
        QTest::newRow("list elements keep their zeros")
            << QByteArray(R"({"list":[0,1,0]})")
            << QByteArray(R"({"name":"keep","count":7,"flag":true,"ratio":1.5,"price":2.5,"when":null,"list":[0,1,0],"nested":null})");
        // An empty list is a value, unlike null, which leaves the 9 in place.
        QTest::newRow("an empty list replaces the list")
            << QByteArray(R"({"list":[]})")
            << QByteArray(R"({"name":"keep","count":7,"flag":true,"ratio":1.5,"price":2.5,"when":null,"list":[],"nested":null})");
        QTest::newRow("dates are read and written without a zone")
            << QByteArray(R"({"when":"1990-05-17T00:00:00"})")
            << QByteArray(R"({"name":"keep","count":7,"flag":true,"ratio":1.5,"price":2.5,"when":"1990-05-17T00:00:00","list":[9],"nested":null})");
        // The clock time is taken as written, 08:30 in and 08:30 out. Converting it to local time
        // would make the result depend on the machine.
        QTest::newRow("a zone sent by the server is dropped")
            << QByteArray(R"({"when":"1990-05-17T08:30:00Z"})")
            << QByteArray(R"({"name":"keep","count":7,"flag":true,"ratio":1.5,"price":2.5,"when":"1990-05-17T08:30:00","list":[9],"nested":null})");

        // A list keeps its readable entries.
        QTest::newRow("a bad list entry is left out")
            << QByteArray(R"({"list":[1,"x",3,null]})")
            << QByteArray(R"({"name":"keep","count":7,"flag":true,"ratio":1.5,"price":2.5,"when":null,"list":[1,3],"nested":null})");

        // Anything else of the wrong shape refuses the whole record, however good the rest is.
        const QByteArray good = R"("name":"fine","count":2,)";
        // Here and in the next row the key is already in good with a fine value. The later, wrong
        // value has to be the one that counts, or the record would be read.
        QTest::newRow("number for a text") << "{" + good + R"("name":5})" << unread;
        QTest::newRow("text for a number") << "{" + good + R"("count":"x"})" << unread;
        QTest::newRow("text for a boolean") << "{" + good + R"("flag":"yes"})" << unread;
        QTest::newRow("object for a list") << "{" + good + R"("list":{}})" << unread;
        QTest::newRow("not a date") << "{" + good + R"("when":"not a date"})" << unread;
        QTest::newRow("list for a record") << "{" + good + R"("nested":[1]})" << unread;
        QTest::newRow("wrong type inside a nested record") << "{" + good + R"("nested":{"label":7}})" << unread;
        // Leaving out bad entries has a limit: if entries were sent and none can be read, the list
        // is refused, and the record with it. Compare [1,"x",3,null] above, which gives [1,3].
        QTest::newRow("no list entry readable") << "{" + good + R"("list":["x",null]})" << unread;
        // The largest qint32 is 2147483647. The value must be refused, not wrapped to a negative
        // count.
        QTest::newRow("integer out of range") << "{" + good + R"("count":3000000000})" << unread;
        QTest::newRow("fraction for an integer") << "{" + good + R"("count":3.5})" << unread;
        // 1e39 fits a double but not a float, whose largest value is about 3.4e38. The range has
        // to be checked against the type of the field, not just while parsing.
        QTest::newRow("float out of range (1e39)") << "{" + good + R"("price":1e39})" << unread;
        QTest::newRow("infinite double (1e400)") << "{" + good + R"("ratio":1e400})" << unread;
        QTest::newRow("a list, not a record") << QByteArray(R"([{"name":"x"}])") << unread;
        QTest::newRow("null document") << QByteArray("null") << unread;
        QTest::newRow("truncated") << QByteArray(R"({"name":"x")") << unread;
        // The object is complete before the x, so the reader has to insist on reaching the end of
        // the text.
        QTest::newRow("trailing garbage") << QByteArray(R"({"name":"x"} x)") << unread;
    }

    void readRule()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        auto read = HttpResponseExtention::ReadAsObject<Sample>(input);
        QCOMPARE(bool(read), !expected.isEmpty());
        if (!read)
            return;
        // Writing the whole record back checks all declared fields at once, including those the
        // input should have left alone.
        QCOMPARE(QByteArray::fromStdString(Records::ToCompactJson(*read)), expected);
        // Also holds for the row that sends a notSent key: an undeclared member can't be set from
        // outside.
        QCOMPARE(read->notSent, QStringLiteral("local"));
    }

    // An unread record leaves the target as it was, even when some fields came before the fault.
    void unreadRecordLeavesTargetAlone()
    {
        Sample s;
        s.name = "mine";
        // name comes before count both in this text and in Sample::fields. A reader that stored
        // fields straight into the target would have written "theirs" before count failed.
        const auto j = Records::Parse(QByteArray(R"({"name":"theirs","count":"x"})"));
        // The text is valid JSON, so parsing must succeed. The refusal has to come from Read,
        // which alone knows the field types.
        QVERIFY(j);
        QVERIFY(!Records::Read(*j, s));
        QCOMPARE(s.name, QStringLiteral("mine"));
    }

    void requiredFields_data()
    {
        QTest::addColumn<QByteArray>("input");
        // 0 and -1 are different results: 0 is a list that was read and is empty, -1 is a list
        // that was refused.
        QTest::addColumn<int>("entries"); // -1: unread

        QTest::newRow("all there") << QByteArray(R"([{"id":1,"text":"Dhaka"},{"id":2,"text":"Khulna","note":null}])") << 2;
        QTest::newRow("an optional field missing") << QByteArray(R"([{"id":1,"text":"Dhaka"}])") << 1;
        QTest::newRow("an id of 0 is there") << QByteArray(R"([{"id":0,"text":"Dhaka"}])") << 1;
        QTest::newRow("empty list") << QByteArray("[]") << 0;
        // One good entry is enough for the list to be read, so of the two sent, one remains.
        QTest::newRow("an entry without its id is left out") << QByteArray(R"([{"id":1,"text":"Dhaka"},{"text":"Khulna"}])") << 1;
        QTest::newRow("required id null") << QByteArray(R"([{"id":null,"text":"Dhaka"}])") << -1;
        // The only entry is refused, which leaves none readable, so the whole list is unread.
        QTest::newRow("non-empty text empty") << QByteArray(R"([{"id":1,"text":""}])") << -1;
        QTest::newRow("a blank entry") << QByteArray(R"([{}])") << -1;
        QTest::newRow("the issue's answer") << QByteArray(R"([{"value":"x","text":5}])") << -1;
        QTest::newRow("a null entry is left out") << QByteArray(R"([{"id":1,"text":"Dhaka"},null])") << 1;
        QTest::newRow("no entry readable") << QByteArray(R"([null,{"text":"Khulna"}])") << -1;
        QTest::newRow("not a list") << QByteArray(R"({"id":1,"text":"Dhaka"})") << -1;
    }

    void requiredFields()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, entries);
        // Both readers: the document one, and the one that reads a list entry by entry.
        const auto streamed = Records::ReadText<std::vector<Entry>>(input);
        std::vector<Entry> fromDocument;
        const auto doc = Records::Parse(input);
        // Every row is well-formed JSON and differs in shape only, so a failure here is a fault in
        // the row or the parser, not in the field rules.
        QVERIFY(doc);
        const bool documentRead = Records::Read(*doc, fromDocument);
        QCOMPARE(bool(streamed), entries >= 0);
        QCOMPARE(documentRead, entries >= 0);
        // An unread result holds no list, so the sizes may be looked at only after this check.
        if (entries >= 0) {
            QCOMPARE(int(streamed->size()), entries);
            QCOMPARE(int(fromDocument.size()), entries);
        }
    }

    void nestingLimit_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("readable");
        // The limit is inclusive: exactly MaxDepth levels are still read.
        QTest::newRow("at the limit") << nested(Records::MaxDepth) << true;
        QTest::newRow("one level deeper") << nested(Records::MaxDepth + 1) << false;
        QTest::newRow("objects, one level deeper")
            << QByteArray(R"({"a":)").repeated(Records::MaxDepth + 1) + "1" + QByteArray("}").repeated(Records::MaxDepth + 1)
            << false;
        QTest::newRow("a hundred thousand deep") << nested(100000) << false;
        // The entry alone is just at the limit, and the outer list makes it MaxDepth + 1. A reader
        // going entry by entry must count from the root of the document, not afresh for each
        // entry.
        QTest::newRow("deep inside a list entry") << "[" + nested(Records::MaxDepth) + "]" << false;
    }

    // Deeper than the limit is unreadable on every path, never a stack overflow.
    void nestingLimit()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, readable);
        QCOMPARE(Records::Parse(text).has_value(), readable);
        QCOMPARE(Records::ReadText<Records::json>(text).has_value(), readable);
        bool streamed = false;
        // The callback drops the entries, since only whether the text can be read is compared.
        QCOMPARE(Records::ParseStreaming(text, nullptr, [](std::size_t, Records::json &&) {}, &streamed).has_value(),
                 readable);
        // The envelope object adds a level of its own, so a text at the limit is over it in here.
        // Only texts that are too deep by themselves go on to the checks below.
        HttpResponse answer{200, "OK", "{\"data\":" + text + "}"};
        if (readable)
            return;
        QCOMPARE(ReadData<Records::json>(answer).outcome, ReadOutcome::NoEnvelope);
        QCOMPARE(ReadData<std::vector<Records::json>>(answer).outcome, ReadOutcome::NoEnvelope);
    }

    // What a handler learns from an answer; the entries a list holds when it is received.
    void readData_data()
    {
        // Picks the type that readData asks for: "list" is a vector of ValueData, "user" a
        // UserInfo, and anything else a float.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<ReadOutcome>("outcome");
        // Compared for "list" rows only; the other types carry a 0 as filler.
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("firstError");

        const auto env = [](const QByteArray &data) {
            return R"({"status":"OK","statusCode":200,"data":)" + data + R"(,"message":"","errors":[]})";
        };
        const QByteArray user = R"({"id":"u1","userName":"rahim","token":"t0k","imageUrl":"img/u1.png","campaignID":4})";
        using O = ReadOutcome;
        // The order matters: readData expects Dhaka with value 1 as the second entry of any
        // received list of two.
        QTest::newRow("list") << "list" << 200 << env(R"([{"value":2,"text":"Khulna"},{"value":1,"text":"Dhaka"}])") << O::Received << 2 << "";
        QTest::newRow("empty list") << "list" << 200 << env("[]") << O::Received << 0 << "";
        // The status decides before the body does: an empty body is Failed with 500 but NoEnvelope
        // with 200, as in a row below.
        QTest::newRow("no connection") << "list" << 500 << QByteArray() << O::Failed << 0 << "";
        QTest::newRow("refusal with its error") << "user" << 400
            << QByteArray(R"({"data":null,"errors":[{"propertyName":"password","errorList":["Wrong password"]}]})") << O::Failed << 0 << "Wrong password";
        // On a refusal the shape of data is of no interest. Its odd entries must not keep the
        // error text from being read.
        QTest::newRow("refusal whose list is long and odd") << "list" << 404
            << QByteArray(R"({"data":[1,"x",{}],"message":"gone","errors":[{"errorList":["No such list"]}]})") << O::Failed << 0 << "No such list";
        QTest::newRow("empty 200") << "list" << 200 << QByteArray() << O::NoEnvelope << 0 << "";
        QTest::newRow("HTML 200") << "list" << 200 << QByteArray("<html><body>Sign in</body></html>") << O::NoEnvelope << 0 << "";
        QTest::newRow("truncated JSON") << "list" << 200 << QByteArray("{\"data\":[{\"value\":1,\"text\":\"Dha") << O::NoEnvelope << 0 << "";
        QTest::newRow("a list, not an envelope") << "list" << 200 << QByteArray(R"([{"value":1,"text":"Dhaka"}])") << O::NoEnvelope << 0 << "";
        // data is a fine list here, but message has the wrong type, which spoils the envelope
        // around it.
        QTest::newRow("envelope of the wrong shape") << "list" << 200 << QByteArray(R"({"message":5,"data":[]})") << O::NoEnvelope << 0 << "";
        QTest::newRow("no data") << "list" << 200 << QByteArray(R"({"status":"OK","statusCode":200})") << O::NoData << 0 << "";
        QTest::newRow("null data") << "user" << 200 << env("null") << O::NoData << 0 << "";
        QTest::newRow("the issue's list") << "list" << 200 << env(R"([{"value":"x","text":5}])") << O::WrongShape << 0 << "";
        QTest::newRow("numbers for texts") << "list" << 200 << env(R"([{"value":1,"text":1}])") << O::WrongShape << 0 << "";
        QTest::newRow("one blank entry among good ones is left out") << "list" << 200
            << env(R"([{"value":2,"text":"Khulna"},{},{"value":1,"text":"Dhaka"}])") << O::Received << 2 << "";
        // A null counts as missing for a field the entry needs, so nothing readable is left.
        QTest::newRow("nulls for every field") << "list" << 200 << env(R"([{"value":null,"text":null}])") << O::WrongShape << 0 << "";
        QTest::newRow("object for a list") << "list" << 200 << env(R"({"value":1,"text":"Dhaka"})") << O::WrongShape << 0 << "";
        // Whatever came from the first data key, its failure included, must be forgotten when the
        // key appears again. The next row checks the opposite order.
        QTest::newRow("a later data key wins") << "list" << 200
            << QByteArray(R"({"data":[{"value":"bad"}],"data":[{"value":1,"text":"Dhaka"}]})") << O::Received << 1 << "";
        QTest::newRow("a later non-list data wins") << "list" << 200
            << QByteArray(R"({"data":[{"value":1,"text":"Dhaka"}],"data":7})") << O::WrongShape << 0 << "";
        QTest::newRow("user") << "user" << 200 << env(user) << O::Received << 0 << "";
        QTest::newRow("user whose picture and campaign are of any type") << "user" << 200
            << env(R"({"id":"u1","token":"t0k","imageUrl":{"small":"a.png"},"campaignID":"C-7"})") << O::Received << 0 << "";
        QTest::newRow("user with an empty token") << "user" << 200 << env(R"({"id":"u1","token":""})") << O::WrongShape << 0 << "";
        QTest::newRow("user without a token") << "user" << 200 << env(R"({"id":"u1"})") << O::WrongShape << 0 << "";
        QTest::newRow("user of wrong types") << "user" << 200
            << env(R"({"id":1,"fullName":2,"token":3,"isReferralCodeUsed":"no"})") << O::WrongShape << 0 << "";
        // The envelope is level 1 and the user level 2, so MaxDepth - 2 lists reach the limit
        // exactly.
        QTest::newRow("picture nested deep is taken as it is") << "user" << 200
            << env(R"({"id":"u1","token":"t0k","imageUrl":)" + nested(Records::MaxDepth - 2) + "}") << O::Received << 0 << "";
        // Depth belongs to the document as a whole, so the outcome is NoEnvelope and not
        // WrongShape, although only the picture is too deep.
        QTest::newRow("picture nested too deep") << "user" << 200
            << env(R"({"id":"u1","token":"t","imageUrl":)" + nested(8300) + "}") << O::NoEnvelope << 0 << "";
        // 15000.5 is exact as a float, so the test can compare it for equality.
        QTest::newRow("estimate") << "number" << 200 << env("15000.5") << O::Received << 0 << "";
        QTest::newRow("estimate out of range") << "number" << 200 << env("1e39") << O::WrongShape << 0 << "";
        QTest::newRow("estimate as text") << "number" << 200 << env(R"("15000")") << O::WrongShape << 0 << "";
    }

    void readData()
    {
        QFETCH(QString, type);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(ReadOutcome, outcome);
        QFETCH(int, entries);
        QFETCH(QString, firstError);
        const HttpResponse response{status, QStringLiteral("x"), body};
        if (type == "list") {
            const auto answer = ReadData<std::vector<ValueData>>(response);
            QCOMPARE(answer.outcome, outcome);
            // Holds for every outcome: an answer that was not received must carry an empty list,
            // not a partly filled one.
            QCOMPARE(int(answer.data.size()), entries);
            QCOMPARE(answer.firstError, firstError);
            if (answer.received() && entries == 2)
                QCOMPARE(answer.data[1], (ValueData{1, "Dhaka"}));
        } else if (type == "user") {
            const auto answer = ReadData<UserInfo>(response);
            QCOMPARE(answer.outcome, outcome);
            QCOMPARE(answer.firstError, firstError);
            if (answer.received()) {
                QCOMPARE(answer.data.token, QStringLiteral("t0k"));
                // Tells the received user rows apart: a text picture goes with campaign 4, an
                // object picture with campaign "C-7". The deep picture has no campaign text and
                // leaves at the next check.
                const bool plain = answer.data.imageUrl.is_string();
                if (!plain && !answer.data.campaignID.is_string())
                    return; // the nested picture: read, not compared
                const Records::json picture = plain ? Records::json("img/u1.png") : Records::json::parse(R"({"small":"a.png"})");
                const Records::json campaign = plain ? Records::json(4) : Records::json("C-7");
                QVERIFY(answer.data.imageUrl == picture);
                QVERIFY(answer.data.campaignID == campaign);
            } else {
                // A refused answer must not leak fields it did contain, such as the token "t" in
                // the row with the picture nested too deep.
                QVERIFY(answer.data.token.isEmpty());
            }
        } else {
            const auto answer = ReadData<float>(response);
            QCOMPARE(answer.outcome, outcome);
            if (answer.received())
                QCOMPARE(answer.data, 15000.5f);
        }
    }

    void requestBodyIsIndentedInDeclaredOrderWithNulls()
    {
        Sample s;
        // A null QString is written as null, while an empty one is written as "", as a row of
        // readRule_data shows.
        s.name = QString();
        s.when = QDateTime(QDate(1990, 5, 17), QTime(0, 0));
        // notSent must not appear in the body, because only what fields() names is written.
        QCOMPARE(QString::fromStdString(Records::ToIndentedJson(s)),
                 QStringLiteral("{\n  \"name\": null,\n  \"count\": 7,\n  \"flag\": true,\n  \"ratio\": 1.5,\n"
                                "  \"price\": 2.5,\n  \"when\": \"1990-05-17T00:00:00\",\n  \"list\": [\n    9\n  ],\n  \"nested\": null\n}"));
    }

    void cacheFileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("users.json");
        std::vector<User> users(2);
        users[0].id = "u1";
        users[0].points = 120;
        // This and the points above are set away from zero and false, so a reader that skipped
        // them would be noticed.
        users[0].isReferralCodeUsed = true;
        // Text beyond ASCII checks that the encoding survives the file. This user gets nothing but
        // a name and must still come back as the second entry.
        users[1].fullName = QString::fromUtf8("Rahim Uddin \xe0\xa6\x85");
        QVERIFY(CacheFile::Write(path, Records::ToJson(users)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Looks at the raw bytes, since CacheFile::Read would hide the layout. None of the values
        // above contains a line break or a colon followed by a space, so a hit can only come from
        // indentation.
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
        // Apart from parsed because an envelope without data, or with null data, is still a good
        // envelope.
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<QString>("firstError");

        QTest::newRow("empty body (no answer)") << QByteArray() << false << false << "";
        QTest::newRow("not JSON") << QByteArray("<html>oops</html>") << false << false << "";
        QTest::newRow("not an object") << QByteArray("[1,2]") << false << false << "";
        QTest::newRow("no data") << QByteArray(R"({"status":"OK","statusCode":200})") << true << false << "";
        QTest::newRow("null data") << QByteArray(R"({"data":null,"errors":null})") << true << false << "";
        QTest::newRow("data") << QByteArray(R"({"data":{"isCampaignActive":true,"campaignName":"Spring"}})") << true << true << "";
        // Later texts of the same error and later errors are passed over: neither "x" nor "y" may
        // show up.
        QTest::newRow("first text of the first error")
            << QByteArray(R"({"errors":[{"propertyName":"password","errorList":["Wrong password","x"]},{"errorList":["y"]}]})")
            << true << false << "Wrong password";
        // An error with an empty list of texts has to give an empty text, not an access past the
        // end.
        QTest::newRow("an error without texts") << QByteArray(R"({"errors":[{"propertyName":"p","errorList":[]}]})")
                                                 << true << false << "";
    }

    void envelope()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, parsed);
        QFETCH(bool, hasData);
        QFETCH(QString, firstError);
        // Reads the envelope as an ordinary record, with no HTTP status involved, unlike the rows
        // of readData.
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

// Runs without a GUI, so no display is needed. The class with Q_OBJECT is defined in this .cpp,
// which is why the moc file has to be included after it.
QTEST_GUILESS_MAIN(tst_Records)
#include "tst_records.moc"
