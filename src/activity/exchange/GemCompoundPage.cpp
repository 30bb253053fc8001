// The gem workshop: a gem, a material gem of one of four colours and some money make the gem of the next level.
#include "activity/ActivityBasePage.h"
#include "activity/exchange/ExchangePages.h"
#include "config/ActivityTables.h"
#include "config/GameConfig.h"
#include "item/GemCompoundManager.h"
#include "item/ItemManager.h"
#include "item/UserItemManager.h"
#include "player/UserInfo.h"
#include "protobuf/Activity.pb.h"
#include "protobuf/Const_pb.h"
#include "ui/ItemTip.h"
#include "ui/NodeHelper.h"

namespace {

// The length of the material array and the number of material frames drawn.
constexpr int kColours = 4;

// A gem id of 0 marks an empty place, which is what the frames show while no gem is picked.
struct Material {
  Reward price;
  int gemId = 0;
  // How many the player can spare.
  int count = 0;
};

// Red, green, blue and yellow.
using Materials = std::array<Material, kColours>;

// The order here fixes the numbering of the frames: red is frame 1 and yellow frame 4. In each
// cost the first entry is the money and the second the gem, so a row needs both, or at() throws.
Materials materialsOf(Game& game, const GemCompoundRow& recipe) {
  const std::array costs{&recipe.redGem, &recipe.greenGem, &recipe.blueGem, &recipe.yellowGem};
  Materials materials;
  std::ranges::transform(costs, materials.begin(), [&game](const Rewards* cost) {
    const int gemId = cost->at(1).itemId;
    return Material{cost->at(0), gemId, game.use<UserItemManager>().getCountByItemId(gemId)};
  });
  // The gem being raised can't be its own material.
  const auto same = std::ranges::find(materials, recipe.oriGem, &Material::gemId);
  // One of these gems is the one being raised. With 3 held, 2 can be spared; with none held,
  // max(0, 1) - 1 keeps the count at 0 rather than -1.
  if (same != materials.end()) same->count = std::max(same->count, 1) - 1;
  return materials;
}

// The state is the recipe and the chosen material. Every change to either ends in refreshPage(),
// which counts the gems anew and may take the choice back.
class GemCompoundPage final : public ActivityBasePage {
 public:
  explicit GemCompoundPage(Game& game)
      : ActivityBasePage(game, "GemCompoundPage",
                         {.id = Const_pb::GEM_COMPOUND,
                          .layoutFile = "Act_GemWorkshopPage",
                          .back = ActivityBack::pop,
                          .helpKey = GameConfig::HelpKey::HELP_GEMCOMPOUND,
                          .countdown = ActivityCountdown{.restarts = true, .followsTimer = true}}) {
    on("onChoiceFrame", [&game] { PageManager::pushPage(game, "ItemListPage"); });
    on("onPreviewFrame", &GemCompoundPage::describeResult);
    onNumbered("onMaterialFrame", &GemCompoundPage::chooseMaterial);
    on("onGemUpgrade", &GemCompoundPage::compound);
    on(ZQ_pb::GEM_COMPOUND_S, &GemCompoundPage::takeResult);
    on(ZQ_pb::GEM_COMPOUND_INFO_S, [this](const Activity_pb::ZQGemCompoundInfoRet& info) {
      setRemainTime(info.lefttime());
      refreshPage();
    });
  }

 private:
  // The page opens without a gem, whatever was picked on an earlier visit.
  void onEnter() override {
    send(ZQ_pb::GEM_COMPOUND_INFO_C);
    startWith(nullptr);
  }

  // The picker has chosen a gem.
  void onRefreshPage(const std::string&) override { startWith(store_.getPageData(store_.nowSelectGem)); }

  void startWith(const GemCompoundRow* recipe) {
    gemCfg_ = recipe;
    // The choice was made among the materials of the old recipe, so it can't be carried over to a
    // new one.
    materialId_ = 0;
    refreshPage();
  }

  void takeResult(const Activity_pb::ZQGemCompoundRet& result) {
    setRemainTime(result.lefttime());
    // A gem that can go no higher leaves the page empty. Otherwise its recipe is looked up again
    // and the chosen material is kept, so the player can go on raising without choosing anew;
    // refreshPage() drops it once it is used up.
    if (gemCfg_) gemCfg_ = store_.isHighest(gemCfg_->oriGem) ? nullptr : store_.getPageData(gemCfg_->oriGem);
    refreshPage();
  }

  void refreshPage() override {
    auto& user = game().use<UserInfo>();
    // Brings the player's figures up to date before the money is read.
    user.sync();
    setText("mGoldLable", user.gold());

    const bool hasGem = gemCfg_ != nullptr;
    setVisible({{"mChoiceName", hasGem}, {"mCostNum", hasGem}, {"mPreviewName", hasGem}});
    // Without a recipe the materials are four empty ones, so the loop below draws placeholders and
    // needs no case of its own.
    const Materials materials = hasGem ? materialsOf(game(), *gemCfg_) : Materials();
    const int gem = hasGem ? gemCfg_->oriGem : 0;
    const int result = hasGem ? gemCfg_->goalGem : 0;
    drawGem("mChoicePic", "mChoiceFrame", gem, GameConfig::Image::ChoicePic);
    drawGem("mPreviewPic", "mPreviewFrame", result, GameConfig::Image::UpgradePreviewPic);
    setText({{"mChoiceName", ItemManager::getNameById(game(), gem)},
             {"mPreviewName", ItemManager::getNameById(game(), result)}});
    // The frame number rises in the last use, after both names of the picture have been built from
    // it. A missing gem gives a blank count, not 0.
    for (int colour = 1; const Material& material : materials) {
      drawGem(numbered("mMaterialPic", colour), numbered("mMaterialFrame", colour), material.gemId);
      setText(numbered("mMaterial", colour++), hasGem ? Text(material.count) : Text(""));
    }
    drawChosenMaterial(materials);
  }

  // A material that the player can't spare stops being the chosen one.
  void drawChosenMaterial(const Materials& materials) {
    const auto chosen = std::ranges::find(materials, materialId_, &Material::gemId);
    // The end is tested first, as it must not be read. Past this line a materialId_ other than 0
    // means that `chosen` points at a real material, which the price below relies on.
    if (chosen == materials.end() || chosen->count == 0) materialId_ = 0;
    drawGem("mMaterialPic", "mMaterialFrame", materialId_);
    setText("mCostNum", materialId_ == 0 ? "" : priceText(chosen->price));
  }

  // The language files have these two keys the wrong way round.
  std::string priceText(const Reward& price) const {
    return text(price.itemId == Const_pb::COIN ? "@GemCompoundGoldCost" : "@GemCompoundCoinCost", price.count);
  }

  // An id of 0 draws the placeholder with the frame of the lowest quality, so a frame that held a
  // gem before is fully cleared.
  void drawGem(std::string_view pic, std::string_view frame, int gemId,
               const char* placeholder = GameConfig::Image::MaterialPic) {
    setImage(pic, gemId == 0 ? placeholder : ItemManager::getIconById(game(), gemId));
    NodeHelper::setMenuItemQuality(
        *this, frame, gemId == 0 ? GameConfig::Quality2AttrNum(1) : ItemManager::getQualityById(game(), gemId));
  }

  void chooseMaterial(int colour) {
    if (!gemCfg_) return;
    // Frames are numbered from 1: a press on frame 2 takes index 1, the green gem. Choosing a gem
    // that can't be spared is undone by the refresh that follows.
    materialId_ = materialsOf(game(), *gemCfg_).at(colour - 1).gemId;
    refreshPage();
  }

  void describeResult() {
    if (gemCfg_) GameUtil::showTip(*this, "mPreviewFrame", {Reward::kTool, gemCfg_->goalGem, 1});
  }

  // The gem is asked for before the material, since no material can be chosen without it. The
  // request names only the two gems and leaves the price out.
  void compound() {
    if (!gemCfg_) return notify("@GemCompoundNoOriGem");
    if (materialId_ == 0) return notify("@GemCompoundNoMaterialGem");
    Activity_pb::ZQGemCompound request;
    request.set_levelupgemitemid(gemCfg_->oriGem);
    request.set_costgemitemid(materialId_);
    send(ZQ_pb::GEM_COMPOUND_C, request);
  }

  // Holds the recipes, and in nowSelectGem the gem that the picker passes to onRefreshPage().
  GemCompoundManager& store_ = game().use<GemCompoundManager>();
  // The recipe of the gem being raised; null until one is picked.
  const GemCompoundRow* gemCfg_ = nullptr;
  // 0 for none.
  int materialId_ = 0;
};

}  // namespace

void addGemCompoundPage(PageCatalogue& pages) { pages.add<GemCompoundPage>("GemCompoundPage"); }
