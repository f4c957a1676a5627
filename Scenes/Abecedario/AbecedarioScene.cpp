/*
 * Builds the letter tracing scene: first the world objects (board, pen, verifier and each letter
 * in both cases), then the canvas controls that drive them. The functions here only create objects
 * and connect them; the behaviour lives in the script components they attach. addWorld returns a
 * World of references, and build passes it, or its DrawPathChecker, to the canvas builders. That
 * checker is the shared piece: the carousel and the result voice refer to it, while the score bar
 * and the completion screen are set on it. Order matters, because addColourChoice looks up by name
 * the arrow buttons that addCarousel creates.
 */
#include "Scenes/Abecedario/AbecedarioScene.h"

#include "Scenes/Abecedario/BoardGeometry.h"
#include "Scenes/Abecedario/SliderWidget.h"
#include "Scenes/Abecedario/TraceableLetter.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/PericoFigure.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scenes/Common/Sounds.h"
#include "Scripts/Abecedario/CambiaLetrasABC.h"
#include "Scripts/Abecedario/DibujarLetrasABC.h"
#include "Scripts/Abecedario/DrawPathChecker.h"
#include "Scripts/Abecedario/SeleccionColorTrazoABC.h"
#include "Scripts/Abecedario/VozDelResultado.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Picture.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/world/BoxCollider3D.h"
#include "platform/world/Camera.h"
#include "platform/world/LineRenderer.h"
#include "platform/world/SpriteRenderer.h"

#include <array>

using namespace perico;

