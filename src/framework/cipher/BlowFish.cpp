/*
 * Enciphers and deciphers 8-byte blocks with Blowfish, after the constructor has mixed the key
 * into the subkeys and boxes. The buffer calls cut their input into blocks and apply the chosen
 * mode to each through a lambda. Enciphering and deciphering share the same rounds and differ in
 * the order of the subkeys. Neither changes the tables or the stored chain, so one call does not
 * influence the next.
 */
#include "framework/cipher/BlowFish.h"

#include <stdexcept>
#include <utility>

namespace frw {
namespace {

// Taking each char as unsigned keeps bytes from 0x80 up from sign-extending over the bits gathered
// so far.
SBlock loadBlock(std::span<const char> bytes) {
    std::uint64_t bits = 0;
    for (const unsigned char byte : bytes) bits = bits << 8 | byte;
    return {static_cast<std::uint32_t>(bits >> 32), static_cast<std::uint32_t>(bits)};
}

void storeBlock(SBlock block, std::span<char> bytes) {
    std::uint64_t bits = std::uint64_t{block.left} << 32 | block.right;
    for (char& byte : bytes) {
        byte = static_cast<char>(bits >> 56);
        bits <<= 8;
    }
}

// Each block is loaded before its result is stored, so `in` and `out` may be the same buffer. One
// `convert` object serves the whole loop and can carry the chain along.
template <class Convert>
void convertBlocks(std::span<const char> in, std::span<char> out, Convert convert) {
    constexpr std::size_t size = CBlowFish::kBlockSize;
    if (in.empty() || in.size() % size != 0 || out.size() < in.size()) {
        throw std::invalid_argument("Blowfish takes whole blocks of 8 bytes");
    }
    for (std::size_t at = 0; at < in.size(); at += size) {
        storeBlock(convert(loadBlock(in.subspan(at, size))), out.subspan(at, size));
    }
}

}  // namespace

CBlowFish::CBlowFish(std::string_view key, SBlock chain) : chain_(chain) {
    if (key.empty()) throw std::invalid_argument("Blowfish needs a key");
    key = key.substr(0, kLongestKey);

    std::size_t next = 0;
    // The 18 subkeys take 72 bytes, more than the longest key, so the key repeats: "abc" gives a,
    // b, c, a and then b, c, a, b.
    for (std::uint32_t& subkey : subkeys_) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            subkey ^= std::uint32_t{static_cast<unsigned char>(key[next++ % key.size()])} << shift;
        }
    }
    SBlock running;
    stir(subkeys_, running);
    stir(boxes_, running);
}

void CBlowFish::Encrypt(SBlock& block) const { block = encrypted(block); }

void CBlowFish::Decrypt(SBlock& block) const { block = decrypted(block); }

void CBlowFish::Encrypt(std::span<const char> in, std::span<char> out, Mode mode) const {
    convertBlocks(in, out, [this, mode, chain = chain_](SBlock plain) mutable {
        switch (mode) {
            case Mode::CBC: return chain = encrypted(plain ^ chain);
            case Mode::CFB: return chain = encrypted(chain) ^ plain;
            default: return encrypted(plain);
        }
    });
}

void CBlowFish::Decrypt(std::span<const char> in, std::span<char> out, Mode mode) const {
    // CFB runs the cipher forwards here too, since it XORs the data with the enciphered previous
    // block.
    convertBlocks(in, out, [this, mode, chain = chain_](SBlock cipher) mutable {
        const SBlock previous = std::exchange(chain, cipher);
        switch (mode) {
            case Mode::CBC: return decrypted(cipher) ^ previous;
            case Mode::CFB: return encrypted(previous) ^ cipher;
            default: return decrypted(cipher);
        }
    });
}

// `words` views a table that `Encrypt` itself reads, so each pair stored changes the next one. The
// number of words must be even.
void CBlowFish::stir(std::span<std::uint32_t> words, SBlock& running) {
    for (std::size_t i = 0; i < words.size(); i += 2) {
        Encrypt(running);
        words[i] = running.left;
        words[i + 1] = running.right;
    }
}

std::uint32_t CBlowFish::scramble(std::uint32_t half) const {
    // Box 0 takes the highest byte: 0x01020304 selects entries 1, 258, 515 and 772.
    const auto box = [&](int index) { return boxes_[index * 256 + (half >> (24 - 8 * index) & 0xFF)]; };
    return ((box(0) + box(1)) ^ box(2)) + box(3);
}

template <class SubkeyIterator>
SBlock CBlowFish::runRounds(SBlock block, SubkeyIterator subkey) const {
    for (int round = 0; round < kRounds; ++round) {
        block.left ^= subkey[round];
        block = {block.right ^ scramble(block.left), block.left};
    }
    // Crossing the halves undoes the last round's swap, which lets the reversed subkeys retrace
    // the rounds.
    return {block.right ^ subkey[kRounds + 1], block.left ^ subkey[kRounds]};
}

SBlock CBlowFish::encrypted(SBlock block) const { return runRounds(block, subkeys_.begin()); }

SBlock CBlowFish::decrypted(SBlock block) const { return runRounds(block, subkeys_.rbegin()); }

}  // namespace frw
