/*
 * Checks how title pushes fill the store, which requests it sends, and how it draws a title beside
 * a name. A push replaces the owned titles and the dot's flag, while asking for a title only sends
 * a request and leaves the current one as it is.
 */
#include "config/GameConfig.h"
#include "host/scene/Label.h"
#include "host/scene/Scene.h"
#include "mainscene/NoticePointState.h"
#include "player/TitleManager.h"
#include "support/ClientTest.h"

namespace {

class TitlesTest : public ClientTest {
 protected:
  TitlesTest() { options.noSample = true; }
  TitleManager& titles() { return game().use<TitleManager>(); }
};

TEST_F(TitlesTest, APushSetsTheOwnedTitlesTheirOrderAndTheDot) {
  // Before the first push the list is absent, which differs from the empty list checked further
  // down.
  EXPECT_FALSE(titles().myOwnTitleIds());
  push(ZQ_pb::TITLE_SYNC_S, "titleInfo { titleIds: [2, 5, 99] titleId: 5 } titleChanged: 1");
  EXPECT_TRUE(game().use<NoticePointState>().TITLE_CHANGE_MSG);
  std::vector<int> order;
  for (const auto& title : titles().orderTitle()) order.push_back(title.id);
  // The worn title 5 comes first, then the other owned one, 2, then those not owned. The unknown
  // 99 is left out.
  EXPECT_THAT(order, ElementsAre(5, 2, 7, 8, 4, 6, 1, 3));

  push(ZQ_pb::TITLE_SYNC_S, "titleInfo { }");
  // A push without titleId keeps the current title, though it empties the owned list.
  EXPECT_EQ(titles().myNowTitleId(), 5);
  EXPECT_THAT(*titles().myOwnTitleIds(), IsEmpty());
  EXPECT_FALSE(game().use<NoticePointState>().TITLE_CHANGE_MSG);
}

TEST_F(TitlesTest, OnlyAKnownTitleOrNoneIsAskedFor) {
  // 99 is dropped without a request, while 0 is valid and asks for no title.
  for (const int titleId : {99, 0, 4}) titles().setMyNowTitle(titleId);
  EXPECT_THAT(sent(), ElementsAre("CHANGE_TITLE_C titleId: 0", "CHANGE_TITLE_C titleId: 4"));
  EXPECT_EQ(titles().myNowTitleId(), 0);
}

TEST_F(TitlesTest, TheLabelBesideANameReplacesTheLastOne) {
  const auto row = host().scene().make<Node>();
  const auto name = host().scene().make<Label>("Aldric");
  row->addChild(name);

  const Label* label = titles().setBMFontLabelTittle(name.get(), 4, 24, true);
  EXPECT_EQ(label->getString(), "[Duelist]");
  EXPECT_EQ(label->color(), GameConfig::ColorMap::COLOR_PURPLE);
  EXPECT_FLOAT_EQ(label->position().x, name->contentSize().width + 10);

  // An unknown title gives no label at all, whereas 0 gives one with empty text.
  EXPECT_EQ(titles().setBMFontLabelTittle(name.get(), 99), nullptr);
  EXPECT_EQ(titles().setBMFontLabelTittle(name.get(), 0)->getString(), "");
  // The name and a single title label: each call has removed the label before it.
  EXPECT_EQ(row->children().size(), 2u);
}

}  // namespace
