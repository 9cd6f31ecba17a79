/*
 * Holds the wording of the screens as compile-time constants and gives Tr to pick one language
 * from a row. The order inside a row is what assigns a text to its language, so a swapped or
 * dropped entry shows the wrong language without a compile error. Tr copies the chosen text when
 * it is called; a label filled earlier does not follow a later change of language. Placeholders
 * such as "{0}" pass through Tr untouched, and the caller has to fill them in.
 */
#pragma once
// The labels of the game's screens and popups: one row of five languages each (English,
// French, German, Russian, Spanish). Templates show a row in the device's language with Tr.

#include <string>

#include "game/core/translated_text.hpp"

namespace Palvenor::Game {

// The row in the language the game shows.
inline std::string Tr(const Translations& row) {
  // GetLanguage answers with one of the five languages of a row, English standing in for the
  // others, so a device set to Ukrainian gets the English text.
  return std::string(row.In(TranslatedText::GetLanguage()));
}

namespace texts {

// The constants are inline, so the files that include this header share one object per row instead
// of each holding a copy.
inline constexpr Translations AdCardTitle{"Advertisement", "Publicité", "Werbung", "Реклама",
                                          "Anuncio"};
// Literals that follow each other without a comma are joined into one text. The French entry is
// two pieces, and the blank that ends the first keeps "ou" and "fermez" apart. A comma put between
// the pieces would move the later languages along by one place.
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

// French sets a blank before "!" and "?", and Spanish opens such a sentence with an inverted mark;
// the rows here keep both habits.
inline constexpr Translations ConsentTitle{"Welcome!", "Bienvenue !", "Willkommen!",
                                           "Добро пожаловать!", "¡Bienvenido!"};
// Names the same two documents as ConsentLink, so a change to what the player must read touches
// both rows.
inline constexpr Translations ConsentBody{
    "Before you play, please read our Terms of Use and Privacy Policy.",
    "Avant de jouer, veuillez lire nos conditions d'utilisation et notre politique de "
    "confidentialité.",
    "Bevor du spielst, lies bitte unsere Nutzungsbedingungen und die Datenschutzerklärung.",
    "Перед игрой прочитайте, пожалуйста, условия использования и политику конфиденциальности.",
    "Antes de jugar, lee nuestras condiciones de uso y la política de privacidad."};
// Shorter than the names in ConsentBody in most entries: German, for one, has "AGB" here and
// "Nutzungsbedingungen" there.
inline constexpr Translations ConsentLink{"Terms and Privacy", "Conditions et vie privée",
                                          "AGB und Datenschutz", "Условия и приватность",
                                          "Condiciones y privacidad"};
inline constexpr Translations ConsentAgree{"I agree", "J'accepte", "Ich stimme zu", "Я согласен",
                                           "Acepto"};
// German has "Weiter" both here and in Next, while the other four languages use different words,
// so the two rows cannot be merged.
inline constexpr Translations Continue{"Continue", "Continuer", "Weiter", "Продолжить",
                                       "Continuar"};

// Level play's small popups.
inline constexpr Translations GoalsTitle{"Goals", "Objectifs", "Ziele", "Цели", "Objetivos"};
// Carries no placeholder, so the number of points has to be shown beside or below this text.
inline constexpr Translations ScoreToReach{"Points to reach", "Points à atteindre",
                                           "Zu erreichende Punkte", "Набери очков",
                                           "Puntos a alcanzar"};
// French and German happen to be the same word. A row still needs both entries, because the
// languages are found by position.
inline constexpr Translations PausedTitle{"Paused", "Pause", "Pause", "Пауза", "Pausa"};
inline constexpr Translations Sound{"Sound", "Son", "Ton", "Звук", "Sonido"};
inline constexpr Translations Music{"Music", "Musique", "Musik", "Музыка", "Música"};
// The full wording; Leave further down is the short form, and LeaveTitle turns the phrase into a
// question.
inline constexpr Translations LeaveLevel{"Leave level", "Quitter le niveau", "Level verlassen",
                                         "Выйти из уровня", "Salir del nivel"};
inline constexpr Translations LeaveTitle{"Leave level?", "Quitter le niveau ?", "Level verlassen?",
                                         "Покинуть уровень?", "¿Salir del nivel?"};
// Tells the player that the level's progress is lost, so the wording has to change in all five
// languages if leaving ever keeps it.
inline constexpr Translations LeaveQuestion{
    "Do you really want to leave? This level's progress will be lost.",
    "Voulez-vous vraiment partir ? La progression de ce niveau sera perdue.",
    "Willst du wirklich gehen? Der Fortschritt in diesem Level geht verloren.",
    "Точно хочешь выйти? Прогресс на этом уровне пропадёт.",
    "¿Seguro que quieres salir? Se perderá el progreso de este nivel."};
inline constexpr Translations Leave{"Leave", "Quitter", "Verlassen", "Выйти", "Salir"};
inline constexpr Translations AwardTitle{"Level complete!", "Niveau réussi !", "Level geschafft!",
                                         "Уровень пройден!", "¡Nivel superado!"};
// States a rule of the game, that each move left over turns into a bonus gem. With 4 moves left
// the player expects 4 gems, so the text must follow the rule.
inline constexpr Translations AwardBody{
    "Every move left becomes a bonus gem!", "Chaque coup restant devient un joyau bonus !",
    "Jeder übrige Zug wird zum Bonusjuwel!", "Каждый оставшийся ход станет бонусным кристаллом!",
    "¡Cada movimiento restante se convierte en una joya extra!"};

// The level-play screen.
inline constexpr Translations Moves{"Moves", "Coups", "Züge", "Ходы", "Jugadas"};
inline constexpr Translations Time{"Time", "Temps", "Zeit", "Время", "Tiempo"};
// English and French say "Score", while the other three languages name the points instead.
inline constexpr Translations Score{"Score", "Score", "Punkte", "Очки", "Puntos"};
// "{0}" is the level's number.
inline constexpr Translations LevelNumber{"Level {0}", "Niveau {0}", "Level {0}", "Уровень {0}",
                                          "Nivel {0}"};
// The swap it describes takes two neighbouring pieces, which each language spells out, since a
// lone pick does nothing the text could explain.
inline constexpr Translations SwitchPrompt{
    "Pick two pieces side by side to swap", "Choisis deux pièces voisines à échanger",
    "Wähle zwei benachbarte Steine zum Tauschen", "Выберите две соседние фишки для обмена",
    "Elige dos piezas vecinas para cambiarlas"};
// The count belongs to the gem and runs down to zero, so the hint speaks of clearing the gem
// before that and not at that moment.
inline constexpr Translations BombGemHint{
    "Clear the bomb gem before its count reaches zero!",
    "Détruis la gemme-bombe avant que son compteur n'atteigne zéro !",
    "Räume den Bombenstein ab, bevor sein Zähler null erreicht!",
    "Уберите камень-бомбу, пока его счётчик не дошёл до нуля!",
    "¡Elimina la gema bomba antes de que su cuenta llegue a cero!"};
// Has the same build as RewardTapToContinue, but promises that something is cut short, not that
// the game moves on.
inline constexpr Translations TapToSkip{"Tap to skip", "Touchez pour passer",
                                        "Tippen zum Überspringen", "Нажмите, чтобы пропустить",
                                        "Toca para saltar"};
// The banners of a long cascade.
inline constexpr Translations ComplimentGood{"Good!", "Bien !", "Gut!", "Хорошо!", "¡Bien!"};
inline constexpr Translations ComplimentSuper{"Super!", "Super !", "Super!", "Супер!", "¡Súper!"};
inline constexpr Translations ComplimentYummy{"Yummy!", "Délicieux !", "Lecker!", "Вкуснятина!",
                                              "¡Delicioso!"};

// A level whose file the game cannot play.
inline constexpr Translations BrokenLevelTitle{"Oops!", "Oups !", "Hoppla!", "Ой!", "¡Vaya!"};
// Leaves out the reason and the level's number, so it fits whatever made the level unplayable.
inline constexpr Translations BrokenLevelBody{
    "This level could not be opened. Please try another one.",
    "Ce niveau n'a pas pu être ouvert. Essaie un autre niveau.",
    "Dieses Level ließ sich nicht öffnen. Versuch ein anderes.",
    "Не удалось открыть этот уровень. Попробуй другой.",
    "No se pudo abrir este nivel. Prueba con otro."};
// A level of the map without its file.
inline constexpr Translations MissingLevel{"This level does not exist.", "Ce niveau n'existe pas.",
                                           "Dieses Level gibt es nicht.",
                                           "Такого уровня не существует.", "Este nivel no existe."};

// The menu: home screen, tabs, side buttons and the settings and rate-us popups.
inline constexpr Translations Play{"Play", "Jouer", "Spielen", "Играть", "Jugar"};
inline constexpr Translations HomeTab{"Home", "Accueil", "Start", "Главная", "Inicio"};
inline constexpr Translations MapTab{"Map", "Carte", "Karte", "Карта", "Mapa"};
// The entries are single short words: English names the action, while the other languages name the
// wheel.
inline constexpr Translations SpinWheel{"Spin", "Roue", "Rad", "Колесо", "Ruleta"};
// Three languages share "Pass". Russian and Spanish have words of their own, so the row is still
// needed.
inline constexpr Translations SeasonPass{"Pass", "Pass", "Pass", "Пропуск", "Pase"};
inline constexpr Translations BonusRush{"Bonus Rush", "Ruée bonus", "Bonusjagd", "Бонус-гонка",
                                        "Fiebre de bonus"};
inline constexpr Translations SettingsTitle{"Settings", "Réglages", "Optionen", "Настройки",
                                            "Ajustes"};
inline constexpr Translations Help{"Help", "Aide", "Hilfe", "Помощь", "Ayuda"};
// Rate, further down, has the same German and Russian words but differs in English, French and
// Spanish, which is why both rows exist.
inline constexpr Translations RateUs{"Rate us", "Notez-nous", "Bewerten", "Оценить", "Valóranos"};
inline constexpr Translations RateTitle{"Enjoying it?", "Ça vous plaît ?", "Gefällt es dir?",
                                        "Нравится?", "¿Te gusta?"};
// Here each language is a single literal, so the five lines match the five languages one to one.
inline constexpr Translations RatePlea{
    "If the garden makes you smile, give it five stars. It helps us grow!",
    "Si le jardin vous fait sourire, donnez-lui cinq étoiles. Cela nous aide à grandir !",
    "Wenn dich der Garten freut, gib ihm fünf Sterne. Das hilft uns beim Wachsen!",
    "Если сад вас радует, поставьте ему пять звёзд. Это помогает нам расти!",
    "Si el jardín te hace sonreír, dale cinco estrellas. ¡Nos ayuda a crecer!"};
inline constexpr Translations Rate{"Rate", "Noter", "Bewerten", "Оценить", "Valorar"};

// The end of a level: out of moves, lost and won.
inline constexpr Translations OutOfMovesTitle{
    "Out of moves!", "Plus de coups !", "Keine Züge mehr!", "Ходы закончились!", "¡Sin jugadas!"};
// Ends with a colon in all five languages, so what is offered has to follow directly after it.
inline constexpr Translations OutOfMovesOffer{
    "So close! Play on with extra moves:", "Si près du but ! Continue avec des coups en plus :",
    "So knapp! Spiel weiter mit Extrazügen:", "Совсем чуть-чуть! Продолжайте с новыми ходами:",
    "¡Casi lo logras! Sigue con jugadas extra:"};
// A bare noun without a placeholder, meant to stand by a number. The Russian form fits numbers
// such as 5 or 10 ("5 ходов"), but 1 needs "ход" and 2 to 4 need "хода".
inline constexpr Translations ExtraMovesLabel{"moves", "coups", "Züge", "ходов", "jugadas"};
inline constexpr Translations WatchAd{"Watch a video", "Voir une vidéo", "Video ansehen",
                                      "Смотреть видео", "Ver un vídeo"};
inline constexpr Translations LevelFailed{"Level failed", "Niveau échoué", "Level verloren",
                                          "Уровень не пройден", "Nivel fallido"};
inline constexpr Translations TryAgain{"Try again", "Réessayer", "Nochmal", "Ещё раз",
                                       "Reintentar"};
// Ends with a colon as OutOfMovesOffer does, so the bonuses themselves belong right after it.
inline constexpr Translations TakeBonuses{
    "Take bonuses into your next try:", "Emporte des bonus pour ton prochain essai :",
    "Nimm Boni mit in den nächsten Versuch:", "Возьмите бонусы в следующую попытку:",
    "Lleva bonus a tu próximo intento:"};
// Says the same as the last sentence of WinStreakExplained, that a loss ends the streak, so the
// two rows have to agree.
inline constexpr Translations StreakLost{
    "Your win streak starts again from zero", "Ta série de victoires repart de zéro",
    "Deine Siegesserie beginnt wieder bei null", "Серия побед начинается заново",
    "Tu racha de victorias vuelve a empezar"};
// The counterpart of ScoreReached; neither row holds the number of points itself.
inline constexpr Translations ScoreNotReached{
    "The score was not reached", "Le score n'a pas été atteint", "Die Punktzahl wurde verfehlt",
    "Нужные очки не набраны", "No se alcanzó la puntuación"};
inline constexpr Translations ScoreReached{"Score reached!", "Score atteint !",
                                           "Punktzahl erreicht!", "Очки набраны!",
                                           "¡Puntuación alcanzada!"};
// Close to Continue in meaning but about going on to what comes after, as the French "Suivant"
// shows.
inline constexpr Translations Next{"Next", "Suivant", "Weiter", "Далее", "Siguiente"};
inline constexpr Translations NextChest{"Next chest", "Prochain coffre", "Nächste Truhe",
                                        "Следующий сундук", "Próximo cofre"};
// Praise without a reason, so it holds for a level won in whatever way.
inline constexpr Translations GoodJob{"Good job!", "Bien joué !", "Gut gemacht!", "Отлично!",
                                      "¡Buen trabajo!"};

// The pre-level popup and the win streak's explanation.
inline constexpr Translations PreLevelPlay{"Play", "Jouer", "Spielen", "Играть", "Jugar"};
// German, Spanish and Russian each form the plural of "bonus" in their own way, while French
// leaves the word unchanged.
inline constexpr Translations PreLevelBonuses{"Pick your bonuses", "Choisis tes bonus",
                                              "Wähle deine Boni", "Выбери бонусы",
                                              "Elige tus bonos"};
inline constexpr Translations WinStreakTitle{"Win streak", "Série de victoires", "Siegesserie",
                                             "Серия побед", "Racha de victorias"};
// Each entry is two joined literals, and the blank before the closing quote of the first is part
// of the sentence: without it English would read "start ofthe next level". The text also states
// rules, that each win adds bonuses and that losing or leaving ends the streak, so it has to
// change together with them.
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
// An answer to the explanation above, not a general "OK", as the German and Russian words for
// "understood" show.
inline constexpr Translations WinStreakGotIt{"Got it", "Compris", "Verstanden", "Понятно",
                                             "Entendido"};

// The reward popup.
inline constexpr Translations RewardTitle{"Your rewards!", "Tes récompenses !",
                                          "Deine Belohnungen!", "Ваши награды!",
                                          "¡Tus recompensas!"};
// The last row follows the same order as the first, English to Spanish; a new row needs all five
// entries, since a missing one is left empty and shows nothing.
inline constexpr Translations RewardTapToContinue{
    "Tap to continue", "Touchez pour continuer", "Tippen zum Fortfahren",
    "Нажмите, чтобы продолжить", "Toca para continuar"};

}  // namespace texts
}  // namespace Palvenor::Game
