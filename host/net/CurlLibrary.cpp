/*
 * Loads libcurl at run time and fills one function pointer for each call the HTTP code makes. The
 * constructor opens the file and looks up the symbols; get() does this once for the process and
 * then runs curl's global start. A failure in any of these stages leaves ok() false and a text in
 * error(), so callers check ok() before they use a pointer.
 */
#include "host/net/CurlLibrary.h"

#include <dlfcn.h>

namespace host::net {

namespace {

// Fn is deduced from the member, so the untyped symbol address is cast to exactly the prototype
// the member was declared with.
template <typename Fn>
bool bind(void* library, const char* name, Fn& fn, std::string& error, const char* file) {
  fn = reinterpret_cast<Fn>(dlsym(library, name));
  if (!fn) error = std::string(file) + " lacks " + name;
  return fn != nullptr;
}

}  // namespace

CurlLibrary::CurlLibrary(const char* file) {
  // Never closed: transfers' threads and curl's global state outlive any owner.
  void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* reason = dlerror();
    _error = std::string("cannot load ") + file + ": " + (reason ? reason : "unknown error");
    return;
  }
// The member's name also forms the symbol: easy_init looks up "curl_easy_init". The && chain stops
// at the first missing symbol, so error names that one and the later pointers stay null.
#define M3_CURL_BIND(member) bind(library, "curl_" #member, member, _error, file)
  _ok = M3_CURL_BIND(global_init) && M3_CURL_BIND(easy_init) && M3_CURL_BIND(easy_cleanup) &&
        M3_CURL_BIND(easy_setopt) && M3_CURL_BIND(easy_getinfo) && M3_CURL_BIND(easy_strerror) &&
        M3_CURL_BIND(multi_init) && M3_CURL_BIND(multi_cleanup) && M3_CURL_BIND(multi_add_handle) &&
        M3_CURL_BIND(multi_remove_handle) && M3_CURL_BIND(multi_perform) && M3_CURL_BIND(multi_info_read) &&
        M3_CURL_BIND(multi_poll) && M3_CURL_BIND(multi_wakeup) && M3_CURL_BIND(slist_append) &&
        M3_CURL_BIND(slist_free_all) && M3_CURL_BIND(mime_init) && M3_CURL_BIND(mime_free) &&
        M3_CURL_BIND(mime_addpart) && M3_CURL_BIND(mime_name) && M3_CURL_BIND(mime_data) &&
        M3_CURL_BIND(mime_filename);
#undef M3_CURL_BIND
}

const CurlLibrary& CurlLibrary::get() {
  static CurlLibrary library(FILE_NAME);
  // Once, before any transfer: not safe beside other threads' curl calls.
  static const bool started = [] {
    if (!library._ok) return false;
    // Reached only when every symbol was bound, so calling through the pointers, easy_strerror
    // included, is valid.
    const CURLcode code = library.global_init(CURL_GLOBAL_DEFAULT);
    if (code == CURLE_OK) return true;
    library._ok = false;
    library._error = std::string(FILE_NAME) + " did not start: " + library.easy_strerror(code);
    return false;
  }();
  (void)started;
  return library;
}

}  // namespace host::net
