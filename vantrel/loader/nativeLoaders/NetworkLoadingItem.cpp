/*
 * Carries out one HTTP transfer in small steps. load() starts a scheduler routine that calls
 * step(): the first call sends the request, later ones poll it, and finish() turns the reply into
 * an image, a sound, bytes or text by the type chosen in send(). The outcome goes out as a
 * COMPLETE or "error" event, and the state flags are set before it, so that listeners such as the
 * loader's queue see a finished item.
 */
#include "vantrel/loader/nativeLoaders/NetworkLoadingItem.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "display/textures/NativeTextureWrapper.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/events/ErrorEvent.h"
#include "host/engine/Texture.h"
#include "host/net/HttpClient.h"
#include "host/audio/AudioDecoder.h"
#include "host/zlib/Gzip.h"
#include "vantrel/net/RequestData.h"
#include "vantrel/services/CoroutineScheduler.h"
#include "vantrel/sound/SoundExt.h"

namespace vantrel::loader::nativeLoaders {

using services::CoroutineScheduler;
using services::Yield;

std::string NetworkLoadingItem::SERVER_VERSION = "unknown";
double NetworkLoadingItem::REQUEST_TIMEOUT = 20;
// Downloaded sounds are MPEG audio; what does not decode is refused, logged.
NetworkLoadingItem::SoundFactory NetworkLoadingItem::soundFactory = [](const std::string& bytes) {
  std::string error;
  auto clip = host::audio::AudioDecoder::decodeMpeg(bytes, "download", &error);
  if (!clip) {
    Cc::warnch("CoreResourceLoader", "Sound refused: " + error);
    // A null sound makes finish() fail the item with an error event.
    return std::shared_ptr<sound::SoundExt>();
  }
  return std::make_shared<sound::SoundExt>(std::move(clip));
};

namespace {

// Seconds between two polls of a running transfer.
constexpr double STEP = 0.01;

bool sameName(const std::string& a, const std::string& b) {
  // Header names compare without regard to case, so "content-type" equals "Content-Type". The
  // casts matter because tolower() is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

double now() { return CoroutineScheduler::instance().currentTime(); }

}  // namespace

NetworkLoadingItem::NetworkLoadingItem(std::shared_ptr<net::RequestData> request) : _requestData(std::move(request)) {}

NetworkLoadingItem::~NetworkLoadingItem() {
  if (_request) _request->cancel();
}

int NetworkLoadingItem::httpStatus() const { throw foundation::errors::Error("Not implemented"); }

foundation::Value NetworkLoadingItem::content() {
  // Remembers that the content was handed out, so that dispose() leaves the texture to whoever
  // received it.
  _getContentCalled = true;
  if (_type == "image" && _texture) return foundation::Value(lumen::textures::NativeTextureWrapper::getTextureWrapper(_texture));
  return _content;
}

void NetworkLoadingItem::load() {
  if (_loading) {
    hostLog("[NETWORK] : You are trying to load " + addressForLog(_requestData->url) + " several times");
    return;
  }
  _loading = true;
  _finished = false;
  _stage = Stage::Send;
  // The routine keeps the number of its own load and ends as soon as _run has moved on.
  const int run = ++_run;
  // The routine owns a reference, so the item lives until the load ends even if the loader drops
  // it. This requires the item to be held by a shared_ptr.
  auto self = std::static_pointer_cast<NetworkLoadingItem>(shared_from_this());
  CoroutineScheduler::StartCoroutine([self, run]() -> std::optional<Yield> {
    if (self->_run != run) return std::nullopt;
    const auto next = self->step();
    if (!next) return std::nullopt;
    return next->second > 0 ? Yield::waitSeconds(next->second) : Yield::none();
  });
}

host::net::HttpRequestSpec NetworkLoadingItem::toSpec(const net::RequestData& request) {
  using host::net::HttpRequestSpec;
  HttpRequestSpec spec;
  spec.url = request.url;
  // A map is a form, a byte value in it makes it a multipart upload.
  bool multipart = false;
  // Both body forms are filled side by side, because a byte value may turn up only at the last
  // key; the branches below keep the one that applies.
  bool form = false;
  bool json = false;
  std::vector<host::net::Header> fields;
  if (request.data.isMap()) {
    form = true;
    for (const std::string& key : request.data.asMap().keys()) {
      const foundation::Value& value = request.data[key];
      if (value.isNone()) {
        fields.emplace_back(key, "");
        spec.multipart.push_back({key, "", false, ""});
      } else if (auto bytes = value.as<net::FormBytes>()) {
        multipart = true;
        // The part's file name comes from the key: "log" is sent as "log.zip".
        spec.multipart.push_back({key, bytes->bytes, true, key + ".zip"});
      } else {
        fields.emplace_back(key, value.toString());
        spec.multipart.push_back({key, value.toString(), false, ""});
      }
    }
  } else if (request.data.isString()) {
    // A string is posted unchanged as the body; it is not parsed or checked here.
    json = true;
  }

  // Defaults that a request header of the same name replaces in place, so no name appears twice.
  // Only the URL-encoded and JSON posts attach this list.
  std::vector<host::net::Header> headers = {{"Accept-Encoding", "gzip"}, {"X-M3ServerVersion", SERVER_VERSION}};
  for (const auto& [name, value] : request.requestHeaders) {
    const auto& key = name;  // clang 14 cannot capture a structured binding
    auto same = std::find_if(headers.begin(), headers.end(), [&](const auto& h) { return sameName(h.first, key); });
    if (same != headers.end())
      same->second = value;
    else
      headers.emplace_back(name, value);
  }
  auto hasHeader = [&](const char* name) {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return sameName(h.first, name); });
  };

