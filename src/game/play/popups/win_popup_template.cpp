// The win popup's look: the level on the ribbon, three gold stars (the middle one larger and
// higher) that pop in with sparkles, the score, the goals ticked in a tan well, the bar to the
// next chest with the chest at its end, and the green Next button; the round close button goes
// back to the map. The season-pass bar waits off the screen's left edge for its stars, and comes
// to rest on the window's lower rim, below the Next button, clear of the HUD's goals.

#include "engine/core/world.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/texts.hpp"
#include "game/play/popups/end_popup_parts.hpp"
#include "game/play/popups/win_popup.hpp"
#include "game/skin/motion.hpp"

namespace Palvenor::Game::Popups {
namespace {

constexpr float kStarsHeight = 250;
constexpr glm::vec2 kSideStar{180, 180};
constexpr glm::vec2 kMiddleStar{230, 230};
constexpr float kSideStarX = 215;
constexpr float kSideStarY = -24;
constexpr float kSideStarTurn = 12;
constexpr float kChestRowHeight = 130;
constexpr glm::vec2 kChestBar{520, 44};
constexpr glm::vec2 kChestSize{130, 120};
constexpr float kCaptionTextSize = 36;
constexpr glm::vec2 kSeasonWidget{360, 110};
constexpr glm::vec2 kSeasonBar{220, 36};
// Along the window's lower rim, centred on it; off the screen to the left while it waits.
constexpr float kSeasonHiddenX = -900;

Engine::Slider& BarSlider(Engine::GameObject& parent, std::string name, glm::vec2 size) {
  auto bar = skin::ProgressBar(parent, std::move(name), size);
  // The slider sizes the fill; it is drawn whole, not cut.
  bar.fill->type = Engine::Image::Type::Sliced;
  auto& fill = bar.fill->GetGameObject();
  auto& area = skin::Node(*bar.root, "FillArea");
  const float inset = size.y * 0.14f;
  area.GetTransform().Stretch(inset, inset, inset, inset);
  fill.SetParent(&area);
  fill.GetTransform().Stretch();
  auto& slider = bar.root->AddComponent<Engine::Slider>();
  slider.fill = fill;
  slider.interactable = false;
  return slider;
}

void Stars(skin::Dialog& dialog, WinPopup& popup) {
  auto& row = skin::Node(dialog.Body(), "Stars", {700, kStarsHeight});
  skin::Glow(row, "Glow", {560, 320}, 0.35f);
  struct Place {
    const char* name;
    glm::vec2 at;
    glm::vec2 size;
    float turn;
  };
  const Place places[] = {{"Star1", {-kSideStarX, kSideStarY}, kSideStar, kSideStarTurn},
                          {"Star2", {0, 10}, kMiddleStar, 0},
                          {"Star3", {kSideStarX, kSideStarY}, kSideStar, -kSideStarTurn}};
  Engine::Ref<Engine::Image>* stars[] = {&popup.star1, &popup.star2, &popup.star3};
  Engine::Ref<Engine::GameObject>* gold[] = {&popup.star1Particles, &popup.star2Particles,
                                             &popup.star3Particles};
  Engine::Ref<Engine::GameObject>* white[] = {
      &popup.star1WhiteParticles, &popup.star2WhiteParticles, &popup.star3WhiteParticles};
  for (std::size_t i = 0; i < 3; ++i) {
    const Place& place = places[i];
    auto& burst = Sparkles(row, std::string(place.name) + "Particles",
                           SparkleBurst(skin::palette::kGold, place.size.x * 0.5f, 22));
    burst.GetTransform().SetAnchoredPosition(place.at);
    *gold[i] = burst;
    auto& star = skin::Picture(row, place.name, "Ui/Star", place.size);
    star.GetTransform().SetAnchoredPosition(place.at);
    star.GetTransform().SetLocalRotation(place.turn);
    *stars[i] = star;
    auto& shine = Sparkles(row, std::string(place.name) + "WhiteParticles",
                           SparkleBurst(skin::palette::kWhite, place.size.x * 0.3f, 10));
    shine.GetTransform().SetAnchoredPosition(place.at);
    *white[i] = shine;
  }
}

void ChestProgress(skin::Dialog& dialog, WinPopup& popup) {
  auto& row = skin::Node(dialog.Body(), "Chest", {kChestBar.x + kChestSize.x, kChestRowHeight});
  auto& caption = skin::InkLabel(row, "Caption", Tr(texts::NextChest), kCaptionTextSize);
  caption.GetTransform().SetAnchors({0, 1}, {0, 1});
  caption.GetTransform().SetPivot({0, 1});
  caption.GetTransform().SetSizeDelta({kChestBar.x, 46});
  caption.GetTransform().SetAnchoredPosition({0, 4});
  auto& slider = BarSlider(row, "RewardSlider", kChestBar);
  slider.GetTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
  slider.GetTransform().SetPivot({0, 0.5f});
  slider.GetTransform().SetAnchoredPosition({0, -18});
  popup.rewardSlider = slider;
  auto& chest = skin::Picture(row, "ChestIcon", "Ui/Chest", kChestSize);
  chest.GetTransform().SetAnchors({1, 0.5f}, {1, 0.5f});
  chest.GetTransform().SetAnchoredPosition({-kChestSize.x / 2 + 10, -6});
  popup.chestIcon = chest;
  popup.openChestSprite = "Ui/ChestOpen";
}

// A child of the window on its lower rim, which the window's column leaves where it is put.
Engine::GameObject& OnLowerRim(Engine::GameObject& window, const char* name, glm::vec2 size,
                               float x) {
  auto& node = skin::Node(window, name, size);
  auto& place = node.GetTransform();
  place.SetAnchors({0.5f, 0}, {0.5f, 0});
  place.SetAnchoredPosition({x, 0});
  node.AddComponent<Engine::LayoutElement>().ignoreLayout = true;
  return node;
}

void SeasonWidget(Engine::GameObject& window, WinPopup& popup) {
  popup.seasonPassProgressButtonTarget = OnLowerRim(window, "SeasonTarget", {0, 0}, 0);
  popup.seasonPassProgressButtonStartTarget =
      OnLowerRim(window, "SeasonStart", {0, 0}, kSeasonHiddenX);
  auto& widget = OnLowerRim(window, "SeasonPass", kSeasonWidget, kSeasonHiddenX);
  auto& back = widget.AddComponent<Engine::Image>("Ui/CoinBar");
  back.type = Engine::Image::Type::Sliced;
  back.raycastTarget = false;
  auto& star = skin::Picture(widget, "Star", "Ui/Star", {120, 120});
  star.GetTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
  star.GetTransform().SetAnchoredPosition({30, 0});
  auto& slider = BarSlider(widget, "Progress", kSeasonBar);
  slider.GetTransform().SetAnchoredPosition({40, 18});
  popup.seasonPassProgressSlider = slider;
  auto& label = skin::Label(widget, "Count", "0/0", 34);
  label.GetTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  label.GetTransform().SetSizeDelta({200, 44});
  label.GetTransform().SetAnchoredPosition({40, -24});
  popup.seasonPassCurrentProgress = label;
  for (std::size_t i = 0; i < popup.seasonPassParticleSystem.size(); ++i) {
    auto& burst = Sparkles(widget, "Arrival", SparkleBurst(skin::palette::kGold, 50, 14));
    burst.GetTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    burst.GetTransform().SetAnchoredPosition({30, 0});
    popup.seasonPassParticleSystem[i] = burst;
  }
  widget.SetActive(false);
  popup.seasonPassProgressButton = widget;
}

}  // namespace

void RegisterWinPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(WinPopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<WinPopup>();
    popup.disabledStarSprite = "Ui/StarEmpty";
    skin::Dialog dialog(root, "Level");
    popup.levelText = dialog.Title();
    Stars(dialog, popup);
    popup.scoreText = ScoreLine(dialog);
    GoalsWell(dialog, popup, Tr(texts::ScoreReached));
    ChestProgress(dialog, popup);
    dialog.MainButton("Next", Tr(texts::Next), popup, &WinPopup::NextLevel);
    dialog.CloseButton(popup, &WinPopup::BackToMenu).GetGameObject().SetName("Back");
    SeasonWidget(dialog.Window(), popup);
  });
}

}  // namespace Palvenor::Game::Popups
