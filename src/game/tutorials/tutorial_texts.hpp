/*
 * Holds the wording apart from the step tables, as constants that a step's StepText can take as
 * its text. The place in a row alone decides the language, so a new row must keep the same order.
 * A label panel of 980 by 190 units, less 60 at each side and 30 above and below, leaves 860 by
 * 130 for a text at size 48, which the longest language of a row has to fit.
 */
#pragma once
// What the tutorials say, one row of five languages each (English, French, German, Russian,
// Spanish).

#include "game/core/translated_text.hpp"

namespace Palvenor::Game::Tutorials::texts {

// "These two" points at cells, so the text needs a step that shows the pair, as SwapStep does with
// its hand.
inline constexpr Translations FirstSwap{
    "Swap these two gems to line up three of a colour!",
    "Échange ces deux gemmes pour aligner trois de la même couleur !",
    "Tausche diese zwei Edelsteine, um drei gleiche in eine Reihe zu bringen!",
    "Поменяй эти два камня местами, чтобы собрать три одного цвета!",
    "¡Intercambia estas dos gemas para alinear tres del mismo color!"};
// "These goals" likewise needs the goal panel in view; a step can lift it above the cover with
// raiseGoalPanel.
inline constexpr Translations Goals{"Reach these goals before your moves run out.",
                                    "Atteins ces objectifs avant la fin de tes coups.",
                                    "Erreiche diese Ziele, bevor dir die Züge ausgehen.",
                                    "Выполни эти цели, пока не закончились ходы.",
                                    "Cumple estos objetivos antes de quedarte sin jugadas."};

inline constexpr Translations MakeStriped{
    "Line up four gems to make a striped gem!", "Aligne quatre gemmes pour créer une gemme rayée !",
    "Bring vier Edelsteine in eine Reihe für einen Streifenstein!",
    "Собери четыре в ряд, чтобы получить полосатый камень!",
    "¡Alinea cuatro gemas para crear una gema rayada!"};
// "A whole line" leaves open whether a row or a column goes, so the text holds for either.
inline constexpr Translations UseStriped{
    "Match the striped gem to clear a whole line!",
    "Aligne la gemme rayée pour vider toute une ligne !",
    "Kombiniere den Streifenstein, um eine ganze Linie zu räumen!",
    "Собери ряд с полосатым камнем, чтобы очистить целую линию!",
    "¡Combina la gema rayada para vaciar una línea entera!"};
// Each language names the shape by a letter its readers know: Russian has Г where the others have
// L.
inline constexpr Translations MakeBomb{"Match five in an L or T shape to make a bomb!",
                                       "Aligne cinq gemmes en L ou en T pour créer une bombe !",
                                       "Bilde aus fünf Steinen ein L oder T für eine Bombe!",
                                       "Собери пять камней буквой Г или Т, чтобы получить бомбу!",
                                       "¡Junta cinco en forma de L o T para crear una bomba!"};
// This gem also takes five, as in MakeBomb; the straight row is what tells the two apart, so the
// wording must keep it.
inline constexpr Translations MakeColorBomb{
    "Line up five in a row to make a colour bomb!",
    "Aligne cinq gemmes pour créer une bombe de couleur !",
    "Bring fünf in eine Reihe für eine Farbbombe!",
    "Собери пять в ряд, чтобы получить цветную бомбу!",
    "¡Alinea cinco seguidas para crear una bomba de color!"};
// The colour comes from the swap partner: with a red gem, the text promises that the red ones go.
// No line of three is mentioned, unlike in FirstSwap.
inline constexpr Translations UseColorBomb{
    "Swap the colour bomb with a gem to clear all of its colour!",
    "Échange la bombe de couleur avec une gemme pour retirer toute sa couleur !",
    "Tausche die Farbbombe mit einem Stein, um alle seiner Farbe zu entfernen!",
    "Поменяй цветную бомбу с камнем, чтобы убрать все камни его цвета!",
    "¡Cambia la bomba de color por una gema para quitar todas las de su color!"};

// The booster texts come in pairs. The Tap text suits BoosterButtonStep, which lasts until booster
// mode is on, and the Aim text suits BoosterTargetStep, which follows while that mode lasts.
inline constexpr Translations TapLollipop{
    "Tap the lollipop hammer to use it!", "Touche le marteau sucette pour l'utiliser !",
    "Tippe auf den Lutscherhammer, um ihn zu benutzen!",
    "Нажми на молоток-леденец, чтобы использовать его!", "¡Toca el martillo piruleta para usarlo!"};
// Says "a gem" and not "this gem": the target step completes wherever the booster is used, even
// though the hand points at one cell.
inline constexpr Translations AimLollipop{
    "Now tap a gem to smash it!", "Touche maintenant une gemme pour la briser !",
    "Tippe jetzt auf einen Stein, um ihn zu zerschlagen!",
    "Теперь нажми на камень, чтобы разбить его!", "¡Ahora toca una gema para romperla!"};
// The booster, not the bomb gem of MakeBomb. Russian uses the same word for both, so there the lit
// button has to make the difference.
inline constexpr Translations TapBomb{
    "Tap the bomb booster to use it!", "Touche le bonus bombe pour l'utiliser !",
    "Tippe auf den Bombenbooster, um ihn zu benutzen!", "Нажми на бомбу, чтобы использовать её!",
    "¡Toca el potenciador bomba para usarlo!"};
// Gives no size for the blast, so the text does not depend on its reach.
inline constexpr Translations AimBomb{"Now tap a gem to blast everything around it!",
                                      "Touche une gemme pour tout faire sauter autour !",
                                      "Tippe auf einen Stein, um alles um ihn herum zu sprengen!",
                                      "Нажми на камень, чтобы взорвать всё вокруг него!",
                                      "¡Toca una gema para volar todo lo que la rodea!"};
inline constexpr Translations TapCross{
    "Tap the cross booster to use it!", "Touche le bonus croix pour l'utiliser !",
    "Tippe auf den Kreuzbooster, um ihn zu benutzen!", "Нажми на крест, чтобы использовать его!",
    "¡Toca el potenciador cruz para usarlo!"};
// Both lines through the tapped gem: a tap at column 3, row 5 is said to clear all of column 3 and
// all of row 5.
inline constexpr Translations AimCross{
    "Now tap a gem to clear its row and column!",
    "Touche une gemme pour vider sa ligne et sa colonne !",
    "Tippe auf einen Stein, um seine Zeile und Spalte zu räumen!",
    "Нажми на камень, чтобы очистить его ряд и столбец!",
    "¡Toca una gema para vaciar su fila y su columna!"};

}  // namespace Palvenor::Game::Tutorials::texts
