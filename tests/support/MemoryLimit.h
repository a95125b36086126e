#pragma once

#include <cstddef>

namespace quarry {

/// Lets this process take only `bytes` more address space than it holds now. Large blocks then come from new
/// mappings, which the bound counts, and not from room that the heap holds free. Meant for a child process.
void LimitMemory(std::size_t bytes);

}  // namespace quarry
