#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace duskar {

/// A pointer to a member with its type erased, so that it can be stored and compared.
class MemberKey {
public:
    MemberKey() = default;

    template <class Member, class Class>
    MemberKey(Member Class::*member) {
        static_assert(sizeof member <= sizeof _bits);
        std::memcpy(_bits.data(), &member, sizeof member);
    }

    template <class Pointer>
    Pointer As() const {
        Pointer member;
        std::memcpy(&member, _bits.data(), sizeof member);
        return member;
    }

    bool operator==(const MemberKey& other) const { return _bits[0] == other._bits[0] && _bits[1] == other._bits[1]; }

private:
    std::array<uintptr_t, 2> _bits{};
};

}  // namespace duskar
