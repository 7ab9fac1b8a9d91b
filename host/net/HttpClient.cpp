#include "host/net/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

namespace host::net {

namespace {

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

}  // namespace

HttpRequest::HttpRequest(std::string url, double timeoutSeconds) : _url(std::move(url)), _timeout(timeoutSeconds) {
  globalInit();
  _worker = std::thread([this] { run(); });
}

HttpRequest::~HttpRequest() {
  if (_worker.joinable()) _worker.join();
}

void HttpRequest::run() {
  CURL* curl = curl_easy_init();
  if (!curl) {
    _error = "cannot start a transfer";
    _done.store(true, std::memory_order_release);
    return;
  }
  char reason[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, _url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &_body);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(_timeout * 1000));
  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &_status);
  } else {
    _error = reason[0] ? reason : curl_easy_strerror(code);
  }
  curl_easy_cleanup(curl);
  _done.store(true, std::memory_order_release);
}

std::shared_ptr<HttpRequest> HttpClient::get(const std::string& url, double timeoutSeconds) {
  return std::make_shared<HttpRequest>(url, timeoutSeconds);
}

}  // namespace host::net
