#include "apps/m3/window/WindowPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "apps/DemoSdl.h"
#include "apps/m3/BoardGraphics.h"
#include "apps/m3/BoardText.h"
#include "apps/m3/BoardScene.h"
#include "apps/m3/BoardScreenScene.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "apps/m3/HeadlessLevel.h"
#include "apps/m3/HeadlessReplay.h"
#include "apps/m3/ReplayFile.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "display/core/Lumen.h"
#include "foundation/misc/GlobalRandom.h"
#include "host/engine/Random.h"
#include "display/display/BaseLayer.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "host/audio/AudioDevice.h"
#include "host/engine/DrawCall.h"
#include "host/engine/Png.h"
#include "host/engine/Time.h"
#include "inject/Injector.h"
#include "host/gl/GlEngine.h"
#include "pollek/sound/PollekSoundManager.h"
#include "vantrel/DataSources.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/loader/resourceDecoders/SoundDecoder.h"
#include "vantrel/sound/BuiltinSoundLoader.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/SwipeController.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/graphics/effects/EffectStoneExplosion.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimator.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "pollek/booster/PollekBoosterController.h"
#include "pollek/ui/field/PollekGameFieldUI.h"
#include "vantrel/booster/BoosterButton.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"

namespace m3 {

namespace {
constexpr int MARGIN = 32;
constexpr int MIN_SIDE = 480;

// The model's cell layers, one line a cell that holds any ("items x,y:" then
// the layers), for checks of what the cells show under and around stones.
std::string cellItems(const vantrel::game::GameField& field) {
  std::string text;
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      const vantrel::game::GameCell* cell = field.getCell(x, y);
      if (!cell || cell->isNull) continue;
      std::string line;
      if (cell->iceLevel) line += " ice=" + std::to_string(cell->iceLevel);
      if (cell->inkLevel) line += " ink=" + std::to_string(static_cast<int>(cell->inkLevel));
      if (cell->puddleLevel) line += " puddle=" + std::to_string(cell->puddleLevel);
      if (cell->cellColor) line += " colour=" + std::string(cell->cellColor->nameColor());
      if (cell->mirror) line += " mirror";
      if (cell->isRuneEscape) line += " rune";
      if (cell->clinchId) line += " clinch=" + std::to_string(cell->clinchId);
      if (cell->isPlatform()) line += " platform";
      if (!line.empty()) text += "items " + std::to_string(x) + "," + std::to_string(y) + ":" + line + "\n";
    }
  return text;
}

char kindLetter(const vantrel::game::StoneType* type) {
  using vantrel::game::StoneType;
  const std::pair<const StoneType*, char> letters[] = {{StoneType::RED, 'R'},    {StoneType::ORANGE, 'O'},
                                                       {StoneType::YELLOW, 'Y'}, {StoneType::GREEN, 'G'},
                                                       {StoneType::BLUE, 'B'},   {StoneType::PURPLE, 'P'},
                                                       {StoneType::PINK, 'K'}};
  for (const auto& [kind, letter] : letters)
    if (kind == type) return letter;
  return '.';
}
// Where the picture after a settled move of --auto-moves goes: beside the
// screenshot, "shot.png" giving "shot.move3.png".
std::string shotNamed(const std::string& screenshot, const std::string& tag) {
  const std::size_t dot = screenshot.rfind('.');
  const std::size_t slash = screenshot.rfind('/');
  const bool suffix = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = suffix ? screenshot.substr(0, dot) : screenshot;
  return stem + "." + tag + (suffix ? screenshot.substr(dot) : ".png");
}

std::string moveShot(const std::string& screenshot, int move) { return shotNamed(screenshot, "move" + std::to_string(move)); }

// How long --auto-moves waits for the views to land once the model rests.
constexpr int SETTLE_FRAMES = 60;

// The first frame at which --hold-chain may take its chain, once the board
// has settled.
constexpr long HOLD_CHAIN_FRAME = 30;

// --wand-tap: once the board rests, the wand's button is pressed and a stone
// tapped by mouse events sent to the window, as a player clicks them; the
// frames before the press and after the wand's work are saved beside the
// screenshot, and what happened is printed for whoever checks them.
class WandTap {
 public:
  WandTap(HeadlessGame& game, BoardScreenScene& screen, lumen::display::DisplayObject& board, std::string screenshot,
          std::ostream& out)
      : _game(game), _screen(screen), _board(board), _screenshot(std::move(screenshot)), _out(out) {}

