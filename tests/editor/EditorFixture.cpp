/*
 * Builds the editor's objects on a test canvas over four small lessons, then drives them through
 * their buttons and lets engine time pass. The tests reach the scene through the manager pointer,
 * which the scene builder fills in, so it is valid only after the start. Paths of staged and saved
 * recordings come from the same store and key functions, so tests can compare files with what the
 * buttons did.
 */
#include "tests/editor/EditorFixture.h"

#include "Scenes/Editor/EditorScene.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/CaptureSourceFactory.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/VoiceClips.h"

#include <span>

namespace perico::test {

EditorFixture::EditorFixture(bool withMicrophone) {
    // The source goes in before the scene starts, so the editor finds a microphone from its first
    // frame.
    if (withMicrophone) speakIntoTheMicrophone();
    test.start("CrearEditarLecciones", [this](Scene& scene) {
        manager = &EditorScene::addEditor(scene, makeCanvas(scene), lessons()).manager;
    });
    test.frames(1);
    tempRoot = SaveOpenPlayerData::GetFilePath(std::string(ClavesGuardado::carpetaTemporal));
}

std::vector<EditorLessons::Entry> EditorFixture::lessons() {
    LessonsInfo full;
    full.silabas = {{"ma", "me", "mi", "mo", "mu"}};
    full.palabras = {{"mamá", "mimo"}};
    full.oraciones = {{"mi mamá me ama", "amo a mi mamá"}};
    LessonsInfo vocales;
    vocales.silabas = {{"a", "e", "i", "o", "u"}};
    LessonsInfo malos;
    // The first two texts hold path parts ("../" and "/") and the third is plain, so one lesson
    // mixes names that would change folder with one that would not.
    malos.silabas = {{"../ma", "me/mi", "mo"}};
    return {{"La m", "", full},
            {"Las vocales", "", vocales},
            {"Instrucciones", "",
             LessonsInfo::DeOtrosSonidos({"Por", "Bien", "No", "1", "2", "Repite después de mi"})},
            {"Malos", "", malos}};
}

void EditorFixture::speakIntoTheMicrophone() {
    test.platform().microphone().setSource(
        CaptureSourceFactory::fromFlag(VoiceClips::spoken("ma", 50, 140).string()));
}

void EditorFixture::show(std::size_t lesson) {
    // The list's children stand in the order of lessons(), so the lesson constants serve as child
    // indexes.
    click(*manager->contenedorListadoSilabas->child(lesson).getComponent<Button>());
}

void EditorFixture::click(Button& button) {
    // A failed ASSERT returns from this method alone: the button is not clicked, but the caller
    // goes on with its next step.
    ASSERT_TRUE(button.interactable()) << button.sceneObject().name() << " is locked";
    button.click();
    test.frames(1);
}

Button& EditorFixture::recordButton(std::size_t slot) const {
    // The manager keeps the slot's picture, and the Button is another component on the same
    // object. A slot out of range throws through at().
    return *manager->buttonsRecAudio.at(slot)->sceneObject().getComponent<Button>();
}

Button& EditorFixture::playButton(std::size_t slot) const {
    return *manager->buttonsPlayAudio.at(slot)->sceneObject().getComponent<Button>();
}

RecPlayAudioButton& EditorFixture::recorder(std::size_t slot) const {
    return *recordButton(slot).sceneObject().getComponent<RecPlayAudioButton>();
}

RecPlayAudioButton& EditorFixture::player(std::size_t slot) const {
    return *playButton(slot).sceneObject().getComponent<RecPlayAudioButton>();
}

void EditorFixture::record(std::size_t slot) {
    click(recordButton(slot));
    test.seconds(1);
    // Both clicks need the button unlocked, so a slot whose button locks while recording fails
    // here.
    click(recordButton(slot));
}

void EditorFixture::settle() {
    test.seconds(1);
}

std::filesystem::path EditorFixture::savedFile(const std::string& folder, const std::string& name) {
    return SaveOpenPlayerData::GetFilePath(ClavesGuardado::Grabacion(folder, name));
}

std::filesystem::path EditorFixture::stagedFile(const std::string& folder, const std::string& name) {
    return SaveOpenPlayerData::GetFilePath(ClavesGuardado::GrabacionTemporal(folder, name));
}

std::vector<std::filesystem::path> EditorFixture::staged() const {
    std::vector<std::filesystem::path> found;
    // The directory iterator throws on a missing folder, and a missing folder means nothing is
    // staged. Folders found below the root are listed as well as files.
    if (!std::filesystem::exists(tempRoot)) return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tempRoot))
        found.push_back(entry.path());
    return found;
}

std::vector<std::uint8_t> EditorFixture::bytesOf(const std::filesystem::path& file) {
    // A file that cannot be read gives an empty vector, the same as an empty file, so a test that
    // needs the file to exist has to check that separately.
    return FileSystem::readBytes(file).value_or(std::vector<std::uint8_t>{});
}

void EditorFixture::writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    AtomicFile::write(file, std::as_bytes(std::span(bytes)));
}

} // namespace perico::test
