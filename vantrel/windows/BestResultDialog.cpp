/*
 * Shows the player's score beside a beaten friend's and offers to post the result on the friend's
 * wall. checkAdditionalData() turns away a window without usable parameters; initialize() copies
 * the parameters, builds both columns and connects the buttons. The columns start moving when the
 * avatar has loaded and the window has opened, in whichever order that happens. Sharing, closing
 * and Escape all lead to finishing the level state, and the shared _stateFinished flag keeps that
 * to a single call even if the wall post answers after the dialog is gone.
 */
#include "vantrel/windows/BestResultDialog.h"

#include <exception>

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/misc/TextStyleHelper.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/leaderboard/LevelTopHelper.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/resources/T.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/map/AvatarLoader.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::windows {

#define BEST_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"
#define BUTTON "com.tramlo.vantrel.ui.constructor.elements.UIButton"
#define DOC "lumen.display.DisplayObjectContainer"

// _levelTopHelper is marked optional, so it may remain null; levelTopHelper() covers that case.
INJECT_CLASS(BestResultDialog, "com.tramlo.vantrel.windows.BestResultDialog",
             "com.tramlo.vantrel.windows.base.DialogWindowLumen",
             R"({"vars":[{"name":"_levelTopHelper","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.leaderboard.LevelTopHelper"})"
             "," BEST_IG("_buttonClose", "PopupCanvas.ButtonClose", BUTTON)
             "," BEST_IG("_buttonShare", "PopupCanvas.ButtonShare", BUTTON)
             "," BEST_IG("_tfLabel", "PopupCanvas.ButtonShare.tfLabel", "lumen.text.TextField")
             "," BEST_IG("_tfTitle", "PopupCanvas.tfTitle", "lumen.text.TextField")
             "," BEST_IG("_containerForWinner", "PopupCanvas.ContainerAnimWinner", DOC)
             "," BEST_IG("_containerForLooser", "PopupCanvas.ContainerAnimLooser", DOC) "]}")
    .ctor<>()
    .field("_levelTopHelper", &BestResultDialog::_levelTopHelper)
    .field("_buttonClose", &BestResultDialog::_buttonClose)
    .field("_buttonShare", &BestResultDialog::_buttonShare)
    .field("_tfLabel", &BestResultDialog::_tfLabel)
    .field("_tfTitle", &BestResultDialog::_tfTitle)
    .field("_containerForWinner", &BestResultDialog::_containerForWinner)
    .field("_containerForLooser", &BestResultDialog::_containerForLooser);

#undef BEST_IG
#undef BUTTON
#undef DOC

namespace {
constexpr const char* CHANNEL = "Dailog";
using Params = dialogManager::dialogWindowParams::BestResultWindowParams;
}  // namespace

BestResultDialog::BestResultDialog() {
  loadTemplate(getTemplateLandscapeName());
  // The universal template also stands in as the landscape one, and this is set before build()
  // runs.
  _templateLandscape = _templateUnversal;
  build();
}

BestResultDialog::~BestResultDialog() = default;

void BestResultDialog::onUIInitialized() {
  _analyticsKey = ANALYTICS_KEY;
  if (_tfTitle) _tfTitle->text(resources::T::domainText(TRANSLATION_DOMAIN, "txtTitle"));
  if (_tfLabel) _tfLabel->text(resources::T::domainText(TRANSLATION_DOMAIN, "btnShare"));
}

// Prefers the injected helper and falls back to the shared instance, which may be null too, so
// onShare() checks the result.
leaderboard::LevelTopHelper* BestResultDialog::levelTopHelper() const {
  return _levelTopHelper ? _levelTopHelper : leaderboard::LevelTopHelper::getInstance().get();
}

std::string BestResultDialog::area() const { return analytics::M3Analytics::areaLevel(_level); }

// Needs both the right parameter type and a level state inside it, because the dialog ends that
// state when it closes. The base check runs only when both are present.
void BestResultDialog::checkAdditionalData() {
  auto params = std::dynamic_pointer_cast<Params>(_params);
  if (!params || !std::dynamic_pointer_cast<state::LevelState>(params->state)) {
    Cc::errorch(CHANNEL, std::string(params ? "Best result without a level state" : "Best result needs BestResultWindowParams") +
                             ", not shown");
    // Set before close(), so that code run by the closing already sees the refusal.
    _refused = true;
    close();
    return;
  }
  DialogWindowLumen::checkAdditionalData();
}

// Copies the parameters into fields before building the columns, since both initializers read the
// user, friend and scores from them.
void BestResultDialog::initialize() {
  auto* repository = app::Repository::getInstance();
  if (auto* me = repository ? repository->socialUser() : nullptr) _user = me->sharedFromThis<social::SocialUser>();
  _social = social::SocialApi::getInstance();
  auto params = std::dynamic_pointer_cast<Params>(_params);
  // With the wrong parameters no column is built and no button is connected.
  if (!params) return;
  _state = std::dynamic_pointer_cast<state::LevelState>(params->state);
  _friendInfo = params->friendInfo;
  _friendScore = params->friendScore;
  _myScore = params->myScore;
  _level = _state ? _state->getLevel() : 0;
  // Cleared before initializeWinner() creates the loader whose callback sets it; clearing it
  // afterwards could lose an early answer.
  _loadComplete = false;
  initializeWinner();
  initializeLooser();
  if (_buttonClose) _buttonClose->addEventListener("triggered", lumen::events::EventListener(this, &BestResultDialog::onCloseClick));
  if (_buttonShare) _buttonShare->addEventListener("triggered", lumen::events::EventListener(this, &BestResultDialog::onShare));
  analytics::Analytics::trackDesign("Viral:BeatFriendWallPost:Proposed", 1, area());
  if (_dialogManager && _dialogManager->soundManager) _dialogManager->soundManager->playSound(JINGLE);
}

// Returns null when the library or the clip is missing, and the caller then skips that column. A
// null container still yields a clip, but one that isn't attached.
std::shared_ptr<loader::RigAnimationClip> BestResultDialog::makeColumn(
    const char* name, const std::shared_ptr<lumen::display::DisplayObjectContainer>& into) {
  auto library = loader::AssetManager::getByName(CLIPS_LIBRARY);
  auto clip = library ? library->createRigAnimationClip(name) : nullptr;
  if (!clip) {
    Cc::warnch(CHANNEL, std::string("No clip ") + name + " in " + CLIPS_LIBRARY);
    return nullptr;
  }
  // With the pivot at the bottom centre, the column stands on its container's origin and extends
  // upwards.
  clip->alignPivot("center", "bottom");
  if (into) into->addChild(clip);
  return clip;
}

// A missing user gives an empty photo and name, but the score is still shown. Only this column's
// avatar reports its loading, so the friend's picture never delays the animation.
void BestResultDialog::initializeWinner() {
  _winnerAnimation = makeColumn(WINNER_CLIP, _containerForWinner);
  if (!_winnerAnimation) return;
  setAnimIcon(*_winnerAnimation, std::make_shared<ui::map::AvatarLoader>(_user ? _user->photo : std::string(), AVATAR_SIZE,
                                                                        AVATAR_SIZE, [this] { loadAvatarComplete(); }));
  setAnimName(*_winnerAnimation, _user ? _user->firstName : std::string());
  setAnimScore(*_winnerAnimation, _myScore);
}

void BestResultDialog::initializeLooser() {
  _loserAnimation = makeColumn(LOSER_CLIP, _containerForLooser);
  if (!_loserAnimation) return;
  setAnimIcon(*_loserAnimation,
              std::make_shared<ui::map::AvatarLoader>(_friendInfo ? _friendInfo->photo : std::string(), AVATAR_SIZE, AVATAR_SIZE));
  setAnimName(*_loserAnimation, _friendInfo ? _friendInfo->firstName : std::string());
  setAnimScore(*_loserAnimation, _friendScore);
}

void BestResultDialog::setAnimIcon(loader::RigAnimationClip& clip, const std::shared_ptr<lumen::display::DisplayObject>& picture) {
  if (auto* slot = clip.getBoneSlot("AvatarContainer")) slot->addChild(picture);
}

namespace {

std::string defaultFont() {
  try {
    if (auto* fonts = ui::BitmapFontsManager::getInstance()) return fonts->defaultFont();
  } catch (const std::exception& error) {
    Cc::warnch(CHANNEL, std::string("No default font: ") + error.what());
  }
  return lumen::text::BitmapFont::MINI;
}

// Makes the field used for both names and scores. A failure is logged and gives null, so a column
// may lack a text while the dialog still opens.
std::shared_ptr<lumen::text::TextField> columnText(int width, int height, const std::string& text, float size,
                                                   std::uint32_t color) {
  try {
    auto field = std::make_shared<lumen::text::TextField>(width, height, text, defaultFont(), size, color, false);
    field->autoScale(true);
    field->pivotX(0);
    field->pivotY(0);
    return field;
  } catch (const std::exception& error) {
    Cc::warnch(CHANNEL, std::string("Best result text not made: ") + error.what());
    return nullptr;
  }
}

}  // namespace

void BestResultDialog::setAnimName(loader::RigAnimationClip& clip, const std::string& text) {
  auto* slot = clip.getBoneSlot("TextName");
  if (!slot) return;
  if (auto field = columnText(220, 32, text, 22, 0x684030)) slot->addChild(field);
}

void BestResultDialog::setAnimScore(loader::RigAnimationClip& clip, int score) {
  auto* slot = clip.getBoneSlot("TextScore");
  if (!slot) return;
  auto field = columnText(220, 48, std::to_string(score), 35, 0xFDCA42);
  if (!field) return;
  field->style(misc::TextStyleHelper::createGlow(4, 2000, 0x724225));
  slot->addChild(field);
}

// Loading can finish after the window has closed, and then there is nothing left to animate.
void BestResultDialog::loadAvatarComplete() {
  if (closed()) return;
  _loadComplete = true;
  palyAnim();
}

void BestResultDialog::completeTweenOpen() {
  DialogWindowLumen::completeTweenOpen();
  palyAnim();
}

// Called from both the avatar's and the opening's completion, so the first call usually finds a
// condition unmet and the second starts the columns. _columnsPlaying prevents a restart. Without
// the winner's clip neither column plays; without the loser's, the winner's plays alone.
void BestResultDialog::palyAnim() {
  // The columns start once both the avatar and the open tween are done.
  if (!_loadComplete || !opened() || !_winnerAnimation || _columnsPlaying) return;
  _columnsPlaying = true;
  _winnerAnimation->gotoAndPlay(WINNER_CLIP);
  if (_loserAnimation) _loserAnimation->gotoAndPlay(LOSER_CLIP);
}

void BestResultDialog::onShare(lumen::events::Event*) {
  // close() is called at the end of this method, so a second press on a closed window neither
  // posts nor reports again.
  if (closed()) return;
  analytics::CategoryInterface::buttonClickDialog("btnShare", area());
  analytics::Analytics::trackDesign("Viral:BeatFriendWallPost:Agree", 1, area());
  // Remains 0 when there is no user or no record for the level; the post is still made.
  int levelNumber = 0;
  if (auto* user = domain::M3Repository::getInstance()->user())
    if (auto record = user->findLevel(_level)) {
      try {
        // A record named "12" gives 12. A name that doesn't begin with a number, or whose number
        // is too large for an int, throws and gives 0.
        levelNumber = std::stoi(record->name());
      } catch (const std::exception&) {
        levelNumber = 0;
      }
    }
  // The answer may come after this window is gone: it still ends the level.
  std::weak_ptr<foundation::Object> self = weak_from_this();
  // The flag is shared rather than copied by value, so the callback sees it if onCloseClick() or
  // an earlier answer has already finished the level. The state is held as well, to keep it usable
  // after the dialog has gone.
  auto finished = _stateFinished;
  auto levelState = _state;
  auto done = [self, finished, levelState] {
    if (auto alive = self.lock()) {
      // The cast is valid because the weak pointer was taken from this very dialog.
      static_cast<BestResultDialog*>(alive.get())->finishingState();
      return;
    }
    // Does the work of finishingState() through the captured copies, as the dialog's own fields no
    // longer exist.
    if (*finished) return;
    *finished = true;
    if (levelState) levelState->finishState();
  };
  if (auto* helper = levelTopHelper())
    helper->postWall(levelNumber, _myScore, _friendScore, _friendInfo, done);
  else
    done();
  close();
}

void BestResultDialog::onCloseClick(lumen::events::Event*) {
  if (closed()) return;
  analytics::CategoryInterface::buttonClickDialog("btnClose", area());
  // Ends the level before the window closes; here there is no wall post to wait for.
  finishingState();
  close();
}

// Takes the same path as the close button, including its click report. The handler ignores its
// argument, so null is fine, and true is returned even if the window was already closed.
bool BestResultDialog::onEscapeButtonClicked() {
  onCloseClick(nullptr);
  return true;
}

// The flag is set before finishState() is called, so if that call leads back here, the second
// entry returns at once. Without a state, only the flag changes.
void BestResultDialog::finishingState() {
  if (*_stateFinished) return;
  *_stateFinished = true;
  if (_state) _state->finishState();
}

// Takes the two handlers off the buttons before the base class disposes of the window, so a late
// press can't reach this dialog.
void BestResultDialog::dispose() {
  if (_buttonClose) _buttonClose->removeEventListener("triggered", lumen::events::EventListener(this, &BestResultDialog::onCloseClick));
  if (_buttonShare) _buttonShare->removeEventListener("triggered", lumen::events::EventListener(this, &BestResultDialog::onShare));
  DialogWindowLumen::dispose();
}

}  // namespace vantrel::windows
