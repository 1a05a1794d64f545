#include "net/Network.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QPointer>

namespace {
QPointer<QNetworkAccessManager> shared;

// The server sets no cookies, and one kept from an earlier session would outlive a logout or
// a guest login: nothing is stored, nothing is sent.
class NoCookies : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};
} // namespace

QNetworkAccessManager *Network::manager()
{
    if (!shared) {
        shared = new QNetworkAccessManager(QCoreApplication::instance());
        shared->setTransferTimeout(TransferTimeoutMs);
        shared->setCookieJar(new NoCookies(shared));
    }
    return shared;
}

void Network::clearConnectionCache()
{
    if (shared)
        shared->clearConnectionCache();
}

void Network::Configure(const Records::json &section)
{
    NetworkConfig read;
    if (!Records::Read(section, read) || read.maxAnswerBytes <= 0 || !(read.requestDeadlineSeconds > 0)) {
        qCWarning(lcNet) << "the Network configuration is of the wrong shape; keeping the defaults";
        read = NetworkConfig{};
    }
    config = read;
}
