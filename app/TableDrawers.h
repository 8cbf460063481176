#pragma once
// How the game tables are drawn in the window and in screenshots, where their art is not shipped: the
// rummy cards from their card text, face-down cards as card backs, the rummy deck glows as frames, the
// chess squares and pieces from the board, the pool balls from the 3-D table with their numbers, the cue
// stick along the aim and the guide's ring at the ghost ball.

#include <string>
#include <string_view>

namespace ventro {

/// Registers the tables' drawers with the scene renderer (once; later calls do nothing).
void registerTableDrawers();

/// The text the card picture is drawn from for a rummy card: suit letter "f" clubs, "k" spades, "l" hearts,
/// "c" diamonds, "j" a printed joker; number 1 the ace to 13 the king ("f", 1 gives "AC"; "l", 10, wild
/// gives "10H*"). Empty for anything else.
std::string cardPictureText(std::string_view suit, int number, bool wild);

}  // namespace ventro
