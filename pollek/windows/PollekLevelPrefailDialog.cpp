/*
 * Fits the engine's out-of-moves dialog to a layout whose elements stand at other paths. The
 * engine's paths pass through elementPath, which moves the sale block, its title and the lone text
 * to their places here and leaves other paths alone. Most of the overrides let the base do its
 * work first and then adjust the result, adding music, a dividing line or a plainer price.
 */
#include "pollek/windows/PollekLevelPrefailDialog.h"

#include <algorithm>

#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/resources/T.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/windows/dialogItems/SaleBlock.h"

namespace pollek::windows {

namespace {
constexpr const char* ENGINE_SALE_BLOCK = "PopupCanvas.SaleBlock";
constexpr const char* ENGINE_SALE_TITLE = "PopupCanvas.SaleBlock.tfTitle";
constexpr const char* ENGINE_ONLY_TEXT = "PopupCanvas.tfItemLeftOnlyText";
constexpr const char* SALE_ITEMS = "PopupCanvas.SaleBlock.ContainerSaleItems";

// The path with its leading branch moved, when it lies in that branch.
bool moved(const std::string& path, const std::string& from, const std::string& to, std::string& out) {
  // The prefix must end at a dot or at the path's end, so that PopupCanvas.SaleBlock2 is not taken
  // for a child of PopupCanvas.SaleBlock. When nothing matches, out is left untouched.
  if (path.compare(0, from.size(), from) != 0 || (path.size() > from.size() && path[from.size()] != '.')) return false;
  out = to + path.substr(from.size());
  return true;
}
}  // namespace

PollekLevelPrefailDialog::PollekLevelPrefailDialog() : LevelPrefailDialog(TEMPLATE_LANDSCAPE, TEMPLATE_PORTRAIT) {}

std::string PollekLevelPrefailDialog::elementPath(const std::string& path) const {
  // The sale title and the lone text stand in boxes of their own names.
  std::string out;
  // Tested before the whole block, which would match this path too and give SaleBlock.tfTitle, one
  // level short of the text.
  if (moved(path, ENGINE_SALE_TITLE, "SaleBlock.tfTitle.tfTitle", out)) return out;
  // For example, PopupCanvas.SaleBlock.SaleBuyBlock.tfOldPrice becomes
  // SaleBlock.SaleBuyBlock.tfOldPrice.
  if (moved(path, ENGINE_SALE_BLOCK, SALE_BLOCK, out)) return out;
  if (moved(path, ENGINE_ONLY_TEXT, "PopupCanvas.tfItemLeftOnlyText.tfItemLeftOnlyText", out)) return out;
  return path;
}

lumen::display::DisplayObject* PollekLevelPrefailDialog::saleBlockSize() { return getElement(SALE_BLOCK); }

void PollekLevelPrefailDialog::playMusic(const char* id) {
  auto* repository = vantrel::domain::M3Repository::getInstance();
  // Without a repository or sound manager the dialog simply stays silent.
  if (repository && repository->soundManager()) repository->soundManager()->playMusic(id);
}

void PollekLevelPrefailDialog::initialize() {
  LevelPrefailDialog::initialize();
  playMusic(MUSIC_OPEN);
}

void PollekLevelPrefailDialog::setTexts() {
  if (auto* title = getTextField(TITLE))
    title->text(vantrel::resources::T::domainText(TRANSLATION_DOMAIN, "txtDescriptionSuper"));
  LevelPrefailDialog::setTexts();
}

void PollekLevelPrefailDialog::updateSlots(const ItemPtr& first, const ItemPtr& second) {
  LevelPrefailDialog::updateSlots(first, second);
  // The line parts two lots, so it shows only when there is a second.
  if (auto* line = getElement(DASH_LINE)) line->visible(second != nullptr);
}

void PollekLevelPrefailDialog::successBuyCallback() {
  LevelPrefailDialog::successBuyCallback();
  playMusic(MUSIC_BOUGHT);
}

void PollekLevelPrefailDialog::setupOldPrice(const ItemPtr& item) {
  LevelPrefailDialog::setupOldPrice(item);
  // Runs after the base so that this text is the one that stays.
  if (auto* old = getTextField(elementPath("PopupCanvas.SaleBlock.SaleBuyBlock.tfOldPrice")); old && item)
    old->text(item->oldPriceTextWithoutCurrecy());
}

void PollekLevelPrefailDialog::setActionRewards(const ItemPtr& item) {
  auto* container = getContainer(elementPath(SALE_ITEMS));
  if (container) container->removeChildren(0, -1, true);
  // Without an item the rewards last shown are kept for their flights.
  if (!item) return;
  auto block = std::make_shared<vantrel::windows::dialogItems::SaleBlock>();
  // Without a container the block is still filled, as its counts are needed for the reward list
  // below.
  if (container) container->addChild(block);
  _actionRewards.clear();
  for (const auto& count : block->setContent(item->rewards())) _actionRewards.push_back(count);
  _hasActionRewards = true;
}

}  // namespace pollek::windows
