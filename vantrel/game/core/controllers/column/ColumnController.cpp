#include "vantrel/game/core/controllers/column/ColumnController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::core::controllers::column {

ColumnController::ColumnController() = default;
ColumnController::~ColumnController() = default;

INJECT_EXTERNAL_CLASS(ColumnController, "com.tramlo.vantrel.game.core.controllers.column.ColumnController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::core::controllers::column
