/*
 * Hands out the slots and generations by which handles tell whether their target still lives.
 * Ending a life raises its slot's generation, so older copies of that `Lifetime` no longer match,
 * even once the slot has a new tenant.
 */
#include "engine/scene/Handle.h"

#include <stdexcept>

#include "engine/base/RunStatic.h"
#include "engine/base/TypeName.h"

namespace quarry {

namespace {

std::vector<std::uint32_t> freeSlots;
RunStatic<std::uint64_t> nextSerial(1);

}  // namespace

std::vector<std::uint32_t> Lifetime::generations_;

Lifetime Lifetime::Begin() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations_.size()));
        generations_.push_back(1);
    }
    Lifetime life;
    life.slot_ = freeSlots.back();
    life.generation_ = generations_[life.slot_];
    freeSlots.pop_back();
    return life;
}

void Lifetime::End() const {
    // Ending the same life twice must not touch the slot's next tenant.
    if (!Alive()) return;
    // A slot whose generations have run out is retired.
    if (++generations_[slot_] != 0) freeSlots.push_back(slot_);
}

Entity::Entity() : serial_((*nextSerial)++) {}

void ThrowEmptyHandle(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the star of the pointer type, which is passed because `T` may be incomplete.
    name.pop_back();
    throw std::logic_error("used a missing or destroyed " + name);
}

}  // namespace quarry
