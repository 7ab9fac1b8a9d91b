/*
 * Helpers shared by the loading items: one sorts a request into a content type, one shortens an
 * address for logs, and one writes to the host's log when a log hook is set, else to Cc.
 */
#include "vantrel/loader/nativeLoaders/ILoadingItem.h"

#include <algorithm>
#include <cctype>

#include "foundation/Cc.h"
#include "host/engine/Application.h"
#include "vantrel/loader/nativeLoaders/ResourceLoadParams.h"
#include "vantrel/net/RequestData.h"

namespace vantrel::loader::nativeLoaders {

std::string guessType(const net::RequestData& request) {
  if (request.libData && request.libData->type) return *request.libData->type;
  // The query goes first because it may hold dots: "pics/a.PNG?v=1.2" gives "PNG" and so "image",
  // where the whole text would give "2". An unknown or absent extension ends as "text".
  const std::string address = request.url.substr(0, request.url.find('?'));
  const auto dot = address.rfind('.');
  std::string extension = dot == std::string::npos ? std::string() : address.substr(dot + 1);
  // The unsigned char parameter matters: std::tolower() is undefined for negative values other
  // than EOF.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "jpg" || extension == "png") return "image";
  if (extension == "ogg" || extension == "mp3") return "sound";
  if (extension == "zip" || extension == "swf") return "binary";
  return "text";
}

std::string addressForLog(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

void hostLog(const std::string& text) {
  if (host::engine::Application::hooks().log)
    host::engine::Application::logMessage(text, false);
  else
    Cc::log(text);
}

}  // namespace vantrel::loader::nativeLoaders
