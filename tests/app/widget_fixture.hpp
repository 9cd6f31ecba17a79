#pragma once
// A test scene made of the widget kit: the dusk background, a dialog with a Cyrillic title, a
// scroll view, a spinning and bobbing star, sparkles and a button that answers with a sound.

#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

namespace Palvenor::Testing {

inline constexpr const char* kFixtureScene = "WidgetFixture";

class FixtureScreen : public Engine::Component {
  LUMI_COMPONENT(FixtureScreen)
 public:
  Engine::Ref<Engine::Text> status;
  int presses = 0;
  void OnPlayPressed();
};

// Registers the scene under kFixtureScene.
void RegisterWidgetFixture(Engine::World& world);

}  // namespace Palvenor::Testing
