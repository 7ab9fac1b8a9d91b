// make_resource_lists: writes the pack's resource lists from the parts the
// other generators leave.
//
//   make_resource_lists OUT_DIR [--part FILE]... [--file LIBRARY]...
//
// Every part FILE is one JSON object: library path ->
// {"version": text, "embed": <its member of "Embed/embed_resources">}. Both
// keys are optional: without "embed" the library has no built-in copy,
// without "version" its version is the CRC-32 of OUT_DIR/<library path>.
// --file LIBRARY adds a single built-in file: the pack's own
// OUT_DIR/<library path>, read as a built-in resource of the same name.
//
// Writes OUT_DIR/Embed/embed_resources (the built-in list),
// OUT_DIR/Embed/static_files (the versions of the built-in copies) and
// OUT_DIR/static_files.json (the resource server's manifest: every library
// that lies in OUT_DIR as a file; itself built in under its own name, with
// the CRC-32 of its text as version). Refuses, naming the library, one that two
// parts list, one whose built-in resources are missing or empty, a zip that
// does not open, and one that is neither built in nor a file of the pack.
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "foundation/misc/JsonCodec.h"
#include "host/system/BuiltinResources.h"
#include "vantrel/loader/EmbedAssetWrapper.h"
#include "vantrel/loader/ZipAssetWrapper.h"

#include "ToolFiles.h"

namespace fs = std::filesystem;
using foundation::Value;

