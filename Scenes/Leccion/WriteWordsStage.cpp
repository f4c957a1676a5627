/*
 * Builds the stage where tiles are dragged onto slots to form the lesson's words, and links its
 * pieces into a chain. Each syllable yields a slot and a tile with the same number, and each tile
 * knows its slot, the tile after it and the next button. The last tile of a word also knows the
 * button that shows the formed word, so those buttons are built before the tiles. Creation order
 * matters for drawing too: slots first, then words, then tiles.
 */
#include "Scenes/Leccion/WriteWordsStage.h"

#include "Scenes/Common/FittedBoard.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/Sounds.h"
#include "Scenes/Leccion/Instruction.h"
#include "Scenes/Leccion/SyllableCard.h"
#include "Scenes/Leccion/WriteLayout.h"
#include "Scenes/Leccion/WriteNextButton.h"
#include "Scripts/Ajustes/cambiaMayusculasMinusculas.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/ArrastraSilabasParaFormarPalabra.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/DiceNameAtocarPalabraFormada.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/MoveCamFromFormarPalabraAFormarOracion.h"
#include "Scripts/Contenido/Leccion.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "Scripts/Otros/PressButtonEffect.h"
#include "Scripts/Padres/LetraDeLeccion.h"
#include "platform/core/RectTransform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/text/TextFit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

using namespace perico;
using Palabra = DiceNameAtocarPalabraFormada;

namespace {

// Slots and tiles get the same trigger size, which is set apart from the size of the card that is
// drawn.
void addTrigger(SceneObject& object) {
    auto& area = object.addComponent<BoxCollider2D>();
    area.setSize({writeLayout::wordTrigger, writeLayout::wordTrigger});
    area.setTrigger(true);
}

std::string indexed(const char* name, std::size_t oneBased) {
    return std::string(name) + " (" + std::to_string(oneBased) + ")";
}

// The word as a button that says itself; hidden until its last tile vanishes, when
// it takes that tile's colour on its face.
SceneObject& addFormedWord(Scene& scene, SceneObject& stage, std::size_t w, const PalabraConSilabas& word) {
    // The first word goes to the left of the tiles' home and any other to the right, so there is
    // room for two words: a third would cover the second.
    const float side = w == 0 ? -1.0f : 1.0f;
    kit::ButtonParts parts =
        kit::button(scene, stage, indexed("PalabraFormada", w + 1),
                    writeLayout::tileHome + Vec2{side * writeLayout::formedWordOffset, 0},
                    writeLayout::formedWordSize, "botones/boton.svg");
    SceneObject& label = kit::area(scene, parts.face, "Palabra", {0.05f, 0, 0.9f, 1});
    // The 0.9 is the width of the label's area, which leaves 0.05 free on each side. Change both
    // together, or the word is measured for a width it does not have.
    const int size = perico::TextFit::oneLine(word.texto(), 0.9f * writeLayout::formedWordSize.x, 52);
    Text& text = kit::label(scene, label, word.texto(), size, kit::colors::paper);
    text.sceneObject().addComponent<cambiaMayusculasMinusculas>();
    text.sceneObject().addComponent<LetraDeLeccion>();
    // A badge on its corner: touching the word makes it speak.
    const Vec2 corner = writeLayout::formedWordSize / 2;
    // Half the size leads from the centre to the top right corner, and the badge is drawn in from
    // there by 12 and 8. It belongs to the face, like the label, so both move with it when it is
    // pressed.
    SceneObject& speaker = kit::box(scene, parts.face, "Altavoz", corner - Vec2{12, 8}, {50, 50});
    kit::picture(speaker, "botones/escuchar.svg").setRaycastTarget(false);
    parts.object.addComponent<PressButtonEffect>().childButton = parts.face;

    // One player on the button itself and one on a child, as the word's syllables are also spoken
    // with an overlap.
    parts.object.addComponent<AudioPlayer>();
    kit::area(scene, parts.object, "VozSiguiente", {0, 0, 1, 1}).addComponent<AudioPlayer>();
    auto& says = parts.object.addComponent<Palabra>();
    says.textoPalabraFormada = text;
    // These lists and the volumes below run in parallel, one entry per syllable in spoken order.
    for (const SilabaConVoz& syllable : word.silabas()) {
        says.audioSilabasPalabra.push_back(
            Sounds::voice(VozIncorporada(VocesDelCurso::carpetaSilabas, syllable.voz())));
        says.silabasPalabraTerminada.push_back(syllable.texto());
        says.retrasoNextSilaba.push_back(writeLayout::syllableOverlap);
    }
    says.volumenDeCadaSilaba.assign(word.silabas().size(), 1);
    parts.button.addListener(Ref<Palabra>(says), &Palabra::ReproduceAudioPalabraAlTocarImagen);
    // Switched off only once it is complete; the word's last tile holds the reference that leads
    // to it.
    parts.object.setActive(false);
    return parts.object;
}

// The slot shows the syllable that belongs in it, written at the same card size as on its tile.
SceneObject& addSlot(Scene& scene, SceneObject& row, std::size_t k, Vec2 position,
                     const std::string& syllable) {
    SceneObject& slot = SyllableCard::build(scene, row, indexed("CasillaFormarPalabra", k), position,
                                            writeLayout::wordCard, "formas/casilla.svg");
    SyllableCard::write(scene, slot, syllable, writeLayout::wordCard);
    addTrigger(slot);
    return slot;
}

// Tiles share one starting position, tileHome, and so lie on top of each other there. Their order
// comes from the links made in build, not from where they stand.
ArrastraSilabasParaFormarPalabra& addTile(Scene& scene, SceneObject& tiles, std::size_t k,
                                          const SilabaConVoz& syllable) {
    SceneObject& tile =
        SyllableCard::build(scene, tiles, indexed("ImageSilabaArrastrarFormarPalabra", k),
                            writeLayout::tileHome, writeLayout::wordCard, "formas/tarjeta.svg");
    SyllableCard::write(scene, tile, syllable.texto(), writeLayout::wordCard);
    tile.addComponent<AudioPlayer>().setClip(
        Sounds::voice(VozIncorporada(VocesDelCurso::carpetaSilabas, syllable.voz())));
    addTrigger(tile);
    tile.addComponent<Button>();
    return tile.addComponent<ArrastraSilabasParaFormarPalabra>();
}

} // namespace

