/*
 * Checks the recorder from microphone samples to the file on disk and back to a clip. The fixture
 * feeds chosen samples, runs frames between start and stop, and reads the saved file; the recorder
 * trims the capture, scales it to 16 bits and writes it behind a fixed 44-byte header. Sizes
 * follow from 44100 samples a second and 60 frames a second, so one frame captures 735. Later
 * tests make the write fail or kill the writer, and check that an earlier recording and the
 * folders are left as they were.
 */
#include "Scripts/CrearEditarLecciones/AudioRecorder.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/files/FileSystem.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/recorder/RecordingFixture.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <limits>
#include <numbers>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using perico::test::RecordingFixture;

namespace {

std::vector<float> run(std::size_t count, float value) {
    return std::vector<float>(count, value);
}

std::vector<float> joined(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The headless tone microphone's sample k (0.5 of a 440 Hz sine).
float tone440(std::size_t k) {
    // The phase is computed in double: after 2.5 s it is near 6900, where float steps of about
    // 0.0005 would shift the scaled sample by more than the tolerance of 1.
    return 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(k) / 44100));
}

using Recorder = RecordingFixture;

} // namespace

TEST_F(Recorder, KeepsTheCaptureWithoutItsTrailingSilenceAndItsFirst53Samples) {
    // Trailing zeros go first, then 53 samples from the front, whatever they hold. With 100 silent
    // samples, 200 voiced and 300 silent, 300 remain after the first step and 247 after the
    // second; 47 of those are still silent. If nothing is left, no file is written and the stop
    // returns false.
    struct Case {
        const char* name;
        std::vector<float> capture;
        int frames;
        std::optional<std::size_t> saved; // samples in the file; none: nothing saved
    };
    // Three frames capture 2205 samples; the microphone is silent after the given ones.
    const std::vector<Case> cases = {
        {"silence at both ends", joined({run(100, 0), run(200, 0.5f), run(300, 0)}), 3, 247},
        {"a silence inside the voice stays", joined({run(60, 0.5f), run(10, 0), run(30, 0.5f)}), 3, 47},
        {"negative zero is silence", joined({run(100, 0.5f), run(50, -0.0f)}), 3, 47},
        {"the smallest non-zero sample is not silence", joined({run(100, 0.5f), run(10, 1e-30f)}), 3, 57},
        {"54 samples keep one", run(54, 0.5f), 3, 1},
        {"53 samples are too few", run(53, 0.5f), 3, std::nullopt},
        {"all silence", run(3000, 0), 3, std::nullopt},
        {"a stop in the frame of the start", run(3000, 0.5f), 0, std::nullopt},
        {"a clip run to its end loses nothing at its end", run(44100, 0.25f), 70, 44047},
    };
    // Expected values for the inputs used here: 0.5 x 32760 = 16380 and 0.25 x 32760 = 8190. Zero,
    // negative zero and 1e-30 come out as 0, though the last one counts as sound when the end is
    // trimmed.
    auto pcm = [](float sample) -> std::int16_t {
        return sample == 0.5f ? 16380 : sample == 0.25f ? 8190 : 0;
    };
    for (const Case& c : cases) {
        std::string name = std::string("Syllables/") + c.name;
        microphoneFrom(c.capture);
        EXPECT_EQ(record(name, c.frames), c.saved.has_value()) << c.name;
        if (!c.saved) {
            EXPECT_FALSE(perico::FileSystem::exists(fileOf(name))) << c.name;
            continue;
        }
        std::vector<std::int16_t> samples = samplesOf(name);
        ASSERT_EQ(samples.size(), *c.saved) << c.name;
        // Bytes 40 to 43 of the header hold the data size, at 2 bytes a sample.
        EXPECT_EQ(littleEndian(bytesOf(name), 40, 4), 2 * *c.saved) << c.name;
        // Sample i of the file is sample 53 + i of the capture, which proves that the cut was made
        // at the front.
        for (std::size_t i = 0; i < samples.size(); ++i)
            ASSERT_EQ(samples[i], pcm(c.capture[53 + i])) << c.name << ", sample " << i;
    }
}

