/*
 * Stores a level's camera setup by moving the by-value arguments into the members, so temporaries
 * are not copied; the manual preview list stays shared with any other holder.
 */
#include "vantrel/dataSourcesObjs/CamerasDataSource.h"

#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/data/Position.h"

namespace vantrel::dataSourcesObjs {

CamerasDataSource::CamerasDataSource(std::string pMode, bool pLevelPreview,
                                     std::shared_ptr<PositionList> pManualPreview, CameraList pList)
    : list(std::move(pList)), mode(std::move(pMode)), levelPreview(pLevelPreview),
      manualPreview(std::move(pManualPreview)) {}

CamerasDataSource::~CamerasDataSource() = default;

}  // namespace vantrel::dataSourcesObjs
