/*
 * Builds the parents' button together with the hint that explains it. A press is not wired to the
 * scene change here: the loadLevel component only stores where to go, and the gate component
 * receives it along with the waiting ring, the hint and the spoken version. The gate is added last
 * because it refers to all of these.
 */
#include "Scenes/Common/ParentsGate.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/SpokenInstruction.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/CrearEditarLecciones/PuertaParaPadres.h"
#include "Scripts/Otros/AdaptaContenidoCanvasAresolucionDePantalla.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Otros/loadLevel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace perico;

// The hint stands on a canvas of its own above the first-use help, whose hand points nearby.
Button& ParentsGate::add(Scene& scene, SceneObject& canvas, Vec2 position, SceneObject& parrot) {
    kit::ButtonParts parts =
        kit::button(scene, canvas, "ButtonEditarLecciones", position, {130, 130}, "botones/grabar.svg");
    NavigationButton::pressable(parts);
    auto& editor = parts.object.addComponent<loadLevel>();
    editor.level = NombresDeEscenas::Padres;
    // Makes loadLevel keep the scene the user came from.
    editor.guardaScenaDesdeDondeEntro = true;

    SceneObject& ring = kit::area(scene, parts.face, "AnilloEspera", {0, 0, 1, 1});
    Image& fill = kit::picture(ring, "formas/circulo.svg", {1, 1, 1, 0.55f});
    // The ring covers the whole face, so it must let touches through to the button.
    fill.setRaycastTarget(false);
    fill.setFillMethod(Image::FillMethod::Radial360);
    fill.setFillOrigin(Image::FillOrigin::Top);

    SceneObject& hintCanvas = kit::canvas(scene, "CanvasPistaPadres", kit::canvasOrder::hintOverHelp);
    hintCanvas.addComponent<AdaptaContenidoCanvasAresolucionDePantalla>();
    // The button's position is reused on another canvas, so both canvases need the same screen fit
    // for the hint to stay beside it. The hint's lower edge is at 100 - 32 = 68 above the button's
    // centre, 3 units clear of its top edge at 65.
    SceneObject& hint =
        kit::box(scene, hintCanvas, "PistaPadres", {position.x - 80, position.y + 100}, {480, 64});
    kit::card(hint, kit::colors::night);
    kit::label(scene, hint, PuertaParaPadres::pista, 23, kit::colors::paper, Text::Style::Normal)
        .setRaycastTarget(false);
    hint.setActive(false);

    auto& gate = parts.object.addComponent<PuertaParaPadres>();
    gate.nivelQueAbre = editor;
    gate.objetoPista = hint;
    gate.pistaHablada = SpokenInstruction::add(scene, parts.object, OtrosSonidos::paraMamaOPapa, parrot);
    gate.anilloDeEspera = fill;
    return parts.button;
}
