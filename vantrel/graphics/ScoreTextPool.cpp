/*
 * Keeps idle score text fields in lists keyed by text and size, handing them out and taking them
 * back. warmUp has to run before a field can be made; after that, get falls back to create when a
 * list is empty. All state is static and shared by the whole program.
 */
#include "vantrel/graphics/ScoreTextPool.h"

#include "display/misc/TextStyleHelper.h"
#include "foundation/NumberText.h"
#include "foundation/errors/IllegalOperationError.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/constructor/elements/UITextField.h"

namespace vantrel::graphics {

std::map<std::string, std::vector<ScoreTextPool::FieldPtr>> ScoreTextPool::_pool;
bool ScoreTextPool::_warmedUp = false;
// Runs during static initialisation, so createStyle cannot depend on warmUp.
lumen::text::TextStyle ScoreTextPool::_style = ScoreTextPool::createStyle();
std::size_t ScoreTextPool::_created = 0;

lumen::text::TextStyle ScoreTextPool::createStyle() { return vantrel::misc::TextStyleHelper::createGlow(4, 2000, 0xFFFFFF); }

void ScoreTextPool::warmUp(const Config& config) {
  // Set before the loop because create throws while it is false.
  _warmedUp = true;
  for (const auto& [text, count] : config) {
    auto& list = getSubPool(text, WARM_UP_SIZE);
    for (int i = 0; i < count; ++i) list.push_back(create(text, WARM_UP_SIZE));
  }
}

ScoreTextPool::FieldPtr ScoreTextPool::get(const std::string& text, float size) {
  auto& list = getSubPool(text, size);
  if (list.empty()) return create(text, size);
  FieldPtr field = std::move(list.back());
  list.pop_back();
  return field;
}

// The text and size must be those the field was made with: nothing checks them, and get returns
// the field without setting its text again.
void ScoreTextPool::put(const std::string& text, float size, FieldPtr field) {
  if (!field) return;
  clean(*field);
  getSubPool(text, size).push_back(std::move(field));
}

// Drops idle fields only; fields in use live on through their shared pointers, and the warmed-up
// flag and the count of made fields stay.
void ScoreTextPool::reset() { _pool.clear(); }

ScoreTextPool::FieldPtr ScoreTextPool::create(const std::string& text, float size) {
  if (!_warmedUp)
    throw foundation::errors::IllegalOperationError("ScoreTextPool: warmUp must run before a score text is made");
  ++_created;
  auto field = std::make_shared<Field>(250, 50, text, ui::BitmapFontsManager::getInstance()->scoreTextFont(), size, 0x21A1DF, false);
  field->alignPivot("center", "center");
  field->kerning(false);
  field->style(_style);
  field->text(text);
  return field;
}

std::vector<ScoreTextPool::FieldPtr>& ScoreTextPool::getSubPool(const std::string& text, float size) {
  // The first look at a key creates its empty list. Map entries do not move, so the reference
  // outlasts later insertions, though not reset.
  return _pool[text + "_" + foundation::numberToString(size)];
}

void ScoreTextPool::clean(Field& field) {
  field.scaleY(1);
  field.scaleX(1);
  field.alpha(1);
}

std::size_t ScoreTextPool::idleCount() {
  std::size_t total = 0;
  for (const auto& [key, list] : _pool) total += list.size();
  return total;
}

}  // namespace vantrel::graphics
