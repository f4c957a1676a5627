/*
 * Sets up what a scene needs before its own content: a camera, the loading overlay and a fitted
 * canvas. The build step makes them in that order and returns the camera and the canvas for the
 * scene to fill. Advertising is not part of it and has to be added by a separate call.
 */
#include "Scenes/Common/SceneFrame.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/Overlay.h"
#include "Scripts/Ajustes/ApplyColorManager.h"
#include "Scripts/Ajustes/TintaLegibleSobreFondo.h"
#include "Scripts/Otros/AdaptaContenidoCanvasAresolucionDePantalla.h"
#include "Scripts/Otros/DontDestroyOnLoadManager.h"
#include "Scripts/Otros/MyAdsManager.h"
#include "platform/world/Camera.h"

using namespace perico;

SceneObject& SceneFrame::addCamera(Scene& scene) {
    SceneObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    // Set back from z = 0, where the scene's content lies.
    camera.transform().setLocalPosition({0, 0, -10});
    camera.addComponent<Camera>();
    auto& colour = camera.addComponent<ApplyColorManager>();
    colour.colorPorUsuario = true;
    colour.cambiarColorFondoCamara = true;
    camera.addComponent<TintaLegibleSobreFondo>();
    return camera;
}

void SceneFrame::addAdvertising(Scene& scene) {
    SceneObject& ads = scene.createObject("MyAdsManager");
    ads.addComponent<DontDestroyOnLoadManager>();
    ads.addComponent<MyAdsManager>();
}

SceneFrame::Parts SceneFrame::build(Scene& scene, const BibliotecaDeContenido& course,
                                    const std::string& canvasName) {
    SceneObject& camera = addCamera(scene);
    // The returned root is not passed on: a later copy gives way to the first, so a scene should
    // not hold on to its own.
    Overlay::add(scene, course);
    SceneObject& canvas = kit::canvas(scene, canvasName);
    canvas.addComponent<AdaptaContenidoCanvasAresolucionDePantalla>();
    return {camera, canvas};
}
