/*
 * Builds the object tree of the loading screen and hands its parts to the behaviour that runs it.
 * The root holds the soundtrack and the behaviours; under it a full-size box carries the message,
 * its picture and a small parrot. Movement is split over nested objects, each with its own
 * controller: the box slides, the cover inside it bobs, and the parrot in the cover moves its
 * beak. Overlay::add makes the parts first, since the behaviour takes references to them, and
 * fills the word lists from the course last.
 */
#include "Scenes/Common/Overlay.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/PericoFigure.h"
#include "Scenes/Common/Sounds.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Otros/AdaptaContenidoCanvasAresolucionDePantalla.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "Scripts/Padres/VigiaDelTiempoDeJuego.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/RectTransform.h"
#include "platform/render/Picture.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"

#include <array>

using namespace perico;

namespace {

constexpr float offScreen = kit::aboveTheScreen; // the box waits there
// The card and the parrot below it, as tall as a 20:9 screen keeps, shrunk on shorter ones.
constexpr Vec2 messageRoom{1280, 580};
// The cover is 140 high, so at its lowest it reaches -215 - 70 = -285, inside the room's lower
// edge of -290. At its highest its top is -195 + 70 = -125, just under the card, which ends at 80
// - 200 = -120. A change to the card's place or height has to keep both gaps.
constexpr float coverLow = -215, coverHigh = -195; // the parrot's bob

// The message box drops in from above while "mostrarMensaje" is on and rises away after.
void addSlide(AnimationController& controller) {
    AnimationClip in;
    in.tween("", AnimationTrack::Property::Position, Vec2{0, offScreen}, Vec2{0, 0}, 0, 0.45f);
    AnimationClip out;
    out.tween("", AnimationTrack::Property::Position, Vec2{0, 0}, Vec2{0, offScreen}, 0, 0.45f);
    AnimationLayer& layer = controller.addLayer();
    layer.addState("Entra", std::move(in)).when("mostrarMensaje");
    // This state has no condition: it is the one left to play when the flag is off.
    layer.addState("Sale", std::move(out));
}

// While covering, a little parrot bobs under the message.
SceneObject& addCoverAnimation(Scene& scene, SceneObject& box) {
    SceneObject& cover = kit::box(scene, box, "AnimacionCargaEscena", {0, coverLow}, {120, 140});
    SceneObject& bird = PericoFigure::build(scene, cover, "PericoCargando", {0, 0}, 130);
    // The beak belongs to the bird's own controller, so this flag is set once here and does not
    // depend on the bob below.
    PericoFigure::controller(bird).setBool("AnimSpeak", true);
    AnimationClip bob(AnimationClip::Wrap::Loop);
    // Clip positions are absolute, not offsets: the bob has to start and end at coverLow, where
    // the box was placed, or the loop would jump.
    bob.tween("", AnimationTrack::Property::Position, Vec2{0, coverLow}, Vec2{0, coverHigh}, 0, 0.35f)
        .tween("", AnimationTrack::Property::Position, Vec2{0, coverHigh}, Vec2{0, coverLow}, 0.35f, 0.35f);
    AnimationController& controller = cover.addComponent<AnimationController>();
    controller.addLayer().addState("Salta", std::move(bob));
    // The bob waits until the controller is enabled; until then the cover rests at coverLow.
    controller.setEnabled(false);
    return cover;
}

// Points at the three lists of one planet inside the overlay behaviour, so that one loop can fill
// all the planets.
struct PlanetFields {
    std::vector<PicturePtr>* pictures;
    std::vector<std::string>* words;
    std::vector<std::string>* syllables;
};

// Pairs the course's planets with the lists by position alone: planets[0] goes to the Neptuno
// lists and planets[7] to the Mercurio ones. The order of the table therefore has to follow the
// order of course.planetas().
void fillPlanets(mensajesParaMostrarAlCargarEscena& overlay, const BibliotecaDeContenido& course) {
    std::array<PlanetFields, 8> fields = {{
        {&overlay.dibujosPalabrasNeptuno, &overlay.palabrasNeptuno, &overlay.silabasNeptuno},
        {&overlay.dibujosPalabrasUrano, &overlay.palabrasUrano, &overlay.silabasUrano},
        {&overlay.dibujosPalabrasSaturno, &overlay.palabrasSaturno, &overlay.silabasSaturno},
        {&overlay.dibujosPalabrasJupiter, &overlay.palabrasJupiter, &overlay.silabasJupiter},
        {&overlay.dibujosPalabrasMarte, &overlay.palabrasMarte, &overlay.silabasMarte},
        {&overlay.dibujosPalabrasTierra, &overlay.palabrasTierra, &overlay.silabasTierra},
        {&overlay.dibujosPalabrasVenus, &overlay.palabrasVenus, &overlay.silabasVenus},
        {&overlay.dibujosPalabrasMercurio, &overlay.palabrasMercurio, &overlay.silabasMercurio},
    }};
    const auto& planets = course.planetas();
    // Stops at the shorter of the two: with five planets the last three sets of lists stay as they
    // were, and a ninth planet would be left out.
    for (std::size_t i = 0; i < fields.size() && i < planets.size(); ++i) {
        for (const PalabraIlustrada& word : planets[i].palabrasIlustradas()) {
            // Picture and word are pushed together, so the same index in both lists means the same
            // word. They are appended, while the syllables below replace what was there; a second
            // fill would double the words but not the syllables.
            fields[i].pictures->push_back(Picture::asset(word.dibujo()));
            fields[i].words->push_back(word.palabra());
        }
        *fields[i].syllables = planets[i].silabas();
    }
}

} // namespace

