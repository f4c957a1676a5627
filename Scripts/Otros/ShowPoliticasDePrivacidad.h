#pragma once

#include "Scripts/Otros/ConfiguracionServicios.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

#include <string>

// The privacy notice: shown until the user accepts it. Declining first says why
// the app cannot go on, with both choices still there; declining again quits.
class ShowPoliticasDePrivacidad : public perico::Behaviour {
  public:
    static constexpr const char* textoRechazo =
        "Perico no se puede usar sin aceptar la política de privacidad.";

    perico::Ref<perico::SceneObject> canvasPoliticaPrivacidad;
    // Set by scene: the notice's question, which the refusal replaces.
    perico::Ref<perico::Text> textoAviso;
    std::string url = ConfiguracionServicios::direccionPoliticaPrivacidad();

    void onEnable() override;

    void AceptarPoliticaPrivacidad();
    void CancelarPoliticaPrivacidad();
    void LinkPoliticaPrivacidad();

  private:
    void quitaAviso();

    bool activado_ = false;
    bool rechazado_ = false;
};
