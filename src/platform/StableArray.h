#pragma once
// Growable array whose elements never move: storage comes in fixed chunks, so a reference
// stays valid while the array grows (code running from inside an element may append).
#include <cstddef>
#include <memory>
#include <vector>

namespace ts {

template <class T, size_t ChunkSize = 64>
class StableArray {
    static_assert((ChunkSize & (ChunkSize - 1)) == 0, "chunk size is a power of two");

public:
    size_t size() const { return size_; }
    T& operator[](size_t i) { return chunks_[i / ChunkSize][i % ChunkSize]; }
    const T& operator[](size_t i) const { return chunks_[i / ChunkSize][i % ChunkSize]; }

    // Default-constructed; new chunks are the only allocation.
    T& grow() {
        if (size_ == chunks_.size() * ChunkSize) chunks_.push_back(std::make_unique<T[]>(ChunkSize));
        return (*this)[size_++];
    }

private:
    std::vector<std::unique_ptr<T[]>> chunks_;
    size_t size_ = 0;
};

}  // namespace ts
