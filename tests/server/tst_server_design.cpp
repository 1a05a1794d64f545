// What a customer designed, sent with a service request on a real tovira-server, on each backend:
// the shades and the estimate are stored and answered back, a request without them stays as it
// was, and the painted picture is checked by its bytes, re-encoded, and shown to its owner only.
#include "tst_server_common.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

namespace {

// A request with no shades, estimate or picture. The tests add those fields to a copy, so a
// refusal can be put down to what was added. The three place ids are the ones registrationBody
// uses.
json serviceBody()
{
    return json{{"typeOfRequirementId", 1},       {"districtId", 47},
                {"thanaId", 365},                 {"addressLine1", "Road 3, Savar"},
                {"customerName", "Rafiq Ahmed"},  {"customerPhoneNo", "01711000000"},
                {"requirementDetail", "Living room"}, {"IsCampaignLead", false},
                {"isPointRedemptionEnabled", false}, {"redeemedPoints", 0}};
}

// Rows are identical and the total follows their number: estimate(2) has a total of 10240. Key
// order matters, because the answer is compared with this as text.
json estimate(int rows)
{
    // Starts as an array, so that zero rows would give [] and not null.
    json list = json::array();
    for (int i = 0; i < rows; ++i)
        list.push_back(json{{"surface", "walls"}, {"code", "XX1000"}, {"area", 42.5}, {"litres", 6.8},
                            {"packages", "2 × 4 L, 1 × 1 L"}, {"price", 5120}});
    return json{{"rows", list}, {"total", 5120 * rows}};
}

// A picture as a painter would send it: a gradient, so that it does not compress to nothing.
QByteArray picture(const char *format, int w = 320, int h = 200, bool transparent = false)
{
    // RGB32 carries no alpha, so its PNG is opaque. ARGB32 keeps alpha, which is what separates
    // the two PNG cases of the picture test.
    QImage img(w, h, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    img.fill(transparent ? Qt::transparent : Qt::white);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(200, 120, 40));
    g.setColorAt(1, QColor(30, 90, 160));
    // The transparent variant is painted in its upper half only: at 320 × 200, rows 100 to 199
    // keep alpha 0.
    p.fillRect(QRect(0, 0, w, transparent ? h / 2 : h), g);
    // The painter has to let go of the image before it is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format, 90);
    return bytes;
}

} // namespace

// The slots share one server, its database and two clients, and leave their requests and pictures
// behind. That is why they compare counts taken before and after a step, not absolute numbers.
class TestServerDesign : public QObject {
    Q_OBJECT

private:
    ServerProcess srv;
    // Members are initialised in the order they are declared, so this line must stay between srv
    // and the clients. The result is kept because a failure can only be reported later, in
    // initTestCase.
    const bool started = srv.start(); // before the clients, which take its port
    // Neither client has a token until initTestCase logs it in. demo owns the jobs the tests
    // create; other is a second customer who must not reach them.
    Api demo{srv};
    Api other{srv};
    std::vector<std::pair<std::string, json>> catalogue; // code -> {name, hex} of two shades

    // A sibling of the assets directory: for /x/assets this is /x/uploads.
    QString uploadsDir() const { return QFileInfo(srv.assetsDir()).dir().filePath(QStringLiteral("uploads")); }
    // Sorted by name, QDir's default, so two listings of an unchanged directory compare equal.
    QStringList storedPictures() const { return QDir(uploadsDir()).entryList(QDir::Files); }
    int requestCount() { return dbInt(srv, QStringLiteral("SELECT COUNT(*) FROM service_requests")); }

