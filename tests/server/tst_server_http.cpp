// The HTTP side of a real tovira-server against clients that misbehave: bodies past the limit in
// every encoding, slow and idle clients, oversized headers, pipelined requests, text that is not
// UTF-8, and many writers at once. The server runs with 1 s read deadlines so that cuts show fast.
#include "tst_server_common.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <chrono>
#include <csignal>
#include <set>
#include <thread>
#include <vector>

namespace {

// A raw loopback connection, for what a well-behaved client library would never send.
class RawSocket {
public:
    // When the connection fails, fd ends as -1, which tests check before they go on. A later
    // send() on it returns false, and the destructor skips the close.
    explicit RawSocket(quint16 port)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~RawSocket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // A single ::send may take only part of a large body, so the loop goes on from `done`. False
    // means the connection broke midway. Tests that expect a refusal ignore the result, because
    // the server may answer and close before it has taken everything.
    bool send(const std::string &s) const
    {
        size_t done = 0;
        while (done < s.size()) {
            // With MSG_NOSIGNAL a connection the server has closed gives an error here instead of
            // raising SIGPIPE.
            ssize_t n = ::send(fd, s.data() + done, s.size() - done, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += size_t(n);
        }
        return true;
    }
    // Reads until the server closes or `ms` pass; `closed` tells which.
    std::string readAll(int ms, bool *closed = nullptr) const
    {
        std::string out;
        // The deadline is fixed once for the whole read, so a server that trickles bytes can't
        // extend it.
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        bool eof = false;
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
            pollfd p{fd, POLLIN, 0};
            // The check on `left` has to come before poll, since a negative timeout would make
            // poll wait without end.
            if (left <= 0 || ::poll(&p, 1, int(left)) <= 0)
                break;
            char buf[65536];
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            // A reset counts as closed just like an orderly end. A server that closes with unread
            // input pending may cause a reset.
            if (n <= 0) {
                eof = true;
                break;
            }
            out.append(buf, size_t(n));
        }
        if (closed)
            *closed = eof;
        return out;
    }
    // Reads one answer whose body has a Content-Length; empty if it does not come within `ms`.
    std::string readAnswer(int ms) const
    {
        // Unlike readAll(), this returns as soon as one answer is complete, so it suits
        // connections that are kept alive. A close, an error or the deadline gives an empty
        // string, which statusOf() turns into 0.
        std::string out;
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            const auto end = out.find("\r\n\r\n");
            if (end != std::string::npos) {
                // The header is matched in exactly this spelling and must stand before the blank
                // line, so the same text in a body isn't taken for it. The 16 below is the length
                // of "Content-Length: ". With `end` at 100 and a length of 2, the answer is
                // complete at 106 bytes.
                const auto at = out.find("Content-Length: ");
                if (at != std::string::npos && at < end &&
                    out.size() >= end + 4 + size_t(std::atol(out.c_str() + at + 16)))
                    return out;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
            pollfd p{fd, POLLIN, 0};
            if (left <= 0 || ::poll(&p, 1, int(left)) <= 0)
                return {};
            char buf[65536];
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                return {};
            out.append(buf, size_t(n));
        }
    }
    int fd = -1;
};

// Compresses in one call. The `true` marks the data as the last piece, so that the compressor also
// writes out the end of the gzip stream; without it the result would be cut short.
std::string gzipped(const std::string &plain)
{
    std::string out;
    httplib::detail::gzip_compressor gz;
    gz.compress(plain.data(), plain.size(), true, [&out](const char *data, size_t n) {
        out.append(data, n);
        return true;
    });
    return out;
}

// Frames the text in chunks of at most 64 KiB, each with its size in hex: 1000 bytes become "3e8",
// a full chunk "10000". The zero-size chunk ends the body, and for empty input it is the whole
// result.
std::string chunked(const std::string &plain)
{
    std::string out;
    for (size_t i = 0; i < plain.size(); i += 65536) {
        std::string part = plain.substr(i, 65536);
        char size[16];
        std::snprintf(size, sizeof size, "%zx\r\n", part.size());
        out += size + part + "\r\n";
    }
    return out + "0\r\n\r\n";
}

// The resident memory of the process that serves the database, in KiB.
long serverRssKiB(const QString &dbPath)
{
    // The server is found by the database path on its command line, so the path must belong to one
    // running process. Entries of /proc that aren't processes have no cmdline to open and are
    // skipped.
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmd.open(QIODevice::ReadOnly) || !cmd.readAll().contains(dbPath.toUtf8()))
            continue;
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+)"));
        auto m = rss.match(QString::fromUtf8(status.readAll()));
        if (m.hasMatch())
            return m.captured(1).toLong();
    }
    // No process matched, or it ended during the search. Callers must check for a positive value
    // before they subtract.
    return -1;
}

