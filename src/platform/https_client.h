#pragma once

#include "platform/timer.h"

#include <QUrl>

#include <memory>

namespace platform {

/// Fetches one short document at a time. Certificates are validated and redirections are not followed.
class HttpsClient {
public:
    static constexpr qint64 kLargestBody = qint64{1024} * 1024;
    static constexpr int kTimedOut = 4;

    struct Handlers {
        /// Any answer of the server, whatever its status.
        std::function<void(const QByteArray& body)> onReply;
        std::function<void(int number, const QString& message)> onError;
    };

    /// The side of the client that lives in a plugin.
    class Connection {
    public:
        virtual ~Connection() = default;
        virtual void get(const QUrl& url) = 0;
        virtual void abandon() = 0;
    };

    explicit HttpsClient(Handlers handlers);

    /// Replaces a request that is still in flight. Throws Failure.
    void get(const QUrl& url, Duration timeout);

private:
    void succeed(const QByteArray& body);
    void fail(int number, const QString& message);

    Handlers handlers_;
    /// Made at the first request: starting TLS costs time and memory.
    std::unique_ptr<Connection> connection_;
    Timer timeout_;
};

} // namespace platform

extern "C" platform::HttpsClient::Connection* pairlume_https(platform::HttpsClient::Handlers handlers);