    // Gives a null value unless the answer is 201, so callers check is_object() before using the
    // job.
    json newRequest(Api &api, const json &body = serviceBody())
    {
        Reply r = api.post(ext("requestServiceExt"), body);
        return r.status == 201 ? r.data() : json();
    }
    // The job as the owner's list shows it.
    json listed(const json &job)
    {
        // The reply needs a name: data() returns a reference into it, which a temporary would not
        // keep alive through the loop.
        const Reply list = demo.get(ext("requestServiceExt"));
        for (const auto &r : list.data())
            if (r["id"] == job["id"])
                return r;
        // Null when the job is not listed; its text then differs from the job's, so the dump()
        // comparisons fail.
        return json();
    }
    // Without the "/api" prefix, which the client adds itself. The tests put it in front when they
    // compare with pictureUrl.
    std::string picturePath(const json &job)
    {
        return ext("requestServiceExt") + "/" + job["id"].get<std::string>() + "/picture";
    }

private slots:
    // The order counts: the server must run before the logins, and other must be registered before
    // it can log in. If a check fails here, Qt Test skips the test functions.
    void initTestCase()
    {
        QVERIFY2(started, qPrintable(srv.errorString()));
        // login() stores the token in the client and returns a null value on failure, hence the
        // check for an object.
        QVERIFY(login(demo, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword).is_object());
        QString why;
        QVERIFY2(registerUser(other, srv, "01855000002", &why), qPrintable(why));
        QVERIFY(login(other, "01855000002", "secret12").is_object());
        for (const auto &row : dbRows(srv, QStringLiteral("SELECT shade_code, name, r, g, b FROM shades "
                                                          "WHERE is_deleted = 0 ORDER BY id LIMIT 2"))) {
            // Two digits per channel, padded with zero: 200, 120, 40 becomes #c87828, and a
            // channel of 10 gives 0a. The result is compared as text, so lower case matters too.
            const QString hex = QStringLiteral("#%1%2%3")
                                    .arg(row[2].toInt(), 2, 16, QLatin1Char('0'))
                                    .arg(row[3].toInt(), 2, 16, QLatin1Char('0'))
                                    .arg(row[4].toInt(), 2, 16, QLatin1Char('0'));
            catalogue.push_back({row[0].toStdString(), json{{"name", row[1].toStdString()}, {"hex", hex.toStdString()}}});
        }
        // The tests index entries 0 and 1 directly.
        QCOMPARE(catalogue.size(), size_t(2));
    }

    void designIsStoredAndAnsweredBack()
    {
        json body = serviceBody();
        // The first code appears twice, so the answer must keep both entries and not merge them by
        // shade. The blanks around "ceiling" are there to be trimmed.
        body["shades"] = json::array({json{{"surface", "walls"}, {"code", catalogue[0].first}},
                                      json{{"surface", " ceiling "}, {"code", catalogue[1].first}},
                                      json{{"surface", "door"}, {"code", catalogue[0].first}}});
        body["estimate"] = estimate(2);
        Reply made = demo.post(ext("requestServiceExt"), body);
        QCOMPARE(made.status, 201);
        VERIFY_ENVELOPE(made);
        const json &job = made.data();
        // Builds the expected record. ordered_json keeps the insertion order and JCOMPARE compares
        // text, so the keys must stand in the order the server answers them.
        auto shade = [this](const char *surface, size_t i) {
            return json{{"surface", surface}, {"code", catalogue[i].first}, {"name", catalogue[i].second["name"]},
                        {"hex", catalogue[i].second["hex"]}};
        };
        // In the order sent, the surface trimmed, name and colour from the catalogue.
        JCOMPARE(job["shades"], json::array({shade("walls", 0), shade("ceiling", 1), shade("door", 0)}));
        // Must come back as sent, numbers and key order included, with a total of 10240.
        JCOMPARE(job["estimate"], estimate(2));
        QVERIFY(job["pictureUrl"].is_null());

        // The list reads the same back from the database.
        QCOMPARE(listed(job).dump(), job.dump());
    }

    // An app that knows nothing of designs sends a request as always (on PostgreSQL the one-statement path).
    void requestWithoutDesignHasNone()
    {
        const json job = newRequest(demo);
        QVERIFY(job.is_object());
        QVERIFY(job["pictureUrl"].is_null());
        // No shades is an empty list, while no estimate is null.
        JCOMPARE(job["shades"], json::array());
        QVERIFY(job["estimate"].is_null());
        QCOMPARE(listed(job).dump(), job.dump());
    }

