/*
 * Checks how the game's texts follow the device language: built-in strings, timer formats and
 * labels that carry their own translations. Each test sets the language on the simulated device
 * and then calls the static getters, which take it from there, so a GameWorld has to exist before
 * the first call. The getters look the language up at every call, while a label picks its text
 * once, when it starts.
 */
#include "game/core/translated_text.hpp"

#include <gtest/gtest.h>

#include "../support/game_world.hpp"
#include "engine/ui/text.hpp"

namespace Palvenor::Game {
namespace {

constexpr const char* kLanguages[] = {"en", "fr", "de", "ru", "es"};

using Getter = std::string (*)();
// A new text getter is checked for missing languages only once it is added here. The failure
// messages give the position in this list, counted from 0. GetLanguage and GetTimerFormats stay
// out because they do not return a string.
constexpr Getter kAllGetters[] = {
    &TranslatedText::GetMalletText,
    &TranslatedText::GetMalletTitleText,
    &TranslatedText::GetBombTitleText,
    &TranslatedText::GetSuperBombTitleText,
    &TranslatedText::GeCrossTitleText,
    &TranslatedText::GetBombText,
    &TranslatedText::GetColorBombText,
    &TranslatedText::GetCrossText,
    &TranslatedText::GetBonusRushRewardsTitle,
    &TranslatedText::GetLoseEventsProgressMainText,
    &TranslatedText::GetMagicStreakColoredText,
    &TranslatedText::GetBonusRushColoredText,
    &TranslatedText::GetRegeneratingLevelText,
    &TranslatedText::GetOutOfLevelsTitleText,
    &TranslatedText::GetOutOfLevelsText,
    &TranslatedText::GetSelectTilebText,
    &TranslatedText::GetLevelText,
    &TranslatedText::GetChocoAllText,
    &TranslatedText::GetLineBonusTitleText,
    &TranslatedText::GetLineBonusDescriptionText,
    &TranslatedText::GetBombBonusTitleText,
    &TranslatedText::GetBombBonusDescriptionText,
    &TranslatedText::GetColorBombBonusTitleText,
    &TranslatedText::GetColorBombBonusDescriptionText,
};

TEST(TranslatedText, EveryBuiltInTextHasAllFiveLanguagesAndOtherLanguagesReadEnglish) {
  Testing::GameWorld game;
  for (std::size_t i = 0; i < std::size(kAllGetters); ++i) {
    // The pass for the getter before left the device on the last fallback code, so English is set
    // again before the reference text is read.
    game.device.language = "en";
    const auto english = kAllGetters[i]();
    EXPECT_FALSE(english.empty()) << "text " << i;
    for (const auto* language : kLanguages) {
      game.device.language = language;
      EXPECT_FALSE(kAllGetters[i]().empty()) << "text " << i << " in " << language;
    }
    // The empty string is a device that reports no language. Ukrainian reads English here,
    // although its timers use Cyrillic letters.
    for (const auto* other : {"pt", "uk", "ja", ""}) {
      game.device.language = other;
      EXPECT_EQ(kAllGetters[i](), english) << "text " << i << " in " << other;
    }
  }
}

// The comparison is exact, so the trailing spaces count, and so do strings that read the same as
// English in another language, such as the French rewards title.
TEST(TranslatedText, TextsAreExactlyTheGamesOwn) {
  Testing::GameWorld game;
  struct Case {
    const char* language;
    Getter getter;
    const char* text;
  } cases[] = {
      {"es", &TranslatedText::GetSuperBombTitleText, "Super Glimbet"},
      {"es", &TranslatedText::GetColorBombBonusTitleText, "Super Glimbet"},
      {"de", &TranslatedText::GetLevelText, "Level"},
      {"de", &TranslatedText::GetOutOfLevelsTitleText, "Bravo!"},
      {"fr", &TranslatedText::GetBonusRushRewardsTitle, "Bonus rush rewards!"},
      {"de", &TranslatedText::GetMagicStreakColoredText, "<color=#005DFF>Magic Streak</color> "},
      {"es", &TranslatedText::GetBonusRushColoredText, "<color=#005DFF>Bonus Rush</color> "},
      {"ru", &TranslatedText::GetBonusRushColoredText, "<color=#005DFF>Гонке за бонусами</color> "},
      {"en", &TranslatedText::GetLoseEventsProgressMainText, "You will lose your progress in "},
      {"ru", &TranslatedText::GetLevelText, "Уровень"},
      {"es", &TranslatedText::GetOutOfLevelsTitleText, "¡Bien hecho!"},
      // The French exclamation marks follow a no-break space.
      {"fr", &TranslatedText::GetOutOfLevelsText,
       "Vous avez terminé tous les niveaux\u00A0! De nouveaux niveaux arrivent bientôt, "
       "restez à l'écoute\u00A0!"},
  };
  for (const auto& c : cases) {
    game.device.language = c.language;
    EXPECT_EQ(c.getter(), c.text) << c.language;
  }
}

TEST(TranslatedText, TheLanguageComesFromTheDeviceEveryTime) {
  Testing::GameWorld game;
  // Letter case and a region after "-" or "_" do not matter: "DE" is German, "fr-CA" French and
  // "ru_RU" Russian. A language without texts, or none at all, falls back to English.
  struct Case {
    const char* device;
    SystemLanguage language;
  } cases[] = {{"fr", SystemLanguage::French},  {"fr-CA", SystemLanguage::French},
               {"DE", SystemLanguage::German},  {"ru_RU", SystemLanguage::Russian},
               {"es", SystemLanguage::Spanish}, {"pt", SystemLanguage::English},
               {"uk", SystemLanguage::English}, {"", SystemLanguage::English}};
  for (const auto& c : cases) {
    game.device.language = c.device;
    EXPECT_EQ(TranslatedText::GetLanguage(), c.language) << c.device;
  }
}

TEST(TranslatedText, TimersUseCyrillicLettersForRussianAndUkrainian) {
  Testing::GameWorld game;
  // For "uk" GetLanguage answers English, so the timer formats cannot be chosen from its result
  // alone. The day format ends in a space because the hours follow it; the hour format has none.
  struct Case {
    const char* device;
    std::string_view day, hour;
  } cases[] = {{"uk", "{0}д ", "{0}г"}, {"ru", "{0}д ", "{0}ч"}, {"de", "{0}d ", "{0}h"}};
  for (const auto& c : cases) {
    game.device.language = c.device;
    EXPECT_EQ(TranslatedText::GetTimerFormats().day, c.day) << c.device;
    EXPECT_EQ(TranslatedText::GetTimerFormats().hour, c.hour) << c.device;
  }
}

TEST(TranslatedText, ALabelShowsItsOwnTranslationWhenItStartsAndKeepsEnglishWithoutOne) {
  struct Case {
    const char* device;
    const char* shows;
  } cases[] = {{"fr", "Niveau"}, {"ru", "Уровень"}, {"de", "Level"}, {"pt", "Level"}};
  for (const auto& c : cases) {
    // A new world for each case, since a label that has already started would keep the text of the
    // case before.
    Testing::GameWorld game;
    game.device.language = c.device;
    auto& object = game.world.CreateObject("Label");
    auto& label = object.AddComponent<Engine::Text>("Level");
    auto& translated = object.AddComponent<TranslatedText>();
    // The order is English, French, German, Russian, Spanish. They are set before the first step,
    // because the label chooses its text in that step.
    translated.SetTranslations({"Level", "Niveau", "", "Уровень", "Nivel"});  // German left out
    game.Step();
    EXPECT_EQ(label.GetText(), c.shows) << c.device;
    // A label that read the language again would now show "Nivel".
    game.device.language = "es";
    game.Step();
    EXPECT_EQ(label.GetText(), c.shows) << "chosen once, when the label starts";
  }
}

}  // namespace
}  // namespace Palvenor::Game