  bool done() const { return _step == Step::Done; }
  // Before the frame: whether this frame is to be captured.
  bool captureDue() const {
    return !_screenshot.empty() && (_step == Step::ShootBefore || _step == Step::ShootAfter);
  }
  // After the frame.
  void follow(long drawn, bool settled, const host::gl::GlEngine& engine, std::ostream& err) {
    switch (_step) {
      case Step::Waiting:
        if (drawn >= HOLD_CHAIN_FRAME && settled) _step = Step::ShootBefore;
        break;
      case Step::ShootBefore: {
        save(engine, "wand-before", err);
        _out << "wand count before: " << _screen.shownCount("wand") << "\n";
        if (!_sdl.open()) {
          _out << "wand: the window's SDL cannot be reached\n";
          _step = Step::Done;
          break;
        }
        auto* panel = _screen.screen() ? _screen.screen()->boostersPanel() : nullptr;
        auto* button = panel ? panel->getBoosterButton("wand") : nullptr;
        if (!button || !_board.stage()) {
          _out << "wand: no button\n";
          _step = Step::Done;
          break;
        }
        const auto box = button->getBounds(_board.stage());
        click(box.x + box.width / 2, box.y + box.height / 2);
        _out << "wand button at " << static_cast<int>(box.x + box.width / 2) << ","
             << static_cast<int>(box.y + box.height / 2) << "\n";
        _since = drawn;
        _step = Step::Pressed;
        break;
      }
      case Step::Pressed:
        if (_game.boosters && _game.boosters->isHandler()) {
          tapStone();
          _since = drawn;
          _step = _stone ? Step::Tapped : Step::Done;
        } else if (drawn - _since > 120) {
          _out << "wand not chosen\n";
          _step = Step::Done;
        }
        break;
      case Step::Tapped:
        if (!_game.boosters->isHandler() && settled) {
          _step = Step::ShootAfter;
        } else if (drawn - _since > 1200) {
          _out << "wand not used\n";
          _step = Step::Done;
        }
        break;
      case Step::ShootAfter: {
        save(engine, "wand-after", err);
        bool gone = true;
        for (int y = 0; y < _game.field->height(); ++y)
          for (int x = 0; x < _game.field->width(); ++x)
            if (_game.field->getStone(x, y) == _stone) gone = false;
        _out << "wand used: stone " << (gone ? "gone" : "still there") << ", count after: " << _screen.shownCount("wand")
             << ", moves used " << _game.movesUsed() << "\n"
             << BoardText::render(*_game.field, false);
        _step = Step::Done;
        break;
      }
      case Step::Done:
        break;
    }
  }

 private:
  enum class Step { Waiting, ShootBefore, Pressed, Tapped, ShootAfter, Done };

  void click(float x, float y) const {
    const int px = static_cast<int>(std::lround(x)), py = static_cast<int>(std::lround(y));
    _sdl.motion(px, py, false);
    _sdl.button(SDL_MOUSEBUTTONDOWN, px, py);
    _sdl.button(SDL_MOUSEBUTTONUP, px, py);
  }
  // A plain stone near the middle whose neighbour above is of another kind,
  // so that the picture shows the cell change when it falls in.
  void tapStone() {
    using vantrel::game::StoneEffect;
    auto& field = *_game.field;
    const auto& area = field.activeArea();
    const int sx = area ? area->posX() : 0, sy = area ? area->posY() : 0;
    const int w = area ? area->width() : field.width(), h = area ? area->height() : field.height();
    auto plain = [&](int x, int y) -> const vantrel::game::GameStonePtr* {
      if (x < sx || y < sy || x >= sx + w || y >= sy + h) return nullptr;
      const auto& stone = field.getStone(x, y);
      if (!stone || !stone->stoneType()->regular || !stone->isMovable() || !stone->notBlocked() ||
          (stone->effect() && stone->effect() != StoneEffect::NONE))
        return nullptr;
      return &stone;
    };
    for (int d = 0; d < std::max(w, h) && !_stone; ++d)
      for (int y = sy + h / 2 - d; y <= sy + h / 2 + d && !_stone; ++y)
        for (int x = sx + w / 2 - d; x <= sx + w / 2 + d && !_stone; ++x) {
          const auto* stone = plain(x, y);
          const auto* above = plain(x, y - 1);
          if (stone && above && (*above)->stoneType() != (*stone)->stoneType()) {
            _stone = *stone;
            _column = x;
            _row = y;
          }
        }
    if (!_stone) {
      _out << "wand: no stone to tap\n";
      return;
    }
    const float cell = static_cast<float>(BoardScene::CELL);
    const auto at = _board.localToGlobal(
        foundation::geom::Point((static_cast<float>(_column - sx) + 0.5f) * cell, (static_cast<float>(_row - sy) + 0.5f) * cell));
    click(at.x, at.y);
    _out << "wand at " << _column << "," << _row << ": " << _stone->stoneType()->name() << " (" << static_cast<int>(at.x)
         << "," << static_cast<int>(at.y) << ")\n";
  }
  void save(const host::gl::GlEngine& engine, const std::string& tag, std::ostream& err) const {
    if (_screenshot.empty()) return;
    const std::string path = shotNamed(_screenshot, tag);
    std::string error;
    if (engine.capturedFrame().rgba.empty() || !host::engine::Png::write(path, engine.capturedFrame(), &error))
      err << "m3: " << path << " not written" << (error.empty() ? "" : ": " + error) << "\n";
    else
      _out << "wand shot: " << path << "\n";
  }

