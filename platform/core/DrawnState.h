#pragma once

#include <cstdint>
#include <utility>

namespace perico {

// Whether a frame could draw another picture than the one before: every value a
// drawing reads besides transforms and the structure (colours, pictures, texts,
// fills, lines, cameras, the screen) moves one process-wide count when it is set to
// something new. Transforms and the structure keep counts of their own; the engine
// adds the three up (Engine::pictureVersion), so a host that sees the sum stand
// still knows the frame would look the same and need not draw it.
class DrawnState {
  public:
    static void changed() { ++changes_; }
    static std::uint64_t changes() { return changes_; }

    // Sets a drawn value, counting a change only when it is one (behaviours often set
    // the same value every frame).
    template <class Field, class Value> static void set(Field& field, Value&& value) {
        if (field == value) return;
        field = std::forward<Value>(value);
        changed();
    }

  private:
    static inline std::uint64_t changes_ = 0;
};

} // namespace perico
