#pragma once

// std::pmr where the library has it. The web toolchain's library (libc++ 14) has
// not: there a bump allocator over the same scratch buffer serves, falling back to
// the heap once the buffer is used up, freeing everything with the resource.
#if __has_include(<memory_resource>)
#include <memory_resource>

namespace perico::pmr {
using std::pmr::memory_resource;
using std::pmr::monotonic_buffer_resource;
using std::pmr::vector;
} // namespace perico::pmr

#else
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace perico::pmr {

class monotonic_buffer_resource {
  public:
    monotonic_buffer_resource(void* buffer, std::size_t size)
        : next_(static_cast<std::byte*>(buffer)), left_(size) {}
    ~monotonic_buffer_resource() {
        for (void* block : blocks_)
            ::operator delete(block);
    }
    monotonic_buffer_resource(const monotonic_buffer_resource&) = delete;
    monotonic_buffer_resource& operator=(const monotonic_buffer_resource&) = delete;

    void* allocate(std::size_t bytes, std::size_t alignment) {
        void* at = next_;
        if (std::align(alignment, bytes, at, left_)) {
            next_ = static_cast<std::byte*>(at) + bytes;
            left_ -= bytes;
            return at;
        }
        blocks_.push_back(::operator new(bytes));
        return blocks_.back();
    }

  private:
    std::byte* next_;
    std::size_t left_;
    std::vector<void*> blocks_;
};

using memory_resource = monotonic_buffer_resource;

template <class T> struct allocator {
    using value_type = T;
    allocator(memory_resource* resource) : resource(resource) {}
    template <class U> allocator(const allocator<U>& other) : resource(other.resource) {}
    T* allocate(std::size_t n) { return static_cast<T*>(resource->allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T*, std::size_t) {}
    template <class U> bool operator==(const allocator<U>& other) const { return resource == other.resource; }
    memory_resource* resource;
};

template <class T> using vector = std::vector<T, allocator<T>>;

} // namespace perico::pmr
#endif
