#pragma once
// The HUD's score bar: it fills in whole percent of the level's third star threshold and lights
// a star marker as the score passes each threshold, the markers standing on the bar where their
// thresholds lie.

#include "engine/anim/animator.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/image.hpp"

namespace Palvenor::Game {

inline constexpr const char* kStarPopTrigger = "Pop";
inline constexpr const char* kStarProgressBarSound = "StarProgressBar";

// One star marker: unlit until its threshold is reached, then it pops and stays lit.
class ProgressStar : public Engine::Component {
  LUMI_COMPONENT(ProgressStar)
 public:
  Engine::Ref<Engine::Image> image;
  std::string onSprite;
  std::string offSprite;
  Engine::Ref<Engine::Animator> animator;

  void Activate();
  void Diactivate();

 protected:
  void Awake() override;
};

class ProgressBar : public Engine::Component {
  LUMI_COMPONENT(ProgressBar)
 public:
  // Its rectangle's width places the star markers.
  Engine::Ref<Engine::Image> progressBarImage;
  // The bar's fill; its fill amount is the bar's value, 0 to 1.
  Engine::Ref<Engine::Image> progressSlider;
  Engine::Ref<ProgressStar> star1Image, star2Image, star3Image;
  int star1 = 0, star2 = 0, star3 = 0;
  bool star1Achieved = false, star2Achieved = false, star3Achieved = false;

  void Fill(int score1, int score2, int score3);
  void UpdateProgressBar(int score);
  // The score in whole percent of the third threshold.
  int GetProgressValue(int value) const;
  // The value the bar shows, 0 to 1.
  float Value() const;

 private:
  // Where a threshold lies on the bar, as a share of the third one (in whole percent).
  float ShareOf(int threshold) const;
};

}  // namespace Palvenor::Game
