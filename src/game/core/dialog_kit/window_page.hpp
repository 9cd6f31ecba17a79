#pragma once
// The dialog kit's paging and layout controls: a window of pages turned by a next and a back
// button, a pair of tabs of which the chosen one comes to the front, and a slider that scales a
// scroll view.

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/selectable.hpp"

namespace Veltrana {

namespace Engine = Palvenor::Engine;

// Shows one page at a time; the buttons stop answering at the ends.
class WindowPage final : public Engine::Component {
  LUMI_COMPONENT(WindowPage)
 public:
  std::vector<Engine::Ref<Engine::GameObject>> windowPage;
  Engine::Ref<Engine::Button> buttonNext;
  Engine::Ref<Engine::Button> buttonBack;
  int nowPageNumber = 0;  // the page shown, from 0

  // "Plus" turns to the next page, "Minus" back to the previous one.
  void TurnAPage(const std::string& calculation);

 protected:
  void Start() override;

 private:
  void Show(int page);
  int LastPage() const { return static_cast<int>(windowPage.size()) - 1; }
};

// One of two tabs: choosing it (while it shows as not chosen) gives it the chosen picture, puts it
// in front of the other tab and swaps their heights, so the chosen tab always sits where the
// front one does.
class TabUI final : public Engine::Component {
  LUMI_COMPONENT(TabUI)
 public:
  Engine::Ref<Engine::GameObject> anotherGameObj00;
  std::string activeButtonSprite;
  std::string disableButtonSprite;
  std::string audioClip;
  Engine::Ref<Engine::AudioSource> audioSource;

  void ClickTabActiveChange();

 protected:
  void Start() override { audioSource = GetComponent<Engine::AudioSource>(); }
};

// Scales a scroll view evenly to a slider's value.
class ScaleDownSlider final : public Engine::Component {
  LUMI_COMPONENT(ScaleDownSlider)
 public:
  Engine::Ref<Engine::GameObject> ScrollView;
  void ChangeScrollViewSize(float i);
};

}  // namespace Veltrana
