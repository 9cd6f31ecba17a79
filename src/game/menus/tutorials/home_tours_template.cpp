/*
 * Builds the overlays for the home screen's two tours and wires each to a tutorial component on
 * the home page. The overlays belong to the menu's area and start hidden, while the tutorials sit
 * on the page itself, so hiding an overlay does not switch off the tutorial that controls it.
 */
#include "engine/anim/loop_motion.hpp"
#include "engine/core/world.hpp"
#include "game/core/texts.hpp"
#include "game/menus/menu_scene_home_screen.hpp"
#include "game/menus/rewarded_ads/rewarded_ads_popup.hpp"
#include "game/menus/tutorials/home_tours.hpp"
#include "game/menus/tutorials/meta_tour_texts.hpp"
#include "game/menus/tutorials/rewarded_ad_tutorial.hpp"
#include "game/menus/tutorials/season_pass_tutorial.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game {
namespace {

using Engine::GameObject;
namespace palette = skin::palette;

constexpr float kCoverAlpha = 0.72f;
constexpr glm::vec2 kWordsSize{760, 200};
constexpr float kWordsTextSize = 44;
constexpr glm::vec2 kHandSize{150, 200};
// Turned so that the finger points right and a little up, at a side button of the right column,
// with the hand below and to the left of it, clear of the button's bar and caption.
constexpr float kHandTurn = -62;
constexpr float kHandBob = 10;
constexpr float kHandBobSeconds = 0.9f;

// Plain pointers to nodes that the scene owns; used only to wire up a tutorial right after
// building.
struct Overlay {
  GameObject* panel;
  GameObject* hand;
  GameObject* words;
};

Overlay BuildOverlay(GameObject& area, std::string name, const Translations& text) {
  auto& panel = skin::Node(area, std::move(name));
  panel.GetTransform().Stretch();
  auto& cover = panel.AddComponent<Engine::Image>();
  cover.color = palette::kBackdrop.WithAlpha(kCoverAlpha);
  auto& words = skin::Node(panel, "Words", kWordsSize);
  skin::Panel(words);
  auto& label = skin::InkLabel(words, "Text", Tr(text), kWordsTextSize);
  label.GetTransform().Stretch(40, 20, 40, 20);
  auto& hand = skin::Node(panel, "Hand", kHandSize);
  auto& picture = skin::Picture(hand, "Picture", "Home/TourHand", kHandSize);
  // The hand lies close to the lifted button and must not catch the press meant for it.
  picture.raycastTarget = false;
  // The sprite's pivot is the fingertip: the holder's position is the touch.
  picture.GetTransform().SetPivot({52.f / kHandSize.x, 1 - 12.f / kHandSize.y});
  picture.GetTransform().SetLocalRotation(kHandTurn);
  // The bobbing is on the picture and not on the holder, because FollowControl sets the holder's
  // position again and again and would cancel it.
  auto& bob = picture.GetGameObject().AddComponent<Engine::Bob>();
  bob.height = kHandBob;
  bob.period = kHandBobSeconds;
  // Hidden on its own as well as with the panel, since raising and lowering a control switches the
  // two separately.
  hand.SetActive(false);
  panel.SetActive(false);
  return {&panel, &hand, &words};
}

}  // namespace

void BuildHomeTours(GameObject& area, MenuSceneHomeScreen& home, RewardedAdWidget& ads) {
  auto& page = home.GetGameObject();
  const auto season = BuildOverlay(area, "SeasonPassTour", texts::tours::SeasonPass);
  auto& seasonTour = page.AddComponent<Tutorials::SeasonPassTutorial>();
  seasonTour.button = home.seasonPassButton;
  seasonTour.panel = *season.panel;
  seasonTour.hand = *season.hand;
  seasonTour.words = *season.words;
  home.seasonPassTutorial = seasonTour;

  const auto ad = BuildOverlay(area, "RewardedAdTour", texts::tours::RewardedAd);
  auto& adTour = page.AddComponent<Tutorials::RewardedAdTutorial>();
  // The button comes from the ads widget, not the home screen, so the widget must have its button
  // before this runs.
  adTour.button = ads.button;
  adTour.panel = *ad.panel;
  adTour.hand = *ad.hand;
  adTour.words = *ad.words;
  home.rewardedAdTutorial = adTour;
  // The widget gets the same tutorial as the home screen, so both work with one component and one
  // state.
  ads.rewardedAdTutorial = adTour;
}

}  // namespace Palvenor::Game
