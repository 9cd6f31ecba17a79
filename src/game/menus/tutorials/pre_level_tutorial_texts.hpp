/*
 * Each constant is one compile-time row; the popup's template passes it to Tr when it builds the
 * matching card, and the tutorial components decide when that card is visible.
 */
#pragma once
// What the pre-level popup's tutorials say, one row of five languages each (English, French,
// German, Russian, Spanish).

#include "game/core/translated_text.hpp"

namespace Palvenor::Game::Popups::texts {

// Stands for a fixed time while the lifted bonus row lets taps fall through, so a tap on a bonus
// does not close it.
inline constexpr Translations BonusesIntro{
    "Tap a bonus to start the level with it on the board!",
    "Touche un bonus pour commencer le niveau avec lui sur le plateau !",
    "Tippe auf einen Bonus, um das Level mit ihm auf dem Feld zu beginnen!",
    "Нажми на бонус, чтобы начать уровень с ним на поле!",
    "¡Toca un bonus para empezar el nivel con él en el tablero!"};
// Follows the first card only when the next level is past the booster's start level: with a start
// of 8, level 9 shows it and level 8 does not.
inline constexpr Translations ColorBombBonusIntro{
    "Start with a colour bomb: swap it to clear a whole colour!",
    "Commence avec une bombe de couleur : échange-la pour vider toute une couleur !",
    "Starte mit einer Farbbombe: Tausche sie, um eine ganze Farbe zu räumen!",
    "Начни с цветной бомбой: поменяй её, чтобы убрать целый цвет!",
    "¡Empieza con una bomba de color: muévela para quitar todo un color!"};
// This card stays until the info button is tapped, so its wording has to ask for that tap.
inline constexpr Translations WinStreakIntro{
    "Win levels in a row to earn free bonuses! Tap here to see them.",
    "Gagne des niveaux d'affilée pour des bonus gratuits ! Touche ici pour les voir.",
    "Gewinne Level in Folge für Gratis-Boni! Tippe hier, um sie zu sehen.",
    "Побеждай подряд и получай бонусы! Нажми сюда, чтобы их увидеть.",
    "¡Gana niveles seguidos y gana bonus gratis! Toca aquí para verlos."};

}  // namespace Palvenor::Game::Popups::texts
