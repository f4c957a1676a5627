#pragma once

#include "Scenes/Editor/EditorLessons.h"
#include "Scripts/CrearEditarLecciones/EditLessonManager.h"
#include "Scripts/CrearEditarLecciones/RecPlayAudioButton.h"
#include "tests/support/TestEngine.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace perico::test {

// The editor's objects, as the scene builds them, over a few small lessons, with a
// microphone into which a parent says a syllable.
class EditorFixture : public ::testing::Test {
  protected:
    // Lessons of the list, in order.
    static constexpr std::size_t fullLesson = 0;   // five syllables, two words, two sentences
    static constexpr std::size_t vowels = 1;       // five syllables only
    static constexpr std::size_t instructions = 2; // six other sounds
    static constexpr std::size_t badTexts = 3;     // texts that would leave their folder

    explicit EditorFixture(bool withMicrophone = true);

    static std::vector<EditorLessons::Entry> lessons();

    // Presses as a parent's finger would, through the button's click actions.
    void show(std::size_t lesson);
    void click(Button& button);
    Button& recordButton(std::size_t slot) const;
    Button& playButton(std::size_t slot) const;
    RecPlayAudioButton& recorder(std::size_t slot) const;
    RecPlayAudioButton& player(std::size_t slot) const;
    // The microphone says "ma" (espeak-ng, from a WAV as --mic takes it) at each start.
    void speakIntoTheMicrophone();
    // Records a second of it into a slot: press, a second, press again.
    void record(std::size_t slot);
    // Frames for the 0.2 s recount and the bar's animation to catch up.
    void settle();

    // The store files of a recording name (folder + "/" + name), staged or saved.
    static std::filesystem::path savedFile(const std::string& folder, const std::string& name);
    static std::filesystem::path stagedFile(const std::string& folder, const std::string& name);
    // Everything under the staging folder "Temp", read without the store's path
    // rule (which would make the folders it names).
    std::vector<std::filesystem::path> staged() const;
    static std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file);
    static void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

    TestEngine test;
    EditLessonManager* manager = nullptr;
    std::filesystem::path tempRoot;
};

} // namespace perico::test
