#pragma once
#include <set>
#include <string>

#include "foundation/Object.h"

namespace vantrel::graphics {

// A view component of the board, created with the level's graphics. It
// keeps the board's named input locks: input is blocked while any is held.
class InteractionController : public foundation::Object {
 public:
  static constexpr const char* FORCE_ALL = "FORCE_ALL";

  InteractionController();
  ~InteractionController() override;

  virtual void lock(const std::string& key) { _locks.insert(key); }
  // "FORCE_ALL" lifts every lock.
  virtual void unlock(const std::string& key) {
    if (key == FORCE_ALL)
      _locks.clear();
    else
      _locks.erase(key);
  }
  bool isLocked() const { return !_locks.empty(); }
  bool isLocked(const std::string& key) const { return _locks.count(key) != 0; }

 private:
  std::set<std::string> _locks;
};

}  // namespace vantrel::graphics
