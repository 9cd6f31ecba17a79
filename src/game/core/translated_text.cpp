/*
 * Finds out which language to show and hands out texts in it. DeviceLanguage turns the device's
 * language tag into an enum value, and GetLanguage narrows that to the five languages that have
 * texts. The static getters read a table of built-in rows through BuiltIn, while a component on a
 * label replaces its text once, in Start. Timer letters and digit grouping are chosen apart from
 * the texts, so they can cover more languages or take one as an argument.
 */
#include "game/core/translated_text.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "engine/core/world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"

namespace Palvenor::Game {
namespace {

// The values are the row numbers of kBuiltInTexts, so a new text goes to the same place in both
// lists.
enum class BuiltInText : int {
  Mallet,
  MalletTitle,
  BombTitle,
  SuperBombTitle,
  CrossTitle,
  Bomb,
  ColorBomb,
  Cross,
  BonusRushRewardsTitle,
  LoseEventsProgressMain,
  MagicStreakColored,
  BonusRushColored,
  RegeneratingLevel,
  OutOfLevelsTitle,
  OutOfLevels,
  SelectCell,
  Level,
  ChocolateAll,
  LineBonusTitle,
  LineBonusDescription,
  BombBonusTitle,
  BombBonusDescription,
  ColorBombBonusTitle,
  ColorBombBonusDescription,
  // Not a text but the number of them, 24, as counting starts at 0; it has to stay last.
  Count
};

// The built-in texts, one row per text in the order of BuiltInText, each row English, French,
// German, Russian, Spanish. A trailing blank is part of its text; \u00A0 is a no-break space.
constexpr Translations kBuiltInTexts[] = {
    // Mallet
    {"Destroys one glimbet you choose on the board",
     "Détruit un joyau que vous choisissez sur le plateau",
     "Zerstört ein Juwel deiner Wahl auf dem Spielbrett", "Уничтожает выбранный на поле кристаллик",
     "Destruye una joya que elijas en el tablero."},
    // MalletTitle
    {"Magic Wand", "Baguette magique", "Zauberstab", "Звездный жезл", "Varita mágica"},
    // BombTitle
    {"Magic Bomb", "Bombe magique", "Magische Bombe", "Магическая бомба", "Bomba magica"},
    // SuperBombTitle
    {"Super Glimbet", "Super bijou", "Superjuwel", "Супер Самоцвет", "Super Glimbet"},
    // CrossTitle
    {"Cross", "La Croix", "Das Kreuz", "Крест", "Cruz"},
    // Bomb
    {"Destroy square of glimbets around the selected cell",
     "Détruire le carré de bijoux autour de la cellule sélectionnée",
     "Zerstöre das Juwelenquadrat um die ausgewählte Zelle herum",
     "Уничтожает квадрат из кристалликов вокруг выбранной ячейки",
     "Destruye el cuadrado de joyas alrededor de la celda seleccionada."},
    // ColorBomb
    {"Create Super Glimbet in the selected cell",
     "Créer un super bijou dans la cellule sélectionnée",
     "Erstelle Superjuwel in der ausgewählten Zelle", "Создает Супер Самоцвет в выбранной ячейке",
     "Crear Super Glimbet en la celda seleccionada"},
    // Cross
    {"The Cross destroys vertical and horizontal lines around the selected cell",
     "La Croix détruit les lignes verticales et horizontales autour de la cellule sélectionnée",
     "Das Kreuz zerstört vertikale und horizontale Linien um die ausgewählte Zelle",
     "Крест уничтожает вертикальную и горизонтальную линию из выбранной ячейки",
     "La Cruz destruye las líneas verticales y horizontales alrededor de la celda seleccionada."},
    // BonusRushRewardsTitle
    {"Bonus rush rewards!", "Bonus rush rewards!", "Bonus rush rewards!",
     "Награды Гонки за бонусами!", "Bonus rush rewards!"},
    // LoseEventsProgressMain
    {"You will lose your progress in ", "Vous perdrez votre progression dans ",
     "Sie verlieren Ihren Fortschritt in ", "Ты потеряешь весь прогресс в ",
     "Perderás tu progreso en "},
    // MagicStreakColored
    {"<color=#005DFF>Magic Streak</color> ", "<color=#005DFF>Magic Streak</color> ",
     "<color=#005DFF>Magic Streak</color> ", "<color=#005DFF>Волшебных наградах</color> ",
     "<color=#005DFF>Magic Streak</color> "},
    // BonusRushColored
    {"<color=#005DFF>Bonus Rush</color> ", "<color=#005DFF>Bonus Rush</color> ",
     "<color=#005DFF>Bonus Rush</color> ", "<color=#005DFF>Гонке за бонусами</color> ",
     "<color=#005DFF>Bonus Rush</color> "},
    // RegeneratingLevel
    {"Regenerating level", "Niveau de régénération", "Regenerierende Level",
     "Перемешиваем кристаллики", "Nivel de regeneración"},
    // OutOfLevelsTitle
    {"Well done!", "Bravo!", "Bravo!", "Наше почтение!", "¡Bien hecho!"},
    // OutOfLevels
    {"You have completed all levels! New levels are coming soon, please stay tuned!",
     "Vous avez terminé tous les niveaux\u00A0! De nouveaux niveaux arrivent bientôt, restez à "
     "l'écoute\u00A0!",
     "Du hast alle Level abgeschlossen! Neue Level kommen bald, bleib dran!",
     "Ты прошел все уровни! Мы уже работаем над новыми, и они будут уже совсем скоро!",
     "¡Has completado todos los niveles! ¡Próximamente habrá nuevos niveles, permanece atento!"},
    // SelectCell
    {"Select a cell", "Sélectionnez une cellule", "Wählen Sie eine Zelle aus", "Выберите ячейку",
     "Seleccione una celda"},
    // Level
    {"Level", "Niveau", "Level", "Уровень", "Nivel"},
    // ChocolateAll
    {"all", "tout", "alles", "все", "todo"},
    // LineBonusTitle
    {"Arrow Bonus", "Flèche bonus", "Pfeilbonus", "Линейный бонус", "Bono de flecha"},
    // LineBonusDescription
    {"The Arrow bonus destroys vertical or horizontal lines of glimbets.",
     "Le bonus Flèche détruit les lignes verticales ou horizontales de joyaux et d'obstacles.",
     "Der Pfeil-Bonus zerstört vertikale oder horizontale Reihen von Juwelen und Hindernissen.",
     "Линейный бонус уничтожает столбец или строку из препятствий и кристалликов.",
     "El bono Flecha destruye líneas verticales u horizontales de joyas y obstáculos."},
    // BombBonusTitle
    {"Bomb Bonus", "Le bonus Bombe", "Bombenbonus", "Бомба-бонус", "El bono Bomba"},
    // BombBonusDescription
    {"The Bomb bonus destroys a square of glimbets around it.",
     "Le bonus Bombe détruit un carré de joyaux et les obstacles qui l'entourent.",
     "Der Bombenbonus zerstört ein Quadrat aus Juwelen und Hindernissen um ihn herum.",
     "Бомба-бонус взрывает кристаллики вокруг себя. Он отлично поможет в начале уровня.",
     "El bono Bomba destruye un cuadrado de joyas y obstáculos a su alrededor."},
    // ColorBombBonusTitle
    {"Super Glimbet", "Super bijou", "Superjuwel", "Супер Самоцвет", "Super Glimbet"},
    // ColorBombBonusDescription
    {"Once on the field, Super Glimbet will help destroy all gems of the same color. It may help "
     "at the start of the level.",
     "Une fois sur le terrain, Super Bijou aidera à détruire toutes les gemmes de la même couleur.",
     "Sobald Sie auf dem Spielfeld sind, hilft Ihnen Superjuwel dabei, alle Edelsteine derselben "
     "Farbe zu zerstören.",
     "Оказавшись на поле, Супер Самоцвет поможет уничтожить все гемы одного цвета.",
     "Una vez en el campo, Super Glimbet te ayudará a destruir todas las gemas del mismo color."},
};
// Catches a row added to or missing from only one of the two lists. It compares sizes, not order,
// so two rows swapped by mistake would still compile.
static_assert(std::size(kBuiltInTexts) == static_cast<std::size_t>(BuiltInText::Count));

std::string BuiltIn(BuiltInText text) {
  // BuiltInText::Bomb is 5, so it picks the sixth row. The language is asked for on each call, so
  // a getter follows a device whose language has changed.
  return std::string(kBuiltInTexts[static_cast<int>(text)].In(TranslatedText::GetLanguage()));
}

// Pairs a lower-case two-letter code with its language; PrimaryCode brings a device's tag into the
// same form before the two are compared.
struct LanguageCode {
  std::string_view code;
  SystemLanguage language;
};
// Ukrainian is recognised although the rows have no Ukrainian text, because GetTimerFormats needs
// to tell it from an unknown language.
constexpr std::array kLanguageCodes{
    LanguageCode{"en", SystemLanguage::English}, LanguageCode{"fr", SystemLanguage::French},
    LanguageCode{"de", SystemLanguage::German},  LanguageCode{"ru", SystemLanguage::Russian},
    LanguageCode{"es", SystemLanguage::Spanish}, LanguageCode{"uk", SystemLanguage::Ukrainian}};

// Digits are grouped in threes for each language, so only the separator differs.
constexpr int kGroupDigits = 3;

// Returns a view because the no-break space takes two bytes in UTF-8 and would not fit in one
// char. The views point at literals, so they stay valid. The no-break space also keeps a number
// from being split at a line end.
std::string_view GroupSeparator(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::German:
    case SystemLanguage::Spanish:
      return ".";
    case SystemLanguage::French:
    case SystemLanguage::Russian:
      return "\u00a0";
    default:
      return ",";
  }
}

// "fr", "fr-FR" or "FR_fr" all name French.
std::string PrimaryCode(const std::string& tag) {
  // When the tag has neither mark, find_first_of gives npos and substr keeps the whole tag, so
  // "fr" stays "fr". An empty tag gives an empty code, which matches no entry.
  std::string code = tag.substr(0, tag.find_first_of("-_"));
  // The parameter is an unsigned char because tolower is undefined for negative values, which a
  // plain char may hold.
  std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
  return code;
}

}  // namespace

