/*
 * Holds the sentences of the board-element tutorials as constants, which the Steps() methods in
 * element_tutorials.cpp pick through the alias words and pair with a place on the screen. Explain
 * and ExplainGoals put them in timed steps, and SwapStep shows them beside a pointing hand. The
 * strings are positional, so their order decides the language; a lost comma joins two neighbours
 * and moves the later ones up a place. Many sentences describe the cells their step lifts, so text
 * and cells have to change together.
 */
#pragma once
// What the board-element tutorials say, one row of five languages each (English, French, German,
// Russian, Spanish).

#include "game/core/translated_text.hpp"

namespace Palvenor::Game::Tutorials::texts::elements {

// Collectables, drops and generators.
inline constexpr Translations Balls{
    "Balls! Match gems right beside a ball to collect it.",
    "Des balles ! Fais une combinaison juste à côté d'une balle pour la récupérer.",
    "Bälle! Bilde eine Reihe direkt neben einem Ball, um ihn einzusammeln.",
    "Мячи! Собери ряд рядом с мячом, чтобы забрать его.",
    "¡Pelotas! Haz una línea justo al lado de una pelota para recogerla."};
// The hand goes from (3, 1) to (2, 1), which completes column 2 in rows 1 to 3. The balls stand in
// columns 1 and 3 from row 2 down, so the match touches them on both sides.
inline constexpr Translations BallsSwap{
    "Swap these two gems to match beside the balls!",
    "Échange ces deux gemmes pour aligner à côté des balles !",
    "Tausche diese zwei Steine für eine Reihe neben den Bällen!",
    "Поменяй эти два камня, чтобы собрать ряд рядом с мячами!",
    "¡Cambia estas dos gemas para hacer línea junto a las pelotas!"};
// First of three steps: column 4 is lifted from row 1 to 7, and the end list has no Complete
// because two swaps follow.
inline constexpr Translations ColourDrop{
    "This drop takes the colour of the gems you match next to it.",
    "Cette goutte prend la couleur des gemmes alignées à côté d'elle.",
    "Dieser Tropfen nimmt die Farbe der Steine an, die du neben ihm kombinierst.",
    "Эта капля принимает цвет камней, собранных рядом с ней.",
    "Esta gota toma el color de las gemas que combinas a su lado."};
// The step gives only cells, so "red" holds only while the level puts red gems there. Swapping (7,
// 3) with (7, 4) lines up columns 5 to 7 of row 4, right beside the drop at (4, 4).
inline constexpr Translations ColourDropPaint{
    "Swap these two to match red beside the drop and paint it red!",
    "Échange ces deux gemmes pour aligner du rouge près de la goutte !",
    "Tausche diese zwei für Rot neben dem Tropfen, dann wird er rot!",
    "Поменяй эти два, чтобы собрать красные рядом с каплей!",
    "¡Cambia estas dos para hacer rojo junto a la gota y teñirla!"};
// "Now" and "the red drop" rely on the paint step having come first. This match comes from the
// other side, columns 1 to 3 of row 4, and the drop at (4, 4) is lifted with it but does not
// pulse.
inline constexpr Translations ColourDropCollect{
    "Now match red beside the red drop to collect it!",
    "Aligne encore du rouge près de la goutte rouge pour la récupérer !",
    "Kombiniere nun Rot neben dem roten Tropfen, um ihn einzusammeln!",
    "Теперь собери красные рядом с красной каплей, чтобы забрать её!",
    "¡Ahora haz rojo junto a la gota roja para recogerla!"};
// The tutorial's only step, so its end list carries Complete. Purple is named in the text alone;
// the step knows just the cells (0, 4), (4, 6) and (8, 4).
inline constexpr Translations ColourGenerators{
    "Match next to these generators to charge them. Charged, they turn gems purple!",
    "Aligne près de ces générateurs pour les charger : chargés, ils rendent des gemmes violettes !",
    "Kombiniere neben diesen Generatoren, um sie aufzuladen. Dann färben sie Steine lila!",
    "Собирай ряды рядом с генераторами, чтобы зарядить их. Они перекрасят камни в фиолетовый!",
    "Combina junto a estos generadores para cargarlos. ¡Cargados, vuelven gemas moradas!"};
// The French and Russian sentences are split over two literals that the compiler joins. The space
// before the first closing quote keeps the words apart, and there must be no comma between the
// halves.
inline constexpr Translations CherryBox{
    "Match next to this box to fill it. Full, it turns gems at the top into cherries!",
    "Aligne près de cette boîte pour la remplir. Pleine, elle change des gemmes du haut en "
    "cerises !",
    "Kombiniere neben dieser Kiste, um sie zu füllen. Voll macht sie oben Steine zu Kirschen!",
    "Собирай ряды рядом с ящиком, чтобы заполнить его. Полный, он превратит камни сверху в "
    "вишни!",
    "Combina junto a esta caja para llenarla. ¡Llena, cambia gemas de arriba por cerezas!"};
// Shown with the single cell (4, 2) lifted, then followed by CherryPath.
inline constexpr Translations Cherry{
    "A cherry! Bring it down to the bottom to collect it.",
    "Une cerise ! Fais-la descendre tout en bas pour la récupérer.",
    "Eine Kirsche! Bring sie ganz nach unten, um sie einzusammeln.",
    "Вишня! Опусти её на самый низ, чтобы забрать.",
    "¡Una cereza! Bájala hasta el fondo para recogerla."};
// "It" is the cherry of the sentence before, so this one can't stand alone. The lifted cells run
// from (4, 3) to (4, 7), under the cherry at (4, 2): a larger y is lower on the board.
inline constexpr Translations CherryPath{
    "Match the gems below it, and it falls down to the bottom.",
    "Aligne les gemmes en dessous, et elle tombe jusqu'en bas.",
    "Kombiniere die Steine darunter, dann fällt sie nach unten.",
    "Собирай камни под ней, и она упадёт вниз.",
    "Combina las gemas de abajo y caerá hasta el fondo."};
// This step has an empty end list, so hiding the text and lowering the seven chests of row 7 are
// left to the swap step after it.
inline constexpr Translations ItemGenerators{
    "These chests give you a present each time you match right beside them.",
    "Ces coffres te donnent un cadeau à chaque combinaison juste à côté d'eux.",
    "Diese Truhen geben dir ein Geschenk für jede Reihe direkt neben ihnen.",
    "Эти сундуки дают подарок за каждый ряд, собранный рядом с ними.",
    "Estos cofres te dan un regalo cada vez que combinas justo a su lado."};
// Moving the gem from (5, 6) to (4, 6) lines up columns 2 to 4 of row 6, directly above the chests
// in row 7.
inline constexpr Translations ItemGeneratorsSwap{
    "Swap these two gems to match beside the chests!",
    "Échange ces deux gemmes pour aligner à côté des coffres !",
    "Tausche diese zwei Steine für eine Reihe neben den Truhen!",
    "Поменяй эти два камня, чтобы собрать ряд рядом с сундуками!",
    "¡Cambia estas dos gemas para combinar junto a los cofres!"};
// Used by LampGeneratorTutorial, not by the tutorial that shows Lamps. The block is lifted as a
// piece, so the usual ResetPieces puts it back.
inline constexpr Translations BombBox{
    "Match next to this box to fill it. Full, it blasts every gem on the board!",
    "Aligne près de cette boîte pour la remplir. Pleine, elle fait sauter tout le plateau !",
    "Kombiniere neben dieser Kiste, um sie zu füllen. Voll sprengt sie das ganze Brett!",
    "Собирай ряды рядом с ящиком, чтобы заполнить его. Полный, он взорвёт всё поле!",
    "Combina junto a esta caja para llenarla. ¡Llena, hace estallar todo el tablero!"};
// Shares its three lifted cells with the generator tutorials through ThreeAround; LampGoal follows
// and completes the tutorial.
inline constexpr Translations Lamps{
    "Match next to the lamps to charge them. Charged lamps light up gems!",
    "Aligne près des lampes pour les charger. Chargées, elles illuminent des gemmes !",
    "Kombiniere neben den Lampen, um sie aufzuladen. Dann lassen sie Steine leuchten!",
    "Собирай ряды рядом с лампами, чтобы зарядить их. Они зажгут камни!",
    "Combina junto a las lámparas para cargarlas. ¡Cargadas, iluminan gemas!"};
// Goes with the lifted goal panel instead of board cells, which is why that step's end list needs
// no ResetPieces.
inline constexpr Translations LampGoal{"Match the lit gems to reach your goal!",
                                       "Aligne les gemmes illuminées pour ton objectif !",
                                       "Kombiniere die leuchtenden Steine für dein Ziel!",
                                       "Собирай светящиеся камни, чтобы выполнить цель!",
                                       "¡Combina las gemas iluminadas para cumplir tu objetivo!"};
// Used by NMGeneratorTutorial, for a 2x2 block lifted by shifting its orders; LowerElements gives
// them back, not ResetPieces.
inline constexpr Translations TreasureChest{
    "Match next to this chest to open it. It turns gems into treasures to collect!",
    "Aligne près de ce coffre pour l'ouvrir. Il change des gemmes en trésors à récupérer !",
    "Kombiniere neben dieser Truhe, um sie zu öffnen. Sie macht Steine zu Schätzen!",
    "Собирай ряды рядом с сундуком, чтобы открыть его. Он превратит камни в сокровища!",
    "Combina junto a este cofre para abrirlo. ¡Convierte gemas en tesoros!"};
// Used by RBGenTutorial as the first of two steps, so Complete waits for RainbowGoal.
inline constexpr Translations RainbowGenerators{
    "Match next to these generators to charge them. Charged, they lay rainbow tiles under gems!",
    "Aligne près de ces générateurs pour les charger : ils posent des dalles arc-en-ciel !",
    "Kombiniere neben diesen Generatoren. Aufgeladen legen sie Regenbogenfliesen unter Steine!",
    "Собирай ряды рядом с генераторами. Заряженные, они кладут под камни радужные плитки!",
    "Combina junto a estos generadores. ¡Cargados, ponen baldosas arcoíris bajo las gemas!"};
// Shown with the goal panel like LampGoal, but for 6 seconds instead of 4.
inline constexpr Translations RainbowGoal{
    "Collect the rainbow tiles: match the gems that stand on them!",
    "Récupère les dalles arc-en-ciel : aligne les gemmes posées dessus !",
    "Sammle die Regenbogenfliesen: Kombiniere die Steine darauf!",
    "Собери радужные плитки: собирай камни, стоящие на них!",
    "¡Recoge las baldosas arcoíris: combina las gemas que hay encima!"};
// Its block is lifted with ShiftSubtracting by 1, where the cherry box and treasure chest use
// ShiftRestoringSaved with 0.
inline constexpr Translations SyrupPot{
    "Match next to this pot to open it. It spills syrup all around!",
    "Aligne près de ce pot pour l'ouvrir. Il renverse du sirop tout autour !",
    "Kombiniere neben diesem Topf, um ihn zu öffnen. Er verschüttet Sirup ringsum!",
    "Собирай ряды рядом с горшком, чтобы открыть его. Из него разольётся сироп!",
    "Combina junto a esta olla para abrirla. ¡Derrama sirope alrededor!"};

// Blockers, overlays and moving pieces.
inline constexpr Translations Amber{
    "Match gems in the amber to clear it: swap these two!",
    "Aligne des gemmes dans l'ambre pour l'enlever : échange ces deux !",
    "Kombiniere Steine im Bernstein, um ihn zu lösen: Tausche diese zwei!",
    "Собирай камни в янтаре, чтобы убрать его: поменяй эти два!",
    "¡Combina gemas en el ámbar para quitarlo: cambia estas dos!"};
// "This chain" is the five cells (2, 4) to (6, 4), lifted together. Here every stone has to be
// hit, unlike LinkedBlocks, where finishing one block is enough.
inline constexpr Translations ConnectedStones{
    "Hit every stone of this chain, and the whole chain breaks at once!",
    "Touche chaque pierre de cette chaîne, et elle se brise d'un coup !",
    "Triff jeden Stein dieser Kette, dann zerbricht die ganze Kette!",
    "Задень каждый камень этой цепи, и вся цепь разобьётся разом!",
    "¡Golpea cada piedra de esta cadena y se romperá entera!"};
// The tiles form a checkerboard: column 0 has them in rows 4 and 6, column 1 in rows 5 and 7,
// which makes 18 over the nine columns.
inline constexpr Translations Crystals{
    "Crystal tiles lie under these gems. Match the gems to collect the tiles!",
    "Des dalles de cristal sont sous ces gemmes. Aligne les gemmes pour les récupérer !",
    "Unter diesen Steinen liegen Kristallfliesen. Kombiniere die Steine, um sie zu sammeln!",
    "Под этими камнями кристальные плитки. Собирай камни, чтобы забрать плитки!",
    "Bajo estas gemas hay baldosas de cristal. ¡Combina las gemas para recogerlas!"};
// The swap of (4, 5) and (4, 4) lines up columns 3 to 5 of row 4. Only (4, 4) is on the
// checkerboard, hence a single tile in the text.
inline constexpr Translations CrystalsSwap{
    "Swap these two gems to match on a crystal tile!",
    "Échange ces deux gemmes pour aligner sur une dalle de cristal !",
    "Tausche diese zwei Steine für eine Reihe auf einer Kristallfliese!",
    "Поменяй эти два камня, чтобы собрать ряд на кристальной плитке!",
    "¡Cambia estas dos gemas para combinar sobre una baldosa de cristal!"};
// Given 8 seconds, the longest of the timed explanations here, with the three cells raised in the
// Own scope.
inline constexpr Translations Bombs{
    "Bombs count down with every move. Match them before they reach zero!",
    "Les bombes décomptent à chaque coup. Aligne-les avant zéro !",
    "Bomben zählen mit jedem Zug herunter. Kombiniere sie vor der Null!",
    "Бомбы отсчитывают каждый ход. Собери их, пока не дошло до нуля!",
    "Las bombas cuentan atrás con cada jugada. ¡Combínalas antes de llegar a cero!"};
// The path has eleven cells: from (3, 3) right to (6, 3), down to (6, 6), left to (3, 6) and down
// to (3, 7). The key waits at that last cell, so the open end is (3, 3).
inline constexpr Translations KeyPath{
    "Break this path from its open end, one piece at a time.",
    "Casse ce chemin par son bout libre, un morceau à la fois.",
    "Brich diesen Pfad von seinem freien Ende her, Stück für Stück.",
    "Разбивай эту дорожку со свободного конца, по одной части.",
    "Rompe este camino desde su extremo libre, pieza a pieza."};
// "Its end" refers to the path of the step before. That step lowers the whole path, and this one
// lifts (3, 7) again alone.
inline constexpr Translations KeyPathKey{
    "At its end waits the key: clear the path to collect it!",
    "Au bout t'attend la clé : libère le chemin pour la récupérer !",
    "An seinem Ende wartet der Schlüssel: Räum den Pfad, um ihn zu holen!",
    "В конце ждёт ключ: расчисти дорожку, чтобы забрать его!",
    "Al final espera la llave: ¡despeja el camino para recogerla!"};
// Shown over 40 lifted cells, columns 0 to 7 in rows 4 to 8.
inline constexpr Translations LayeredBlocks{
    "Each match beside a layered block takes one layer off. Clear them all!",
    "Chaque combinaison à côté d'un bloc retire une couche. Détruis-les tous !",
    "Jede Reihe neben einem Schichtblock nimmt eine Schicht ab. Räum alle ab!",
    "Каждый ряд рядом со слоёным блоком снимает слой. Разбей их все!",
    "Cada línea junto a un bloque quita una capa. ¡Rómpelos todos!"};
// The lifted blocks fill rows 3, 5 and 7 except column 4, 24 cells in all.
inline constexpr Translations LinkedBlocks{
    "Linked blocks break as one: clear the last layer of one, and the whole chain goes!",
    "Les blocs liés cassent ensemble : retire la dernière couche d'un seul, toute la chaîne part !",
    "Verbundene Blöcke brechen gemeinsam: Räum bei einem die letzte Schicht, und die Kette geht!",
    "Связанные блоки бьются вместе: сними последний слой одного, и уйдёт вся цепочка!",
    "Los bloques unidos se rompen juntos: ¡quita la última capa de uno y se va la cadena!"};
// Only the English differs from WaterLilies; the other four languages repeat it word for word, so
// a change to the rule belongs in both. The 20 lilies reach up to row 0, and the text is placed at
// MiddleBottom.
inline constexpr Translations MovingLilies{
    "Match beside a lily to open it, then again by your next move to collect it!",
    "Aligne près d'un nénuphar pour l'ouvrir, puis encore au coup suivant pour le récupérer !",
    "Kombiniere neben einer Seerose, um sie zu öffnen, und im nächsten Zug noch mal zum Sammeln!",
    "Собери ряд у кувшинки, чтобы открыть её, и ещё раз следующим ходом, чтобы забрать!",
    "¡Combina junto a un nenúfar para abrirlo, y otra vez en tu siguiente jugada para recogerlo!"};
// "This box" is the one 2x2 block on cell (3, 4), lifted as a piece.
inline constexpr Translations ColourBox{
    "Match each colour this box shows right beside it to open it!",
    "Aligne chaque couleur de cette boîte juste à côté d'elle pour l'ouvrir !",
    "Kombiniere jede Farbe dieser Kiste direkt daneben, um sie zu öffnen!",
    "Собери рядом с ящиком каждый из его цветов, чтобы открыть его!",
    "¡Combina cada color de esta caja justo a su lado para abrirla!"};
// Ten cells are lifted, the piece by 1 and its ice by 2, so the ice stays in front. The end list
// hides this text but keeps the cover for the swap.
inline constexpr Translations PoisonedIce{
    "Poisoned ice spreads after each move that breaks none. Break it all!",
    "La glace empoisonnée s'étend si un coup n'en casse pas. Casse-la toute !",
    "Giftiges Eis wächst nach jedem Zug, der keins bricht. Brich alles!",
    "Ядовитый лёд растёт после хода, что его не разбил. Разбей весь!",
    "El hielo venenoso crece tras cada jugada que no lo rompe. ¡Rómpelo todo!"};
// The swap brings (4, 1) to (3, 1) and completes column 3 in rows 1 to 3. Of those cells only (3,
// 3) has ice, and that is enough for a match on it.
inline constexpr Translations PoisonedIceSwap{
    "Swap these two gems to match on the poisoned ice!",
    "Échange ces deux gemmes pour aligner sur la glace empoisonnée !",
    "Tausche diese zwei Steine für eine Reihe auf dem giftigen Eis!",
    "Поменяй эти два камня, чтобы собрать ряд на ядовитом льду!",
    "¡Cambia estas dos gemas para combinar sobre el hielo venenoso!"};
// "These two cells" are (2, 8) and (6, 8); the number in the text has to follow the lifted cells.
// The split French and Spanish literals keep their joining space at the end of the first half.
inline constexpr Translations Scarabs{
    "After your first move, scarabs crawl up from these two cells. Match them to collect them!",
    "Après ton premier coup, des scarabées montent de ces deux cases. Aligne-les pour les "
    "récupérer !",
    "Nach deinem ersten Zug krabbeln Käfer aus diesen zwei Feldern. Kombiniere sie zum Sammeln!",
    "После первого хода из этих двух клеток поползут жуки. Собирай их в ряды!",
    "Tras tu primera jugada, salen escarabajos de estas dos casillas. ¡Combínalos para "
    "recogerlos!"};
// Shown over the 25 cells of columns and rows 2 to 6. Pieces are lifted by 2 and the syrup by 1,
// which keeps the gems in front as "under" says.
inline constexpr Translations Syrup{
    "Syrup lies under these gems. Match on it to wash it away!",
    "Du sirop est sous ces gemmes. Aligne dessus pour le nettoyer !",
    "Unter diesen Steinen liegt Sirup. Kombiniere darauf, um ihn wegzuwaschen!",
    "Под этими камнями сироп. Собирай ряды на нём, чтобы смыть его!",
    "Hay sirope bajo estas gemas. ¡Combina encima para limpiarlo!"};
// Goes with 13 lifted cells: three in row 4 and five each in rows 5 and 6.
inline constexpr Translations WaterLilies{
    "Match beside a water lily to open it, then again by your next move to collect it!",
    "Aligne près d'un nénuphar pour l'ouvrir, puis encore au coup suivant pour le récupérer !",
    "Kombiniere neben einer Seerose, um sie zu öffnen, und im nächsten Zug noch mal zum Sammeln!",
    "Собери ряд у кувшинки, чтобы открыть её, и ещё раз следующим ходом, чтобы забрать!",
    "¡Combina junto a un nenúfar para abrirlo, y otra vez en tu siguiente jugada para recogerlo!"};

}  // namespace Palvenor::Game::Tutorials::texts::elements