TEST_F(Recorder, WritesTheFixedHeaderWhateverTheMicrophoneDelivered) {
    microphoneFrom(run(300, 0.5f)); // 247 mono samples at 44100 Hz are kept
    // Taken before recording, so that a draft or other stray file shows up in the comparison
    // below.
    auto before = allFiles();
    ASSERT_TRUE(record("OtherSounds/Escribe", 3));
    // clang-format off
    const std::vector<std::uint8_t> header = {
        'R', 'I', 'F', 'F', 0x12, 0x02, 0x00, 0x00,   // 36 + 2 x 247
        'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
        16, 0, 0, 0,                                  // format block length
        1, 0,                                         // integer PCM
        2, 0,                                         // two channels
        0x22, 0x56, 0x00, 0x00,                       // 22050 frames a second
        0x88, 0x58, 0x01, 0x00,                       // 88200 bytes a second
        4, 0, 16, 0,                                  // bytes a frame, bits a sample
        'd', 'a', 't', 'a', 0xEE, 0x01, 0x00, 0x00,   // 2 x 247 bytes of samples
    };
    // clang-format on
    std::vector<std::uint8_t> bytes = bytesOf("OtherSounds/Escribe");
    // The header declares 22050 stereo frames a second over 44100 mono samples. Both make 88200
    // bytes a second, so the sound keeps its length and pitch.
    ASSERT_EQ(bytes.size(), 44u + 2 * 247);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 44), header);
    EXPECT_EQ(bytes[44], 0xFC); // 16380, low byte first
    EXPECT_EQ(bytes[45], 0x3F);

    // Nothing but the recording is left behind.
    auto after = allFiles();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_TRUE(std::count(after.begin(), after.end(), fileOf("OtherSounds/Escribe")));
}

TEST_F(Recorder, ScalesSamplesBy32760TruncatesTowardZeroAndClampsBeyondOne) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float sample;
        std::int16_t written;
    };
    // The fraction is dropped, not rounded: 0.9999 gives 32756.7 and is written as 32756, and
    // 0.00003 gives 0.98 and is written as 0. Values beyond one and the infinities stop at 32760,
    // and a NaN becomes 0.
    const std::vector<Case> cases = {
        {1.0f, 32760},    {-1.0f, -32760}, {0.5f, 16380},   {-0.5f, -16380},    {0.75f, 24570},
        {0.9999f, 32756}, {0.00005f, 1},   {-0.00005f, -1}, {0.00003f, 0},      {1.5f, 32760},
        {-2.0f, -32760},  {inf, 32760},    {-inf, -32760},  {std::nanf(""), 0}, {0.25f, 8190},
    };
    // These 53 samples are the ones cut from the front, so every case below reaches the file. The
    // last case must not be zero, or it would be trimmed as trailing silence.
    std::vector<float> capture = run(53, 0.5f);
    for (const Case& c : cases)
        capture.push_back(c.sample);
    microphoneFrom(capture);
    ASSERT_TRUE(record("Words/mama", 3));
    std::vector<std::int16_t> samples = samplesOf("Words/mama");
    ASSERT_EQ(samples.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(samples[i], cases[i].written) << cases[i].sample;
}

TEST_F(Recorder, AStopHalfWayThroughKeepsTheTimeBetweenStartAndStop) {
    microphoneTone();
    // 150 frames at 60 a second are 2.5 s, or 110250 samples; the unused half of the clip must not
    // be saved.
    ASSERT_TRUE(record("Sentences/mi mama me ama", 150, 5)); // 2.5 s of a 5 s recording
    std::vector<std::int16_t> samples = samplesOf("Sentences/mi mama me ama");
    // The frame clock is kept in single precision, so the count may fall one short.
    EXPECT_GE(samples.size(), 110250u - 53 - 1);
    EXPECT_LE(samples.size(), 110250u - 53);
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_NEAR(samples[i], tone440(53 + i) * 32760, 1.0) << i;
}

