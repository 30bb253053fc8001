// What a frame costs, and whether that grows with the data or with time.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "BenchClient.h"
#include "config/GameConfig.h"
#include "host/scene/Layout.h"
#include "host/scene/ReViScrollViewFacade.h"
#include "host/scene/Scene.h"
#include "host/scene/ScrollView.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/ListView.h"

namespace {

constexpr int kFramesPerMinute = 60 * ScriptDriver::kFramesPerSecond;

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

// To reach: with a full bag and full chat, 1.2 times the frame without. Both play the same ten minutes.
void BattleFrame(benchmark::State& state) {
  BenchClient client;
  if (state.range(0)) {
    client.receive(ZQ_pb::EQUIP_INFO_SYNC_S, client.newPieces(1000));
    client.receive(ZQ_pb::PUSH_CHAT_S, BenchClient::chatLines(GameConfig::ChatMsgMaxSize + 1));
  }
  for (auto _ : state) client.frame();
}
BENCHMARK(BattleFrame)->ArgName("full")->Arg(0)->Arg(1)->Iterations(10 * kFramesPerMinute);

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
