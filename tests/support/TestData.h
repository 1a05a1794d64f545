#pragma once
// Helpers shared by the tests: server answers in the envelope, real files in place.
#include <QByteArray>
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