// Returns a view into the row's own text, so the row has to outlive the result. Languages without
// a field, Ukrainian and Unknown among them, get the English text. An empty entry is returned as
// it is, without falling back to English.
std::string_view Translations::In(SystemLanguage language) const {
  switch (language) {
    case SystemLanguage::French:
      return french;
    case SystemLanguage::German:
      return german;
    case SystemLanguage::Russian:
      return russian;
    case SystemLanguage::Spanish:
      return spanish;
    default:
      return english;
  }
}

// Reports what the device says, even a language that has no texts; code that picks a text goes
// through GetLanguage instead.
SystemLanguage TranslatedText::DeviceLanguage() {
  auto* world = Engine::World::TryCurrent();
  auto* device = world ? world->Services().device : nullptr;
  // Before a world exists, or when it has no device service, the language is unknown, which
  // GetLanguage later turns into English.
  if (!device) return SystemLanguage::Unknown;
  const auto code = PrimaryCode(device->Language());
  // The projection compares the code field of each entry, so no LanguageCode has to be built for
  // the search.
  const auto* found = std::ranges::find(kLanguageCodes, code, &LanguageCode::code);
  return found == kLanguageCodes.end() ? SystemLanguage::Unknown : found->language;
}

// Answers for a tag given by the caller and does not look at the device. "es-MX" is cut to "es"
// and gives true, "it" is not listed and gives false.
bool TranslatedText::HasTextsIn(const std::string& languageTag) {
  const auto code = PrimaryCode(languageTag);
  const auto* found = std::ranges::find(kLanguageCodes, code, &LanguageCode::code);
  // Ukrainian is in the list only for its timer letters, so it has to be ruled out here by name.
  return found != kLanguageCodes.end() && found->language != SystemLanguage::Ukrainian;
}

