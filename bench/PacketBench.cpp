// What a packet costs on its way from bytes into a store.
#include <benchmark/benchmark.h>

#include "BenchClient.h"
#include "battle/BattleDataHelper.h"
#include "protobuf/ZQ_pb.h"

namespace {

// Steps the client until a fight has arrived, then returns it as bytes, so that both fight
// benchmarks work on a fight from the running game.
std::string fightInPlay(BenchClient& client) {
  // This must stay a reference to the store: a copy would never see the fight that a later frame
  // puts there, and the loop would not end.
  const auto& fight = client.game().use<BattleDataHelper>().BattleDataSequence;
  while (fight.ByteSizeLong() == 0) client.frame();
  return fight.SerializePartialAsString();
}

void FightBareParse(benchmark::State& state) {
  BenchClient client;
  const std::string bytes = fightInPlay(client);
  for (auto _ : state) {
    // A new message in each round makes the parse pay for its allocations; a reused one would keep
    // its memory.
    Battle_pb::BattleInfo fight;
    benchmark::DoNotOptimize(fight.ParsePartialFromString(bytes));
  }
}
BENCHMARK(FightBareParse)->Unit(benchmark::kMicrosecond);

// To reach: 3 times the bare parse.
void FightPushToQueue(benchmark::State& state) {
  BenchClient client;
  const std::string bytes = fightInPlay(client);
  // A reference to the client's own queue, so that the check and the clearing below act on what
  // receive() filled.
  auto& queue = client.game().use<BattleDataHelper>().battleInfoList;
  for (auto _ : state) {
    client.receive(ZQ_pb::BATTLE_INFO_SYNC_S, bytes);
    if (queue.empty()) return state.SkipWithError("the fight was not queued");
    // Emptied each round, so that the check above proves that this very packet was queued, and the
    // queue doesn't grow with the number of rounds.
    queue.clear();
  }
}
BENCHMARK(FightPushToQueue)->Unit(benchmark::kMicrosecond);

// To reach: 5,000 pieces in 12 times the time of 500.
void EquipmentSync(benchmark::State& state) {
  std::optional<BenchClient> client;
  for (auto _ : state) {
    state.PauseTiming();
    // emplace() destroys the last client and logs in a new one, so each sync meets the same
    // starting stores. All of this, the building of the bytes included, falls in the paused time.
    const std::string bytes = client.emplace().newPieces(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    client->receive(ZQ_pb::EQUIP_INFO_SYNC_S, bytes);
  }
}
// The count is fixed because the paused setup is left out of the measured time, by which the
// library would otherwise choose how many rounds to run.
BENCHMARK(EquipmentSync)->Arg(500)->Arg(5000)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
