/*
 * Shows the level's goals, moves, score bar and stars in one panel and answers the points that
 * things fly to. Injection fills the element and controller fields; onUIInitialized then reports
 * gaps and resets the display. setRequirements builds the goal items, whose numbers later come
 * from the level complete controller through trueCount. Scores go from the level counter into
 * setScore, which tweens the number and derives the bar and stars from _oldScore and _starsData.
 * Elements and controllers may be missing, so they are tested before use.
 */
#include "pollek/ui/field/PollekLevelInfoPanelLumen.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "display/tween/PropertyTable.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Back.h"
#include "foundation/Cc.h"
#include "foundation/Value.h"
#include "foundation/errors/Error.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/ui/field/PollekRequirementsPanelItem.h"
#include "vantrel/app/Repository.h"
#include "vantrel/dataSourcesObjs/StarsDataSource.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/constructor/elements/UIProgressBar.h"
#include "vantrel/ui/lumenImp/ProgressStar.h"

namespace pollek::ui::field {

// Ends in a comma, while PANEL_I does not. The table therefore writes the commas between the
// PANEL_I entries by hand and leaves the last one bare, which keeps the JSON array valid.
#define PANEL_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("},)"
// Marks the injection as optional, which is why the methods test the controllers and the level
// counter for null.
#define PANEL_I(field, type) \
  R"({"name":")" field R"(","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":")" type R"("})"

// Each name in the JSON needs a .field line with the same name. The dots in a path lead into
// nested elements, and the spelling "ProgreessElements" is part of the key, so it cannot be
// changed here alone.
INJECT_CLASS(PollekLevelInfoPanelLumen, "com.tramlo.pollek.ui.field.PollekLevelInfoPanelLumen",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[)"
             PANEL_IG("_txtScores", "ProgreessElements.ScoreText.tfScore", "lumen.text.TextField")
             PANEL_IG("_containerScores", "ProgreessElements.ScoreText", "lumen.display.DisplayObjectContainer")
             PANEL_IG("_txtScoresLabel", "ProgreessElements.tfScoreTitle", "lumen.text.TextField")
             PANEL_IG("_txtMoves", "ProgreessElements.MovesText.tfMoves", "lumen.text.TextField")
             PANEL_IG("_txtMovesRedCont", "ProgreessElements.MovesTextRed", "lumen.display.DisplayObject")
             PANEL_IG("_txtMovesRed", "ProgreessElements.MovesTextRed.tfMoves", "lumen.text.TextField")
             PANEL_IG("_txtLevelLabel", "tfLevel", "lumen.text.TextField")
             PANEL_IG("_txtGoalsLabel", "tfGoals", "lumen.text.TextField")
             PANEL_IG("_progressBar", "ProgressBar", "com.tramlo.vantrel.ui.constructor.elements.UIProgressBar")
             PANEL_IG("_txtMovesContainer", "ProgreessElements.MovesText", "lumen.display.DisplayObject")
             PANEL_IG("_star1", "ProgreessElements.StarProgress_1", "com.tramlo.vantrel.ui.lumenImp.ProgressStar")
             PANEL_IG("_star2", "ProgreessElements.StarProgress_2", "com.tramlo.vantrel.ui.lumenImp.ProgressStar")
             PANEL_IG("_star3", "ProgreessElements.StarProgress_3", "com.tramlo.vantrel.ui.lumenImp.ProgressStar")
             PANEL_IG("_progressElements", "ProgreessElements", "lumen.display.DisplayObjectContainer")
             PANEL_IG("_goalsFrameBg", "GoalsFrameBg", "lumen.display.DisplayObject")
             PANEL_IG("_background", "MainPanelBg", "lumen.display.DisplayObject")
             PANEL_I("_levelCounter", "com.tramlo.vantrel.game.LevelCounter") ","
             PANEL_I("_levelCompleteController", "com.tramlo.vantrel.game.LevelCompleteController") ","
             PANEL_I("_bossFightController", "com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController") ","
             PANEL_I("_bossAIController", "com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController")
             "]}")
    .ctor<>()
    .field("_txtScores", &PollekLevelInfoPanelLumen::_txtScores)
    .field("_containerScores", &PollekLevelInfoPanelLumen::_containerScores)
    .field("_txtScoresLabel", &PollekLevelInfoPanelLumen::_txtScoresLabel)
    .field("_txtMoves", &PollekLevelInfoPanelLumen::_txtMoves)
    .field("_txtMovesRedCont", &PollekLevelInfoPanelLumen::_txtMovesRedCont)
    .field("_txtMovesRed", &PollekLevelInfoPanelLumen::_txtMovesRed)
    .field("_txtLevelLabel", &PollekLevelInfoPanelLumen::_txtLevelLabel)
    .field("_txtGoalsLabel", &PollekLevelInfoPanelLumen::_txtGoalsLabel)
    .field("_progressBar", &PollekLevelInfoPanelLumen::_progressBar)
    .field("_txtMovesContainer", &PollekLevelInfoPanelLumen::_txtMovesContainer)
    .field("_star1", &PollekLevelInfoPanelLumen::_star1)
    .field("_star2", &PollekLevelInfoPanelLumen::_star2)
    .field("_star3", &PollekLevelInfoPanelLumen::_star3)
    .field("_progressElements", &PollekLevelInfoPanelLumen::_progressElements)
    .field("_goalsFrameBg", &PollekLevelInfoPanelLumen::_goalsFrameBg)
    .field("_background", &PollekLevelInfoPanelLumen::_background)
    .field("_levelCounter", &PollekLevelInfoPanelLumen::_levelCounter)
    .field("_levelCompleteController", &PollekLevelInfoPanelLumen::_levelCompleteController)
    .field("_bossFightController", &PollekLevelInfoPanelLumen::_bossFightController)
    .field("_bossAIController", &PollekLevelInfoPanelLumen::_bossAIController);

#undef PANEL_IG
#undef PANEL_I

// The score tween drives the displayed score by name.
TWEEN_PROPERTIES(PollekLevelInfoPanelLumen)
    .prop("scoreTweener", [](PollekLevelInfoPanelLumen& p) { return p.scoreTweener(); },
          [](PollekLevelInfoPanelLumen& p, float v) { p.scoreTweener(v); });

// Shares of the bar at which the bronze, silver and gold thresholds lie; the stretch from gold to
// 1 is for scores beyond gold. getScoresFactor interpolates between neighbours, so the values must
// keep rising.
const double PollekLevelInfoPanelLumen::PROGRESS_BAR_BRONZE = 36 / PollekLevelInfoPanelLumen::PROGRESS_BAR_FULL;
const double PollekLevelInfoPanelLumen::PROGRESS_BAR_SILVER = 90 / PollekLevelInfoPanelLumen::PROGRESS_BAR_FULL;
const double PollekLevelInfoPanelLumen::PROGRESS_BAR_GOLD = 160 / PollekLevelInfoPanelLumen::PROGRESS_BAR_FULL;
// Indexed by the number of goals, with one share of CONTAINER_WIDTH_PORTRAIT per goal. Three goals
// sit at 0, half and full width; with four, the outer two lie a quarter of the width outside.
const std::array<std::vector<double>, 5> PollekLevelInfoPanelLumen::REQUIREMENTS_PORTRAIT_X{
    std::vector<double>{}, {0.5}, {0.25, 0.75}, {0.0, 0.5, 1.0}, {-0.25, 0.25, 0.75, 1.25}};

using vantrel::game::LevelCounter;

namespace {

// The elements a template should give the panel; "tfGoals" and
// "GoalsFrameBg" are optional.
struct Bound {
  const char* path;
  bool present;
};

std::string upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes above 127 become where char is signed.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A segment of no length counts as passed, so thresholds left at 0 never
// divide by zero.
double part(double done, double length) { return length > 0 ? done / length : 1.0; }

}  // namespace

PollekLevelInfoPanelLumen::PollekLevelInfoPanelLumen() = default;
PollekLevelInfoPanelLumen::~PollekLevelInfoPanelLumen() = default;

// The red counter's tween targets _txtMovesRedCont, so neither killTweensOf call reaches it and it
// is killed through its own pointer. All of this comes before the base disposes of the element.
void PollekLevelInfoPanelLumen::dispose() {
  tween::Tween::killTweensOf(tween::TweenTarget(this));
  if (_containerScores) tween::Tween::killTweensOf(tween::TweenTarget(_containerScores));
  if (_redTween) _redTween->kill();
  _redTween.reset();
  UIElement::dispose();
}

// onUIInitialized and onTemplateChanged call this too, so newly bound fields get their texts.
void PollekLevelInfoPanelLumen::onLangChanged() {
  using vantrel::resources::T;
  if (_txtLevelLabel) {
    auto* repository = vantrel::domain::M3Repository::getInstance();
    // Without a repository the label is made for level 0.
    const std::string number = vantrel::domain::UserLevel::idToName(repository ? repository->currentLevel() : 0);
    _txtLevelLabel->text(T::domainText("common", "level", foundation::Value::array({foundation::Value(number)})));
  }
  if (_txtScoresLabel) _txtScoresLabel->text(upper(T::domainText("common", "score")));
  if (_txtGoalsLabel) _txtGoalsLabel->text(T::domainText("common", "goals"));
}

// Has to run after the binding, since the table records which pointers are set at this moment.
// Each gap is logged, and the setup goes on regardless.
void PollekLevelInfoPanelLumen::onUIInitialized() {
  const Bound needed[] = {{"ProgreessElements.ScoreText.tfScore", _txtScores != nullptr},
                          {"ProgreessElements.ScoreText", _containerScores != nullptr},
                          {"ProgreessElements.tfScoreTitle", _txtScoresLabel != nullptr},
                          {"ProgreessElements.MovesText.tfMoves", _txtMoves != nullptr},
                          {"ProgreessElements.MovesTextRed", _txtMovesRedCont != nullptr},
                          {"ProgreessElements.MovesTextRed.tfMoves", _txtMovesRed != nullptr},
                          {"tfLevel", _txtLevelLabel != nullptr},
                          {"ProgressBar", _progressBar != nullptr},
                          {"ProgreessElements.MovesText", _txtMovesContainer != nullptr},
                          {"ProgreessElements.StarProgress_1", _star1 != nullptr},
                          {"ProgreessElements.StarProgress_2", _star2 != nullptr},
                          {"ProgreessElements.StarProgress_3", _star3 != nullptr},
                          {"ProgreessElements", _progressElements != nullptr},
                          {"MainPanelBg", _background != nullptr}};
  // A template short of an element draws without it.
  for (const Bound& b : needed)
    if (!b.present) Cc::errorch("UI", std::string("Level info panel without ") + b.path);
  onLangChanged();
  if (_progressBar) _progressBar->setBarName(BAR_NAME);
  resetPanel();
}

// The goal items are kept across templates, so each is put into the current template's container
// at its old index. The bar is set again from the last score, but only once thresholds are known.
void PollekLevelInfoPanelLumen::onTemplateChanged() {
  onLangChanged();
  for (std::size_t i = 0; i < _requirmentsItems.size(); ++i) placeItem(*_requirmentsItems[i], static_cast<int>(i));
  updateRequirementsPositionOrSize();
  if (_starsData) setBar(getScoresFactor(_oldScore));
}

// Sets the starting display directly, without a tween. updateStars only shows stars, so this is
// where they get hidden.
void PollekLevelInfoPanelLumen::resetPanel() {
  scoreTweener(0);
  setBar(PROGRESS_BAR_EMPTY);
  if (_txtMoves) _txtMoves->text("0");
  for (auto* star : {_star1.get(), _star2.get(), _star3.get()})
    if (star) star->hide();
}

// Runs on the steps of the score tween; the cast drops the fraction, so 149.7 is shown as 149.
void PollekLevelInfoPanelLumen::scoreTweener(float value) {
  _curScore = static_cast<int>(value);
  if (_txtScores) _txtScores->text(std::to_string(_curScore));
}

void PollekLevelInfoPanelLumen::setBar(double fraction) {
  if (_progressBar) _progressBar->setProgress(std::min(1.0, fraction), false);
}

// Moves.

void PollekLevelInfoPanelLumen::updateMovesCount() {
  // A level that is not limited by moves leaves the counter alone. Otherwise 20 moves with 14 made
  // leave 6, shown plain, and 15 made leave 5, shown red.
  if (!_levelCounter || _levelCounter->mode() != std::optional<std::string>(LevelCounter::MODE_MOVES)) return;
  const int left = _levelCounter->getValue(LevelCounter::HAS_MOVES) - _levelCounter->getValue(LevelCounter::MOVE_COUNT);
  const bool plain = left > 5;
  // Both fields are switched each time, so going from 5 back up to 10 moves brings the plain
  // number back.
  if (_txtMoves) _txtMoves->visible(plain);
  if (_txtMovesRed) _txtMovesRed->visible(!plain);
  if (plain) {
    if (_txtMoves) _txtMoves->text(std::to_string(left));
  } else {
    if (_txtMovesRed) _txtMovesRed->text(std::to_string(left));
    addRedTween();
  }
}

void PollekLevelInfoPanelLumen::addRedTween() {
  // The flag keeps repeated updates from adding further tweens. Without a container it stays
  // unset, so a later call can still add the tween.
  if (_redTweenAdded || !_txtMovesRedCont) return;
  _redTweenAdded = true;
  auto vars = std::make_shared<tween::RepeatTweenVars>();
  vars->yoyo(true);
  vars->setRepeat(-1);
  vars->prop("scaleX", 1.25f).prop("scaleY", 1.3f);
  _redTween = tween::RepeatTween::to(_txtMovesRedCont, 0.5f, vars);
}

foundation::geom::Point PollekLevelInfoPanelLumen::getStarTargetPoint() const {
  // A caller cannot tell this default point from a real position.
  if (!_txtMovesContainer) return {};
  return _txtMovesContainer->localToGlobal({0, 0});
}

// Score.

void PollekLevelInfoPanelLumen::updateCounter() {
  if (_levelCounter) setScore(_levelCounter->getValue(LevelCounter::SCORES));
}

// Only stores the thresholds: the bar and stars follow at the next change of score, and the bar
// also at a template change.
void PollekLevelInfoPanelLumen::setMedalScores(const std::shared_ptr<vantrel::dataSourcesObjs::StarsDataSource>& stars) {
  _starsData = stars;
}

void PollekLevelInfoPanelLumen::setScore(int score) {
  // An unchanged score starts no tween and no pulse.
  if (score == _oldScore) return;
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("scoreTweener", static_cast<float>(score));
  tween::Tween::to(tween::TweenTarget(this), 0.6f, vars);
  if (_containerScores) {
    auto pulse = std::make_shared<tween::TweenVars>();
    pulse->prop("scaleX", 1.2f).prop("scaleY", 1.2f).ease(tween::easing::Back::easeOut);
    // The pulse grows the score to 1.2 and completeScale brings it back to 1. The callback holds a
    // weak reference, so it neither keeps the panel alive nor calls into a destroyed one.
    std::weak_ptr<foundation::Object> self = weak_from_this();
    pulse->onComplete(tween::core::TweenCallback::lambda([this, self] {
      if (self.lock()) completeScale();
    }));
    tween::Tween::to(_containerScores, 0.6f, pulse);
  }
  // Must be set before the next two calls, which read _oldScore. The number is tweened towards the
  // score, while the bar and stars work from the final value right away.
  _oldScore = score;
  updateBarTween();
  updateStars();
}

void PollekLevelInfoPanelLumen::completeScale() {
  if (!_containerScores) return;
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("scaleX", 1).prop("scaleY", 1).ease(tween::easing::Back::easeOut);
  tween::Tween::to(_containerScores, 0.42f, vars);
}

void PollekLevelInfoPanelLumen::updateBarTween() { setBar(getScoresFactor(_oldScore)); }

// Each threshold starts a new segment that fills in proportion. With thresholds 1000, 2000 and
// 3000, a score of 1500 is halfway from bronze to silver, which gives the middle of 36 and 90, or
// 63 / PROGRESS_BAR_FULL.
double PollekLevelInfoPanelLumen::getScoresFactor(int score) const {
  if (!_starsData) return PROGRESS_BAR_EMPTY;
  const double s = score;
  const double bronze = _starsData->bronze, silver = _starsData->silver, gold = _starsData->gold;
  if (s < bronze) return PROGRESS_BAR_EMPTY + part(s, bronze) * (PROGRESS_BAR_BRONZE - PROGRESS_BAR_EMPTY);
  if (s < silver)
    return PROGRESS_BAR_BRONZE + part(s - bronze, silver - bronze) * (PROGRESS_BAR_SILVER - PROGRESS_BAR_BRONZE);
  if (s < gold) return PROGRESS_BAR_SILVER + part(s - silver, gold - silver) * (PROGRESS_BAR_GOLD - PROGRESS_BAR_SILVER);
  // The last segment ends at ten times gold: with gold at 3000, a score of 16500 is halfway to
  // 30000. Widening before the multiplication keeps a gold of 300 million from overflowing a
  // 32-bit int.
  const double full = static_cast<double>(static_cast<long long>(_starsData->gold) * 10);
  return std::min(1.0, PROGRESS_BAR_GOLD + part(s - gold, full - gold) * (1 - PROGRESS_BAR_GOLD));
}

void PollekLevelInfoPanelLumen::updateStars() {
  if (!_starsData) return;
  // Reaching a threshold exactly is enough, and one large jump in score can show several stars in
  // the same call.
  const std::pair<vantrel::ui::lumenImp::ProgressStar*, int> marks[] = {
      {_star1.get(), _starsData->bronze}, {_star2.get(), _starsData->silver}, {_star3.get(), _starsData->gold}};
  for (const auto& [star, threshold] : marks)
    if (star && _oldScore >= threshold) star->show();
}

// Goals.

bool PollekLevelInfoPanelLumen::bossAILevel() const { return _bossAIController && _bossAIController->isBossLevel(); }

// Without a controller the level counts as having no boss.
bool PollekLevelInfoPanelLumen::bossFightLevel() const {
  return _bossFightController && _bossFightController->isBossLevel();
}

// Boss goals are set aside and get no item; the others keep the order of the list. Null goals are
// dropped, so the code below can read an item's requirement without a test.
void PollekLevelInfoPanelLumen::setRequirements(const vantrel::ui::field::interfaces::RequirementList& requirements) {
  _bossRequirement.reset();
  _nonBossRequirements.clear();
  for (const RequirementPtr& goal : requirements) {
    if (!goal) continue;
    if (goal->getType() == "boss_fight")
      _bossRequirement = goal;
    else if (goal->getType() == "boss_ai")
      _bossAIRequirement = goal;
    else
      _nonBossRequirements.push_back(goal);
  }
  // The layouts end at four goals; the rest still count, unseen.
  if (_nonBossRequirements.size() > MAX_GOAL_ITEMS) {
    Cc::warnch("UI", "Level info panel shows " + std::to_string(MAX_GOAL_ITEMS) + " of " +
                         std::to_string(_nonBossRequirements.size()) + " goals");
    // Cut before the items are built, because positionRequirementPanelItem takes the number of
    // goals from this list.
    _nonBossRequirements.resize(MAX_GOAL_ITEMS);
  }
  if (!bossAILevel()) {
    const bool invisibleCounter = bossFightLevel();
    for (const RequirementPtr& goal : _nonBossRequirements) {
      auto item = std::make_shared<PollekRequirementsPanelItem>(goal, invisibleCounter);
      _requirmentsItems.push_back(item);
      item->alignPivot();
      // The item is already in the list, so its index is the size less one.
      placeItem(*item, static_cast<int>(_requirmentsItems.size() - 1));
    }
  }
  updateRequirementsPositionOrSize();
}

void PollekLevelInfoPanelLumen::placeItem(PollekRequirementsPanelItem& item, int index) {
  try {
    positionRequirementPanelItem(item, index);
  } catch (const foundation::errors::Error& e) {
    // The goal still counts; the panel shows without it.
    Cc::errorch("UI", e.what());
  }
}

// Portrait puts the goals into container 1, while landscape uses rows of two with a container for
// each row. Without a repository the landscape layout applies. A missing container throws, so the
// calls go through placeItem.
void PollekLevelInfoPanelLumen::positionRequirementPanelItem(PollekRequirementsPanelItem& item, int index) {
  const int n = static_cast<int>(_nonBossRequirements.size());
  int row = 1;
  auto* repository = vantrel::app::Repository::getInstance();
  if (repository && repository->isPortrait()) {
    // This row is the list of shares and hides the int of the same name, which stays 1 in this
    // branch.
    const auto& row = REQUIREMENTS_PORTRAIT_X[std::min<std::size_t>(static_cast<std::size_t>(n), MAX_GOAL_ITEMS)];
    const double share = static_cast<std::size_t>(index) < row.size() ? row[static_cast<std::size_t>(index)] : 0.5;
    item.x(static_cast<float>(share * CONTAINER_WIDTH_PORTRAIT));
  } else {
    // Even indexes go left and odd ones right, but a last item alone in its row is centred: of
    // three goals, index 0 is left, 1 is right and 2 is at 0.
    const bool lastOfOdd = index == n - 1 && index % 2 == 0;
    const double x = lastOfOdd ? 0.0
                     : index % 2 == 1 ? ELEMENT_WIDTH_LANDSCAPE * 0.5 + 5
                                      : ELEMENT_WIDTH_LANDSCAPE * -0.5 - 5;
    item.x(static_cast<float>(x));
    // Indexes 0 and 1 give row 1, 2 and 3 give row 2; for index 2, ceil(3 * 0.5) = 2.
    row = static_cast<int>(std::ceil((index + 1) * 0.5));
  }
  const std::string name = CONTAINER_ELEMENTS + std::to_string(row);
  lumen::display::DisplayObjectContainer* container = getContainer(name);
  if (!container) throw foundation::errors::Error("Level info panel without the goal container " + name);
  container->addChild(item.sharedFromThis<lumen::display::DisplayObject>());
}

// Fits the landscape background to the number of goals and shifts the other parts by the same
// difference.
void PollekLevelInfoPanelLumen::updateRequirementsPositionOrSize() {
  auto* repository = vantrel::app::Repository::getInstance();
  if ((repository && repository->isPortrait()) || bossAILevel() || !_background) return;
  // The original sizes are taken once, before the first change, and later shifts start from them,
  // so repeated calls do not add up. With an original height of 300 and a table value of 360, the
  // shift stays 60.
  if (_backgroundHeight < 1) {
    _backgroundHeight = _background->height();
    if (_progressElements) _progressElementsY = _progressElements->y();
    if (_progressBar) _progressBarY = _progressBar->y();
    if (_goalsFrameBg) _goalsFrameHeight = _goalsFrameBg->height();
  }
  // Counts beyond the table use its last entry.
  const std::size_t count = std::min(_requirmentsItems.size(), REQUIREMENTS_BG_HEIGHS_LANDSCAPE.size() - 1);
  const double height = REQUIREMENTS_BG_HEIGHS_LANDSCAPE[count];
  _background->height(static_cast<float>(height));
  const double diff = height - _backgroundHeight;
  if (_progressElements) _progressElements->y(static_cast<float>(_progressElementsY + diff));
  if (_progressBar) _progressBar->y(static_cast<float>(_progressBarY + diff));
  if (_goalsFrameBg) _goalsFrameBg->height(static_cast<float>(_goalsFrameHeight + diff));
}

// Goals are matched by address, so the caller must pass the same object that setRequirements
// received.
std::shared_ptr<PollekRequirementsPanelItem> PollekLevelInfoPanelLumen::findItem(const Requirement* requirement) const {
  for (const auto& item : _requirmentsItems)
    if (item->requirement().get() == requirement) return item;
  return nullptr;
}

// The 0 for a missing controller does not reach the items, because the callers here test the
// controller first.
int PollekLevelInfoPanelLumen::trueCount(Requirement& requirement) const {
  return _levelCompleteController ? _levelCompleteController->getCount(requirement, _levelCounter) : 0;
}

// Sets the items straight to the true count, where decreaseCounter goes in steps.
void PollekLevelInfoPanelLumen::updateCounters() {
  if (!_levelCompleteController) return;
  for (const auto& item : _requirmentsItems) {
    const int count = trueCount(*item->requirement());
    if (item->count() != count) item->count(count);
  }
}

void PollekLevelInfoPanelLumen::updateByRequirement(const RequirementPtr& requirement) {
  auto item = findItem(requirement.get());
  // A null requirement finds no item, so it returns here before being dereferenced.
  if (!item || !_levelCompleteController) return;
  const int count = trueCount(*requirement);
  if (item->count() != count) item->count(count);
}

void PollekLevelInfoPanelLumen::decreaseCounter(const RequirementPtr& requirement) {
  auto item = findItem(requirement.get());
  if (!item || !_levelCompleteController) return;
  const int count = trueCount(*requirement);
  const int shown = item->count();
  if (requirement->isSpreading()) {
    // Shown 10 and true 7 take three calls, 9, 8 and 7; after that, calls change nothing.
    if (count < shown) item->count(shown - 1);
  } else {
    // Shown 3 and true 5 give 4, then 5, while a shown 9 above a true 7 drops to 7 at once.
    item->count(shown < count ? shown + 1 : count);
  }
}

// An index outside the list gives null; the item stays owned by the list.
lumen::display::DisplayObject* PollekLevelInfoPanelLumen::getRequirementItem(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _requirmentsItems.size()) return nullptr;
  return _requirmentsItems[static_cast<std::size_t>(index)].get();
}

foundation::geom::Point PollekLevelInfoPanelLumen::getPointForRequirement(const RequirementPtr& requirement) const {
  auto item = findItem(requirement.get());
  if (!item || !item->iconContainer()) return {};
  return item->iconContainer()->localToGlobal({0, 0});
}

// Turns "not found" into a default point; findItemPoint keeps the two apart.
foundation::geom::Point PollekLevelInfoPanelLumen::getItemPoint(const std::string& itemName) const {
  return findItemPoint(itemName).value_or(foundation::geom::Point());
}

std::optional<foundation::geom::Point> PollekLevelInfoPanelLumen::findItemPoint(const std::string& itemName) const {
  for (const auto& item : _requirmentsItems) {
    // Either the goal's type or the item's own name may match. The first match decides: if it has
    // no icon, the search ends empty without trying the rest.
    if (item->requirement()->getType() != itemName && item->name() != itemName) continue;
    if (!item->iconContainer()) return std::nullopt;
    return item->iconContainer()->localToGlobal({0, 0});
  }
  return std::nullopt;
}

}  // namespace pollek::ui::field