namespace {

// The guide letters' colours, in turn along the strip.
constexpr std::array<Color, 6> guidePalette{{{1.0f, 0.80f, 0.20f, 1},
                                             {0.50f, 0.85f, 0.40f, 1},
                                             {0.45f, 0.78f, 1.0f, 1},
                                             {1.0f, 0.55f, 0.70f, 1},
                                             {1.0f, 0.62f, 0.30f, 1},
                                             {0.75f, 0.60f, 1.0f, 1}}};
// The letters' bands, soft enough for any stroke colour to show on them.
constexpr Color bandColour{0.80f, 0.87f, 1.0f, 1};
constexpr Color strip{0.13f, 0.16f, 0.38f, 0.92f};
// Above the letters' bands (order 1) and their dots, arrows and the word picture (order 2), so
// that the child's stroke shows over all of them.
constexpr int strokeOrder = 3;
// A letter's word picture, in the board's top left corner, clear of the letters.
constexpr Vec2 wordPictureAt{-3.05f, 1.8f};
// World units along the picture's longer side, whatever its shape.
constexpr float wordPictureSize = 1.3f;
constexpr int wordPictureOrder = 2;

// What addWorld has made and the canvas builders connect to. upper[i], lower[i] and
// wordPictures[i] belong to course.letras()[i], so the three lists must keep the same length and
// order. The reference members point at objects of the scene; a World owns none of them.
struct World {
    SceneObject& drawing;                       // the board controller
    std::vector<Ref<SceneObject>> wordPictures; // by letter; empty where a letter has no word
    DrawPathChecker& checker;
    SceneObject& pen;
    std::vector<Ref<SceneObject>> upper, lower;
    SceneObject& upperBox;
    SceneObject& lowerBox;
};

// Reads the saved letter case, with the key's own default when nothing is stored. Only the exact
// text "Mayuscula" gives capitals; any other value gives small letters.
bool showsCapitals() {
    const auto& key = ClavesGuardado::MayusculaOminuscula;
    return SaveOpenPlayerData::GetString(std::string(key.nombre), std::string(key.ausente)) == "Mayuscula";
}

SceneObject& addBoard(Scene& scene, SceneObject& drawing) {
    SceneObject& board = scene.createObject("PizarraDibujo", &drawing);
    board.setTag(DibujarLetrasABC::tagPizarra);
    board.transform().setLocalPosition({BoardGeometry::centre, 0});
    board.transform().setLocalScale({BoardGeometry::size.x, BoardGeometry::size.y, 1});
    board.addComponent<BoxCollider3D>().setSize({1, 1, 0.1f});
    // A card of the board's own shape, scaled alike on both axes: its corners stay round.
    SceneObject& face = scene.createObject("Tarjeta", &board);
    auto card = Picture::asset("formas/pizarra.svg");
    const Vec2 natural = card->naturalSize();
    // With natural.x pixels per unit the sprite is 1 wide and natural.y / natural.x high, and this
    // scale brings the height to 1 too. For a 160 x 120 picture the sprite is 1 x 0.75, the factor
    // 4/3 makes it 1 x 1, and the board's scale then gives 8.4 x 6.3: a factor of 8.4 on both
    // axes.
    face.transform().setLocalScale({1, natural.x / natural.y, 1});
    auto& sprite = face.addComponent<SpriteRenderer>();
    sprite.setPicture(card);
    sprite.setPixelsPerUnit(natural.x);
    return board;
}

// The picture of the course's word `word` ("mamá"), hidden until its letter is said.
Ref<SceneObject> addWordPicture(Scene& scene, SceneObject& drawing, const BibliotecaDeContenido& course,
                                const std::string& word) {
    // The first illustration whose word matches exactly, accents included, wins, and the return
    // leaves both loops. Each call makes its own object, even if two letters share an example
    // word.
    for (const Planeta& planeta : course.planetas())
        for (const PalabraIlustrada& ilustrada : planeta.palabrasIlustradas()) {
            if (ilustrada.palabra() != word) continue;
            SceneObject& object = scene.createObject("Dibujo " + word, &drawing);
            object.transform().setLocalPosition({BoardGeometry::centre + wordPictureAt, 0});
            auto picture = Picture::asset(ilustrada.dibujo());
            auto& sprite = object.addComponent<SpriteRenderer>();
            sprite.setPicture(picture);
            const Vec2 natural = picture->naturalSize();
            // Fits the longer side to wordPictureSize and keeps the proportions: a 260 x 130
            // picture gets 200 pixels per unit and stands 1.3 x 0.65 units.
            sprite.setPixelsPerUnit(std::max(natural.x, natural.y) / wordPictureSize);
            sprite.setSortingOrder(wordPictureOrder);
            object.setActive(false);
            return object;
        }
    // No planet illustrates the word. The empty Ref still takes the letter's place in
    // World::wordPictures, so the later entries keep their index.
    return {};
}

// Makes the pen and the verifier, two trigger circles that differ in name and radius. Both start
// at the drawer's parking position, given in world coordinates so that the parent's placement does
// not shift it.
SceneObject& addTrigger(Scene& scene, SceneObject* parent, const std::string& name, float radius) {
    SceneObject& object = scene.createObject(name, parent);
    object.transform().setPosition(DibujarLetrasABC::posicionAparcado);
    auto& circle = object.addComponent<CircleCollider2D>();
    circle.setRadius(radius);
    circle.setTrigger(true);
    return object;
}

// The pattern for the child's strokes, handed to DibujarLetrasABC as its template. It is inactive,
// so the pattern itself is not drawn.
SceneObject& addStrokeTemplate(Scene& scene, SceneObject& drawing) {
    SceneObject& stroke = scene.createObject("TrazoLetra", &drawing);
    auto& line = stroke.addComponent<LineRenderer>();
    line.setWidth(BoardGeometry::strokeWidth);
    line.setRounded(true);
    line.setSortingOrder(strokeOrder);
    stroke.setActive(false);
    return stroke;
}

// Creates what stands on the board, in order of dependence: the checkpoint template before the
// letters that refer to it, and the stroke, pen and verifier before the drawer that is given them.
World addWorld(Scene& scene, const BibliotecaDeContenido& course, Camera& camera) {
    SceneObject& checkpoint = scene.createObject("PuntoControl");
    checkpoint.setTag(DrawPathChecker::tagCheckpoint);
    auto& area = checkpoint.addComponent<CircleCollider2D>();
    area.setRadius(BoardGeometry::checkpointRadius);
    area.setTrigger(true);
    // A single inactive template serves every letter in both cases: each letter's
    // PointsCheckGenerator receives this same object.
    checkpoint.setActive(false);

    SceneObject& drawing = scene.createObject("ControladorPizarra");
    addBoard(scene, drawing);
    SceneObject& stroke = addStrokeTemplate(scene, drawing);
    // Half the band's width, 0.375. The letter's collider is the bare centre line of each stroke,
    // so a circle of this radius touches it just when the pen's centre is inside the visible band.
    SceneObject& pen = addTrigger(scene, &drawing, TraceableLetter::penName, BoardGeometry::bandWidth / 2);
    SceneObject& verifier = addTrigger(scene, &drawing, "VerificadorTrazo", BoardGeometry::verifierRadius);
    auto& checker = verifier.addComponent<DrawPathChecker>();

    auto& drawer = drawing.addComponent<DibujarLetrasABC>();
    drawer.mainCamera = camera;
    drawer.maxDraws = AbecedarioScene::maxDraws;
    drawer.templateDibujaTrazoLetra = stroke;
    drawer.drawVerifier = verifier;
    drawer.drawer = pen;

    SceneObject& upperBox = scene.createObject("LetrasABC");
    SceneObject& lowerBox = scene.createObject("Letras_abc");
    World world{drawing, {}, checker, pen, {}, {}, upperBox, lowerBox};
    for (const Letra& letra : course.letras()) {
        // Every letter adds exactly one entry, an empty Ref where it has no example word, which
        // keeps this list in step with upper and lower.
        world.wordPictures.push_back(letra.ejemplo().empty()
                                         ? Ref<SceneObject>()
                                         : addWordPicture(scene, drawing, course, letra.ejemplo()));
        world.upper.emplace_back(
            TraceableLetter::build(scene, upperBox, letra, true, checkpoint, bandColour));
        world.lower.emplace_back(
            TraceableLetter::build(scene, lowerBox, letra, false, checkpoint, bandColour));
    }
    // The letters inside are inactive as well, so showing one needs both its container and the
    // letter itself switched on. The carousel receives both containers and both lists.
    upperBox.setActive(false);
    lowerBox.setActive(false);
    return world;
}

// An object pinned to one edge of the canvas (fractions as kit::area), whose
// children are placed from that edge.
SceneObject& edge(Scene& scene, SceneObject& canvas, const std::string& name, Rect fractions) {
    return kit::area(scene, canvas, name, fractions);
}

// Lays out one cell per letter across the strip. The case is read once, while the scene is built,
// so the strip keeps that case until the scene is built again.
SceneObject& addGuideStrip(Scene& scene, SceneObject& top, const BibliotecaDeContenido& course) {
    const auto& letras = course.letras();
    const Vec2 size{1130, 84};
    SceneObject& guide = kit::box(scene, top, "ContenedorABCguia", {62, -70}, size);
    kit::card(guide, strip);
    // The card's picture leaves a twentieth of its width bare at each side.
    const float inner = size.x * 0.9f;
    // Equal cells over the 1017 usable units: 27 letters would get about 37.7 each.
    const float step = inner / static_cast<float>(letras.size());
    const bool capitals = showsCapitals();
    for (std::size_t i = 0; i < letras.size(); ++i) {
        // Centre of cell i, measured from the strip's middle; the half step moves from the cell's
        // left side to its centre. With 27 letters the first stands at -508.5 + 18.8 = -489.7 and
        // the last at +489.7.
        float x = -inner / 2 + step * (static_cast<float>(i) + 0.5f);
        SceneObject& cell = kit::box(scene, guide, "Guia " + letras[i].letra(), {x, 0}, {step, size.y});
        Text& text = cell.addComponent<Text>();
        text.setText(TraceableLetter::shown(letras[i], capitals));
        text.setFontSize(40);
        text.setStyle(Text::Style::Bold);
        // The palette repeats after six letters: the seventh (i = 6) has the first colour again.
        text.setColor(guidePalette[i % guidePalette.size()]);
    }
    return guide;
}

// The one way this file makes its buttons, so that each gets the same press behaviour and
// finger-sized touch area. Buttons that show only a picture leave the caption empty.
kit::ButtonParts addButton(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position,
                           Vec2 size, const std::string& face, const std::string& caption = {},
                           Color tint = kit::colors::paper) {
    kit::ButtonParts parts = kit::button(scene, parent, name, position, size, face, caption, tint);
    NavigationButton::pressable(parts);
    kit::fingerSized(parts.object);
    return parts;
}

// Builds the guide strip, the slider and the arrows, then gives CambiaLetrasABC the controls, the
// letters and their voices. The slider and both arrows report to that one component.
CambiaLetrasABC& addCarousel(Scene& scene, SceneObject& canvas, const BibliotecaDeContenido& course,
                             World& world) {
    // A rectangle of no height along the canvas's top, so children use negative y to come down
    // into view. The other edges work alike: positive y from the bottom, negative x from the
    // right, positive x from the left.
    SceneObject& top = edge(scene, canvas, "Arriba", {0, 1, 1, 0});
    SceneObject& guide = addGuideStrip(scene, top, course);

    SceneObject& bottom = edge(scene, canvas, "Abajo", {0, 0, 1, 0});
    // The slider's value is a letter's index, from 0 to this. size() is unsigned, so the cast
    // comes before the subtraction; otherwise an empty list would wrap round to a huge number
    // instead of -1.
    const int last = static_cast<int>(course.letras().size()) - 1;
    // The row's centre above the bottom edge: its buttons keep a finger's margin from it.
    constexpr float rowY = 50;
    Slider& slider = SliderWidget::build(scene, bottom, "SliderLetras", {0, rowY}, {760, 34},
                                         {kit::colors::sun, {1, 1, 1, 0.85f}, true});
    slider.setMinValue(0);
    slider.setMaxValue(static_cast<float>(last));
    slider.setWholeNumbers(true);
    // The arrows are 78 wide and centred 450 from the middle, so their inner sides are at 411,
    // while the slider ends at 380: 31 units stay free between them.
    kit::ButtonParts left =
        addButton(scene, bottom, "ButtonIzquierda", {-450, rowY}, {78, 78}, "botones/atras.svg");
    kit::ButtonParts right =
        addButton(scene, bottom, "ButtonDerecha", {450, rowY}, {78, 78}, "botones/siguiente.svg");

    SceneObject& carousel = scene.createObject("ControladorLetras");
    carousel.addComponent<AudioPlayer>();
    auto& cambia = carousel.addComponent<CambiaLetrasABC>();
    cambia.contenedorLetrasABC = world.upperBox;
    cambia.contenedorLetras_abc = world.lowerBox;
    cambia.sliderMoveLetters = slider;
    cambia.letrasABC = world.upper;
    cambia.letras_abc = world.lower;
    cambia.ContenedorABCguia = guide;
    cambia.drawVerifier = world.checker;
    cambia.pizarra = world.drawing.getComponent<DibujarLetrasABC>();
    cambia.claveGuardaPosicionUltimoElementoUsado = AbecedarioScene::letterKey;
    // One voice per letter, in the order of course.letras(), so that the index that picks a letter
    // also picks its voice.
    for (const Letra& letra : course.letras())
        cambia.vocesLetras.push_back(Sounds::voice(VocesDelCurso::deLetra(letra)));
    cambia.dibujosLetras = world.wordPictures;
    cambia.vozInstruccion =
        Sounds::voice(VozIncorporada(VocesDelCurso::carpetaOtrosSonidos, OtrosSonidos::sigueLaFlecha));
    Ref<CambiaLetrasABC> bound(cambia);
    // The listeners are added after the slider's range is set and the component's fields are
    // filled, so nothing done during set-up reaches a half-prepared component.
    slider.onValueChanged().add(bound, &CambiaLetrasABC::MoveLettersWithSlider);
    left.button.addListener(bound, &CambiaLetrasABC::MoverAbcIzquierda);
    right.button.addListener(bound, &CambiaLetrasABC::MoverAbcDerecha);
    return cambia;
}

// One channel of the stroke colour, in whole steps from 0 to 255. The fill colour also tints the
// handle, so a child can tell the channels apart without reading.
Slider& colourSlider(Scene& scene, SceneObject& panel, const std::string& name, float y, Color fill) {
    Slider& slider = SliderWidget::build(scene, panel, name, {40, y}, {230, 28},
                                         {fill, {0.9f, 0.9f, 0.92f, 1}, true, fill});
    slider.setMinValue(0);
    slider.setMaxValue(255);
    slider.setWholeNumbers(true);
    return slider;
}

// Builds the round pencil button and the panel it opens, with a preview and three channel sliders.
// `bottom` must already hold both arrow buttons, since SeleccionColorTrazoABC is given them from
// there.
void addColourChoice(Scene& scene, SceneObject& side, SceneObject& bottom) {
    kit::ButtonParts button =
        addButton(scene, side, "ButtonColorTrazo", {-130, 110}, {104, 104}, "formas/circulo.svg");
    button.face.getComponent<Image>()->setColor(kit::colors::sun);
    // Centred on the button's face: a margin of 0.18 on each side leaves 0.64 for the pencil.
    SceneObject& pencil = kit::area(scene, button.face, "Lapiz", {0.18f, 0.18f, 0.64f, 0.64f});
    kit::picture(pencil, "botones/lapiz.svg").setRaycastTarget(false);

    // The panel spans -630 to -230 from the right edge and the button -182 to -78, so the open
    // panel leaves its button free to be pressed again.
    SceneObject& panel = kit::box(scene, side, "PantallaSeleccionColor", {-430, 60}, {400, 230});
    kit::card(panel);
    SceneObject& preview = kit::box(scene, panel, "ImagenColorElegido", {-130, 0}, {90, 90});
    Image& chosen = kit::picture(preview, "formas/circulo.svg");
    // The component sits on `side`, not on the panel, so it stays active while the panel is
    // hidden.
    auto& colour = side.addComponent<SeleccionColorTrazoABC>();
    colour.pantallaSeleccionColor = panel;
    colour.sliderColorRojo = colourSlider(scene, panel, "SliderRojo", 60, {0.92f, 0.22f, 0.20f, 1});
    colour.sliderColorVerde = colourSlider(scene, panel, "SliderVerde", 0, {0.25f, 0.75f, 0.30f, 1});
    colour.sliderColorAzul = colourSlider(scene, panel, "SliderAzul", -60, {0.20f, 0.45f, 0.95f, 1});
    colour.imgaenColorElegido = chosen;
    colour.claveGuardaColorTrazo = AbecedarioScene::colourKey;
    colour.botonCambiaLetraNumeroDer = bottom.find("ButtonDerecha");
    colour.botonCambiaLetraNumeroIzq = bottom.find("ButtonIzquierda");
    Ref<SeleccionColorTrazoABC> bound(colour);
    // Every channel calls the same method, and only now, after colourSlider has set the ranges, so
    // set-up causes no colour change.
    for (const Ref<Slider>& slider :
         {colour.sliderColorRojo, colour.sliderColorVerde, colour.sliderColorAzul})
        slider->onValueChanged().add(bound, &SeleccionColorTrazoABC::CambiandoColor);
    button.button.addListener(bound, &SeleccionColorTrazoABC::MuestraPantallasSeleccionColorTrazo);
    panel.setActive(false);
}

// Covers the whole canvas with a shade and a card that reads "Has trazado el", the percentage, "de
// la letra". The screen starts hidden; the checker gets the screen and the percentage label, and
// the close button only hides the screen again.
SceneObject& addCompletion(Scene& scene, SceneObject& canvas, DrawPathChecker& checker) {
    SceneObject& screen = kit::area(scene, canvas, "PantallaCompletado", {0, 0, 1, 1});
    kit::panel(screen, kit::colors::shade);
    SceneObject& card = kit::box(scene, screen, "Tarjeta", {0, 0}, {700, 440});
    kit::card(card);
    PericoFigure::build(scene, card, "PericoFelicita", {-200, 0}, 240);
    SceneObject& before = kit::box(scene, card, "Has", {90, 130}, {400, 60});
    kit::label(scene, before, "Has trazado el", 38);
    SceneObject& number = kit::box(scene, card, "TextoPorcentaje", {90, 45}, {400, 120});
    // Left empty here: the checker holds this label as textPercentageDraw.
    Text& percent = kit::label(scene, number, "", 110, {0.95f, 0.45f, 0.15f, 1});
    SceneObject& after = kit::box(scene, card, "DeLaLetra", {90, -40}, {400, 60});
    kit::label(scene, after, "de la letra", 38);
    kit::ButtonParts close = addButton(scene, card, "ButtonCerrar", {90, -112}, {230, 76},
                                       "botones/boton.svg", "¡Seguir!", kit::colors::sun);
    // The listener outlives this function, so it captures a Ref by value and tests it before use
    // instead of keeping the local reference.
    Ref<SceneObject> shown(screen);
    close.button.addListener([shown] {
        if (shown) shown->setActive(false);
    });
    checker.screenCompleteDraw = screen;
    checker.textPercentageDraw = percent;
    screen.setActive(false);
    return screen;
}

// Adds the score bar and the result button. The bar has no handle, which makes SliderWidget refuse
// input on it: the child sees the score but cannot drag it.
void addScore(Scene& scene, SceneObject& side, DrawPathChecker& checker) {
    SceneObject& star = kit::box(scene, side, "Estrella", {-222, 0}, {56, 56});
    kit::picture(star, "premios/estrella.svg").setRaycastTarget(false);
    Slider& bar = SliderWidget::build(scene, side, "SliderPorcentaje", {-120, 0}, {170, 34},
                                      {kit::colors::sun, {1, 1, 1, 0.6f}, false});
    checker.sliderPercentDrawText = bar;
    kit::ButtonParts done = addButton(scene, side, "ButtonResultado", {-130, -95}, {200, 84},
                                      "botones/boton.svg", "¡Listo!", kit::colors::sun);
    // Registered before the voice's listener on the same button. Keep this order: the voice
    // comments on the checker's result, so the check has to come first.
    done.button.addListener(Ref<DrawPathChecker>(checker), &DrawPathChecker::CheckCompleteDraw);
    // On an object of its own: the button's player makes its click.
    SceneObject& speaker = kit::area(scene, done.object, "VozResultado", {0, 0, 1, 1});
    speaker.addComponent<AudioPlayer>();
    auto& voice = speaker.addComponent<VozDelResultado>();
    voice.drawVerifier = checker;
    auto otherSound = [](const std::string& name) {
        return Sounds::voice(VozIncorporada(VocesDelCurso::carpetaOtrosSonidos, name));
    };
    // Two different recordings, one for a letter traced whole and one that asks for a trace first;
    // VozDelResultado makes the choice between them.
    voice.vozFelicita = otherSound(OtrosSonidos::letraEntera);
    voice.vozSinTrazo = otherSound(OtrosSonidos::primeroTraza);
    done.button.addListener(Ref<VozDelResultado>(voice), &VozDelResultado::ComentaResultado);
}

} // namespace

