#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::net {

// One server call: its name and its parameters.
class Method : public foundation::Object {
 public:
  Method(std::string name, foundation::Value params);
  ~Method() override;

  const std::string name;
  const foundation::Value params;
};

// The calls this layer makes of the game server.
class Methods {
 public:
  // "level.end" with the level, score, stars, completed flag and test group.
  static std::shared_ptr<Method> makeLevelEnd(std::int32_t level, std::int32_t score, std::int32_t stars,
                                              std::int32_t completed, std::int32_t testAB);
};

// Stands in for the game-server connector: queues the calls; whoever
// connects to the server (or answers offline) replies through `answer`.
class ApiConnector : public foundation::Object {
 public:
  using Callback = std::function<void(const foundation::Value& reply)>;

  ApiConnector();
  ~ApiConnector() override;

  virtual void call(std::shared_ptr<Method> method, Callback callback);
  // Replies to the oldest queued call; false when none waits.
  virtual bool answer(const foundation::Value& reply);

  struct Queued {
    std::shared_ptr<Method> method;
    Callback callback;
  };
  const std::vector<Queued>& queued() const { return _queue; }

 private:
  std::vector<Queued> _queue;
};

}  // namespace vantrel::net
