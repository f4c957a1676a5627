/*
 * Builds the screen where a child is picked: a title, the parrot and one card for each child in
 * the family's list. The chooser component is added to the board before the cards, because each
 * card's button holds a reference to it and calls Elige with the child's number. Each finished
 * card is then appended to the chooser's list, in the order of the children, with its two animal
 * pictures and its voice.
 */
#include "Scenes/Inicio/QuienJuegaScene.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/PericoFigure.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scenes/Common/Sounds.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "Scripts/Familia/EligeQuienJuega.h"
#include "Scripts/Otros/PressButtonEffect.h"
#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>

using namespace perico;

namespace {

constexpr Vec2 cardSize{200, 230};
constexpr Vec2 spacing{230, 250};

AudioPlayer& voice(SceneObject& object, std::string_view line) {
    AudioPlayer& player = object.addComponent<AudioPlayer>();
    // The line's own text picks the recording, so the title and its voice can both come from
    // Familia::pregunta.
    player.setClip(Sounds::voice(VozIncorporada(VocesDelCurso::carpetaOtrosSonidos, std::string(line))));
    return player;
}

// Where card `i` of `count` stands: one row of up to three, else two rows of three.
Vec2 place(std::size_t i, std::size_t count) {
    // count must be at least 1, as columns divides below; the loop in build never gets here with
    // an empty list. There are places for up to six cards.
    const std::size_t columns = count <= 3 ? count : 3;
    const std::size_t row = i / columns, column = i % columns;
    // A row that isn't the last is full; the last holds what remains. With 5 cards, i = 4 gives
    // row 1, column 1 and inRow = 5 - 3 = 2.
    const std::size_t inRow = row + 1 < (count + columns - 1) / columns ? columns : count - row * columns;
    // Each row is centred on x = 90, like the title, leaving the left side to the parrot. In that
    // example x = 90 + 230 * (1 - 0.5) = 205, and its neighbour stands at -25.
    const float x = 90 + spacing.x * (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2);
    // The two rows are 245 apart, which leaves 15 between cards 230 tall.
    const float y = count <= 3 ? -20.0f : (row == 0 ? 95.0f : -150.0f);
    return {x, y};
}

EligeQuienJuega::Tarjeta card(Scene& scene, SceneObject& parent, const Nino& child, Vec2 at,
                              Ref<EligeQuienJuega> chooser) {
    // child.animal is used as an index without a check, so it must be a valid position in
    // Animales().
    const Familia::Animal& animal = Familia::Animales()[static_cast<std::size_t>(child.animal)];
    SceneObject& object =
        kit::box(scene, parent, "Nino (" + std::to_string(child.numero) + ")", at, cardSize);
    kit::card(object);
    Button& button = object.addComponent<Button>();
    object.addComponent<PressButtonEffect>();
    // Copied because child refers to an element of a vector local to build, gone by the time the
    // button is pressed.
    const int numero = child.numero;
    button.addListener([chooser, numero] {
        if (chooser) chooser->Elige(numero);
    });
    const std::string art = "ninos/" + std::string(animal.archivo);
    // Both pictures share one place and size, so that swapping them looks like the same animal
    // waking or sleeping.
    SceneObject& awake = kit::box(scene, object, "Animal", {0, 22}, {160, 160});
    kit::picture(awake, art + ".svg").setRaycastTarget(false);
    SceneObject& asleep = kit::box(scene, object, "AnimalDormido", {0, 22}, {160, 160});
    kit::picture(asleep, art + "-dormido.svg").setRaycastTarget(false);
    SceneObject& name = kit::box(scene, object, "Nombre", {0, -88}, {200, 48});
    kit::label(scene, name, Familia::NombreDe(child), kit::leastLetters).setRaycastTarget(false);
    return {child, Ref<SceneObject>(awake), Ref<SceneObject>(asleep),
            Ref<AudioPlayer>(voice(object, animal.voz))};
}

} // namespace

void QuienJuegaScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    SceneFrame::Parts frame = SceneFrame::build(scene, course, "CanvasQuienJuega");
    SceneObject& board = kit::fitted(scene, frame.canvas, "TableroQuienJuega");
    SceneObject& title = kit::box(scene, board, "TituloQuienJuega", {90, 245}, {600, 70});
    kit::label(scene, title, std::string(Familia::pregunta), 52, kit::colors::paper).setRaycastTarget(false);
    SceneObject& parrot = PericoFigure::build(scene, board, "Perico", {-470, -20}, 230);

    auto& chooser = board.addComponent<EligeQuienJuega>();
    chooser.perico = parrot;
    chooser.pregunta = voice(title, Familia::pregunta);
    const std::vector<Nino> children = Familia::Ninos();
    for (std::size_t i = 0; i < children.size(); ++i)
        chooser.tarjetas.push_back(
            card(scene, board, children[i], place(i, children.size()), Ref<EligeQuienJuega>(chooser)));
}