// The scene is built when the loader runs this function, not now. The course is captured by
// reference, so it must outlive the loader's entry.
void AbecedarioScene::addTo(SceneLoader& loader, const BibliotecaDeContenido& course) {
    loader.add(name, [&course](Scene& scene) { build(scene, course); });
}

// Runs the builders in the order they depend on each other: the frame gives camera and canvas, the
// world needs the camera, the carousel needs the world, and the side controls need the carousel's
// buttons.
void AbecedarioScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    SceneFrame::Parts frame = SceneFrame::build(scene, course, "CanvasAbecedario");
    World world = addWorld(scene, course, *frame.camera.getComponent<Camera>());
    CambiaLetrasABC& carousel = addCarousel(scene, frame.canvas, course, world);
    SceneObject& side = edge(scene, frame.canvas, "Derecha", {1, 0, 0, 1});
    // "Abajo" is made by addCarousel, and the result of find is dereferenced at once, so this call
    // must stay after it and the two names must match.
    addColourChoice(scene, side, *frame.canvas.find("Abajo"));
    addScore(scene, side, world.checker);
    SceneObject& left = edge(scene, frame.canvas, "Izquierda", {0, 0, 0, 1});
    // Set after addCarousel returns, because the parrot belongs to the left edge, which is only
    // created here.
    carousel.perico = PericoFigure::build(scene, left, "Perico", {130, -60}, 240);
    NavigationButton::back(scene, frame.canvas);
    // Last, so that the completion screen follows the other children built on the canvas.
    addCompletion(scene, frame.canvas, world.checker);
}
