#pragma once
#include <string>

namespace vantrel::graphics::states {

// A state of the board view: "playState" or "bonusState".
class IFieldWrapperState {
 public:
  virtual ~IFieldWrapperState() = default;
  virtual std::string name() const = 0;
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual void dispose() = 0;
};

}  // namespace vantrel::graphics::states
