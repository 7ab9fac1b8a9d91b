#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::dataSourcesObjs {
class BalanceDataSource;
class CamerasDataSource;
class FieldCellDataSource;
class GhostDataSource;
class HornDataSource;
class InkWellDataSource;
class LevelSizeDataSource;
class PreviewMechanicsDataSource;
class StarsDataSource;
class StartBoosterDataSource;
}  // namespace vantrel::dataSourcesObjs
namespace vantrel::game::requirements {
class LevelRequirement;
}
namespace vantrel::windows {
class ComixDialogData;
}

namespace vantrel {

class IDataSourcesParser;

// The parsed description of one level. parseData picks the reader by the
// text's first character ("<": XML, anything else: JSON).
class DataSources : public foundation::Object {
 public:
  using CellList = std::vector<std::shared_ptr<dataSourcesObjs::FieldCellDataSource>>;
  using RequirementList = std::vector<std::shared_ptr<game::requirements::LevelRequirement>>;
  using PostersLimit = std::map<std::string, std::int32_t, std::less<>>;

  DataSources();
  ~DataSources() override;

  // Fills every field in the readers' fixed order. A description that cannot
  // be read throws the reader's error (JsonFormatError, XMLParseError); the
  // fields stored before the failure stay.
  virtual void parseData(std::string_view data);
  virtual bool hasRequirement(std::string_view type) const;
  // The fewest colours a balance must name for the board to settle.
  static constexpr std::size_t MIN_COLOURS = 3;

  // Why the parsed level cannot be played: a board or active area without a
  // column or a row, an active area past its bound, no cell that is not a hole, a balance of fewer than
  // MIN_COLOURS colours, no moves or fewer than one, no goal besides the
  // moves, a goal of an unknown type, or a stone goal no stone can meet;
  // empty when it can. Cells outside the board or listed twice are logged
  // with the level's number and their place, and added to `notes` when given.
  std::string unplayableReason(std::int32_t level, std::vector<std::string>* notes = nullptr) const;

  // Empty before parseData.
  const std::shared_ptr<CellList>& levelData() const { return _levelData; }
  const std::shared_ptr<dataSourcesObjs::LevelSizeDataSource>& levelSize() const { return _levelSize; }
  const std::shared_ptr<dataSourcesObjs::BalanceDataSource>& balanceData() const { return _balanceData; }
  const std::shared_ptr<dataSourcesObjs::HornDataSource>& horn() const { return _hornData; }
  const std::shared_ptr<dataSourcesObjs::GhostDataSource>& ghostData() const { return _ghostData; }
  // A copy of the list: callers may reorder or shorten it.
  RequirementList requirements() const { return _requirementsData; }
  const std::shared_ptr<dataSourcesObjs::StarsDataSource>& starsData() const { return _starsData; }
  std::int32_t backgroundId() const { return _backgroundId; }
  bool saveColor() const { return _saveColor; }
  const std::shared_ptr<dataSourcesObjs::CamerasDataSource>& cameras() const { return _cameras; }
  const std::shared_ptr<dataSourcesObjs::PreviewMechanicsDataSource>& mechanicsPreview() const {
    return _mechanicsPreview;
  }
  bool helpParticles() const { return _helpParticles; }
  // Null before parseData, never after.
  const windows::ComixDialogData* comixData() const { return _comix; }
  bool randomizeColor() const { return _randomizeColor; }
  bool isEvilHandEnabled() const { return _isEvilHandEnabled; }
  const std::shared_ptr<dataSourcesObjs::InkWellDataSource>& inkwell() const { return _inkwellData; }
  const PostersLimit& postersLimit() const { return _postersLimit; }
  std::int32_t climbPenalty() const { return _climbPenalty; }
  bool climbNeighbourOnly() const { return _climbNeighbourOnly; }
  bool motionPriorityFree() const { return _motionPriorityFree; }
  std::int32_t levelVersion() const { return _levelVersion; }
  // Null: the game's default start boosters apply.
  const std::shared_ptr<dataSourcesObjs::StartBoosterDataSource>& boosters() const { return _boosters; }
  bool hardLevel() const { return _hardLevel; }
  const std::string& mechanicsMode() const { return _mechanicsMode; }

 protected:
  void parseWith(IDataSourcesParser& parser, const foundation::Value& data);
  // What is wrong with a JSON description that did not decode to an object,
  // with the place where the reader stopped.
  static std::string jsonProblem(std::string_view data, const foundation::Value& decoded);
  // What makes the goals unreachable, or empty.
  std::string goalsProblem() const;

  std::shared_ptr<CellList> _levelData;
  std::shared_ptr<dataSourcesObjs::LevelSizeDataSource> _levelSize;
  std::shared_ptr<dataSourcesObjs::BalanceDataSource> _balanceData;
  std::shared_ptr<dataSourcesObjs::HornDataSource> _hornData;
  std::shared_ptr<dataSourcesObjs::GhostDataSource> _ghostData;
  RequirementList _requirementsData;
  std::shared_ptr<dataSourcesObjs::StarsDataSource> _starsData;
  std::int32_t _backgroundId = 0;
  bool _saveColor = false;
  std::shared_ptr<dataSourcesObjs::CamerasDataSource> _cameras;
  std::shared_ptr<dataSourcesObjs::PreviewMechanicsDataSource> _mechanicsPreview;
  bool _helpParticles = false;
  const windows::ComixDialogData* _comix = nullptr;
  bool _randomizeColor = false;
  bool _isEvilHandEnabled = false;
  std::shared_ptr<dataSourcesObjs::InkWellDataSource> _inkwellData;
  PostersLimit _postersLimit;
  std::int32_t _climbPenalty = 0;
  bool _climbNeighbourOnly = false;
  bool _motionPriorityFree = false;
  std::int32_t _levelVersion = 0;
  std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> _boosters;
  bool _hardLevel = false;
  std::string _mechanicsMode;
};

}  // namespace vantrel