SceneObject& Overlay::add(Scene& scene, const BibliotecaDeContenido& course) {
    SceneObject& root = kit::canvas(scene, "mensajesParaMostrarAlCargarEscena", 100);
    // On the root rather than in the box, which starts inactive and would take the player with it.
    AudioPlayer& soundtrack = kit::sound(root, "musica", 0.35f);
    soundtrack.setLoop(true);
    soundtrack.setPlayOnStart(true);

    SceneObject& box = kit::area(scene, root, "ContenedorMensaje", {0, 0, 1, 1});
    box.rect().setAnchoredPosition({0, offScreen});
    kit::panel(box, kit::colors::paper);
    // Built with the start-up scene, before the fit is known: the box takes it as it shows.
    box.addComponent<AdaptaContenidoCanvasAresolucionDePantalla>();
    addSlide(box.addComponent<AnimationController>());
    // Hidden as well as off screen until a message is due.
    box.setActive(false);

    SceneObject& message = kit::fitted(scene, box, "Mensaje", messageRoom);
    SceneObject& card = kit::box(scene, message, "Tarjeta", {0, 80}, {760, 400});
    kit::card(card).setRaycastTarget(false);
    // Clear of the card's rounded top edge.
    SceneObject& pictureObject = kit::box(scene, card, "ImagenPalabra", {0, 90}, {150, 150});
    Image& wordPicture = kit::picture(pictureObject, "icono.svg");
    // The text box spans -135 to 15 on the card and the picture above it 15 to 165: they meet
    // without overlapping.
    SceneObject& textObject = kit::box(scene, card, "TextoMensaje", {0, -60}, {700, 150});
    Text& text = textObject.addComponent<Text>();
    text.setFontSize(52);
    text.setStyle(Text::Style::Bold);
    text.setColor(kit::colors::ink);
    SceneObject& cover = addCoverAnimation(scene, message);

    auto& overlay = root.addComponent<mensajesParaMostrarAlCargarEscena>();
    root.addComponent<VigiaDelTiempoDeJuego>();
    overlay.contenedorMensajeAusuario = box;
    // Both fields get the same object: what is shown as the cover is also what carries the bob's
    // controller.
    overlay.contenedorAnimLoadScene = cover;
    overlay.objetoAnimadocargarScena = cover;
    overlay.textoMensajeAlUsuario = text;
    overlay.contenedorImagenPalabraDeLeccion = wordPicture;
    overlay.iconoApp = Picture::asset("icono.svg");
    fillPlanets(overlay, course);
    return root;
}
