/*
 * Plays a fixed dialog sequence and keeps pictures of three moments. The constructor decodes the
 * pack's files, run() waits for them, builds the screen and drives the dialog manager, and
 * dispose() takes the manager and layers down again. Time passes only through the caller's `frame`
 * callback, so each wait is a bounded loop of frames that ends early when the callback returns
 * false. Pictures come from the caller's `capture`, which lets one script serve both back-ends.
 */
#pragma once
// The dialog demo's script, shared by the window program and its headless
// twin: a test screen, two queued demo dialogs over the shared dim, then the
// blur blocker over the bare screen.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "apps/DemoPack.h"
#include "display/display/Quad.h"
#include "display/display/Stage.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "foundation/Value.h"
#include "host/engine/Png.h"
#include "pollek/windows/PollekDialogManager.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/Repository.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/windows/base/DialogWindowLumen.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/blocker/BlockerLayerAlpha.h"
#include "vantrel/windows/dialogManager/blocker/BlockerLayerBlur.h"
#include "vantrel/windows/dialogManager/blocker/BlockerManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace dialogdemo {

// The test screen: blue on the left half, light grey on the right.
constexpr std::uint32_t LEFT = 0x3060c0;
constexpr std::uint32_t RIGHT = 0xf0f0f0;

// A picture and the name that tells it apart from the others; the caller builds the file name from
// it.
struct Shot {
  std::string name;
  host::engine::Png::Image image;
};

// Use in the order constructor, run(), dispose(). The shots stay readable after dispose().
class Scenario {
 public:
  using Frame = std::function<bool()>;
  using Capture = std::function<host::engine::Png::Image()>;

