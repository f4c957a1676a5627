#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/ContactHandler.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Text.h"

// The lesson finder. On the finder's button it shows and hides the finder's
// panel; on the letter detector beside the list it shows, in capitals, the
// initial letter of each entry that scrolls past it.
class BuscadorDeLeciones : public perico::Behaviour, public perico::ContactHandler {
  public:
    // The panel's animation flag: true shows it.
    static constexpr const char* flagApareceBuscador = "ApareceBuscadorLecciones";

    // Set by scene.
    // This instance is the finder's button: it ignores contacts.
    bool activadorBuscadorLecciones = false;
    perico::Ref<perico::Text> indicadorLetraInicialLeccionesEnScroll;
    perico::Ref<perico::SceneObject> canvasContenedorAnimsBuscadorLecciones;

    bool activaDesactivaBuscadorLecciones = false;

    void awake() override;

    void activaCanvasBuscadorlecciones();

    void onTriggerEnter2D(perico::Collider2D& other) override;
    void onTriggerExit2D(perico::Collider2D& other) override;

  private:
    void MuestraLetraInicial(const perico::Collider2D& other);

    perico::Ref<perico::AudioPlayer> sonido_;
};
