#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game::camera {
class CameraItem;
}
namespace vantrel::game::data {
class Position;
}

namespace vantrel::dataSourcesObjs {

// The board sections of a level and how the level is previewed.
class CamerasDataSource : public foundation::Object {
 public:
  static constexpr const char* DEFAULT_MODE = "default";

  using CameraList = std::vector<std::shared_ptr<game::camera::CameraItem>>;
  using PositionList = std::vector<std::shared_ptr<game::data::Position>>;

  CamerasDataSource(std::string pMode = DEFAULT_MODE, bool pLevelPreview = false,
                    std::shared_ptr<PositionList> pManualPreview = nullptr, CameraList pList = {});
  ~CamerasDataSource() override;

  // An XML level places each camera at the index its id names, so the list
  // may hold null where no camera was given.
  CameraList list;
  std::string mode;
  bool levelPreview;
  // Null when the level has no manual preview path.
  std::shared_ptr<PositionList> manualPreview;
};

}  // namespace vantrel::dataSourcesObjs
