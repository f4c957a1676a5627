/*
 * Sets up what the games share: the world camera, the scene-load overlay and the interface canvas,
 * returned together so that a game can add its own objects. The back button and the spoken
 * instruction are separate calls, made on that canvas once it exists.
 */
#include "Scenes/Juegos/Common/GameFrame.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/Overlay.h"
#include "Scenes/Common/SpokenInstruction.h"
#include "Scripts/Otros/AdaptaContenidoCanvasAresolucionDePantalla.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "platform/world/Camera.h"

using namespace perico;

GameFrame::Parts GameFrame::build(Scene& scene, const BibliotecaDeContenido& course, Color sky,
                                  float orthographicSize) {
    SceneObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    // Set back from the plane z = 0, so that objects there lie in front of the camera.
    camera.transform().setLocalPosition({0, 0, -10});
    Camera& view = camera.addComponent<Camera>();
    view.setBackgroundColor(sky);
    view.setOrthographicSize(orthographicSize);
    Overlay::add(scene, course);
    SceneObject& canvas = kit::canvas(scene, "CanvasJuego");
    canvas.addComponent<AdaptaContenidoCanvasAresolucionDePantalla>();
    return {camera, view, canvas};
}

loadLevel& GameFrame::backButton(Scene& scene, SceneObject& canvas) {
    // An area without size at the top left corner: the button's offset counts from there, leaving
    // 25 units free at its left and 15 above it.
    SceneObject& corner = kit::area(scene, canvas, "EsquinaAtras", {0, 1, 0, 0});
    NavigationButton::Options options;
    options.level = std::string(NombresDeEscenas::MenuJuegos);
    return NavigationButton::add(scene, corner, "ButtonAtras", {80, -70}, {110, 110}, "botones/atras.svg", "",
                                 options);
}

void GameFrame::instruction(Scene& scene, SceneObject& canvas, const std::string& voice,
                            SceneObject& parrot) {
    InstruccionHablada& said = SpokenInstruction::add(scene, canvas, voice, parrot);
    said.alAparecer = true;
    said.unaVezPorSesion = true;
    said.retraso = 0.3f; // once the scene-load cover has begun to lift
}
