#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine.h"

namespace lift {

/// One HTTP POST, sent when it is made and aborted when it is destroyed. A routine keeps it as a
/// local variable and waits with `co_await request`.
///
/// Certificates are verified, redirects are not followed, and no cookie or login is remembered.
class HttpRequest final : public Pending {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  /// Seconds on the engine's clock without a byte sent or received, after which a request fails.
  static constexpr double kTimeout = 30;
  /// Seconds on the engine's clock after which a request fails, however much has arrived: a
  /// server that drips its reply would otherwise hold it for ever.
  static constexpr double kLongestRequest = 60;
  /// A longer reply fails the request.
  static constexpr std::size_t kLongestReply = 1 << 20;

  HttpRequest(const std::string& url, const Fields& headers, const std::string& body);
  /// Posts `fields` as a URL-encoded form.
  static HttpRequest PostForm(const std::string& url, const Fields& fields);
  ~HttpRequest();

  bool IsDone() const override;
  /// True unless a whole reply arrived with a status from 200 to 299.
  bool Failed() const { return !ErrorText().empty(); }
  /// The reply's status code; 0 when no whole reply arrived.
  int Status() const;
  /// "401 Unauthorized", or what kept the reply from arriving. May hold text from the network.
  const std::string& ErrorText() const;
  const std::string& Body() const;

 private:
  struct Transfer;
  std::unique_ptr<Transfer> transfer_;
};

/// True for an HTTPS address, and for an HTTP address on this device.
bool IsSafeForCredentials(const std::string& url);

/// Opens an HTTP or HTTPS address in the device's browser.
void OpenWebPage(const std::string& url);

}  // namespace lift
