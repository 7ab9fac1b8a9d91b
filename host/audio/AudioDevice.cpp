/*
 * Keeps the list of playing voices and either mixes it for an SDL output device or, with the
 * recording back-end, only notes what was started and stopped. startVoice() and stopVoices()
 * change the list, while SDL's audio thread enters through callback() and mix(); the one mutex in
 * State keeps the list from changing during a mix. Voices end by position when mixed and by the
 * clock when recording. openSdl() switches from recording to SDL, and close() switches back and
 * drops the voices.
 */
#include "host/audio/AudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>

#include "foundation/Cc.h"
#include "host/audio/AudioClip.h"

namespace host::audio {

namespace {

// One sound being played. It holds its own reference to the samples, so unloading the clip does
// not cut it off, and it shares the source's volume, so a change is heard while it plays.
struct Voice {
  int source = 0;
  std::shared_ptr<AudioSource::Shared> shared;
  std::shared_ptr<const AudioClip::Samples> samples;
  std::string name;
  int channels = 1;
  std::size_t frames = 0;
  // Clip frames per output frame.
  double step = 1;
  // Counted in clip frames, with a fraction when the clip's rate differs from the output rate.
  double position = 0;
  float scale = 1;
  bool loop = false;
  bool oneShot = false;
  // Device clock at the start and the clip's length: how the recording
  // back-end, which mixes nothing, knows a voice has ended.
  double started = 0;
  double length = 0;
};

// SDL2's audio calls, looked up when a device is first asked for.
struct SdlAudio {
  void* handle = nullptr;
  std::string error;
  decltype(&::SDL_InitSubSystem) initSubSystem = nullptr;
  decltype(&::SDL_QuitSubSystem) quitSubSystem = nullptr;
  decltype(&::SDL_OpenAudioDevice) openAudioDevice = nullptr;
  decltype(&::SDL_CloseAudioDevice) closeAudioDevice = nullptr;
  decltype(&::SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
  decltype(&::SDL_GetError) getError = nullptr;
  decltype(&::SDL_GetCurrentAudioDriver) currentDriver = nullptr;

  // The result sticks: a set handle means success, and a non-empty error means failure without
  // another attempt.
  bool load() {
    if (handle) return true;
    if (!error.empty()) return false;
    handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* reason = dlerror();
      error = std::string("cannot load libSDL2-2.0.so.0: ") + (reason ? reason : "unknown error");
      return false;
    }
    bool all = true;
    auto look = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
      all = all && fn;
    };
    look(initSubSystem, "SDL_InitSubSystem");
    look(quitSubSystem, "SDL_QuitSubSystem");
    look(openAudioDevice, "SDL_OpenAudioDevice");
    look(closeAudioDevice, "SDL_CloseAudioDevice");
    look(pauseAudioDevice, "SDL_PauseAudioDevice");
    look(getError, "SDL_GetError");
    look(currentDriver, "SDL_GetCurrentAudioDriver");
    if (!all) {
      error = "libSDL2-2.0.so.0 lacks its audio calls";
      // A set handle would make the next load() report success even though some pointers are null.
      handle = nullptr;
    }
    return all;
  }
};

struct State {
  std::mutex mutex;
  std::vector<Voice> voices;
  std::deque<AudioEvent> events;
  std::function<double()> clock;
  std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
  std::uint64_t mixed = 0;
  // Ids start at 1, so 0, the default in Voice, belongs to no source made by createSource().
  int nextSource = 1;
  AudioDevice::Backend backend = AudioDevice::Backend::Recording;
  SdlAudio sdl;
  SDL_AudioDeviceID device = 0;
  std::string driver;
  std::vector<std::int32_t> accumulator;
};

// Never destroyed: the device's thread may still call in while statics go.
State& state() {
  static State* s = new State;
  return *s;
}

// Callers hold the state mutex, so a clock given to setClock() must not call back into AudioDevice
// functions that lock it: the mutex is not recursive.
double clockNow(State& s) {
  if (s.clock) return s.clock();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - s.origin).count();
}

void record(State& s, AudioEvent event) {
  if (s.backend != AudioDevice::Backend::Recording) return;
  // At the limit the oldest event makes room, so the log keeps the most recent ones.
  if (s.events.size() >= AudioDevice::MAX_RECORDED) s.events.pop_front();
  s.events.push_back(std::move(event));
}

