/*
 * Defines only the defaulted constructor and destructor; the stand-by answers are in the header.
 */
#include "vantrel/ui/field/GameFieldUITempPlaceHolder.h"

namespace vantrel::ui::field {

GameFieldUITempPlaceHolder::GameFieldUITempPlaceHolder() = default;
GameFieldUITempPlaceHolder::~GameFieldUITempPlaceHolder() = default;

}  // namespace vantrel::ui::field
