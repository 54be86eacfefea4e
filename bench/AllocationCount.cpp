/*
 * Replaces the global operator new and delete with malloc and free; once countAllocations() sets
 * the flag, which nothing here clears, each call of operator new adds one to the count that
 * allocationsCounted() returns.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

bool counting = false;
std::size_t counted = 0;

} // namespace

void area::bench::countAllocations() {
    counting = true;
}

std::size_t area::bench::allocationsCounted() {
    return counted;
}

// The standard library's array and nothrow forms call this one.
void* operator new(std::size_t size) {
    if (counting)
        ++counted;
    // A zero-byte request asks malloc for one byte, so success always gives a non-null block.
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
