#pragma once
// The game's texts in English, French, German, Russian and Spanish, chosen by the device
// language with English for every other one. As a component beside a label (Engine::Text),
// TranslatedText swaps the label's own English text for the label's translation once, when the
// label starts; as a static class it hands out the texts that code puts on screen, built in for
// the five languages.

#include <string>
#include <string_view>

#include "engine/scene/component.hpp"

namespace Palvenor::Game {

// The device languages that the game tells apart.
enum class SystemLanguage : int {
  Unknown = 0,
  English = 10,
  French = 14,
  German = 15,
  Russian = 30,
  Spanish = 34,
  Ukrainian = 38,
};

// One text in the five languages: a row of the game's text tables.
struct Translations {
  std::string_view english;
  std::string_view french;
  std::string_view german;
  std::string_view russian;
  std::string_view spanish;

  // The text for one of the five languages (GetLanguage's answer); English for any other.
  std::string_view In(SystemLanguage language) const;
};

// The day and hour parts of a remaining-time label, as format strings of one number.
struct TimerFormats {
  std::string_view day;   // "{0}d "
  std::string_view hour;  // "{0}h"
};

class TranslatedText final : public Engine::Component {
  LUMI_COMPONENT(TranslatedText)
 public:
  // The label's translations; its own text is the English one. Empty keeps the English text.
  std::string RussianText;
  std::string French;
  std::string German;
  std::string Spanish;

  void SetTranslations(const Translations& texts);

  // The device's language when it is French, German, Russian or Spanish, else English. Read
  // anew at every call.
  static SystemLanguage GetLanguage();
  // The device's language as far as the game tells languages apart, Ukrainian included.
  static SystemLanguage DeviceLanguage();
  // Whether a language tag ("fr", "fr-FR") names one of the five languages of the texts.
  static bool HasTextsIn(const std::string& languageTag);
  // Their codes, for the player: "en, fr, de, ru, es".
  static constexpr std::string_view kTextLanguages = "en, fr, de, ru, es";

  // The timers' day and hour letters: Cyrillic for Russian and for Ukrainian (which otherwise
  // reads English), Latin for every other language.
  static TimerFormats GetTimerFormats();

  // A whole number with its thousands grouped as the language writes them: 12,345 in English,
  // 12.345 in German and Spanish, with a no-break space in French and Russian.
  static std::string FormatWholeNumber(int value, SystemLanguage language = GetLanguage());

  // The built-in texts, in the device language at the moment of the call.
  static std::string GetMalletText();
  static std::string GetMalletTitleText();
  static std::string GetBombTitleText();
  static std::string GetSuperBombTitleText();
  static std::string GeCrossTitleText();
  static std::string GetBombText();
  static std::string GetColorBombText();
  static std::string GetCrossText();
  static std::string GetBonusRushRewardsTitle();
  static std::string GetLoseEventsProgressMainText();
  static std::string GetMagicStreakColoredText();
  static std::string GetBonusRushColoredText();
  static std::string GetRegeneratingLevelText();
  static std::string GetOutOfLevelsTitleText();
  static std::string GetOutOfLevelsText();
  static std::string GetSelectTilebText();
  static std::string GetLevelText();
  static std::string GetChocoAllText();
  static std::string GetLineBonusTitleText();
  static std::string GetLineBonusDescriptionText();
  static std::string GetBombBonusTitleText();
  static std::string GetBombBonusDescriptionText();
  static std::string GetColorBombBonusTitleText();
  static std::string GetColorBombBonusDescriptionText();

 protected:
  void Start() override;
};

}  // namespace Palvenor::Game
