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

// The reward popup.
inline constexpr Translations RewardTitle{"Your rewards!", "Tes récompenses !",
                                          "Deine Belohnungen!", "Ваши награды!",
                                          "¡Tus recompensas!"};
inline constexpr Translations RewardTapToContinue{
    "Tap to continue", "Touchez pour continuer", "Tippen zum Fortfahren",
    "Нажмите, чтобы продолжить", "Toca para continuar"};

}  // namespace texts
}  // namespace Palvenor::Game
