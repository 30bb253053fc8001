/*
 * Plays prepared blocks of packets in place of a remote server. A request enters through send, is
 * decoded and matched to the best fitting rule, and the steps of the answer are put in an outbox
 * ordered by due time. poll first queues the repeats that are due, then parses and encodes the
 * packets whose time has come. Bodies are parsed that late because they may draw on the request
 * and the server time, so each waiting packet keeps its request alive. A login starts from a blank
 * connection and schedules the opening burst, the timed blocks and the repeats.
 */
#include "host/net/SampleServer.h"

#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "host/Diagnostics.h"
#include "host/Log.h"
#include "host/net/Packet.h"
#include "host/net/SampleBody.h"
#include "host/services/Clock.h"
#include "protobuf/Login.pb.h"
#include "protobuf/ZQ_pb.h"

namespace {

using google::protobuf::util::MessageDifferencer;
using protocol::Message;
using Kind = SampleBlock::Kind;
using Request = std::shared_ptr<const Message>;

// Blocks that take turns.
struct Series {
  std::vector<const SampleBlock*> blocks;
  size_t turn = 0;

  // With two blocks the calls give the first, the second, and then the second again. The list must
  // not be empty, or size() - 1 would wrap around; a series gets its first block as soon as it is
  // made.
  const SampleBlock& nextOrLast() { return *blocks[std::min(turn++, blocks.size() - 1)]; }
  // With three blocks the fourth call has turn 3, and 3 % 3 starts over at the first.
  const SampleBlock& nextInCycle() { return *blocks[turn++ % blocks.size()]; }
};

// The `on` blocks of one opcode that ask for the same fields and account.
struct Rule {
  // A message of the request's own type in which the asked fields are set.
  std::unique_ptr<Message> match;
  std::string_view account;
  Series answers;

  std::vector<const google::protobuf::FieldDescriptor*> fields() const {
    std::vector<const google::protobuf::FieldDescriptor*> asked;
    match->GetReflection()->ListFields(*match, &asked);
    return asked;
  }

  // Compares just the asked fields, so whatever else the request carries doesn't matter. A rule
  // that asks for nothing fits every request of its opcode.
  bool fits(const Message& request) const {
    MessageDifferencer comparison;
    comparison.set_message_field_comparison(MessageDifferencer::EQUIVALENT);  // an absent field has its default
    const auto asked = fields();
    return asked.empty() || comparison.CompareWithFields(*match, request, asked, asked);
  }

  // Pairs compare by their first member first: two fields without an account, {2, false}, beat one
  // field with an account, {1, true}. The account decides between equal numbers of fields.
  std::pair<size_t, bool> specificity() const { return {fields().size(), !account.empty()}; }
};

// The `every` blocks of one file that have the same period.
struct Repeater {
  double due = 0;
  Series pushes;
};

// The request is shared because its packets may fall due long after receive has returned.
struct Outgoing {
  SampleStep packet;
  Request request;
};

// The opcode must be a known one, since the result of the lookup is dereferenced unchecked.
Request emptyRequest(int opcode) { return protocol::decode(*protocol::findOpcode(opcode), ""); }

}  // namespace

class SampleServer::Performer {
 public:
  Performer(const ContentFolder& content, const Clock& clock, Diagnostics& diagnostics)
      : script_(content, diagnostics), clock_(clock), diagnostics_(diagnostics) {}

  bool connected = false;
  bool silent = false;

  bool checkAll() {
    // Being a set, it also reports the faults in the order of their text, not of the blocks.
    std::set<std::string> faults;  // a named block fails once for each use
    for (const SampleBlock& block : script_.blocks()) check(block, faults);
    for (const std::string& fault : faults) diagnostics_.error(fault);
    return script_.isSound() && faults.empty();
  }