// The recording back-end mixes nothing: voices end by the clock.
void pruneByClock(State& s) {
  if (s.backend != AudioDevice::Backend::Recording) return;
  const double t = clockNow(s);
  // A voice started at 10 s with a length of 2.5 s is gone from 12.5 s on; a looping one stays
  // until it is stopped, evicted or cleared by close().
  std::erase_if(s.voices, [t](const Voice& v) { return !v.loop && t >= v.started + v.length; });
}

// SDL gives the length in bytes, mix() wants frames: with two output channels, 4096 bytes are 1024
// frames.
void callback(void*, Uint8* stream, int len) {
  AudioDevice::mix(reinterpret_cast<std::int16_t*>(stream),
                   static_cast<std::size_t>(len) / (sizeof(std::int16_t) * AudioDevice::OUTPUT_CHANNELS));
}

}  // namespace

std::shared_ptr<AudioSource> AudioDevice::createSource() {
  int id;
  {
    std::lock_guard<std::mutex> lock(state().mutex);
    id = state().nextSource++;
  }
  return std::make_shared<AudioSource>(id);
}

AudioDevice::Backend AudioDevice::backend() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().backend;
}

bool AudioDevice::openSdl(std::string* error) {
  State& s = state();
  if (s.backend == Backend::Sdl) return true;
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!s.sdl.load()) return fail(s.sdl.error);
  if (s.sdl.initSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("no audio driver: ") + s.sdl.getError());
  SDL_AudioSpec want{};
  want.freq = OUTPUT_RATE;
  want.format = AUDIO_S16SYS;
  want.channels = OUTPUT_CHANNELS;
  want.samples = 1024;
  want.callback = &callback;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to the device's own format.
  const SDL_AudioDeviceID device = s.sdl.openAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    // The message is read before quitSubSystem(), which could disturb it; that call balances the
    // successful initSubSystem().
    const std::string why = std::string("no audio device: ") + s.sdl.getError();
    s.sdl.quitSubSystem(SDL_INIT_AUDIO);
    return fail(why);
  }
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.device = device;
    s.backend = Backend::Sdl;
    const char* driver = s.sdl.currentDriver();
    s.driver = driver ? driver : "";
    s.events.clear();
  }
  // SDL opens devices paused, so the callback first runs after the state above has been switched
  // over.
  s.sdl.pauseAudioDevice(device, 0);
  return true;
}

bool AudioDevice::openDefault() {
  std::string error;
  if (openSdl(&error)) {
    Cc::logch("Sound", "audio device open (" + driverName() + ")");
    return true;
  }
  Cc::warnch("Sound", "silent: " + error);
  return false;
}

void AudioDevice::close() {
  State& s = state();
  SDL_AudioDeviceID device = 0;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    // Taking the id and zeroing it under the lock means a second close() finds no device and
    // leaves SDL alone.
    device = s.device;
    s.device = 0;
    s.backend = Backend::Recording;
    s.driver.clear();
    s.voices.clear();
  }
  // Outside the lock: closing waits for a callback that may want it.
  if (device) {
    s.sdl.closeAudioDevice(device);
    s.sdl.quitSubSystem(SDL_INIT_AUDIO);
  }
}

std::string AudioDevice::driverName() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().driver;
}

std::vector<AudioEvent> AudioDevice::recorded() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return {state().events.begin(), state().events.end()};
}

void AudioDevice::clearRecorded() {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().events.clear();
}

void AudioDevice::setClock(std::function<double()> clock) {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().clock = std::move(clock);
}

double AudioDevice::now() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return clockNow(state());
}

