#include "drive/Errors.h"
#include "drive/Line.h"
#include "drive/Playthrough.h"
#include "drive/RandomPlayer.h"
#include "drive/Words.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include <cstdio>
#include <fstream>

namespace hg {
namespace {

/// The longest that one way between the first scene and another may take.
constexpr float SecondsForATrip = 600.0f;

/// Memory grows over the first trips as caches and pools fill; only what comes after this share of them counts.
constexpr int WarmingShare = 5;

constexpr float BytesPerMegabyte = 1024.0f * 1024.0f;

#if __has_feature(address_sanitizer)

/// The sanitizer holds freed memory back for a while, so the process's size says little; its count of what is still
/// allocated says it exactly.
constexpr std::string_view MemoryMeasure = "allocated";

float MemoryMegabytes() {
    return static_cast<float>(__sanitizer_get_current_allocated_bytes()) / BytesPerMegabyte;
}

#else

constexpr std::string_view MemoryMeasure = "resident";

/// What the process holds in memory now, from the system's own account, once the allocator has handed back what it
/// keeps free: how freed blocks happen to lie is no growth.
float MemoryMegabytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident))
        throw std::runtime_error("cannot read the resident memory of the driver");
    return static_cast<float>(resident) * static_cast<float>(sysconf(_SC_PAGESIZE)) / BytesPerMegabyte;
}

#endif

/// The seed of the game unless the line gives one.
std::uint64_t SeedFor(const Playthrough& playthrough, std::optional<float> seed) {
    return seed ? static_cast<std::uint64_t>(*seed) : playthrough.Seed();
}

std::optional<float> TakeSeed(Line& line) {
    if (line.IsAtEnd())
        return std::nullopt;
    return line.TakeNumberWithin("SEED", 0.0f, 1e9f);
}

}  // namespace

Step ReadRandom(Line& line) {
    const float seconds = line.TakeSeconds();
    const std::optional<float> seed = TakeSeed(line);
    return [seconds, seed](Playthrough& playthrough) {
        RandomPlayer player(playthrough, SeedFor(playthrough, seed));
        const float start = MemoryMegabytes();
        player.Roam(seconds);
        fmt::print("random play: {}; {} MB {} at the start, {} MB at the end\n", player.Summary(), start, MemoryMeasure,
                   MemoryMegabytes());
    };
}

Step ReadTrips(Line& line) {
    const float count = line.TakeNumberWithin("COUNT", WarmingShare, 1000.0f);
    const float megabytes = line.TakeNumberWithin("MEGABYTES", 0.0f, 1e6f);
    const std::optional<float> seed = TakeSeed(line);
    return [trips = static_cast<int>(count), megabytes, seed](Playthrough& playthrough) {
        RandomPlayer player(playthrough, SeedFor(playthrough, seed));
        const int warmingTrips = trips / WarmingShare;
        const float start = MemoryMegabytes();
        float warm = start;
        for (int trip = 1; trip <= trips; ++trip) {
            player.Travel(SecondsForATrip);
            if (trip == warmingTrips)
                warm = MemoryMegabytes();
        }
        const float last = MemoryMegabytes();
        fmt::print("trips: {} MB {} at the start, {} MB after trip {}, {} MB after trip {}; {}\n", start, MemoryMeasure,
                   warm, warmingTrips, last, trips, player.Summary());
        std::fflush(stdout);
        if (last - warm > megabytes)
            throw Failure(fmt::format("memory grew by {:.1f} MB over {} trips", last - warm, trips - warmingTrips));
    };
}

}  // namespace hg
