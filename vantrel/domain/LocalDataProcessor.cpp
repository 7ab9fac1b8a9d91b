/*
 * Saves server replies as JSON with a salted MD5 and gives them back only when that value still
 * matches. A checked read tries the saved file, then its backup, then the packaged copy, and the
 * first one that verifies is decoded and returned. The force reads skip the check, and the file
 * work is left to LocalDataHelper.
 */
#include "vantrel/domain/LocalDataProcessor.h"

#include <exception>

#include "foundation/Cc.h"
#include "foundation/misc/JsonCodec.h"
#include "foundation/misc/Md5Extension.h"
#include "vantrel/domain/LocalDataHelper.h"

#ifndef M3_SAVED_REPLY_SALT
#error "M3_SAVED_REPLY_SALT must be set by the build"
#endif

namespace vantrel::domain {

// While false, checked reads give none, and updates and resetCache do nothing; the force reads
// ignore it.
bool LocalDataProcessor::enabled = false;

namespace {

// Decodes each sequence to its code point and tests the range as well as the byte pattern. The
// bytes C3 A9 give 3, then 3 * 64 + 41 = 233, which is valid.
bool validUtf8(const std::string& text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    int more = 0;
    std::uint32_t code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      more = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      more = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      more = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    // Refuses a sequence cut off by the end of the text, and keeps the loop below within bounds.
    if (i + static_cast<std::size_t>(more) >= n) return false;
    for (int k = 1; k <= more; ++k) {
      const unsigned char d = static_cast<unsigned char>(text[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      code = (code << 6) | (d & 0x3F);
    }
    // Refuses code points written longer than needed (C0 80 decodes to 0, which fits one byte),
    // surrogates, and values above 10FFFF.
    if ((more == 1 && code < 0x80) || (more == 2 && code < 0x800) || (more == 3 && code < 0x10000) ||
        code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return false;
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

bool verified(const LocalResponseData& data) {
  return validUtf8(data.json) && LocalDataProcessor::calcKey(data.json) == data.hash;
}

}  // namespace

const std::string& LocalDataProcessor::KEY() {
  static const std::string key = M3_SAVED_REPLY_SALT;
  return key;
}

foundation::Value LocalDataProcessor::jsonToDictionary(const std::string& json) {
  try {
    foundation::Value value = misc::JsonCodec::jsonDecode(json);
    // The success flag belongs to the latest decode, so it is read right after it. Arrays and
    // plain values count as failures too.
    if (value.isMap() && misc::JsonCodec::lastDecodeSuccessful()) return value;
  } catch (const std::exception&) {
  }
  return foundation::Value();
}

foundation::Value LocalDataProcessor::getSavedResponse(const std::string& commandName) {
  if (!enabled) return foundation::Value();
  const std::shared_ptr<LocalResponseData> saved = LocalDataHelper::readResponse(commandName, DOMAIN_COMMANDS, false);
  // Once verified, this file settles the answer: if its JSON is not an object the result is none,
  // and the backup is not tried.
  if (saved && verified(*saved)) return jsonToDictionary(saved->json);
  if (saved) Cc::log("LocalDataProcessor.getSavedResponse :: hash doesn't match " + commandName);
  // The previous generation, kept while a write replaces the file.
  if (const auto back = LocalDataHelper::readBackResponse(commandName, DOMAIN_COMMANDS)) {
    if (verified(*back)) return jsonToDictionary(back->json);
    Cc::log("LocalDataProcessor.getSavedResponse :: hash doesn't match " + commandName);
    return foundation::Value();
  }
  // The packaged copy serves only while nothing was ever saved.
  if (saved) return foundation::Value();
  const std::shared_ptr<LocalResponseData> embed = LocalDataHelper::readResponse(commandName, DOMAIN_COMMANDS, true);
  if (!embed) return foundation::Value();
  if (verified(*embed)) return jsonToDictionary(embed->json);
  Cc::log("LocalDataProcessor.getSavedResponse :: hash doesn't match " + commandName);
  return foundation::Value();
}

void LocalDataProcessor::updateSavedResponse(const std::string& commandName, const foundation::Value& response) {
  if (!enabled) return;
  const std::optional<std::string> json = misc::JsonCodec::jsonEncode(response);
  // A reply that can't be encoded leaves the saved file as it was.
  if (!json) return;
  LocalDataHelper::writeResponse(commandName, DOMAIN_COMMANDS, calcKey(*json), *json, false);
}

std::optional<std::string> LocalDataProcessor::forceGetRawResponce(const std::string& commandName, bool embed) {
  std::shared_ptr<LocalResponseData> data = LocalDataHelper::readResponse(commandName, DOMAIN_COMMANDS, embed);
  // The backup stands in only for a missing saved file; a damaged one is returned as it is.
  if (!data && !embed) data = LocalDataHelper::readBackResponse(commandName, DOMAIN_COMMANDS);
  if (!data) return std::nullopt;
  return data->json;
}

foundation::Value LocalDataProcessor::forceGetResponse(const std::string& commandName, bool embed) {
  const std::optional<std::string> json = forceGetRawResponce(commandName, embed);
  return json ? jsonToDictionary(*json) : foundation::Value();
}

// The salt goes before the data. Changing either the salt or this order makes every reply already
// stored fail its check.
std::string LocalDataProcessor::calcKey(const std::string& data) { return misc::Md5Extension::encode(KEY() + data); }

void LocalDataProcessor::resetCache() {
  if (enabled) LocalDataHelper::resetCache();
}

}  // namespace vantrel::domain