int statusOf(const std::string &answer)
{
    // The 9 skips "HTTP/1.1 ", and atoi stops at the space after the number: "HTTP/1.1 413 ..."
    // gives 413. No answer, or one that starts differently, gives 0, which matches no expected
    // status.
    return answer.rfind("HTTP/1.1 ", 0) == 0 ? std::atoi(answer.c_str() + 9) : 0;
}

// Never throws: an answer without a blank line gives a null value, and a body that isn't JSON
// gives a discarded one, so the envelope check can fail the test instead of an exception ending
// it.
json bodyOf(const std::string &answer)
{
    auto at = answer.find("\r\n\r\n");
    return at == std::string::npos ? json() : json::parse(answer.substr(at + 4), nullptr, false);
}

} // namespace

// Qt Test runs initTestCase() first and calls each slot once per row of its `_data` partner. Most
// tests share `srv`, so they must leave it running and able to answer. Tests that need other
// options start a server of their own.
class TestServerHttp : public QObject {
    Q_OBJECT

private:
    ServerProcess srv;

private slots:
    void initTestCase()
    {
        // Covers the writes that don't go through RawSocket::send and so may lack MSG_NOSIGNAL,
        // such as those of a client library.
        std::signal(SIGPIPE, SIG_IGN);
        // Other tests depend on these values: the 500 ms read timeout for the quick client and the
        // 900 ms wait for refusals must both stay below the 1000 ms here.
        QVERIFY2(srv.start({"--header-ms", "1000", "--body-ms", "2000", "--idle-ms", "1000"}), qPrintable(srv.errorString()));
    }

