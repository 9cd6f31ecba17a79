/*
 * Holds the rush's wording as compile-time constants that the template builders pass to Tr. Every
 * entry lists English, French, German, Russian and Spanish in that order, and a text in the wrong
 * place would appear in the wrong language.
 */
#pragma once
// The labels of the bonus rush's popups, in the five languages of the game's tables.

#include "game/core/translated_text.hpp"

namespace Palvenor::Game::texts::rush {

// Used as the heading of both the introduction and the after-win popup.
inline constexpr Translations Title{"Bonus Rush", "Ruée bonus", "Bonusjagd", "Бонус-гонка",
                                    "Fiebre de bonos"};
inline constexpr Translations Rewards{"Rush Prizes", "Prix", "Preise", "Призы", "Premios"};
// The three step captions share a column only 250 wide and have room for about two lines, so
// translations need to stay short.
inline constexpr Translations StepStriped{"Make striped gems", "Des gemmes rayées",
                                          "Gestreifte Steine", "Делайте полосатые",
                                          "Haz gemas rayadas"};
inline constexpr Translations StepWin{"Win the level", "Gagnez le niveau", "Gewinne das Level",
                                      "Пройдите уровень", "Gana el nivel"};
inline constexpr Translations StepPrize{"Fill the scale", "Remplissez la jauge", "Füll die Leiste",
                                        "Заполните шкалу", "Llena la barra"};
// Neighbouring literals join into one text and only a comma starts the next language, so the space
// before each closing quote at a break keeps two words apart.
inline constexpr Translations Explain{
    "Every striped gem that bursts in a won level is a point. Fill each step before the time "
    "runs out!",
    "Chaque gemme rayée qui éclate dans un niveau gagné vaut un point. Remplissez chaque étape "
    "avant la fin !",
    "Jeder gestreifte Stein, der in einem gewonnenen Level platzt, ist ein Punkt. Füll jede Stufe, "
    "bevor die Zeit abläuft!",
    "Каждый полосатый камень, взорванный в пройденном уровне, — очко. Заполните все ступени, пока "
    "не вышло время!",
    "Cada gema rayada que estalla en un nivel ganado es un punto. ¡Llena cada paso antes de que "
    "acabe el tiempo!"};
inline constexpr Translations Play{"Let's go!", "C'est parti !", "Los geht's!", "Вперёд!",
                                   "¡Vamos!"};
inline constexpr Translations Step{"Step", "Étape", "Stufe", "Ступень", "Paso"};

}  // namespace Palvenor::Game::texts::rush
