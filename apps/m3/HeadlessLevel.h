#pragma once
#include <cstdint>
#include <memory>

namespace inject {
class Injector;
}
namespace foundation::events {
class EventDispatcher;
}
namespace vantrel {
class DataSources;
class FieldBuilderDO;
}  // namespace vantrel
namespace vantrel::game {
class GameField;
}

namespace m3 {

// One level's board built without a window: the wiring the game does
// before a level (finders, collector, fall paths, the title's overrides and
// a stone source dealing the level's colours), then the board builder.
// Owns the level's injector and tears it down when dropped.
class HeadlessLevel {
 public:
  // Seeds 1 to 2147483647 build the same board every time; -1 draws one.
  HeadlessLevel(const vantrel::DataSources& level, std::int32_t levelNumber, std::int32_t seed);
  ~HeadlessLevel();
  HeadlessLevel(const HeadlessLevel&) = delete;
  HeadlessLevel& operator=(const HeadlessLevel&) = delete;

  vantrel::game::GameField& field() const { return *_field; }
  const vantrel::FieldBuilderDO& input() const { return *_input; }
  // The moves that complete a line of one colour.
  int possibleMoves() const;
  // Whether a line already stands on the board.
  bool hasReadyMatch() const;

  static std::shared_ptr<vantrel::FieldBuilderDO> builderInput(const vantrel::DataSources& level,
                                                               std::int32_t levelNumber, std::int32_t seed);

 private:
  std::shared_ptr<foundation::events::EventDispatcher> _dispatcher;
  std::shared_ptr<inject::Injector> _injector;
  std::shared_ptr<vantrel::FieldBuilderDO> _input;
  std::shared_ptr<vantrel::game::GameField> _field;
};

}  // namespace m3
