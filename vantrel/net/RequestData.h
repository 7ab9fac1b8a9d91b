#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::loader::nativeLoaders {
class ResourceLoadParams;
}

namespace vantrel::net {

// The bytes of a file field in a form body (`data` map values).
class FormBytes : public foundation::Object {
 public:
  explicit FormBytes(std::string bytes) : bytes(std::move(bytes)) {}
  std::string bytes;
};

// One HTTP request record.
class RequestData : public foundation::Object {
 public:
  explicit RequestData(std::string url) : url(std::move(url)) {}

  void addHeader(const std::string& name, const std::string& value) { requestHeaders.emplace_back(name, value); }

  std::int32_t id = 0;
  // The full address, query included.
  std::string url;
  // Resource loads: the library path the cache and the built-in list key on.
  std::string localUrl;
  // Resource loads: the request's options; null for server and analytics posts.
  std::shared_ptr<loader::nativeLoaders::ResourceLoadParams> libData;
  std::string dataType;
  std::string method;
  // A map is a form, a string a JSON body, anything else no body.
  foundation::Value data;
  std::vector<std::pair<std::string, std::string>> requestHeaders;
};

}  // namespace vantrel::net
