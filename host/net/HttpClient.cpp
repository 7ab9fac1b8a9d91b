/*
 * Fetches web addresses on one worker thread per request and publishes the result through an
 * atomic flag. HttpClient::send hands the request to a replacement transport if one is set, and
 * otherwise creates an HttpRequest, whose constructor starts run(). That method checks the
 * request, sets up libcurl, loops until the transfer ends or is cancelled, and hands the outcome
 * to finish(). Callers may read status, error, body and headers only after done() is true. The CA
 * path and the transport are shared by all requests and guarded by one mutex.
 */
#include "host/net/HttpClient.h"

#include <algorithm>
#include <cctype>

#include "host/net/CurlLibrary.h"

namespace host::net {

namespace {

// Guards both caPath() and transport(). It is not recursive, so code holding it must not call the
// HttpClient settings functions.
std::mutex& settingsMutex() {
  static std::mutex value;
  return value;
}

std::string& caPath() {
  static std::string value;
  return value;
}

HttpClient::Transport& transport() {
  static HttpClient::Transport value;
  return value;
}

// Called by curl once per header line. It has to return the full length even for lines it ignores,
// because any other count makes curl abort the transfer.
std::size_t collectHeader(char* data, std::size_t size, std::size_t count, void* user) {
  const std::size_t length = size * count;
  std::string line(data, length);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  auto& headers = *static_cast<std::vector<Header>*>(user);
  // A new status line (after a redirect or a 100) starts a new header set.
  if (line.rfind("HTTP/", 0) == 0) {
    headers.clear();
    return length;
  }
  const auto colon = line.find(':');
  // The blank line that ends a header block has no colon and is skipped here.
  if (colon == std::string::npos) return length;
  std::string value = line.substr(colon + 1);
  // Leading blanks are dropped: "Content-Type:  text/html" gives the name "Content-Type" and the
  // value "text/html". A value of blanks alone becomes empty, since substr must not be given npos.
  const auto first = value.find_first_not_of(" \t");
  value = first == std::string::npos ? std::string() : value.substr(first);
  headers.emplace_back(line.substr(0, colon), value);
  return length;
}

bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values, which a plain char can hold for bytes above
           // 127, hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

HttpRequest::HttpRequest(HttpRequestSpec spec) : _spec(std::move(spec)) {
  // Opens the library and starts it on the caller's thread, once.
  CurlLibrary::get();
  // Started in the body, after all members are initialised, because run() uses them at once.
  _worker = std::thread([this] { run(); });
}

// Starts no worker, so done() stays false until the derived class calls finish().
HttpRequest::HttpRequest(HttpRequestSpec spec, NoTransfer) : _spec(std::move(spec)) {}

// Cancels and then waits for the worker, which uses this object's members until run() returns.
HttpRequest::~HttpRequest() {
  wake();
  if (_worker.joinable()) _worker.join();
}

void HttpRequest::cancel() { wake(); }

// The flag is set before the wake-up, so a worker leaving its poll finds it. The mutex keeps run()
// from destroying the multi handle between the null check and the wake-up call. If no handle is
// published yet, the flag alone is enough, as the loop tests it before its first perform.
void HttpRequest::wake() {
  _cancelled.store(true, std::memory_order_release);
  // The worker may sit in a wait for the network: wake it so that it sees
  // the flag now rather than at its next timer.
  std::lock_guard<std::mutex> lock(_wakeMutex);
  if (_multi) CurlLibrary::get().multi_wakeup(static_cast<CURLM*>(_multi));
}

double HttpRequest::progress() const {
  const long long total = _total.load(std::memory_order_relaxed);
  const double received = static_cast<double>(_received.load(std::memory_order_relaxed));
  // No known length: 1 MiB received gives 1 / (1 + 1) = 0.5, and 3 MiB gives 0.75. With a length
  // of 200, 50 bytes give 0.25.
  if (total <= 0) return received / (received + 1024.0 * 1024.0);
  return std::min(1.0, received / static_cast<double>(total));
}

std::string HttpRequest::header(const std::string& name) const {
  std::string found;
  // Goes through the virtual accessor, so it also searches headers supplied by a derived class.
  // Later matches overwrite earlier ones.
  for (const auto& [key, value] : responseHeaders())
    if (sameName(key, name)) found = value;
  return found;
}

// The plain fields are written before the release store to _done. A reader that sees true through
// the acquire load in done() therefore sees them complete, without a lock; nothing may be written
// to them after the store.
void HttpRequest::finish(long status, std::string error, std::string body, std::vector<Header> headers) {
  _status = status;
  _error = std::move(error);
  _body = std::move(body);
  _responseHeaders = std::move(headers);
  _done.store(true, std::memory_order_release);
}

// Runs on the worker inside multi_perform. The counters are relaxed because they only feed
// progress() and guard no other data. A non-zero return makes curl abort the transfer.
int HttpRequest::onProgress(void* self, long long total, long long now, long long, long long) {
  auto* request = static_cast<HttpRequest*>(self);
  request->_total.store(total, std::memory_order_relaxed);
  request->_received.store(now, std::memory_order_relaxed);
  return request->_cancelled.load(std::memory_order_acquire) ? 1 : 0;
}

namespace {

// What onBody needs for one transfer. The pointers lead to run()'s local body and to the request's
// _tooLarge, and both outlive the transfer.
struct BodySink {
  std::string* body;
  std::uint64_t limit;
  bool* tooLarge;
};

}  // namespace

std::size_t HttpRequest::onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const std::size_t length = size * count;
  // An answer without a length is only judged as it arrives.
  if (sink->body->size() + length > sink->limit) {
    *sink->tooLarge = true;
    // A count below the chunk's length makes curl fail the transfer; run() then reads tooLarge to
    // give the real reason. With a limit of 10 and 8 bytes held, a chunk of 2 is taken and a chunk
    // of 3 refused.
    return 0;
  }
  sink->body->append(data, length);
  return length;
}

// The worker's whole life. Each return is preceded by finish(), since a caller polling done()
// would otherwise wait forever. Checks that need no network come first.
void HttpRequest::run() {
  if (!HttpClient::isWebAddress(_spec.url)) {
    finish(0, "Only http and https addresses are fetched", {}, {});
    return;
  }
  // A line break in a header would start a header (or a request) of its own.
  for (const auto& [name, value] : _spec.headers) {
    // A colon is refused in the name too, as it would end the name early and move the rest into
    // the value.
    if (name.empty() || name.find_first_of("\r\n:") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos) {
      finish(0, "Refused a request header with a line break or a bad name: " + name.substr(0, 64), {}, {});
      return;
    }
  }
  if (_spec.contentType.find_first_of("\r\n") != std::string::npos) {
    finish(0, "Refused a content type with a line break", {}, {});
    return;
  }
  const CurlLibrary& lib = CurlLibrary::get();
  if (!lib.ok()) {
    finish(0, lib.error(), {}, {});
    return;
  }
  CURL* curl = lib.easy_init();
  CURLM* multi = curl ? lib.multi_init() : nullptr;
  if (!curl || !multi) {
    // The multi handle may be what failed, so an easy handle that was created still has to be
    // released.
    if (curl) lib.easy_cleanup(curl);
    finish(0, "cannot start a transfer", {}, {});
    return;
  }
  // curl writes its error text here during the transfer, so the buffer must live until the easy
  // handle is cleaned up.
  char reason[CURL_ERROR_SIZE] = {0};
  std::string body;
  std::vector<Header> headers;
  BodySink sink{&body, _spec.maxBodyBytes, &_tooLarge};
  lib.easy_setopt(curl, CURLOPT_URL, _spec.url.c_str());
  lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  lib.easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  lib.easy_setopt(curl, CURLOPT_HEADERFUNCTION, collectHeader);
  lib.easy_setopt(curl, CURLOPT_HEADERDATA, &headers);
  lib.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  lib.easy_setopt(curl, CURLOPT_XFERINFODATA, this);
  // Progress reports are off by default; without this line curl would not call onProgress.
  lib.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  lib.easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
  // Keeps curl from using signals for time-outs, which do not suit a process with several threads.
  lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  lib.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  lib.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Servers move files; a move may lead only to another web address.
  lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  lib.easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
  lib.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Fails early when the server announces too large a length; onBody covers the answers that
  // announce none.
  lib.easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_spec.maxBodyBytes));
  const std::string ca = HttpClient::caFile();
  // Left unset when empty, so that curl keeps its default CA store.
  if (!ca.empty()) lib.easy_setopt(curl, CURLOPT_CAINFO, ca.c_str());
  if (_spec.timeoutSeconds > 0)
    lib.easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(_spec.timeoutSeconds * 1000));

  curl_slist* list = nullptr;
  for (const auto& [name, value] : _spec.headers) {
    // "Name:" with nothing after it would remove the header; "Name;" sends
    // it empty.
    list = lib.slist_append(list, (value.empty() ? name + ";" : name + ": " + value).c_str());
  }
  curl_mime* mime = nullptr;
  if (_spec.method == HttpRequestSpec::Method::Post) {
    if (!_spec.multipart.empty()) {
      mime = lib.mime_init(curl);
      for (const FormField& field : _spec.multipart) {
        curl_mimepart* part = lib.mime_addpart(mime);
        lib.mime_name(part, field.name.c_str());
        // The size is passed explicitly, so file bytes containing zeros are sent whole.
        lib.mime_data(part, field.value.data(), field.value.size());
        if (field.isFile) lib.mime_filename(part, field.fileName.c_str());
      }
      lib.easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    } else {
      lib.easy_setopt(curl, CURLOPT_POST, 1L);
      lib.easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_spec.body.size()));
      // curl does not copy these bytes. They stay valid because _spec belongs to the request,
      // which joins this thread before it goes.
      lib.easy_setopt(curl, CURLOPT_POSTFIELDS, _spec.body.data());
      if (!_spec.contentType.empty())
        list = lib.slist_append(list, ("Content-Type: " + _spec.contentType).c_str());
    }
  }
  // Set after the POST branch, because that branch may still add Content-Type to the list.
  if (list) lib.easy_setopt(curl, CURLOPT_HTTPHEADER, list);

  lib.multi_add_handle(multi, curl);
  {
    // From here wake() can interrupt the poll. The handle is published only once it is fully set
    // up.
    std::lock_guard<std::mutex> lock(_wakeMutex);
    _multi = multi;
  }
  CURLcode code = CURLE_OK;
  bool finished = false;
  while (!finished) {
    // Tested on every round, so a cancel that came before the handle was published is noticed too.
    if (_cancelled.load(std::memory_order_acquire)) {
      code = CURLE_ABORTED_BY_CALLBACK;
      break;
    }
    int running = 0;
    if (lib.multi_perform(multi, &running) != CURLM_OK) {
      code = CURLE_FAILED_INIT;
      break;
    }
    int queued = 0;
    while (CURLMsg* message = lib.multi_info_read(multi, &queued)) {
      if (message->msg == CURLMSG_DONE) {
        code = message->data.result;
        finished = true;
      }
    }
    // Nothing is running and no completion message came, so waiting longer could not finish the
    // loop.
    if (!finished && running == 0) {
      code = CURLE_FAILED_INIT;
      break;
    }
    // Sleeps until there is network activity, a wake-up or one second has passed. A wake-up sent
    // just before the call still makes it return at once.
    if (!finished) lib.multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  {
    // Must come before multi_cleanup: once this is null under the lock, wake() cannot touch the
    // dying handle.
    std::lock_guard<std::mutex> lock(_wakeMutex);
    _multi = nullptr;
  }

  long status = 0;
  std::string error;
  // A transfer that completed counts as a success even if a cancel came late. Cancellation is
  // tested before size, and both before curl's own text, since curl reports them only as a generic
  // abort or write error.
  if (code == CURLE_OK) {
    lib.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  } else if (_cancelled.load(std::memory_order_acquire)) {
    error = "The transfer was cancelled";
  } else if (_tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    error = "The answer is larger than " + std::to_string(_spec.maxBodyBytes) + " bytes";
  } else {
    error = reason[0] ? reason : lib.easy_strerror(code);
  }
  // The easy handle leaves the multi handle before either is destroyed. The header list and the
  // form are freed only now because the transfer reads them while it runs.
  lib.multi_remove_handle(multi, curl);
  lib.multi_cleanup(multi);
  lib.slist_free_all(list);
  lib.mime_free(mime);
  lib.easy_cleanup(curl);
  // A partial body is dropped on failure, while headers that did arrive are still passed on. The
  // status stays 0.
  if (!error.empty()) body.clear();
  finish(status, std::move(error), std::move(body), std::move(headers));
}

