#pragma once
// The in-level tutorials of the first move, the special pieces and the boosters. Each is its
// class name and its table of steps; its level is set in the scene.

#include "game/tutorials/tutorial_base.hpp"

namespace Palvenor::Game::Tutorials {

// The first move: a shown swap, then the goals.
class StartTutorial final : public TutorialBase {
  LUMI_COMPONENT(StartTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};

// Special pieces: a swap that makes one, and for the striped gem and the colour bomb a second
// swap that sets it off.
class BombBonusTutorial final : public TutorialBase {
  LUMI_COMPONENT(BombBonusTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class LineBonusTutorial final : public TutorialBase {
  LUMI_COMPONENT(LineBonusTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class ColorBombBonusTutorial final : public TutorialBase {
  LUMI_COMPONENT(ColorBombBonusTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};

// Boosters: the button, then a target cell while the booster waits for its tap.
class LollipopHelperTutorial final : public TutorialBase {
  LUMI_COMPONENT(LollipopHelperTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class BombHelperTutorial final : public TutorialBase {
  LUMI_COMPONENT(BombHelperTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class CrossHelperTutorial final : public TutorialBase {
  LUMI_COMPONENT(CrossHelperTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
// The Cross booster again, its texts in the middle and at the top and its target higher up.
class ColorBombHelperTutorial final : public TutorialBase {
  LUMI_COMPONENT(ColorBombHelperTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};

}  // namespace Palvenor::Game::Tutorials
