#pragma once
// Helpers shared by the tests: server answers in the envelope, real files in place.
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QString>
#include <QtTest>

// A success envelope around `data` (JSON text), as the server answers a list.
inline QByteArray envelope(const QByteArray &data)
{
    return "{\"status\":\"OK\",\"statusCode\":200,\"data\":" + data + ",\"message\":\"\",\"errors\":[]}";
}

// Writes the file whole; the test fails if it cannot.
inline void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(text);
}

// The file's bytes, empty when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The app loads the shade catalogue when it starts; a one-shade catalogue file keeps that
// request off the network for tests of other features. Tests of the catalogue remove it.
inline void seedShadeCatalogue(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(R"([{"id":1,"shadeSequence":"1","shadeCode":"WH1000","r":"250","g":"248","b":"240",)"
                R"("isDeleted":false,"isActive":true}])");
}