// The result is one of the five languages of a Translations row. English is not listed as a case,
// since it takes the default path together with Ukrainian and Unknown.
SystemLanguage TranslatedText::GetLanguage() {
  switch (const auto language = DeviceLanguage()) {
    case SystemLanguage::French:
    case SystemLanguage::German:
    case SystemLanguage::Russian:
    case SystemLanguage::Spanish:
      return language;
    default:
      return SystemLanguage::English;
  }
}

// Asks DeviceLanguage and not GetLanguage, which would already have turned Ukrainian into English.
// A Ukrainian device therefore shows English texts with Ukrainian timer letters.
TimerFormats TranslatedText::GetTimerFormats() {
  switch (DeviceLanguage()) {
    case SystemLanguage::Ukrainian:
      return {"{0}д ", "{0}г"};
    case SystemLanguage::Russian:
      return {"{0}д ", "{0}ч"};
    default:
      // The first format, for days, ends with a blank so that the hours can follow it directly: 2
      // and 5 give "2d 5h".
      return {"{0}d ", "{0}h"};
  }
}

// Takes the language from the caller, so it does not depend on the device. For 1234567 in English
// it gives "1,234,567", for -1234 in German "-1.234", and for 0 just "0".
std::string TranslatedText::FormatWholeNumber(int value, SystemLanguage language) {
  // The value is widened before its sign is dropped, because the smallest int, -2147483648, has no
  // positive counterpart in an int.
  const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  const std::string_view separator = GroupSeparator(language);
  std::string text = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in where a multiple of three digits is left. For "1234567" that is at index
    // 1 with 6 left and at index 4 with 3 left. The test for i > 0 keeps "123456" from starting
    // with a separator.
    if (i > 0 && (digits.size() - i) % kGroupDigits == 0) text += separator;
    text += digits[i];
  }
  return text;
}

// Copies four of the five texts and drops the English one, as the label already carries its own.
// Start reads these fields once, so they have to be set before it runs.
void TranslatedText::SetTranslations(const Translations& texts) {
  RussianText = texts.russian;
  French = texts.french;
  German = texts.german;
  Spanish = texts.spanish;
}

