#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/world/Ray.h"
#include "platform/world/RaycastHit.h"

#include <optional>
#include <vector>

namespace perico {
class Camera;
class LineRenderer;
} // namespace perico
class DrawPathChecker;

// Strokes on the drawing board. Each touch that lands on the board starts a stroke in
// the chosen colour; the pen and the trace verifier follow the finger, and the
// stroke grows by points at least 0.1 units apart while the pen is inside the
// letter, and is wiped while it is outside. Two fingers moving (or the right mouse
// button) erase the board, and so do one stroke more than `maxDraws` and a change
// of letter (the old letter's ink would lie over the new one).
class DibujarLetrasABC : public perico::Behaviour {
  public:
    static constexpr const char* tagPizarra = "DrawTextBoard";
    static constexpr float distanciaRayo = 1000;
    static constexpr float distanciaMinima = 0.1f;
    static constexpr perico::Vec3 posicionAparcado{0, -50, 0};

    perico::Ref<perico::Camera> mainCamera;
    perico::Ray ray;
    std::optional<perico::RaycastHit> rayInfo;
    perico::Ref<perico::LineRenderer> lineaLetras;
    int maxDraws = 5;
    perico::Vec3 posAnteriosPuntero;
    std::vector<int> numVertices;
    perico::Ref<perico::SceneObject> templateDibujaTrazoLetra;
    perico::Ref<perico::SceneObject> drawVerifier;
    perico::Ref<perico::SceneObject> drawer;
    std::vector<perico::Ref<perico::SceneObject>> draws;

    void update() override;
    void EraseDraw();

  private:
    bool LanzaRayo(perico::Vec2 pantalla);
    bool TocaPizarra() const;
    void EmpiezaEnPizarra(perico::Vec2 pantalla);
    void SigueEnPizarra(perico::Vec2 pantalla);
    void LeeToques();
    void GeneraNuevoTrazo();
    void ControlaLineaTrazo(perico::Vec3 punto);
    void Aparca();
    void LlevaVerificador(perico::Vec3 punto);
    DrawPathChecker* Verificador() const;

    // The stroke being drawn began on the board with the press still held: a press
    // that began on a button and slides onto the board draws nothing.
    bool trazoEnCurso_ = false;
    // Where the verifier was (world position) at the last sample of this stroke: the way from there
    // to the next sample counts, however fast the finger went.
    std::optional<perico::Vec3> ultimoPunto_;
};
