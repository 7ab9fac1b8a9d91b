#include "vantrel/net/RequestFactory.h"

#include "foundation/misc/JsonCodec.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/net/Method.h"
#include "vantrel/services/VersionExtension.h"

namespace vantrel::net {

std::string& RequestFactory::bundleIdentifier() {
  static std::string value;
  return value;
}

foundation::Value RequestFactory::createRequestParams(Method& call) {
  foundation::Value map = foundation::Value::map();
  map.set("token", _token ? foundation::Value(*_token) : foundation::Value());
  call.addParamsIntoURLVariables(map);
  return map;
}

std::shared_ptr<RequestData> RequestFactory::createRequest(Method& call) {
  auto request = std::make_shared<RequestData>(_apiUrl.value_or("") + call.apiDomain() + "/" + call.method() +
                                               call.getTokenQuery(_token));
  request->method = call.httpMethod();
  request->data = createRequestParams(call);
  request->addHeader("X-M3ClientVersion", services::VersionExtension::clientBuildVersion());
  request->addHeader("X-M3ClientPlatform", PlatformInfo::getSocialPlatform());
  if (ApplicationConfig::isMobile())
    request->addHeader("X-M3ClientBundleVersion", std::to_string(services::VersionExtension::bundleVersion()));
  return request;
}

std::shared_ptr<RequestData> RequestFactory::createJsonRequest(Method& call, const std::string& networkPrefix) {
  auto request = std::make_shared<RequestData>(_apiUrl.value_or("") + call.apiDomain() + "/" + networkPrefix +
                                               call.method());
  request->method = call.httpMethod();
  request->data = call.getParamsAsJSONString();
  request->addHeader("Content-type", "application/json");
  return request;
}

std::string RequestFactory::defaultApiUrl(const std::string& bundleIdentifier) {
  static const std::pair<const char*, const char*> table[] = {
      {"ferngloss", "g1.vantrel.net"}, {"kzuvo", "g2.vantrel.net"},  {"marlobix", "g3.vantrel.net"},
      {"mxamazon", "g3.vantrel.net"},  {"wexley", "g4.vantrel.net"}, {"wyamazon", "g4.vantrel.net"}};
  for (const auto& [fragment, host] : table)
    if (bundleIdentifier.find(fragment) != std::string::npos) return std::string("https://") + host + "/m3api/";
  return std::string("https://") + table[0].second + "/m3api/";
}

std::shared_ptr<RequestData> RequestFactory::createRequestWithDefaults(Method& call) {
  if (!_apiUrl) _apiUrl = defaultApiUrl(bundleIdentifier());
  return createRequest(call);
}

}  // namespace vantrel::net