    // Where a value contains %1, the test puts in a real shade code, so that the code is not the
    // reason for the refusal.
    void refusedDesignsWriteNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value"); // JSON
        QTest::addColumn<QString>("property");
        QTest::newRow("unknown shade code") << "shades" << R"([{"surface":"walls","code":"ZZ9999"}])" << "shades";
        QTest::newRow("no surface") << "shades" << R"([{"surface":"  ","code":"%1"}])" << "shades";
        QTest::newRow("surface of 61 characters")
            << "shades" << QStringLiteral(R"([{"surface":"%2","code":"%1"}])").arg(QString(61, QLatin1Char('a')))
            << "shades";
        QTest::newRow("code not a text") << "shades" << R"([{"surface":"walls","code":12}])" << "shades";
        QTest::newRow("not a list") << "shades" << R"({"surface":"walls","code":"%1"})" << "shades";
        // Each arg() fills the lowest marker left, so the last one writes a literal %1 in place of
        // %3 for the test to fill later. Entry 1 becomes ,{"surface":"wall 1","code":"%1"}. The
        // surfaces all differ, so none is a duplicate.
        QString many = QStringLiteral("[");
        for (int i = 0; i < 25; ++i)
            many += QStringLiteral(R"(%1{"surface":"wall %2","code":"%3"})").arg(i ? "," : "").arg(i).arg("%1");
        QTest::newRow("25 shades") << "shades" << many + "]" << "shades";
        json noPrice = estimate(1);
        noPrice["rows"][0].erase("price");
        QTest::newRow("estimate row without price") << "estimate" << QString::fromStdString(noPrice.dump()) << "estimate";
        // Only the total is wrong; the row itself is complete.
        json negative = estimate(1);
        negative["total"] = -1;
        QTest::newRow("negative total") << "estimate" << QString::fromStdString(negative.dump()) << "estimate";
        QTest::newRow("25 estimate rows") << "estimate" << QString::fromStdString(estimate(25).dump()) << "estimate";
        // One row fewer than the case above, so that size is what counts: the packages texts alone
        // take 24 × 700 = 16800 bytes, more than 16384.
        json large = estimate(24);
        for (auto &row : large["rows"])
            row["packages"] = std::string(700, 'p');
        QTest::newRow("estimate over 16 KiB") << "estimate" << QString::fromStdString(large.dump()) << "estimate";
    }
    void refusedDesignsWriteNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, property);
        json body = serviceBody();
        // Replaces every %1 in the value, which matters for the list of 25, and then parses it, so
        // the field is sent as JSON and not as a string.
        body[field.toStdString()] = json::parse(value.replace(QStringLiteral("%1"), QString::fromStdString(catalogue[0].first)).toStdString());
        const int before = requestCount();
        Reply r = demo.post(ext("requestServiceExt"), body);
        QCOMPARE(r.status, 400);
        VERIFY_ENVELOPE(r);
        QCOMPARE(r.firstProperty(), property);
        // A refused design must not leave the request behind without it.
        QCOMPARE(requestCount(), before);
    }

    void pictureIsCheckedByItsContent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stored"); // the type it is stored as
        const QByteArray png = picture("PNG");
        const QByteArray jpeg = picture("JPEG");
        QTest::newRow("JPEG") << jpeg << "image/jpeg" << 200 << "image/jpeg";
        QTest::newRow("opaque PNG is stored as JPEG") << png << "image/png" << 200 << "image/jpeg";
        QTest::newRow("PNG with transparency stays PNG") << picture("PNG", 320, 200, true) << "image/png" << 200
                                                         << "image/png";
        // 2097153 bytes that are no picture either: 413 and not 415 is expected, so the size is
        // judged before the content.
        QTest::newRow("2 MiB and one byte") << QByteArray(2 * 1024 * 1024 + 1, 'x') << "image/png" << 413 << "";
        QTest::newRow("a text file named as a picture") << QByteArray("just some words\n") << "image/jpeg" << 415 << "";
        // The bytes are a good picture, but the declared type has to match them.
        QTest::newRow("PNG sent as JPEG") << png << "image/jpeg" << 415 << "";
        QTest::newRow("PNG sent as text") << png << "text/plain" << 415 << "";
        // The first two thirds still hold the signature and the dimensions, so reading the header
        // alone would not reveal the damage.
        QTest::newRow("truncated PNG") << png.left(png.size() * 2 / 3) << "image/png" << 415 << "";
        QTest::newRow("truncated JPEG") << jpeg.left(jpeg.size() * 2 / 3) << "image/jpeg" << 415 << "";
        // Changes every seventh byte but spares the first 60 and the last 40. The signature and
        // header chunk (33 bytes) and the end chunk stay whole, so only decoding the data in
        // between shows the fault.
        QByteArray corrupt = png;
        for (qsizetype i = 60; i < corrupt.size() - 40; i += 7)
            corrupt[i] = char(corrupt[i] ^ 0x5a);
        QTest::newRow("PNG with broken data") << corrupt << "image/png" << 415 << "";
        // Two pixels high, so the file stays small and the width alone decides: 8000 passes, 8001
        // does not.
        QTest::newRow("8000 pixels wide") << picture("PNG", 8000, 2) << "image/png" << 200 << "image/jpeg";
        QTest::newRow("8001 pixels wide") << picture("PNG", 8001, 2) << "image/png" << 415 << "";
        // The length is given because the data contains zero bytes; as a plain C string it would
        // end after 7 bytes.
        QTest::newRow("GIF") << QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00,", 20) << "image/png"
                             << 415 << "";
        QTest::newRow("empty") << QByteArray() << "image/png" << 415 << "";
    }
    void pictureIsCheckedByItsContent()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        QFETCH(int, status);
        QFETCH(QString, stored);
        // A new job for each row, so pictureUrl starts as null.
        const json job = newRequest(demo);
        QVERIFY(job.is_object());
        const QStringList before = storedPictures();
        Reply r = demo.upload(picturePath(job), bytes.toStdString(), type.toStdString());
        QCOMPARE(r.status, status);
        VERIFY_ENVELOPE(r);
        // A refusal leaves neither a file in the uploads directory nor a link on the job.
        if (status != 200) {
            QCOMPARE(storedPictures(), before);
            QVERIFY(listed(job)["pictureUrl"].is_null());
            return;
        }
        // The answer is the job as the list shows it, now with its picture.
        QCOMPARE(r.data()["pictureUrl"].get<std::string>(), "/api" + picturePath(job));
        QCOMPARE(listed(job).dump(), r.data().dump());

        // The client also tries to parse the picture as JSON, without throwing, so the bytes are
        // read from raw and not from body.
        Reply got = demo.get(picturePath(job));
        QCOMPARE(got.status, 200);
        QCOMPARE(QString::fromStdString(got.contentType), stored);
        // Keeps shared caches from storing a customer's picture.
        QCOMPARE(QString::fromStdString(got.headers.find("Cache-Control")->second), QStringLiteral("private"));
        // Decoded before comparing, because a re-encoded picture has other bytes than the one
        // sent; its dimensions must be the same.
        const QImage back = QImage::fromData(QByteArray::fromStdString(got.raw));
        QCOMPARE(back.size(), QImage::fromData(bytes).size());
        QCOMPARE(storedPictures().size(), before.size() + 1);
    }

    void pictureIsTheOwnersOnly()
    {
        const json job = newRequest(demo);
        QVERIFY(job.is_object());
        const std::string path = picturePath(job);
        const std::string png = picture("PNG").toStdString();

        // Nobody else sends or reads it, and a job nobody has is as missing.
        QCOMPARE(other.upload(path, png, "image/png").status, 404);
        // The same 404 as for another customer's job, so the answer does not tell whether a job
        // exists.
        QCOMPARE(demo.upload(ext("requestServiceExt") + "/no-such-job/picture", png, "image/png").status, 404);
        QCOMPARE(demo.get(path).status, 404); // none sent yet
        QCOMPARE(demo.upload(path, png, "image/png").status, 200);
        // Has no token, so it sends "bearer " with nothing after it.
        Api anonymous(srv);
        for (Api *api : {&other, &anonymous}) {
            Reply r = api->get(path);
            QCOMPARE(r.status, 404);
            // Looks for the opening bytes of PNG and JPEG, so that a 404 carrying the picture
            // would still fail.
            QVERIFY(r.raw.find("\x89PNG") == std::string::npos && r.raw.find("\xff\xd8\xff") == std::string::npos);
        }
        // Now a token that no login has given out.
        anonymous.token = "0123456789abcdef";
        QCOMPARE(anonymous.get(path).status, 404);
        QCOMPARE(demo.get(path).status, 200);

        // A second picture replaces the first, whose file goes.
        const QStringList first = storedPictures();
        // Another size than the first, 100 × 60 against 320 × 200, so the read below shows which
        // one is served.
        QCOMPARE(demo.upload(path, picture("JPEG", 100, 60).toStdString(), "image/jpeg").status, 200);
        QCOMPARE(storedPictures().size(), first.size());
        QCOMPARE(QImage::fromData(QByteArray::fromStdString(demo.get(path).raw)).size(), QSize(100, 60));

        // Stored under a name nobody can guess and outside the public files.
        const auto rows = dbRows(srv, QStringLiteral("SELECT picture_file FROM service_requests WHERE id = '%1'")
                                          .arg(QString::fromStdString(job["id"].get<std::string>())));
        QCOMPARE(rows.size(), 1);
        // 32 hex digits are 128 bits. The ending is .jpg because the second picture was a JPEG.
        QVERIFY2(rows[0][0].contains(QRegularExpression(QStringLiteral("^picture-[0-9a-f]{32}\\.jpg$"))), qPrintable(rows[0][0]));
        // Checked first, so that the two 404 answers below cannot come from a file that is simply
        // absent.
        QVERIFY(QFileInfo::exists(uploadsDir() + QLatin1Char('/') + rows[0][0]));
        QCOMPARE(demo.file(rows[0][0].toStdString()).status, 404);
        QCOMPARE(demo.file("../uploads/" + rows[0][0].toStdString()).status, 404);
    }
};

SERVER_TEST_MAIN(TestServerDesign)
#include "tst_server_design.moc"
