/*
 * Declares the tutorials for single board elements, one small class per element. A class here
 * holds no state and overrides just Steps(); running, raising pieces, texts, hand and clean-up
 * come from TutorialBase. When a level starts one of these, the base asks for its table once,
 * plays the steps in table order and then puts the board's props back. Whether the tutorial shows
 * again depends on the completion key that the base stores, so a table has to reach a step that
 * completes it.
 */
#pragma once
// The in-level tutorials of the board elements, each on the level made for it: what a new
// element is, shown on the cells where it stands, and for some a first swap beside it.

#include "game/tutorials/tutorial_base.hpp"

namespace Palvenor::Game::Tutorials {

// Collectables, drops and generators.
class BallTutorial final : public TutorialBase {
  LUMI_COMPONENT(BallTutorial)
 public:
  // The base moves the steps out of the returned vector while it plays them, so the table has to
  // be built anew at each call. The first entry runs first, although the base reverses its own
  // copy.
  std::vector<TutorialStep> Steps() const override;
};
class ColorfulDropTutorial final : public TutorialBase {
  LUMI_COMPONENT(ColorfulDropTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class ColorGenTutorial final : public TutorialBase {
  LUMI_COMPONENT(ColorGenTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class DropGeneratorTutorial final : public TutorialBase {
  LUMI_COMPONENT(DropGeneratorTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class DropTutorial final : public TutorialBase {
  LUMI_COMPONENT(DropTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class ItemsGeneratorTutorial final : public TutorialBase {
  LUMI_COMPONENT(ItemsGeneratorTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class LampGeneratorTutorial final : public TutorialBase {
  LUMI_COMPONENT(LampGeneratorTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class LampTutorial final : public TutorialBase {
  LUMI_COMPONENT(LampTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class NMGeneratorTutorial final : public TutorialBase {
  LUMI_COMPONENT(NMGeneratorTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class RBGenTutorial final : public TutorialBase {
  LUMI_COMPONENT(RBGenTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class SyrupGeneratorTutorial final : public TutorialBase {
  LUMI_COMPONENT(SyrupGeneratorTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};

// Blockers, overlays and moving pieces.
class AmberTutorial final : public TutorialBase {
  LUMI_COMPONENT(AmberTutorial)
 public:
  // The cells in a table are handed to the board's GetTile as they stand, so they fit one level's
  // layout. When TutorialLevel or that layout changes, the cells have to change with it.
  std::vector<TutorialStep> Steps() const override;
};
class ConnectedObsTutorial final : public TutorialBase {
  LUMI_COMPONENT(ConnectedObsTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class CrystalUnderGemTutorial final : public TutorialBase {
  LUMI_COMPONENT(CrystalUnderGemTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class GemBombTutorial final : public TutorialBase {
  LUMI_COMPONENT(GemBombTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class KeyPathTutorial final : public TutorialBase {
  LUMI_COMPONENT(KeyPathTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class LayerBlockTutorial final : public TutorialBase {
  LUMI_COMPONENT(LayerBlockTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class LinkedObsTutorial final : public TutorialBase {
  LUMI_COMPONENT(LinkedObsTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class MovablelillyTutorial final : public TutorialBase {
  LUMI_COMPONENT(MovablelillyTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class MulticolorBoxTutorial final : public TutorialBase {
  LUMI_COMPONENT(MulticolorBoxTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class PoisonedIceTutorial final : public TutorialBase {
  LUMI_COMPONENT(PoisonedIceTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class ScarabsTutorial final : public TutorialBase {
  LUMI_COMPONENT(ScarabsTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class UnderLayerTutorial final : public TutorialBase {
  LUMI_COMPONENT(UnderLayerTutorial)
 public:
  std::vector<TutorialStep> Steps() const override;
};
class WaterLillyTutorial final : public TutorialBase {
  LUMI_COMPONENT(WaterLillyTutorial)
 public:
  // Completion is written by EndItem::Complete or by a booster target step. A table with neither
  // leaves its key unset, and IsActive() goes on answering true on that level.
  std::vector<TutorialStep> Steps() const override;
};

}  // namespace Palvenor::Game::Tutorials
