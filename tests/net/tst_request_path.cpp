// The request path against every hostile answer the scripted server can give: what reaches
// the wire, and what the request helper and the answer reader make of it.
#include "ScriptedHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using Fault = ScriptedHttpServer::Fault;
Q_DECLARE_METATYPE(ScriptedHttpServer::Fault)

class tst_RequestPath : public QObject
{
    Q_OBJECT
    ScriptedHttpServer m_server;

private slots:
    // The faults as a plain client sees them: the server side of the fault table is honest.
    void faultsOnTheWire_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("finishes");  // false: the answer never ends by itself
        QTest::addColumn<int>("status");     // 0: no status line at all
        QTest::addColumn<bool>("networkError");
        QTest::addColumn<qint64>("minBytes");
        QTest::newRow("close") << Fault::Close << true << 0 << true << qint64(0);
        QTest::newRow("drop mid-body") << Fault::DropMidBody << true << 200 << true << qint64(10);
        QTest::newRow("huge list") << Fault::HugeList << true << 200 << false << qint64(ScriptedHttpServer::HugeListBytes);
        QTest::newRow("huge chunked list") << Fault::HugeListChunked << true << 200 << false
                                           << qint64(ScriptedHttpServer::HugeListBytes);
        QTest::newRow("stall") << Fault::Stall << false << 200 << false << qint64(0);
        QTest::newRow("trickle") << Fault::Trickle << false << 200 << false << qint64(3);
    }

    void faultsOnTheWire()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, finishes);
        QFETCH(int, status);
        QFETCH(bool, networkError);
        QFETCH(qint64, minBytes);

        m_server.on("GET", "/fault", fault);
        QNetworkAccessManager nam;
        QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(m_server.baseUrl("/fault"))));
        qint64 bytes = 0;
        connect(reply, &QNetworkReply::readyRead, reply, [&] { bytes += reply->readAll().size(); });
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QSignalSpy headers(reply, &QNetworkReply::metaDataChanged);
        if (finishes) {
            QVERIFY(finished.wait(10000));
            bytes += reply->readAll().size();
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
            QCOMPARE(reply->error() != QNetworkReply::NoError, networkError);
        } else {
            QTRY_VERIFY(headers.size() > 0);
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
            QTRY_VERIFY(bytes >= minBytes);
            QVERIFY(finished.isEmpty());
            reply->abort();
        }
        QVERIFY2(bytes >= minBytes, qPrintable(QString::number(bytes)));
        delete reply;
    }
};

QTEST_GUILESS_MAIN(tst_RequestPath)
#include "tst_request_path.moc"
