/*
 * Reads local time from the system clock and works out available memory, taking the kernel's own
 * estimate from /proc/meminfo when it can be parsed and counting free pages otherwise.
 */
#include <time.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "common/platform/clock.h"
#include "common/platform/system_memory_gauge.h"

namespace tw {

CalendarDate SystemClock::today() {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

double SystemClock::seconds_since_midnight() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // Both parts come from one clock reading, so the fraction belongs to its second: 13:30:15.5
    // gives 48615.5.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

void SystemClock::idle() {
    const timespec pause{0, 5'000'000};  // 5 ms: far below one tick
    nanosleep(&pause, nullptr);
}

// Finds the labelled line and returns its figure in bytes, so "MemAvailable: 2048 kB" gives
// 2097152. A missing label or an unreadable, negative or out-of-range number gives nullopt, which
// sends free_bytes() to its fallback.
std::optional<long long> mem_available_bytes(std::string_view meminfo) {
    constexpr std::string_view kLabel = "MemAvailable:";
    std::size_t at = 0;
    while (at < meminfo.size()) {
        std::size_t end = meminfo.find('\n', at);
        if (end == std::string_view::npos) end = meminfo.size();
        std::string_view line = meminfo.substr(at, end - at);
        at = end + 1;
        if (line.substr(0, kLabel.size()) != kLabel) continue;
        line.remove_prefix(kLabel.size());
        // from_chars does not skip leading blanks itself.
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        long long kib = 0;
        auto [rest, ec] = std::from_chars(line.data(), line.data() + line.size(), kib);
        if (ec != std::errc() || rest == line.data() || kib < 0) return std::nullopt;
        return kib * 1024;  // the kernel writes "kB" and means KiB
    }
    return std::nullopt;
}

long long SystemMemoryGauge::free_bytes() {
    std::ifstream in("/proc/meminfo");
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        if (auto bytes = mem_available_bytes(text.str())) return *bytes;
    }
    // Without /proc (or an old kernel): the free pages.
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long page_size = sysconf(_SC_PAGESIZE);
    if (pages < 0 || page_size < 0) return 0;
    // Widened before multiplying, so the product does not overflow where long has 32 bits.
    return static_cast<long long>(pages) * page_size;
}

}  // namespace tw
