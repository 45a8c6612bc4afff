#include "platform/https_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

using platform::HttpsClient;

static_assert(HttpsClient::kTimedOut == QNetworkReply::TimeoutError);

class QtConnection final : public HttpsClient::Connection {
public:
    explicit QtConnection(HttpsClient::Handlers handlers) : handlers_(std::move(handlers)) {}
    ~QtConnection() override { abandon(); }

    void get(const QUrl& url) override
    {
        abandon();
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        body_.clear();
        reply_ = network_.get(request);
        reply_->setReadBufferSize(HttpsClient::kLargestBody);
        QObject::connect(reply_, &QNetworkReply::readyRead, &network_, [this] { receive(); });
        QObject::connect(reply_, &QNetworkReply::finished, &network_, [this] { finish(); });
    }

    void abandon() override
    {
        if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
            reply->disconnect(&network_);
            reply->abort();
            reply->deleteLater();
        }
    }

private:
    void receive()
    {
        body_ += reply_->read(HttpsClient::kLargestBody - body_.size());
        if (body_.size() == HttpsClient::kLargestBody)
            succeed();
    }

    void finish()
    {
        // Errors from ContentAccessDenied upwards only restate the server's status.
        const QNetworkReply::NetworkError error = reply_->error();
        if (error == QNetworkReply::NoError ||
            (error >= QNetworkReply::ContentAccessDenied &&
             reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()))
            succeed();
        else
            handlers_.onError(error, reply_->errorString());
    }

    void succeed()
    {
        abandon();
        handlers_.onReply(body_);
    }

    HttpsClient::Handlers handlers_;
    QNetworkAccessManager network_;
    QNetworkReply* reply_ = nullptr;
    QByteArray body_;
};

} // namespace

HttpsClient::Connection* pairlume_https(HttpsClient::Handlers handlers)
{
    return new QtConnection(std::move(handlers));
}