namespace {

using content::readFile;
using content::writeFile;

constexpr const char* MANIFEST = "static_files.json";


std::string crcText(const std::string& bytes) {
  const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
  char text[9];
  std::snprintf(text, sizeof text, "%08lx", crc & 0xffffffffUL);
  return text;
}

// A library path stays inside the pack: relative, no empty, "." or ".."
// parts, and a name the cache can store.
bool safeLibrary(const std::string& library) {
  if (library.empty() || library.front() == '/' || library.find('\\') != std::string::npos ||
      library.find('\0') != std::string::npos)
    return false;
  std::size_t start = 0;
  while (start <= library.size()) {
    std::size_t end = library.find('/', start);
    if (end == std::string::npos) end = library.size();
    const std::string part = library.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

struct Library {
  std::string part;  // where it was listed
  Value embed;       // none: no built-in copy
  std::string version;
};

void checkBuiltIn(const std::string& library, const Value& embed) {
  const Value& type = embed["type"];
  if (type.isString() && type.asString() == "file") {
    const Value& name = embed["resource_path"];
    if (!name.isString()) throw std::runtime_error(library + ": a built-in file needs a \"resource_path\" text");
    const auto bytes = host::system::BuiltinResources::read(name.asString());
    if (!bytes || bytes->empty()) throw std::runtime_error(library + ": no built-in resource " + name.asString());
    return;
  }
  if (!embed["resource_path"].isString() || !embed["files"].isMap() || embed["files"].asMap().keys().empty())
    throw std::runtime_error(library + ": a built-in bundle needs a \"resource_path\" text and a \"files\" table");
  vantrel::loader::EmbedAssetWrapper wrapper(embed);
  for (const std::string& member : wrapper.getFileList()) {
    if (!embed["files"][member].isString()) throw std::runtime_error(library + ": member " + member + " names no resource");
    if (wrapper.getBytes(member).empty())
      throw std::runtime_error(library + ": no built-in resource " + embed["resource_path"].asString() +
                               embed["files"][member].asString() + " for " + member);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: make_resource_lists OUT_DIR [--part FILE]... [--file LIBRARY]...\n";
    return 2;
  }
  try {
    const fs::path out = argv[1];
    host::system::BuiltinResources::setFolder(out.string());
    std::map<std::string, Library> libraries;
    auto add = [&](const std::string& library, Library entry) {
      if (!safeLibrary(library)) throw std::runtime_error(entry.part + ": \"" + library + "\" is no library path");
      if (library == MANIFEST) throw std::runtime_error(entry.part + ": " + library + " is written here, not listed");
      const std::string part = entry.part;
      auto [at, fresh] = libraries.emplace(library, std::move(entry));
      if (!fresh) throw std::runtime_error(library + " is listed twice: in " + at->second.part + " and " + part);
    };

    std::vector<fs::path> parts;
    std::vector<std::string> files;
    for (int i = 2; i < argc; ++i) {
      const std::string flag = argv[i];
      if ((flag != "--file" && flag != "--part") || i + 1 >= argc) throw std::runtime_error("unknown argument " + flag);
      if (flag == "--part") parts.emplace_back(argv[++i]);
      else files.emplace_back(argv[++i]);
    }
    std::error_code error;
    for (const fs::path& part : parts) {
      const Value list = vantrel::misc::JsonCodec::jsonDecode(readFile(part));
      if (!list.isMap()) throw std::runtime_error(part.string() + ": not a JSON object");
      for (const std::string& library : list.asMap().keys()) {
        const Value& entry = list[library];
        if (!entry.isMap()) throw std::runtime_error(part.string() + ": " + library + " is not an object");
        Library l{part.filename().string(), Value(), ""};
        if (entry.has("embed")) {
          if (!entry["embed"].isMap()) throw std::runtime_error(part.string() + ": " + library + "'s \"embed\" is not an object");
          l.embed = entry["embed"];
        }
        if (entry.has("version")) {
          if (!entry["version"].isString() || entry["version"].asString().empty())
            throw std::runtime_error(part.string() + ": " + library + "'s \"version\" is not a text");
          l.version = entry["version"].asString();
        }
        add(library, std::move(l));
      }
    }
    for (const std::string& library : files) {
      add(library, Library{"--file", Value::map({{"type", Value("file")}, {"resource_path", Value(library)}}), ""});
    }

    Value embedList = Value::map(), embedVersions = Value::map(), manifest = Value::map();
    for (auto& [library, l] : libraries) {
      const fs::path file = out / library;
      const bool served = fs::is_regular_file(file, error);
      if (served && library.ends_with(".zip")) {
        vantrel::loader::ZipAssetWrapper zip(readFile(file));
        if (!zip.openError().empty() || zip.getFileList().empty())
          throw std::runtime_error(library + ": not a zip archive with members");
      }
      if (l.embed.isNone() && !served) throw std::runtime_error(library + " is neither built in nor a file of the pack");
      if (l.version.empty()) {
        if (!served) throw std::runtime_error(library + " has no version and no file to take one from");
        l.version = crcText(readFile(file));
      }
      if (!l.embed.isNone()) {
        checkBuiltIn(library, l.embed);
        embedList.set(library, l.embed);
        embedVersions.set(library, Value(l.version));
      }
      if (served) manifest.set(library, Value(l.version));
    }
    // The manifest itself ships built in, so that a start without the
    // network still has the version list; it does not list itself.
    const auto manifestText = vantrel::misc::JsonCodec::jsonEncode(manifest);
    if (!manifestText) throw std::runtime_error("cannot write static_files.json");
    writeFile(out / MANIFEST, *manifestText);
    embedList.set(MANIFEST, Value::map({{"type", Value("file")}, {"resource_path", Value(MANIFEST)}}));
    embedVersions.set(MANIFEST, Value(crcText(*manifestText)));
    for (const auto& [name, value] : {std::pair<const char*, const Value*>{"Embed/embed_resources", &embedList},
                                      {"Embed/static_files", &embedVersions}}) {
      const auto text = vantrel::misc::JsonCodec::jsonEncode(*value);
      if (!text) throw std::runtime_error(std::string("cannot write ") + name);
      writeFile(out / name, *text);
    }
    std::cout << "make_resource_lists: " << embedList.asMap().keys().size() << " built-in libraries, "
              << manifest.asMap().keys().size() << " files in the manifest\n";
  } catch (const std::exception& e) {
    std::cerr << "make_resource_lists: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
