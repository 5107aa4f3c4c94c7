#pragma once

#include <cstdint>

namespace duskar {

/// Which layer a shape is on and which layers it meets, one bit each.
struct CollisionFilter {
    uint32_t layer = 0;
    uint32_t meets = 0;

    bool Meets(const CollisionFilter& other) const { return (meets & other.layer) && (other.meets & layer); }
    bool operator==(const CollisionFilter&) const = default;
};

}  // namespace duskar
