#pragma once

#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/Otros/loadLevel.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"

#include <functional>
#include <string>

// A gate for grown-ups on a button: it opens only after being held down for
// `segundosParaAbrir`, so that a child tapping around does not wander into the
// lesson editor. A shorter press shows the hint; a ring fills while it is held.
class PuertaParaPadres : public perico::Behaviour, public perico::PointerHandler {
  public:
    static inline const std::string pista = "Para mamá o papá: mantén pulsado";

    float segundosParaAbrir = 2;
    float segundosDePista = 3;
    // What the gate opens: the button's scene change, or else what `alAbrir` does.
    perico::Ref<loadLevel> nivelQueAbre;
    std::function<void()> alAbrir;
    perico::Ref<perico::SceneObject> objetoPista;
    // Says the hint too, for a child who cannot read it (and goes to fetch a grown-up).
    perico::Ref<InstruccionHablada> pistaHablada;
    perico::Ref<perico::Image> anilloDeEspera;

    PuertaParaPadres();

    void awake() override;
    void update() override;

    bool handlesPointer(perico::PointerEventType type) const override;
    void onPointer(perico::PointerEventType type, const perico::PointerEvent& event) override;

  private:
    void Suelta(bool mostrarPista);
    void OcultaPista();
    void Llena(float fraccion);

    perico::Ref<perico::Button> boton_;
    bool sosteniendo_ = false;
    float sostenido_ = 0;
};
