// Writes the packaged copies of saved server replies: for every
// <command>.json in the source folder, <out>/Dynamic/commands/<command>.bytes
// holding the check value (MD5 of the salt and the JSON) and the JSON.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/misc/JsonCodec.h"
#include "foundation/misc/Md5Extension.h"

namespace fs = std::filesystem;

// Turns each saved reply into one file: a digest, then the JSON text it was taken from. The source
// folder is listed and sorted first, then each file is read, trimmed of trailing blanks and line
// ends, decoded, and written under its stem. The decoded value serves as a check only; the trimmed
// text itself is stored. The first bad file ends the run with 1, and outputs written before it
// stay.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_saved_replies SOURCE_DIR OUT_DIR SALT\n";
    return 2;
  }
  const fs::path source(argv[1]);
  const fs::path out = fs::path(argv[2]) / "Dynamic" / "commands";
  const std::string salt = argv[3];
  fs::create_directories(out);
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(source))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // directory_iterator gives no fixed order; sorting makes the run, and which bad file is reported
  // first, repeatable.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string json = buffer.str();
    while (!json.empty() && (json.back() == '\n' || json.back() == '\r' || json.back() == ' ')) json.pop_back();
    const foundation::Value value = vantrel::misc::JsonCodec::jsonDecode(json);
    if (!value.isMap() || !vantrel::misc::JsonCodec::lastDecodeSuccessful()) {
      std::cerr << file << ": not a JSON object\n";
      return 1;
    }
    const std::string command = file.stem().string();
    const fs::path target = out / (command + ".bytes");
    std::ofstream o(target, std::ios::binary | std::ios::trunc);
    // The digest covers exactly the bytes that follow it, so trimming has to come before this
    // line.
    o << vantrel::misc::Md5Extension::encode(salt + json) << json;
    if (!o) {
      std::cerr << target << ": cannot write\n";
      return 1;
    }
  }
  return 0;
}