// Adds up the voices in 32 bits and clamps once at the end, so two voices at 30000 and 10000 give
// 32767 instead of wrapping around.
void AudioDevice::mix(std::int16_t* out, std::size_t frames) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  const std::size_t count = frames * OUTPUT_CHANNELS;
  s.accumulator.assign(count, 0);
  for (Voice& v : s.voices) {
    // Read once per block, so a volume change takes effect at the next block. Relaxed order is
    // enough, as no other data is published through this value.
    const float gain = v.shared->volume.load(std::memory_order_relaxed) * v.scale;
    const std::int16_t* data = v.samples->data();
    for (std::size_t f = 0; f < frames; ++f) {
      if (v.position >= static_cast<double>(v.frames)) {
        if (!v.loop) break;
        v.position -= static_cast<double>(v.frames);
      }
      const std::size_t at = static_cast<std::size_t>(v.position);
      // The last frame has no successor: a looping voice blends into its first frame, any other
      // holds the last one.
      const std::size_t next = at + 1 < v.frames ? at + 1 : (v.loop ? 0 : at);
      // Linear interpolation: at position 10.25, between samples 100 and 200, t is 0.25 and the
      // result is 125 before gain.
      const float t = static_cast<float>(v.position - static_cast<double>(at));
      for (int c = 0; c < OUTPUT_CHANNELS; ++c) {
        // A mono clip feeds its single channel to every output channel.
        const int from = v.channels == 1 ? 0 : c;
        const float a = data[at * v.channels + from];
        const float b = data[next * v.channels + from];
        s.accumulator[f * OUTPUT_CHANNELS + c] += static_cast<std::int32_t>((a + (b - a) * t) * gain);
      }
      v.position += v.step;
    }
  }
  std::erase_if(s.voices, [](const Voice& v) { return !v.loop && v.position >= static_cast<double>(v.frames); });
  for (std::size_t i = 0; i < count; ++i)
    out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(s.accumulator[i], -32768, 32767));
  // Counts output time, so it advances even when no voice is playing.
  s.mixed += frames;
}

std::uint64_t AudioDevice::framesMixed() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().mixed;
}

std::size_t AudioDevice::activeVoices() {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  pruneByClock(s);
  return s.voices.size();
}

void AudioDevice::startVoice(const AudioSource& source, const std::shared_ptr<AudioSource::Shared>& shared,
                             const std::shared_ptr<AudioClip>& clip, float scale, bool loop, bool oneShot) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  const double t = clockNow(s);
  const float volume = shared->volume.load(std::memory_order_relaxed) * scale;
  // Recorded before the checks below, so starting an unloaded clip still leaves an event. The
  // volume in it is the product at this moment and does not follow later changes.
  record(s, {oneShot ? AudioEvent::Kind::OneShot : AudioEvent::Kind::Play, source.id(), clip->name(), t, volume, loop});
  auto samples = clip->samples();
  // An unloaded clip plays nothing.
  if (!samples || clip->frames() == 0) return;
  // Ended voices are removed first, so they neither count towards the limit nor cause an eviction.
  pruneByClock(s);
  if (s.voices.size() >= MAX_VOICES) {
    // Voices are appended in start order, so the first match is the oldest one-shot; only when
    // there is none does the oldest voice of any kind give way.
    auto oldest = std::find_if(s.voices.begin(), s.voices.end(), [](const Voice& v) { return v.oneShot; });
    s.voices.erase(oldest != s.voices.end() ? oldest : s.voices.begin());
  }
  Voice v;
  v.source = source.id();
  v.shared = shared;
  v.samples = std::move(samples);
  v.name = clip->name();
  v.channels = clip->channels();
  v.frames = clip->frames();
  // A clip at half the output rate steps by 0.5, so each of its frames spans two output frames.
  v.step = static_cast<double>(clip->rate()) / OUTPUT_RATE;
  v.scale = scale;
  v.loop = loop;
  v.oneShot = oneShot;
  v.started = t;
  v.length = clip->length();
  s.voices.push_back(std::move(v));
}

// Removes the source's one-shots as well as its main voice. With recorded false the stop leaves no
// event.
void AudioDevice::stopVoices(int source, bool recorded) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::erase_if(s.voices, [source](const Voice& v) { return v.source == source; });
  if (recorded) record(s, {AudioEvent::Kind::Stop, source, {}, clockNow(s), 0, false});
}

// One-shots do not count, so a source with only those sounding gives false.
bool AudioDevice::hasMainVoice(int source) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  pruneByClock(s);
  return std::any_of(s.voices.begin(), s.voices.end(),
                     [source](const Voice& v) { return v.source == source && !v.oneShot; });
}

}  // namespace host::audio