TEST_F(Recorder, ARecordingLeftRunningPastItsLengthKeepsTheWholeClip) {
    microphoneTone();
    // 90 frames last 1.5 s, half a second more than the clip, and the capture must not wrap round
    // or grow.
    ASSERT_TRUE(record("Syllables/ma", 90, 1));
    EXPECT_EQ(samplesOf("Syllables/ma").size(), 44100u - 53);
}

TEST_F(Recorder, WithoutAMicrophoneNothingIsRecordedOrSaved) {
    // This test gives the fixture no microphone, so the start is refused and the later stop has
    // nothing to save.
    EXPECT_FALSE(AudioRecorder::StartRecording(2, "Syllables/ma"));
    test.frames(30);
    EXPECT_FALSE(AudioRecorder::StopRecording());
    EXPECT_FALSE(perico::FileSystem::exists(fileOf("Syllables/ma")));
}

TEST_F(Recorder, ARecordingTooShortToSaveLeavesTheEarlierOneInPlace) {
    microphoneFrom(run(300, 0.5f));
    ASSERT_TRUE(record("Temp/Syllables/ma", 3));
    std::vector<std::uint8_t> earlier = bytesOf("Temp/Syllables/ma");
    // 20 samples are fewer than the 54 needed, so the stop returns false before the earlier file
    // is touched.
    microphoneFrom(run(20, 0.5f));
    EXPECT_FALSE(record("Temp/Syllables/ma", 3));
    EXPECT_EQ(bytesOf("Temp/Syllables/ma"), earlier);
}

TEST_F(Recorder, AWriteThatFailsLeavesNoPartialRecordingAnywhere) {
    for (bool earlierRecording : {false, true}) {
        SCOPED_TRACE(earlierRecording ? "over an earlier recording" : "a first recording");
        std::string name = earlierRecording ? "Syllables/pa" : "Syllables/ma";
        if (earlierRecording) {
            microphoneFrom(run(100, 0.5f));
            ASSERT_TRUE(record(name, 3));
        }
        std::vector<std::uint8_t> earlier = bytesOf(name);
        auto before = allFiles();
        // 2000 samples fit in the 2205 that three frames capture; the file would need 44 + 2 x
        // 1947 = 3938 bytes, well above the limit set below.
        microphoneFrom(run(2000, 0.5f)); // 4 KB of samples
        ASSERT_TRUE(AudioRecorder::StartRecording(1, name));
        test.frames(3);
        {
            // The limit is confined to this block, so the checks after it run without it.
            perico::test::FileSizeLimit full(1000);
            EXPECT_THROW(AudioRecorder::StopRecording(), std::runtime_error);
        }
        EXPECT_EQ(bytesOf(name), earlier);
        EXPECT_EQ(allFiles(), before);
        // The earlier recording has to load still, not just keep its bytes; a failed first
        // recording has to read as absent.
        EXPECT_EQ(AudioRecorder::GetAudioRecorded(name) != nullptr, earlierRecording);
    }
}

TEST_F(Recorder, AFileThatCannotBeReplacedFailsAndTakesItsDraftAway) {
    // The draft can be written in full here; it is putting it in place that fails, so this covers
    // the clean-up after a good write.
    std::filesystem::create_directories(fileOf("Syllables/ma")); // a folder where the file should go
    auto before = allFiles();
    microphoneFrom(run(300, 0.5f));
    ASSERT_TRUE(AudioRecorder::StartRecording(1, "Syllables/ma"));
    test.frames(3);
    EXPECT_THROW(AudioRecorder::StopRecording(), std::runtime_error);
    EXPECT_EQ(allFiles(), before);
}

