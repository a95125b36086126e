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

void Add(int amount) {
    SetBalance(std::min(kMax, TruncateToInt(static_cast<double>(Balance()) + amount)));
}

void Remove(int amount) {
    SetBalance(std::max(0, TruncateToInt(static_cast<double>(Balance()) - amount)));
}

void Delete() {
    Preferences::Delete(StoredKey::kCubes);
}

}  // namespace quarry::BlockCurrency
