#pragma once
#include <functional>
#include <memory>

namespace foundation::events {
class EventDispatcher;
}
namespace inject {
class Injector;
namespace reflection {
class ClassInfo;
}
}  // namespace inject
namespace vantrel {
class FieldBuilder;
class FieldBuilderDO;
}  // namespace vantrel
namespace vantrel::game {
class GameField;
}

namespace vantrel {

// What the game maps into a level's injector before the board builder makes
// the level: the services its component lists do not name. Each class is a
// named override, so the title names its subclasses and a test its fakes;
// the defaults are the engine's own classes.
struct LevelWiring {
  using ClassRef = const inject::reflection::ClassInfo*;

  LevelWiring();

  ClassRef combinationFinder;
  ClassRef combinationHintFinder;
  ClassRef bonusCollector;
  ClassRef stonePathfinder;
  ClassRef stoneGenerator;
  // None: the class the board builder's list names.
  ClassRef generatorContainer = nullptr;
  ClassRef scoreController = nullptr;
  // The board's frame (the title's subclass); none: the board has no frame.
  ClassRef fieldBorder = nullptr;
  // Special drop views and drop arrows: the views' factory, and the drop
  // arrow layer's class (none: the board builder's).
  ClassRef specialDropArrowFactory;
  ClassRef dropArrowLayer = nullptr;
  // The board's hints and score layers (none: the board builder's).
  ClassRef hintsLayer = nullptr;
  ClassRef scoreLayer = nullptr;
  // The board screen around the board (an IGameFieldUI), made here and
  // injected by its level once the board stands; none: the level has no
  // screen and its panels' callers find none.
  ClassRef gameFieldUI = nullptr;
  // The level's booster controller (none: the level has none).
  ClassRef boosterController = nullptr;
  // Further mappings (a test's stand-ins), made last.
  std::function<void(inject::Injector&)> more;

  // Maps the level's dispatcher, the injector itself (as a reference that
  // owns nothing: the level's objects keep it), the goal checkers and the
  // classes above.
  void mapInto(inject::Injector& level, const std::shared_ptr<foundation::events::EventDispatcher>& dispatcher) const;
};

// One level wired and built: owns its dispatcher and injector. Dropping it
// disposes the board and tears the injector down, in that order.
class WiredLevel {
 public:
  explicit WiredLevel(const LevelWiring& wiring = LevelWiring());
  virtual ~WiredLevel();
  WiredLevel(const WiredLevel&) = delete;
  WiredLevel& operator=(const WiredLevel&) = delete;

  // The board builder's create (a default builder when none is given). When
  // it throws, the injector is torn down before the error goes on.
  const std::shared_ptr<game::GameField>& build(const std::shared_ptr<FieldBuilderDO>& input,
                                                FieldBuilder* builder = nullptr);

  std::shared_ptr<foundation::events::EventDispatcher> dispatcher;
  std::shared_ptr<inject::Injector> injector;
  std::shared_ptr<game::GameField> field;

 private:
  bool _tornDown = false;
};

}  // namespace vantrel
