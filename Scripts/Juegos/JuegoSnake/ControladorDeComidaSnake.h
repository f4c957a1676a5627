#pragma once

#include "Scripts/Otros/VigiaMenuDeOpciones.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <string>
#include <vector>

// A piece of the snake's food: it sits on a cell of the grid inside the walls,
// hides when eaten and comes back, newly coloured, on a random cell after its delay
// (later, while the options menu holds the game).
class ControladorDeComidaSnake : public perico::Behaviour {
  public:
    int numeroPosicionesX = 0;
    int numeroPosicionesY = 0;
    float limiteMenorPosicionX = 0;
    float limiteMenorPosicionY = 0;
    // The name of the food just eaten; " " once handled.
    static inline perico::ClassWide<std::string> nombreComidaSnake;
    std::vector<float> posX;
    std::vector<float> posY;
    // The walls at the right, left, top and bottom.
    perico::Ref<perico::SceneObject> maxPosX;
    perico::Ref<perico::SceneObject> minPosX;
    perico::Ref<perico::SceneObject> maxPosY;
    perico::Ref<perico::SceneObject> minPosY;
    float tiempoEnAparecerComidaSnake = 0;

    ControladorDeComidaSnake();

    void start() override;
    void update() override;

  private:
    void ApareceComida();
    void muestra(bool visible);
    void mueveACeldaAlAzar();
    static std::vector<float> celdas(float primera, int cuantas);

    VigiaMenuDeOpciones menu_;
};
