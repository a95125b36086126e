#pragma once

#include <string>
#include <string_view>

#include "engine/base/FunctionRef.h"
#include "engine/math/Random.h"

namespace quarry {

/// Damages data at random: the same seed does the same damage.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    /// Flips, overwrites, inserts or drops a few bytes, or cuts off the end.
    std::string Bytes(std::string bytes);
    /// For YAML and JSON. Most changes are to numbers, words and structure, so that the text still parses.
    std::string Text(std::string text);
    /// One at the edge of some range.
    int Integer();

    RandomStream random;

private:
    void ChangeBytes(std::string& bytes);
    void ChangeText(std::string& text);
};

/// Tries `count` cases, each with a seed of its own. One that crashes, hangs or takes too much memory ends the program,
/// and one that fails ends the loop; either way what it was given is printed. $QUARRY_MUTATION_SEED gives other cases.
void ForEachMutation(int firstSeed, int count, FunctionRef<void(Mutator&)> attempt);

}  // namespace quarry
