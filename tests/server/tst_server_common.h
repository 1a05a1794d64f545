#pragma once
// What the server tests share: a loopback client that reads envelopes, the endpoint paths of the
// app's config/app.json, and account helpers.
#include "ServerBackends.h"
#include "support/ServerProcess.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <QFile>
#include <QString>
#include <QTest>

#include <initializer_list>
#include <string>

using json = nlohmann::ordered_json;

struct Reply {
    int status = 0;
    json body;
    std::string raw;
    std::string contentType;
    httplib::Headers headers;

    const json &data() const
    {
        static const json none;
        return body.is_object() && body.contains("data") ? body["data"] : none;
    }
    QString firstError() const
    {
        if (!body.is_object() || !body["errors"].is_array() || body["errors"].empty())
            return {};
        const json &list = body["errors"][0]["errorList"];
        return list.is_array() && !list.empty() ? QString::fromStdString(list[0].get<std::string>()) : QString();
    }
    QString firstProperty() const
    {
        if (!body.is_object() || !body["errors"].is_array() || body["errors"].empty())
            return {};
        return QString::fromStdString(body["errors"][0]["propertyName"].get<std::string>());
    }
};

// The app's endpoint table, so the tests call exactly the paths the app is configured with.
inline const json &appConfig()
{
    static const json cfg = [] {
        QFile f(QStringLiteral(QUELLIX_SOURCE_DIR "/config/app.json"));
        if (!f.open(QIODevice::ReadOnly))
            return json::object();
        QByteArray b = f.readAll();
        return json::parse(b.begin(), b.end())["AuthenticationManager"];
    }();
    return cfg;
}

inline std::string ext(const char *field)
{
    const json &cfg = appConfig();
    return cfg.contains(field) ? cfg[field].get<std::string>() : std::string("/missing-") + field;
}

class Api {
public:
    explicit Api(const ServerProcess &srv) : m_client(srv.host().toStdString(), srv.port())
    {
        m_client.set_keep_alive(true);
        m_client.set_read_timeout(30, 0);
    }

    std::string token;
    // Sent as X-Forwarded-For, for a server started with --trust-proxy: a client address of its own.
    std::string forwardedFor;

    Reply get(const std::string &path, httplib::Headers headers = {})
    {
        addAuth(headers);
        return wrap(m_client.Get(("/api" + path).c_str(), headers));
    }
    Reply post(const std::string &path, const std::string &body, httplib::Headers headers = {})
    {
        addAuth(headers);
        return wrap(m_client.Post(("/api" + path).c_str(), headers, body, "application/json; charset=utf-8"));
    }
    Reply post(const std::string &path, const json &body, httplib::Headers headers = {})
    {
        return post(path, body.dump(2), std::move(headers));
    }
    // A raw body of the given type (an uploaded picture).
    Reply upload(const std::string &path, const std::string &body, const std::string &contentType)
    {
        httplib::Headers headers;
        addAuth(headers);
        return wrap(m_client.Post(("/api" + path).c_str(), headers, body, contentType.c_str()));
    }
    Reply file(const std::string &relative)
    {
        return wrap(m_client.Get(("/files/" + relative).c_str()), false);
    }

private:
    void addAuth(httplib::Headers &h) const
    {
        // As the app does: "bearer " and the stored token, which is empty before a login.
        if (h.find("Authorization") == h.end())
            h.emplace("Authorization", "bearer " + token);
        if (!forwardedFor.empty())
            h.emplace("X-Forwarded-For", forwardedFor);
    }
    static Reply wrap(const httplib::Result &res, bool parse = true)
    {
        Reply r;
        if (!res)
            return r;
        r.status = res->status;
        r.raw = res->body;
        r.contentType = res->get_header_value("Content-Type");
        r.headers = res->headers;
        if (parse)
            r.body = json::parse(res->body, nullptr, false);
        return r;
    }

    httplib::Client m_client;
};

// Keys of obj that are missing, as one text ("" when none is).
inline QString missingKeys(const json &obj, std::initializer_list<const char *> keys)
{
    if (!obj.is_object())
        return QStringLiteral("not an object: ") + QString::fromStdString(obj.dump().substr(0, 200));
    QStringList missing;
    for (const char *k : keys)
        if (!obj.contains(k))
            missing << QString::fromLatin1(k);
    return missing.join(QLatin1Char(','));
}

// The envelope of every answer: status word, status number equal to the HTTP status, data, message,
// and errors as {propertyName, errorList} records.
inline QString envelopeProblem(const Reply &r)
{
    if (!r.body.is_object())
        return QStringLiteral("no JSON envelope: ") + QString::fromStdString(r.raw.substr(0, 200));
    QString m = missingKeys(r.body, {"status", "statusCode", "data", "message", "errors"});
    if (!m.isEmpty())
        return QStringLiteral("envelope lacks ") + m;
    if (r.body["statusCode"] != r.status)
        return QStringLiteral("statusCode differs from the HTTP status");
    if (!r.body["errors"].is_array())
        return QStringLiteral("errors is not a list");
    for (const auto &e : r.body["errors"]) {
        if (!e.is_object() || !e.contains("propertyName") || !e["errorList"].is_array() || e["errorList"].empty() ||
            !e["errorList"][0].is_string())
            return QStringLiteral("malformed error record ") + QString::fromStdString(e.dump());
    }
    if ((r.status < 200 || r.status > 299) && r.body["errors"].empty())
        return QStringLiteral("a refusal without error texts");
    return {};
}

// Compares two JSON values by their text.
#define JCOMPARE(actual, expected)                                                                                     \
    QCOMPARE(QString::fromStdString(json(actual).dump()), QString::fromStdString(json(expected).dump()))

#define VERIFY_ENVELOPE(reply)                                                                                         \
    do {                                                                                                               \
        const QString problem_ = envelopeProblem(reply);                                                               \
        QVERIFY2(problem_.isEmpty(), qPrintable(problem_));                                                            \
    } while (false)

inline json registrationBody(const std::string &phone, const std::string &password = "secret12")
{
    // Dhaka division 6, Dhaka district 47, Savar thana 365 of the seeded geography.
    return json{{"fullName", "Rafiq Ahmed"},  {"phoneNumber", phone},    {"password", password},
                {"address", "Road 3, Savar"}, {"divisionId", 6},         {"districtId", 47},
                {"thanaId", 365},             {"email", "rafiq@example.com"}, {"dateOfBirth", "1988-02-29T00:00:00"},
                {"gender", "Male"},           {"isUnderAmbassadorCampaign", false}};
}

// Registers through both steps with the code from the outbox; returns false with a message on failure.
inline bool registerUser(Api &api, const ServerProcess &srv, const std::string &phone, QString *why,
                         const std::string &password = "secret12")
{
    json body = registrationBody(phone, password);
    Reply first = api.post(ext("regURLExt"), body);
    if (first.status != 200) {
        *why = QString::fromStdString("first step: " + first.raw);
        return false;
    }
    QString code = srv.latestOtp(QString::fromStdString(phone));
    Reply second = api.post(ext("regURLExt"), body, {{"AppRegistrationOTP", code.toStdString()}});
    if (second.status < 200 || second.status > 299) {
        *why = QString::fromStdString("otp step: " + second.raw);
        return false;
    }
    return true;
}

// Logs in and keeps the token in api; returns the user record.
inline json login(Api &api, const std::string &phone, const std::string &password)
{
    Reply r = api.post(ext("signInURLExt"), json{{"phoneNumber", phone}, {"password", password}, {"fcmToken", nullptr}});
    if (r.status != 200)
        return json();
    api.token = r.data()["token"].get<std::string>();
    return r.data();
}
