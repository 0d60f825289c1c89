#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace frw {

/// Eight bytes as two big-endian words.
struct SBlock {
    std::uint32_t left = 0;
    std::uint32_t right = 0;

    SBlock operator^(SBlock other) const { return {left ^ other.left, right ^ other.right}; }
    bool operator==(const SBlock&) const = default;
};

/// The Blowfish block cipher.
class CBlowFish {
public:
    enum class Mode { ECB = 0, CBC = 1, CFB = 2 };
    static constexpr std::size_t kBlockSize = 8;
    static constexpr std::size_t kLongestKey = 56;

    /// Uses at most `kLongestKey` bytes of `key`, and throws `std::invalid_argument` when it is empty.
    explicit CBlowFish(std::string_view key, SBlock chain = {});

    void Encrypt(SBlock& block) const;
    void Decrypt(SBlock& block) const;

    /// Each call starts from the constructor's chain. The input must be one or more whole blocks and fit in `out`:
    /// otherwise `std::invalid_argument` is thrown and nothing is touched.
    void Encrypt(std::span<const char> in, std::span<char> out, Mode mode = Mode::ECB) const;
    void Decrypt(std::span<const char> in, std::span<char> out, Mode mode = Mode::ECB) const;
    void Encrypt(std::span<char> buffer, Mode mode = Mode::ECB) const { Encrypt(buffer, buffer, mode); }
    void Decrypt(std::span<char> buffer, Mode mode = Mode::ECB) const { Decrypt(buffer, buffer, mode); }

private:
    static constexpr int kRounds = 16;
    using Subkeys = std::array<std::uint32_t, kRounds + 2>;
    using Boxes = std::array<std::uint32_t, 4 * 256>;
    static const Subkeys scm_auiInitP;
    static const Boxes scm_auiInitS;

    void stir(std::span<std::uint32_t> words, SBlock& running);
    std::uint32_t scramble(std::uint32_t half) const;
    template <class SubkeyIterator>
    SBlock runRounds(SBlock block, SubkeyIterator subkey) const;
    SBlock encrypted(SBlock block) const;
    SBlock decrypted(SBlock block) const;

    SBlock chain_;
    Subkeys subkeys_ = scm_auiInitP;
    Boxes boxes_ = scm_auiInitS;
};

}  // namespace frw
