/*
 * Each constant holds one text in the order English, French, German, Russian, Spanish. Only the
 * position tells the languages apart, so a new text must keep this order.
 */
#pragma once
// The wheel's labels, in the five languages of the game.

#include "game/core/translated_text.hpp"

namespace Palvenor::Game::texts {

inline constexpr Translations SpinWheelTitle{"Lucky Wheel", "Roue de la chance", "Glücksrad",
                                             "Колесо удачи", "Ruleta de la suerte"};
// Stands as a paragraph in the wheel's popup, under its title.
inline constexpr Translations SpinWheelPlea{
    "One free spin every day! More spins cost coins.",
    "Un tour gratuit chaque jour ! Les tours suivants coûtent des pièces.",
    "Jeden Tag ein Gratis-Dreh! Weitere Drehungen kosten Münzen.",
    "Каждый день одно вращение бесплатно! Следующие стоят монет.",
    "¡Un giro gratis cada día! Los demás cuestan monedas."};
inline constexpr Translations SpinWheelFree{"Free spin", "Tour gratuit", "Gratis drehen",
                                            "Бесплатно", "Giro gratis"};
// The label the spin button is built with; the popup keeps a reference to that label and can
// replace it.
inline constexpr Translations SpinWheelSpin{"Spin", "Tourner", "Drehen", "Крутить", "Girar"};
// This title and the collect label below belong to the separate prize popup, not to the wheel's.
inline constexpr Translations SpinWheelPrizeTitle{"You won!", "Gagné !", "Gewonnen!",
                                                  "Вы выиграли!", "¡Has ganado!"};
inline constexpr Translations SpinWheelPrizeCollect{"Collect", "Récupérer", "Abholen", "Забрать",
                                                    "Recoger"};

}  // namespace Palvenor::Game::texts
