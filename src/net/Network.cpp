#include "net/Network.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>

namespace {
QPointer<QNetworkAccessManager> shared;
}

QNetworkAccessManager *Network::manager()
{
    if (!shared) {
        shared = new QNetworkAccessManager(QCoreApplication::instance());
        shared->setTransferTimeout(TransferTimeoutMs);
    }
    return shared;
}

void Network::clearConnectionCache()
{
    if (shared)
        shared->clearConnectionCache();
}
