/*
 * Holds the texts as compile-time constants, which the template builder passes through Tr to get
 * the string for the player's language. Each entry lists English, French, German, Russian and
 * Spanish in that order, and a new text has to keep it.
 */
#pragma once
// The labels of the rewarded-ads button and popup, in the five languages of the game's tables.

#include "game/core/translated_text.hpp"

namespace Palvenor::Game::texts::ads {

inline constexpr Translations Caption{"Free", "Gratuit", "Gratis", "Даром", "Gratis"};
inline constexpr Translations Title{"Free Gifts", "Cadeaux", "Geschenke", "Подарки", "Regalos"};
// The number three is written out in every language, while the popup counts with
// RewardedAdsSystem::countPerDay, so a change of the quota means changing these sentences too.
inline constexpr Translations Explain{
    "Watch a short video, take a gift! Three gifts a day, new ones tomorrow.",
    "Regardez une courte vidéo, prenez un cadeau ! Trois cadeaux par jour, d'autres demain.",
    "Sieh ein kurzes Video, nimm ein Geschenk! Drei am Tag, morgen gibt es neue.",
    "Посмотрите видео и заберите подарок! Три подарка в день, завтра новые.",
    "¡Mira un vídeo corto y llévate un regalo! Tres al día, mañana habrá más."};
inline constexpr Translations Watch{"Watch", "Regarder", "Ansehen", "Смотреть", "Ver"};
inline constexpr Translations Loading{"Loading a video…", "Chargement d'une vidéo…",
                                      "Video wird geladen…", "Загружаем видео…",
                                      "Cargando un vídeo…"};
inline constexpr Translations AdsLeft{"Videos left today", "Vidéos restantes", "Videos für heute",
                                      "Видео на сегодня", "Vídeos de hoy"};

}  // namespace Palvenor::Game::texts::ads
