/*
 * Registers CursorManager under its full name with a default constructor, no named base and no
 * metadata.
 */
#include "vantrel/graphics/CursorManager.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics {

CursorManager::CursorManager() = default;
CursorManager::~CursorManager() = default;

INJECT_EXTERNAL_CLASS(CursorManager, "com.tramlo.vantrel.graphics.CursorManager", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics
