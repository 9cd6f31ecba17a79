/*
 * Builds the popup's object tree and hands the component references to the parts it later fills
 * and animates. RewardPopup reaches the rows, chest and coin rain through these references, so a
 * part that is replaced here must be assigned again. The chest's holder, its rays and twinkles and
 * the rain start inactive, and the reveal switches them on in turn. The order of creation counts:
 * the tap area comes first, then the rain, then the window.
 */
#include "engine/anim/loop_motion.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/sound/play_sound.hpp"
#include "game/core/texts.hpp"
#include "game/play/popups/reward_popup.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {
namespace {

using Engine::GameObject;

constexpr int kSlotsPerRow = 4;
// The row's inner width is 730 - 2 * 22 = 686, and four slots with their gaps take 4 * 160 + 3 *
// 12 = 676, so a full row just fits. Changing one of these measures means checking the others.
constexpr float kPrizesWidth = 730;
constexpr float kPrizesPadding = 22;
constexpr float kSlotWidth = 160;
constexpr float kSlotHeight = 200;
constexpr float kSlotSpacing = 12;
constexpr float kIconSize = 150;
constexpr float kCountSize = 54;
constexpr float kChestSize = 280;
constexpr float kChestStartScale = 0.3f;
constexpr float kBottomLabelSize = 52;

// Builds one slot in two layers: the outer node carries the size that the row's layout counts, and
// the Art node inside holds the glow, picture and amount, so FitRows can resize the first and
// scale the second. The component comes back through out because the caller needs its icon and
// count.
GameObject& Slot(GameObject& row, RewardSlot*& out) {
  auto& slot = skin::Node(row, "Slot", {kSlotWidth, kSlotHeight});
  auto& component = slot.AddComponent<RewardSlot>();
  auto& art = skin::Node(slot, "Art", {kSlotWidth, kSlotHeight});
  component.art = art;
  auto& glow = skin::Glow(art, "Glow", {kIconSize * 1.3f, kIconSize * 1.3f}, 0.45f);
  glow.GetTransform().SetAnchoredPosition({0, 24});
  auto& icon = skin::Picture(art, "Icon", "Ui/PrizeCoins", {kIconSize, kIconSize});
  icon.GetTransform().SetAnchoredPosition({0, 24});
  component.icon = icon;
  auto& countNode = skin::Node(art, "Amount", {kSlotWidth, kCountSize * 1.3f});
  countNode.GetTransform().SetAnchors({0.5f, 0}, {0.5f, 0});
  countNode.GetTransform().SetPivot({0.5f, 0});
  auto& count = skin::Label(countNode, "Count", "0", kCountSize, skin::palette::kWhite,
                            skin::palette::kPinkLip);
  component.count = count;
  out = &component;
  return slot;
}

void PrizeRows(GameObject& body, RewardPopup& popup) {
  // The height of 0 is only a start: the fitter takes it from the rows, so the panel grows with
  // each row PrepareSlots adds. One row needs 200 + 2 * 22 = 244, two need 456.
  auto& prizes = skin::Node(body, "Prizes", {kPrizesWidth, 0});
  skin::Inset(prizes).raycastTarget = false;
  auto& column = prizes.AddComponent<Engine::VerticalLayoutGroup>();
  column.padding = {kPrizesPadding, kPrizesPadding, kPrizesPadding, kPrizesPadding};
  column.spacing = kSlotSpacing;
  column.childAlignment = Engine::ChildAlignment::UpperCenter;
  column.controlChildWidth = false;
  column.controlChildHeight = false;
  column.childForceExpandWidth = false;
  column.childForceExpandHeight = false;
  prizes.AddComponent<Engine::ContentSizeFitter>().verticalFit =
      Engine::ContentSizeFitter::Fit::PreferredSize;

  auto& row = skin::Node(prizes, "Row", {kPrizesWidth - 2 * kPrizesPadding, 0});
  auto& line = row.AddComponent<Engine::HorizontalLayoutGroup>();
  line.spacing = kSlotSpacing;
  line.childAlignment = Engine::ChildAlignment::MiddleCenter;
  line.controlChildWidth = false;
  line.controlChildHeight = false;
  line.childForceExpandWidth = false;
  line.childForceExpandHeight = false;
  row.AddComponent<Engine::ContentSizeFitter>().verticalFit =
      Engine::ContentSizeFitter::Fit::PreferredSize;
  for (int i = 0; i < kSlotsPerRow; ++i) {
    RewardSlot* slot = nullptr;
    Slot(row, slot);
    popup.rewards.push_back(slot->icon);
    popup.rewardCountLabels.push_back(slot->count);
  }
  // This is the container, not the row: PrepareSlots takes its first child as the pattern for
  // copies and counts its children as rows, so nothing else may be put in it.
  popup.rewardRows = prizes;
  // Must match the slots really built in the row, or PrepareSlots would count on slots that are
  // not there.
  popup.slotsPerRow = kSlotsPerRow;
}

void Chest(GameObject& body, RewardPopup& popup) {
  auto& holder = skin::Node(body, "ChestHolder", {kChestSize, kChestSize * 0.9f});
  auto& behind = skin::Node(holder, "Rays", {kChestSize * 1.6f, kChestSize * 1.6f});
  skin::Glow(behind, "Glow", {kChestSize * 1.6f, kChestSize * 1.6f}, 0.7f);
  auto& rays = skin::Picture(behind, "Rays", "Ui/Sparkle", {kChestSize * 1.5f, kChestSize * 1.5f});
  rays.color = skin::palette::kGold.WithAlpha(0.7f);
  rays.additive = true;
  behind.AddComponent<Engine::Spin>().degreesPerSecond = 30;
  // Switched off on its own, apart from the holder, because ShowChest wakes the holder first and
  // the rays only once the chest has grown.
  behind.SetActive(false);
  popup.chestIconBackgroundParticles = behind;

  auto& chest = skin::Picture(holder, "Chest", "Ui/Chest", {kChestSize, kChestSize * 0.9f});
  // ShowChest looks this canvas up on the chest to put it on the UI sorting layer.
  chest.GetGameObject().AddComponent<Engine::Canvas>();
  // ShowChest's tween runs from the present scale to 1, so this is where the chest's bounce
  // starts.
  chest.GetTransform().SetLocalScale(kChestStartScale);
  popup.chestIcon = chest;

  Engine::ParticleSettings twinkles;
  twinkles.looping = true;
  twinkles.duration = 1;
  twinkles.rate = 10;
  twinkles.lifetime = {0.6f, 1.1f};
  twinkles.speed = {20, 60};
  twinkles.size = {18, 34};
  twinkles.shape = Engine::EmitShape::Rect;
  twinkles.extent = {kChestSize, kChestSize * 0.7f};
  // Each sparkle grows to full size in the first 30 percent of its life, then shrinks to nothing,
  // so none vanishes abruptly.
  twinkles.sizeOverLifetime = Engine::AnimationCurve({{0, 0}, {0.3f, 1}, {1, 0}});
  twinkles.sprite = "Ui/Sparkle";
  twinkles.additive = true;
  auto& front = skin::Node(holder, "Twinkles", {kChestSize, kChestSize});
  front.AddComponent<Engine::UiParticles>(twinkles).color = skin::palette::kGold;
  front.SetActive(false);
  popup.chestIconForegroundParticles = front;
  // Without the chest its place takes no room.
  holder.SetActive(false);
  popup.chestHolder = holder;
}

void CoinRain(GameObject& root, RewardPopup& popup) {
  Engine::ParticleSettings coins;
  coins.duration = 1.4f;
  coins.rate = 30;
  coins.lifetime = {1.6f, 2.2f};
  coins.speed = {150, 400};
  coins.size = {56, 80};
  coins.rotation = {-40, 40};
  coins.shape = Engine::EmitShape::Edge;
  coins.extent = {1080, 0};
  coins.directionDegrees = 270;
  coins.arcDegrees = 40;
  coins.gravity = {0, -1200};
  coins.sprite = "Ui/Coin";
  // StartCoinRain wakes the node and then calls Play itself, so waking must not start the rain
  // too.
  coins.playOnEnable = false;
  auto& rain = skin::Node(root, "CoinRain");
  rain.GetTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
  // The coins start 60 above the popup's top edge; the largest is 80 across, so even it begins
  // wholly out of view.
  rain.GetTransform().SetAnchoredPosition({0, 60});
  auto& particles = rain.AddComponent<Engine::UiParticles>(coins);
  popup.coinsParticles = particles;
  rain.SetActive(false);
}

}  // namespace

void RegisterRewardPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(RewardPopup::kTemplate, [](GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<RewardPopup>();
    popup.coinsIcon = "Ui/PrizeCoins";
    popup.lollipopIcon = "Ui/PrizeWand";
    popup.bombIcon = "Ui/PrizeBomb";
    popup.crossIcon = "Ui/PrizeCross";
    popup.colorBombIcon = "Ui/PrizeColorBomb";
    popup.lineBonusIcon = "Game/BlueHorizontalStriped";
    popup.bombBonusIcon = "Game/OrangeWrapped";
    popup.colorBombBonusIcon = "Game/ColorBomb";

    // The whole screen is the popup's tap area: a tap shows the rest, or closes once all shows.
    auto& tapArea = skin::Node(root, "Continue");
    tapArea.GetTransform().Stretch();
    // The image is fully transparent but still takes the raycasts that the button needs to be hit.
    tapArea.AddComponent<Engine::Image>().color = skin::palette::kWhite.WithAlpha(0);
    auto& tap = tapArea.AddComponent<Engine::Button>();
    auto& sound = tapArea.AddComponent<Core::PlaySound>();
    tap.onClick.AddPersistent(sound, &Core::PlaySound::Play, std::string("Button"));
    tap.onClick.AddPersistent(popup, &RewardPopup::OnClick);

    // The coins rain behind the window, so they never cover its words.
    CoinRain(root, popup);
    skin::Dialog dialog(root, Tr(texts::RewardTitle));
    popup.title = dialog.Title();
    Chest(dialog.Body(), popup);
    PrizeRows(dialog.Body(), popup);
    auto& bottom = skin::Node(dialog.Body(), "Bottom", {740, kBottomLabelSize * 1.6f});
    popup.label = skin::Label(bottom, "Label", Tr(texts::RewardTapToContinue), kBottomLabelSize,
                              skin::palette::kWhite, skin::palette::kPinkLip);
    // The window lets taps through to the tap area behind it.
    for (auto* image : dialog.Window().GetComponentsInChildren<Engine::Image>(true))
      image->raycastTarget = false;
  });
}

}  // namespace Palvenor::Game::Popups