  // Clearing the rules restarts the turns of every answer and lets them be built anew for another
  // account. The flags connected and silent, the account and the created hero stay.
  void forgetConnection() {
    heartbeats_.clear();
    rules_.clear();
    repeaters_.clear();
    outbox_.clear();
    awaitsHero_ = false;
  }

  void receive(int opcode, std::string_view bytes, bool awaited) {
    const protocol::OpcodeInfo* info = protocol::findOpcode(opcode);
    const Request request = info ? protocol::decode(*info, bytes) : nullptr;
    if (!request) return logWarning("the sample server can't read a request with the opcode {}", opcode);
    // A login goes straight to the burst; `on` blocks are not consulted for it.
    if (opcode == ZQ_pb::LOGIN_C) return logIn(Packet{opcode, request.get()}.as(ZQ_pb::LOGIN_C).puid());

    Rule* rule = findRule(opcode, *request);
    // Taking the answer uses up a turn, even if the block turns out to be faulty and yields no
    // packets.
    const std::vector<SampleStep> answer = rule ? packetsOf(rule->answers.nextOrLast()) : std::vector<SampleStep>();
    for (const SampleStep& packet : answer) schedule(packet, request);

    const auto refuses = [](const SampleStep& packet) { return packet.opcode->number == ZQ_pb::ERROR_CODE; };
    // A creation counts if the login had reported no hero and the answer holds no error packet.
    // The login is then played again with the new request, after the answer has been scheduled, so
    // that the answer goes first when both are due at once.
    if (opcode == ZQ_pb::ROLE_CREATE_C && awaitsHero_ && std::ranges::none_of(answer, refuses)) {
      creation_ = request;
      playLogin();
    } else if (!rule && awaited) {
      logWarning("the sample server has no answer to {}", info->name);
    }
  }

  // The link's own, so that even a silent server keeps it alive: the heartbeat comes back as it went.
  void echoHeartbeat(std::string_view bytes) {
    heartbeats_.push_back({LinkEvent::Kind::Packet, ZQ_pb::HEARTBEAT_S, std::string(bytes)});
  }

  std::vector<LinkEvent> takeDue() {
    // Comes first, so that a repeat without a delay leaves in the same poll.
    scheduleRepeats();
    std::vector<LinkEvent> events;
    while (!outbox_.empty() && outbox_.begin()->first <= clock_.elapsed()) {
      // The packet leaves the outbox before anything else happens to it, so one that is dropped
      // for silence or a faulty body isn't tried again.
      const Outgoing next = std::move(outbox_.extract(outbox_.begin()).mapped());
      if (silent) continue;
      if (const auto body = bodyOf(*next.packet.opcode, next.packet.body, next.request.get())) {
        events.push_back({LinkEvent::Kind::Packet, next.packet.opcode->number, protocol::encodePartial(*body)});
      }
    }
    std::ranges::move(std::exchange(heartbeats_, {}), std::back_inserter(events));
    return events;
  }

 private:
  void logIn(std::string_view account) {
    forgetConnection();
    // Stores one of the constants and not the argument, which points into a request that is soon
    // gone. It must be set before playLogin, which picks blocks by account.
    account_ = account == kOtherAccount ? kOtherAccount : account == kNewAccount ? kNewAccount : kHeroAccount;
    playLogin();
  }

  void playLogin() {
    std::vector<const SampleBlock*> burst = blocksOf(Kind::Login);
    std::erase_if(burst, [this](const SampleBlock* block) { return !fitsCreation(*block); });
    // Stable, so blocks with the same number keep their order in the files.
    std::ranges::stable_sort(burst, {}, &SampleBlock::number);
    for (const SampleBlock* block : burst) {
      for (const SampleStep& packet : packetsOf(*block)) {
        schedule(packet, creation_);
        awaitsHero_ = saysNoHero(packet);
        // The reply without a hero is itself scheduled, but the rest of the burst, the timed
        // blocks and the repeats wait until a hero is created.
        if (awaitsHero_) return;
      }
    }
    for (const SampleBlock* block : blocksOf(Kind::At)) play(*block, block->number);
    for (const SampleBlock* block : blocksOf(Kind::Every)) addRepeat(*block);
  }

