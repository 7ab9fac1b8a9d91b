// widgets-demo: a tile list and a text field in a window. The script scrolls
// the list by the wheel and by a drag and types into the field, all through
// SDL events pushed into the window's own queue, so they take the path of a
// user's input.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "apps/DemoMain.h"
#include "apps/DemoSdl.h"
#include "display/core/Lumen.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "host/engine/Camera.h"
#include "host/engine/Png.h"
#include "host/engine/Screen.h"
#include "host/gl/GlEngine.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/ui/components/scroll/UIGridScrollController.h"
#include "vantrel/ui/components/textInput/NativeTextInput.h"
#include "vantrel/ui/components/textInput/TextInputWrapper.h"
#include "vantrel/windows/dialogItems/ScrollableItem.h"

namespace {

const char* USAGE =
    "usage: widgets-demo [--size WxH] [--wheel N] [--drag DY] [--type TEXT]\n"
    "                    [--frames N] [--screenshot FILE]\n"
    "\n"
    "Opens a window with a list of 30 coloured tiles (left) and a text field\n"
    "(right).\n"
    "\n"
    "  --size WxH         the window's size (default 960x540)\n"
    "  --wheel N          turn the wheel N notches towards the user over the list\n"
    "  --drag DY          drag the list DY pixels upwards with the pointer\n"
    "  --type TEXT        tap the field, type TEXT, then tap beside it\n"
    "  --stay             leave the field in its editor after typing\n"
    "  --frames N         stop after N frames, or after the script when it takes more\n"
    "  --screenshot FILE  save the last frame as PNG\n"
    "\n"
    "Prints \"list: Y\" (the list's position) after each scroll, \"editing: TEXT\"\n"
    "while the field is edited and \"field: TEXT\" once the edit is over; also\n"
    "\"rect NAME: X Y W H\" for the list and the field. Exit codes: 0 ok, 1 failure,\n"
    "2 bad arguments.\n";

// The list covers x 40 to 340 and y 40 to 440, the field x 420 to 820 and y 120 to 180. The script
// derives its pointer positions from these numbers, which works because a stage unit is a pixel;
// the two areas must not overlap.
constexpr int LIST_X = 40, LIST_Y = 40, LIST_W = 300, LIST_H = 400;
constexpr int FIELD_X = 420, FIELD_Y = 120, FIELD_W = 400, FIELD_H = 60;
constexpr int TILES = 30;
// Tiles take these in turn by index modulo 3, so the modulus in run() has to change with the
// length of this table.
const std::uint32_t COLOURS[] = {0xD04040, 0x40A040, 0x4060D0};

// The 280x56 of the quad is repeated in run() as the tile size given to the list. Change both
// together, or the list would lay tiles out by a size they are not drawn at.
class Tile : public vantrel::windows::dialogItems::ScrollableItem {
 public:
  explicit Tile(std::uint32_t colour) { addChild(std::make_shared<lumen::display::Quad>(280, 56, colour)); }
  float getGridPaddingX() override { return 10; }
  float getGridPaddingY() override { return 2; }
};

using demo::Sdl;

// typing is a flag of its own, so the script never has to tell from the text whether --type was
// given. As for the numbers, 0 means the step is left out.
struct Options {
  int width = 960, height = 540;
  int wheel = 0;
  int drag = 0;
  bool typing = false;
  bool stay = false;
  std::string text;
  long frames = 0;
  std::string screenshot;
};

int run(const Options& options) {
  host::gl::GlEngine engine({options.width, options.height, "widgets-demo", true, true});
  engine.setClearColor({0.1f, 0.1f, 0.14f, 1});
  Sdl sdl;
  if ((options.wheel || options.drag || options.typing) && !sdl.open()) {
    std::cerr << "widgets-demo: the window's SDL cannot be reached for the script\n";
    return 1;
  }
  auto root = std::make_shared<lumen::display::Sprite>();
  auto lumen = std::make_shared<lumen::core::Lumen>(root);
  vantrel::domain::M3Repository::getInstance();
  vantrel::app::Repository* repository = vantrel::app::Repository::getInstance();
  repository->setStage(lumen->stage());
  // The stage and the camera follow the window, one stage unit a pixel.
  const int w = engine.screen().width(), h = engine.screen().height();
  // The size is read once, before the loop, so unlike in ui-demo the stage and the camera keep
  // their first size for the whole run.
  engine.camera().orthographicSize = h / 2;
  engine.camera().position = host::engine::Vector3{w * 0.5f, -h * 0.5f, engine.camera().position.z};
  lumen->stage()->stageWidth = w;
  lumen->stage()->stageHeight = h;
  repository->resizer()->resize(w, h);

  auto list = std::make_shared<vantrel::ui::components::scroll::UIGridScrollController>();
  list->x(LIST_X);
  list->y(LIST_Y);
  root->addChild(list);
  list->manualInit();
  list->hasClipRect(true);
  // The viewport is much shorter than the content, which is what gives the script something to
  // scroll: a 300 wide view has no room for two 280 wide tiles side by side, and 30 tiles of 56
  // stack to 1680 pixels against 400 visible.
  list->viewportSetTo(0, 0, LIST_W, LIST_H);
  for (int i = 0; i < TILES; ++i) {
    auto tile = std::make_shared<Tile>(COLOURS[i % 3]);
    tile->setTileSize(280, 56);
    list->addItem(tile);
  }
  // Laid out once after the last tile has been added, not once for each tile.
  list->repositionItems();

  // Added before the text field at the same place, so it is drawn beneath the text as its
  // background.
  auto back = std::make_shared<lumen::display::Quad>(FIELD_W, FIELD_H, 0x303848);
  back->x(FIELD_X);
  back->y(FIELD_Y);
  root->addChild(back);
  auto field = std::make_shared<lumen::text::TextField>(FIELD_W, FIELD_H, "Type here", "mini", 24, 0xFFFFFF);
  field->x(FIELD_X);
  field->y(FIELD_Y);
  root->addChild(field);
  std::string finished;
  bool done = false;
  // The callback captures locals by reference, so it must not run after this function has
  // returned. It copies the text and sets done, which tells a finished edit with empty text from
  // one that is still open.
  auto wrapper = std::make_shared<vantrel::ui::components::textInput::TextInputWrapper>(field, "Type here", [&] {
    finished = field->text();
    done = true;
  });
  wrapper->activate();
  std::cout << "rect list: " << LIST_X << " " << LIST_Y << " " << LIST_W << " " << LIST_H << "\n";
  std::cout << "rect field: " << FIELD_X << " " << FIELD_Y << " " << FIELD_W << " " << FIELD_H << "\n";

  long drawn = 0;
  auto step = [&] {
    if (!engine.frame()) return false;
    ++drawn;
    return true;
  };
  // Stops at the first frame that fails. Callers then return 0, since a closed window is a normal
  // end of the demo.
  auto steps = [&](int n) {
    for (int i = 0; i < n; ++i)
      if (!step()) return false;
    return true;
  };
  if (!steps(3)) return 0;
  const int cx = LIST_X + LIST_W / 2, cy = LIST_Y + LIST_H / 2;
  if (options.wheel) {
    // The pointer is moved over the list first, so that the wheel events that follow apply to it.
    // All notches are pushed at once, and the three frames after them give the list time to react
    // before its position is printed.
    sdl.motion(cx, cy, false);
    for (int i = 0; i < options.wheel; ++i) sdl.wheel(-1);
    if (!steps(3)) return 0;
    std::cout << "list: " << list->currentPosition().y << "\n";
  }
  if (options.drag) {
    sdl.button(SDL_MOUSEBUTTONDOWN, cx, cy);
    if (!steps(2)) return 0;
    // Moves in steps of 10 pixels with a frame after each, so the list sees a drag and not one
    // jump. For --drag 25 the pointer moves to 10 and 20 above the centre, and the release comes
    // at 25.
    for (int moved = 10; moved <= options.drag; moved += 10) {
      sdl.motion(cx, cy - moved, true);
      if (!steps(1)) return 0;
    }
    sdl.button(SDL_MOUSEBUTTONUP, cx, cy - options.drag);
    if (!steps(2)) return 0;
    std::cout << "list: " << list->currentPosition().y << "\n";
  }
  if (options.typing) {
    const int fx = FIELD_X + FIELD_W / 2, fy = FIELD_Y + FIELD_H / 2;
    sdl.button(SDL_MOUSEBUTTONDOWN, fx, fy);
    if (!steps(2)) return 0;
    sdl.button(SDL_MOUSEBUTTONUP, fx, fy);
    if (!steps(2)) return 0;
    sdl.text(options.text);
    if (!steps(3)) return 0;
    auto* native = wrapper->nativeInput();
    // The native input can be null when no editor is open; an empty text is printed then.
    std::cout << "editing: " << (native ? native->text() : std::string()) << "\n";
    // A tap beside the field ends the edit; with --stay the tap lands in it
    // and the edit goes on.
    const int ty = options.stay ? fy : FIELD_Y + FIELD_H + 150;
    // Without --stay the tap lands at (620, 330): 150 below the field's bottom edge at 180, and to
    // the right of the list, which ends at 340. It therefore hits neither widget.
    sdl.button(SDL_MOUSEBUTTONDOWN, fx, ty);
    if (!steps(2)) return 0;
    sdl.button(SDL_MOUSEBUTTONUP, fx, ty);
    if (!steps(2)) return 0;
    // Printed only if the wrapper's callback has run, so an edit kept open by --stay gives no such
    // line.
    if (done) std::cout << "field: " << finished << "\n";
  }
  std::cout.flush();

  const long frames = options.frames ? std::max(options.frames, drawn + 1) : (options.screenshot.empty() ? 0 : drawn + 3);
  while (frames == 0 || drawn < frames) {
    if (!options.screenshot.empty() && drawn + 1 == frames) engine.captureNextFrame();
    if (!step()) break;
  }
  std::cout << "frames: " << drawn << "\n";
  // A screenshot that fails is remembered here instead of returned at once, so that the teardown
  // below still runs.
  int code = 0;
  if (!options.screenshot.empty()) {
    std::string error;
    if (engine.capturedFrame().rgba.empty()) error = "the window was closed before the frame to save";
    if (!error.empty() || !host::engine::Png::write(options.screenshot, engine.capturedFrame(), &error)) {
      std::cerr << "widgets-demo: screenshot not written: " << error << "\n";
      code = 1;
    }
  }
  // The wrapper goes first, while the field and the locals its callback refers to still exist; the
  // display root follows after the list.
  wrapper->dispose();
  list->dispose();
  lumen->dispose();
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  return demo::main<Options>("widgets-demo", USAGE, argc, argv, [](demo::Arg& arg, Options& options) {
    std::string v;
    if (arg.is("--size")) return arg.value(v, false) && demo::parseSize(v, options.width, options.height, 900, 500);
    // The number is stored and range-checked in one expression: 1 to 99 notches pass, and text
    // without a leading number parses as 0 and is refused.
    if (arg.is("--wheel"))
      return arg.value(v, false) && (options.wheel = std::atoi(v.c_str())) > 0 && options.wheel < 100;
    if (arg.is("--drag")) return arg.value(v, false) && (options.drag = std::atoi(v.c_str())) > 0 && options.drag < 300;
    // The single = is meant: it records that the option was given and yields true, which accepts
    // the argument. --stay below works the same way.
    if (arg.is("--type")) return arg.value(options.text, false) && (options.typing = true);
    if (arg.is("--stay")) return options.stay = true;
    if (arg.is("--frames")) return arg.value(v, false) && (options.frames = std::strtol(v.c_str(), nullptr, 10)) > 0;
    if (arg.is("--screenshot")) return arg.value(options.screenshot, false) && !options.screenshot.empty();
    return false;
  }, run);
}