  HeadlessGame& _game;
  BoardScreenScene& _screen;
  lumen::display::DisplayObject& _board;
  const std::string _screenshot;
  std::ostream& _out;
  demo::Sdl _sdl;
  Step _step = Step::Waiting;
  long _since = 0;
  vantrel::game::GameStonePtr _stone;
  int _column = -1, _row = -1;
};

// Starts a chain drag on the first stone that has like neighbours and runs
// it over up to three of them, as a finger would, and leaves it held; prints
// its cells (start first) for whoever checks the picture.
void holdChain(HeadlessGame& game, std::ostream& out) {
  using vantrel::game::GameStone;
  vantrel::game::controllers::SwipeController* swipe = game.factory ? game.factory->swipeController : nullptr;
  auto& field = *game.field;
  for (int y = 0; swipe && y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      GameStone* start = field.getStone(x, y).get();
      if (!start || !start->stoneType()->regular) continue;
      swipe->startSwipe(start);
      if (!swipe->swipeStarted()) continue;
      GameStone* last = start;
      for (int step = 0; step < 3; ++step) {
        GameStone* next = nullptr;
        for (int dy = -1; dy <= 1 && !next; ++dy)
          for (int dx = -1; dx <= 1 && !next; ++dx) {
            GameStone* near = field.getStone(last->posX() + dx, last->posY() + dy).get();
            if (!near || near == start || near == last) continue;
            const std::size_t before = swipe->chain().size();
            swipe->nextSwipe(near);
            if (swipe->chain().size() > before && swipe->chain().back() == near) next = near;
          }
        if (!next) break;
        last = next;
      }
      if (swipe->chain().size() >= 2) {
        out << "chain: " << start->posX() << "," << start->posY();
        for (const GameStone* stone : swipe->chain()) out << " " << stone->posX() << "," << stone->posY();
        out << "\n";
        return;
      }
      // Too short to keep: let go (too short to explode, too).
      if (!swipe->chain().empty()) swipe->nextSwipe(start);
      swipe->endSwipe();
    }
  out << "chain: none\n";
}

// The clips on the stone effects whose ids start with the prefix.
std::vector<const vantrel::graphics::pools::EffectAnimation*> clipsOf(HeadlessGame& game, const std::string& prefix) {
  std::vector<const vantrel::graphics::pools::EffectAnimation*> found;
  auto effects = game.injector->getInstance<vantrel::graphics::layers::EffectsLayer>();
  lumen::display::BaseLayer* layer = effects ? effects->stoneEffects() : nullptr;
  for (int i = 0; layer && i < layer->numChildren(); ++i) {
    auto* clip = dynamic_cast<vantrel::graphics::pools::EffectAnimation*>(layer->getChildAt(i));
    if (clip && clip->id().rfind(prefix, 0) == 0) found.push_back(clip);
  }
  return found;
}

// Burst clips of matched stones on the stone effects.
std::vector<const vantrel::graphics::pools::EffectAnimation*> burstsOf(HeadlessGame& game) {
  return clipsOf(game, vantrel::graphics::effects::EffectStoneExplosion::CLIP + std::string("_"));
}

// --bonus-shots: a bonus burst kind, the frame its first clip showed (-1:
// not yet) and how many of its pictures are saved.
struct BonusShot {
  const char* kind;
  long first = -1;
  std::size_t saved = 0;
};

void listBonusClips(HeadlessGame& game, const BonusShot& shot, std::ostream& out) {
  for (const auto* clip : clipsOf(game, std::string(shot.kind) + "_"))
    out << "  clip " << clip->id() << " at " << static_cast<int>(clip->x()) / 64 << ","
        << static_cast<int>(clip->y()) / 64 << " rotation " << clip->rotation() << "\n";
}

bool showsBursts(HeadlessGame& game) { return !burstsOf(game).empty(); }

// Saves the frame just drawn and lists the bursts it shows: one line per
// burst clip on the stone effects, its cell and colour.
void showBursts(HeadlessGame& game, host::gl::GlEngine& engine, const std::string& path, std::ostream& out,
                std::ostream& err) {
  std::string error;
  if (engine.capturedFrame().rgba.empty() || !host::engine::Png::write(path, engine.capturedFrame(), &error))
    err << "m3: " << path << " not written" << (error.empty() ? "" : ": " + error) << "\n";
  else
    out << "burst shot: " << path << "\n";
  const std::size_t prefix = std::string(vantrel::graphics::effects::EffectStoneExplosion::CLIP).size() + 1;
  for (const auto* clip : burstsOf(game))
    out << "burst at " << static_cast<int>(clip->x()) / 64 << "," << static_cast<int>(clip->y()) / 64 << ": "
        << clip->id().substr(prefix) << "\n";
}

// The boss's throws as the window shows them: the flights that took the
// blocker from the boss's hand, a picture of each throw on its way (with
// --screenshot) and the cells the blockers land on.
class BossThrows {
 public:
  using EffectsLayer = vantrel::graphics::layers::EffectsLayer;
  // How far into a throw its picture is taken, in seconds of play: the
  // shortest throw lasts 0.67 s, and the frame drawn next may come up to
  // 0.25 s later.
  static constexpr float SHOT_TIME = 0.35f;

