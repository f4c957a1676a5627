#include "Scenes/Common/SteppedStrip.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/RectTransform.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"

using namespace perico;

const float SteppedStrip::nominalSpacing = -MoveNivelesLeccionesDelPlaneta::distanciaNominalEntrePasos;

namespace {

// The easing's length for 800 units of distance, in the mover's curve units (three a
// second): about half a second for a whole step.
constexpr float easing = 1.5f;

// The handle fades in while the strip is dragged and out again after.
void addFade(SceneObject& handle) {
    const Color shown{1, 1, 1, 0.85f}, hidden{1, 1, 1, 0};
    AnimationClip in;
    in.tween("", AnimationTrack::Property::Color, shown, shown, 0, 0.1f);
    AnimationClip out;
    out.tween("", AnimationTrack::Property::Color, hidden, hidden, 0, 0.1f);
    AnimationLayer& layer = handle.addComponent<AnimationController>().addLayer();
    layer.addState("Aparece", std::move(in))
        .when(MoveNivelesLeccionesDelPlaneta::flagBarraScroll)
        .blendIn(0.15f);
    layer.addState("Desaparece", std::move(out)).blendIn(0.5f);
}

// Shows where the strip is; it is not dragged itself, so that the strip always rests on a step.
Scrollbar& addBar(Scene& scene, SceneObject& view) {
    SceneObject& barObject = kit::area(scene, view, "Scrollbar Horizontal", {0.3f, 0, 0.4f, 0});
    barObject.rect().setSizeDelta({0, 12});
    barObject.rect().setAnchoredPosition({0, 18});
    SceneObject& slidingArea = kit::area(scene, barObject, "Sliding Area", {0, 0, 1, 1});
    SceneObject& handle = kit::area(scene, slidingArea, "Handle", {0, 0, 1, 1});
    kit::panel(handle, {1, 1, 1, 0}).setRaycastTarget(false);
    addFade(handle);
    Scrollbar& bar = barObject.addComponent<Scrollbar>();
    bar.setInteractable(false);
    bar.setHandle(handle);
    return bar;
}

} // namespace

SteppedStrip::Parts SteppedStrip::build(Scene& scene, SceneObject& parent, const std::string& name, int steps,
                                        const std::string& storageKey, float spacing) {
    SceneObject& view = kit::area(scene, parent, name, {0, 0, 1, 1});
    kit::panel(view, Color::clear()); // takes the drags that start between the entries

    // Centred on the view, its pivot in the middle of the first slot: step i lies at -i slots.
    SceneObject& content = scene.createInterfaceObject("Contenido", &view);
    const float n = static_cast<float>(steps);
    content.rect().setAnchors({0.5f, 0}, {0.5f, 1});
    content.rect().setPivot({0.5f / n, 0.5f});
    content.rect().setSizeDelta({n * spacing, 0});

    Scrollbar& bar = addBar(scene, view);
    auto& scroll = view.addComponent<ScrollView>();
    scroll.setContent(content);
    scroll.setVertical(false);
    scroll.setMovement(ScrollView::Movement::Unrestricted);
    scroll.setInertia(false);
    scroll.setHorizontalScrollbar(bar);
    kit::sound(view, "toque");

    auto& mover = view.addComponent<MoveNivelesLeccionesDelPlaneta>();
    for (int step = 0; step < steps; ++step)
        mover.pasosMoverMenu.push_back(-static_cast<float>(step) * spacing);
    mover.duracionAimacion = easing;
    mover.claveGuardoDatoPosicionNivelEntroUser = storageKey;
    return {view, content, mover, steps};
}

SceneObject& SteppedStrip::slot(Scene& scene, const Parts& strip, const std::string& name, int step,
                                Vec2 size, Vec2 offset) {
    const float middle = (static_cast<float>(step) + 0.5f) / static_cast<float>(strip.steps);
    SceneObject& object = scene.createInterfaceObject(name, &strip.content);
    object.rect().setAnchors({middle, 0.5f}, {middle, 0.5f});
    object.rect().setSizeDelta(size);
    object.rect().setAnchoredPosition(offset);
    return object;
}