    // The limit holds for the decoded body, however it travels; the server reads no further.
    void bodiesOverTheLimitAreRefused_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<int>("decodedBytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("path"); // the complaints' by default
        QTest::newRow("plain, small") << "plain" << 1000 << 401 << QString();
        // The body built from this is one byte shorter than the number given, so it is 9 bytes
        // over 1 MiB.
        QTest::newRow("plain, over") << "plain" << (1 << 20) + 10 << 413 << QString();
        QTest::newRow("chunked, small") << "chunked" << 1000 << 401 << QString();
        QTest::newRow("chunked, over") << "chunked" << (3 << 20) << 413 << QString();
        QTest::newRow("gzip, small") << "gzip" << 1000 << 401 << QString();
        // The filler is one repeated letter, so the compressed payload is far smaller than 1 MiB.
        // A check of the bytes on the wire would let it through; only counting the decoded bytes
        // leads to 413.
        QTest::newRow("gzip, 64 MiB of zeros") << "gzip" << (64 << 20) << 413 << QString();
        QTest::newRow("gzip and chunked, 64 MiB") << "gzip+chunked" << (64 << 20) << 413 << QString();
        // A picture may be up to 2 MiB; other routes keep their limit all the same.
        const QString picture = QString::fromStdString(ext("requestServiceExt") + "/1/picture");
        // The same 1.5 MiB is refused here and accepted in the next two rows, which shows that the
        // larger limit belongs to the picture route alone.
        QTest::newRow("chunked, 1.5 MiB") << "chunked" << (3 << 19) << 413 << QString();
        QTest::newRow("picture, 1.5 MiB") << "plain" << (3 << 19) << 401 << picture;
        QTest::newRow("picture, chunked 1.5 MiB") << "chunked" << (3 << 19) << 401 << picture;
        QTest::newRow("picture, over 2 MiB") << "plain" << (2 << 20) + 10 << 413 << picture;
        QTest::newRow("picture, chunked over 2 MiB") << "chunked" << (2 << 20) + 10 << 413 << picture;
    }
    void bodiesOverTheLimitAreRefused()
    {
        QFETCH(QString, encoding);
        // Must be at least 40, as the subtraction below is unsigned and would wrap. The JSON
        // around the filler takes 39 bytes, so 1000 gives 960 letters and a body of 999 bytes.
        QFETCH(int, decodedBytes);
        QFETCH(int, status);
        QFETCH(QString, path);
        // A complaint without a token: a body that is read in full is answered 401.
        std::string plain = "{\"complainType\":1,\"complainDetails\":\"" + std::string(size_t(decodedBytes) - 40, 'a') + "\"}";
        // An empty path stands for the complaint route. The head is left without its closing blank
        // line, because the encoding decides which headers follow; the send adds it.
        std::string head = "POST /api" + (path.isEmpty() ? ext("submitComplaintExt") : path.toStdString()) +
                           " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n";
        std::string payload = plain;
        // The order matters: chunk framing goes around the compressed bytes, so gzip comes first.
        // "gzip+chunked" meets both conditions. Without chunking, Content-Length is that of the
        // payload after any compression.
        if (encoding.startsWith("gzip")) {
            payload = gzipped(plain);
            head += "Content-Encoding: gzip\r\n";
        }
        if (encoding.endsWith("chunked")) {
            payload = chunked(payload);
            head += "Transfer-Encoding: chunked\r\n";
        } else {
            head += "Content-Length: " + std::to_string(payload.size()) + "\r\n";
        }
        const long before = serverRssKiB(srv.dbPath());
        // Refused bodies are sent four times, so that memory kept after each refusal adds up: four
        // bodies of 64 MiB would come to 256 MiB, well past the bound below.
        for (int i = 0; i < (status == 413 ? 4 : 1); ++i) {
            RawSocket s(srv.port());
            QVERIFY(s.fd >= 0);
            s.send(head + "\r\n" + payload);
            const std::string answer = s.readAll(5000);
            QCOMPARE(statusOf(answer), status);
            // VERIFY_ENVELOPE takes a Reply, so the raw answer is put into one by hand.
            Reply r;
            r.status = status;
            r.body = bodyOf(answer);
            VERIFY_ENVELOPE(r);
        }
        const long after = serverRssKiB(srv.dbPath());
        // Both must be real readings: two failed ones of -1 would give a difference of 0 and pass
        // unnoticed.
        QVERIFY(before > 0 && after > 0);
        QVERIFY2(after - before < 64 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(after - before)));
        // The server still answers.
        Api api(srv);
        QCOMPARE(api.get("/health").status, 200);
    }

    // 64 clients that never finish their headers neither stop others nor stay connected.
    void slowClientsDoNotStarveOthers()
    {
        // Held by pointer because the destructor closes the descriptor: copies made as the vector
        // grows would close connections still in use.
        std::vector<std::unique_ptr<RawSocket>> slow;
        for (int i = 0; i < 64; ++i) {
            slow.push_back(std::make_unique<RawSocket>(srv.port()));
            QVERIFY(slow.back()->fd >= 0);
            // The header line has no line end, so the server has to keep waiting for the rest.
            slow.back()->send("GET /api/health HTTP/1.1\r\nX-Slow: ");
        }
        // Answered at once, not once the slow ones are gone.
        httplib::Client quick(srv.host().toStdString(), srv.port());
        quick.set_keep_alive(true);
        // Zero seconds and 500,000 microseconds. That is half the 1 s header deadline, so a
        // request that had to wait until the slow clients were cut would time out.
        quick.set_read_timeout(0, 500000);
        for (int i = 0; i < 20; ++i) {
            auto res = quick.Get(("/api" + ext("hotlineNumberExt")).c_str());
            QVERIFY(res);
            QCOMPARE(res->status, 200);
        }
        // Each slow client is cut at its header deadline.
        for (auto &s : slow) {
            // The 5 s given to readAll() is only an upper bound, and it returns as soon as the
            // server closes.
            bool closed = false;
            s->readAll(5000, &closed);
            QVERIFY(closed);
        }
    }

    // Connections that send nothing hold no worker: with 2,000 of them open a request is answered
    // while they are all still connected.
    void manyIdleConnectionsDoNotStallOthers()
    {
        rlimit nofile{};
        QVERIFY(::getrlimit(RLIMIT_NOFILE, &nofile) == 0);
        // The 2,000 connections need a descriptor each, plus some for the rest of the program. The
        // soft limit can be raised without privileges up to the hard one. This is done before the
        // server starts, since a child process inherits the limit and needs as many descriptors
        // for its own ends.
        if (nofile.rlim_cur < 2200) {
            nofile.rlim_cur = std::min<rlim_t>(nofile.rlim_max, 4096);
            QVERIFY(::setrlimit(RLIMIT_NOFILE, &nofile) == 0);
        }
        // A separate server, because the shared one would cut these connections after 1 s. With 60
        // s deadlines they outlast the test, and 8 threads are far fewer than 2,000 connections.
        ServerProcess held;
        QVERIFY2(held.start({"--header-ms", "60000", "--idle-ms", "60000", "--threads", "8"}), qPrintable(held.errorString()));
        std::vector<std::unique_ptr<RawSocket>> idle;
        for (int i = 0; i < 2000; ++i) {
            idle.push_back(std::make_unique<RawSocket>(held.port()));
            QVERIFY(idle.back()->fd >= 0);
            // Half have been served once and wait kept alive, half never sent a byte.
            if (i % 2)
                idle.back()->send("GET /api/health HTTP/1.1\r\nHost: x\r\n\r\n");
        }
        // The odd ones are those that sent a request. Reading their answers proves they were
        // served, and also empties their sockets, which the count below relies on.
        for (int i = 1; i < 2000; i += 2)
            QCOMPARE(statusOf(idle[size_t(i)]->readAnswer(5000)), 200);
        Api api(held);
        QCOMPARE(api.get(ext("hotlineNumberExt")).status, 200);
        int open = 0;
        for (const auto &s : idle) {
            pollfd p{s->fd, POLLIN, 0};
            // With a zero timeout poll returns 0 when there is nothing to read. A connection
            // closed by the server is readable, as it has reached its end, so it isn't counted as
            // open.
            open += ::poll(&p, 1, 0) == 0 ? 1 : 0;
        }
        QCOMPARE(open, 2000);
    }

    // The request doesn't ask for a close, so HTTP/1.1 keeps the connection open after the answer.
    // The end that readAll() sees must then come from the server's 1 s idle limit, well before the
    // 5 s are over.
    void idleKeepAliveConnectionsAreClosed()
    {
        RawSocket s(srv.port());
        s.send("GET /api/health HTTP/1.1\r\nHost: x\r\n\r\n");
        bool closed = false;
        std::string answer = s.readAll(5000, &closed);
        QCOMPARE(statusOf(answer), 200);
        QVERIFY(closed);
    }

    void oversizedHeadersAreRefused_data()
    {
        // The rows are large in different ways: 200 short lines come to only about 4 KB together,
        // while three lines of 7,000 bytes pass 20 KB in total though none does alone.
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("lineBytes");
        QTest::newRow("200 header lines") << 200 << 10;
        QTest::newRow("one 20 KiB header") << 1 << 20000;
        QTest::newRow("three 7 KiB headers") << 3 << 7000;
    }
    void oversizedHeadersAreRefused()
    {
        QFETCH(int, lines);
        QFETCH(int, lineBytes);
        std::string req = "GET /api/health HTTP/1.1\r\nHost: x\r\n";
        for (int i = 0; i < lines; ++i)
            req += "X-H" + std::to_string(i) + ": " + std::string(size_t(lineBytes), 'v') + "\r\n";
        RawSocket s(srv.port());
        s.send(req + "\r\n");
        std::string answer = s.readAll(5000);
        const int status = statusOf(answer);
        // The start of the answer goes into the failure message, so that a different status shows
        // with its context.
        QVERIFY2(status == 431, answer.substr(0, 200).c_str());
        Reply r;
        r.status = status;
        r.body = bodyOf(answer);
        VERIFY_ENVELOPE(r);
    }

    // What the server can tell from the head alone is answered at once, and the connection closed.
    void refusalsComeAtOnce_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<int>("status");
        const QString complaint = QString::fromStdString("POST /api" + ext("submitComplaintExt") + " HTTP/1.1\r\nHost: x\r\n");
        QTest::newRow("POST without a length") << complaint + "Content-Type: application/json\r\n\r\n{" << 411;
        QTest::newRow("multipart POST") << complaint + "Content-Type: multipart/form-data; boundary=b\r\n"
                                                       "Content-Length: 30\r\n\r\n" << 415;
        QTest::newRow("one 10 KiB header line") << "GET /api/health HTTP/1.1\r\nX-Big: " + QString(10240, 'v') + "\r\n\r\n" << 431;
        // A complete second request follows the malformed line. It must not be answered, which the
        // search for a second status line checks; the row with both a length and chunked coding
        // does the same.
        QTest::newRow("malformed request line") << "GET /api/health HTTP/1.1 extra\r\n\r\nGET /api/health HTTP/1.1\r\n\r\n" << 400;
        QTest::newRow("unknown method") << "PATCH /api/health HTTP/1.1\r\nContent-Length: 5\r\n\r\n" << 405;
        QTest::newRow("a transfer coding besides chunked") << complaint + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n" << 501;
        QTest::newRow("length and chunked together") << complaint + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                                    "0\r\n\r\nGET /api/health HTTP/1.1\r\n\r\n" << 400;
        // No byte of the body is sent, so the refusal can rest only on the declared length.
        QTest::newRow("declared body over the limit") << complaint + "Content-Length: 5000000\r\n\r\n" << 413;
    }
    void refusalsComeAtOnce()
    {
        QFETCH(QString, head);
        QFETCH(int, status);
        RawSocket s(srv.port());
        s.send(head.toStdString());
        bool closed = false;
        // Well within the 1 s header and 2 s body deadlines the test server has.
        const std::string answer = s.readAll(900, &closed);
        QCOMPARE(statusOf(answer), status);
        QVERIFY2(closed, "the connection stays open");
        // The search starts at 1 to pass over the first status line. Another one would mean that
        // bytes after the refused head were read as a new request.
        QCOMPARE(answer.find("HTTP/1.1 ", 1), std::string::npos);
        Reply r;
        r.status = status;
        r.body = bodyOf(answer);
        VERIFY_ENVELOPE(r);
    }

    // A file is answered with at most one range: many small ones would make an answer many times its size.
    void filesServeOneRangeAtMost_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("bodyBytes"); // -1: the whole file
        QTest::newRow("none") << QString() << 200 << -1;
        QTest::newRow("one") << "bytes=0-9" << 206 << 10;
        QTest::newRow("suffix") << "bytes=-5" << 206 << 5;
        QTest::newRow("two") << "bytes=0-9,20-29" << 200 << -1;
        // One range here and 2,599 from the loop make 2,600, each covering the whole file. Served
        // as asked, the answer would hold the file 2,600 times.
        QString many = QStringLiteral("bytes=0-");
        for (int i = 1; i < 2600; ++i)
            many += QStringLiteral(",0-");
        QTest::newRow("2,600 overlapping") << many << 200 << -1;
        QTest::newRow("past the end") << "bytes=900000000-" << 416 << 0;
    }
    void filesServeOneRangeAtMost()
    {
        QFETCH(QString, range);
        QFETCH(int, status);
        QFETCH(int, bodyBytes);
        Api demo(srv);
        QVERIFY(login(demo, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword).is_object());
        std::string url;
        const Reply works = demo.get(ext("requestServiceExt"));
        // Any document will do; the loops end with the last one listed. The check after them fails
        // the test if the demo account has none.
        for (const auto &work : works.data())
            for (const auto &slip : work["paymentSlipUrl"])
                url = slip["reportUrl"].get<std::string>();
        QVERIFY(!url.empty());
        const std::string whole = demo.file(url).raw;
        // The file must be longer than the ranges asked for, or a partial answer could look the
        // same as the whole.
        QVERIFY(whole.size() > 100);
        httplib::Client cli(srv.host().toStdString(), srv.port());
        httplib::Headers h;
        if (!range.isEmpty())
            h.emplace("Range", range.toStdString());
        auto res = cli.Get(("/files/" + url).c_str(), h);
        QVERIFY(res);
        QCOMPARE(res->status, status);
        // A body size of -1 means the whole file. For 206 the expected bytes are cut from `whole`,
        // from the end for a suffix range: "bytes=-5" gives its last 5 bytes. For 416 only the
        // status is compared.
        if (bodyBytes < 0)
            QCOMPARE(res->body, whole);
        else if (status == 206)
            QCOMPARE(res->body, range.contains('-') && range.startsWith("bytes=-") ? whole.substr(whole.size() - size_t(bodyBytes))
                                                                                 : whole.substr(0, size_t(bodyBytes)));
    }

    // A second server on a port in use does not start (the kernel would split the connections).
    void aTakenPortIsAStartUpError()
    {
        ServerProcess second;
        QVERIFY(!second.start({"--port", QString::number(srv.port())}, 10000));
        // The log text tells a taken port from any other reason the start could fail.
        QVERIFY2(second.log().contains("cannot listen"), second.log().constData());
        Api api(srv);
        QCOMPARE(api.get("/health").status, 200);
    }

    // All three requests go out in one send. The unknown address in the middle shows that an error
    // neither ends the connection nor upsets the order, and "Connection: close" on the last lets
    // readAll() return without waiting out its 5 s.
    void pipelinedRequestsAreAnsweredInOrder()
    {
        RawSocket s(srv.port());
        s.send("GET /api" + ext("hotlineNumberExt") + " HTTP/1.1\r\nHost: x\r\n\r\n"
               "GET /api/no/such HTTP/1.1\r\nHost: x\r\n\r\n"
               "GET /api/health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        std::string all = s.readAll(5000);
        std::vector<int> statuses;
        for (size_t at = all.find("HTTP/1.1 "); at != std::string::npos; at = all.find("HTTP/1.1 ", at + 1))
            statuses.push_back(std::atoi(all.c_str() + at + 9));
        QCOMPARE(statuses, (std::vector<int>{200, 404, 200}));
    }

    // Text that is not UTF-8, NULs and unknown methods get an envelope with a fixed text.
    void badAddressesGetAnEnvelope_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("status");
        QTest::newRow("query not UTF-8") << "GET /api/calculator/brands?surfaceType=%ff%fe HTTP/1.1" << 400;
        // The bytes C0 AF are a two-byte form of "/" that UTF-8 forbids, so they must be refused
        // rather than decoded to a slash.
        QTest::newRow("overlong slash") << "GET /api/dealers/district/%c0%af HTTP/1.1" << 400;
        QTest::newRow("NUL before a file type") << "GET /files/estimates/x.pdf%00.html HTTP/1.1" << 400;
        QTest::newRow("PUT") << "PUT /api/health HTTP/1.1" << 405;
        QTest::newRow("unknown POST") << "POST /api/nowhere HTTP/1.1" << 404;
    }
    void badAddressesGetAnEnvelope()
    {
        QFETCH(QString, request);
        QFETCH(int, status);
        RawSocket s(srv.port());
        // Each row gives only the request line. The same two-byte body goes with every method, GET
        // included.
        s.send(request.toStdString() + "\r\nHost: x\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
        std::string answer = s.readAll(5000);
        QCOMPARE(statusOf(answer), status);
        // The search covers the head as well as the body, so an exception text in a header fails
        // the test too.
        QVERIFY2(answer.find("EXCEPTION") == std::string::npos, answer.c_str());
        Reply r;
        r.status = status;
        r.body = bodyOf(answer);
        VERIFY_ENVELOPE(r);
    }

    // Writers at once all get their own work number; none sees "database is locked".
    void parallelWritersAllSucceed()
    {
        Api demo(srv);
        json user = login(demo, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword);
        QVERIFY(user.is_object());
        const json request{{"typeOfRequirementId", 1}, {"districtId", 47}, {"thanaId", 365},
                           {"addressLine1", "Road 3"}, {"customerName", "Nadia"}, {"customerPhoneNo", "01700000000"},
                           {"requirementDetail", "Two rooms"}, {"IsCampaignLead", false},
                           {"isPointRedemptionEnabled", false}, {"redeemedPoints", 0}};
        std::mutex m;
        std::set<std::string> works;
        std::atomic<int> failed{0};
        std::vector<std::thread> writers;
        for (int i = 0; i < 20; ++i)
            writers.emplace_back([&] {
                Api api(srv);
                api.token = demo.token;
                Reply r = api.post(ext("requestServiceExt"), request);
                // Threads only record what happened, and the checks are made after the join. A
                // failed request returns early, so the missing number isn't mistaken for a
                // duplicate.
                if (r.status != 201) {
                    ++failed;
                    return;
                }
                // The set is shared by all writers. It drops duplicates, so with no failures its
                // size is 20 only if every work number is different.
                std::lock_guard lock(m);
                works.insert(r.data()["workId"].get<std::string>());
            });
        for (auto &t : writers)
            t.join();
        QCOMPARE(failed.load(), 0);
        QCOMPARE(works.size(), size_t(20));
    }

    // The log file starts anew at its size limit and keeps the given number of old ones.
    void theLogFileRotatesBySize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("server.log"));
        // Declared after `dir` and so destroyed before it: the server is gone by the time its log
        // directory is removed.
        ServerProcess logged;
        QVERIFY2(logged.start({"--log", path, "--log-max-mb", "1", "--log-keep", "2"}), qPrintable(logged.errorString()));
        // A long address of route words logs about 1 KB a request: 4,000 make more than three files.
        std::string path404;
        // 100 parts of 9 characters make an address of 900. Over 4,000 requests that is 3.6 MB of
        // addresses alone, more than three files of 1 MiB, so a third old file would appear if the
        // limit of two weren't kept.
        for (int i = 0; i < 100; ++i)
            path404 += "/abcdefgh";
        httplib::Client cli(logged.host().toStdString(), logged.port());
        cli.set_keep_alive(true);
        for (int i = 0; i < 4000; ++i)
            QVERIFY(cli.Get(path404.c_str()));
        // Stopped first, so that no file grows or is renamed while it is examined.
        logged.stop();
        QVERIFY(QFile::exists(path + ".1"));
        QVERIFY(QFile::exists(path + ".2"));
        QVERIFY(!QFile::exists(path + ".3"));
        for (const QString &f : {path, path + ".1", path + ".2"})
            QVERIFY2(QFileInfo(f).size() <= 1024 * 1024, qPrintable(f));
        // With --log the requests must be written to the file and not show up in what log()
        // returns.
        QVERIFY(!logged.log().contains("abcdefgh"));
    }

    void productionDatabaseHasNoDemoAccount()
    {
        // A failed login gives null where a successful one gives an object. The public request
        // after it shows that the server works and only the account is absent.
        ServerProcess bare;
        QVERIFY2(bare.start({"--no-demo"}), qPrintable(bare.errorString()));
        Api api(bare);
        QVERIFY(login(api, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword).is_null());
        QCOMPARE(api.get(ext("hotlineNumberExt")).status, 200);
    }

    // Documents are named with 128 random bits, and the file server finds them by that name only.
    void documentNamesCantBeGuessed()
    {
        Api demo(srv);
        QVERIFY(login(demo, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword).is_object());
        Reply list = demo.get(ext("requestServiceExt"));
        QCOMPARE(list.status, 200);
        // 32 hex digits of 4 bits each are the 128 bits.
        static const QRegularExpression name(QStringLiteral("^(estimates|payslips)/\\d+-[0-9a-f]{32}\\.pdf$"));
        int seen = 0;
        for (const auto &work : list.data())
            for (const auto &slip : work["paymentSlipUrl"]) {
                const QString url = QString::fromStdString(slip["reportUrl"].get<std::string>());
                QVERIFY2(name.match(url).hasMatch(), qPrintable(url));
                QCOMPARE(demo.file(url.toStdString()).status, 200);
                // Keeps the dash and the first 8 of the 32 digits: "payslips/12-" and 8 digits,
                // then ".pdf". A correct beginning of the name must not be enough to get the file.
                QCOMPARE(demo.file(url.left(url.lastIndexOf('-') + 9).toStdString() + ".pdf").status, 404);
                ++seen;
            }
        // Without this, an account with no documents would pass with nothing checked.
        QVERIFY(seen > 0);
    }
};

SERVER_TEST_MAIN(TestServerHttp)
#include "tst_server_http.moc"