  explicit BossThrows(HeadlessGame& game)
      : _effects(game.injector->getInstance<EffectsLayer>()),
        _cells(game.injector->getInstance<vantrel::graphics::layers::CellsLayer>()) {}

  // After each frame drawn. Asks for the next frame to be captured when the
  // throw's picture is due then.
  void follow(host::gl::GlEngine& engine, bool pictures, float elapsed, std::ostream& out) {
    if (!_effects) return;
    const auto& flights = _effects->currentAnimations();
    const bool holds = _effects->bossBlockerObject() != nullptr;
    if (_held && !holds) {
      // The flights that are new since the last frame took the held blocker.
      std::vector<EffectsLayer::FlightPtr> thrown;
      for (const auto& flight : flights)
        if (!_seen.count(flight.get())) thrown.push_back(flight);
      if (!thrown.empty()) {
        ++_throws;
        out << "boss throw " << _throws << ": " << thrown.size() << " blockers from " << _hand.x << "," << _hand.y
            << "\n";
        for (const auto& flight : thrown) _flying.push_back({flight, target(*flight)});
        _shotIn = pictures ? SHOT_TIME : -1;
        elapsed = 0;
      }
    }
    _held = holds;
    if (holds) _hand = pixel(_effects->bossBlockerObject());
    _seen.clear();
    for (const auto& flight : flights) _seen.insert(flight.get());
    for (auto it = _flying.begin(); it != _flying.end();) {
      if (_seen.count(it->flight.get()) && it->flight->clip) {
        ++it;
        continue;
      }
      out << "boss blocker landed at cell " << cellOf(it->target) << "\n";
      it = _flying.erase(it);
    }
    if (_shotIn > 0 && (_shotIn -= elapsed) <= 0) {
      _shotIn = 0;
      _shotAsked = true;
      engine.captureNextFrame();
    }
  }
  // After the frame asked for was drawn: its picture and where each blocker flies.
  bool shotDue() const { return _shotAsked; }
  void saveShot(host::gl::GlEngine& engine, const std::string& screenshot, std::ostream& out, std::ostream& err) {
    _shotIn = -1;
    _shotAsked = false;
    const std::string path = shotNamed(screenshot, "throw" + std::to_string(_throws));
    std::string error;
    if (engine.capturedFrame().rgba.empty() || !host::engine::Png::write(path, engine.capturedFrame(), &error)) {
      err << "m3: " << path << " not written" << (error.empty() ? "" : ": " + error) << "\n";
      return;
    }
    out << "throw shot: " << path << "\n";
    for (const Flying& flying : _flying)
      if (flying.flight->clip) {
        const Point at = pixel(flying.flight->clip.get());
        out << "flying at " << at.x << "," << at.y << " scale " << flying.flight->clip->scaleX() << "\n";
      }
  }
  // Where the blocker in the boss's hand shows, for the settled board's text.
  void describeHand(std::ostream& out) const {
    if (_effects && _effects->bossBlockerObject())
      out << "held blocker at " << _hand.x << "," << _hand.y << "\n";
  }

