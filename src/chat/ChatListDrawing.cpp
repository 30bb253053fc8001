/*
 * Draws the chat panel's list for the world, guild and private channels. The refresh functions
 * copy or convert the stored lines into entries and give them to showEntries with a draw function
 * for one row. World and private lines become markup in a single rich text, unless the setting
 * asks for plain world lines; guild items are drawn as bubbles. The draw functions set a row's
 * text first and measure it afterwards, because the row's height depends on it.
 */
#include "chat/ChatListDrawing.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/BattleState.h"
#include "chat/ChatLists.h"
#include "chat/ChatManager.h"
#include "chat/ChatText.h"
#include "chat/VoiceChatManager.h"
#include "config/GameConfig.h"
#include "config/Templates.h"
#include "host/scene/Label.h"
#include "host/scene/Layout.h"
#include "host/scene/ScrollView.h"
#include "host/services/VoiceService.h"
#include "player/TitleManager.h"
#include "player/UserInfo.h"
#include "runtime/ListView.h"

namespace {

using Chat_pb::ZQChatMsg;
using common::checkPlayerSexByItemId;
using common::checkStringLegal;

namespace Template {
// These numbers pick the HTML template that fillHtmlStr fills in.
constexpr int broadcast = 3;
constexpr int titledMan = 4;
constexpr int man = 301;
constexpr int titledWoman = 9;
constexpr int woman = 302;
constexpr int staff = 99;
constexpr int guildMan = 701;
constexpr int guildWoman = 702;
}  // namespace Template

constexpr int kStaffPlayerType = 1;
constexpr float kLineGap = 8;
// What a guild bubble is larger than its text.
constexpr float kTextBubbleMargin = 40;
constexpr float kVoiceBubbleMargin = 80;
constexpr float kBubbleHeightMargin = 30;
// Between a guild item's name line and its bubble, when the name takes more room than the layout gives it.
constexpr float kNameLineMargin = 10;

// A line of the world or the private channel.
struct Speech {
  std::string name;
  std::string text;
  std::string area;  // in its brackets, or empty
  int roleItemId = 0;
  int titleId = 0;
  bool isStaff = false;
};

// World lines and private messages are different types that both carry an optional area, so
// "North" becomes "[North]" and a missing area an empty string.
template <class Message>
std::string areaOf(const Message& message) {
  return message.has_area() ? "[" + checkStringLegal(message.area()) + "]" : "";
}

// Staff lines use their own template with or without a title. Otherwise the sex and the title
// decide between four: a woman without a title gets 302.
int templateOf(const Speech& speech, bool hasTitle) {
  if (speech.isStaff) return Template::staff;
  if (checkPlayerSexByItemId(speech.roleItemId)) return hasTitle ? Template::titledMan : Template::man;
  return hasTitle ? Template::titledWoman : Template::woman;
}

// An empty title picture counts as having no title, so a title id without a picture uses the
// untitled template.
std::string markupOf(Game& game, const Speech& speech) {
  const std::string titlePic = game.use<TitleManager>().getTittlePic(speech.titleId);
  return common::fillHtmlStr(game, templateOf(speech, !titlePic.empty()), checkStringLegal(speech.name),
                             handlerChatFace(game, speech.text), titlePic, speech.area);
}

std::string markupOf(Game& game, const ZQChatMsg& line) {
  // A broadcast shows its text alone, without name, title or area.
  if (line.type() == Const_pb::CHAT_BROADCAST) {
    return common::fillHtmlStr(game, Template::broadcast, handlerChatFace(game, line.chatmsg()));
  }
  return markupOf(game, Speech{line.name(), line.chatmsg(), areaOf(line), line.roleitemid(), line.titleid(),
                               line.playertype() == kStaffPlayerType});
}

void drawRichLine(Row& row, const std::string& markup) {
  row.setRichText("mLine", markup);
  // The height can be read only after the text is set.
  row.setHeight(row.node("mLine").contentSize().height);
}

void drawPlainLine(Row& row, const ZQChatMsg& line) {
  using namespace GameConfig::BattleChatColor;
  if (line.type() == Const_pb::CHAT_BROADCAST) {
    row.setText("mSender", row.text("@System"));
    // The colour is written with its full name because the C library's global function system
    // would make the short one ambiguous.
    row.setColor({{"mSender", GameConfig::BattleChatColor::system}, {"mLine", systemContent}});
  } else {
    row.setText("mSender", checkStringLegal(line.name()) + areaOf(line) + ":");
    row.setColor({{"mSender", checkPlayerSexByItemId(line.roleitemid()) ? nameMan : nameWoman}, {"mLine", content}});
  }

  auto& message = row.node<Label>("mLine");
  // The message starts right of the sender, so the sender's text must be set by now. With a sender
  // 92 wide the indent is 100, and a layout 400 wide leaves 300 for the message.
  const float indent = row.node("mSender").contentSize().width + kLineGap;
  message.setPositionX(indent);
  message.setBox({row.layout().contentSize().width - indent, 0}, true);
  message.setString(checkStringLegal(line.chatmsg()));
  // The row takes the taller of the two, so a short message can't cut off the sender.
  row.setHeight(std::max(message.contentSize().height, row.node("mSender").contentSize().height));
}

std::string getChatName(Game& game, const GuildChatSender& sender) {
  std::string title;
  std::string titleColor;
  // Without a title row both strings stay empty, and the template is filled with blanks in their
  // place.
  if (const PlayerTitleRow* row = game.use<TitleManager>().getTitleById(sender.titleId)) {
    const Color color = GameConfig::titleColor(row->type);
    title = "[" + row->name + "]";
    // The colour goes into the template as three numbers with spaces between them, such as "255
    // 128 0".
    titleColor = fmt::format("{} {} {}", color.r, color.g, color.b);
  }
  const std::string area = sender.area.empty() ? "" : "(" + checkStringLegal(sender.area) + ")";
  return common::fillHtmlStr(game, checkPlayerSexByItemId(sender.roleItemId) ? "VoiceChatMan" : "VoiceChatWoman",
                             checkStringLegal(sender.name), title, area, titleColor);
}

// The row grows with its bubble.
void growBubble(Row& row, Size needed) {
  const Size laidOut = row.node("mChatBG").contentSize();
  // The bubble grows in either direction but doesn't shrink below its laid-out size, so short
  // texts share one look.
  const Size bubble{std::max(laidOut.width, needed.width), std::max(laidOut.height, needed.height)};
  row.node("mChatBG").setContentSize(bubble);
  // The touch area follows the bubble, so the whole of it can be touched.
  row.node("mListen").setContentSize(bubble);
  // The row gains just what the bubble gained: from 60 to 90 high adds 30.
  row.setHeight(row.layout().contentSize().height + bubble.height - laidOut.height);

  // A name line taller than its room pushes the bubble down rather than run into it.
  const float least = bubble.height + row.node("mPlayerName").contentSize().height;
  const float height = row.layout().contentSize().height;
  if (height >= least) return;
  // With a height of 130 and a least of 140, extra is 140 + 10 - 130 = 20: the row becomes 150
  // high and the bubble moves down by 20.
  const float extra = least + kNameLineMargin - height;
  row.setHeight(height + extra);
  Node& bubbleNode = row.node("mTexNode");
  bubbleNode.setPositionY(bubbleNode.position().y - extra);
}

void drawGuildItem(Row& row, const GuildChatItem& item) {
  Game& game = row.game();
  const bool isVoice = item.chatType == GuildChatItem::Kind::voice;
  const bool isMan = checkPlayerSexByItemId(item.voiceInfo.roleItemId);
  // Voice and typed items use different labels in the same layout; the other one is hidden below,
  // and the bubble is measured from the one in use.
  const std::string_view label = isVoice ? "mChatContent" : "mInputTex";
  row.setRichText("mPlayerName", getChatName(game, item.voiceInfo));
  row.setRichText(label, common::fillHtmlStr(game, isMan ? Template::guildMan : Template::guildWoman,
                                             handlerChatFace(game, item.chatMsg)));
  row.setVisible({{"mInputTex", !isVoice}, {"mTimeInput", isVoice}});
  // voiceTime is in milliseconds. Adding 0.5 before the floor rounds to the nearest second: 2400
  // shows 2 and 2600 shows 3.
  if (isVoice) row.setText("mSpeakTime", fmt::format("{}\"", common::floorToInt(item.voiceTime / 1000.0 + 0.5)));

  const Size text = row.node(label).contentSize();
  // A voice bubble also holds the time, so that label's width is added; it must have its text
  // before this line.
  const float margin = isVoice ? row.node("mSpeakTime").contentSize().width + kVoiceBubbleMargin : kTextBubbleMargin;
  growBubble(row, {text.width + margin, text.height + kBubbleHeightMargin});
  // A text item has nothing to play.
  row.on("onListen", [&game, isVoice, path = item.voicePath] {
    if (isVoice) game.host().voice().playAudio(path);
  });
}

// Shares the list settings between the channels, whose entries differ in type. The entries are
// taken by value and moved into the list, so later changes to the stores don't reach rows that are
// already shown.
template <class Entry>
void showEntries(View& panel, std::string_view layoutName, std::vector<Entry> entries, void (*draw)(Row&, const Entry&),
                 bool staysInPlace) {
  ListView& list = panel.list("mChatContent");
  list.show(layoutName, std::move(entries), draw, {.gap = kLineGap, .plain = true, .keepOffset = staysInPlace});
  // The newest line stands at the bottom, so the list jumps there unless it has to keep its
  // offset.
  if (!staysInPlace) list.scrollView().scrollToBottom();
}

// While this flag is set, a redraw of the world or private list doesn't move it under the player's
// finger.
bool isDragged(View& panel) { return panel.game().use<BattleState>().chatPageInMove; }

}  // namespace