TEST_F(Recorder, ARecorderKilledMidWriteLeavesNothingInTheFolderTheEditorCopies) {
    microphoneFrom(run(2000, 0.5f));
    ASSERT_TRUE(AudioRecorder::StartRecording(1, "Temp/Syllables/ma"));
    test.frames(3);
    // The child inherits the recording in progress and can stop it, while the limit and the signal
    // change stay out of the test process.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Past 1000 bytes the kernel kills the writer, half-way through the file.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Just the soft limit is lowered; the hard one is kept as it was read.
        limit.rlim_cur = 1000;
        // If the signal were ignored or handled, the write would return an error and the process
        // would live on to tidy up, which is the case of the test further up.
        std::signal(SIGXFSZ, SIG_DFL);
        setrlimit(RLIMIT_FSIZE, &limit);
        AudioRecorder::StopRecording();
        // Ends a child that was not killed without running the test program's exit code twice; the
        // parent then fails on the status.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the write was not cut short";

    // The staging folder that the lesson editor copies into the recordings holds
    // nothing, hidden or not; the half-written draft of the killed writer is removed
    // from the writing folder when the store opens that folder again.
    std::filesystem::path staging = fileOf("Temp/Syllables/ma").parent_path();
    EXPECT_TRUE(std::filesystem::is_empty(staging));
    EXPECT_EQ(AudioRecorder::GetAudioRecorded("Temp/Syllables/ma"), nullptr);
    std::filesystem::path writing =
        SaveOpenPlayerData::GetFilePath(std::string(AudioRecorder::carpetaEscrituras));
    EXPECT_TRUE(std::filesystem::is_empty(writing));
}

TEST_F(Recorder, LoadsARecordingBackAsItsFileDeclaresIt) {
    microphoneTone();
    ASSERT_TRUE(record("Syllables/Ma", 30));
    // Two samples make one declared frame; an odd last sample is no whole frame.
    std::vector<std::int16_t> written = samplesOf("Syllables/Ma");

    auto clip = AudioRecorder::GetAudioRecorded("Syllables/Ma");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Syllables/Ma");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    // 30 frames give 22050 samples, 21997 after the cut; that is 10998 declared frames with one
    // sample left over.
    ASSERT_EQ(clip->sampleCount(), written.size() / 2);
    EXPECT_NEAR(clip->length(), static_cast<double>(written.size()) / 44100, 1.5 / 44100);
    // Saving multiplies by 32760 but loading divides by 32768, so 0.5 comes back as 16380 / 32768,
    // slightly below 0.5. The comparison is therefore made with the written integers, not with the
    // microphone's samples.
    for (std::size_t i = 0; i < 2 * clip->sampleCount(); ++i)
        ASSERT_EQ(clip->samples()[i], static_cast<float>(written[i]) / 32768) << i;

    // Names match without regard to letter case.
    auto same = AudioRecorder::GetAudioRecorded("syllables/ma");
    ASSERT_TRUE(same);
    EXPECT_EQ(same->sampleCount(), clip->sampleCount());
}

TEST_F(Recorder, ANameWithoutARecordingLoadsNothingAndSaysNothing) {
    EXPECT_EQ(AudioRecorder::GetAudioRecorded("Syllables/ma"), nullptr);
    // An absent recording is an ordinary answer, so not even a warning may be logged.
    EXPECT_TRUE(test.platform().log().history().empty());
}

TEST_F(Recorder, ARecordingOfOneSampleHoldsNoFrameAndLoadsAsAbsent) {
    microphoneFrom(run(54, 0.5f));
    // 54 - 53 leaves one sample, so saving succeeds; its 2 bytes are half of a declared 4-byte
    // frame, so loading returns null.
    ASSERT_TRUE(record("Syllables/ma", 3));
    ASSERT_EQ(samplesOf("Syllables/ma").size(), 1u);
    EXPECT_EQ(AudioRecorder::GetAudioRecorded("Syllables/ma"), nullptr);
}
