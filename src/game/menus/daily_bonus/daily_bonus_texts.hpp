#pragma once
// The daily gift's labels, in the five languages of the game.

#include "game/core/translated_text.hpp"

namespace Palvenor::Game::texts {

inline constexpr Translations DailyBonusTitle{"Daily Gift", "Cadeau du jour", "Tagesgeschenk",
                                              "Подарок дня", "Regalo diario"};
inline constexpr Translations DailyBonusPlea{
    "Come back every day: each day's gift is bigger than the last!",
    "Reviens chaque jour : chaque cadeau est plus grand que le précédent !",
    "Komm jeden Tag wieder: Jedes Geschenk ist größer als das letzte!",
    "Заходите каждый день: каждый подарок больше прежнего!",
    "¡Vuelve cada día: cada regalo es mayor que el anterior!"};
// "{0}" is the day of the cycle, 1 to 7.
inline constexpr Translations DailyBonusDay{"Day {0}", "Jour {0}", "Tag {0}", "День {0}",
                                            "Día {0}"};
inline constexpr Translations DailyBonusCollect{"Collect", "Récupérer", "Abholen", "Забрать",
                                                "Recoger"};

}  // namespace Palvenor::Game::texts
