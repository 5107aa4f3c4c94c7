#pragma once

#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "platform/storage/files.h"

namespace duskar {

/// Hands `read` every truncation of a file and thousands of seeded corruptions. Anything but a `DamagedDataError` that
/// escapes from it, or trips a sanitizer, fails the test.
inline void Abuse(const Bytes& whole, const std::function<void(const Bytes&)>& read) {
    for (auto end = whole.begin(); end != whole.end(); ++end) {
        ASSERT_THROW(read({whole.begin(), end}), DamagedDataError) << end - whole.begin() << " bytes";
    }

    constexpr std::uint8_t TELLING_BYTES[] = {0, 1, 2, 3, 4, 5, 7, 9, 10, 13, 14, 15, 0x7f, 0x80, 0xff};
    std::mt19937 random(1);
    for (int attempt = 0; attempt < 2000; ++attempt) {
        Bytes damaged = whole;
        for (int edits = 1 + random() % 3; edits > 0; --edits) {
            const auto at = damaged.begin() + random() % damaged.size();
            switch (random() % 4) {
                case 0: *at = random(); break;
                case 1: *at = TELLING_BYTES[random() % std::size(TELLING_BYTES)]; break;
                case 2: damaged.erase(at); break;
                default: damaged.insert(at, random());
            }
        }
        try {
            read(damaged);
        } catch (const DamagedDataError&) {
        }
    }
}

}  // namespace duskar