std::shared_ptr<HttpRequest> HttpClient::send(HttpRequestSpec spec) {
  Transport replacement;
  {
    std::lock_guard<std::mutex> lock(settingsMutex());
    // Copied so that the call below runs without the lock; a transport may then use the settings
    // functions itself.
    replacement = transport();
  }
  if (replacement) return replacement(std::move(spec));
  return std::make_shared<HttpRequest>(std::move(spec));
}

std::shared_ptr<HttpRequest> HttpClient::get(const std::string& url, double timeoutSeconds) {
  HttpRequestSpec spec;
  spec.url = url;
  spec.timeoutSeconds = timeoutSeconds;
  return send(std::move(spec));
}

std::string HttpClient::urlEncode(const std::vector<Header>& fields) {
  static const char* hex = "0123456789ABCDEF";
  auto encode = [](std::string& out, const std::string& text) {
    // Unsigned, so that the shift and mask give indexes from 0 to 15. For example, '/' is 0x2F and
    // becomes "%2F".
    for (unsigned char c : text) {
      if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
        out += static_cast<char>(c);
      } else {
        out += '%';
        out += hex[c >> 4];
        out += hex[c & 15];
      }
    }
  };
  std::string out;
  for (const auto& [name, value] : fields) {
    // Each field writes at least its '=', so a non-empty result means that a field came before.
    if (!out.empty()) out += '&';
    encode(out, name);
    out += '=';
    encode(out, value);
  }
  return out;
}

bool HttpClient::isWebAddress(const std::string& url) {
  auto starts = [&](const char* scheme) {
    const std::size_t n = std::char_traits<char>::length(scheme);
    return url.size() > n && std::equal(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(n), scheme,
                                        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  };
  return starts("http://") || starts("https://");
}

void HttpClient::setCaFile(std::string path) {
  std::lock_guard<std::mutex> lock(settingsMutex());
  caPath() = std::move(path);
}

std::string HttpClient::caFile() {
  std::lock_guard<std::mutex> lock(settingsMutex());
  return caPath();
}

void HttpClient::setTransport(Transport replacement) {
  std::lock_guard<std::mutex> lock(settingsMutex());
  transport() = std::move(replacement);
}

}  // namespace host::net
