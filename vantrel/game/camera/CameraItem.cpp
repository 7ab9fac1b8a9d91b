/*
 * Builds a camera section whose goal list can be walked without a null test until a setter
 * replaces it.
 */
#include "vantrel/game/camera/CameraItem.h"

namespace vantrel::game::camera {

CameraItem::CameraItem(int posX, int posY, std::shared_ptr<RequirementList> requirements)
    : _posX(posX), _posY(posY), _requirements(requirements ? std::move(requirements) : std::make_shared<RequirementList>()) {}

CameraItem::~CameraItem() = default;

}  // namespace vantrel::game::camera
