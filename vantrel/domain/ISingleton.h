#pragma once

namespace vantrel::domain {

// A process-wide service that a game restart throws away.
class ISingleton {
 public:
  virtual ~ISingleton() = default;
  // Forgets the instance; the next getInstance makes a fresh one.
  virtual void destroy() = 0;
};

}  // namespace vantrel::domain
