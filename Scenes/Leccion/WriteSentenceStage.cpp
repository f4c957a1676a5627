/*
 * Builds one of the two sentence stages and wires its scripts together. The parrot is the hub: it
 * comes first, takes the sentence's voices, texts and word ends, and is then handed the label of
 * the finished sentence and the next button. The eraser and the tiles refer back to it, and each
 * tile takes its answer lists from the parrot's, so those have to be filled before a tile is made.
 * The box, help, finished sentence, eraser and tiles hang from a board that can shrink; the parrot
 * and the next button hang from the stage itself and keep their size.
 */
#include "Scenes/Leccion/WriteSentenceStage.h"

#include "Scenes/Common/FittedBoard.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/ParrotPrompt.h"
#include "Scenes/Common/RoundedPanel.h"
#include "Scenes/Common/Sounds.h"
#include "Scenes/Leccion/Instruction.h"
#include "Scenes/Leccion/LessonLayout.h"
#include "Scenes/Leccion/SyllableCard.h"
#include "Scenes/Leccion/WriteLayout.h"
#include "Scenes/Leccion/WriteNextButton.h"
#include "Scripts/Ajustes/cambiaMayusculasMinusculas.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/BorradorAyudaOracionCorrectaScript.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/MoveCamFromFormarPalabraAFormarOracion.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/PericoDiceOracionHaEscribir.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/TocaSilabasParaFormarOracion.h"
#include "Scripts/Contenido/Leccion.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "Scripts/Padres/LetraDeLeccion.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/RectTransform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/text/TextFit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <numeric>
#include <vector>

using namespace perico;
using Borrador = BorradorAyudaOracionCorrectaScript;