void TranslatedText::Start() {
  auto* label = GetComponent<Engine::Text>();
  if (!label) return;
  // The English place is left empty on purpose of the check below. The order must be that of a
  // Translations row, which is not the order in which the fields are set above.
  const Translations texts{{}, French, German, RussianText, Spanish};
  const auto translated = texts.In(GetLanguage());
  // An empty text means English or a translation that was not filled in; in both cases the label
  // keeps the text it was made with.
  if (!translated.empty()) label->SetText(translated);
}

// This and the getters below differ only in the row they name. Each returns a new string that the
// caller owns, in the language at the time of the call.
std::string TranslatedText::GetMalletText() {
  return BuiltIn(BuiltInText::Mallet);
}
// The row reads "Magic Wand" in English, so the name in the code and the name on the screen
// differ.
std::string TranslatedText::GetMalletTitleText() {
  return BuiltIn(BuiltInText::MalletTitle);
}
std::string TranslatedText::GetBombTitleText() {
  return BuiltIn(BuiltInText::BombTitle);
}
// Has the same five texts as the row behind GetColorBombBonusTitleText, so a renaming has to be
// made in both rows.
std::string TranslatedText::GetSuperBombTitleText() {
  return BuiltIn(BuiltInText::SuperBombTitle);
}
std::string TranslatedText::GeCrossTitleText() {
  return BuiltIn(BuiltInText::CrossTitle);
}
// Describes the bomb that clears a square around a chosen cell, while GetBombBonusDescriptionText
// is about the bonus that lies on the board.
std::string TranslatedText::GetBombText() {
  return BuiltIn(BuiltInText::Bomb);
}
// Describes creating a Super Glimbet in a chosen cell, so it belongs with that name and not with
// the Magic Bomb.
std::string TranslatedText::GetColorBombText() {
  return BuiltIn(BuiltInText::ColorBomb);
}
std::string TranslatedText::GetCrossText() {
  return BuiltIn(BuiltInText::Cross);
}
// Only the Russian entry is translated; the other four languages show the English words.
std::string TranslatedText::GetBonusRushRewardsTitle() {
  return BuiltIn(BuiltInText::BonusRushRewardsTitle);
}
// Ends with a blank because the name of an event is meant to follow, as in "You will lose your
// progress in Magic Streak".
std::string TranslatedText::GetLoseEventsProgressMainText() {
  return BuiltIn(BuiltInText::LoseEventsProgressMain);
}
// Comes with its colour tags and a trailing blank, so it can be joined to other text without
// adding either. The Russian entry is in the case that follows "в", so it fits after the sentence
// of the getter above but not alone as a title.
std::string TranslatedText::GetMagicStreakColoredText() {
  return BuiltIn(BuiltInText::MagicStreakColored);
}
// Built like the Magic Streak text, and its Russian entry is likewise inflected to follow "в".
std::string TranslatedText::GetBonusRushColoredText() {
  return BuiltIn(BuiltInText::BonusRushColored);
}
// The Russian entry says that the pieces are being shuffled, while the other languages speak of
// the level.
std::string TranslatedText::GetRegeneratingLevelText() {
  return BuiltIn(BuiltInText::RegeneratingLevel);
}
std::string TranslatedText::GetOutOfLevelsTitleText() {
  return BuiltIn(BuiltInText::OutOfLevelsTitle);
}
std::string TranslatedText::GetOutOfLevelsText() {
  return BuiltIn(BuiltInText::OutOfLevels);
}
std::string TranslatedText::GetSelectTilebText() {
  return BuiltIn(BuiltInText::SelectCell);
}
// The bare word without a number; LevelNumber in the texts namespace is the row that has a place
// for one.
std::string TranslatedText::GetLevelText() {
  return BuiltIn(BuiltInText::Level);
}
std::string TranslatedText::GetChocoAllText() {
  return BuiltIn(BuiltInText::ChocolateAll);
}
std::string TranslatedText::GetLineBonusTitleText() {
  return BuiltIn(BuiltInText::LineBonusTitle);
}
// Goes with the title above. Title and description are separate rows, so each getter looks up the
// language for itself.
std::string TranslatedText::GetLineBonusDescriptionText() {
  return BuiltIn(BuiltInText::LineBonusDescription);
}
std::string TranslatedText::GetBombBonusTitleText() {
  return BuiltIn(BuiltInText::BombBonusTitle);
}
std::string TranslatedText::GetBombBonusDescriptionText() {
  return BuiltIn(BuiltInText::BombBonusDescription);
}
std::string TranslatedText::GetColorBombBonusTitleText() {
  return BuiltIn(BuiltInText::ColorBombBonusTitle);
}
// The English entry has a second sentence, about the start of the level, that the other four lack,
// so the text's length differs clearly between languages.
std::string TranslatedText::GetColorBombBonusDescriptionText() {
  return BuiltIn(BuiltInText::ColorBombBonusDescription);
}

}  // namespace Palvenor::Game
