#pragma once
#include <memory>

#include "vantrel/domain/CookBookConfig.h"
#include "vantrel/windows/dialogManager/DialogWindowParams.h"

namespace pollek::windows {

// The request of the new-recipe dialog: the recipe it announces.
class NewRecipeWindowParams : public vantrel::windows::dialogManager::DialogWindowParams {
 public:
  explicit NewRecipeWindowParams(std::shared_ptr<vantrel::domain::CookBookRecipeItem> recipe_ = nullptr)
      : recipe(std::move(recipe_)) {}

  std::shared_ptr<vantrel::domain::CookBookRecipeItem> recipe;
};

}  // namespace pollek::windows
