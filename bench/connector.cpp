// The server connector's hot paths on a mobile build, online:
// - a call answered locally and parked for the next batch (target < 20 us);
// - building and signing the batch of 50 parked calls, form encoding
//   included (target < 1 ms);
// - logging a large reply, which copies only its first 1000 characters (the
//   time must not grow with the reply's size).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Cc.h"
#include "foundation/ILogSink.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/loader/nativeLoaders/NetworkLoadingItem.h"
#include "vantrel/net/ApiConnectorHelper.h"
#include "vantrel/net/methods/UserMethods.h"

namespace {

using namespace vantrel::net;

// Turns every entry into text, as a log file would, and drops it.
class TextSink : public foundation::ILogSink {
 public:
  // The values are joined without separators, and passing the text's data pointer to DoNotOptimize
  // keeps the formatting work from being dropped. The running total in chars lets a benchmark see
  // how much text reached the sink.
  void handleCcLog(std::optional<std::string_view>, const foundation::ValueArray& values) override {
    std::string line;
    for (const auto& value : values) line += value.toString();
    benchmark::DoNotOptimize(line.data());
    chars += line.size();
  }
  std::string getLogContent() override { return {}; }
  std::optional<std::vector<std::uint8_t>> getZippedLogs(bool, bool) override { return std::nullopt; }
  std::size_t chars = 0;
};

// The sink is registered by address, so it has to outlive the connector's use; done() unregisters
// it before the benchmark's local goes away. It is set first so that whatever the setup logs has
// somewhere to go.
ApiConnector* onlineConnector(TextSink& sink) {
  Cc::setLogSink(&sink);
  vantrel::PlatformInfo::setGameRunType("mobile");
  ApiConnector* connector = ApiConnector::getInstance();
  connector->configure(std::string("bench-token"), std::string("https://bench.invalid/m3api/"), true);
  connector->setup();
  return connector;
}

// Pairs with onlineConnector(). The sink is cleared last, so logging during the teardown still
// meets a live object.
void done(ApiConnector* connector) {
  connector->destroy();
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  Cc::setLogSink(nullptr);
}

void BM_LocalAnswerParked(benchmark::State& state) {
  TextSink sink;
  ApiConnector* connector = onlineConnector(sink);
  std::int64_t n = 0;
  for (auto _ : state) {
    connector->call(std::make_shared<methods::MethodUserSetLanguage>("de"), [](const ServerResponse&) {});
    connector->advanceTime(0);
    // Emptying the queue outside the timing keeps its length bounded by 4096 calls, however many
    // iterations the library chooses.
    if (++n % 4096 == 0) {
      state.PauseTiming();
      connector->clear();
      state.ResumeTiming();
    }
  }
  // An empty queue is expected right after a clear, so the check applies to other counts: 8192
  // calls end on a clear, while 5000 leave 904 made since the last one.
  if (connector->parked().empty() && n % 4096 != 0) state.SkipWithError("the call was not parked");
  done(connector);
}
BENCHMARK(BM_LocalAnswerParked)->Unit(benchmark::kMicrosecond);

void BM_BatchOf50Signed(benchmark::State& state) {
  TextSink sink;
  ApiConnector* connector = onlineConnector(sink);
  std::vector<NodePtr> parked;
  // The 50 nodes are built once and shared by every iteration, so the timing covers batching and
  // signing but not the creation of calls.
  for (int i = 0; i < 50; ++i) {
    auto call = std::make_shared<methods::MethodUserSetLanguage>("lang" + std::to_string(i));
    call->markAsTurbo();
    parked.push_back(std::make_shared<MethodQueueNode>(call, nullptr));
  }
  for (auto _ : state) {
    std::shared_ptr<Method> batch = Methods::multiCommand(parked);
    std::shared_ptr<RequestData> request = connector->requestFactory()->createRequest(*batch);
    host::net::HttpRequestSpec spec = vantrel::loader::nativeLoaders::NetworkLoadingItem::toSpec(*request);
    benchmark::DoNotOptimize(spec.body.data());
  }
  done(connector);
}
BENCHMARK(BM_BatchOf50Signed)->Unit(benchmark::kMicrosecond);

void BM_LogLargeReply(benchmark::State& state) {
  TextSink sink;
  ApiConnector* connector = onlineConnector(sink);
  std::string reply = "{\"token\":\"bench-token\",\"response\":{\"pad\":\"";
  reply.append(static_cast<std::size_t>(state.range(0)), 'x');
  reply += "\"}}";
  // Drops whatever the setup logged, so that the average below covers replies alone.
  sink.chars = 0;
  std::int64_t n = 0;
  for (auto _ : state) {
    connector->logResponse("user.get#0.5", reply);
    ++n;
  }
  state.counters["logged_chars_per_reply"] = static_cast<double>(sink.chars) / static_cast<double>(n);
  // The wrapper adds 45 characters to the padding, so an argument of 10000 reports 10045.
  state.counters["reply_chars"] = static_cast<double>(reply.size());
  done(connector);
}
BENCHMARK(BM_LogLargeReply)->Arg(10000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
