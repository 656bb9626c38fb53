/*
 * Builds GameState's by-name registry of its arrays and reports out-of-range indices by throwing.
 */
#include "shell/game_state.h"

namespace cw {

// The message names the array, the dimension and the valid range, as in "ddd: index 100 of
// dimension 0 outside 0..99".
void throwOutOfBounds(const char* name, int dim, int index, int extent) {
    throw std::out_of_range(std::string(name) + ": index " + std::to_string(index) + " of dimension " +
                            std::to_string(dim) + " outside 0.." + std::to_string(extent - 1));
}

GameState::GameState() {
    // The list follows the declaration order, and a new array must be added here too, or findArray
    // cannot see it.
    arrays_ = {&anhs,   &ddd,     &gld,     &gomi,    &gsd,     &keycont, &mdat,    &mdat2,
               &mln,    &mxy,     &MMMD,    &pbcsta,  &pbct,    &pchad,   &pchat,   &pshoji,
               &ptd,    &skhen,   &sysd,    &tboo,    &ver,     &verd,    &pcom,    &mess,
               &pkekka, &pfukuro, &ptakara, &pgekiha, &mlnm,    &pbcsen,  &pbcori,  &pbccom,
               &pbcztai, &pbcijo, &pbcitai, &psavet,  &pchaab,  &pabflagd, &pbcab,  &pbcskill,
               &setd};
}

// The search is a linear scan by exact name. It returns the first match, or nullptr for an unknown
// name.
AnyStateArray* GameState::findArray(const std::string& name) {
    for (auto* a : arrays_)
        if (name == a->name()) return a;
    return nullptr;
}

}  // namespace cw