  if (form && multipart) {
    spec.method = HttpRequestSpec::Method::Post;
  } else if (form) {
    spec.multipart.clear();
    spec.method = HttpRequestSpec::Method::Post;
    spec.body = host::net::HttpClient::urlEncode(fields);
    // A Content-Type given by the request wins; the default is set only without one.
    if (!hasHeader("Content-Type")) spec.contentType = "application/x-www-form-urlencoded";
    spec.headers = std::move(headers);
  } else if (json) {
    spec.multipart.clear();
    spec.method = HttpRequestSpec::Method::Post;
    spec.body = request.data.asString();
    if (!hasHeader("Content-Type")) spec.contentType = "application/json";
    spec.headers = std::move(headers);
  } else {
    spec.multipart.clear();
    spec.method = HttpRequestSpec::Method::Get;
  }
  return spec;
}

void NetworkLoadingItem::send() {
  _type = guessType(*_requestData);
  // The deadline limits silence, not total time: step() moves it on whenever progress changes.
  // With 20 s, a send at 100 expires after 120, but progress at 110 moves that to 130.
  _loadTimeout = now() + REQUEST_TIMEOUT;
  hostLog("[NETWORK] :" + addressForLog(_requestData->url));
  _request = host::net::HttpClient::send(toSpec(*_requestData));
}

std::optional<std::pair<NetworkLoadingItem::Stage, double>> NetworkLoadingItem::step() {
  try {
    switch (_stage) {
      case Stage::Send:
        send();
        _stage = Stage::Wait;
        [[fallthrough]];
      case Stage::Wait:
        // A null request waits here as well, with progress 0, and ends through the time-out.
        if (!_request || !_request->done()) {
          const double progress = _request ? _request->progress() : 0;
          if (progress != _percentsLoaded) {
            _loadTimeout = now() + REQUEST_TIMEOUT;
            _percentsLoaded = progress;
          }
          if (now() > _loadTimeout) {
            const std::string text = "[NETWORK] : Timeout error for " + addressForLog(_requestData->url);
            // Makes finish() return after it has set the flags and released the request, so that
            // the error is sent by fail() alone.
            _disposed = true;
            if (_request) _request->cancel();
            _stage = Stage::Done;
            // Loaded before the error goes out, so that the source can finish.
            finish();
            fail(text);
            return std::nullopt;
          }
          return std::make_pair(Stage::Wait, STEP);
        }
        _stage = Stage::Done;
        finish();
        // finish() sets End only on success. The routine then runs once more and stops at the End
        // case; after a failure it stops at once.
        return _stage == Stage::End ? std::optional(std::make_pair(Stage::End, 0.0)) : std::nullopt;
      case Stage::Done:
      case Stage::End:
        return std::nullopt;
    }
  } catch (const std::exception& e) {
    // Nothing a reply holds may escape the frame: the load fails.
    _stage = Stage::Done;
    // Exceptions thrown by event listeners during finish() also arrive here, since the events are
    // sent inside the try block.
    fail(e.what());
    _request.reset();
  }
  return std::nullopt;
}

