#pragma once
// One running app per user: a later start hands its launch link to the running one over a
// local socket in the user's runtime folder and ends.
#include <QObject>
#include <QString>

class QLocalServer;

namespace platform {

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `socketPath` empty: "tovira-quellix" in the user's runtime folder.
    explicit SingleInstance(QString socketPath = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when an instance is running and took `message` (a link, or empty to be brought up).
    bool forwardToRunning(const QString &message, int timeoutMs = 2000) const;
    // Becomes the running instance; false when the socket cannot be made. Later calls only
    // say whether it listens.
    bool listen();
    QString socketPath() const { return m_path; }

    // Longer messages from another process are cut off rather than buffered.
    static constexpr int MaxMessageBytes = 4096;

signals:
    // A later instance was started, with this link (empty when none).
    void messageReceived(const QString &message);

private:
    QString m_path;
    QLocalServer *m_server = nullptr;
};

} // namespace platform
