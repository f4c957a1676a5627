/*
 * Checks when a parent's recording takes the place of a built-in voice. The tests make real
 * recordings through the fixture, or write damaged files straight into the store, then look a clip
 * up and see which one comes back. The built-in clip is named "ma" and a recording carries its
 * folder too, as in "Syllables/ma", so the name or the pointer tells them apart. The last test
 * needs no engine, as it only turns one text into another.
 */
#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/recorder/RecordingFixture.h"

#include <fstream>

using perico::AudioClip;
using perico::AudioPlayer;

namespace {

// A lesson scene's view of the voices: built-in clips, the parent's recordings in
// the store, and the setting.
class RecordedVoices : public perico::test::RecordingFixture {
  protected:
    // Sixty frames of 1/60 s fill the one second that a recording lasts by default. A failed
    // assertion here leaves only this helper, and the test that called it goes on.
    void recordVoice(const std::string& name) {
        microphoneFrom(voice());
        ASSERT_TRUE(record(name, 60));
    }
    static void setting(const std::string& value) {
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::UseRecordedAudio.nombre), value);
    }
    static void writeFile(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the next lookup. A stream makes no folders: the folder must already be there, which is
        // why the damaged files are written after a good recording.
        std::ofstream(fileOf(name), std::ios::binary) << bytes;
    }
    // What an activity's set-up does with one of its clips.
    static std::shared_ptr<const AudioClip> lookedUp(std::shared_ptr<const AudioClip> clip,
                                                     const std::string& name) {
        // The clip is a copy of the caller's pointer, so a replacement shows only in the returned
        // value and builtIn stays as it was for the next case.
        if (VocesGrabadas::UsarGrabaciones()) VocesGrabadas::Reemplazar(clip, "Syllables", name);
        return clip;
    }
    AudioPlayer& card(const std::string& name) {
        AudioPlayer& player = test.engine().activeScene().createObject(name).addComponent<AudioPlayer>();
        player.setClip(builtIn);
        return player;
    }

    std::shared_ptr<const AudioClip> builtIn =
        std::make_shared<const AudioClip>("ma", 1, 44100, std::vector<float>(4410, 0.1f));
};

} // namespace

TEST_F(RecordedVoices, ReplaceABuiltInClipOnlyWhenTheSettingIsExactlyYes) {
    recordVoice("Syllables/ma");
    // No setting has been written yet, so this is the case of a missing key, which must count as a
    // no even though the recording exists.
    EXPECT_EQ(lookedUp(builtIn, "ma"), builtIn) << "absent";
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Yes", true},    {"yes", false}, {"YES", false}, {"Yes ", false}, {" Yes", false},
        {"Yes\n", false}, {"No", false},  {"", false},    {"Null", false}, {"Si", false},
    };
    // Each value overwrites the one before under the same key, so the cases after "Yes" also show
    // that an earlier yes does not linger.
    for (const auto& [value, used] : cases) {
        setting(value);
        auto clip = lookedUp(builtIn, "ma");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), used ? "Syllables/ma" : "ma") << '"' << value << '"';
    }
}

TEST_F(RecordedVoices, ReplaceOnlyTheClipsThatHaveARecording) {
    setting("Yes");
    recordVoice("Syllables/ma");
    AudioPlayer& ma = card("ImageSilaba (1)");
    AudioPlayer& pa = card("ImageSilaba (2)");
    EXPECT_TRUE(VocesGrabadas::Reemplazar(ma, "Syllables", "ma"));
    EXPECT_FALSE(VocesGrabadas::Reemplazar(pa, "Syllables", "pa"));
    EXPECT_EQ(ma.clip()->name(), "Syllables/ma");
    EXPECT_EQ(pa.clip(), builtIn);

    std::shared_ptr<const AudioClip> repite = builtIn;
    EXPECT_FALSE(VocesGrabadas::Reemplazar(repite, "OtherSounds", "ma")); // another folder
    EXPECT_EQ(repite, builtIn);
}

TEST_F(RecordedVoices, ADamagedRecordingKeepsTheBuiltInVoiceAndIsLoggedOnce) {
    setting("Yes");
    recordVoice("Syllables/good");
    // The length is passed because the bytes contain zeros, which would end a plain C string. Both
    // temporary vectors live until the string has copied them.
    std::string good(reinterpret_cast<const char*>(bytesOf("Syllables/good").data()),
                     bytesOf("Syllables/good").size());
    std::string wrongFormat = good;
    wrongFormat[22] = 3; // three channels in four-byte frames
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"not a sound", "this is not a WAV file at all"},
        {"cut in its header", good.substr(0, 30)},
        {"cut in its samples", good.substr(0, good.size() - 10)},
        {"lying about its frames", wrongFormat},
    };
    for (const auto& [what, bytes] : cases) {
        std::string name = "dañada " + what;
        writeFile("Syllables/" + name, bytes);
        // The second lookup meets the same bad file again and must stay silent, or the count below
        // would be 2.
        for (int lookup = 0; lookup < 2; ++lookup)
            EXPECT_EQ(lookedUp(builtIn, name), builtIn) << what;
        // The quotes around the name make the count match the whole name and not a longer one that
        // contains it.
        EXPECT_EQ(test.platform().log().count("\"Syllables/" + name + "\""), 1) << what;
    }

    // Recording it again mends it.
    recordVoice("Syllables/dañada empty");
    // The same name was found damaged twice above, so the lookup must not hold on to that result
    // once a new file is there.
    EXPECT_EQ(lookedUp(builtIn, "dañada empty")->name(), "Syllables/dañada empty");
}

TEST_F(RecordedVoices, NamesMatchWithoutLetterCaseButWithTheirAccents) {
    recordVoice("Syllables/ma");
    // The setting is never written in this test: the search itself does not depend on it, unlike
    // the lookups above.
    EXPECT_TRUE(VocesGrabadas::Buscar("Syllables", "MA"));
    EXPECT_TRUE(VocesGrabadas::Buscar("syllables", "Ma"));
    // A card showing "má": the Write test removes the accent and finds "ma", the
    // Listen test needs a recording named "má".
    EXPECT_FALSE(VocesGrabadas::Buscar("Syllables", "má"));
    EXPECT_TRUE(VocesGrabadas::Buscar("Syllables", VocesGrabadas::QuitarAcentos("má")));
}

TEST(QuitarAcentos, ReplacesTheTenAccentedVowelsAndNothingElse) {
    // The last case splits its literals because a hex escape takes in every hex digit that
    // follows, and the plain "a" after \xFF would be read as one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"má", "ma"},
        {"áéíóú", "aeiou"},
        {"ÁÉÍÓÚ", "AEIOU"},
        {"Él está aquí", "El esta aqui"},
        {"pingüino", "pingüino"},
        {"ñú", "ñu"},
        {"àâä", "àâä"},
        {"", ""},
        {"a\xFF"
         "á",
         "a\xFF"
         "a"}, // a byte that is not UTF-8 passes untouched
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(VocesGrabadas::QuitarAcentos(text), plain) << text;
}
