#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <array>
#include <string>

void InterruptorDECamaras::awake() {
    // A test left midway must not count against the one played now.
    ControlDeAprendizaje::mistakesCounter = 0;
    const auto& clave = ClavesGuardado::ObjetosPruebasAprenderLeer;
    const std::string elegida =
        SaveOpenPlayerData::GetString(std::string(clave.nombre), std::string(clave.ausente));
    const std::array<Prueba, 3> pruebas{{{objetosEscuchar, ObjetosConoce, screenFinishEscuchar},
                                         {objetosOrdenar, ObjetosAprende, screenFinishOrdenar},
                                         {objetosEscribir, ObjetosEscribe, screenFinishEscribir}}};
    auto queda =
        std::find_if(pruebas.begin(), pruebas.end(), [&](const Prueba& p) { return p.nombre == elegida; });
    // An unknown choice (or none) leaves the scene as it was built.
    if (queda == pruebas.end()) return;

    for (const Prueba& prueba : pruebas) {
        if (&prueba == &*queda) continue;
        Destruir(prueba.pantallaFinal);
        Destruir(prueba.objetos);
    }
    // A scene built without this group simply shows nothing.
    if (queda->objetos) queda->objetos->setActive(true);
}

void InterruptorDECamaras::Destruir(const perico::Ref<perico::SceneObject>& objeto) {
    if (objeto) engine().destroy(*objeto);
}
