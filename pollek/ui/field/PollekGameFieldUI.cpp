/*
 * Runs the board's screen: it chooses templates by game mode, keeps the panels bound from them and
 * hands these out as interfaces. updateGameInjection stores the level's injector; updateGameMode
 * then attaches the screen, fetches the templates, lays them out and passes the injector on to the
 * panels. The bound elements are the shared state: the accessors cast them on each call, the
 * counters and the poster target read them, and the animator slides some of them. An element can
 * be missing, so an accessor may answer null or the place holder.
 */
#include "pollek/ui/field/PollekGameFieldUI.h"

#include <exception>

#include "display/display/BaseLayer.h"
#include "display/display/DisplayObjectContainer.h"
#include "foundation/Cc.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassRegistry.h"
#include "pollek/ui/field/PollekGameFieldPanels.h"
#include "pollek/ui/field/PollekGameFieldUIAnimator.h"
#include "pollek/ui/field/PollekLevelInfoPanelLumen.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/ui/constructor/TemplateLayer.h"
#include "vantrel/ui/field/GameFieldUITempPlaceHolder.h"

namespace pollek::ui::field {

namespace interfaces = vantrel::ui::field::interfaces;
using vantrel::loader::CoreLoaderBase;
using vantrel::ui::constructor::TemplateData;

namespace {
// Null means either that the template lacks the element or that it is of another class. The bound
// field keeps the ownership.
template <class Panel>
Panel* as(const std::shared_ptr<lumen::display::DisplayObject>& element) {
  return dynamic_cast<Panel*>(element.get());
}
}  // namespace

// A new mode needs a branch here and also in checkModePanel, updateGameMode and
// getTargetPointForPoster, which compare the mode names themselves.
PollekGameFieldUI::ModeTemplates PollekGameFieldUI::templatesFor(const std::string& mode) {
  if (mode == MODE_BOSS_FIGHT) return {TEMPLATE_BOSS_LANDSCAPE, TEMPLATE_BOSS_PORTRAIT, TEMPLATE_BOSS_SOCIAL};
  if (mode == MODE_BOSS_FIGHT_AI) return {TEMPLATE_BOSS_AI_LANDSCAPE, TEMPLATE_BOSS_AI_PORTRAIT, TEMPLATE_BOSS_AI_SOCIAL};
  if (mode != MODE_NORMAL && mode != MODE_HARD)
    Cc::errorch("UI", "Board screen: unknown game mode \"" + mode + "\", the normal screens are used");
  return {TEMPLATE_NORMAL_LANDSCAPE, TEMPLATE_NORMAL_PORTRAIT, TEMPLATE_NORMAL_SOCIAL};
}

namespace {
// Elements bind by their path, so the anchor counts only at the top.
bool holdsLayer(const vantrel::ui::constructor::TemplateLayerList& layers, const std::string& path) {
  for (const auto& layer : layers)
    if (layer && layer->path == path) return true;
  return false;
}

// An unreadable template is the constructor's to report when it builds.
bool readable(TemplateData& screen) {
  // The checks need the layers before the screen is built, so the template is read here unless
  // that has already happened.
  try {
    if (!screen.initilized()) screen.initilize();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
}  // namespace

// An unreadable template answers false without a log entry, since its layers cannot be searched.
bool PollekGameFieldUI::checkFieldAnchor(TemplateData& screen) {
  if (!readable(screen)) return false;
  if (holdsLayer(screen.layers, FIELD_ANCHOR)) return true;
  Cc::errorch("UI", "Board screen template " + screen.name() + " has no " + FIELD_ANCHOR +
                        ": the board is not fitted to the screen");
  return false;
}

bool PollekGameFieldUI::checkModePanel(TemplateData& screen, const std::string& mode) {
  // These names are the ones bound to _heroContainer and _bossAIPanel in the class table below,
  // the elements getTargetPointForPoster aims at.
  const char* panel = mode == MODE_BOSS_FIGHT ? "CharacterContainer" : mode == MODE_BOSS_FIGHT_AI ? "FightProgress" : nullptr;
  // Unlike in checkFieldAnchor, an unreadable template passes here, as does a mode that has no
  // such panel.
  if (!panel || !readable(screen)) return true;
  if (holdsLayer(screen.layers, panel)) return true;
  Cc::errorch("UI", "Board screen template " + screen.name() + " has no " + panel +
                        ": the level's posters have nowhere to fly");
  return false;
}

// The animator is handed a bare pointer to a screen still under construction; no panel is bound at
// this point.
PollekGameFieldUI::PollekGameFieldUI() : _animationController(std::make_shared<PollekGameFieldUIAnimator>(this)) {
  autoScale(true);
  // The atlas set is there wherever the screen is shown; a screen made
  // without it (a level built off screen) draws nothing from it.
  auto atlas = vantrel::loader::AssetManager::getByName(CoreLoaderBase::UI_ATLAS);
  if (atlas && atlas->isReady()) setAtlases(CoreLoaderBase::UI_ATLAS);
}

PollekGameFieldUI::~PollekGameFieldUI() = default;

void PollekGameFieldUI::dispose() {
  // updateGameMode puts the screen on the UI layer, so it is taken out of its parent before the
  // base disposes of it.
  removeFromParent(false);
  GameFieldUI::dispose();
}

void PollekGameFieldUI::updatePositions() {
  GameFieldUI::updatePositions();
  // Once the base has updated the positions, the bar is brought up to date without animation.
  if (_bossProgressbar) panels::bossProgressUpdateBar(_bossProgressbar.get(), false);
}

void PollekGameFieldUI::onPreResize() {
  // Running slides are stopped before the layout changes; an animator that is not set up yet is
  // left alone.
  if (_animationController->inited) _animationController->killAnimations();
}

std::shared_ptr<TemplateData> PollekGameFieldUI::getTemplateSocialLandscape() {
  // Without a web template the landscape one is used, which may itself be null.
  return _templateSocial ? _templateSocial : getTemplateMobileLandscape();
}
std::shared_ptr<TemplateData> PollekGameFieldUI::getTemplateMobileLandscape() { return _templateLandscape; }
std::shared_ptr<TemplateData> PollekGameFieldUI::getTemplateMobilePortrait() { return _templatePortrait; }

// One panel serves goals, moves and score; another the opponent's goals,
// balcony and combo points.
interfaces::IRequirementsPanel* PollekGameFieldUI::requirements() const {
  // The same element also answers scoresPanel and movesPanel. Only this accessor and heroContainer
  // fall back to the place holder; the other panel accessors answer null.
  auto* panel = as<interfaces::IRequirementsPanel>(_levelProgressPanel);
  return panel ? panel : _placeHolder.get();
}
interfaces::IRequirementsPanelBossAI* PollekGameFieldUI::bossAIPanel() const {
  return as<interfaces::IRequirementsPanelBossAI>(_bossAIPanel);
}
interfaces::IBoostersPanel* PollekGameFieldUI::boostersPanel() const { return as<interfaces::IBoostersPanel>(_boostersPanel); }
interfaces::IScorePanel* PollekGameFieldUI::scoresPanel() const { return as<interfaces::IScorePanel>(_levelProgressPanel); }
interfaces::IMovesPanel* PollekGameFieldUI::movesPanel() const { return as<interfaces::IMovesPanel>(_levelProgressPanel); }
interfaces::IHeroContainer* PollekGameFieldUI::heroContainer() const {
  auto* hero = as<interfaces::IHeroContainer>(_heroContainer);
  return hero ? hero : _placeHolder.get();
}
interfaces::ISettingPanel* PollekGameFieldUI::settingPanel() const { return as<interfaces::ISettingPanel>(_settingsPanel); }
interfaces::IComboPointPanel* PollekGameFieldUI::comboPoint() const { return as<interfaces::IComboPointPanel>(_bossAIPanel); }
interfaces::IBalconyContainerUI* PollekGameFieldUI::balcony() const { return as<interfaces::IBalconyContainerUI>(_bossAIPanel); }
interfaces::ITutorialSkipBtn* PollekGameFieldUI::tutorialSkip() const { return as<interfaces::ITutorialSkipBtn>(_tutorialSkip); }
interfaces::IRequirementsPanelItem* PollekGameFieldUI::bossProgressbar() const {
  return as<interfaces::IRequirementsPanelItem>(_bossProgressbar);
}
vantrel::ui::field::lumenImp::GameFieldUIAnimator* PollekGameFieldUI::animationController() const {
  return _animationController.get();
}

void PollekGameFieldUI::updateGameInjection(inject::Injector* gameInjector) {
  // Only a pointer is handed over, so the injector has to stay alive while the screen uses it. The
  // panels get it later, in updatePanelsInjection.
  _gameInjector = gameInjector;
  if (gameInjector) gameInjector->injectInto(sharedFromThis<PollekGameFieldUI>());
}

void PollekGameFieldUI::updateGameMode() {
  if (!parent())
    if (auto* layers = vantrel::app::ApplicationLayers::getInstance())
      if (layers->uiLayer) layers->uiLayer->addChild(sharedFromThis<PollekGameFieldUI>());
  _currentMode = getCurrentMode();
  // The names are looked up before an unknown mode is replaced, so templatesFor still logs the
  // real name. A mode "puzzle" is reported, gets the normal templates and then goes on as
  // MODE_NORMAL.
  const ModeTemplates names = templatesFor(*_currentMode);
  // The screen must not stay empty on a mode it does not know.
  if (*_currentMode != MODE_HARD && *_currentMode != MODE_BOSS_FIGHT && *_currentMode != MODE_BOSS_FIGHT_AI)
    _currentMode = MODE_NORMAL;
  // Without the screens' library (a level built off screen) nothing is built.
  auto* templates = vantrel::ui::UITemplateManager::getInstance();
  if (templates && templates->hasLib(CoreLoaderBase::UI)) {
    // Each template may come back null and is then not checked. The checks only log: their answers
    // are not used to stop the build.
    _templateLandscape = getTemplateData(CoreLoaderBase::UI, names.landscape);
    _templatePortrait = getTemplateData(CoreLoaderBase::UI, names.portrait);
    _templateSocial = getTemplateData(CoreLoaderBase::UI, names.social);
    for (const auto* screen : {&_templateLandscape, &_templatePortrait, &_templateSocial})
      if (*screen) {
        checkFieldAnchor(**screen);
        checkModePanel(**screen, *_currentMode);
      }
  }
  initHelpersHand();
  // The order counts: the templates are chosen before the layout, and the animator and the
  // injection come after it because both work on the bound panel fields.
  onResize(nullptr);
  _animationController->initialise();
  updatePanelsInjection();
  resizeGameField();
}

void PollekGameFieldUI::updatePanelsInjection() {
  // Without an injector the panels stay as they are, so updateGameInjection has to come before
  // updateGameMode.
  if (!_gameInjector) return;
  // Elements the template lacks are passed over, and so are those whose class is not in the
  // registry.
  for (const auto* panel : {&_levelProgressPanel, &_boostersPanel, &_settingsPanel, &_heroContainer, &_bossProgressbar,
                            &_bossAIPanel})
    if (*panel && inject::reflection::ClassRegistry::instance().classOf(**panel)) _gameInjector->injectInto(*panel);
}

void PollekGameFieldUI::updateAllCounters(const interfaces::RequirementList& list) {
  GameFieldUI::updateAllCounters(list);
  if (_bossProgressbar) panels::bossProgressSetRequirements(_bossProgressbar.get(), list);
}

void PollekGameFieldUI::updateBossProgress() {
  if (_bossProgressbar) panels::bossProgressUpdateCounters(_bossProgressbar.get());
}

void PollekGameFieldUI::updateCounters() {
  GameFieldUI::updateCounters();
  updateBossProgress();
}

void PollekGameFieldUI::showUI(std::optional<bool> animate) {
  // A repeated call does nothing, while an empty state equals neither constant and lets the first
  // call through. The state is set before the base is called, so a nested call stops here too.
  if (_stateUI == std::optional<std::string>(STATE_SHOWED)) return;
  _stateUI = STATE_SHOWED;
  GameFieldUI::showUI(animate.value_or(true));
}

void PollekGameFieldUI::hideUI(std::optional<bool> animate) {
  if (_stateUI == std::optional<std::string>(STATE_HIDED)) return;
  _stateUI = STATE_HIDED;
  GameFieldUI::hideUI(animate.value_or(true));
}

// An empty answer means there is no target: no mode is set yet, or the mode's panel is missing or
// has nothing to aim at.
std::optional<foundation::geom::Point> PollekGameFieldUI::getTargetPointForPoster() const {
  if (!_currentMode) return std::nullopt;
  if (*_currentMode == MODE_BOSS_FIGHT) {
    // heroContainer() falls back to the place holder, so the test is on the stones container,
    // whose origin is the target.
    auto* stones = heroContainer()->stonesContainer();
    if (!stones) return std::nullopt;
    return stones->localToGlobal(foundation::geom::Point(0, 0));
  }
  if (*_currentMode == MODE_BOSS_FIGHT_AI) {
    auto* panel = bossAIPanel();
    if (!panel) return std::nullopt;
    return panel->getTargetPoint();
  }
  if (*_currentMode == MODE_NORMAL || *_currentMode == MODE_HARD) {
    // Without a poster goal on the panel there is nowhere to fly.
    if (auto* info = dynamic_cast<PollekLevelInfoPanelLumen*>(_levelProgressPanel.get()))
      return info->findItemPoint(POSTER_ITEM);
    // The title's own panel can say that it has no such goal. A panel of another class answers a
    // plain point, so a missing goal does not show here.
    return requirements()->getItemPoint(POSTER_ITEM);
  }
  return std::nullopt;
}

// The arguments must be string literals, because they are joined with the raw strings around them
// into one JSON entry. No comma is added, so the table writes them between entries.
#define POLLEK_FIELD_IG(field, element, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" element R"("}]}],"type":")" type R"("})"

// Each entry ties a field to a template element and to the class it is built as. Its field name
// must match a .field line below.
INJECT_CLASS(PollekGameFieldUI, "com.tramlo.pollek.ui.field.PollekGameFieldUI",
             "com.tramlo.vantrel.ui.field.lumenImp.GameFieldUI",
             R"({"vars":[)" POLLEK_FIELD_IG("_levelProgressPanel", "LevelProgress", POLLEK_LEVEL_INFO_PANEL_CLASS)
             "," POLLEK_FIELD_IG("_bossAIPanel", "FightProgress", POLLEK_BOSS_AI_PANEL_CLASS)
             "," POLLEK_FIELD_IG("_boostersPanel", "BoostersBlock", POLLEK_BOOSTERS_PANEL_CLASS)
             "," POLLEK_FIELD_IG("_heroContainer", "CharacterContainer", POLLEK_HERO_CONTAINER_CLASS)
             "," POLLEK_FIELD_IG("_bossProgressbar", "BossProgressBar", POLLEK_BOSS_PROGRESS_BAR_CLASS)
             "," POLLEK_FIELD_IG("_settingsPanel", "Settings", POLLEK_SETTINGS_BUTTON_CLASS)
             "," POLLEK_FIELD_IG("_tutorialSkip", "TutorialSkip", POLLEK_TUTORIAL_SKIP_CLASS) "]}")
    .ctor<>()
    .field("_levelProgressPanel", &PollekGameFieldUI::_levelProgressPanel)
    .field("_bossAIPanel", &PollekGameFieldUI::_bossAIPanel)
    .field("_boostersPanel", &PollekGameFieldUI::_boostersPanel)
    .field("_heroContainer", &PollekGameFieldUI::_heroContainer)
    .field("_bossProgressbar", &PollekGameFieldUI::_bossProgressbar)
    .field("_settingsPanel", &PollekGameFieldUI::_settingsPanel)
    .field("_tutorialSkip", &PollekGameFieldUI::_tutorialSkip);

#undef POLLEK_FIELD_IG

}  // namespace pollek::ui::field
