/*
 * Builds a full-screen card once and hands back two ways to work it. Show, SetSecondsLeft and Hide
 * on the view reach the card through a checked reference, while the close button goes the other
 * way, from the card to the service, through a weak pointer that stays empty until connect is
 * called.
 */
#include "app/ad_card.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/texts.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::App {
namespace {

namespace skin = Game::skin;
using Engine::GameObject;

// Above every screen, popup and the loading overlay.
constexpr int kCardSortingOrder = 5000;
constexpr float kBackdropAlpha = 0.92f;

class AdCardScreen final : public Engine::Component {
  LUMI_COMPONENT(AdCardScreen)
 public:
  std::weak_ptr<Platform::StandInAdsService> ads;
  Engine::Ref<Engine::Text> countdown;
  Engine::Ref<GameObject> root;

  // Does nothing before connect has run or once the service is gone. It only tells the service;
  // hiding the card is left to the view's Hide.
  void Close() {
    if (auto service = ads.lock()) service->CloseCard();
  }
};

class AdCardView final : public Platform::IAdCardView {
 public:
  explicit AdCardView(Engine::Ref<AdCardScreen> card) : card_(std::move(card)) {}
  void Show(int secondsLeft) override {
    if (auto* card = card_.TryGet()) {
      card->root->SetActive(true);
      SetSecondsLeft(secondsLeft);
    }
  }
  void SetSecondsLeft(int secondsLeft) override {
    // The pattern is looked up at run time, so fmt can't check it when compiling; a placeholder
    // that doesn't fit an int throws here.
    if (auto* card = card_.TryGet())
      card->countdown->SetText(
          fmt::format(fmt::runtime(Game::Tr(Game::texts::AdCardCountdown)), secondsLeft));
  }
  void Hide() override {
    if (auto* card = card_.TryGet()) card->root->SetActive(false);
  }

 private:
  Engine::Ref<AdCardScreen> card_;
};

}  // namespace

AdCard MakeAdCard(Engine::World& world) {
  auto& holder = world.CreateObject("AdCard");
  world.DontDestroyOnLoad(holder);
  holder.GetTransform().MakeRect();
  auto& canvas = holder.AddComponent<Engine::Canvas>();
  canvas.sortingOrder = kCardSortingOrder;
  auto& card = holder.AddComponent<AdCardScreen>();

  auto& root = skin::Node(holder, "Card");
  root.GetTransform().Stretch();
  auto& backdrop = root.AddComponent<Engine::Image>();
  backdrop.color = skin::palette::kBackdrop.WithAlpha(kBackdropAlpha);
  skin::Dialog dialog(root, Game::Tr(Game::texts::AdCardTitle));
  dialog.Picture("Ui/Bubble", {170, 180});
  dialog.Paragraph(Game::Tr(Game::texts::AdCardBody));
  card.countdown = dialog.Heading("");
  dialog.CloseButton(card, &AdCardScreen::Close);
  card.root = root;
  // Only the child is switched off, so the holder with its canvas and AdCardScreen stays active
  // while the card is hidden.
  root.SetActive(false);
  Engine::Ref<AdCardScreen> ref = card;
  return {std::make_shared<AdCardView>(ref), [ref](std::weak_ptr<Platform::StandInAdsService> ads) {
            if (auto* screen = ref.TryGet()) screen->ads = std::move(ads);
          }};
}

}  // namespace Palvenor::App