 private:
  struct Point {
    int x = 0, y = 0;
  };
  struct Flying {
    EffectsLayer::FlightPtr flight;
    foundation::geom::Point target;  // global
  };
  // Where the flight's curve ends.
  static foundation::geom::Point target(EffectsLayer::StarFlight& flight) {
    const foundation::geom::Point end = flight.animator ? flight.animator->getSuperPoint(1.f) : flight.start;
    return flight.parent ? flight.parent->localToGlobal(end) : end;
  }
  static Point pixel(lumen::display::DisplayObject* clip) {
    const foundation::geom::Point at = clip->localToGlobal(foundation::geom::Point());
    return {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
  }
  std::string cellOf(const foundation::geom::Point& at) const {
    if (!_cells) return "?";
    const foundation::geom::Point local = _cells->globalToLocal(at);
    const int size = vantrel::graphics::layers::CellsLayer::CELL_SIZE;
    return std::to_string(static_cast<int>(std::floor(local.x / size))) + "," +
           std::to_string(static_cast<int>(std::floor(local.y / size)));
  }

  std::shared_ptr<EffectsLayer> _effects;
  std::shared_ptr<vantrel::graphics::layers::CellsLayer> _cells;
  bool _held = false;
  Point _hand;
  int _throws = 0;
  // Seconds until the throw's picture (below 0: none due).
  float _shotIn = -1;
  bool _shotAsked = false;
  std::unordered_set<const EffectsLayer::StarFlight*> _seen;
  std::vector<Flying> _flying;
};

}  // namespace

int runWindowPlay(const Cli::WindowOptions& options, std::ostream& out, std::ostream& err) {
  std::shared_ptr<vantrel::DataSources> level;
  std::string location;
  try {
    ContentPack pack(options.contentDir);
    level = pack.load(options.level);
    location = std::to_string(pack.find(options.level)->location);
  } catch (const std::exception& e) {
    err << "m3: " << e.what() << "\n";
    return Cli::FAILED;
  }
  HeadlessGame::prepare(*level);
  foundation::Value chosen = foundation::Value::map();
  for (const std::string& name : options.boosters) {
    if (!HeadlessLevel::startBoostersOf(*level)->isAvailable(name)) {
      err << "m3: level " << options.level << " does not offer the start booster " << name << "\n";
      return Cli::USAGE;
    }
    chosen.set(name, true);
  }
  // Chosen for this game only, as headless play chooses them.
  const ChosenStartBoosters chosenBoosters(chosen);
  // The window holds the camera's section of the board, which is the whole
  // board on most levels.
  const auto& size = level->levelSize();
  const int columns = size ? std::clamp(size->activeWidth, 1, size->width) : 1;
  const int rows = size ? std::clamp(size->activeHeight, 1, size->height) : 1;
  // With the board screen the scene is the screens' design size.
  const int sceneWidth = options.boardScreen ? BoardScreenScene::WIDTH
                                             : std::max(MIN_SIDE, columns * BoardScene::CELL + 2 * MARGIN);
  const int sceneHeight = options.boardScreen ? BoardScreenScene::HEIGHT
                                              : std::max(MIN_SIDE, rows * BoardScene::CELL + 2 * MARGIN);
  // A window of another size shows the same scene scaled to fit, centred.
  const int width = options.width > 0 ? options.width : sceneWidth;
  const int height = options.height > 0 ? options.height : sceneHeight;
  const float sceneScale = std::min(static_cast<float>(width) / static_cast<float>(sceneWidth),
                                    static_cast<float>(height) / static_cast<float>(sceneHeight));

  std::unique_ptr<host::gl::GlEngine> engine;
  try {
    engine = std::make_unique<host::gl::GlEngine>(host::gl::GlEngine::Options{width, height, "m3", !options.fixedFrames, true,
                                                                         options.fixedFrames ? 1.0 / 60.0 : 0.0, options.drawEvery});
  } catch (const std::exception& e) {
    err << "m3: " << e.what() << "\n";
    return Cli::FAILED;
  }
  engine->setClearColor({0.09f, 0.09f, 0.14f, 1});
  int code = Cli::OK;
  auto root = std::make_shared<lumen::display::Sprite>();
  auto lumen = std::make_shared<lumen::core::Lumen>(root);
  lumen->stage()->stageWidth = static_cast<float>(width);
  lumen->stage()->stageHeight = static_cast<float>(height);
  // The board's sounds: heard where a device opens, else one log line and
  // silence. Headless play keeps the repository's silent manager.
  host::audio::AudioDevice::openDefault();
  vantrel::sound::BuiltinSoundLoader boardSounds(false);
  vantrel::sound::SoundManager::setSoundLoader(&boardSounds);
  boardSounds.loadPack(vantrel::sound::BuiltinSoundLoader::SOUNDS_FIELD_CORE);
  auto* repository = vantrel::domain::M3Repository::getInstance();
  auto sounds = std::make_shared<pollek::sound::PollekSoundManager>();
  sounds->init();
  repository->soundManager(sounds);
  struct SoundsOff {
    vantrel::domain::M3Repository* repository;
    vantrel::sound::BuiltinSoundLoader& pack;
    ~SoundsOff() {
      repository->soundManager(nullptr);
      vantrel::sound::SoundManager::setSoundLoader(nullptr);
      pack.decoder().clearSoundLib(vantrel::sound::BuiltinSoundLoader::SOUNDS_FIELD_CORE);
      host::audio::AudioDevice::close();
    }
  } soundsOff{repository, boardSounds};
  // The board screen outlives the game it shows.
  std::unique_ptr<BoardScreenScene> boardScreen;
  try {
    if (options.boardScreen) {
      // The screens scale to the stage, which is the window.
      repository->setStage(lumen->stage());
      repository->resizer()->resize(width, height);
      boardScreen = std::make_unique<BoardScreenScene>(options.contentDir);
      for (int i = 0; i < 300 && !BoardScreenScene::ready(); ++i)
        if (!engine->frame()) break;
      if (!BoardScreenScene::ready()) throw std::runtime_error("the board screen's atlas or fonts did not load");
    }
    BoardGraphics graphics(options.contentDir);
    // The draws outside the level's replay repeat with the seed, as in
    // headless play.
    vantrel::misc::GlobalRandom::instance().seed(static_cast<std::uint32_t>(options.seed));
    host::engine::Random::seed(static_cast<std::uint32_t>(options.seed));
    HeadlessGame game(*level, options.level, options.seed);
    auto sceneHolder = std::make_shared<lumen::display::Sprite>();
    sceneHolder->scaleX(sceneScale);
    sceneHolder->scaleY(sceneScale);
    sceneHolder->x((static_cast<float>(width) - sceneScale * static_cast<float>(sceneWidth)) / 2);
    sceneHolder->y((static_cast<float>(height) - sceneScale * static_cast<float>(sceneHeight)) / 2);
    root->addChild(sceneHolder);
    float originX = static_cast<float>((sceneWidth - columns * BoardScene::CELL) / 2);
    float originY = static_cast<float>((sceneHeight - rows * BoardScene::CELL) / 2);
    if (boardScreen) {
      // The board's section centred on the screen's field anchor, shrunk
      // where the screen leaves it less room.
      boardScreen->open(game, *root, level.get(), options.level);
      const auto anchor = boardScreen->anchor();
      const float room = 2 * (std::min(anchor.y, static_cast<float>(height) - anchor.y) - MARGIN / 4);
      const float s = std::min({boardScreen->anchorScale(), room / static_cast<float>(rows * BoardScene::CELL),
                                static_cast<float>(width) / 2 / static_cast<float>(columns * BoardScene::CELL)});
      sceneHolder->scaleX(s);
      sceneHolder->scaleY(s);
      sceneHolder->x(anchor.x - s * static_cast<float>(columns * BoardScene::CELL) / 2);
      sceneHolder->y(anchor.y - s * static_cast<float>(rows * BoardScene::CELL) / 2);
      originX = originY = 0;
      out << "board origin: " << static_cast<int>(sceneHolder->x()) << "," << static_cast<int>(sceneHolder->y())
          << " scale " << s << "\n";
    }
    BoardScene scene(game, *sceneHolder, originX, originY);
    // A player's game: the idle hints show (they are views only).
    scene.enterPlay();
    out << "Level " << options.level << " (location " << location << "), seed " << options.seed
        << ": drag a stone onto a neighbour, or click one and then a neighbour; close the window to stop.\n";
    // The moves used when the level's end was decided, as headless play
    // counts them: the bonus play-out spends the rest afterwards.
    int used = -1;
    game.onCascadeEnd = [&game, &used] {
      if (used < 0 && game.status() != 0) used = game.movesUsed();
    };
    long drawn = 0;
    int status = 0;
    bool chainHeld = false;
    // --auto-moves: the seeded player's choice as headless auto play seeds
    // it; a settled board is shown one frame (the one saved) before the next
    // move is made.
    vantrel::game::generators::RandomGenerator choice;
    choice.initSeed(options.seed);
    int moves = 0;
    bool shotPending = false, finished = false;
    bool swapped = options.swapBooster == 0;
    int idleFrames = 0;
    // --burst-shot: the frames after the first move that showed its bursts
    // (-1 once the picture is saved).
    long burstFrame = 0;
    bool burstMoved = false;
    BonusShot bonusShots[] = {{"lineExplosion"}, {"bombExplosion"}};
    BossThrows throws(game);
    std::unique_ptr<WandTap> wandTap;
    if (options.wandTap && boardScreen) wandTap = std::make_unique<WandTap>(game, *boardScreen, *sceneHolder, options.screenshot, out);
    while ((options.frames == 0 || drawn < options.frames) && !finished) {
      if (!options.screenshot.empty() && drawn + 1 == options.frames) engine->captureNextFrame();
      // Every frame is kept after the move until the bursts have shown.
      if (burstMoved && burstFrame >= 0) engine->captureNextFrame();
      for (const BonusShot& shot : bonusShots)
        if (shot.first >= 0 && shot.saved < options.bonusShots.size() &&
            drawn + 1 == shot.first + options.bonusShots[shot.saved])
          engine->captureNextFrame();
      if (wandTap && wandTap->captureDue()) engine->captureNextFrame();
      if (!engine->frame()) break;
      scene.sync(engine->time().deltaTime());
      ++drawn;
      if (wandTap && !wandTap->done())
        wandTap->follow(drawn, !game.busy() && !scene.animating(), *engine, err);
      if (throws.shotDue()) throws.saveShot(*engine, options.screenshot, out, err);
      throws.follow(*engine, options.autoMoves && !options.screenshot.empty(), engine->time().deltaTime(), out);
      if (options.holdChain && !chainHeld && drawn >= HOLD_CHAIN_FRAME && !game.busy()) {
        chainHeld = true;
        out << "chain at frame " << drawn << "\n";
        holdChain(game, out);
      }
      for (BonusShot& shot : bonusShots) {
        if (options.bonusShots.empty()) break;
        if (shot.first < 0) {
          if (clipsOf(game, std::string(shot.kind) + "_").empty()) continue;
          shot.first = drawn;
          out << "bonus burst " << shot.kind << " at frame " << drawn << "\n";
          listBonusClips(game, shot, out);
        } else if (shot.saved < options.bonusShots.size() && drawn == shot.first + options.bonusShots[shot.saved]) {
          const int step = options.bonusShots[shot.saved++];
          const std::string path = shotNamed(options.screenshot, std::string(shot.kind) + ".step" + std::to_string(step));
          std::string error;
          if (engine->capturedFrame().rgba.empty() || !host::engine::Png::write(path, engine->capturedFrame(), &error))
            err << "m3: " << path << " not written" << (error.empty() ? "" : ": " + error) << "\n";
          else
            out << "bonus shot " << shot.kind << " step " << step << ": " << path << "\n";
          listBonusClips(game, shot, out);
        }
      }
      if (burstMoved && burstFrame >= 0 && showsBursts(game) && ++burstFrame == options.burstShot) {
        showBursts(game, *engine, moveShot(options.screenshot, 1), out, err);
        burstFrame = -1;
      }
      if (options.burstShot > 0 && !burstMoved && drawn >= HOLD_CHAIN_FRAME && !game.busy()) {
        burstMoved = game.playRandomMove(choice);
        if (burstMoved) out << "burst move at frame " << drawn << "\n";
      }
      if (status == 0 && !game.busy() && (status = game.status()) != 0)
        out << "Result: " << (status > 0 ? "won" : "lost") << ", score " << game.scores() << ", "
            << (used < 0 ? game.movesUsed() : used) << " moves used\n";
      // Settled: the model idle and every view landed on its cell (or, should
      // one never land, a second after the model came to rest).
      // The seeded player waits for the wand's taps to be done.
      if (!options.autoMoves || game.busy() || (wandTap && !wandTap->done())) {
        idleFrames = 0;
        continue;
      }
      if (scene.animating() && ++idleFrames < SETTLE_FRAMES) continue;
      if (shotPending) {
        shotPending = false;
        const std::string path = moveShot(options.screenshot, moves);
        std::string error;
        if (engine->capturedFrame().rgba.empty() || !host::engine::Png::write(path, engine->capturedFrame(), &error))
          err << "m3: " << path << " not written" << (error.empty() ? "" : ": " + error) << "\n";
        if (status != 0) {
          finished = true;
          continue;
        }
        if (!swapped && game.movesUsed() + 1 >= options.swapBooster) {
          swapped = true;
          if (game.useSwapBooster(choice)) {
            out << "swap booster at " << game.lastDrag().column << "," << game.lastDrag().row << "\n";
            continue;
          }
        }
        if (!game.playRandomMove(choice)) {
          out << "no move is possible\n";
          finished = true;
          continue;
        }
        ++moves;
        continue;
      }
      out << "settled after move " << moves << ":\n" << BoardText::render(*game.field, false) << cellItems(*game.field);
      throws.describeHand(out);
      if (!options.screenshot.empty()) {
        engine->captureNextFrame();
        shotPending = true;
      } else if (status != 0) {
        finished = true;
      } else if (!swapped && game.movesUsed() + 1 >= options.swapBooster) {
        swapped = true;
        if (game.useSwapBooster(choice))
          out << "swap booster at " << game.lastDrag().column << "," << game.lastDrag().row << "\n";
        else
          finished = !game.playRandomMove(choice);
      } else if (!game.playRandomMove(choice)) {
        finished = true;
      } else {
        ++moves;
      }
    }
    if (!options.replayOut.empty()) {
      std::string problem;
      const auto file = ReplayFile::claim(options.replayOut, ReplayFile::Taken::Fail, problem);
      const std::optional<std::string> failed =
          file ? file->commit(HeadlessGame::replayText()) : std::optional<std::string>(problem);
      if (failed) {
        err << "m3: the replay is not written: " << *failed << "\n";
        code = Cli::FAILED;
      } else {
        out << "Replay: " << options.replayOut << "\n";
      }
    }
    out << "frames: " << drawn << "\ndraw calls: " << engine->drawCalls().size() << "\n";
    out << "window: " << width << "x" << height << ", board scale " << sceneScale << "\n";
    if (boardScreen) {
      boardScreen->describe(out);
      boardScreen->close();
    }
    // What the last frame shows, for whoever checks the picture: one line
    // per row, '#' a hole, the regular kinds by initial, '.' anything else.
    // The camera's section the window shows: its first column and row, and
    // its size in cells.
    if (const auto& area = game.field->activeArea())
      out << "section: " << area->posX() << "," << area->posY() << " " << area->width() << "x" << area->height()
          << "\n";
    out << "cells:\n";
    for (int y = 0; y < game.field->height(); ++y) {
      std::string line;
      for (int x = 0; x < game.field->width(); ++x) {
        const vantrel::game::GameCell* cell = game.field->getCell(x, y);
        const vantrel::game::GameStonePtr& stone = game.field->getStone(x, y);
        line += !cell || cell->isNull ? '#' : kindLetter(stone ? stone->stoneType() : nullptr);
      }
      out << line << "\n";
    }
    // Stones of the other kinds, bonus stones and stones under blockers, one
    // a line ("at x,y: kind", the bonus and each blocker's level), so a check
    // can find them.
    for (int y = 0; y < game.field->height(); ++y)
      for (int x = 0; x < game.field->width(); ++x) {
        const vantrel::game::GameStonePtr& stone = game.field->getStone(x, y);
        const bool bonus = stone && stone->effect() && stone->effect() != vantrel::game::StoneEffect::NONE;
        if (!stone || (kindLetter(stone->stoneType()) != '.' && stone->notBlocked() && !bonus)) continue;
        out << "at " << x << "," << y << ": " << stone->stoneType()->name();
        if (bonus) out << " effect=" << stone->effect()->name();
        if (stone->netLevel) out << " net=" << stone->netLevel;
        if (stone->amberLevel) out << " amber=" << stone->amberLevel;
        if (stone->sandLevel) out << " sand=" << stone->sandLevel;
        if (stone->inkElementLevel) out << " ink=" << stone->inkElementLevel;
        out << "\n";
      }
    if (!options.screenshot.empty()) {
      std::string error;
      if (engine->capturedFrame().rgba.empty())
        error = "the window was closed after " + std::to_string(drawn) + " of " + std::to_string(options.frames) +
                " frames, before the frame to save";
      if (!error.empty() || !host::engine::Png::write(options.screenshot, engine->capturedFrame(), &error)) {
        err << "m3: screenshot not written: " << (error.empty() ? "the file cannot be written" : error) << "\n";
        code = Cli::FAILED;
      } else {
        out << "screenshot: " << options.screenshot << "\n";
      }
    }
  } catch (const std::exception& e) {
    err << "m3: level " << options.level << " cannot be shown: " << e.what() << "\n";
    code = Cli::FAILED;
  }
  boardScreen.reset();
  if (options.boardScreen) repository->setStage(nullptr);
  lumen->dispose();
  return code;
}

}  // namespace m3
