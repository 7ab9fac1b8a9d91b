#pragma once
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"
#include "vantrel/net/RequestData.h"

namespace vantrel::net {

class Method;

// Turns a call into its request: address and token query, form fields and
// the client headers.
class RequestFactory {
 public:
  void setApiUrl(std::string address) { _apiUrl = std::move(address); }
  void setToken(std::optional<std::string> token) { _token = std::move(token); }
  bool hasToken() const { return _token && !_token->empty(); }
  const std::optional<std::string>& token() const { return _token; }
  const std::optional<std::string>& apiUrl() const { return _apiUrl; }

  foundation::Value createRequestParams(Method& call);
  std::shared_ptr<RequestData> createRequest(Method& call);
  std::shared_ptr<RequestData> createJsonRequest(Method& call, const std::string& networkPrefix);
  std::shared_ptr<RequestData> createRequestWithDefaults(Method& call);

  // The address picked from the bundle identifier before any was configured.
  static std::string defaultApiUrl(const std::string& bundleIdentifier);

  // Stands in for the application's bundle identifier.
  static std::string& bundleIdentifier();

 private:
  std::optional<std::string> _apiUrl;
  std::optional<std::string> _token;
};

}  // namespace vantrel::net