void NetworkLoadingItem::fail(const std::string& text) {
  _finished = true;
  _loading = false;
  // A failed item counts as fully done, so that the loader's mean progress can still reach 1.
  _percentsLoaded = 1;
  hostLog(text);
  foundation::events::ErrorEvent error("error", false, false, text);
  dispatchEvent(error);
}

void NetworkLoadingItem::finish() {
  _finished = true;
  _loading = false;
  _percentsLoaded = 1;
  // Taking the request out of the member leaves _request null, so a later cancel() does nothing,
  // and the reply is released when this method returns.
  const std::shared_ptr<host::net::HttpRequest> request = std::move(_request);
  if (_disposed || !request) return;
  // A transport error takes precedence over the status. Without one, a 404 becomes "HTTP error
  // 404", while a 204 passes the check but fails below if its body is empty.
  std::string error = request->error();
  // An answer outside 2xx is no content: the body is the server's error page.
  if (error.empty() && (request->status() < 200 || request->status() >= 300))
    error = "HTTP error " + std::to_string(request->status());
  if (!error.empty()) {
    hostLog(error);
    foundation::events::ErrorEvent event("error", false, false, error);
    dispatchEvent(event);
    return;
  }
  const std::string& body = request->body();
  auto empty = [this] {
    hostLog("Content is empty !");
    foundation::events::ErrorEvent event("error", false, false, "Content is empty");
    dispatchEvent(event);
  };
  if (body.empty()) return empty();
  if (_type == "image") {
    const auto* data = reinterpret_cast<const std::uint8_t*>(body.data());
    // The raw bytes go to the decoder as they are; only the text branch below handles gzip.
    _texture = host::engine::Texture::fromImage({data, body.size()});
    if (!_texture) {
      fail("Failed to decode image " + addressForLog(_requestData->url));
      return;
    }
  } else if (_type == "sound") {
    std::shared_ptr<sound::SoundExt> sound = soundFactory ? soundFactory(body) : nullptr;
    if (!sound) {
      fail("Failed to decode sound " + addressForLog(_requestData->url));
      return;
    }
    _content = foundation::Value(sound);
  } else if (_type == "binary") {
    _content = foundation::Value(body);
  } else {
    std::string text;
    // Both the header and the signature must agree. A body that is announced as gzip but lacks the
    // signature is taken as plain text instead of failing in the decompressor.
    if (sameName(request->header("Content-Encoding"), "gzip") && host::zlib::Gzip::hasSignature(body)) {
      std::string why;
      auto inflated = host::zlib::Gzip::decompress(body, host::zlib::Gzip::MAX_INFLATED, &why);
      if (!inflated) {
        fail(why + ": " + addressForLog(_requestData->url));
        return;
      }
      text = std::move(*inflated);
    } else {
      text = body;
    }
    // Checked again because a non-empty gzip body can inflate to nothing.
    if (text.empty()) return empty();
    _content = foundation::Value(std::move(text));
  }
  // Keeps the body as received, so for gzip text this is still the compressed form while _content
  // holds the inflated one.
  _rawContent = body;
  // Set before the event: a listener that calls load() again puts the stage back to Send, and a
  // later assignment would overwrite that.
  _stage = Stage::End;
  foundation::events::Event complete(foundation::events::Event::COMPLETE);
  dispatchEvent(complete);
}

void NetworkLoadingItem::cancel() {
  if (_request) _request->cancel();
}

void NetworkLoadingItem::dispose() {
  // A running transfer is not stopped here; when its reply arrives, finish() sees this flag and
  // sends no event.
  _disposed = true;
  // The texture is destroyed only if content() was never called. Otherwise just this item's
  // reference is dropped, as the receiver may still be using it.
  if (_texture && !_getContentCalled) _texture->destroy();
  _texture.reset();
  _content = foundation::Value();
  _rawContent.clear();
}

}  // namespace vantrel::loader::nativeLoaders
