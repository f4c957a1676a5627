/*
 * Plays the writing part of the course's lessons from the first tile to the finish screen. For
 * each lesson that has the stages, the test forms the words, then writes two sentences, and last
 * checks the saved progress, the coins and the logged errors. The helpers each play one stage and
 * wait on what the scene shows rather than on fixed times, so they must run in the order of the
 * lesson: each stage is reached through the button of the one before.
 */
#include "Scenes/Leccion/WriteGroup.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/TocaSilabasParaFormarOracion.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/Leccion.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/lessons/LessonRun.h"

#include <gtest/gtest.h>

#include <string>

using namespace perico;
using namespace perico::test;
using Ficha = TocaSilabasParaFormarOracion;

namespace {

// Object names count from one: indexed("PalabraFormada", 2) gives "PalabraFormada (2)".
std::string indexed(const char* name, std::size_t oneBased) {
    return std::string(name) + " (" + std::to_string(oneBased) + ")";
}

std::string textOf(SceneObject& object) {
    return object.getComponentInChildren<Text>(true)->text();
}

// An object that is not found counts as not grown, so this can be polled before the object has
// appeared. Full size means a scale of at least 1.
bool grown(LessonRun& run, const std::string& name) {
    SceneObject* object = run.find(name);
    return object && object->transform().localScale().x >= 1;
}

// Each tile as it comes up, straight from its home onto its slot.
void formTheWords(LessonRun& run, const Leccion& lesson) {
    // Runs on through the words without starting again: after a first word of two syllables, the
    // second word begins at tile 3 and slot 3.
    std::size_t k = 1;
    for (const PalabraConSilabas& word : lesson.palabras())
        for (std::size_t j = 0; j < word.silabas().size(); ++j, ++k) {
            SCOPED_TRACE("tile " + std::to_string(k));
            const std::string tile = indexed("ImageSilabaArrastrarFormarPalabra", k);
            // A tile is dragged only at full size, and the wait also covers the time until it
            // comes up.
            ASSERT_TRUE(run.runUntil([&] { return grown(run, tile); }, 3));
            SceneObject& slot = run.require(indexed("CasillaFormarPalabra", k));
            run.drag(run.require(tile), slot);
            EXPECT_NE(slot.getComponent<Image>()->color(), Color::white())
                << "the slot takes the tile's colour";
            // The counter is static and is checked after each drop, so a wrong contact is reported
            // at the tile that caused it.
            EXPECT_EQ(ControlDeAprendizaje::mistakesCounter, 0) << "a straight path meets no other slot";
        }
    for (std::size_t w = 1; w <= lesson.palabras().size(); ++w)
        EXPECT_TRUE(run.waitActive(indexed("PalabraFormada", w), 1)) << "word " << w << " shows formed";
}

// Presses the stage's next button once it has popped in; the next stage is in place
// when the finished one has gone.
void next(LessonRun& run, const std::string& button, const std::string& finished) {
    ASSERT_TRUE(run.runUntil([&] { return grown(run, button); }, 15)) << button;
    run.tap(run.require(button));
    ASSERT_TRUE(run.runUntil([&] { return run.find(finished) == nullptr; }, 2)) << finished;
}

// The r pair's clips are told apart by their names' second character (rra against ra).
void expectPairsToldApart(LessonRun& run, std::size_t count) {
    for (std::size_t k = 1; k <= count; ++k) {
        // The drag component carries both clips of the pair; a tile whose flag is not set has
        // nothing to tell apart and is skipped.
        const Ficha& tile = *run.require(indexed("SilabaOracion", k)).getComponent<Ficha>();
        if (!tile.ereYerreIgualEnTexto) continue;
        ASSERT_TRUE(tile.ere && tile.erre);
        // Index 1 is the second character: 'r' in rra, 'a' in ra. With at(), a name shorter than
        // two characters throws instead of being read past its end.
        EXPECT_NE(tile.ere->name().at(1), 'r') << tile.ere->name();
        EXPECT_EQ(tile.erre->name().at(1), 'r') << tile.erre->name();
    }
}

// The parrot dictates; then every syllable in order into the box, and the parrot
// writes the sentence.
void writeTheSentence(LessonRun& run, const OracionConSilabas& sentence, const char* parrot,
                      const char* box) {
    SCOPED_TRACE(sentence.texto());
    const std::size_t count = sentence.silabas().size();
    // Done first, while the tiles are still where the stage put them.
    expectPairsToldApart(run, count);
    run.tap(run.require(parrot));
    // The syllables cannot be dragged until the parrot has finished, so dragging right after the
    // tap would move nothing.
    ASSERT_TRUE(run.waitInteractable(indexed("SilabaOracion", 1), 10)) << "free once dictated";
    for (std::size_t k = 1; k <= count; ++k)
        run.drag(run.require(indexed("SilabaOracion", k)), run.require(box), 20);
    EXPECT_EQ(textOf(run.require(box)), sentence.texto());
    // The finished text is compared again and again until it equals the whole sentence, as it may
    // be only partly written for a while.
    ASSERT_TRUE(run.runUntil(
        [&] { return run.find("TextoOracionTerminada")->getComponent<Text>()->text() == sentence.texto(); },
        8))
        << "written as the parrot reads it";
    EXPECT_EQ(Ficha::interruptorCompruebaRespuesta, 22);
}

} // namespace

TEST(WriteToFinish, EveryLessonWithWordsAndSentencesIsPlayedToItsFinishScreen) {
    for (const Planeta& planet : SceneCatalog::course().planetas())
        for (const Leccion& lesson : planet.lecciones()) {
            // This is the one filter before the two sentences are read by index below, so a lesson
            // that passes it must have at least two.
            if (!WriteGroup::hasStages(lesson)) continue;
            SCOPED_TRACE(lesson.escena());
            LessonRun run;
            run.open(lesson.escena(), InterruptorDECamaras::objetosEscribir);
            // A failed ASSERT inside a helper ends that helper, not this test, so the first
            // failure reported is the one to look at.
            formTheWords(run, lesson);
            next(run, "BotonIrAEscribirOracion", "FormarPalabras");
            writeTheSentence(run, lesson.oraciones()[0], "PericoDictaUno",
                             "ImageContenedorOracionAformarUno");
            next(run, "BotonSiguienteOracion", "FormarOracionUno");
            writeTheSentence(run, lesson.oraciones()[1], "PericoDictaDos",
                             "ImageContenedorOracionAformarDos");
            // The next() helper does not fit here: it waits for the finished stage to go, while
            // this one stays under the finish screen.
            ASSERT_TRUE(run.runUntil([&] { return grown(run, "BotonTerminaEscribir"); }, 5));
            run.tap(run.require("BotonTerminaEscribir"));
            ASSERT_TRUE(run.waitActive("ScreenFinishEscribir", 1));
            run.test.frames(1);

            EXPECT_EQ(SaveOpenPlayerData::GetInt("Progress" + lesson.clave() + "Write"), 100);
            // The same 3 is expected after each lesson, so coins must not carry over from the
            // lesson before.
            EXPECT_EQ(SaveOpenPlayerData::GetDecryptedString("SavedCoins", "0"), "3");
            EXPECT_NE(run.find("FormarOracionDos"), nullptr)
                << "the last stage stays under the finish screen";
            EXPECT_EQ(run.find("BotonAjustes"), nullptr) << "the last sentence hid the settings";
            EXPECT_EQ(run.errors(), 0);
        }
}
