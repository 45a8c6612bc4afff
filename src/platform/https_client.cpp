#include "platform/https_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace platform {

HttpsClient::HttpsClient(ReplyHandler onReply, ErrorHandler onError)
    : onReply_(std::move(onReply)), onError_(std::move(onError)),
      timeout_([this] { fail(QNetworkReply::TimeoutError, "The request timed out"); })
{
}

HttpsClient::~HttpsClient()
{
    abandon();
}

void HttpsClient::get(const QUrl& url, Duration timeout)
{
    abandon();
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    body_.clear();
    reply_ = network_->get(request);
    reply_->setReadBufferSize(kLargestBody);
    QObject::connect(reply_, &QNetworkReply::readyRead, network_.get(), [this] { receive(); });
    QObject::connect(reply_, &QNetworkReply::finished, network_.get(), [this] { finish(); });
    timeout_.startOnce(timeout);
}

void HttpsClient::receive()
{
    body_ += reply_->read(kLargestBody - body_.size());
    if (body_.size() == kLargestBody)
        succeed();
}

void HttpsClient::finish()
{
    // Errors from ContentAccessDenied upwards only restate the server's status.
    const QNetworkReply::NetworkError error = reply_->error();
    if (error == QNetworkReply::NoError ||
        (error >= QNetworkReply::ContentAccessDenied &&
         reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()))
        succeed();
    else
        fail(error, reply_->errorString());
}

void HttpsClient::succeed()
{
    abandon();
    onReply_(body_);
}

void HttpsClient::fail(int number, const QString& message)
{
    abandon();
    onError_(number, message);
}

void HttpsClient::abandon()
{
    timeout_.stop();
    if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
        reply->disconnect(network_.get());
        reply->abort();
        reply->deleteLater();
    }
}

} // namespace platform
