/*
 * Keeps a label only if it overlaps no label kept before: place scans each coarse square the box
 * reaches, and an accepted box is stored in every such square so later boxes find it from any of
 * them.
 */
#include "core/map/LabelPlacement.h"

#include <cmath>

namespace area {

namespace {

bool overlap(const LabelBox& a, const LabelBox& b) {
    // Strict comparisons, so boxes that only share an edge do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

std::int64_t squareKey(std::int64_t column, std::int64_t row) {
    // The row is masked to its low 32 bits so a negative row cannot change the column's bits.
    return (column << 32) ^ (row & 0xFFFFFFFF);
}

} // namespace

bool LabelPlacement::place(const LabelBox& box) {
    const auto first = [](double v) { return static_cast<std::int64_t>(std::floor(v / kSquare)); };
    const std::int64_t left = first(box.x);
    const std::int64_t right = first(box.x + box.width);
    const std::int64_t top = first(box.y);
    const std::int64_t bottom = first(box.y + box.height);
    for (std::int64_t column = left; column <= right; ++column)
        for (std::int64_t row = top; row <= bottom; ++row) {
            auto found = squares_.find(squareKey(column, row));
            if (found == squares_.end())
                continue;
            for (const LabelBox& kept : found->second)
                if (overlap(box, kept))
                    return false;
        }
    for (std::int64_t column = left; column <= right; ++column)
        for (std::int64_t row = top; row <= bottom; ++row)
            squares_[squareKey(column, row)].push_back(box);
    return true;
}

} // namespace area
