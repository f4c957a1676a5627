#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"

// Keeps its object alive across every scene load; a second one, brought by a
// later scene, destroys its own object.
class DontDestroyOnLoadManager : public perico::Behaviour {
  public:
    static inline perico::ClassWide<perico::Ref<DontDestroyOnLoadManager>> Instance;

    void awake() override;
};
