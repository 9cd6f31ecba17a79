/*
 * Builds the game's widgets as trees of scene objects. Node makes a bare rectangle, Label, Picture
 * and Sliced put text or art on one, and the larger widgets and Dialog are composed from these.
 * Siblings draw in order, so the order in which children are created decides what covers what.
 * Most functions return the component a caller is likely to adjust, and callers often override the
 * placement or raycast setting a helper chose. Dialog only points at the objects it makes, which
 * belong to the scene.
 */
#include "game/skin/skin.hpp"

#include "game/core/sound/play_sound.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/layout.hpp"
#include "game/skin/motion.hpp"

namespace Palvenor::Game::skin {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::Text;

namespace {

constexpr const char* kButtonSound = "Button";

constexpr float kOutlineShare = 0.11f;     // of the font size
constexpr float kButtonTextShare = 0.42f;  // of the button's height
// The pill art is drawn for a 150-unit button; shorter buttons scale its rim down evenly.
constexpr float kPillArtHeight = 150;
constexpr float kPanelShadowSpread = 26;
constexpr float kRibbonHeight = 150;
constexpr float kDialogPadding = 60;
constexpr float kDialogSpacing = 36;
constexpr float kDialogTopPadding = 110;
constexpr float kBadgeSize = 76;

// The art of a pill button and the matching rim colour for its label.
struct ToneLook {
  const char* sprite;
  Color lip;
};

ToneLook LookOf(Tone tone) {
  switch (tone) {
    case Tone::Green:
      return {"Ui/ButtonGreen", palette::kGreenLip};
    case Tone::Blue:
      return {"Ui/ButtonBlue", palette::kBlueLip};
    case Tone::Pink:
      return {"Ui/ButtonPink", palette::kPinkLip};
    case Tone::Purple:
      return {"Ui/ButtonPurple", palette::kPurpleLip};
    case Tone::Grey:
      return {"Ui/ButtonGrey", palette::kGreyLip};
  }
  // Reached only by a value outside the enumerators, which then looks green.
  return {"Ui/ButtonGreen", palette::kGreenLip};
}

// artScale is the shown size over the size the art was drawn for. The multiplier is its inverse,
// so a 75-unit pill has scale 0.5 and multiplier 2, which halves the rim. A scale of zero or less
// falls back to 1 and avoids a division by zero.
Image& Sliced(GameObject& object, std::string sprite, float artScale = 1) {
  auto& image = object.AddComponent<Image>(std::move(sprite));
  image.type = Image::Type::Sliced;
  image.pixelsPerUnitMultiplier = artScale > 0 ? 1 / artScale : 1;
  return image;
}

}  // namespace

// Adds the button and its click sound to one object, bound as a persistent call to the sound
// component beside it. It adds no image or animator; PillButton and RoundButton supply those
// themselves.
Core::AnimatedButton& ClickingButton(GameObject& node) {
  auto& button = node.AddComponent<Core::AnimatedButton>();
  auto& sound = node.AddComponent<Core::PlaySound>();
  button.onClick.AddPersistent(sound, &Core::PlaySound::Play, std::string(kButtonSound));
  return button;
}

GameObject& Node(GameObject& parent, std::string name, glm::vec2 size) {
  auto& node = parent.GetWorld().CreateObject(std::move(name), &parent);
  node.GetTransform().MakeRect();
  node.GetTransform().SetSizeDelta(size);
  return node;
}

// Fills the parent with centred text; callers that need margins call Stretch again on the result.
// The text ignores raycasts, so a tap on a button's word reaches the button.
Text& Label(GameObject& parent, std::string name, std::string_view text, float size, Color fill,
            Color rim) {
  auto& node = Node(parent, std::move(name));
  node.GetTransform().Stretch();
  auto& label = node.AddComponent<Text>(text);
  label.color = fill;
  label.raycastTarget = false;
  auto& style = label.Style();
  style.fontSize = size;
  style.horizontal = Engine::HorizontalAlign::Center;
  style.vertical = Engine::VerticalAlign::Middle;
  style.bestFit = true;
  style.maxSize = size;
  // Best fit shrinks text no further than 32, but a label asked for at 24 gets 24 as its minimum
  // too, which keeps the minimum from exceeding the maximum.
  style.minSize = std::min(size, kMinimumTextSize);
  style.outlineColor = rim;
  // The rim grows with the font: 46-unit text gets an outline of 5.06.
  style.outlineWidth = rim.a > 0 ? size * kOutlineShare : 0;
  return label;
}

Text& InkLabel(GameObject& parent, std::string name, std::string_view text, float size) {
  // Zero alpha is what makes Label set the outline width to 0.
  return Label(parent, std::move(name), text, size, palette::kInk, palette::kInk.WithAlpha(0));
}

Image& Picture(GameObject& parent, std::string name, std::string sprite, glm::vec2 size) {
  auto& node = Node(parent, std::move(name), size);
  auto& image = node.AddComponent<Image>(std::move(sprite));
  image.preserveAspect = true;
  image.raycastTarget = false;
  // One missing dimension is enough to use the sprite's own size, so {200, 0} does not keep the
  // 200.
  if (size.x <= 0 || size.y <= 0) image.SetNativeSize();
  return image;
}

Image& Panel(GameObject& object) {
  // The shadow must lie under the panel, so both are children drawn before the contents, and
  // layout groups leave them alone.
  auto& shadow = Node(object, "Shadow");
  // Negative insets push the shadow outside the object: 26 units on the left and right, and 41.6
  // and 10.4 on the other two edges, which sets it off centre.
  shadow.GetTransform().Stretch(-kPanelShadowSpread, -kPanelShadowSpread * 1.6f,
                                -kPanelShadowSpread, -kPanelShadowSpread * 0.4f);
  Sliced(shadow, "Ui/Shadow").raycastTarget = false;
  shadow.AddComponent<Engine::LayoutElement>().ignoreLayout = true;
  shadow.SetAsFirstSibling();
  auto& frame = Node(object, "Frame");
  frame.GetTransform().Stretch();
  frame.AddComponent<Engine::LayoutElement>().ignoreLayout = true;
  // The shadow holds index 0, so index 1 puts the frame over it and under any contents, even those
  // added before this call.
  frame.SetSiblingIndex(1);
  return Sliced(frame, "Ui/Panel");
}

// Unlike Panel, this puts the image on the object itself, so its children draw over it without any
// reordering.
Image& Inset(GameObject& object) {
  return Sliced(object, "Ui/Inset");
}

// Returns the text, not the ribbon; Dialog reaches the ribbon through the text's parent.
Text& Ribbon(GameObject& parent, std::string_view title, float width) {
  auto& ribbon = Node(parent, "Title", {width, kRibbonHeight});
  Sliced(ribbon, "Ui/Ribbon").raycastTarget = false;
  auto& text = Label(ribbon, "Text", title, kTitleTextSize, palette::kWhite, palette::kPinkLip);
  text.GetTransform().Stretch(60, 30, 60, 20);
  return text;
}

// The label and rim follow the height. At 150 units the art is unscaled, the text is 63 and the
// side margins are 52.5; at 75 each of these halves.
Core::AnimatedButton& PillButton(GameObject& parent, std::string name, std::string_view text,
                                 Tone tone, glm::vec2 size) {
  ToneLook look = LookOf(tone);
  auto& node = Node(parent, std::move(name), size);
  auto& image = Sliced(node, look.sprite, size.y / kPillArtHeight);
  auto& button = ClickingButton(node);
  button.targetGraphic = &image;
  ButtonMotion(node);
  auto& label = Label(node, "Label", text, size.y * kButtonTextShare, palette::kWhite, look.lip);
  label.Style().wrap = false;  // a button's word shrinks to fit rather than break
  label.GetTransform().Stretch(size.y * 0.35f, size.y * 0.16f, size.y * 0.35f, 0);
  return button;
}

// Swaps the sprite and the label's rim colour and leaves size, slicing and outline width alone. It
// suits pill buttons: on a round button it would replace the picture with pill art. A missing
// image or label is skipped.
void SetTone(Core::AnimatedButton& button, Tone tone) {
  const ToneLook look = LookOf(tone);
  if (auto* image = button.GetComponent<Image>()) image->SetSprite(look.sprite);
  if (auto* label = button.GetGameObject().GetComponentInChildren<Text>())
    label->Style().outlineColor = look.lip;
}

Core::AnimatedButton& RoundButton(GameObject& parent, std::string name, std::string sprite,
                                  float size) {
  auto& node = Node(parent, std::move(name), {size, size});
  auto& image = node.AddComponent<Image>(std::move(sprite));
  image.preserveAspect = true;
  auto& button = ClickingButton(node);
  button.targetGraphic = &image;
  ButtonMotion(node);
  return button;
}

// Returns null for the plus badge, which has no label, so callers must check before changing the
// count. The art is chosen once, from the text given here.
Text* Badge(GameObject& parent, std::string name, std::string_view text) {
  auto& node = Node(parent, std::move(name), {kBadgeSize, kBadgeSize});
  auto& image = node.AddComponent<Image>(text.empty() ? "Ui/BadgePlus" : "Ui/BadgeCount");
  image.preserveAspect = true;
  image.raycastTarget = false;
  if (text.empty()) return nullptr;
  auto& label = Label(node, "Count", text, 40, palette::kWhite, palette::kPinkLip);
  label.GetTransform().Stretch(8, 12, 8, 6);
  return &label;
}

Engine::HorizontalLayoutGroup& CentredRow(GameObject& object, float spacing) {
  auto& row = object.AddComponent<Engine::HorizontalLayoutGroup>();
  row.childAlignment = Engine::ChildAlignment::MiddleCenter;
  row.childForceExpandWidth = false;
  row.childForceExpandHeight = false;
  row.spacing = spacing;
  return row;
}

Engine::Toggle& Checkbox(GameObject& parent, std::string name, std::string_view text, float width) {
  constexpr float kBoxSize = 110;
  constexpr float kLabelGap = 24;
  auto& row = Node(parent, std::move(name), {width, kBoxSize});
  auto& box = Node(row, "Box", {kBoxSize, kBoxSize});
  box.GetTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
  // The box hangs from the row's left edge by its centre, so moving it half its width, 55 units,
  // brings its left side flush with the row.
  box.GetTransform().SetAnchoredPosition({kBoxSize / 2, 0});
  auto& frame = box.AddComponent<Image>("Ui/CheckBox");
  frame.preserveAspect = true;
  auto& tick = Picture(box, "Tick", "Ui/Tick", {kBoxSize * 0.8f, kBoxSize * 0.7f});
  auto& label = InkLabel(row, "Label", text, kBodyTextSize);
  label.Style().horizontal = Engine::HorizontalAlign::Left;
  // The text starts at 134 units, past the box and the gap.
  label.GetTransform().Stretch(kBoxSize + kLabelGap, 0, 0, 0);
  // The whole row takes the tap, not only the box.
  auto& hit = row.AddComponent<Image>();
  // Fully transparent, so the image only serves to catch taps across the row.
  hit.color = palette::kWhite.WithAlpha(0);
  auto& toggle = row.AddComponent<Engine::Toggle>();
  toggle.targetGraphic = &frame;
  toggle.checkmark = tick.GetGameObject();
  // Set without notifying, so building the box does not count as a change.
  toggle.SetIsOnWithoutNotify(false);
  // A tap on the box clicks as a button's does.
  auto& sound = row.AddComponent<Core::PlaySound>();
  toggle.onValueChanged.AddPersistent(sound, &Core::PlaySound::Play, std::string(kButtonSound));
  return toggle;
}

Bar ProgressBar(GameObject& parent, std::string name, glm::vec2 size) {
  auto& root = Node(parent, std::move(name), size);
  Sliced(root, "Ui/BarTrack", size.y / 44).raycastTarget = false;
  auto& fillNode = Node(root, "Fill");
  float inset = size.y * 0.14f;
  fillNode.GetTransform().Stretch(inset, inset, inset, inset);
  auto& fill = Sliced(fillNode, "Ui/BarFill", (size.y - 2 * inset) / 32);
  // Replaces the type Sliced has just set, since fillAmount takes effect only on a filled image.
  // The bar starts empty and is advanced through the returned fill, from 0 to 1.
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  return {&root, &fill};
}

Text& CoinPill(GameObject& parent, std::string name, float width) {
  constexpr float kHeight = 84;
  auto& pill = Node(parent, std::move(name), {width, kHeight});
  Sliced(pill, "Ui/CoinBar").raycastTarget = false;
  auto& coin = Picture(pill, "Coin", "Ui/Coin", {kHeight * 1.45f, kHeight * 1.45f});
  coin.GetTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
  // The coin is larger than the pill, 121.8 units against 84, and its centre lies 29.4 in from the
  // left. It therefore sticks out 31.5 on that side and ends at 90.3, just before the amount
  // begins at 92.4.
  coin.GetTransform().SetAnchoredPosition({kHeight * 0.35f, 0});
  auto& amount = Label(pill, "Amount", "0", 50);
  amount.GetTransform().Stretch(kHeight * 1.1f, 4, 24, 4);
  return amount;
}

Image& Background(GameObject& parent) {
  auto& node = Node(parent, "Background");
  node.GetTransform().Stretch();
  auto& image = node.AddComponent<Image>("Bg/Dusk");
  // Taps pass through by default; the loading overlay turns this back on to block the screen.
  image.raycastTarget = false;
  return image;
}

Image& Seam(GameObject& parent, Edge edge, float thickness) {
  auto& seam = Node(parent, "Seam");
  // The same value serves as anchor and pivot, so the seam lies just inside the chosen edge. With
  // anchors from 0 to 1 across, a width delta of 0 means the parent's full width.
  float y = edge == Edge::Top ? 1 : 0;
  seam.GetTransform().SetAnchors({0, y}, {1, y});
  seam.GetTransform().SetPivot({0.5f, y});
  seam.GetTransform().SetSizeDelta({0, thickness});
  auto& image = seam.AddComponent<Image>();
  image.color = palette::kGold;
  image.raycastTarget = false;
  return image;
}

Image& Glow(GameObject& parent, std::string name, glm::vec2 size, float alpha) {
  auto& glow = Picture(parent, std::move(name), "Ui/SoftCircle", size);
  glow.color = palette::kGold.WithAlpha(alpha);
  glow.additive = true;
  return glow;
}

GameObject& CrystalCluster(GameObject& parent, glm::vec2 crystalSize) {
  // Side stones are smaller, lower and lean outwards; positions are shares of the middle stone.
  constexpr float kSideScale = 0.72f;
  constexpr float kSideOffsetX = 0.78f;
  constexpr float kSideDropY = 0.16f;
  constexpr float kSideLean = 17;
  struct Twinkle {
    glm::vec2 at;  // shares of the middle stone's size
    float size;    // share of its width
  };
  constexpr Twinkle kTwinkles[] = {
      {{-0.9f, 0.42f}, 0.42f}, {{0.95f, 0.3f}, 0.32f}, {{0.32f, -0.5f}, 0.26f}};

  // The side stones come first, so the middle one covers their inner edges, and the twinkles come
  // last, on top. For a 128 by 324 stone the sides are 92.16 by 233.28, placed 99.84 out and 51.84
  // down.
  auto& cluster = Node(parent, "Crystals", crystalSize);
  for (float side : {-1.f, 1.f}) {
    auto& stone =
        Picture(cluster, side < 0 ? "Left" : "Right", "Ui/Crystal", crystalSize * kSideScale);
    auto& t = stone.GetTransform();
    t.SetAnchoredPosition({side * crystalSize.x * kSideOffsetX, -crystalSize.y * kSideDropY});
    // Positive angles turn anticlockwise, so the left stone gets +17 and the right one -17, and
    // both lean away from the middle.
    t.SetLocalRotation(-side * kSideLean);
  }
  Picture(cluster, "Middle", "Ui/Crystal", crystalSize);
  for (const Twinkle& twinkle : kTwinkles) {
    float size = crystalSize.x * twinkle.size;
    auto& sparkle = Picture(cluster, "Twinkle", "Ui/Sparkle", {size, size});
    sparkle.GetTransform().SetAnchoredPosition(twinkle.at * crystalSize);
  }
  return cluster;
}

// ---- Dialog

Dialog::Dialog(GameObject& root, std::string_view title, float width) : width_(width) {
  root.GetTransform().MakeRect();
  root.GetTransform().Stretch();
  // The height starts at 0 because the fitter below sets it from the stacked contents.
  window_ = &Node(root, "Window", {width, 0});
  Panel(*window_);
  auto& fitter = window_->AddComponent<Engine::ContentSizeFitter>();
  fitter.verticalFit = Engine::ContentSizeFitter::Fit::PreferredSize;
  auto& column = window_->AddComponent<Engine::VerticalLayoutGroup>();
  column.padding = {kDialogPadding, kDialogPadding, kDialogTopPadding, kDialogPadding};
  column.spacing = kDialogSpacing;
  column.childAlignment = Engine::ChildAlignment::UpperCenter;
  // The column only places its children and does not size them, so each one must bring its own
  // width and height.
  column.controlChildWidth = false;
  column.controlChildHeight = false;
  column.childForceExpandWidth = false;
  column.childForceExpandHeight = false;
  // Body and window are the same object, so whatever is added to the body joins the column unless
  // it ignores layout.
  body_ = window_;

  title_ = &Ribbon(*window_, title, width * 0.74f);
  GameObject* ribbon = title_->GetGameObject().Parent();
  auto& ribbonTransform = ribbon->GetTransform();
  ribbonTransform.SetAnchors({0.5f, 1}, {0.5f, 1});
  // The ribbon's centre sits on the window's top edge, so half its 150 units hang inside. The top
  // padding of 110 leaves 35 clear below it.
  ribbonTransform.SetAnchoredPosition({0, 0});
  // Without this the column would stack the ribbon as its first item.
  ribbon->AddComponent<Engine::LayoutElement>().ignoreLayout = true;
}

Engine::Image& Dialog::Picture(std::string sprite, glm::vec2 size) {
  // The member hides the free function of the same name, so the qualifier is needed here and in
  // Checkbox.
  return skin::Picture(*body_, "Picture", std::move(sprite), size);
}

// Unlike Label, this sets a fixed box and no best fit, so long text wraps instead of shrinking.
// The width is the window's less both side paddings: 740 for the default 860.
Engine::Text& Dialog::BodyText(std::string name, std::string_view text, float size, float height) {
  auto& node = Node(*body_, std::move(name), {width_ - 2 * kDialogPadding, height});
  auto& label = node.AddComponent<Text>(text);
  label.color = palette::kInk;
  label.raycastTarget = false;
  auto& style = label.Style();
  style.fontSize = size;
  style.horizontal = Engine::HorizontalAlign::Center;
  style.vertical = Engine::VerticalAlign::Middle;
  return label;
}

Engine::Text& Dialog::Paragraph(std::string_view text) {
  // The height of 0 is a placeholder that the fitter replaces, so text set later also resizes the
  // paragraph, and the window with it.
  auto& label = BodyText("Paragraph", text, kBodyTextSize, 0);
  // A paragraph is as tall as its wrapped lines.
  label.GetGameObject().AddComponent<Engine::ContentSizeFitter>().verticalFit =
      Engine::ContentSizeFitter::Fit::PreferredSize;
  return label;
}

Engine::Text& Dialog::Heading(std::string_view text) {
  // No fitter here: the height stays at 93.6, room for one line.
  return BodyText("Heading", text, kTitleTextSize, kTitleTextSize * 1.3f);
}

GameObject& Dialog::Row(std::string name, float height) {
  auto& row = Node(*body_, std::move(name), {width_ - 2 * kDialogPadding, height});
  Inset(row).raycastTarget = false;
  return row;
}

Engine::Toggle& Dialog::Checkbox(std::string name, std::string_view text) {
  return skin::Checkbox(*body_, std::move(name), text, width_ - 2 * kDialogPadding);
}

// Belongs to the window's corner rather than the column, hence ignoreLayout. Its centre lies 18
// units in and 12 down, so the 120-unit button overhangs by 42 at the right and 48 at the top.
Core::AnimatedButton& Dialog::AddClose() {
  auto& button = RoundButton(*window_, "Close", "Ui/Close");
  auto& t = button.GetTransform();
  t.SetAnchors({1, 1}, {1, 1});
  t.SetAnchoredPosition({-kRoundButtonSize * 0.15f, -kRoundButtonSize * 0.1f});
  button.GetGameObject().AddComponent<Engine::LayoutElement>().ignoreLayout = true;
  return button;
}

}  // namespace Palvenor::Game::skin
