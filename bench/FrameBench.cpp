// What a frame costs, and whether that grows with the data or with time.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "config/GameConfig.h"
#include "host/frame/MainFrame.h"
#include "host/scene/Layout.h"
#include "host/scene/ReViScrollViewFacade.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/ListView.h"

namespace {

constexpr int kFramesPerMinute = 60 * ScriptDriver::kFramesPerSecond;

// A figure of /proc/self/status, in MiB; 0 where there is none.
double statusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

// To reach: 10,000 rows in 1.2 times the time of 100, with no more views.
void ScrollStep(benchmark::State& state) {
  BenchClient client;
  const auto layout = client.host().scene().createLayout("ArenaRecordPopUp");
  client.host().scene().root().addChild(layout);
  ListView& list = View::of(client.game(), *layout)->list("mContent");
  list.showRows("ArenaRecordContent", state.range(0), [](Row& row) { row.setText("mLv", row.index()); });

  Point step{0, 40};
  for (auto _ : state) {
    const Point before = list.offset();
    list.setOffset(before + step);
    if (list.offset() == before) step = step * -1;
    client.host().scene().endFrame();
  }
  state.counters["views"] = static_cast<double>(list.scrollView().facade()->viewCount());
}
BENCHMARK(ScrollStep)->Arg(100)->Arg(10'000);

// To reach: with a full bag and a full chat, 1.2 times the frame with both empty. Both show the chat panel and play
// the same ten minutes.
void BattleFrame(benchmark::State& state) {
  BenchClient client;
  if (state.range(0)) {
    client.receive(ZQ_pb::EQUIP_INFO_SYNC_S, client.newPieces(1000));
    client.receive(ZQ_pb::PUSH_CHAT_S, BenchClient::chatLines(GameConfig::ChatMsgMaxSize + 1));
  }
  client.driver().tap("onChat");
  for (auto _ : state) client.frame();
}
BENCHMARK(BattleFrame)->ArgName("full")->Arg(0)->Arg(1)->Iterations(10 * kFramesPerMinute);

// A page on screen, and the push that refreshes its list: the nth of a burst.
struct Burst {
  std::string page;
  std::function<void(BenchClient&)> show;
  int opcode;
  std::function<std::string(int nth)> push;
};

// The same push each time.
std::function<std::string(int)> always(int opcode, const std::string& text) {
  return [body = ScriptDriver::encode(opcode, text)](int) { return body; };
}

// Thirty entries of a repeated field, each with an id of its own.
std::string thirty(std::string_view field, std::string_view id, std::string_view entry) {
  std::string entries;
  for (int i = 0; i < 30; ++i) {
    entries += fmt::format("{} {{ {}: {} name: \"{} {}\" {} }} ", field, id, 20000 + i, field, i, entry);
  }
  return entries;
}

Burst chatBurst(bool panelShown) {
  const auto show = [panelShown](BenchClient& client) {
    client.receive(ZQ_pb::PUSH_CHAT_S, BenchClient::chatLines(GameConfig::ChatMsgMaxSize + 1));
    if (panelShown) client.driver().tap("onChat");
  };
  return {"BattlePage", show, ZQ_pb::PUSH_CHAT_S, [line = BenchClient::chatLines(1)](int) { return line; }};
}

Burst chatShownBurst() { return chatBurst(true); }
Burst chatHiddenBurst() { return chatBurst(false); }

Burst mailBurst() {
  const auto mail = [](int nth) {
    return ScriptDriver::encode(
        ZQ_pb::MAIL_INFO_S,
        fmt::format("mails {{ id: {} type: Normal mailClassify: 1 title: \"Gates\" }}", nth + 1000));
  };
  return {"MailPage", [](BenchClient& client) { client.driver().open("MailPage"); }, ZQ_pb::MAIL_INFO_S, mail};
}

Burst friendBurst() {
  return {"FriendPage", [](BenchClient& client) { client.driver().change("FriendPage"); }, ZQ_pb::FRIEND_LIST_S,
          always(ZQ_pb::FRIEND_LIST_S, thirty("friendItem", "playerId", "roleId: 1 level: 40 fightValue: 900"))};
}

Burst memberBurst() {
  return {"GuildMembersPage", [](BenchClient& client) { client.driver().open("GuildMembersPage"); },
          ZQ_pb::ALLIANCE_MEMBER_S,
          always(ZQ_pb::ALLIANCE_MEMBER_S, thirty("memberList", "id", "level: 40 roleItemId: 1"))};
}

Burst rankingBurst() {
  return {
      "GuildRankingPage", [](BenchClient& client) { client.driver().open("GuildRankingPage"); },
      ZQ_pb::ALLIANCE_RANKING_S,
      always(ZQ_pb::ALLIANCE_RANKING_S, "showTag: true " + thirty("rankings", "id", "level: 5 handName: \"Lead\""))};
}

// One frame that receives a burst of pushes, each of which refreshes the list on screen.
// To reach: a push of a burst of 1,000 within 1.5 times one of a burst of 10; a burst of 10,000 drained within 1 s, at
// a peak under 30 MiB above the idle client.
void ListBurst(benchmark::State& state, Burst (*makeBurst)()) {
  const Burst burst = makeBurst();
  BenchClient client;
  burst.show(client);
  for (int frame = 0; frame < 10; ++frame) client.frame();
  if (!client.host().mainFrame().isPageOpen(burst.page)) return state.SkipWithError("the page did not open");
  const auto count = static_cast<int>(state.range(0));
  int sent = 0;
  std::vector<std::string> pushes(count);

  malloc_trim(0);
  const double idle = statusMiB("VmRSS");
  // Starts the peak afresh, where the kernel allows it.
  std::ofstream("/proc/self/clear_refs") << "5";
  for (auto _ : state) {
    state.PauseTiming();
    for (std::string& push : pushes) push = burst.push(sent++);
    state.ResumeTiming();
    for (const std::string& push : pushes) client.receive(burst.opcode, push);
    client.frame();
  }
  state.counters["push"] =
      benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["peak_MiB"] = statusMiB("VmHWM") - idle;
}
BENCHMARK_CAPTURE(ListBurst, chat, &chatShownBurst)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListBurst, chat, &chatShownBurst)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);
// What the chat's stores cost alone.
BENCHMARK_CAPTURE(ListBurst, chatHidden, &chatHiddenBurst)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListBurst, mail, &mailBurst)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListBurst, friends, &friendBurst)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListBurst, members, &memberBurst)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListBurst, rankings, &rankingBurst)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);

// To reach: 2,000 times real time, and the memory of hour 24 within 2% of hour 1.
void IdleDay(benchmark::State& state) {
  constexpr int kMinutes = 24 * 60;
  BenchClient client;
  const std::string chat = BenchClient::chatLines(4);
  for (auto _ : state) {
    double firstHour = 0;
    const auto heapInUse = [] { return static_cast<double>(mallinfo2().uordblks); };
    for (int minute = 1; minute <= kMinutes; ++minute) {
      client.receive(ZQ_pb::PUSH_CHAT_S, chat);
      for (int frame = 0; frame < kFramesPerMinute; ++frame) client.frame();
      if (minute == 60) firstHour = heapInUse();
    }
    state.counters["heap_growth_%"] = (heapInUse() / firstHour - 1) * 100;
  }
  state.counters["game_seconds"] = benchmark::Counter(kMinutes * 60, benchmark::Counter::kIsRate);
}
BENCHMARK(IdleDay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
