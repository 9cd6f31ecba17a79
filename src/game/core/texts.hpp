#pragma once
// The labels of the game's screens and popups: one row of five languages each (English,
// French, German, Russian, Spanish). Templates show a row in the device's language with Tr.

#include <string>

#include "game/core/translated_text.hpp"

namespace Palvenor::Game {

// The row in the language the game shows.
inline std::string Tr(const Translations& row) {
  return std::string(row.In(TranslatedText::GetLanguage()));
}

namespace texts {

inline constexpr Translations AdCardTitle{"Advertisement", "Publicité", "Werbung", "Реклама",
                                          "Anuncio"};
inline constexpr Translations AdCardBody{
    "A video advert would play here. This game shows none: wait for the reward or close.",
    "Une vidéo publicitaire passerait ici. Ce jeu n'en montre pas : attendez la récompense ou "
    "fermez.",
    "Hier liefe ein Werbevideo. Dieses Spiel zeigt keines: Warte auf die Belohnung oder schließe.",
    "Здесь шла бы видеореклама. Эта игра её не показывает: дождитесь награды или закройте.",
    "Aquí se vería un anuncio en vídeo. Este juego no muestra ninguno: espera la recompensa o "
    "cierra."};
// "{0}" is the number of seconds left.
inline constexpr Translations AdCardCountdown{"Reward in {0} s", "Récompense dans {0} s",
                                              "Belohnung in {0} s", "Награда через {0} с",
                                              "Recompensa en {0} s"};

inline constexpr Translations ConsentTitle{"Welcome!", "Bienvenue !", "Willkommen!",
                                           "Добро пожаловать!", "¡Bienvenido!"};
inline constexpr Translations ConsentBody{
    "Before you play, please read our Terms of Use and Privacy Policy.",
    "Avant de jouer, veuillez lire nos conditions d'utilisation et notre politique de "
    "confidentialité.",
    "Bevor du spielst, lies bitte unsere Nutzungsbedingungen und die Datenschutzerklärung.",
    "Перед игрой прочитайте, пожалуйста, условия использования и политику конфиденциальности.",
    "Antes de jugar, lee nuestras condiciones de uso y la política de privacidad."};
inline constexpr Translations ConsentLink{
    "Terms and Privacy", "Conditions et confidentialité", "Bedingungen und Datenschutz",
    "Условия и конфиденциальность", "Condiciones y privacidad"};
inline constexpr Translations ConsentAgree{"I agree", "J'accepte", "Ich stimme zu", "Я согласен",
                                           "Acepto"};
inline constexpr Translations Continue{"Continue", "Continuer", "Weiter", "Продолжить",
                                       "Continuar"};

// The level-play screen.
inline constexpr Translations Moves{"Moves", "Coups", "Züge", "Ходы", "Movimientos"};
inline constexpr Translations Time{"Time", "Temps", "Zeit", "Время", "Tiempo"};
inline constexpr Translations Score{"Score", "Score", "Punkte", "Очки", "Puntos"};
// "{0}" is the level's number.
inline constexpr Translations LevelNumber{"Level {0}", "Niveau {0}", "Level {0}", "Уровень {0}",
                                          "Nivel {0}"};
inline constexpr Translations SwitchPrompt{
    "Pick two pieces side by side to swap", "Choisis deux pièces voisines à échanger",
    "Wähle zwei benachbarte Steine zum Tauschen", "Выберите две соседние фишки для обмена",
    "Elige dos piezas vecinas para cambiarlas"};
inline constexpr Translations BombGemHint{
    "Clear the bomb gem before its count reaches zero!",
    "Détruis la gemme-bombe avant que son compteur n'atteigne zéro !",
    "Räume den Bombenstein ab, bevor sein Zähler null erreicht!",
    "Уберите камень-бомбу, пока его счётчик не дошёл до нуля!",
    "¡Elimina la gema bomba antes de que su cuenta llegue a cero!"};
inline constexpr Translations TapToSkip{"Tap to skip", "Touchez pour passer",
                                        "Tippen zum Überspringen", "Нажмите, чтобы пропустить",
                                        "Toca para saltar"};
// The banners of a long cascade.
inline constexpr Translations ComplimentGood{"Good!", "Bien !", "Gut!", "Хорошо!", "¡Bien!"};
inline constexpr Translations ComplimentSuper{"Super!", "Super !", "Super!", "Супер!", "¡Súper!"};
inline constexpr Translations ComplimentYummy{"Yummy!", "Délicieux !", "Lecker!", "Вкуснятина!",
                                              "¡Delicioso!"};

// The end of a level: out of moves, lost and won.
inline constexpr Translations OutOfMovesTitle{"Out of moves!", "Plus de coups !",
                                              "Keine Züge mehr!", "Ходы закончились!",
                                              "¡Sin movimientos!"};
inline constexpr Translations OutOfMovesOffer{
    "So close! Play on with extra moves:", "Si près du but ! Continue avec des coups en plus :",
    "So knapp! Spiel weiter mit Extrazügen:", "Совсем чуть-чуть! Продолжайте с новыми ходами:",
    "¡Casi lo logras! Sigue con movimientos extra:"};
inline constexpr Translations ExtraMovesLabel{"moves", "coups", "Züge", "ходов", "movimientos"};
inline constexpr Translations WatchAd{"Watch a video", "Voir une vidéo", "Video ansehen",
                                      "Смотреть видео", "Ver un vídeo"};
inline constexpr Translations LevelFailed{"Level failed", "Niveau échoué", "Level verloren",
                                          "Уровень не пройден", "Nivel fallido"};
inline constexpr Translations TryAgain{"Try again", "Réessayer", "Nochmal", "Ещё раз",
                                       "Reintentar"};
inline constexpr Translations TakeBonuses{
    "Take bonuses into your next try:", "Emporte des bonus pour ton prochain essai :",
    "Nimm Boni mit in den nächsten Versuch:", "Возьмите бонусы в следующую попытку:",
    "Lleva bonus a tu próximo intento:"};
inline constexpr Translations StreakLost{
    "Your win streak starts again from zero", "Ta série de victoires repart de zéro",
    "Deine Siegesserie beginnt wieder bei null", "Серия побед начинается заново",
    "Tu racha de victorias vuelve a empezar"};
inline constexpr Translations ScoreNotReached{
    "The score was not reached", "Le score n'a pas été atteint", "Die Punktzahl wurde verfehlt",
    "Нужные очки не набраны", "No se alcanzó la puntuación"};
inline constexpr Translations ScoreReached{"Score reached!", "Score atteint !",
                                           "Punktzahl erreicht!", "Очки набраны!",
                                           "¡Puntuación alcanzada!"};
inline constexpr Translations Next{"Next", "Suivant", "Weiter", "Далее", "Siguiente"};
inline constexpr Translations NextChest{"Next chest", "Prochain coffre", "Nächste Truhe",
                                        "Следующий сундук", "Próximo cofre"};
inline constexpr Translations GoodJob{"Good job!", "Bien joué !", "Gut gemacht!", "Отлично!",
                                      "¡Buen trabajo!"};
// The pre-level popup and the win streak's explanation.
inline constexpr Translations PreLevelPlay{"Play", "Jouer", "Spielen", "Играть", "Jugar"};
inline constexpr Translations PreLevelBonuses{"Pick your bonuses", "Choisis tes bonus",
                                              "Wähle deine Boni", "Выбери бонусы",
                                              "Elige tus bonos"};
inline constexpr Translations WinStreakTitle{"Win streak", "Série de victoires", "Siegesserie",
                                             "Серия побед", "Racha de victorias"};
inline constexpr Translations WinStreakExplained{
    "Win levels in a row: each win in the streak puts more bonuses on the board at the start of "
    "the next level. Losing or leaving a level ends the streak.",
    "Gagne des niveaux d'affilée : chaque victoire de la série place plus de bonus sur le plateau "
    "au début du niveau suivant. Perdre ou quitter un niveau met fin à la série.",
    "Gewinne Level hintereinander: Jeder Sieg der Serie legt zu Beginn des nächsten Levels mehr "
    "Boni aufs Spielfeld. Verlierst oder verlässt du ein Level, endet die Serie.",
    "Проходи уровни подряд: каждая победа серии кладёт больше бонусов на поле в начале "
    "следующего уровня. Проигрыш или выход из уровня прерывает серию.",
    "Gana niveles seguidos: cada victoria de la racha pone más bonos en el tablero al empezar el "
    "siguiente nivel. Perder o abandonar un nivel termina la racha."};
// "{0}" is the number of wins in a row; Russian counts 1, 2 and 3 alike.
inline constexpr Translations WinStreakInARow{"{0} in a row", "{0} d'affilée", "{0} in Folge",
                                              "{0} подряд", "{0} seguidas"};
inline constexpr Translations WinStreakGotIt{"Got it", "Compris", "Verstanden", "Понятно",
                                             "Entendido"};

}  // namespace texts
}  // namespace Palvenor::Game
