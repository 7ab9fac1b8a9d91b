#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::game {

// A blocker layer an explosion peels before the stone itself can go. Static
// instances, compared by address, constant-initialised; none of them has a
// counter key.
class PrepareEffect {
 public:
  static const PrepareEffect* const NET;
  static const PrepareEffect* const AMBER;
  static const PrepareEffect* const INK_ELEMENT;
  static const PrepareEffect* const SAND;
  static const PrepareEffect* const TRIGER;

  static constexpr int COUNT = 5;

  // A further prepare effect outside the static set.
  explicit PrepareEffect(std::string name, std::optional<std::string> counterKey = std::nullopt);
  PrepareEffect(const PrepareEffect&) = delete;
  PrepareEffect& operator=(const PrepareEffect&) = delete;
  virtual ~PrepareEffect() = default;

  // Whether peeling this layer raises a level counter.
  virtual bool incrementCounter() const { return _counterKey != nullptr; }
  virtual std::string_view name() const { return _name; }
  // Null when none.
  virtual const char* counterKey() const { return _counterKey; }

  // Blank instance; only the built-in storage block makes these (public so
  // that every compiler accepts its constant initialisation).
  constexpr PrepareEffect() = default;

 private:
  friend struct PrepareEffectStorage;

  std::string_view _name;
  const char* _counterKey = nullptr;
  // Back the texts of instances made at run time.
  std::unique_ptr<const std::string> _ownName;
  std::unique_ptr<const std::string> _ownCounterKey;
};

}  // namespace vantrel::game
