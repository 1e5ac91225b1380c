/*
 * Sends POST requests through Qt and keeps their outcome for callers that poll. Transfer holds the
 * connection, and Qt's signals add to its body and note its progress. Its `work` handle doubles as
 * the mark of a running request: Finish and Abort both drop it, and IsDone looks at it. No timer
 * enforces the time limits; they are noticed when IsDone is called.
 */
#include "engine/http.h"

#include <QDesktopServices>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrl>

#include "engine/engine.h"
#include "engine/log.h"

namespace lift {
namespace {

bool IsLoopback(const QUrl& url) {
  // Names other than localhost are not resolved: QHostAddress reads only literal addresses, and
  // anything else gives a null address, which is not loopback.
  return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

}  // namespace

struct HttpRequest::Transfer {
  void Send(const std::string& url, const Fields& headers, const std::string& content) {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    // A redirect comes back as a 3xx status, which Finish reports as an error, so headers and
    // content are not sent on to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // HTTP/2 has no reason phrase, which Finish puts into the error text.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Without a content type Qt assumes this one, and complains.
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // Set after the default, so that a caller's own content type replaces it.
    for (const auto& [name, value] : headers) {
      request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    // Plain HTTP is safe only as long as it does not leave the device.
    if (IsLoopback(request.url())) network.setProxy(QNetworkProxy::NoProxy);

    // The reply belongs to `network` and is destroyed with it. Its signals come from the event
    // loop, so connecting them after this call misses none.
    reply = network.post(request, QByteArray::fromStdString(content));
    const auto noteProgress = [this] { lastProgress = TheEngine().clock.Now(); };
    QObject::connect(reply, &QNetworkReply::uploadProgress, &network, noteProgress);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &network, noteProgress);
    QObject::connect(reply, &QNetworkReply::readyRead, &network, [this, noteProgress] {
      noteProgress();
      body += reply->readAll().toStdString();
      // Checked as the data arrives, so the body exceeds the limit by one chunk at most before
      // Abort clears it. A reply of exactly 1 << 20 = 1048576 bytes passes.
      if (body.size() > kLongestReply) Abort("The reply is too long");
    });
    QObject::connect(reply, &QNetworkReply::finished, &network, [this] { Finish(); });
  }

  void Finish() {
    work.reset();
    // 0 when no response arrived.
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested before Qt's own error, because Qt also reports statuses such as 404 as errors, in its
    // own words. The body is kept, so a caller can read the server's explanation.
    if (code != 0 && (code < 200 || code > 299)) {
      const auto reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
      status = code;
      errorText = std::to_string(code) + ' ' + reason.toStdString();
    } else if (reply->error() != QNetworkReply::NoError) {
      // The status stays 0, even if a 200 arrived before the connection broke.
      errorText = reply->errorString().toStdString();
    } else {
      status = code;
    }
  }

  void Abort(std::string reason) {
    work.reset();
    errorText = std::move(reason);
    body.clear();
    // abort() emits `finished`, so the signals are cut first; otherwise Finish would run and
    // overwrite the reason.
    reply->disconnect(&network);
    reply->abort();
  }

  /// Held until the request is done.
  std::shared_ptr<void> work = TheEngine().BeginOutsideWork();
  const double start = TheEngine().clock.Now();
  // Begins at the start, so that a server that never answers times out too.
  double lastProgress = start;
  int status = 0;
  std::string errorText;
  std::string body;
  /// One for each request, so that nothing of one login is left over for the next.
  QNetworkAccessManager network;
  QNetworkReply* reply = nullptr;
};

HttpRequest::HttpRequest(const std::string& url, const Fields& headers, const std::string& body)
    : transfer_(std::make_unique<Transfer>()) {
  transfer_->Send(url, headers, body);
}

HttpRequest HttpRequest::PostForm(const std::string& url, const Fields& fields) {
  QByteArrayList pairs;
  for (const auto& [name, value] : fields) {
    // Names and values are encoded separately, so that a & or = inside them does not split the
    // form: "a b" with "x&y" becomes a%20b=x%26y. The default content type set in Send fits this
    // body.
    pairs << QByteArray::fromStdString(name).toPercentEncoding() + '=' +
                 QByteArray::fromStdString(value).toPercentEncoding();
  }
  return {url, {}, pairs.join('&').toStdString()};
}

HttpRequest::~HttpRequest() {
  if (transfer_->work) transfer_->Abort({});
}

bool HttpRequest::IsDone() const {
  const double now = TheEngine().clock.Now();
  // Two limits: a reply that sends a byte every 20 seconds never reaches the 30 of kTimeout, but
  // still ends at 60. A finished request is past both.
  if (transfer_->work &&
      (now - transfer_->lastProgress >= kTimeout || now - transfer_->start >= kLongestRequest)) {
    transfer_->Abort("The request timed out");
  }
  return !transfer_->work;
}

int HttpRequest::Status() const { return transfer_->status; }
const std::string& HttpRequest::ErrorText() const { return transfer_->errorText; }
const std::string& HttpRequest::Body() const { return transfer_->body; }

bool IsSafeForCredentials(const std::string& url) {
  // Strict mode rejects a malformed address instead of repairing it.
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  if (!address.isValid() || address.host().isEmpty()) return false;
  return address.scheme() == "https" || (address.scheme() == "http" && IsLoopback(address));
}

void OpenWebPage(const std::string& url) {
  const QUrl address(QString::fromStdString(url));
  // The desktop would also open other schemes, such as local files, with whatever program handles
  // them.
  const bool isWebPage = address.scheme() == "https" || address.scheme() == "http";
  if (!isWebPage || !QDesktopServices::openUrl(address)) {
    Log::Error("Could not open the web page " + url);
  }
}

}  // namespace lift
