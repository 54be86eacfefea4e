#pragma once

#include <cstddef>
#include <string>

namespace area::bench {

// Text of a synthetic area in the game's dialect (CR LF line ends) with `rooms` rooms and, in
// proportion, mobiles, objects, resets, shops and specials: about 500 bytes per room. The same
// arguments always give the same text.
std::string generateArea(std::size_t rooms, unsigned seed = 1);

} // namespace area::bench