  // The fields of a `login` block are read as those of a creation request and tested like a rule.
  // Faulty text fits nothing.
  bool fitsCreation(const SampleBlock& block) const {
    const Rule rule{.match = bodyOf(*protocol::findOpcode(ZQ_pb::ROLE_CREATE_C.number), block.match, nullptr)};
    return rule.match && rule.fits(*creation_);
  }

  bool saysNoHero(const SampleStep& packet) const {
    if (packet.opcode->number != ZQ_pb::LOGIN_S) return false;
    // Parsed ahead of its time just to look at the hero; the packet is parsed again when it is
    // sent.
    const auto reply = bodyOf(*packet.opcode, packet.body, creation_.get());
    return reply && Packet{ZQ_pb::LOGIN_S, reply.get()}.as(ZQ_pb::LOGIN_S).roleitemid() == 0;
  }

  void addRepeat(const SampleBlock& block) {
    // Blocks of one file with the same period share a repeater and alternate. Two blocks of 30
    // seconds play at 30 and 60 seconds after the login, and the first again at 90.
    Repeater& repeater = repeaters_[{block.match.file, block.number}];
    repeater.due = clock_.elapsed() + block.number;
    repeater.pushes.blocks.push_back(&block);
  }

  void scheduleRepeats() {
    for (auto& [key, repeater] : repeaters_) {
      if (repeater.due > clock_.elapsed()) continue;
      const SampleBlock& block = repeater.pushes.nextInCycle();
      play(block, 0);
      // After a stall, the turns that were missed don't come in a rush.
      repeater.due += block.number;
      // With a period of 10 and a due time of 20, a poll at 23 leads to 30 and keeps the rhythm. A
      // poll at 47 also gets 30, which is past, so the next turn is at 57.
      if (repeater.due <= clock_.elapsed()) repeater.due = clock_.elapsed() + block.number;
    }
  }

  Rule* findRule(int opcode, const Message& request) {
    Rule* best = nullptr;
    for (Rule& rule : rulesOf(opcode)) {
      // The strict comparison leaves the earlier rule in place when two are equally specific.
      if (rule.fits(request) && (!best || rule.specificity() > best->specificity())) best = &rule;
    }
    return best;
  }

  std::vector<Rule>& rulesOf(int opcode) {
    // Rules are built at the first request of an opcode and then kept, because they hold the
    // turns. They are filtered by account, so they must be cleared when the account changes.
    const auto [place, isNew] = rules_.try_emplace(opcode);
    if (isNew) {
      for (const SampleBlock* block : blocksOf(Kind::On)) {
        if (block->request->number == opcode) addAnswer(place->second, *block);
      }
    }
    return place->second;
  }

  void addAnswer(std::vector<Rule>& rules, const SampleBlock& block) const {
    auto match = bodyOf(*block.request, block.match, nullptr);
    if (!match) return;
    // Blocks for everyone and blocks for one account stay apart even with the same fields; the
    // latter then win by specificity.
    const auto same = std::ranges::find_if(rules, [&](const Rule& rule) {
      return rule.account == block.account && MessageDifferencer::Equals(*rule.match, *match);
    });
    Rule& rule = same != rules.end() ? *same : rules.emplace_back(Rule{std::move(match), block.account});
    rule.answers.blocks.push_back(&block);
  }

  std::vector<const SampleBlock*> blocksOf(Kind kind) const {
    std::vector<const SampleBlock*> blocks;
    for (const SampleBlock& block : script_.blocks()) {
      if (block.kind == kind && block.isFor(account_)) blocks.push_back(&block);
    }
    return blocks;
  }

  void play(const SampleBlock& block, double delay) {
    for (const SampleStep& packet : packetsOf(block)) schedule(packet, creation_, delay);
  }

