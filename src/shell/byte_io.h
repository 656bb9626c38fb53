#pragma once
// Big-endian byte packing for the two files the game writes (save slots and the
// settings file), and a reader that never runs past the end of its bytes.

#include <QByteArray>
#include <cstdint>
#include <string>

namespace cw {

inline void putInt32(QByteArray& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    out.append(static_cast<char>((u >> 24) & 0xFF));
    out.append(static_cast<char>((u >> 16) & 0xFF));
    out.append(static_cast<char>((u >> 8) & 0xFF));
    out.append(static_cast<char>(u & 0xFF));
}

inline void putUInt16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>((v >> 8) & 0xFF));
    out.append(static_cast<char>(v & 0xFF));
}

// Reads fields in order; once a read would pass the end, ok() turns false and
// every later read yields 0 or nothing.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes) : b_(bytes) {}

    bool ok() const { return ok_; }
    qsizetype pos() const { return pos_; }

    bool take(qsizetype n) {
        if (!ok_ || n < 0 || b_.size() - pos_ < n) { ok_ = false; return false; }
        return true;
    }
    std::int32_t int32() {
        if (!take(4)) return 0;
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u = (u << 8) | static_cast<std::uint8_t>(b_[pos_ + i]);
        pos_ += 4;
        return static_cast<std::int32_t>(u);
    }
    std::uint16_t uint16() {
        if (!take(2)) return 0;
        const auto v = static_cast<std::uint16_t>((static_cast<std::uint8_t>(b_[pos_]) << 8) |
                                                  static_cast<std::uint8_t>(b_[pos_ + 1]));
        pos_ += 2;
        return v;
    }
    std::string bytes(qsizetype n) {
        if (!take(n)) return {};
        std::string s(b_.constData() + pos_, static_cast<std::size_t>(n));
        pos_ += n;
        return s;
    }

private:
    const QByteArray& b_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

}  // namespace cw
