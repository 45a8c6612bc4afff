#pragma once

#include "platform/timer.h"

#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

/// Fetches one short document at a time. Certificates are validated and redirections are not followed.
class HttpsClient {
public:
    static constexpr qint64 kLargestBody = qint64{1024} * 1024;

    /// Any answer of the server, whatever its status.
    using ReplyHandler = std::function<void(const QByteArray& body)>;
    using ErrorHandler = std::function<void(int number, const QString& message)>;

    HttpsClient(ReplyHandler onReply, ErrorHandler onError);
    ~HttpsClient();

    /// Replaces a request that is still in flight.
    void get(const QUrl& url, Duration timeout);

private:
    void receive();
    void finish();
    void succeed();
    void fail(int number, const QString& message);
    void abandon();

    ReplyHandler onReply_;
    ErrorHandler onError_;
    /// Made at the first request: starting TLS costs time and memory.
    std::unique_ptr<QNetworkAccessManager> network_;
    QNetworkReply* reply_ = nullptr;
    QByteArray body_;
    Timer timeout_;
};

} // namespace platform
