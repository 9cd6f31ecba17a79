#pragma once
// The widget kit every screen and popup is made of: the game's colours, labels in Comfortaa Bold
// with a dark rim, gold-rimmed cream panels, glossy pill buttons that squash when pressed, round
// icon buttons, badges, bars and the coin pill. Templates compose these and hold no coordinates
// or colours of their own beyond sizes.

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/math.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/core/animated_button.hpp"

namespace Palvenor::Game::skin {

namespace palette {
inline constexpr Engine::Color kInk = Engine::Color::FromHex(0x2a1654);
inline constexpr Engine::Color kCream = Engine::Color::FromHex(0xfff6e3);
inline constexpr Engine::Color kGold = Engine::Color::FromHex(0xffc93c);
inline constexpr Engine::Color kWhite = Engine::Color::FromHex(0xffffff);
inline constexpr Engine::Color kGreenLip = Engine::Color::FromHex(0x0c6b22);
inline constexpr Engine::Color kBlueLip = Engine::Color::FromHex(0x0b3fa8);
inline constexpr Engine::Color kPinkLip = Engine::Color::FromHex(0x8f0a4c);
inline constexpr Engine::Color kPurpleLip = Engine::Color::FromHex(0x35177a);
inline constexpr Engine::Color kGreyLip = Engine::Color::FromHex(0x55506a);
inline constexpr Engine::Color kBackdrop = Engine::Color::FromHex(0x0d0620);
}  // namespace palette

// What a button's colour says: green goes on, blue closes or pauses, pink is a title or a count.
enum class Tone { Green, Blue, Pink, Purple, Grey };

// Sizes on the 1080 x 1920 canvas.
inline constexpr float kMainButtonWidth = 500;
inline constexpr float kMainButtonHeight = 150;
inline constexpr float kRoundButtonSize = 120;
inline constexpr float kBodyTextSize = 46;
inline constexpr float kTitleTextSize = 72;
inline constexpr float kMinimumTextSize = 32;

// A child object with a rectangle, centred in its parent.
Engine::GameObject& Node(Engine::GameObject& parent, std::string name, glm::vec2 size = {0, 0});

// A label. rim is the outline colour; a transparent rim draws none.
Engine::Text& Label(Engine::GameObject& parent, std::string name, std::string_view text, float size,
                    Engine::Color fill = palette::kWhite, Engine::Color rim = palette::kInk);
// A label on a light panel: dark ink, no rim.
Engine::Text& InkLabel(Engine::GameObject& parent, std::string name, std::string_view text,
                       float size);

Engine::Image& Picture(Engine::GameObject& parent, std::string name, std::string sprite,
                       glm::vec2 size = {0, 0});

// A gold-rimmed cream panel (and its soft shadow) filling the object.
Engine::Image& Panel(Engine::GameObject& object);
// The tan well inside a panel that groups icons.
Engine::Image& Inset(Engine::GameObject& object);
// A pink title ribbon with its text, of the given width.
Engine::Text& Ribbon(Engine::GameObject& parent, std::string_view title, float width);

// A glossy pill button with a label; a tap squashes it and it springs back.
Core::AnimatedButton& PillButton(Engine::GameObject& parent, std::string name,
                                 std::string_view text, Tone tone,
                                 glm::vec2 size = {kMainButtonWidth, kMainButtonHeight});
// Gives a pill button another colour, such as grey while what it starts is under way.
void SetTone(Core::AnimatedButton& button, Tone tone);
// A round button showing a picture ("Ui/Close", "Ui/Pause", "Ui/Bubble").
Core::AnimatedButton& RoundButton(Engine::GameObject& parent, std::string name, std::string sprite,
                                  float size = kRoundButtonSize);
// A small count badge ("3") or, with an empty text, the green plus badge.
Engine::Text* Badge(Engine::GameObject& parent, std::string name, std::string_view text);

// Lays the object's children out side by side in its middle, each at its own size.
Engine::HorizontalLayoutGroup& CentredRow(Engine::GameObject& object, float spacing);

// A tick box with its label beside it, off at first.
Engine::Toggle& Checkbox(Engine::GameObject& parent, std::string name, std::string_view text,
                         float width);

// A progress bar: a dark gold-rimmed track and its green fill, filled from the left.
struct Bar {
  Engine::GameObject* root = nullptr;
  Engine::Image* fill = nullptr;
};
Bar ProgressBar(Engine::GameObject& parent, std::string name, glm::vec2 size);

// The coin pill: a coin and the balance on a navy pill; returns the balance label.
Engine::Text& CoinPill(Engine::GameObject& parent, std::string name, float width = 340);

// A full-screen dusk background.
Engine::Image& Background(Engine::GameObject& parent);

enum class Edge { Top, Bottom };
// A thin gold seam along one edge of the object, like the rim of a panel.
Engine::Image& Seam(Engine::GameObject& parent, Edge edge, float thickness);
// A soft round glow of gold light behind something precious.
Engine::Image& Glow(Engine::GameObject& parent, std::string name, glm::vec2 size, float alpha);
// Three of the garden's crystals leaning together, the tallest in the middle, with a few
// twinkles about them.
Engine::GameObject& CrystalCluster(Engine::GameObject& parent, glm::vec2 crystalSize);

// Makes the object a button that squashes and clicks when tapped, as every button of the kit.
Core::AnimatedButton& ClickingButton(Engine::GameObject& node);

// Binds a button to a member of a component, so copies of the template bind their own copy.
template <class C, class R>
void OnClick(Engine::Button& button, C& target, R (C::*method)()) {
  button.onClick.AddPersistent(target, method);
}

// A popup's window: a panel in the middle of the screen with a title ribbon across its top and
// its contents stacked from the top down.
class Dialog {
 public:
  Dialog(Engine::GameObject& root, std::string_view title, float width = 860);

  Engine::GameObject& Window() { return *window_; }
  Engine::GameObject& Body() { return *body_; }
  Engine::Text& Title() { return *title_; }

  Engine::Image& Picture(std::string sprite, glm::vec2 size = {0, 0});
  Engine::Text& Paragraph(std::string_view text);
  Engine::Text& Heading(std::string_view text);
  Engine::GameObject& Row(std::string name, float height);
  Engine::Toggle& Checkbox(std::string name, std::string_view text);
  template <class C, class R>
  Core::AnimatedButton& MainButton(std::string name, std::string_view text, C& target,
                                   R (C::*method)(), Tone tone = Tone::Green) {
    return Button(std::move(name), text, target, method, tone,
                  {kMainButtonWidth, kMainButtonHeight});
  }
  // A button of its own size, such as a wide link.
  template <class C, class R>
  Core::AnimatedButton& Button(std::string name, std::string_view text, C& target, R (C::*method)(),
                               Tone tone, glm::vec2 size) {
    auto& button = PillButton(*body_, std::move(name), text, tone, size);
    OnClick(button, target, method);
    return button;
  }
  template <class C, class R>
  Core::AnimatedButton& CloseButton(C& target, R (C::*method)()) {
    auto& button = AddClose();
    OnClick(button, target, method);
    return button;
  }

 private:
  Engine::Text& BodyText(std::string name, std::string_view text, float size, float height);
  Core::AnimatedButton& AddClose();

  Engine::GameObject* window_;
  Engine::GameObject* body_;
  Engine::Text* title_;
  float width_;
};

}  // namespace Palvenor::Game::skin
