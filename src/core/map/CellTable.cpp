/*
 * Maps an owner and a grid point to a room by open addressing with linear probing, over a
 * power-of-two array indexed through mask_. Each slot records the round it was written in, and a
 * slot from another round counts as empty. newRound bumps the round so every earlier entry
 * vanishes at once, without clearing the array. put doubles the array before it would pass half
 * full, so a probe always meets an empty slot and ends. remove shifts later slots back instead of
 * leaving markers.
 */
#include "core/map/CellTable.h"

#include <cstdint>

namespace area {

CellTable::CellTable(std::size_t rooms) {
    // Four slots per room plus sixteen, rounded up to a power of two by resize: 10 rooms ask for
    // 56 and get 64 slots.
    resize(rooms * 4 + 16);
}

void CellTable::newRound() {
    ++round_;
    used_ = 0;
}

int CellTable::find(int owner, const GridPoint& p) const {
    for (std::size_t i = hash(owner, p) & mask_;; i = (i + 1) & mask_) {
        const Slot& slot = slots_[i];
        // A slot of another round ends the probe run, so the key is absent.
        if (slot.round != round_)
            return -1;
        if (slot.owner == owner && slot.point == p)
            return slot.room;
    }
}

void CellTable::put(int owner, const GridPoint& p, int room) {
    // Keeps used slots at most half the array: with 16 slots and 8 used, the next new key first
    // doubles the array to 32.
    if (2 * (used_ + 1) > slots_.size())
        grow();
    for (std::size_t i = hash(owner, p) & mask_;; i = (i + 1) & mask_) {
        Slot& slot = slots_[i];
        if (slot.round != round_) {
            slot = {p, owner, room, round_};
            ++used_;
            return;
        }
        if (slot.owner == owner && slot.point == p) {
            slot.room = room;
            return;
        }
    }
}

void CellTable::remove(int owner, const GridPoint& p, int room) {
    std::size_t i = hash(owner, p) & mask_;
    for (;; i = (i + 1) & mask_) {
        const Slot& slot = slots_[i];
        if (slot.round != round_)
            return;
        if (slot.owner == owner && slot.point == p)
            break;
    }
    // Only the entry holding this same room is removed; an entry another room wrote there stays.
    if (slots_[i].room != room)
        return;
    // Pull later slots of the run back so every one stays reachable from its hash.
    for (std::size_t j = (i + 1) & mask_; slots_[j].round == round_; j = (j + 1) & mask_) {
        const std::size_t home = hash(slots_[j].owner, slots_[j].point) & mask_;
        // Slot j may fill the hole at i only when its home lies at or before i along the run;
        // otherwise it would sit before its home and find would stop short of it.
        if (((j - home) & mask_) >= ((j - i) & mask_)) {
            slots_[i] = slots_[j];
            i = j;
        }
    }
    // The last hole, where the final moved slot stood, is cleared.
    slots_[i].round = 0;
    --used_;
}

std::size_t CellTable::hash(int owner, const GridPoint& p) {
    std::uint64_t h = static_cast<std::uint32_t>(owner);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(p.x);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(p.y);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(p.z);
    // Mixed through once more: the last coordinate went in unmixed, so a column of rooms
    // (a chain running up) filled one run of neighbouring slots, and every probe that met
    // that run walked its length.
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    return static_cast<std::size_t>(h ^ (h >> 31));
}

void CellTable::resize(std::size_t wanted) {
    // Never fewer than 16 slots, and always a power of two so mask_ can stand in for a modulo.
    std::size_t capacity = 16;
    while (capacity < wanted)
        capacity *= 2;
    slots_.assign(capacity, Slot{});
    mask_ = capacity - 1;
}

void CellTable::grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    resize(old.size() * 2);
    // Only entries of the current round move over, and put counts used_ again as it reinserts
    // them.
    const unsigned round = round_;
    used_ = 0;
    for (const Slot& slot : old)
        if (slot.round == round)
            put(slot.owner, slot.point, slot.room);
}

} // namespace area
