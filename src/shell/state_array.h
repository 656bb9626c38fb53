/*
 * Holds game state in fixed-size arrays whose extents are template arguments, stored flat in
 * row-major order. Typed code reaches elements through operator(), which checks every index
 * against its extent before it computes the offset. A script driver reaches the same storage
 * through the AnyStateArray interface: it turns an index list into a flat index with flatIndex,
 * then calls the get and set methods with that flat index. Both paths throw std::out_of_range
 * rather than touch memory outside the array.
 */
#pragma once
// Fixed-size, bounds-checked state arrays. Every access is checked: an index
// outside the bounds throws std::out_of_range naming the array, so tests and
// fuzzers find the fault instead of corrupting a neighbour.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace cw {

enum class ElemKind { Int, String, Bool };

// Type-erased view of one state array, used by the script driver to read and
// write any element by name.
class AnyStateArray {
public:
    virtual ~AnyStateArray() = default;
    virtual const char* name() const = 0;
    virtual int rank() const = 0;
    virtual int extent(int dim) const = 0;
    virtual ElemKind kind() const = 0;
    // Flat index from a full index list; throws when out of bounds.
    virtual std::size_t flatIndex(const std::vector<int>& idx) const = 0;
    virtual std::int64_t getInt(std::size_t flat) const = 0;
    virtual void setInt(std::size_t flat, std::int64_t v) = 0;
    virtual std::string getString(std::size_t flat) const = 0;
    virtual void setString(std::size_t flat, const std::string& v) = 0;
};

[[noreturn]] void throwOutOfBounds(const char* name, int dim, int index, int extent);

template <class T, int... Ext>
class StateArray final : public AnyStateArray {
public:
    static constexpr int kRank = sizeof...(Ext);
    static constexpr std::array<int, kRank> kExtents{Ext...};
    // kSize is the product of the extents, so StateArray<int, 10, 50> holds 500 elements.
    static constexpr std::size_t kSize = (static_cast<std::size_t>(Ext) * ...);

    // Every element starts as T{}, which is 0, false or an empty string.
    explicit StateArray(const char* name) : name_(name) { data_.fill(T{}); }
    StateArray(const StateArray&) = delete;
    StateArray& operator=(const StateArray&) = delete;

    template <class... I>
    T& operator()(I... idx) {
        static_assert(sizeof...(I) == kRank, "wrong number of indices");
        // Each index is converted to int, so enum and other integral index types are accepted
        // alike.
        return data_[offset(static_cast<int>(idx)...)];
    }
    template <class... I>
    const T& operator()(I... idx) const {
        static_assert(sizeof...(I) == kRank, "wrong number of indices");
        return data_[offset(static_cast<int>(idx)...)];
    }

    void fill(const T& v) { data_.fill(v); }
    // Raw access for whole-array operations (saving, copying).
    T* data() { return data_.data(); }
    const T* data() const { return data_.data(); }
    static constexpr std::size_t size() { return kSize; }

    const char* name() const override { return name_; }
    int rank() const override { return kRank; }
    // at() makes a dimension outside 0..rank-1 throw as well.
    int extent(int dim) const override { return kExtents.at(static_cast<std::size_t>(dim)); }
    ElemKind kind() const override {
        if constexpr (std::is_same_v<T, std::string>) return ElemKind::String;
        else if constexpr (std::is_same_v<T, bool>) return ElemKind::Bool;
        else return ElemKind::Int;
    }
    std::size_t flatIndex(const std::vector<int>& idx) const override {
        if (static_cast<int>(idx.size()) != kRank)
            throw std::out_of_range(std::string(name_) + ": expected " + std::to_string(kRank) + " indices");
        std::size_t off = 0;
        for (int d = 0; d < kRank; ++d) {
            if (idx[d] < 0 || idx[d] >= kExtents[d]) throwOutOfBounds(name_, d, idx[d], kExtents[d]);
            // Row-major order: with extents {10, 50}, the list {4, 7} gives 4 x 50 + 7 = 207.
            off = off * kExtents[d] + idx[d];
        }
        return off;
    }
    std::int64_t getInt(std::size_t flat) const override {
        // A string array reads as 0 here, and setInt leaves it unchanged.
        if constexpr (std::is_same_v<T, std::string>) return 0;
        else return static_cast<std::int64_t>(data_.at(flat));
    }
    void setInt(std::size_t flat, std::int64_t v) override {
        // The value is cast to T, so a bool array stores any nonzero value as true.
        if constexpr (!std::is_same_v<T, std::string>) data_.at(flat) = static_cast<T>(v);
    }
    std::string getString(std::size_t flat) const override {
        if constexpr (std::is_same_v<T, std::string>) return data_.at(flat);
        else return std::to_string(getInt(flat));
    }
    void setString(std::size_t flat, const std::string& v) override {
        // Arrays of other element types ignore text writes.
        if constexpr (std::is_same_v<T, std::string>) data_.at(flat) = v;
    }

private:
    template <class... I>
    std::size_t offset(I... idx) const {
        std::size_t off = 0;
        int d = 0;
        ((check(d, idx), off = off * static_cast<std::size_t>(kExtents[d]) + static_cast<std::size_t>(idx), ++d), ...);
        return off;
    }
    void check(int d, int i) const {
        if (i < 0 || i >= kExtents[d]) throwOutOfBounds(name_, d, i, kExtents[d]);
    }

    const char* name_;
    std::array<T, kSize> data_;
};

}  // namespace cw
