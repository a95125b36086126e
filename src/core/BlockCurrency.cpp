#include "core/BlockCurrency.h"

#include "core/Data.h"
#include "core/StoredKeys.h"
#include "engine/math/Scalar.h"
#include "engine/storage/Preferences.h"

namespace quarry::BlockCurrency {

int Balance() {
    return Data::GetCount(StoredKey::kCubes);
}

void SetBalance(int balance) {
    Preferences::SetInt(StoredKey::kCubes, balance);
}

// A double holds any sum of two integers exactly, and converting it back saturates.

/// The ceiling stops what is added, and never takes away what a gift brought above it.
void Add(int amount) {
    const int balance = Balance();
    SetBalance(std::min(std::max(kMax, balance), TruncateToInt(static_cast<double>(balance) + amount)));
}

void Remove(int amount) {
    SetBalance(std::max(0, TruncateToInt(static_cast<double>(Balance()) - amount)));
}

void Delete() {
    Preferences::Delete(StoredKey::kCubes);
}

}  // namespace quarry::BlockCurrency
