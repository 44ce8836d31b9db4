#pragma once
#include <optional>
#include <string_view>

#include "common/platform/memory_gauge.h"

namespace tw {

// The "MemAvailable:" figure of a /proc/meminfo text, in bytes.
std::optional<long long> mem_available_bytes(std::string_view meminfo);

}  // namespace tw
