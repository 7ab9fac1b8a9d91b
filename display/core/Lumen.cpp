/*
 * Sets up and tears down the display list around one Lumen instance. The constructor builds the
 * stage, hangs the application's root on it and installs the juggler that a component on the
 * stage's scene object runs; dispose() takes this apart in a fixed order. In between, the class
 * manages optional extras on the stage: the statistics counter and four quads around its edges.
 */
#include "display/core/Lumen.h"

#include <algorithm>

#include "display/animation/Juggler.h"
#include "display/animation/JugglerComponent.h"
#include "display/core/RenderSupport.h"
#include "display/display/BaseLayer.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Quad.h"
#include "display/display/Stage.h"
#include "display/display/StatsDisplay.h"
#include "host/engine/Screen.h"
#include "display/text/DynamicBitmapFont.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "foundation/errors/Error.h"
#include "host/engine/Engine.h"
#include "host/engine/SceneObject.h"

namespace lumen::core {

std::vector<textures::LumenTexture*> Lumen::ALL_TEXTURES;
// Read by Juggler::update() in each enabled frame; at 0 the animatables still run, with zero
// seconds.
double Lumen::globalTimeScale = 1.0;
Lumen* Lumen::current = nullptr;

// The root must not be null: it is named and added to the stage at once.
Lumen::Lumen(std::shared_ptr<display::DisplayObjectContainer> root) {
  if (current != nullptr) throw foundation::errors::Error("Double initalization of lumen");
  mRenderSupport = std::make_unique<RenderSupport>();
  current = this;
  mRoot = std::move(root);
  mRoot->name("Root");
  mStage = std::make_shared<display::Stage>();
  mStage->addChild(mRoot);
  mJuggler = &mStage->sceneObject().addComponent<animation::JugglerComponent>()->juggler;
  animation::Juggler::setCurrent(mJuggler);
  // A failure here is only logged and construction goes on; if the font cannot be created,
  // fallbackFont stays null.
  try {
    fallbackFont = std::make_shared<text::DynamicBitmapFont>();
    text::TextField::registerBitmapFont(fallbackFont, "FallbackFont");
  } catch (const std::exception& e) {
    Cc::warn("No fallback font: ", e.what());
  }
}

void Lumen::showStats(bool value) {
  if (value) {
    showStatsAt("left", "top", -1);
  } else if (mStatsDisplay) {
    mStatsDisplay->removeFromParent(true);
    mStatsDisplay.reset();
  }
}

void Lumen::showStatsAt(const char* hAlign, const char* vAlign, float scale) {
  if (!mStatsDisplay) {
    mStatsDisplay = std::make_shared<display::StatsDisplay>(mStage.get());
    mStage->addChild(mStatsDisplay);
  }
  // -1 asks for a scale from the screen: 330 dpi gives 1.5, while the 96 assumed without an engine
  // gives about 0.44 and is raised to 1.
  if (scale == -1) {
    auto* engine = host::engine::Engine::tryCurrent();
    scale = std::max((engine != nullptr ? engine->screen().dpi() : 96.f) / 220.f, 1.f);
  }
  mStatsDisplay->scaleX(scale);
  mStatsDisplay->scaleY(scale);
  mStatsDisplay->alignPosition(hAlign != nullptr ? hAlign : "", vAlign != nullptr ? vAlign : "");
}

void Lumen::resetDynamicFont() {
  if (auto* font = dynamic_cast<text::DynamicBitmapFont*>(fallbackFont.get())) font->reset();
}

Lumen::~Lumen() {
  dispose();
  if (current == this) current = nullptr;
}

// Usable until dispose(), which nulls the pointer.
animation::Juggler& Lumen::juggler() const { return *mJuggler; }

void Lumen::initBlackQuads() {
  if (mClipLayer) return;
  mClipLayer = std::make_shared<display::BaseLayer>("clip");
  mStage->addChild(mClipLayer);
  for (auto& quad : mClipQuads) {
    quad = std::make_shared<display::Quad>(512, 512, 0);
    mClipLayer->addChild(quad);
  }
  resizeClipQuads();
}

// On a 1000 by 600 stage the first two quads are 2000 by 300 at x -500, with y -300 and 600; the
// other two are 500 by 600 with x -500 and 1000. The sizes are computed once per call, so a
// changed stage size needs another call. Does nothing before initBlackQuads().
void Lumen::resizeClipQuads() {
  if (!mClipLayer) return;
  const int w = mStage->stageWidth, h = mStage->stageHeight;
  for (int i = 0; i < 2; ++i) {
    display::Quad& q = *mClipQuads[i];
    q.width(static_cast<float>(2 * w));
    q.x(static_cast<float>(-(w / 2)));
    q.height(static_cast<float>(h / 2));
    // Reads back the height just set, so that setter has to run first.
    q.y(i == 0 ? -q.height() : static_cast<float>(h));
  }
  for (int i = 2; i < 4; ++i) {
    display::Quad& q = *mClipQuads[i];
    q.width(static_cast<float>(w / 2));
    q.height(static_cast<float>(h));
    q.x(i == 2 ? -q.width() : static_cast<float>(w));
  }
}

void Lumen::render() {
  if (mStage) mStage->redrawPass();
}

bool Lumen::isAtfSupported() const {
  auto* engine = host::engine::Engine::tryCurrent();
  return engine != nullptr && engine->supportsDxt5();
}

void Lumen::destroyAllTextures() {
  // Disposing may free textures, which leave the registry: walk a copy.
  std::vector<textures::LumenTexture*> all = ALL_TEXTURES;
  // Disposing one texture may remove others, so an entry of the copy is used only while the
  // registry still lists it.
  for (textures::LumenTexture* texture : all)
    if (std::find(ALL_TEXTURES.begin(), ALL_TEXTURES.end(), texture) != ALL_TEXTURES.end()) texture->dispose();
  textures::NativeTextureWrapper::destroyAllTextures();
}

void Lumen::dispose() {
  if (mDisposed) return;
  // Set first, so the destructor's call after an explicit dispose() returns at once.
  mDisposed = true;
  mStatsDisplay.reset();
  // Fonts first: a distance-field font leaves the juggler as it goes.
  text::TextField::unregisterAllBitmapFonts(true);
  fallbackFont.reset();
  if (mJuggler != nullptr) {
    // An update() that still arrives before the stage goes then returns without advancing
    // anything.
    mJuggler->disable();
    if (animation::Juggler::current() == mJuggler) animation::Juggler::setCurrent(nullptr);
  }
  // The juggler lives on the stage's scene object, which goes with the stage.
  mJuggler = nullptr;
  if (mStage) mStage->dispose();
  destroyAllTextures();
  if (current == this) current = nullptr;
}

}  // namespace lumen::core
