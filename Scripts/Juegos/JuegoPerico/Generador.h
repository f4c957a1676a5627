#pragma once

#include "Scripts/Otros/VigiaMenuDeOpciones.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"

#include <vector>

// Creates copies of its templates (blocks, or items when the first template is
// named "Item") at its own place, at random intervals, while the runner plays:
// nothing from the moment the options menu opens until it closes (the pause
// signal itself lasts only a moment), or the copies would pile up on one spot.
class Generador : public perico::Behaviour {
  public:
    // The block colours; a generator draws one when it is created.
    static const perico::Color32 colores[18];

    std::vector<perico::Ref<perico::SceneObject>> bloques;
    float minTime = 1;
    float maxTime = 2;
    perico::Color32 colorBloques;
    int numeroAleatorio = 0;

    Generador();

    void awake() override;
    void start() override;
    void update() override;

    void GeneraBloques();

  private:
    bool creaItems() const;

    VigiaMenuDeOpciones menu_;
};
