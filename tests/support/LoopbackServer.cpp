/*
 * Runs an httplib server on its own threads and, for plain HTTP, puts a byte relay in front of it,
 * since httplib keeps headers by name and the relay can note them in arrival order. Clients then
 * connect to the relay's port, while HTTPS clients reach httplib directly. serve() records each
 * request, looks up its handler under the mutex and calls it after unlocking. One condition
 * variable serves all waits: for requests, for the gate and for the stop. A watchdog thread calls
 * stop() when the lifetime ends, and the destructor joins every thread before it closes the
 * descriptors they use.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace testsupport {

namespace {

// The sizes are compared first because std::equal reads as many characters of b as a has.
bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Tells which port the system picked, after a bind to port 0 or a connect; 0 on failure.
int localPort(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
  return ntohs(address.sin_port);
}

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// The header lines of a request head ("\r\n\r\n" included), request line
// left out.
std::vector<std::pair<std::string, std::string>> headerLines(const std::string& head) {
  // For "GET / HTTP/1.1", "Host: a", "X-B:  c" and the blank line this gives ("Host", "a") and
  // ("X-B", "c"). The blank line shows as a line end found right at `from`, which ends the loop.
  std::vector<std::pair<std::string, std::string>> out;
  std::size_t at = head.find("\r\n");
  while (at != std::string::npos) {
    const std::size_t from = at + 2;
    at = head.find("\r\n", from);
    if (at == std::string::npos || at == from) break;
    const std::string line = head.substr(from, at - from);
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string value = line.substr(colon + 1);
    // A value of blanks alone finds no other character, so the count is held to its length and the
    // value becomes empty.
    value.erase(0, std::min(value.find_first_not_of(" \t"), value.size()));
    out.emplace_back(line.substr(0, colon), value);
  }
  return out;
}

// A proxy named by the environment must not carry loopback requests; set
// before the program starts any thread.
const bool kNoProxy = [] {
  ::setenv("no_proxy", "127.0.0.1,localhost", 1);
  ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
  return true;
}();

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

}  // namespace

// Returns an empty string for a missing header as well as for an empty one; hasHeader() tells them
// apart.
std::string SeenRequest::header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (sameName(key, name)) return value;
  return {};
}

bool SeenRequest::hasHeader(const std::string& name) const {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return sameName(h.first, name); });
}

// The pointer leads into this object's `fields`. requests() returns copies, so keep the copy alive
// while using it.
const SeenField* SeenRequest::field(const std::string& name) const {
  for (const SeenField& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

// A certificate authority made for this run and a certificate for
// 127.0.0.1 signed by it; both expire within the hour.
struct LoopbackServer::Certificates {
  // Owned here and freed in the destructor; the server's certificate and key are also handed to
  // httplib's SSLServer.
  EVP_PKEY* caKey = nullptr;
  X509* ca = nullptr;
  EVP_PKEY* serverKey = nullptr;
  X509* server = nullptr;

  Certificates() {
    caKey = EVP_EC_gen("P-256");
    serverKey = EVP_EC_gen("P-256");
    check(caKey && serverKey, "no key");
    // Without an issuer the certificate names itself as issuer and is signed with its own key. It
    // has to exist before the server's, which takes its issuer name and key identifier from it.
    ca = make(caKey, "m3 test authority", nullptr, caKey,
              {{NID_basic_constraints, "critical,CA:TRUE"}, {NID_key_usage, "critical,keyCertSign,cRLSign"},
               {NID_subject_key_identifier, "hash"}});
    // Clients check a numeric host against the IP entry of the alternative names, so the common
    // name alone would not do.
    server = make(serverKey, "127.0.0.1", ca, caKey,
                  {{NID_basic_constraints, "critical,CA:FALSE"},
                   {NID_key_usage, "critical,digitalSignature"},
                   {NID_ext_key_usage, "serverAuth"},
                   {NID_subject_alt_name, "IP:127.0.0.1"},
                   {NID_authority_key_identifier, "keyid"}});
  }
  ~Certificates() {
    X509_free(server);
    X509_free(ca);
    EVP_PKEY_free(serverKey);
    EVP_PKEY_free(caKey);
  }

  // Puts the public half of `key` in the certificate and signs with `issuerKey`. The caller owns
  // the result.
  static X509* make(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                    std::vector<std::pair<int, const char*>> extensions) {
    static long serial = 1;
    X509* cert = X509_new();
    check(cert != nullptr, "no certificate");
    // The field counts from zero: 2 means version 3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    // Starting a minute in the past keeps a small clock difference from making the certificate not
    // yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                               0);
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // "hash" is computed from the subject's public key and "keyid" is read from the issuer, so the
    // key must be set before the extensions are made.
    X509V3_set_ctx(&ctx, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
    for (const auto& [nid, value] : extensions) {
      X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
      check(ext != nullptr, "bad extension");
      // Adds a copy at the end of the list, so the extension itself is freed right after.
      X509_add_ext(cert, ext, -1);
      X509_EXTENSION_free(ext);
    }
    // Comes last because the signature covers every field and extension set above.
    check(X509_sign(cert, issuerKey, EVP_sha256()) > 0, "cannot sign");
    return cert;
  }
};

LoopbackServer::LoopbackServer(Scheme scheme, std::chrono::milliseconds lifetime) : _scheme(scheme) {
  if (scheme == Scheme::Https) {
    _certificates = std::make_unique<Certificates>();
    char folder[] = "/tmp/m3-loopback-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, hence a local array and not a string
    // literal.
    check(mkdtemp(folder) != nullptr, "no temporary folder");
    _folder = folder;
    _caFile = _folder + "/ca.pem";
    std::FILE* f = std::fopen(_caFile.c_str(), "w");
    check(f != nullptr, "cannot write the authority");
    // Writes the authority's certificate without its key; this is the file caFile() gives clients
    // to trust.
    PEM_write_X509(f, _certificates->ca);
    std::fclose(f);
    _server = std::make_unique<httplib::SSLServer>(_certificates->server, _certificates->serverKey);
  } else {
    _server = std::make_unique<httplib::Server>();
  }
  if (!_server->is_valid()) throw std::runtime_error("loopback server: cannot start");
  // Enough workers for the replies a test holds back and a few more.
  _server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  // One request per connection: the relay reads one request head each.
  _server->set_keep_alive_max_count(1);
  _server->set_read_timeout(std::chrono::seconds(5));
  _server->set_write_timeout(std::chrono::seconds(5));
  auto dispatch = [this](const httplib::Request& request, httplib::Response& response) { serve(request, response); };
  _server->Get(".*", dispatch);
  // Bodies are read here rather than by the library, which refuses
  // url-encoded forms over 8 KB; the game server takes large uploads.
  _server->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& reader) {
    httplib::Request whole = request;
    if (request.is_multipart_form_data()) {
      httplib::MultipartFormDataItems parts;
      // The first callback opens a part and the second adds data to the newest one, as a large
      // part can come in several pieces.
      reader(
          [&parts](const httplib::MultipartFormData& part) {
            parts.push_back(part);
            return true;
          },
          [&parts](const char* data, std::size_t size) {
            if (!parts.empty()) parts.back().content.append(data, size);
            return true;
          });
      // The map's pair builds its key before its value, so the name is copied before the part is
      // moved away.
      for (auto& part : parts) whole.files.emplace(part.name, std::move(part));
    } else {
      reader([&whole](const char* data, std::size_t size) {
        whole.body.append(data, size);
        return true;
      });
    }
    serve(whole, response);
  });
  _server->Put(".*", dispatch);
  _server->Delete(".*", dispatch);
  _innerPort = _server->bind_to_any_port("127.0.0.1");
  if (_innerPort <= 0) throw std::runtime_error("loopback server: cannot bind");
  _listen = std::thread([this] { _server->listen_after_bind(); });
  // Waits up to about five seconds, in steps of 1 ms, for the accept loop to run.
  for (int k = 0; k < 5000 && !_server->is_running(); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  _publicPort = _innerPort;
  if (scheme == Scheme::Http) {
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(0);
    if (_listener < 0 || ::pipe2(_wake, O_CLOEXEC) != 0 || ::bind(_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listener, 64) != 0) {
      // A constructor that throws gets no destructor call, and destroying a joinable thread ends
      // the program, so the listening thread is stopped and joined here.
      stop();
      _listen.join();
      throw std::runtime_error("loopback server: cannot bind the relay");
    }
    _publicPort = localPort(_listener);
    _relay = std::thread([this] { relayLoop(); });
  }

  _watchdog = std::thread([this, lifetime] {
    std::unique_lock<std::mutex> lock(_mutex);
    const bool stopped = _changed.wait_for(lock, lifetime, [this] { return _stopping.load(); });
    // stop() takes the same mutex, which cannot be locked twice by one thread.
    lock.unlock();
    if (!stopped) {
      std::fprintf(stderr, "loopback server: lifetime over, stopping\n");
      stop();
    }
  });
}

// The relay thread is joined before the connections are walked, since it adds to that list. The
// descriptors are closed last: a closed number can be reused while a thread still polls it.
LoopbackServer::~LoopbackServer() {
  stop();
  if (_watchdog.joinable()) _watchdog.join();
  if (_relay.joinable()) _relay.join();
  for (std::thread& t : _connections)
    if (t.joinable()) t.join();
  if (_listen.joinable()) _listen.join();
  if (_listener >= 0) ::close(_listener);
  for (int fd : _wake)
    if (fd >= 0) ::close(fd);
  if (!_folder.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
  }
}

void LoopbackServer::stop() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // The flag changes under the mutex so that a waiter between its test and its sleep cannot miss
    // the notification. Later callers return at once, perhaps before the first has finished.
    if (_stopping.exchange(true)) return;
  }
  _changed.notify_all();
  if (_wake[1] >= 0) {
    // Nobody reads this byte, so the pipe stays readable and wakes the accept loop and every open
    // connection, not just one of them. An HTTPS server has no pipe.
    [[maybe_unused]] const ssize_t ignored = ::write(_wake[1], "x", 1);
  }
  _server->stop();
}

void LoopbackServer::on(const std::string& path, Handler handler) {
  std::lock_guard<std::mutex> lock(_mutex);
  _handlers[path] = std::move(handler);
}

void LoopbackServer::onMatch(const std::string& pattern, MatchHandler handler) {
  // Compiled before locking; a malformed pattern throws std::regex_error and leaves the list as it
  // was.
  std::regex compiled(pattern);
  std::lock_guard<std::mutex> lock(_mutex);
  _patterns.emplace_back(std::move(compiled), std::move(handler));
}

void LoopbackServer::hold() {
  std::unique_lock<std::mutex> lock(_mutex);
  ++_held;
  _changed.notify_all();
  // The wait gives up the mutex, so other requests go on. Each held reply still occupies a worker:
  // with 16 held, a 17th request is neither recorded nor answered until one is free.
  _changed.wait(lock, [this] { return _released || _stopping.load(); });
  --_held;
}

void LoopbackServer::release() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _released = true;
  }
  _changed.notify_all();
}

int LoopbackServer::held() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _held;
}

std::string LoopbackServer::url(const std::string& path) const {
  return std::string(_scheme == Scheme::Https ? "https" : "http") + "://127.0.0.1:" + std::to_string(_publicPort) +
         path;
}

std::vector<SeenRequest> LoopbackServer::requests() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _seen;
}

// Requests count as soon as serve() records them, so this can return true while a reply is still
// being made. A stop does not cut the wait short.
bool LoopbackServer::waitForRequests(std::size_t count, std::chrono::milliseconds most) const {
  std::unique_lock<std::mutex> lock(_mutex);
  return _changed.wait_for(lock, most, [&] { return _seen.size() >= count; });
}

bool LoopbackServer::waitUntilStopping(std::chrono::milliseconds most) const {
  std::unique_lock<std::mutex> lock(_mutex);
  return _changed.wait_for(lock, most, [this] { return _stopping.load(); });
}

void LoopbackServer::serve(const httplib::Request& request, httplib::Response& response) {
  SeenRequest seen;
  seen.method = request.method;
  seen.path = request.path;
  seen.target = request.target;
  seen.body = request.body;
  for (const auto& [name, part] : request.files)
    seen.fields.push_back({part.name, part.filename, part.content, part.content_type});
  Handler handler;
  MatchHandler matchHandler;
  std::smatch match;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // The relay stored the header lines under its own port, which is the remote port seen here.
    // The entry is erased once used, as a later connection may get the same port. HTTPS finds none
    // and takes httplib's headers.
    const auto raw = _rawHeads.find(request.remote_port);
    if (raw != _rawHeads.end()) {
      seen.headers = raw->second;
      _rawHeads.erase(raw);
    } else {
      seen.headers.assign(request.headers.begin(), request.headers.end());
    }
    _seen.push_back(std::move(seen));
    const auto found = _handlers.find(request.path);
    if (found != _handlers.end()) {
      handler = found->second;
    } else {
      // The match keeps iterators into request.path, which outlives the handler call; matching a
      // temporary string would leave them dangling.
      for (const auto& [pattern, candidate] : _patterns)
        if (std::regex_match(request.path, match, pattern)) {
          matchHandler = candidate;
          break;
        }
    }
  }
  _changed.notify_all();
  // Called on a copy and without the mutex, because handlers may call hold() or
  // waitUntilStopping(), which lock it.
  if (handler) {
    handler(request, response);
  } else if (matchHandler) {
    matchHandler(request, response, match);
  } else {
    response.status = 404;
    response.set_content("no handler for " + request.path, "text/plain");
  }
}

void LoopbackServer::relayLoop() {
  while (!_stopping.load()) {
    pollfd p[2] = {{_listener, POLLIN, 0}, {_wake[0], POLLIN, 0}};
    // After a wake-up the loop condition sees _stopping, which was set before the byte was
    // written. The 100 ms limit has it checked regularly anyway.
    if (::poll(p, 2, 100) <= 0 || p[1].revents) continue;
    const int client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    std::lock_guard<std::mutex> lock(_mutex);
    // Finished threads stay in the list until the destructor joins them.
    _connections.emplace_back([this, client] { relay(client); });
  }
}

// Passes one connection's bytes both ways, noting the request head's
// header lines before the server can read them.
void LoopbackServer::relay(int client) {
  const int upstream = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = loopback(_innerPort);
  if (upstream < 0 || ::connect(upstream, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (upstream >= 0) ::close(upstream);
    ::close(client);
    return;
  }
  const int key = localPort(upstream);
  std::string head;
  bool headDone = false;
  bool clientOpen = true;
  bool upstreamOpen = true;
  char buffer[16384];
  while (!_stopping.load() && (clientOpen || upstreamOpen)) {
    // poll skips negative descriptors, so a side that has closed does not keep reporting itself
    // readable and spin the loop.
    pollfd fds[3] = {
        {clientOpen ? client : -1, POLLIN, 0}, {upstreamOpen ? upstream : -1, POLLIN, 0}, {_wake[0], POLLIN, 0}};
    if (::poll(fds, 3, 100) <= 0 || fds[2].revents) continue;
    if (fds[0].revents) {
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) {
        // The client may be done sending yet still await its reply, so only the sending direction
        // towards the server is shut.
        clientOpen = false;
        ::shutdown(upstream, SHUT_WR);
      } else {
        if (!headDone) {
          head.append(buffer, static_cast<std::size_t>(n));
          // Searches all the text gathered so far, since the blank line may be split between two
          // reads.
          if (head.find("\r\n\r\n") != std::string::npos) {
            headDone = true;
            std::lock_guard<std::mutex> lock(_mutex);
            _rawHeads[key] = headerLines(head.substr(0, head.find("\r\n\r\n") + 4));
          }
        }
        // With MSG_NOSIGNAL a peer that has gone gives an error here instead of a SIGPIPE that
        // would end the test program.
        if (::send(upstream, buffer, static_cast<std::size_t>(n), MSG_NOSIGNAL) != n) break;
      }
    }
    if (fds[1].revents) {
      const ssize_t n = ::recv(upstream, buffer, sizeof buffer, 0);
      if (n <= 0) {
        upstreamOpen = false;
        ::shutdown(client, SHUT_WR);
        // The server has answered and closed: the client's side is done too.
        break;
      }
      if (::send(client, buffer, static_cast<std::size_t>(n), MSG_NOSIGNAL) != n) break;
    }
  }
  ::close(upstream);
  ::close(client);
}

}  // namespace testsupport