  void schedule(const SampleStep& packet, Request request, double delay = 0) {
    // A step with a delay of 2 in an `at` block of 5 is due 7 seconds after the login.
    outbox_.emplace(clock_.elapsed() + delay + packet.delay, Outgoing{packet, std::move(request)});
  }

  // Empty if the block is faulty.
  std::vector<SampleStep> packetsOf(const SampleBlock& block) const {
    std::vector<SampleStep> packets;
    diagnostics_.protect("the sample server", [&] { packets = script_.packetsOf(block); });
    return packets;
  }

  // Null if the text is faulty.
  std::unique_ptr<Message> bodyOf(const protocol::OpcodeInfo& opcode, const SampleText& text,
                                  const Message* request) const {
    std::unique_ptr<Message> body;
    diagnostics_.protect("the sample server", [&] {
      body = parseSampleBody(opcode, text, {script_, request, clock_.serverTime()});
    });
    return body;
  }

  void check(const SampleBlock& block, std::set<std::string>& faults) const {
    const auto attempt = [&](const auto& action) {
      try {
        action();
      } catch (const SampleError& error) {
        faults.insert(error.what());
      }
    };
    // Blocks other than `on` are played with the creation request, so they are checked against an
    // empty one of that type.
    const Request request = emptyRequest(block.request ? block.request->number : ZQ_pb::ROLE_CREATE_C.number);
    std::vector<SampleStep> packets;
    attempt([&] { packets = script_.packetsOf(block); });
    if (block.request) attempt([&] { parseSampleBody(*block.request, block.match, {script_, nullptr, 0}); });

    for (const SampleStep& packet : packets) {
      // Whose `$field` a named block means is known only where it is used, and that is where it is checked.
      if (block.kind == Kind::Named && packet.body.text.find_first_of("$&") != std::string_view::npos) continue;
      attempt([&] { parseSampleBody(*packet.opcode, packet.body, {script_, request.get(), clock_.serverTime()}); });
    }
  }

  // Rules, repeaters and waiting packets point into it, so it has to outlive them and stay
  // unchanged.
  const SampleScript script_;
  const Clock& clock_;
  Diagnostics& diagnostics_;

  std::string_view account_ = kHeroAccount;
  Request creation_ = emptyRequest(ZQ_pb::ROLE_CREATE_C);  // outlives the connection: the hero stays created
  bool awaitsHero_ = false;
  std::map<int, std::vector<Rule>> rules_;
  std::map<std::pair<std::string_view, double>, Repeater> repeaters_;
  std::multimap<double, Outgoing> outbox_;  // by due time, then in the order of scheduling
  std::vector<LinkEvent> heartbeats_;
};

SampleServer::SampleServer(const ContentFolder& content, const Clock& clock, Diagnostics& diagnostics)
    : performer_(std::make_unique<Performer>(content, clock, diagnostics)) {}

// Defined here, where Performer is complete, as unique_ptr needs for deleting it.
SampleServer::~SampleServer() = default;

bool SampleServer::checkAll() { return performer_->checkAll(); }

void SampleServer::setSilent(bool silent) { performer_->silent = silent; }

void SampleServer::connect() {
  performer_->forgetConnection();
  performer_->connected = true;
}

void SampleServer::close() {
  performer_->forgetConnection();
  performer_->connected = false;
}

// False means that there is no connection. A silent server still returns true for a request that
// it drops.
bool SampleServer::send(int opcode, std::string_view bytes, bool awaited) {
  if (!performer_->connected) return false;
  if (opcode == ZQ_pb::HEARTBEAT_C) {
    performer_->echoHeartbeat(bytes);
  } else if (!performer_->silent) {
    performer_->receive(opcode, bytes, awaited);
  }
  return true;
}

// Needs no check for a connection: close empties whatever could fall due, and send adds nothing
// until the next connect.
std::vector<LinkEvent> SampleServer::poll() { return performer_->takeDue(); }
