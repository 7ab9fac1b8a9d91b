#pragma once
#include <curl/curl.h>

#include <string>

namespace host::net {

// libcurl, opened on the first request rather than by the program loader:
// headless play sends none, and the library with its own dependencies (TLS,
// HTTP/2, IDN, Kerberos, LDAP, SSH, …) cost every start of m3 some 11 000
// symbol look-ups. Only the calls the HTTP client makes, with the library's
// own prototypes; the options and info calls go through without the
// headers' type-checking macros.
class CurlLibrary {
 public:
  static constexpr const char* FILE_NAME = "libcurl.so.4";
  // The one the client uses: opened, and curl_global_init called, on the
  // first call.
  static const CurlLibrary& get();
  // Opens `file` (tests name a missing or a wrong one).
  explicit CurlLibrary(const char* file);
  CurlLibrary(const CurlLibrary&) = delete;
  CurlLibrary& operator=(const CurlLibrary&) = delete;

  bool ok() const { return _ok; }
  // Why the library cannot be used: "cannot load libcurl.so.4: …" or
  // "libcurl.so.4 lacks curl_…"; empty when ok().
  const std::string& error() const { return _error; }

  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_poll) multi_poll = nullptr;
  decltype(&::curl_multi_wakeup) multi_wakeup = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
  decltype(&::curl_mime_init) mime_init = nullptr;
  decltype(&::curl_mime_free) mime_free = nullptr;
  decltype(&::curl_mime_addpart) mime_addpart = nullptr;
  decltype(&::curl_mime_name) mime_name = nullptr;
  decltype(&::curl_mime_data) mime_data = nullptr;
  decltype(&::curl_mime_filename) mime_filename = nullptr;

 private:
  bool _ok = false;
  std::string _error;
};

}  // namespace host::net
