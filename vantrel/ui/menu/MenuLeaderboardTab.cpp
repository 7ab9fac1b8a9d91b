/*
 * Switches the leaderboard panel between the world and friends lists and gives access to its
 * reward row and info button. The choice lives in _top, and update applies it to whatever elements
 * the dialog has now, so it can be called again after a rebuild.
 */
#include "vantrel/ui/menu/MenuLeaderboardTab.h"

#include "display/display/DisplayObject.h"
#include "display/text/TextField.h"
#include "vantrel/leaderboard/LeaderboardTopHelper.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/menu/MapMenuDialog.h"

namespace vantrel::ui::menu {

namespace {
constexpr const char* WORLD = "PopupCanvas.PanelRating.ListWorld";
constexpr const char* FRIENDS = "PopupCanvas.PanelRating.ListFriends";
}  // namespace

lumen::display::DisplayObject* MenuLeaderboardTab::find(const std::string& path) const {
  return _dialog ? _dialog->getNamedObject(path) : nullptr;
}

lumen::display::DisplayObject* MenuLeaderboardTab::getRevardItem() {
  if (!_top) return nullptr;
  return find(std::string(WORLD) + ".RewardItem");
}

lumen::display::DisplayObject* MenuLeaderboardTab::getButtonInfo() { return find(std::string(PANEL) + ".ButtonInfo"); }

void MenuLeaderboardTab::scrollToRevardItem() {
  auto* list = find(WORLD);
  auto* row = getRevardItem();
  if (!list || !row) return;
  // Moves the list, not the row. With the row at y 600 in the list, the list goes to 50 + 215 -
  // 600 = -335, which puts the row at 265 in the panel: 215 below the view's top.
  list->y(LIST_TOP + REWARD_OFFSET - row->y());
}

void MenuLeaderboardTab::selectTab(bool top) {
  _top = top;
  // The lists switch at once, before the service is asked; the friends list makes no request.
  update();
  if (top)
    if (auto* service = leaderboard::LeaderboardTopHelper::getInstance()) service->leaderboard();
}

void MenuLeaderboardTab::update() {
  if (auto* world = find(WORLD)) world->visible(_top);
  if (auto* friends = find(FRIENDS)) friends->visible(!_top);
  if (auto* caption = _dialog ? _dialog->getTextField(std::string(PANEL) + ".tfCaption") : nullptr)
    caption->text(resources::T::text(_top ? "mapMenu_ratingWorld" : "mapMenu_ratingFriends"));
}

}  // namespace vantrel::ui::menu
