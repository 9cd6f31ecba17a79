/*
 * Turns pages, swaps a pair of tabs and scales a scroll view, each in answer to a bound event. The
 * page number decides which page is active and which buttons answer, while a tab's state is read
 * from the sprite it shows.
 */
#include "game/core/dialog_kit/window_page.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "game/core/dialog_kit/dialog_window.hpp"

namespace Veltrana {

namespace Log = Palvenor::Engine::Log;

namespace {
void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (button) button->interactable = on;
}
}  // namespace

// No page is switched on or off here, so the template has to start with page 0 showing.
void WindowPage::Start() {
  nowPageNumber = 0;
  SetInteractable(buttonBack, false);
  SetInteractable(buttonNext, true);
}

void WindowPage::Show(int page) {
  // An index outside the list or an emptied reference gives null, and Show then just moves the
  // number.
  auto pageObject = [this](int index) -> Engine::GameObject* {
    return index >= 0 && index <= LastPage() ? windowPage[index].TryGet() : nullptr;
  };
  if (auto* current = pageObject(nowPageNumber)) current->SetActive(false);
  nowPageNumber = page;
  if (auto* next = pageObject(nowPageNumber)) next->SetActive(true);
}

void WindowPage::TurnAPage(const std::string& calculation) {
  if (calculation == "Plus") {
    // With three pages the last is 2: a turn from 1 shows 2 and switches the next button off, and
    // a further one stops here. An empty list has -1 as its last page and stops here too.
    if (nowPageNumber >= LastPage()) return;
    SetInteractable(buttonBack, true);
    Show(nowPageNumber + 1);
    if (nowPageNumber == LastPage()) SetInteractable(buttonNext, false);
  } else if (calculation == "Minus") {
    if (nowPageNumber <= 0) return;
    SetInteractable(buttonNext, true);
    Show(nowPageNumber - 1);
    if (nowPageNumber == 0) SetInteractable(buttonBack, false);
  } else {
    Log::Error("Argument error");
  }
}

void TabUI::ClickTabActiveChange() {
  auto* image = GetComponent<Engine::Image>();
  // The sprite name is the tab's state: a tap on the tab already chosen ends here, before the
  // heights could be swapped back.
  if (!image || image->SpriteName() != disableButtonSprite || !anotherGameObj00) return;
  if (audioSource && !audioClip.empty() && KitSoundsOn()) audioSource->PlayOneShot(audioClip);

  Engine::GameObject& self = GetGameObject();
  Engine::GameObject& other = *anotherGameObj00;
  image->SetSprite(activeButtonSprite);
  if (auto* otherImage = other.GetComponent<Engine::Image>())
    otherImage->SetSprite(disableButtonSprite);

  // Later siblings are drawn over earlier ones: the chosen tab moves up one place, the other
  // goes right before it.
  self.SetSiblingIndex(self.SiblingIndex() + 1);
  // Moving the other tab away from a place before this one shifts this one down by one, hence the
  // minus 1. With the other at 0 and this one at 3, the other goes to 2 and ends right before this
  // one.
  const bool otherWasBefore = other.SiblingIndex() < self.SiblingIndex();
  other.SetSiblingIndex(otherWasBefore ? self.SiblingIndex() - 1 : self.SiblingIndex());

  Engine::Transform& mine = self.GetTransform();
  Engine::Transform& theirs = other.GetTransform();
  // Both positions are read before either is written, or the second tab would get back its own
  // height. From (-100, 0) and (100, 20) the tabs go to (-100, 20) and (100, 0).
  const glm::vec2 a = mine.IsRect() ? mine.AnchoredPosition() : mine.LocalPosition();
  const glm::vec2 b = theirs.IsRect() ? theirs.AnchoredPosition() : theirs.LocalPosition();
  auto place = [](Engine::Transform& t, glm::vec2 p) {
    t.IsRect() ? t.SetAnchoredPosition(p) : t.SetLocalPosition(p);
  };
  place(mine, {a.x, b.y});
  place(theirs, {b.x, a.y});
}

void ScaleDownSlider::ChangeScrollViewSize(float i) {
  if (ScrollView) ScrollView->GetTransform().SetLocalScale(glm::vec2{i, i});
}

}  // namespace Veltrana
