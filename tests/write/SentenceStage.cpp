/*
 * Builds a small working copy of the sentence-writing screen and offers the gestures its tests
 * need. The words are first flattened into two lists of equal length, syllables and word ends, and
 * both are handed to the parrot and to the tiles so that they judge by the same order. Objects are
 * created before whatever refers to them: figure, settings, next button and written text, then the
 * parrot, then the eraser and the tiles. The gestures drag or tap and then let just enough
 * simulated time pass for the voices to finish.
 */
#include "tests/write/SentenceStage.h"

#include "Scripts/Ajustes/cambiaMayusculasMinusculas.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/BorradorAyudaOracionCorrectaScript.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/PericoDiceOracionHaEscribir.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/TocaSilabasParaFormarOracion.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/RectTransform.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/InterfaceBuilder.h"

namespace perico::test {

using Perico = PericoDiceOracionHaEscribir;
using Ficha = TocaSilabasParaFormarOracion;
using Borrador = BorradorAyudaOracionCorrectaScript;

namespace {

// The syllables in order and, aligned with them, the text so far where a word ends.
std::vector<std::string> syllablesOf(const SentenceStage::Words& words, bool ends) {
    // For {{"mi"}, {"ma", "má"}, {"me"}, {"a", "ma"}} the syllables are mi, ma, má, me, a, ma and
    // the word ends are "mi", "", "mi mamá", "mi mamá me", "", "".
    std::vector<std::string> syllables, wordEnds;
    std::string sofar;
    for (std::size_t w = 0; w < words.size(); ++w)
        for (std::size_t j = 0; j < words[w].size(); ++j) {
            sofar += words[w][j];
            syllables.push_back(words[w][j]);
            // The last word gets no entry: nothing follows it, so no space is needed after it.
            const bool endsHere = j + 1 == words[w].size() && w + 1 < words.size();
            wordEnds.push_back(endsHere ? sofar : "");
            if (endsHere) sofar += " ";
        }
    // The same walk fills both lists, so the two calls made by the constructor give lists that
    // match index by index.
    return ends ? wordEnds : syllables;
}

} // namespace

// The scene's builder captures this and reads the lists and flags, which is why they are
// initialised before it. The words are read twice, so they are not moved.
SentenceStage::SentenceStage(Words words, bool secondSentence, bool caseTexts)
    : syllables_(syllablesOf(words, false)), wordEnds_(syllablesOf(words, true)), second_(secondSentence),
      caseTexts_(caseTexts), scene([this](Scene& s, SceneObject& group) { build(s, group); }) {}

void SentenceStage::build(Scene& s, SceneObject& group) {
    figure = s.createInterfaceObject("PericoFigura", &group);
    figure->addComponent<AnimationController>();
    settings = makeImage(s, group, "BotonAjustes", {560, 300}, {80, 80}).sceneObject();
    settings->addComponent<Button>();
    next = makeImage(s, group, "BotonSiguiente", {560, -300}, {80, 80}).sceneObject();
    next->addComponent<Button>();
    next->setActive(false);
    other = WriteScene::target(s, group, "Otro", "", {-500, 0});
    // Starts at the eraser's own hidden height, from which the help slides down.
    help = makeImage(s, group, "ContenedorAyuda", {0, Borrador::ayudaOculta}, {600, 100}).sceneObject();
    // The name and the parrot's esOracion2 below both follow second_, so they agree on which
    // sentence this is.
    box = WriteScene::target(
        s, group, second_ ? "ImageContenedorOracionAformarDos" : "ImageContenedorOracionAformarUno", "",
        {0, 200}, {700, 100});
    written = s.createInterfaceObject("TextoOracionTerminada", &group);
    written->addComponent<Text>();

    parrotButton = makeImage(s, group, "Perico", {-500, 200}, {100, 100}).sceneObject();
    parrotButton->addComponent<Button>();
    playerA = s.createInterfaceObject("A", parrotButton.get());
    playerA->addComponent<AudioPlayer>();
    playerB = s.createInterfaceObject("B", parrotButton.get());
    playerB->addComponent<AudioPlayer>();
    auto& parrot = parrotButton->addComponent<Perico>();
    parrot.animsPerico = figure;
    parrot.escribe = clip("escribe", escribeSeconds);
    parrot.reproductoSilabaActual_Siguiente = playerA;
    parrot.reproductoSilabaSiguiente_Actual = playerB;
    parrot.textoOracionTerminada = *written->getComponent<Text>();
    parrot.ordenSilabasCorrectasOracion = syllables_;
    parrot.spaceInPalabrasCorrectas = wordEnds_;
    parrot.esOracion2 = second_;
    parrot.botonAjustesPlanet = settings;
    parrot.BotonActivaSiguientePrueba = next;
    // One clip and one overlap per syllable keep these lists aligned with
    // ordenSilabasCorrectasOracion; the volumes below get the same length.
    for (const std::string& syllable : syllables_) {
        parrot.audioSilabaOpalabraOracion.push_back(clip(syllable, syllableSeconds));
        parrot.timeCombinacionEntreSilabas.push_back(overlap);
    }
    parrot.volumenDeCadaSilaba.assign(syllables_.size(), 1);
    parrotButton->getComponent<Button>()->addListener(Ref<Perico>(parrot),
                                                      &Perico::TocaPericoPreguntaOracion);

    eraserButton = makeImage(s, group, "BotonBorrador", {560, 0}, {80, 80}).sceneObject();
    eraserButton->addComponent<Button>();
    auto& eraser = eraserButton->addComponent<Borrador>();
    eraser.contenedorAyuda = help;
    eraser.perico = parrotButton;
    eraser.oracionTerminada = written;
    eraserButton->getComponent<Button>()->addListener(Ref<Borrador>(eraser),
                                                      &Borrador::TocaBorradorMuestraAyudaOracion);

    // Half the row's width to the left: six syllables start at -55 x 5 = -275 and, 110 apart, end
    // at 275.
    const float first = -55.0f * static_cast<float>(syllables_.size() - 1);
    for (std::size_t k = 0; k < syllables_.size(); ++k) {
        // Names count from 1, while tiles and syllables_ count from 0.
        SceneObject& tile = WriteScene::tile(s, group, "SilabaOracion (" + std::to_string(k + 1) + ")",
                                             syllables_[k], {first + 110.0f * static_cast<float>(k), -150},
                                             clip(syllables_[k], syllableSeconds));
        // The component goes on the object that holds the text, not on the tile itself.
        if (caseTexts_)
            tile.getComponentInChildren<Text>(true)->sceneObject().addComponent<cambiaMayusculasMinusculas>();
        auto& behaviour = tile.addComponent<Ficha>();
        behaviour.perico = parrotButton;
        behaviour.OrdenSilabasCorrectas = syllables_;
        behaviour.espacioEntrePalabrasCorrectasOracion = wordEnds_;
        tiles.emplace_back(tile);
    }
}

void SentenceStage::dictate() {
    scene.tap(*parrotButton);
    // Six syllables give 0.5 + 6 x 0.2 + 0.3 = 2.0 s. The last voice ends at 0.5 + 5 x 0.2 + 0.3 =
    // 1.8 s, which leaves 0.2 s for the stage to be freed.
    runSeconds(escribeSeconds + static_cast<double>(syllables_.size()) * (syllableSeconds - overlap) + 0.3);
}

void SentenceStage::dragToBox(std::size_t k) {
    scene.drag(*tiles.at(k), *box);
}

void SentenceStage::placeInOrder(std::size_t from, std::size_t to) {
    // The default end is the largest size_t, so it is cut to the number of syllables.
    for (std::size_t k = from; k < std::min(to, syllables_.size()); ++k) {
        dragToBox(k);
        // A placed tile vanishes with its 0.3 s voice; the extra 0.05 s puts the next drag safely
        // after that.
        runSeconds(syllableSeconds + 0.05);
    }
}

Perico& SentenceStage::parrot() const {
    return *parrotButton->getComponent<Perico>();
}
Ficha& SentenceStage::tile(std::size_t k) const {
    return *tiles.at(k)->getComponent<Ficha>();
}
Borrador& SentenceStage::eraser() const {
    return *eraserButton->getComponent<Borrador>();
}
bool SentenceStage::flag(const char* name) const {
    // The flags live on the figure's controller, not on the parrot's button that was tapped.
    return figure->getComponent<AnimationController>()->getBool(name);
}
std::string SentenceStage::boxText() const {
    return box->getComponentInChildren<Text>(true)->text();
}
std::string SentenceStage::writtenText() const {
    return written->getComponent<Text>()->text();
}

} // namespace perico::test
