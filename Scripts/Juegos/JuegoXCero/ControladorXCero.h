#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

// The noughts-and-crosses board: the pulsing icon of the player to move, the
// line test after each move with the winning line marked, the players' faces,
// and the game-over screen with the tallies of this app run.
class ControladorXCero : public perico::Behaviour {
  public:
    static constexpr int numeroDeCuadros = 9;
    static constexpr int numeroDeLineas = 8;

    // The texts of the cells, row by row (index = 3 x row + column).
    std::array<perico::Ref<perico::SceneObject>, numeroDeCuadros> textCuadros;
    // A move was made and the board is to be tested.
    static inline perico::ClassWide<bool> ingresoDatoXCero{false};
    perico::Ref<perico::SceneObject> pantallaGameOver;
    perico::Ref<perico::SceneObject> iconoIndicadorTurnoX;
    perico::Ref<perico::SceneObject> iconoIndicadorTurnoCero;
    perico::Ref<perico::Text> textoVictoriasCero;
    perico::Ref<perico::Text> textoVictoriasX;
    perico::Ref<perico::Text> textNumeroDePartidas;
    // Tallies of this app run.
    static inline perico::ClassWide<int> numeroVictoriasCero{0};
    static inline perico::ClassWide<int> numeroVictoriasX{0};
    // Times the scene has started in this app run.
    static inline perico::ClassWide<int> numeroDePartidas{0};
    // One mark per line, in the order of the line table.
    std::array<perico::Ref<perico::SceneObject>, numeroDeLineas> lineasMarcaGanador;
    // Element 0 the winning face, element 1 the other face.
    std::array<perico::Ref<perico::SceneObject>, 2> gestosCaraX;
    std::array<perico::Ref<perico::SceneObject>, 2> gestosCaraCero;
    std::array<std::string, numeroDeCuadros> arrayDatosCuadrosXCero;
    // "X", "Cero", or empty.
    std::string ganoXoCero;

    ControladorXCero();

    void start() override;
    void update() override;

    void Compruebaresultado();
    void activaPantallaGameOverReseteaJuego();

  private:
    void indicaTurnoXoCero();
    bool tableroLleno() const;
    void muestraCaras(bool ganaX, bool ganaCero);
    static void activa(const perico::Ref<perico::SceneObject>& objeto, bool activo);
};