namespace {

// Size of the help panel. Its text takes only the lower half, so 50 of these 100 units carry the
// sentence and the rest stays behind the box.
constexpr float helpHeight = 100;
constexpr float helpWidth = 740;

// Names count from one while the loops count from zero: index 0 is passed as 1 and gives
// "SilabaOracion (1)".
std::string indexed(const char* name, std::size_t oneBased) {
    return std::string(name) + " (" + std::to_string(oneBased) + ")";
}

// The size is a parameter because the long sentence box and the square tiles both use this.
void addTrigger(SceneObject& object, Vec2 size) {
    auto& area = object.addComponent<BoxCollider2D>();
    area.setSize(size);
    area.setTrigger(true);
}

// The parrot takes the touch; the speaker in the bubble by its head shows that it
// can, and greys while it cannot.
PericoDiceOracionHaEscribir& addParrot(Scene& scene, SceneObject& stage, SceneObject& figure,
                                       std::size_t sentence) {
    // Keeps the proportion of 200 wide to 240 high. The product has to come before the division:
    // 200 / 240 on its own is an integer division and gives 0.
    const Vec2 parrotSize{lessonLayout::parrotHeight * 200 / 240, lessonLayout::parrotHeight};
    SceneObject& touch = kit::box(scene, stage, sentence == 0 ? "PericoDictaUno" : "PericoDictaDos",
                                  lessonLayout::parrot, parrotSize);
    // The figure is drawn elsewhere, so this panel is clear and only gives the touch area
    // something that can be hit.
    kit::panel(touch, Color::clear());
    // Beside the head, not above it: a short screen keeps it whole.
    SceneObject& bubble = kit::box(scene, touch, "BurbujaEscribe", writeLayout::speakerFromParrot,
                                   {writeLayout::speakerSize, writeLayout::speakerSize});
    // The bubble and its icon let touches through, so that the button on the parent area gets
    // them.
    kit::picture(bubble, "formas/circulo.svg").setRaycastTarget(false);
    SceneObject& icon = kit::area(scene, bubble, "Icono", {0.1f, 0.1f, 0.8f, 0.8f});
    Image& speaker = kit::picture(icon, "botones/escuchar.svg");
    speaker.setRaycastTarget(false);
    Button& button = touch.addComponent<Button>();
    // The button shows its state on the speaker, since a tint on the clear panel would not be
    // seen.
    button.targetGraphic() = speaker;

    // Two players on two objects, as the syllables are dictated with an overlap between them. The
    // parrot's fields are given the objects that carry the players, not the players themselves.
    SceneObject& a = kit::area(scene, touch, "ReproductorA", {0, 0, 1, 1});
    a.addComponent<AudioPlayer>();
    SceneObject& b = kit::area(scene, touch, "ReproductorB", {0, 0, 1, 1});
    b.addComponent<AudioPlayer>();
    auto& parrot = touch.addComponent<PericoDiceOracionHaEscribir>();
    parrot.animsPerico = figure;
    parrot.reproductoSilabaActual_Siguiente = a;
    parrot.reproductoSilabaSiguiente_Actual = b;
    // Sentences are counted from zero here, so index 1 is the second one.
    parrot.esOracion2 = sentence == 1;
    parrot.escribe =
        Sounds::voice(VozIncorporada(VocesDelCurso::carpetaOtrosSonidos, VocesDelCurso::escribe));
    button.addListener(Ref<PericoDiceOracionHaEscribir>(parrot),
                       &PericoDiceOracionHaEscribir::TocaPericoPreguntaOracion);
    ParrotPrompt::add(scene, touch, bubble);
    return parrot;
}

// Fills lists that run in parallel: entry i of the voices, the overlaps, the texts and the volumes
// all belong to syllable i, so a sentence of five syllables leaves five entries in each. The loop
// appends, so it must run once per parrot; a second call would double the first three lists. It
// also has to run before addTiles, which reads the texts and the word ends from the parrot.
void dictation(PericoDiceOracionHaEscribir& parrot, const OracionConSilabas& sentence) {
    for (const SilabaConVoz& syllable : sentence.silabas()) {
        parrot.audioSilabaOpalabraOracion.push_back(
            Sounds::voice(VozIncorporada(VocesDelCurso::carpetaSilabas, syllable.voz())));
        parrot.timeCombinacionEntreSilabas.push_back(writeLayout::syllableOverlap);
        parrot.ordenSilabasCorrectasOracion.push_back(syllable.texto());
    }
    // One full volume for each syllable, to keep this list as long as the others.
    parrot.volumenDeCadaSilaba.assign(sentence.silabas().size(), 1);
    parrot.spaceInPalabrasCorrectas = sentence.finesDePalabra();
}

// Hidden behind the box at rest; the eraser slides it out below the box.
SceneObject& addHelp(Scene& scene, SceneObject& stage, const OracionConSilabas& sentence) {
    // The holder sits lower than the box by ayudaOculta and the help sits higher than the holder
    // by the same amount. The two offsets cancel, so at rest the help lies exactly at the box's
    // position. Change one and the other must follow.
    SceneObject& holder =
        kit::box(scene, stage, "AyudaOracion", writeLayout::sentenceBox - Vec2{0, Borrador::ayudaOculta},
                 {helpWidth, helpHeight});
    SceneObject& help =
        kit::box(scene, holder, "ContenedorAyuda", {0, Borrador::ayudaOculta}, {helpWidth, helpHeight});
    kit::panel(help, kit::colors::ink); // the eraser gives it its colour
    // The part that shows below the box.
    SceneObject& line = kit::area(scene, help, "TextoAyuda", {0, 0, 1, 0.5f});
    // The label is inside the lower half of the panel, the only part that comes into view.
    SceneObject& text = kit::label(scene, line, sentence.texto(), 36, kit::colors::paper).sceneObject();
    text.addComponent<cambiaMayusculasMinusculas>();
    text.addComponent<LetraDeLeccion>();
    return help;
}

// The names come from the tile script's own constants, so that the box and the script cannot
// disagree about them.
SceneObject& addBox(Scene& scene, SceneObject& stage, std::size_t sentence, const std::string& text) {
    SceneObject& box = kit::box(scene, stage,
                                std::string(sentence == 0 ? TocaSilabasParaFormarOracion::cajaOracionUno
                                                          : TocaSilabasParaFormarOracion::cajaOracionDos),
                                writeLayout::sentenceBox, writeLayout::sentenceBoxSize);
    RoundedPanel::fill(scene, box, 36, kit::colors::paper);
    // The label starts empty, but its size is worked out for the whole sentence in the box's width
    // less 40, a margin of 20 on each side. The text can therefore grow syllable by syllable
    // without changing size. The full sentence goes into textoCompleto, because the label itself
    // cannot tell it yet.
    kit::label(scene, box, "", perico::TextFit::oneLine(text, writeLayout::sentenceBoxSize.x - 40, 56),
               kit::colors::ink)
        .sceneObject()
        .addComponent<LetraDeLeccion>()
        .textoCompleto = text;
    addTrigger(box, writeLayout::sentenceBoxSize);
    return box;
}

// The text is left unset and only its size is prepared, from the full sentence, so that it fits on
// one line when it is written. The parrot gets this label and the eraser gets its object.
Text& addWrittenSentence(Scene& scene, SceneObject& stage, const std::string& sentence) {
    SceneObject& line = kit::box(scene, stage, "TextoOracionTerminada",
                                 {writeLayout::sentenceBox.x, writeLayout::writtenSentenceY},
                                 {writeLayout::sentenceBoxSize.x, 56});
    Text& text = line.addComponent<Text>();
    text.setFontSize(perico::TextFit::oneLine(sentence, writeLayout::sentenceBoxSize.x, 46));
    text.setColor(kit::colors::sun);
    text.setStyle(Text::Style::Bold);
    return text;
}

// Needs the help, the parrot and the finished sentence to exist already, since it keeps hold of
// all three. A touch on the button goes straight to the script.
Borrador& addEraser(Scene& scene, SceneObject& stage, SceneObject& help, PericoDiceOracionHaEscribir& parrot,
                    Text& written) {
    kit::ButtonParts parts =
        kit::button(scene, stage, "BotonBorrador", writeLayout::eraser,
                    {writeLayout::eraserSize, writeLayout::eraserSize}, "botones/borrador.svg");
    NavigationButton::pressable(parts);
    auto& eraser = parts.object.addComponent<Borrador>();
    eraser.contenedorAyuda = help;
    eraser.perico = parrot.sceneObject();
    eraser.oracionTerminada = written.sceneObject();
    parts.button.addListener(Ref<Borrador>(eraser), &Borrador::TocaBorradorMuestraAyudaOracion);
    return eraser;
}

// Places of two rows, the upper one filled first; the tiles take them in a random order.
std::vector<Vec2> shuffledPlaces(Random& random, std::size_t count) {
    // With an odd count the extra tile goes to the upper row: five syllables give three above and
    // two below. A single syllable leaves the lower row empty, and none gives an empty list.
    const std::size_t upper = (count + 1) / 2;
    std::vector<Vec2> places;
    for (std::size_t i = 0; i < count; ++i) {
        const bool top = i < upper;
        const std::size_t inRow = top ? upper : count - upper;
        // Columns are centred on zero: three in a row stand at -1, 0 and 1, and two at -0.5 and
        // 0.5. The unsigned inRow - 1 cannot wrap, because a row that is being filled has at least
        // one place.
        const float column = static_cast<float>(top ? i : i - upper) - static_cast<float>(inRow - 1) / 2;
        places.push_back({writeLayout::sentenceTilesCentreX + column * writeLayout::sentenceTileSpacing,
                          top ? writeLayout::sentenceRowA : writeLayout::sentenceRowB});
    }
    // A shuffle from the back: each step swaps the last open place with one at or before it. It
    // relies on range leaving out its upper bound; with i equal to the size, an included bound
    // would index past the end. It stops at 2, as a lone place can only swap with itself.
    for (std::size_t i = places.size(); i > 1; --i)
        std::swap(places[i - 1], places[static_cast<std::size_t>(random.range(0, static_cast<int>(i)))]);
    return places;
}

// Works in two passes. The first makes the tiles in the sentence's order, so built[i] is the tile
// of syllable i even though its place on screen is random. The second links the pairs, which needs
// both tiles of a pair to exist.
std::vector<TocaSilabasParaFormarOracion*> addTiles(Scene& scene, SceneObject& stage,
                                                    const OracionConSilabas& sentence,
                                                    PericoDiceOracionHaEscribir& parrot) {
    SceneObject& tiles = kit::area(scene, stage, "SilabasOracion", {0, 0, 1, 1});
    const auto& syllables = sentence.silabas();
    const std::vector<Vec2> places = shuffledPlaces(scene.engine().platform().random(), syllables.size());
    std::vector<TocaSilabasParaFormarOracion*> built;
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        // The number in the name follows the sentence and not the shuffled place, so names give
        // the right order.
        SceneObject& tile = SyllableCard::build(scene, tiles, indexed("SilabaOracion", i + 1), places[i],
                                                writeLayout::sentenceCard, "formas/tarjeta.svg");
        SyllableCard::write(scene, tile, syllables[i].texto(), writeLayout::sentenceCard);
        tile.addComponent<AudioPlayer>().setClip(
            Sounds::voice(VozIncorporada(VocesDelCurso::carpetaSilabas, syllables[i].voz())));
        addTrigger(tile, {writeLayout::sentenceCard, writeLayout::sentenceCard});
        // Locked until the parrot has dictated.
        tile.addComponent<Button>().setInteractable(false);
        auto& behaviour = tile.addComponent<TocaSilabasParaFormarOracion>();
        behaviour.perico = parrot.sceneObject();
        // Taken from the parrot as it is now, so the dictation lists must be complete before this
        // point.
        behaviour.OrdenSilabasCorrectas = parrot.ordenSilabasCorrectasOracion;
        behaviour.espacioEntrePalabrasCorrectasOracion = parrot.spaceInPalabrasCorrectas;
        built.push_back(&behaviour);
    }
    // The pair gives positions in the sentence. For positions 1 and 4, tile 1 gets tile 4 as its
    // partner and tile 4 gets tile 1, while both receive the same cambiaTras and primero. A
    // position outside the sentence makes at() throw.
    for (const ParejaErre& pair : sentence.parejasErre()) {
        TocaSilabasParaFormarOracion& first = *built.at(pair.primera());
        TocaSilabasParaFormarOracion& second = *built.at(pair.segunda());
        for (auto [tile, partner] : {std::pair{&first, &second}, std::pair{&second, &first}}) {
            tile->ereYerreIgualEnTexto = partner->sceneObject();
            tile->numeroElementoEspacioEntrepalabras = pair.cambiaTras();
            tile->silabaAusarprimeroEreOerre = pair.primero();
        }
    }
    return built;
}

} // namespace

