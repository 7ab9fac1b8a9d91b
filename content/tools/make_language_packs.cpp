// Writes the language archives: for every <code>.json in the source folder,
// <out>/locale/<code>.zip holding the entry <code>.json. Every file must
// parse as a language file and hold the same text ids as "en", so that no
// language misses a text a screen asks for.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "vantrel/location/LevelBundleWriter.h"
#include "vantrel/resources/Language.h"

namespace fs = std::filesystem;
using vantrel::resources::Language;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_language_packs SOURCE_DIR OUT_DIR\n";
    return 2;
  }
  const fs::path out = fs::path(argv[2]) / "locale";
  fs::create_directories(out);
  std::map<std::string, std::string> texts;  // code -> file text, in code order
  for (const auto& entry : fs::directory_iterator(argv[1])) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    texts[entry.path().stem().string()] = all.str();
  }
  std::map<std::string, Language> languages;
  for (const auto& [code, text] : texts) {
    try {
      languages.emplace(code, Language::encode(text));
    } catch (const std::exception& e) {
      std::cerr << code << ".json: " << e.what() << "\n";
      return 1;
    }
  }
  auto en = languages.find("en");
  if (en == languages.end()) {
    std::cerr << "no en.json\n";
    return 1;
  }
  int missing = 0;
  for (const auto& [code, language] : languages) {
    for (const auto& [id, text] : en->second.dict())
      if (!language.dict().count(id)) std::cerr << code << ".json misses " << id << "\n", ++missing;
    for (const auto& [id, text] : language.dict())
      if (!en->second.dict().count(id)) std::cerr << code << ".json has " << id << ", which en.json lacks\n", ++missing;
  }
  if (missing) return 1;
  for (const auto& [code, text] : texts) {
    vantrel::location::LevelBundleWriter zip("");
    zip.addEntry(code + ".json", text);
    if (!zip.save((out / (code + ".zip")).string())) {
      std::cerr << "cannot write " << (out / (code + ".zip")) << "\n";
      return 1;
    }
  }
  return 0;
}
