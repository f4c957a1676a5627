/*
 * Builds the lesson finder from two canvases: the button goes on the main canvas, the sliding
 * panel on a canvas of its own with an animation controller. The button's listener calls a
 * behaviour that holds the finder's canvas, and the controller moves the panel's layer according
 * to a flag. Inside the panel, entries with trigger colliders scroll past a fixed detector, whose
 * behaviour is given the badge's text. Objects are found by name in the animation, so names matter
 * here.
 */
#include "Scenes/SistemaSolar/LessonFinder.h"

#include "Scenes/Common/FittedBoard.h"
#include "Scenes/Common/IconButton.h"
#include "Scenes/Common/RoundedPanel.h"
#include "Scenes/SistemaSolar/LessonRow.h"
#include "Scripts/Ajustes/ApplyColorManager.h"
#include "Scripts/AprenderALeer/BuscadorDeLecciones/BuscadorDeLeciones.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Otros/AdaptaContenidoCanvasAresolucionDePantalla.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/RectTransform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"

using namespace perico;

namespace {

constexpr const char* panelName = "PanelBuscador";
// What slides: the whole screen's layer, in which the panel is fitted to a short screen.
constexpr const char* slideName = "DeslizaBuscador";
// Left of the finder's button, so that the button always closes it again; hidden
// past the right edge. It slides rather than grows, so that the list and its
// letter detector keep their places while it comes and goes.
constexpr Vec2 panelCentre{170, -20};
// Only the difference from panelCentre is used: 1100 - 170 = 930 units to the right. The panel,
// which spans -130 to 470 when shown, then spans 800 to 1400.
constexpr Vec2 hiddenCentre{1100, -20};
constexpr Vec2 panelSize{600, 520};
constexpr Vec2 listCentre{50, -36};
constexpr Vec2 listSize{460, 420};
constexpr float rowStep = 72;
constexpr float listMargin = 8;

// The panel slides in while "ApareceBuscadorLecciones" is on and away after.
void addAnimation(AnimationController& controller) {
    // Start and end values are equal in both clips, so each one just holds a position. The visible
    // slide comes from the 0.3 blend between the two states.
    AnimationClip shown;
    shown.tween(slideName, AnimationTrack::Property::Position, Vec2{0, 0}, Vec2{0, 0}, 0, 0.1f);
    AnimationClip hidden;
    hidden.tween(slideName, AnimationTrack::Property::Position, hiddenCentre - panelCentre,
                 hiddenCentre - panelCentre, 0, 0.1f);
    AnimationLayer& layer = controller.addLayer();
    layer.addState("Aparece", std::move(shown)).when(BuscadorDeLeciones::flagApareceBuscador).blendIn(0.3f);
    layer.addState("Oculta", std::move(hidden)).blendIn(0.3f);
}

void addHeader(Scene& scene, SceneObject& panel) {
    // The header's middle is at 260 - 46 = 214 and its lower edge at 184, ten units above the
    // list's top at -36 + 210 = 174. Changing the height of either means moving the other.
    SceneObject& header =
        kit::box(scene, panel, "Cabecera", {0, panelSize.y / 2 - 46}, {panelSize.x - 40, 60});
    kit::card(header).setRaycastTarget(false);
    auto& colour = header.addComponent<ApplyColorManager>();
    colour.appDefaultColorDark = true;
    colour.cambiarcolorImagenUI = true;
    kit::label(scene, header, "Busca una lección", 34, kit::colors::paper).setRaycastTarget(false);
}

// Used for the entries and for the detector. As triggers they report overlaps without pushing each
// other.
void addTrigger(SceneObject& object, Vec2 size) {
    auto& area = object.addComponent<BoxCollider2D>();
    area.setSize(size);
    area.setTrigger(true);
}

// The entries stand one under the other from the top of the scrolling content.
SceneObject& addList(Scene& scene, SceneObject& panel, const BibliotecaDeContenido& course) {
    SceneObject& view = kit::box(scene, panel, "ListaBuscador", listCentre, listSize);
    kit::panel(view, {0.93f, 0.95f, 1, 1}); // takes the drags between the entries
    view.addComponent<RectMask>();
    SceneObject& content = scene.createInterfaceObject("Contenido", &view);
    // Anchors and pivot at the top centre put the content's top on the view's top and let it
    // extend downwards, so the list opens at its first entry whatever its length.
    content.rect().setAnchors({0.5f, 1}, {0.5f, 1});
    content.rect().setPivot({0.5f, 1});
    // The rows are counted before any is placed, because each position is measured from the middle
    // of the content and so depends on the full height.
    int rows = 0;
    for (const Planeta& planet : course.planetas())
        rows += static_cast<int>(planet.lecciones().size());
    const float height = static_cast<float>(rows) * rowStep + listMargin;
    content.rect().setSizeDelta({listSize.x, height});

    int row = 0;
    for (const Planeta& planet : course.planetas())
        for (std::size_t step = 0; step < planet.lecciones().size(); ++step) {
            // Half the height is the content's top edge; from there the margin, half a row and the
            // rows before it are taken off. With ten rows the height is 10 * 72 + 8 = 728, so the
            // first row's top is at 364 - 8 = 356 and each next one 72 lower.
            const float y =
                height / 2 - listMargin - LessonRow::size.y / 2 - rowStep * static_cast<float>(row);
            // The row number runs on through all planets while the step starts again at 0 for
            // each, since it is the lesson's place in its own planet's menu. y is worked out
            // before this increment, so positions count from 0 and names from 1; computing y
            // inside the call would make the result depend on argument order.
            SceneObject& entry =
                LessonRow::build(scene, content, "EntradaBuscador (" + std::to_string(++row) + ")", {0, y},
                                 planet, static_cast<int>(step));
            addTrigger(entry, LessonRow::size);
        }

    auto& scroll = view.addComponent<ScrollView>();
    scroll.setContent(content);
    scroll.setHorizontal(false);
    scroll.setMovement(ScrollView::Movement::Elastic);
    return view;
}

// A thin line across the list's middle: each entry that crosses it shows its initial.
void addDetector(Scene& scene, SceneObject& panel, SceneObject& list) {
    // The badge belongs to the panel, not to the list, so the list's mask does not cut it off. Its
    // y is that of listCentre, level with the detector, and its right edge at -187 just clears the
    // list's left edge at -180.
    SceneObject& badge = kit::box(scene, panel, "IndicadorLetra", {-235, -36}, {96, 96});
    kit::picture(badge, "formas/circulo.svg", kit::colors::sun).setRaycastTarget(false);
    Text& letter = kit::label(scene, badge, "", 56, kit::colors::ink);
    letter.setRaycastTarget(false);
    letter.sceneObject().setName("LetraInicial");

    // A child of the view rather than of the scrolling content, so it stays still while the
    // entries pass. The thinner it is, the shorter the time it touches two neighbouring entries at
    // once.
    SceneObject& detector = kit::box(scene, list, "DetectorLetra", {-listSize.x / 2 + 40, 0}, {40, 4});
    addTrigger(detector, {40, 4});
    auto& finder = detector.addComponent<BuscadorDeLeciones>();
    finder.indicadorLetraInicialLeccionesEnScroll = letter;
}

void addButton(Scene& scene, SceneObject& mainCanvas, SceneObject& finderCanvas) {
    SceneObject& corner = kit::area(scene, mainCanvas, "EsquinaBuscador", {1, 1, 0, 0});
    kit::ButtonParts parts = IconButton::add(scene, corner, "ButtonBuscadorLecciones", {-80, -70}, 110,
                                             "palabras/lupa.svg", kit::colors::sky);
    // The same behaviour class sits on the detector in addDetector; here this flag and the canvas
    // are set instead of the letter text, which gives this instance the button's part.
    auto& finder = parts.object.addComponent<BuscadorDeLeciones>();
    finder.activadorBuscadorLecciones = true;
    finder.canvasContenedorAnimsBuscadorLecciones = finderCanvas;
    parts.button.addListener(Ref<BuscadorDeLeciones>(finder),
                             &BuscadorDeLeciones::activaCanvasBuscadorlecciones);
}

} // namespace

