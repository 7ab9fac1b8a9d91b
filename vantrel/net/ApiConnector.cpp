#include "vantrel/net/ApiConnector.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::net {

Method::Method(std::string name_, foundation::Value params_) : name(std::move(name_)), params(std::move(params_)) {}
Method::~Method() = default;

std::shared_ptr<Method> Methods::makeLevelEnd(std::int32_t level, std::int32_t score, std::int32_t stars,
                                              std::int32_t completed, std::int32_t testAB) {
  return std::make_shared<Method>("level.end", foundation::Value::map({{"level", level},
                                                                       {"score", score},
                                                                       {"stars", stars},
                                                                       {"completed", completed},
                                                                       {"testAB", testAB}}));
}

ApiConnector::ApiConnector() = default;
ApiConnector::~ApiConnector() = default;

void ApiConnector::call(std::shared_ptr<Method> method, Callback callback) {
  _queue.push_back({std::move(method), std::move(callback)});
}

bool ApiConnector::answer(const foundation::Value& reply) {
  if (_queue.empty()) return false;
  Queued first = std::move(_queue.front());
  _queue.erase(_queue.begin());
  if (first.callback) first.callback(reply);
  return true;
}

INJECT_EXTERNAL_CLASS(ApiConnector, "com.tramlo.vantrel.net.ApiConnector", nullptr, nullptr).ctor<>();

}  // namespace vantrel::net