WriteSentenceStage::Parts WriteSentenceStage::build(Scene& scene, SceneObject& group, const Leccion& lesson,
                                                    std::size_t sentence, SceneObject& parrotFigure) {
    // at() throws if the lesson has no sentence with this index, before anything has been added to
    // the scene.
    const OracionConSilabas& content = lesson.oraciones().at(sentence);
    SceneObject& stage =
        kit::area(scene, group, sentence == 0 ? "FormarOracionUno" : "FormarOracionDos", {0, 0, 1, 1});
    // The stage waits for the parrot to be touched; the instruction for its line to be.
    InstruccionHablada& instruction = Instruction::spoken(
        scene, Instruction::atTop(scene, stage, "InstruccionEscribirOracion", OtrosSonidos::escribeLoQueDice),
        OtrosSonidos::escribeLoQueDice, parrotFigure, false);
    PericoDiceOracionHaEscribir& parrot = addParrot(scene, stage, parrotFigure, sentence);
    // Linked only now because the instruction is built before the parrot exists.
    Instruction::waitsFor(instruction, parrot);
    dictation(parrot, content);

    // Under the instruction: on short screens the box, the eraser and the tiles shrink
    // together and move down below it.
    SceneObject& board = FittedBoard::layer(scene, stage, "TableroOracion", writeLayout::sentenceBoard,
                                            writeLayout::wordsBoardTop);
    // The help is created before the box on the same board, which is what puts it behind. Swapping
    // these calls would bring it in front.
    SceneObject& help = addHelp(scene, board, content);
    addBox(scene, board, sentence, content.texto());
    Text& written = addWrittenSentence(scene, board, content.texto());
    // The label handed to the parrot is the one whose object the eraser holds, so both act on the
    // same line of text.
    parrot.textoOracionTerminada = written;
    addEraser(scene, board, help, parrot, written);
    MoveCamFromFormarPalabraAFormarOracion& next = WriteNextButton::build(
        scene, stage, sentence == 0 ? "BotonSiguienteOracion" : "BotonTerminaEscribir");
    // In the corner, clear of the tiles on every screen, as the words stage's.
    RectTransform& corner = next.sceneObject().rect();
    // Both anchors are the bottom right corner, so the position set next is an offset from that
    // corner whatever the screen's width.
    corner.setAnchors({1, 0}, {1, 0});
    corner.setAnchoredPosition(writeLayout::wordsNextFromCorner);
    next.esBotonActivaPantallaTerminaPrueba = sentence == 1;
    parrot.BotonActivaSiguientePrueba = next.sceneObject();
    // Comes last, after dictation has filled the parrot's lists, and so that the tiles lie above
    // the box and the help.
    addTiles(scene, board, content, parrot);

    // Only the height differs from the resting place: the stage is parked at the height shared
    // with the script that moves between stages.
    stage.rect().setAnchoredPosition({0, MoveCamFromFormarPalabraAFormarOracion::alturaDeEspera});
    stage.setActive(false);
    return {stage, parrot, next};
}