  // Loads the dialogs' templates, atlas and the fonts bundle of the pack.
  explicit Scenario(const std::string& content) : _content(content) {
    const char* dialogs = "lumenLibs/allDialogLumen.zip";
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    // packFile throws for an unreadable file, so a pack without these files fails in the
    // constructor, before any frame has run.
    templates.decode(foundation::Value(packFile(dialogs)), dialogs);
    vantrel::loader::resourceDecoders::FontsDecoder fonts;
    fonts.decode(foundation::Value(packFile("lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(foundation::Value(packFile("lumenLibs/dialogAtlas.zip")), "DIALOG_ATLAS");
  }

  // Plays the script on the root, printing what happens; the shots
  // "dialog", "second" and "blur" are kept. False when it could not finish.
  bool run(lumen::display::Sprite& root, int width, int height, const Frame& frame, const Capture& capture,
           std::ostream& out) {
    // Atlas and fonts may need frames to finish loading; up to 300 are allowed. The check after
    // the loop tells success from running out of frames.
    for (int i = 0; i < 300 && !ready(); ++i)
      if (!frame()) return false;
    if (!ready()) return fail(out, "the dialog atlas or the fonts did not load");
    layers = vantrel::app::ApplicationLayers::create();
    root.addChild(layers);
    // Halved as a float, so an odd width still splits evenly: 801 gives two halves of 400.5.
    auto left = std::make_shared<lumen::display::Quad>(static_cast<float>(width) / 2, static_cast<float>(height), LEFT);
    auto right = std::make_shared<lumen::display::Quad>(static_cast<float>(width) / 2, static_cast<float>(height), RIGHT);
    right->x(static_cast<float>(width) / 2);
    layers->uiLayer->addChild(left);
    layers->uiLayer->addChild(right);

    manager = std::make_shared<pollek::windows::PollekDialogManager>();
    vantrel::app::Repository::getInstance()->dialogManager(manager);
    manager->start();
    manager->initWaitView();
    using vantrel::windows::dialogManager::CommonDialogList;
    using vantrel::windows::dialogManager::DialogList;
    // The pause dialog over no level: it only continues or closes.
    manager->createWindow(DialogList::GAME_PAUSE,
                          std::make_shared<vantrel::windows::dialogManager::dialogWindowParams::GamePauseWindowParams>(nullptr, nullptr));
    // Requested while the pause dialog is still ahead of it, so this one has to wait for that
    // dialog to close.
    auto alert = std::make_shared<vantrel::windows::dialogManager::dialogWindowParams::AlertDialogParams>();
    alert->title = "Second";
    alert->message = "Opened when the first closed";
    manager->createWindow(CommonDialogList::ALERT_DIALOG, alert);

    if (!openAndSettle(DialogList::GAME_PAUSE, frame, out)) return false;
    shots.push_back({"dialog", capture()});
    manager->closeWindow(DialogList::GAME_PAUSE);
    // Nothing opens the alert explicitly; closing the first dialog must bring it up within the
    // wait.
    if (!openAndSettle(CommonDialogList::ALERT_DIALOG, frame, out)) return false;
    shots.push_back({"second", capture()});

    manager->closeAll();
    // Waits for the dim as well as the window, so that the blur is made over the bare screen.
    // Running out of frames fails the run if a window is left, but not if just the dim is.
    for (int i = 0; i < 600 && (manager->currentWindow() || layers->clickBlocker->currentVisibleBlocker()); ++i)
      if (!frame()) return false;
    if (manager->currentWindow()) return fail(out, "the dialogs did not close");
    out << "closed: all\n";
    auto blur = layers->clickBlocker->createBlurBlocker();
    // Gives the blocker three frames to produce its picture before it is asked for.
    for (int i = 0; i < 3; ++i)
      if (!frame()) return false;
    out << "blur: " << (blur->image() ? "shown" : "none") << "\n";
    shots.push_back({"blur", capture()});
    blur->destroy();
    // Flushed at each milestone so that a program reading the output sees it at once.
    out.flush();
    return true;
  }

  // Also works after a run that failed early, when the manager or layers may not exist yet. The
  // repository drops its manager before this object releases its own pointer.
  void dispose() {
    if (manager) {
      manager->closeAll();
      vantrel::app::Repository::getInstance()->dialogManager(nullptr);
    }
    manager.reset();
    if (layers) layers->removeFromParent();
    layers.reset();
  }

  std::vector<Shot> shots;
  std::shared_ptr<pollek::windows::PollekDialogManager> manager;
  std::shared_ptr<vantrel::app::ApplicationLayers> layers;

 private:
  // The qualified name is needed, because inside the class a plain packFile finds this member.
  std::string packFile(const std::string& name) const { return demo::packFile(_content, name); }
  // The font is looked up apart from the atlas because it comes from a different bundle; both must
  // be there.
  static bool ready() {
    auto library = vantrel::loader::AssetManager::getByName("DIALOG_ATLAS");
    return library && library->isReady() && lumen::text::TextField::getBitmapFont("DRAguSans-Bold") != nullptr;
  }
  // Returns false so that a caller can report and leave in one statement.
  static bool fail(std::ostream& out, const std::string& why) {
    out << "failed: " << why << "\n";
    out.flush();
    return false;
  }
  // Frames until the named dialog is the open one and the dim has settled.
  bool openAndSettle(const std::string& name, const Frame& frame, std::ostream& out) {
    auto* blockers = layers->clickBlocker.get();
    // Looks up window and dim afresh on each call, as both can change between frames. No window,
    // or one of another type, makes the cast null and counts as not settled.
    auto settled = [&] {
      auto* window = dynamic_cast<vantrel::windows::base::DialogWindowLumen*>(manager->currentWindow());
      auto* dim = blockers->currentVisibleBlocker();
      return window && window->getName() == name && window->opened() && dim && dim->background() &&
             dim->background()->alpha() > 0.69f;
    };
    // 900 frames are 15 seconds at a step of 1/60 second.
    for (int i = 0; i < 900 && !settled(); ++i)
      if (!frame()) return false;
    if (!settled()) return fail(out, name + " did not open");
    // Not null here: settled() has just passed and no frame has run since.
    auto* window = dynamic_cast<vantrel::windows::base::DialogWindowLumen*>(manager->currentWindow());
    // Measured in the space of the window's stage; the casts below drop any fraction.
    const auto b = window->canvas()->getBounds(window->stage());
    out << "open: " << name << "\n";
    out << "dialog: " << static_cast<int>(b.x) << " " << static_cast<int>(b.y) << " " << static_cast<int>(b.width)
        << " " << static_cast<int>(b.height) << "\n";
    out.flush();
    return true;
  }

  std::string _content;
};

}  // namespace dialogdemo
