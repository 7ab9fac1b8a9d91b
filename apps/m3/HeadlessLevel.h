#pragma once
#include <cstdint>
#include <memory>

#include "vantrel/LevelWiring.h"

namespace vantrel {
class DataSources;
class FieldBuilderDO;
}  // namespace vantrel
namespace vantrel::game {
class GameField;
}

namespace vantrel::dataSourcesObjs {
class StartBoosterDataSource;
}

namespace m3 {

// One level's board built without a window: the title's wiring of a level
// (pollek::game::PollekLevelWiring) with a stone source dealing the level's
// colours, then the board builder. Owns the level's injector and tears it
// down when dropped.
class HeadlessLevel {
 public:
  // Seeds 1 to 2147483647 build the same board every time; -1 draws one.
  HeadlessLevel(const vantrel::DataSources& level, std::int32_t levelNumber, std::int32_t seed);
  ~HeadlessLevel();
  HeadlessLevel(const HeadlessLevel&) = delete;
  HeadlessLevel& operator=(const HeadlessLevel&) = delete;

  vantrel::game::GameField& field() const { return *_level.field; }
  const vantrel::FieldBuilderDO& input() const { return *_input; }
  // The moves that complete a line of one colour.
  int possibleMoves() const;
  // Whether a line already stands on the board.
  bool hasReadyMatch() const;

  // The start boosters the level offers: its own, or the title's when it names none.
  static std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> startBoostersOf(
      const vantrel::DataSources& level);
  static std::shared_ptr<vantrel::FieldBuilderDO> builderInput(const vantrel::DataSources& level,
                                                               std::int32_t levelNumber, std::int32_t seed);

 private:
  vantrel::WiredLevel _level;
  std::shared_ptr<vantrel::FieldBuilderDO> _input;
};

}  // namespace m3