void refreshWorldChatPage(View& panel) {
  Game& game = panel.game();
  const auto& lines = game.use<ChatLists>().worldChatList;
  // Just the value "0" chooses plain lines; other values lead to the rich text below.
  if (common::getSettingVar(game, "chatWriteType") == "0") {
    return showEntries(panel, "ChatPlainLine", copyOf(lines), drawPlainLine, isDragged(panel));
  }
  std::vector<std::string> markups;
  for (const ZQChatMsg& line : lines) markups.push_back(markupOf(game, line));
  showEntries(panel, "ChatLine", std::move(markups), drawRichLine, isDragged(panel));
}

void refreshLeagueChatPage(View& panel) {
  const auto& items = panel.game().use<VoiceChatManager>().guildChatMessageList;
  // Guild items don't look at the drag flag, so a redraw here goes to the bottom.
  showEntries(panel, "BattleSpeechChatLeftContent", copyOf(items), drawGuildItem, false);
}

void refreshPrivateChatPage(View& panel) {
  Game& game = panel.game();
  std::vector<std::string> markups;
  // Without a partner the markups stay empty, and showing them clears the lines of the channel
  // seen before.
  if (const auto* box = game.use<ChatManager>().curChatPerson()) {
    const auto& user = game.use<UserInfo>();
    for (const auto& message : box->msgList) {
      // A private message carries no figure of its own, so it is taken from the player or the
      // partner, according to who sent it.
      const int roleItemId = message.senderid() == user.playerId() ? user.roleItemId() : box->chatUnit.roleitemid();
      markups.push_back(markupOf(game, Speech{message.sendername(), message.message(), areaOf(message), roleItemId,
                                              static_cast<int>(message.titleid())}));
    }
  }
  showEntries(panel, "ChatLine", std::move(markups), drawRichLine, isDragged(panel));
}
