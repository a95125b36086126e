#pragma once

#include <cmath>
#include <string>

namespace quarry {

class Node;

/// The numbers that content may give a field or an argument, both ends included. An upper end keeps a count that
/// sizes memory or work, such as a pool, a burst or a grid's side, within what a frame can afford.
struct Range {
    double least = -HUGE_VAL;
    double most = HUGE_VAL;

    /// Health, damage, shots, prices: 0 or more.
    static constexpr Range Amount() { return {0, HUGE_VAL}; }

    bool Limits() const { return least > -HUGE_VAL || most < HUGE_VAL; }
    bool Holds(double number) const { return number >= least && number <= most; }
    /// "a number of 0 or more", "a number from 1 to 512".
    std::string Describe() const;

    /// Throws a `ContentError` at a number, or at the first number of a list, that lies outside.
    void Check(const Node& node) const;
    /// The whole number at `node`, which must lie inside.
    int ReadInt(const Node& node) const;
};

}  // namespace quarry
