#pragma once

/// The player's stored cubes, the game's currency.
namespace quarry::BlockCurrency {

inline constexpr int kMax = 9999;

int Balance();
/// Stores it as it is, even above `kMax`.
void SetBalance(int balance);

/// Never to more than `kMax`, nor lower than the balance was unless `amount` is negative.
void Add(int amount);
/// Never to less than 0.
void Remove(int amount);
void Delete();

}  // namespace quarry::BlockCurrency
