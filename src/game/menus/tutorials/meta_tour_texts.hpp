#pragma once
// The words of the home screen's two tours, in the five languages of the game's tables.

#include "game/core/translated_text.hpp"

namespace Palvenor::Game::texts::tours {

inline constexpr Translations SeasonPass{
    "Your season pass is here!\nTap it to take your first prize.",
    "Votre passe de saison est là !\nTouchez-le pour votre premier prix.",
    "Dein Saisonpass ist da!\nTippe ihn an für deinen ersten Preis.",
    "Ваш сезонный пропуск готов!\nНажмите, чтобы забрать первый приз.",
    "¡Tu pase de temporada ya está aquí!\nTócalo y recoge tu primer premio."};
inline constexpr Translations RewardedAd{
    "Watch a short video here\nand take a free gift!",
    "Regardez une courte vidéo ici\net prenez un cadeau gratuit !",
    "Sieh hier ein kurzes Video\nund nimm ein Gratisgeschenk!",
    "Посмотрите здесь короткое видео\nи заберите подарок!",
    "¡Mira aquí un vídeo corto\ny llévate un regalo gratis!"};

}  // namespace Palvenor::Game::texts::tours
