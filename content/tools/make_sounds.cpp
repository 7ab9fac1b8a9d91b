// make_sounds OUT PART: synthesises the demo sounds and writes them as the
// built-in sound packs: OUT/Sounds/<pack name>/<id>.wav, the music tracks as
// OUT/Sounds/music/<id>.wav, and PART, their share of the resource lists
// ("sound/<pack>" with its files, "sound/<id>.mp3" per track; built in only). Files inside a pack are named by sound id plus the packs' format
// extension; the stored bytes are 16-bit PCM WAV, which the host decodes by
// its header. Deterministic: the same build writes the same bytes.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Synthesises each sound from nothing but its id: a hash of the id picks pitch, shape and tempo,
// so renaming a sound can change how it sounds. effect() and track() mix tone() and noiseBurst()
// into a buffer of doubles at RATE samples a second, and writeWav() clamps that to 16 bits. main()
// walks PACKS, then MUSIC, writing each file and adding its entry to a JSON text, which goes to
// PART only after every sound is written.
constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;

// The id keeps its ".zip" ending for the library name in the list; main() cuts the ending off for
// the folder name.
struct Pack {
  const char* id;
  std::vector<const char*> sounds;
};

// Sound ids by pack; the warm-up lists of the common and board packs are in
// them (checked by the sound tests).
const std::vector<Pack> PACKS = {
    {"common_data_sounds.zip",
     {"click", "window_appears", "win", "lose", "star", "start", "1_Out_of_moves", "17_life_loose", "18_Rate_up",
      "20_Volshebno", "evil_actress", "curtain_short", "window_open", "window_close", "buy_heart", "buy_gold",
      "buy_booster", "star_received_1", "star_received_2", "star_received_3", "sale", "picture_close", "firework",
      "bonus_chest", "chest_close", "Jingle_evil_cat", "Jingle_evil_cat_part_2"}},
    {"map_core_sounds.zip",
     {"leaderboard", "daily_bonus_open", "life_click_fly", "life_collect", "friends_save", "key_fly", "cat_picture",
      "11_Cat_appear", "scale_found"}},
    {"field_core_sounds.zip",
     {"12_swap", "bomb_gem", "bonus_appear", "bonus_created", "single_gem_blow", "line_gem", "super_gem", "gem_fall",
      "19_notification_01", "19_notification_02", "19_notification_03", "19_notification_04", "combination_01",
      "combination_02", "combination_03", "combination_04", "combination_05", "13_swap_back", "square_match",
      "l_swipe_click", "l_swipe_bang", "l_swipe_gem_connect", "water", "sand", "rope", "motion_destroy",
      "motion_move_single", "motion_move_multi", "motion_move_add", "motion_blocker", "element_tap", "muse_move",
      "stonemask_unlock", "break_ice", "break_wood", "break_wood_metal", "shuffle", "2xSuper", "swirl_explode_2",
      "horn_gem_attack", "horn_destroy", "ink_drop", "ink_blocker_transform", "ghost_die", "ghost_portal_in",
      "ghost_portal_out", "start_boosters", "swap_booster", "bossfight_damage", "square_fly_to_target",
      "cell_color_create", "poster_collect", "target_fly", "task_clap", "bonus_appear_1", "bonus_appear_2",
      "bonus_appear_3", "bonus_appear_4", "16_mooves_count", "2_Boost_activation", "3_Magic_stick",
      "3_Magic_stick_02", "3_Magic_stick_03", "booster_wand", "booster_excalibur", "sword_apply", "ghost_apply",
      "7_boost_moove_click", "8_boost_moove_action", "5_Magi_ball_appear", "cake_throw", "IceCreamUsed",
      "ice_cream_super", "ice_cream_match"}},
};

const std::vector<const char*> MUSIC = {"music", "music_gameplay", "music_autogame", "music_moves_bought",
                                        "music_left_5moves"};

// Tunes: the jingles play a short run of notes instead of one sound.
bool isJingle(const std::string& id) {
  // Whole ids are compared, so "star" is a jingle while "star_received_1" gets a single effect.
  for (const char* j : {"win", "lose", "star", "start", "1_Out_of_moves", "17_life_loose", "18_Rate_up",
                        "20_Volshebno", "evil_actress", "cat_picture", "Jingle_evil_cat", "Jingle_evil_cat_part_2"})
    if (id == j) return true;
  return false;
}

