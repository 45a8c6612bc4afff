#include "platform/https_client.h"

#include "platform/plugin.h"

namespace platform {

HttpsClient::HttpsClient(Handlers handlers)
    : handlers_(std::move(handlers)), timeout_([this] { fail(kTimedOut, "The request timed out"); })
{
}

void HttpsClient::get(const QUrl& url, Duration timeout)
{
    if (!connection_)
        connection_.reset(plugin<decltype(pairlume_https)>("pairlume_https")(
            {std::bind_front(&HttpsClient::succeed, this), std::bind_front(&HttpsClient::fail, this)}));
    connection_->get(url);
    timeout_.startOnce(timeout);
}

void HttpsClient::succeed(const QByteArray& body)
{
    timeout_.stop();
    handlers_.onReply(body);
}

void HttpsClient::fail(int number, const QString& message)
{
    timeout_.stop();
    connection_->abandon();
    handlers_.onError(number, message);
}

} // namespace platform
