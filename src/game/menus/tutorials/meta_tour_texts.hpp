#pragma once
// The words of the home screen's two tours, in the five languages of the game's tables, speaking
// to the player as every tutorial does.

#include "game/core/translated_text.hpp"

namespace Palvenor::Game::texts::tours {

inline constexpr Translations SeasonPass{
    "Your season pass is here!\nTap it to take your first prize.",
    "Ton passe de saison est là !\nTouche-le pour ton premier prix.",
    "Dein Saisonpass ist da!\nTippe ihn an für deinen ersten Preis.",
    "Твой сезонный пропуск готов!\nНажми, чтобы забрать первый приз.",
    "¡Tu pase de temporada ya está aquí!\nTócalo y recoge tu primer premio."};
inline constexpr Translations RewardedAd{
    "Watch a short video here\nand take a free gift!",
    "Regarde une courte vidéo ici\net prends un cadeau gratuit !",
    "Sieh hier ein kurzes Video\nund nimm ein Gratisgeschenk!",
    "Посмотри здесь короткое видео\nи забери подарок!",
    "¡Mira aquí un vídeo corto\ny llévate un regalo gratis!"};

}  // namespace Palvenor::Game::texts::tours
