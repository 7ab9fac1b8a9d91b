/*
 * Loads a built-in resource as a small state machine that the coroutine scheduler drives. load()
 * starts a routine that calls step() until it yields nothing: a short wait, then either a pack's
 * data at once or an asynchronous read polled until done, then timed progress events, then end().
 * process() turns the finished read into content and chooses how long the progress phase lasts.
 * Whether content exists at the end decides between "complete" and "error".
 */
#include "vantrel/loader/nativeLoaders/EmbedLoadingItem.h"

#include "display/textures/NativeTextureWrapper.h"
#include "foundation/events/ErrorEvent.h"
#include "host/engine/Texture.h"
#include "host/system/BuiltinResources.h"
#include "vantrel/loader/EmbedAssetWrapper.h"
#include "vantrel/loader/nativeLoaders/EmbedResourceManager.h"
#include "vantrel/net/RequestData.h"

namespace vantrel::loader::nativeLoaders {

using services::CoroutineScheduler;
using services::Yield;

namespace {

constexpr double STEP = 0.01;
constexpr double BUNDLE_LOAD_TIME = 0.25;

std::shared_ptr<host::engine::Texture> decodeImage(const std::string& bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  return host::engine::Texture::fromImage({data, bytes.size()});
}

}  // namespace

foundation::events::Event& EmbedLoadingItem::PROGRESS_EVENT() {
  static foundation::events::Event event("progress");
  return event;
}

EmbedLoadingItem::EmbedLoadingItem(std::shared_ptr<net::RequestData> request) : _params(std::move(request)) {
  hostLog("[EMBED] :" + _params->localUrl);
}

// An item destroyed while its read is still pending gives the read back here; process() empties
// the pointer when it takes the read over.
EmbedLoadingItem::~EmbedLoadingItem() {
  if (_request) _request->release();
}

const std::string& EmbedLoadingItem::rawContent() const {
  static const std::string none;
  return none;
}

void EmbedLoadingItem::load() {
  if (_loading) {
    hostLog("[EMBED] : You are trying to load " + _params->localUrl + " several times");
    return;
  }
  _loading = true;
  _loaded = false;
  _progress = 0;
  _stage = Stage::Wait;
  // Each start gets its own number. A routine whose number is no longer current stops at its next
  // step, so two routines never advance the same stage.
  const int run = ++_run;
  // The routine holds a shared pointer, so the item lives until its routine has ended even if its
  // owner lets go.
  auto self = std::static_pointer_cast<EmbedLoadingItem>(shared_from_this());
  CoroutineScheduler::StartCoroutine([self, run]() -> std::optional<Yield> {
    if (self->_run != run) return std::nullopt;
    return self->step();
  });
}

std::optional<Yield> EmbedLoadingItem::step() {
  const std::string& libPath = _params->localUrl;
  switch (_stage) {
    case Stage::Wait:
      _stage = Stage::Start;
      return Yield::waitSeconds(STEP);
    // A pack needs no read: its description becomes the content and only the simulated progress
    // remains. A single file goes through Poll instead.
    case Stage::Start:
      if (!EmbedResourceManager::isFile(libPath)) {
        _content = foundation::Value(std::make_shared<EmbedAssetWrapper>(EmbedResourceManager::getLibData(libPath)));
        _loadTime = BUNDLE_LOAD_TIME;
        _counter = STEP;
        _stage = Stage::Progress;
        return step();
      }
      _request = host::system::BuiltinResources::readAsync(EmbedResourceManager::getResourcePath(libPath).value_or(""));
      _stage = Stage::Poll;
      [[fallthrough]];
    case Stage::Poll:
      if (!_request->done()) return Yield::waitSeconds(STEP);
      _loadTime = process();
      _counter = STEP;
      _stage = Stage::Progress;
      [[fallthrough]];
    case Stage::Progress:
      // With a load time of 0.25 and steps of 0.01 the progress runs 0.04, 0.08 and so on up to 1
      // in 25 events. The small tolerance keeps rounding in the repeated addition from dropping
      // the last one. A load time of 0 skips the branch, and with it the division.
      if (_counter <= _loadTime + 1e-9) {
        _progress = _counter / _loadTime;
        dispatchEvent(PROGRESS_EVENT());
        _counter += STEP;
        return Yield::waitSeconds(STEP);
      }
      end();
      return std::nullopt;
    case Stage::End:
      break;
  }
  return std::nullopt;
}

// Returns the length of the progress phase: 0.25 for zip and swf data, 0 for the rest. Content
// stays unset when an image does not decode, which end() reports as an error.
double EmbedLoadingItem::process() {
  const std::shared_ptr<host::system::BuiltinRead> read = std::move(_request);
  using Kind = host::system::BuiltinRead::Kind;
  double loadTime = 0;
  if (read->kind() == Kind::Image) {
    if (auto main = decodeImage(read->bytes())) {
      std::shared_ptr<host::engine::Texture> alpha;
      // The alpha image is looked up beside the main one with "_a" appended to its path; without
      // it the texture is wrapped with a null alpha.
      if (auto alphaBytes = host::system::BuiltinResources::read(read->path() + "_a")) alpha = decodeImage(*alphaBytes);
      _content = foundation::Value(lumen::textures::NativeTextureWrapper::getTextureWrapper(main, alpha));
    }
  } else if (read->kind() == Kind::Text) {
    const std::string& url = _params->url;
    // The markers are matched anywhere in the address and with case, so "pack.zip?v=3" counts as a
    // zip while "PACK.ZIP" is kept as plain bytes.
    if (url.find(".zip") != std::string::npos || url.find(".swf") != std::string::npos) {
      _content = foundation::Value(read->bytes());
      loadTime = BUNDLE_LOAD_TIME;
    } else if (url.find(".jpg") != std::string::npos || url.find(".png") != std::string::npos) {
      if (auto texture = decodeImage(read->bytes()))
        _content = foundation::Value(lumen::textures::NativeTextureWrapper::getTextureWrapper(texture));
    } else {
      _content = foundation::Value(read->bytes());
    }
  }
  read->release();
  return loadTime;
}

void EmbedLoadingItem::end() {
  // State is settled before the events go out: a listener may call load() again from inside them,
  // and setting the stage afterwards would overwrite the new run's.
  _stage = Stage::End;
  _loading = false;
  _loaded = true;
  if (!_content.isNone()) {
    foundation::events::Event complete(foundation::events::Event::COMPLETE);
    dispatchEvent(complete);
  } else {
    foundation::events::ErrorEvent error("error", false, false,
                                         "Cant load " + _params->localUrl + ". Game resources are damaged or missed");
    dispatchEvent(error);
  }
}

}  // namespace vantrel::loader::nativeLoaders
