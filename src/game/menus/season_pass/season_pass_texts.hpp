/*
 * Holds the season pass wording as compile-time constants, next to the declaration of the function
 * that words the time left. The constants fall into three groups: the screen's own labels, the
 * lines that explain how the pass works, and the tour's prompts. They are inline, so several
 * source files can include them and still share one object for each label.
 */
#pragma once
// The season pass's labels, one row of five languages each (English, French, German, Russian,
// Spanish), and the time-left label that its screen and its home-screen button share.

#include <optional>
#include <string>

#include "engine/core/clock.hpp"
#include "game/core/texts.hpp"

namespace Palvenor::Game::texts {

// The strings are matched to languages by position alone. One put in the wrong place still
// compiles and shows up under another language, so a new label must keep the same order.
inline constexpr Translations SeasonPassTitle{"Season Pass", "Pass de saison", "Saisonpass",
                                              "Сезонный пропуск", "Pase de temporada"};
// Players read "Garden" for this track, not the word free; the tour and the label below call the
// other one the crown, so the wording of these texts has to change together.
inline constexpr Translations SeasonPassFreeTrack{"Garden", "Jardin", "Garten", "Сад", "Jardín"};
inline constexpr Translations SeasonPassStarTrack{"Crown", "Couronne", "Krone", "Корона", "Corona"};
inline constexpr Translations SeasonPassStepsCleared{"Steps", "Paliers", "Stufen", "Ступени",
                                                     "Escalones"};
// Carries no placeholder, so the time has to be shown beside it rather than formatted into it.
inline constexpr Translations SeasonPassEndsIn{"Ends in", "Fin dans", "Endet in", "До конца",
                                               "Termina en"};
inline constexpr Translations SeasonPassLocked{
    "Collect stars to reach this step!", "Gagne des étoiles pour atteindre ce palier !",
    "Sammle Sterne, um diese Stufe zu erreichen!", "Собирай звёзды, чтобы дойти до этой ступени!",
    "¡Consigue estrellas para llegar a este escalón!"};
inline constexpr Translations SeasonPassHelpTitle{"How it works", "Comment ça marche", "So geht's",
                                                  "Как это работает", "Cómo funciona"};
inline constexpr Translations SeasonPassHelpStars{
    "Win levels to earn stars", "Gagne des niveaux pour des étoiles", "Gewinne Level für Sterne",
    "Проходи уровни за звёзды", "Gana niveles para tener estrellas"};
// Just the English line says that the bar fills step by step; the other four say no more than that
// stars fill it. The translations here are fitted to the space of a short line, not word for word.
inline constexpr Translations SeasonPassHelpBar{
    "Stars fill the bar step by step", "Les étoiles remplissent la barre",
    "Sterne füllen die Leiste", "Звёзды заполняют шкалу", "Las estrellas llenan la barra"};
inline constexpr Translations SeasonPassHelpSteps{
    "Each step opens two prizes", "Chaque palier ouvre deux prix", "Jede Stufe öffnet zwei Preise",
    "Каждая ступень открывает два приза", "Cada escalón abre dos premios"};
inline constexpr Translations SeasonPassHelpClaim{
    "Tap a prize to claim it", "Touche un prix pour le prendre", "Tippe auf einen Preis",
    "Нажми на приз, чтобы забрать его", "Toca un premio para recogerlo"};
// This is a promise to the player: it holds as long as unclaimed prizes are paid out when a season
// closes, so a change to that rule needs new wording in all five languages.
inline constexpr Translations SeasonPassHelpEnd{
    "At the season's end, prizes left are paid", "En fin de saison, les prix restants sont versés",
    "Am Saisonende gibt es die übrigen Preise", "В конце сезона оставшиеся призы выдаются",
    "Al final de la temporada se pagan los premios restantes"};
inline constexpr Translations SeasonPassGotIt{"Got it!", "Compris !", "Verstanden!", "Понятно!",
                                              "¡Entendido!"};
inline constexpr Translations SeasonPassTourClaim{
    "Your first prize is ready: tap it!", "Ton premier prix est prêt : touche-le !",
    "Dein erster Preis ist bereit: tippe darauf!", "Первый приз готов: нажми на него!",
    "Tu primer premio está listo: ¡tócalo!"};
// Tells the player that tapping the bar explains more, so it fits as long as the bar reacts to a
// tap.
inline constexpr Translations SeasonPassTourBar{
    "Stars fill this bar. Tap it to learn more!",
    "Les étoiles remplissent cette barre. Touche-la pour en savoir plus !",
    "Sterne füllen diese Leiste. Tippe für mehr!",
    "Звёзды заполняют шкалу. Нажми, чтобы узнать больше!",
    "Las estrellas llenan esta barra. ¡Tócala para saber más!"};
inline constexpr Translations SeasonPassTourCrown{
    "Every step has a crown prize too: take it!",
    "Chaque palier a aussi un prix couronne : prends-le !",
    "Jede Stufe hat auch einen Kronenpreis: nimm ihn!",
    "На каждой ступени есть и приз короны: забери его!",
    "Cada escalón tiene también un premio corona: ¡recógelo!"};

}  // namespace Palvenor::Game::texts

namespace Palvenor::Game {

// The time left until the season's end: empty once it has passed (or before a season has an
// end), whole days in the language's own day word while more than a day is left, and hours and
// minutes ("5:07") for the last day.
std::string SeasonTimeLeftText(std::optional<Engine::WallTime> end, Engine::WallTime now,
                               SystemLanguage language);

}  // namespace Palvenor::Game
