#pragma once

#include "Scripts/SaveOpenPlayerData/Nino.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

// The parents' "Niños" page: the family's children, one of them chosen. A parent
// adds a child (the first animal nobody has), gives the chosen one another animal,
// types their name on the page's letters (stored at once), and starts them from
// zero or removes them: both after a hold on their button, then a page that says
// what is lost and a second hold.
class PaginaDeNinos : public perico::Behaviour {
  public:
    struct Casilla {
        perico::Ref<perico::SceneObject> objeto;
        perico::Ref<perico::Image> animal;
        perico::Ref<perico::Text> nombre;
        perico::Ref<perico::SceneObject> marca;
    };
    enum class Pendiente { Nada, Quitar, EmpezarDeCero };

    // Set by scene: one per child a family may have.
    std::vector<Casilla> casillas;
    perico::Ref<perico::Text> nombreElegido;
    perico::Ref<perico::SceneObject> botonAnadir;
    perico::Ref<perico::SceneObject> botonQuitar;
    perico::Ref<perico::SceneObject> confirmacion;
    perico::Ref<perico::Text> textoConfirmacion;
    perico::Ref<perico::Text> etiquetaConfirma;

    void start() override;

    void Elige(std::size_t casilla);
    void Anade();
    void OtroAnimal();
    void Escribe(const std::string& letra);
    void BorraLetra();
    // The first hold on "Quitar" or "Empezar de cero": what would be lost, and the second hold.
    void Pide(Pendiente accion);
    void Confirma();
    void Cancela();

    // What a removal or a fresh start takes away from a child.
    static std::string LoQueSePierde(Pendiente accion, const std::string& nombre);

  private:
    void Refresca();
    Nino Elegido() const;

    std::size_t elegida_ = 0;
    Pendiente pendiente_ = Pendiente::Nada;
};