// 32-bit FNV-1a. It is written out because std::hash may differ between libraries, which would
// change the sounds. Overflow wraps as the algorithm expects, and unsigned char keeps bytes above
// 127 from being sign-extended.
std::uint32_t hashOf(const std::string& text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// Equal temperament counted from A at 440 Hz: 12 gives 880, -12 gives 220.
double note(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

// A linear congruential generator modulo 2^32. The low 8 bits, which repeat soonest, are dropped;
// the other 24 are scaled to -1 up to just below 1.
struct Noise {
  std::uint32_t state;
  double next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
  }
};

// Adds a note to what the buffer already holds, growing it with silence if needed, so calls may
// overlap in time. The pitch glides linearly from "from" to "to". "level" scales the sum of the
// partials and is no limit on the peak.
void tone(std::vector<double>& out, double start, double length, double from, double to, double level,
          double decay, int partials) {
  const std::size_t first = static_cast<std::size_t>(start * RATE);
  const std::size_t count = static_cast<std::size_t>(length * RATE);
  if (out.size() < first + count) out.resize(first + count, 0.0);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double f = from + (to - from) * (t / length);
    // The phase is summed step by step because the frequency moves; taking sin(2 * PI * f * t)
    // with the current f would make a glide overshoot its end pitch.
    phase += 2 * PI * f / RATE;
    double v = 0;
    for (int p = 1; p <= partials; ++p) v += std::sin(phase * p) / p;
    // A 4 ms fade in and a 10 ms fade out bring both ends to about zero; a sudden jump there would
    // be heard as a click.
    const double attack = std::min(1.0, t / 0.004);
    const double release = std::min(1.0, (length - t) / 0.01);
    out[first + i] += v * level * attack * release * std::exp(-decay * t);
  }
}

// Mixes in noise from the start of the buffer. A one-pole low-pass moves "low" by the share
// "smooth" towards each new value: 1 leaves the noise as it is, smaller values make it duller. The
// same seed repeats the same noise.
void noiseBurst(std::vector<double>& out, double length, double level, double decay, std::uint32_t seed,
                double smooth) {
  Noise noise{seed};
  const std::size_t count = static_cast<std::size_t>(length * RATE);
  if (out.size() < count) out.resize(count, 0.0);
  double low = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / RATE;
    low += (noise.next() - low) * smooth;
    const double release = std::min(1.0, (length - t) / 0.01);
    out[i] += low * level * release * std::exp(-decay * t);
  }
}

std::vector<double> effect(const std::string& id) {
  const std::uint32_t h = hashOf(id);
  std::vector<double> out;
  if (isJingle(id)) {
    // Major for the good news, minor and falling for the bad.
    const bool sad = id == "lose" || id == "17_life_loose" || id == "1_Out_of_moves" || id.find("evil") != std::string::npos;
    // The cast comes before the subtraction, since h is unsigned and 0 - 3 would wrap. The root
    // lies from -3 to 3.
    const int root = static_cast<int>(h % 7) - 3;
    const std::vector<int> steps = sad ? std::vector<int>{7, 3, 0, -5} : std::vector<int>{0, 4, 7, 12};
    // 0.14 to 0.20 s. At 0.14 the notes start at 0, 0.14, 0.28 and 0.42 s; the last is held for
    // three beats and ends at 0.84 s.
    const double beat = 0.14 + (h >> 8) % 4 * 0.02;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const double f = note(root + steps[i]);
      tone(out, beat * i, i + 1 == steps.size() ? beat * 3 : beat * 1.2, f, f, 0.28, 3.0, 3);
    }
    return out;
  }
  // Semitones -5 to 18, about 330 to 1245 Hz.
  const double base = note(static_cast<int>(h % 24) - 5);
  switch ((h >> 5) % 5) {
    case 0:  // blip
      tone(out, 0, 0.09, base * 1.5, base, 0.5, 25, 2);
      break;
    case 1:  // chime
      tone(out, 0, 0.35, base, base, 0.35, 9, 1);
      tone(out, 0, 0.35, base * 2.01, base * 2.01, 0.15, 12, 1);
      break;
    case 2:  // burst
      noiseBurst(out, 0.22, 0.6, 18, h, 0.35);
      tone(out, 0, 0.12, base, base * 0.5, 0.3, 20, 1);
      break;
    case 3:  // rising sweep
      tone(out, 0, 0.25, base * 0.5, base * 2, 0.35, 6, 2);
      break;
    default:  // two-note
      tone(out, 0, 0.1, base, base, 0.35, 14, 2);
      // Starts 20 ms before the first note ends, about a fourth higher.
      tone(out, 0.08, 0.16, base * 1.335, base * 1.335, 0.35, 12, 2);
      break;
  }
  return out;
}

