/*
 * Plays the game's back end for tests: a LoopbackServer hands requests below /m3api/ to handle(),
 * which parses a POST, checks its signature, records it and answers from the queued replies or,
 * when none is queued, through `rules`. Handlers run on the server's worker threads, so one mutex
 * guards the queue, the record and the request budget. The public fields `rules`, `files` and
 * `serverTime` are read without that mutex and must be set before requests arrive. A failed
 * signature is recorded for the test and, unless a scripted reply takes over, answered with an
 * error.
 */
#include "support/GameTestServer.h"

#include <algorithm>
#include <cctype>

#include "foundation/misc/JsonCodec.h"
#include "foundation/misc/Md5Extension.h"
#include "vantrel/net/SignatureUtil.h"

namespace testsupport {

namespace {
using foundation::Value;

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Splits at "&" and the first "=" before decoding, so an encoded "%26" or "%3D" stays inside its
// value. "a=1&b&=x" gives a="1" and b="", and drops the pair without a key; a repeated key keeps
// its last value.
std::map<std::string, std::string> parseForm(const std::string& body) {
  std::map<std::string, std::string> fields;
  std::size_t at = 0;
  while (at <= body.size() && !body.empty()) {
    std::size_t end = body.find('&', at);
    if (end == std::string::npos) end = body.size();
    const std::string pair = body.substr(at, end - at);
    const std::size_t eq = pair.find('=');
    const std::string key = httplib::detail::decode_url(pair.substr(0, eq), true);
    const std::string value = eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true);
    if (!key.empty()) fields[key] = value;
    at = end + 1;
  }
  return fields;
}
// Calls that sign some of their own values, in signing order: the server
// checks them inside a batch as well as alone.
const std::map<std::string, std::vector<std::string>>& signedValues() {
  static const std::map<std::string, std::vector<std::string>> table{
      {"level.end", {"lv", "scores", "star", "completed"}},
      {"mail.sendGift", {"gift", "count", "time", "network", "friend"}},
      {"mail.sendRequest", {"gift", "time", "network", "friend"}},
      {"friends.createInvite", {"booster", "time", "network", "friend"}},
      {"billing.buyItem", {"item", "place", "goal", "level", "attempt", "time"}},
  };
  return table;
}

// Joins the values in the listed order with no separator: lv=3, scores=1200, star=2, completed=1
// are signed as "3120021" plus the salt. Reordering a list in signedValues() therefore changes the
// expected signature.
bool valuesSignatureOk(const std::vector<std::string>& keys, const Value& params, const std::string& salt) {
  std::string text;
  for (const auto& key : keys) text += params[key].toString();
  return params["sig"].isString() && params["sig"].asString() == GameTestServer::md5(text + salt);
}

bool isReceiptCheck(const std::string& path, const std::string& call) {
  // The suffix has 15 characters; asking for more than that demands a name before the dot and
  // keeps size() - 15 from wrapping.
  return path.find("/billing/") != std::string::npos && call.size() > 15 &&
         call.compare(call.size() - 15, 15, ".verifyPurchase") == 0;
}
}  // namespace

std::string GameTestServer::md5(const std::string& text) { return vantrel::misc::Md5Extension::encode(text); }

std::string GameTestServer::sortedKeySignature(const std::map<std::string, std::string>& fields, const std::string& salt) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : fields)
    if (key != "sig") keys.push_back(key);
  // Keys sort without letter case, so "A" and "b" sign as the value of A, then that of b. Keys
  // that differ in case alone keep the map's byte order, thanks to the stable sort.
  std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
  std::string text;
  for (const auto& key : keys) text += fields.at(key);
  return md5(text + salt);
}

GameTestServer::GameTestServer(std::chrono::seconds lifetime, int maxRequests)
    : _budget(maxRequests), _http(LoopbackServer::Scheme::Http, lifetime) {
  // The server already runs at this point, but no client can know its address until `port` is set
  // below.
  _http.onMatch(R"(/m3api/.*)", [this](const httplib::Request& request, httplib::Response& response, const std::smatch&) {
    handle(request, response);
  });
  port = _http.port();
}

GameTestServer::~GameTestServer() = default;

void GameTestServer::script(Reply reply) {
  std::lock_guard<std::mutex> lock(_mutex);
  _script.push_back(std::move(reply));
}

std::vector<GameTestServer::Received> GameTestServer::received() {
  std::lock_guard<std::mutex> lock(_mutex);
  return _received;
}

std::size_t GameTestServer::count() {
  std::lock_guard<std::mutex> lock(_mutex);
  return _received.size();
}

void GameTestServer::release() { _http.release(); }

// Counts every POST since construction, those beyond the budget included; handle() wakes the wait
// each time it records one.
bool GameTestServer::waitFor(std::size_t n, std::chrono::milliseconds wait) {
  std::unique_lock<std::mutex> lock(_mutex);
  return _changed.wait_for(lock, wait, [&] { return _received.size() >= n; });
}

// With no `rules`, or a none value from them, the call succeeds with an empty response. A map also
// gets serverTime unless the rule set its own.
Value GameTestServer::answerCall(const std::string& call, const Value& params) {
  Value reply = rules ? rules(call, params) : Value();
  if (reply.isNone()) reply = Value::map({{"response", Value::map()}});
  if (reply.isMap() && !reply.has("serverTime")) reply.set("serverTime", serverTime);
  return reply;
}

