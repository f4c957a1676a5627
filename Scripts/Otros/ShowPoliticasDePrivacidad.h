#pragma once

#include "Scripts/Otros/ConfiguracionServicios.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <string>

// The privacy notice: shown until the user accepts it; declining quits the app.
class ShowPoliticasDePrivacidad : public perico::Behaviour {
  public:
    perico::Ref<perico::SceneObject> canvasPoliticaPrivacidad;
    std::string url = ConfiguracionServicios::direccionPoliticaPrivacidad();

    void onEnable() override;

    void AceptarPoliticaPrivacidad();
    void CancelarPoliticaPrivacidad();
    void LinkPoliticaPrivacidad();

  private:
    void quitaAviso();

    bool activado_ = false;
};