// A loop of a few bars: an arpeggio over a bass line, tempo and key from the id.
std::vector<double> track(const std::string& id) {
  const std::uint32_t h = hashOf(id);
  const int key = static_cast<int>(h % 5) - 9;
  // 96 to 135 beats a minute.
  const double beat = 60.0 / (96 + h % 40);
  // Semitones above the key, one chord a bar: first, sixth (minor), fourth and fifth degree.
  const int chords[4][3] = {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}};
  std::vector<double> out;
  for (int bar = 0; bar < 4; ++bar) {
    const auto& chord = chords[bar];
    const double start = bar * 4 * beat;
    tone(out, start, 4 * beat, note(key + chord[0] - 24), note(key + chord[0] - 24), 0.22, 0.6, 3);
    for (int n = 0; n < 8; ++n) {
      // Eight half-beat notes cycle through the three chord tones: 0, 1, 2, 0, then 1, 2, 0, 1 an
      // octave higher.
      const int pitch = key + chord[n % 3] + (n >= 4 ? 12 : 0);
      tone(out, start + n * beat / 2, beat / 2, note(pitch), note(pitch), 0.12, 4, 2);
    }
  }
  // Exactly four bars, so that the loop keeps time.
  out.resize(static_cast<std::size_t>(16 * beat * RATE), 0.0);
  return out;
}

// Writes the low byte first, as WAV requires, whatever the byte order of the machine.
void put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Writes a 44-byte header and the samples; the folder must exist already. The RIFF size leaves out
// its own first 8 bytes: 1984 samples make 3968 data bytes, a RIFF size of 4004 and a file of
// 4012.
bool writeWav(const std::filesystem::path& path, const std::vector<double>& samples) {
  std::ofstream out(path, std::ios::binary);
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, RATE);
  put32(out, RATE * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, bytes);
  for (double s : samples) {
    // Overlapping notes can add up to more than 1. Unclamped, 1.5 would become 49151, which does
    // not fit 16 signed bits; clamped it gives 32767.
    const double c = std::max(-1.0, std::min(1.0, s));
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767))));
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_sounds OUT PART\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::string list = "{\n";
  bool first = true;
  // The comma goes before every entry but the first, so the list never ends in one, which JSON
  // forbids. Ids are pasted in unescaped and must hold no quote or backslash.
  auto entry = [&](const std::string& text) {
    list += (first ? "" : ",\n") + text;
    first = false;
  };
  for (const Pack& pack : PACKS) {
    const std::string name = std::string(pack.id).substr(0, std::string(pack.id).rfind(".zip"));
    const std::filesystem::path folder = root / "Sounds" / name;
    std::filesystem::create_directories(folder);
    std::string files;
    for (const char* id : pack.sounds) {
      if (!writeWav(folder / (std::string(id) + ".wav"), effect(id))) {
        std::cerr << "make_sounds: cannot write " << (folder / id).string() << "\n";
        return 1;
      }
      files += std::string(files.empty() ? "" : ", ") + "\"" + id + ".mp3\": \"" + id + ".wav\"";
    }
    // make_resource_lists takes a missing version from a file at the library's path. The sounds
    // are stored elsewhere, under Sounds/, so the entry states a version itself.
    entry(std::string("  \"sound/") + pack.id + "\": {\"version\": \"1\", \"embed\": {\"resource_path\": \"Sounds/" + name +
          "/\", \"files\": {" + files + "}}}");
  }
  const std::filesystem::path music = root / "Sounds" / "music";
  std::filesystem::create_directories(music);
  for (const char* id : MUSIC) {
    if (!writeWav(music / (std::string(id) + ".wav"), track(id))) {
      std::cerr << "make_sounds: cannot write " << id << "\n";
      return 1;
    }
    // "type": "file" marks a single resource, so "resource_path" is the whole path here and not a
    // folder prefix as in the packs.
    entry(std::string("  \"sound/") + id + ".mp3\": {\"version\": \"1\", \"embed\": {\"type\": \"file\", " +
          "\"resource_path\": \"Sounds/music/" + id + ".wav\"}}");
  }
  list += "\n}\n";
  const std::filesystem::path part = argv[2];
  std::filesystem::create_directories(part.parent_path());
  std::ofstream(part, std::ios::binary) << list;
  std::cout << "make_sounds: " << PACKS.size() << " packs, " << MUSIC.size() << " tracks\n";
  return 0;
}
