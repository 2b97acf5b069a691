#include "sdk/analytics/Guid.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

#include <openssl/rand.h>
#include <pthread.h>

namespace ZRAnalytics::Analytics {

namespace {

constexpr std::size_t GUID_BYTES = 16;
// Random bytes for this many GUIDs are drawn at once: one draw per GUID cost more than the rest
// of an analytics event's creation.
constexpr std::size_t POOLED_GUIDS = 256;

struct RandomPool {
    std::array<std::uint8_t, GUID_BYTES * POOLED_GUIDS> bytes{};
    std::size_t used = bytes.size();
};

RandomPool& ThreadPool() {
    thread_local RandomPool s_pool;
    return s_pool;
}

// A forked child must not hand out the GUIDs its parent still holds: its pool starts empty.
void EmptyPoolInChild() { ThreadPool().used = ThreadPool().bytes.size(); }

void Refill(RandomPool& pool) {
    static const bool s_forkGuard = pthread_atfork(nullptr, nullptr, &EmptyPoolInChild) == 0;
    (void)s_forkGuard;
    if (RAND_bytes(pool.bytes.data(), static_cast<int>(pool.bytes.size())) != 1) {
        // The generator only fails without entropy; a join id then still has to be unique per run.
        thread_local std::mt19937_64 s_fallback{std::random_device{}()};
        for (std::uint8_t& byte : pool.bytes) byte = static_cast<std::uint8_t>(s_fallback());
    }
    pool.used = 0;
}

}  // namespace

std::string Guid::NewGuidText() {
    RandomPool& pool = ThreadPool();
    if (pool.used == pool.bytes.size()) Refill(pool);
    std::array<std::uint8_t, GUID_BYTES> bytes{};
    std::copy_n(pool.bytes.begin() + static_cast<std::ptrdiff_t>(pool.used), GUID_BYTES, bytes.begin());
    pool.used += GUID_BYTES;
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char DIGITS[] = "0123456789abcdef";
    // Written into a buffer and copied once: grown a character at a time, the text checked its
    // room 36 times per event.
    std::array<char, 36> text{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text[at++] = '-';
        text[at++] = DIGITS[bytes[i] >> 4];
        text[at++] = DIGITS[bytes[i] & 0x0F];
    }
    return {text.data(), text.size()};
}

}  // namespace ZRAnalytics::Analytics
