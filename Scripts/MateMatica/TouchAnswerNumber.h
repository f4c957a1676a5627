#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <cstddef>
#include <cstdint>

namespace perico {
class Text;
}

// A key of the tables keypad: a digit key types its digit into the answer, equals
// hands a typed answer to the quiz, the eraser clears it. The keys only write the
// answer and raise class-wide flags; the quiz (PreguntaTable) reads them after the
// frame's updates. Once the parrot has been touched, each key follows the pause
// state of the options menu. The answer box takes as many digits as the longest
// product (100) and no more: a further digit would spill out of it.
class TouchAnswerNumber : public perico::Behaviour {
  public:
    static constexpr std::size_t cifrasMaximas = 3;

    // Set by scene: the answer text (the quiz's ContenedorDeRespuesta).
    perico::Ref<perico::Text> palabraAformar_Tables;
    // 1 when equals was pressed with an answer typed; 0 once it has been checked.
    static inline perico::ClassWide<int> EscribioAlgo_Tables{0};
    // Set by scene: the object of the quiz, which the eraser calls.
    perico::Ref<perico::SceneObject> scriptPreguntaTable;
    // 1 after the eraser cleared an answer, until the hint was shown again or a right answer came.
    static inline perico::ClassWide<std::uint8_t> borraRespuestaTablas{0};

    void awake() override;
    void update() override;

    // Bound to each digit key.
    void FuncionTecladoNumerico();
    // Bound to the equals key.
    void FuncionBotonIgual();
    // Bound to the eraser.
    void FuncionBotonBorrador();
};