// Centres the slots on wordsCentreX: three syllables stand at columns -1, 0 and 1, two at -0.5 and
// 0.5. The first word takes the row at wordRowY and the other its mirror below. The count must be
// at least 1, since count - 1 is unsigned and would wrap at 0.
Vec2 WriteWordsStage::slotPosition(std::size_t word, std::size_t index, std::size_t count) {
    const float column = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    const float row = word == 0 ? writeLayout::wordRowY : -writeLayout::wordRowY;
    return {writeLayout::wordsCentreX + column * writeLayout::wordSlotSpacing, row};
}

WriteWordsStage::Parts WriteWordsStage::build(Scene& scene, SceneObject& group, const Leccion& lesson,
                                              SceneObject& parrot) {
    SceneObject& stage = kit::area(scene, group, "FormarPalabras", {0, 0, 1, 1});
    // Nothing else speaks when the words stage opens.
    Instruction::spoken(
        scene, Instruction::atTop(scene, stage, "InstruccionFormarPalabras", OtrosSonidos::formaLasPalabras),
        OtrosSonidos::formaLasPalabras, parrot, true);
    // Under the instruction: on short screens the rows shrink and move down below it.
    SceneObject& board = FittedBoard::layer(scene, stage, "TableroFormarPalabras", writeLayout::wordsBoard,
                                            writeLayout::wordsBoardTop);
    SceneObject& slots = kit::area(scene, board, "CasillasFormarPalabras", {0, 0, 1, 1});
    std::vector<SceneObject*> formed;
    // One button per word, kept in the lesson's order so that formed[w] matches word w further
    // down.
    for (std::size_t w = 0; w < lesson.palabras().size(); ++w)
        formed.push_back(&addFormedWord(scene, board, w, lesson.palabras()[w]));
    MoveCamFromFormarPalabraAFormarOracion& next =
        WriteNextButton::build(scene, stage, "BotonIrAEscribirOracion");
    // In the corner, clear of the second word on every screen.
    RectTransform& corner = next.sceneObject().rect();
    corner.setAnchors({1, 0}, {1, 0});
    corner.setAnchoredPosition(writeLayout::wordsNextFromCorner);

    // Built last, so that a dragged tile passes above the slots and the words.
    SceneObject& tiles = kit::area(scene, board, "SilabasFormarPalabras", {0, 0, 1, 1});
    std::vector<ArrastraSilabasParaFormarPalabra*> built;
    // Runs on across the words instead of starting again: with words of two and three syllables
    // the second word's slots and tiles are numbered 3 to 5.
    std::size_t k = 1;
    for (std::size_t w = 0; w < lesson.palabras().size(); ++w) {
        const auto& syllables = lesson.palabras()[w].silabas();
        for (std::size_t j = 0; j < syllables.size(); ++j, ++k) {
            SceneObject& slot =
                addSlot(scene, slots, k, slotPosition(w, j, syllables.size()), syllables[j].texto());
            ArrastraSilabasParaFormarPalabra& tile = addTile(scene, tiles, k, syllables[j]);
            tile.objetivoSilaba = slot;
            tile.botonParaIraEscribirOracion = next.sceneObject();
            // Only the last syllable of a word gets the formed word; in a word of three that is j
            // = 2.
            if (j + 1 == syllables.size()) tile.mostrarPalabraFormadaAnim = *formed[w];
            // Each tile is linked from the one before it, also across words, so the last tile of
            // the first word leads to the first tile of the second. The very last tile gets no
            // successor.
            if (!built.empty()) built.back()->nextSilabaEscribe = tile.sceneObject();
            built.push_back(&tile);
        }
    }
    // A pass of its own, because the total is known only when every tile exists: words of two and
    // three syllables give each tile a 5. The count is kept in eight bits, so it must stay within
    // 255.
    for (ArrastraSilabasParaFormarPalabra* tile : built)
        tile->numeroSilabasEnLasDosPalbras = static_cast<std::uint8_t>(built.size());
    return {stage, next};
}