void GameTestServer::handle(const httplib::Request& request, httplib::Response& response) {
  if (request.method != "POST") {
    // GET requests are answered before anything is recorded, so they use up neither the budget nor
    // a scripted reply.
    if (request.method == "GET" && request.path.ends_with("/ping")) {
      response.set_content("ok", "text/plain");
      return;
    }
    if (auto file = files.find(request.path); request.method == "GET" && file != files.end()) {
      response.set_content(file->second, "application/octet-stream");
      return;
    }
    response.status = 404;
    return;
  }
  Received got;
  got.path = request.path;
  got.call = request.path.substr(request.path.rfind('/') + 1);
  for (const auto& [key, value] : request.headers) got.headers[key] = value;
  // The query as sent in the address (the form may hold the same keys).
  const std::size_t q = request.target.find('?');
  if (q != std::string::npos) got.query = parseForm(request.target.substr(q + 1));
  got.multipart = request.is_multipart_form_data();
  if (got.multipart) {
    for (const auto& [key, file] : request.files) got.form[key] = file.content;
  } else {
    got.form = parseForm(request.body);
  }
  const std::string salt = vantrel::net::SignatureUtil::salt();
  // An absent token (no "token" in the query) is signed as "null".
  const std::string tokenText = got.query.count("token") ? got.form["token"] : "null";
  if (got.call == "commands") {
    got.signatureChecked = true;
    // The signature covers the commands text as received, before decoding, so even a change of
    // spacing inside the JSON matters.
    got.signatureOk = got.form.count("sig") && got.form["sig"] == md5(tokenText + got.form["commands"] + salt);
    got.commands = vantrel::misc::JsonCodec::jsonDecode(got.form["commands"]);
    for (const Value& entry : got.commands.isArray() ? got.commands.asArray() : foundation::ValueArray{}) {
      const auto keys = signedValues().find(entry["command"].toString());
      // A command that signs no values of its own is covered by the batch signature alone.
      if (keys == signedValues().end()) continue;
      got.signedCalls.push_back(keys->first);
      // Can only turn the result to false, so a good entry does not hide a bad batch signature or
      // an earlier bad entry.
      if (!valuesSignatureOk(keys->second, entry, salt)) got.signatureOk = false;
    }
  } else if (isReceiptCheck(got.path, got.call)) {
    // The store receipt check signs token, product and receipt only.
    got.signatureChecked = true;
    got.signedCalls.push_back(got.call);
    got.signatureOk = got.form.count("sig") &&
                      got.form["sig"] == md5(tokenText + got.form["item"] + got.form["receipt"] + salt);
  } else if (signedValues().count(got.call)) {
    got.signatureChecked = true;
    got.signedCalls.push_back(got.call);
    Value params = Value::map();
    for (const auto& [key, value] : got.form) params.set(key, value);
    got.signatureOk = valuesSignatureOk(signedValues().at(got.call), params, salt);
  } else if (got.form.count("sig")) {
    got.signatureChecked = true;
    std::map<std::string, std::string> fields = got.form;
    if (!got.query.count("token")) fields["token"] = "null";
    got.signatureOk = got.form["sig"] == sortedKeySignature(fields, salt);
  }

  Reply reply;
  bool fromScript = false;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // The old value is compared: a budget of 2 lets two requests through and refuses the third
    // with 503. The refused one is still recorded, but leaves the script queue untouched.
    const bool spent = _budget-- <= 0;
    _received.push_back(got);
    _changed.notify_all();
    if (spent) {
      response.status = 503;
      return;
    }
    if (!_script.empty()) {
      reply = _script.front();
      _script.pop_front();
      fromScript = true;
    }
  }
  // Runs after the lock is gone, because hold() blocks until release() or the server's stop, and
  // other requests need the mutex meanwhile.
  if (reply.fault == Fault::Stall) {
    _http.hold();
    response.status = 200;
    response.set_content(reply.body.empty() ? std::string(R"({"response":{}})") : reply.body, "application/json");
    return;
  }
  switch (reply.fault) {
    case Fault::HttpError: response.status = reply.status; return;
    case Fault::EmptyBody: response.status = 200; return;
    case Fault::NotJson: response.set_content("<html>busy</html>", "text/html"); return;
    case Fault::Drop:
      // Announces 1000 bytes but fails at the first call for data, so the client sees a reply cut
      // off after its headers.
      response.set_content_provider(1000, "application/json",
                                    [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
      return;
    default: break;
  }
  // A scripted body goes out even when the signature failed; the test then learns of it from
  // received(). A scripted reply with neither fault nor body falls through to the rules.
  if (fromScript && !reply.body.empty()) {
    response.set_content(reply.body, "application/json");
    return;
  }
  Value body;
  if (!got.signatureOk) {
    body = Value::map({{"error", Value::map({{"code", 405}, {"message", "signature mismatch"}})}});
  } else if (got.call == "commands") {
    Value entries = Value::array();
    if (got.commands.isArray()) {
      for (std::size_t i = 0; i < got.commands.size(); ++i) {
        const Value& entry = got.commands[i];
        // Each entry gets its own reply, in the order of the batch and tagged with its command.
        // Here the rules see the JSON types as decoded, while a lone call passes its form values
        // as text.
        Value one = answerCall(entry["command"].toString(), entry);
        if (one.isMap()) one.set("command", entry["command"]);
        entries.push(one);
      }
    }
    body = Value::map({{"response", entries}, {"serverTime", serverTime}});
  } else {
    Value params = Value::map();
    for (const auto& [key, value] : got.form) params.set(key, value);
    body = answerCall(got.call, params);
  }
  response.set_content(vantrel::misc::JsonCodec::jsonEncode(body).value_or("{}"), "application/json");
}

}  // namespace testsupport