void LessonFinder::build(Scene& scene, SceneObject& mainCanvas, const BibliotecaDeContenido& course) {
    SceneObject& canvas = kit::canvas(scene, "CanvasBuscadorLecciones", 30);
    canvas.addComponent<AdaptaContenidoCanvasAresolucionDePantalla>();
    addAnimation(canvas.addComponent<AnimationController>());

    // The object must carry slideName, because the animation clips look for their target by that
    // name.
    SceneObject& slide = kit::area(scene, canvas, slideName, {0, 0, 1, 1});
    // Starts at the hidden position, so the panel is not seen in the middle of the screen before
    // the controller first sets it.
    slide.rect().setAnchoredPosition(hiddenCentre - panelCentre);
    // The rectangle is given by its lower left corner and size: (170 - 300, -20 - 260) = (-130,
    // -280), 600 by 520. It has to match the panel placed inside it below.
    SceneObject& fitted = FittedBoard::layer(
        scene, slide, "AjusteBuscador",
        {panelCentre.x - panelSize.x / 2, panelCentre.y - panelSize.y / 2, panelSize.x, panelSize.y});
    FittedBoard::growsWhenTaller(fitted);
    SceneObject& panel = kit::box(scene, fitted, panelName, panelCentre, panelSize);
    RoundedPanel::fill(scene, panel, 40, kit::colors::paper);
    kit::panel(panel, Color::clear()); // touches on the panel stay on it
    addHeader(scene, panel);
    SceneObject& list = addList(scene, panel, course);
    addDetector(scene, panel, list);
    addButton(scene, mainCanvas, canvas);
}
