#include "Scripts/CrearEditarLecciones/AudioRecorder.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/VoiceCleaner.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "tests/recorder/RecordingFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/VoiceClips.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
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

std::vector<std::uint8_t> joinedBytes(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<float> part(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    return {samples.begin() + static_cast<std::ptrdiff_t>(from),
            samples.begin() + static_cast<std::ptrdiff_t>(to)};
}

// A parent saying "ma" again and again, with no break, for at least `count` samples.
std::vector<float> sayingOnAndOn(std::size_t count) {
    const std::vector<float> ma = RecordingFixture::voice();
    std::vector<float> all;
    while (all.size() < count)
        all.insert(all.end(), ma.begin(), ma.end());
    return all;
}

// Frames of 1/60 s that capture `samples` at 44100 Hz, and one more.
int framesFor(std::size_t samples) {
    return static_cast<int>(samples / 735) + 2;
}

int loudest(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

double meanSquare(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (std::int16_t s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

using Recorder = RecordingFixture;

} // namespace

TEST_F(Recorder, CleansTheCaptureWithoutItsTrailingSilenceAndItsFirst53Samples) {
    const std::vector<float> ma = voice();
    struct Case {
        const char* name;
        std::vector<float> capture;
        std::optional<std::size_t> useful; // samples given to the cleaner, from the 54th; none: nothing saved
        int frames = -1;                   // -1: enough to capture it all
        int lengthSeconds = 2;
    };
    const std::vector<float> wholeClip = sayingOnAndOn(44100);
    ASSERT_NE(wholeClip[44099], 0.0f);
    // A voice cut off mid-vowel, as a stop pressed while the parent still speaks: the
    // cleaner keeps it to its end, so what follows it shows in the file.
    const std::vector<float> cut = part(ma, 0, ma.size() * 6 / 10);
    const std::vector<Case> cases = {
        {"silence at both ends", joined({run(2000, 0), cut, run(3000, 0)}), 2000 + cut.size() - 53},
        {"a silence inside the voice stays", joined({ma, run(4410, 0), ma}), 2 * ma.size() + 4410 - 53},
        {"negative zero is silence", joined({cut, run(3000, -0.0f)}), cut.size() - 53},
        {"the smallest non-zero sample is not silence", joined({cut, run(3000, 1e-30f)}),
         cut.size() + 3000 - 53},
        {"53 samples are too few", part(ma, 0, 53), std::nullopt},
        {"all silence", run(3000, 0), std::nullopt},
        {"a stop in the frame of the start", ma, std::nullopt, 0},
        {"a clip run to its end loses nothing at its end", wholeClip, 44100 - 53, 70, 1},
    };
    for (const Case& c : cases) {
        std::string name = std::string("Syllables/") + c.name;
        microphoneFrom(c.capture);
        const int frames = c.frames < 0 ? framesFor(c.capture.size()) : c.frames;
        EXPECT_EQ(record(name, frames, c.lengthSeconds), c.useful.has_value()) << c.name;
        EXPECT_FALSE(AudioRecorder::ultimaSinVoz) << c.name;
        if (!c.useful) {
            EXPECT_FALSE(perico::FileSystem::exists(fileOf(name))) << c.name;
            continue;
        }
        std::vector<std::int16_t> expected = savedFrom(part(c.capture, 53, 53 + *c.useful));
        std::vector<std::int16_t> samples = samplesOf(name);
        ASSERT_EQ(samples.size(), expected.size()) << c.name;
        EXPECT_EQ(littleEndian(bytesOf(name), 40, 4), 2 * expected.size()) << c.name;
        EXPECT_TRUE(samples == expected) << c.name;
    }
}

// A parent in a noisy kitchen: a second of noise, "ma" at 10 dB over it, a second
// of noise. The file holds the voice alone, at -1 dBFS, the noise around it lowered.
TEST_F(Recorder, ANoisyVoiceIsSavedTrimmedToItAndLevelledToMinusOneDecibel) {
    using perico::test::VoiceClips;
    const std::vector<float> ma = voice();
    std::vector<float> capture =
        VoiceClips::scaled(VoiceClips::pink(2 * 44100 + ma.size(), 8), VoiceClips::speechPower(ma) / 10);
    for (std::size_t i = 0; i < ma.size(); ++i)
        capture[44100 + i] += ma[i];
    microphoneFrom(capture);
    ASSERT_TRUE(record("Syllables/ma", framesFor(capture.size()), 3));
    EXPECT_FALSE(AudioRecorder::ultimaSinVoz);

    std::vector<std::int16_t> samples = samplesOf("Syllables/ma");
    const double seconds = static_cast<double>(samples.size()) / 44100;
    const double voiceSeconds = static_cast<double>(ma.size()) / 44100;
    EXPECT_LT(seconds, voiceSeconds + 0.6) << "the noise before and after is trimmed";
    EXPECT_GT(seconds, voiceSeconds - 0.1) << "the voice is kept";
    EXPECT_NEAR(loudest(samples), 0.891 * 32760, 2) << "the peak is at -1 dBFS";

    // The last tenth of a second, after the voice: against the peak, far quieter than
    // the same noise was in the capture.
    std::vector<std::int16_t> tail(samples.end() - 4410, samples.end());
    std::vector<std::int16_t> captured;
    for (float s : capture)
        captured.push_back(static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32760.0f));
    const std::vector<std::int16_t> noise(captured.begin(), captured.begin() + 4410);
    const double before = meanSquare(noise) / std::pow(loudest(captured), 2);
    const double after = meanSquare(tail) / std::pow(loudest(samples), 2);
    EXPECT_LT(after, before / 4) << "the noise is suppressed by 6 dB or more";
}

// Sound without a voice is refused, and said to be so; a silent microphone is told
// apart from it.
TEST_F(Recorder, ATakeWithNoVoiceInItIsRefusedAndTheEarlierRecordingStays) {
    using perico::test::VoiceClips;
    microphoneFrom(voice());
    ASSERT_TRUE(record("Syllables/ma", framesFor(voice().size())));
    const std::vector<std::uint8_t> earlier = bytesOf("Syllables/ma");
    std::vector<float> tone(88200);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f *
                  static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(i) / 44100));
    struct Case {
        const char* name;
        std::vector<float> capture;
        bool sound;
    };
    const std::vector<Case> cases = {
        {"a steady tone", tone, true},
        {"a room's noise", VoiceClips::scaled(VoiceClips::pink(88200, 3), 1e-4), true},
        {"silence", run(88200, 0), false},
    };
    for (const Case& c : cases) {
        microphoneFrom(c.capture);
        EXPECT_FALSE(record("Syllables/ma", 120, 2)) << c.name;
        EXPECT_EQ(AudioRecorder::ultimaSinVoz, c.sound) << c.name;
        EXPECT_EQ(AudioRecorder::ultimaSinSonido, !c.sound) << c.name;
        EXPECT_EQ(bytesOf("Syllables/ma"), earlier) << c.name;
    }
    microphoneFrom(voice());
    ASSERT_TRUE(record("Syllables/ma", framesFor(voice().size())));
    EXPECT_FALSE(AudioRecorder::ultimaSinVoz) << "a voice clears it";
}

TEST_F(Recorder, WritesTheFixedHeaderWhateverTheMicrophoneDelivered) {
    const std::vector<float> ma = voice();
    microphoneFrom(ma);
    auto before = allFiles();
    ASSERT_TRUE(record("OtherSounds/Escribe", framesFor(ma.size())));
    const auto n = static_cast<std::uint32_t>(savedFrom(part(ma, 53, ma.size())).size());
    auto le = [](std::uint32_t v) {
        return std::vector<std::uint8_t>{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                         static_cast<std::uint8_t>(v >> 16),
                                         static_cast<std::uint8_t>(v >> 24)};
    };
    // clang-format off
    const std::vector<std::uint8_t> header = joinedBytes({
        {'R', 'I', 'F', 'F'}, le(36 + 2 * n),
        {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '},
        {16, 0, 0, 0},                                // format block length
        {1, 0},                                       // integer PCM
        {2, 0},                                       // two channels
        {0x22, 0x56, 0x00, 0x00},                     // 22050 frames a second
        {0x88, 0x58, 0x01, 0x00},                     // 88200 bytes a second
        {4, 0, 16, 0},                                // bytes a frame, bits a sample
        {'d', 'a', 't', 'a'}, le(2 * n),              // 2 x n bytes of samples
    });
    // clang-format on
    std::vector<std::uint8_t> bytes = bytesOf("OtherSounds/Escribe");
    ASSERT_EQ(bytes.size(), 44u + 2 * n);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 44), header);
    const auto first = static_cast<std::uint16_t>(samplesOf("OtherSounds/Escribe").at(0));
    EXPECT_EQ(bytes[44], first & 0xFF) << "low byte first";
    EXPECT_EQ(bytes[45], first >> 8);

    // Nothing but the recording is left behind.
    auto after = allFiles();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_TRUE(std::count(after.begin(), after.end(), fileOf("OtherSounds/Escribe")));
}

TEST_F(Recorder, ScalesTheCleanedSamplesBy32760TruncatingTowardZero) {
    const std::vector<float> ma = voice();
    microphoneFrom(ma);
    ASSERT_TRUE(record("Words/mama", framesFor(ma.size())));
    std::optional<std::vector<float>> cleaned = perico::VoiceCleaner::clean(part(ma, 53, ma.size()), 44100);
    ASSERT_TRUE(cleaned);
    std::vector<std::int16_t> samples = samplesOf("Words/mama");
    ASSERT_EQ(samples.size(), cleaned->size());
    int rounded = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float scaled = (*cleaned)[i] * 32760.0f;
        ASSERT_EQ(samples[i], static_cast<std::int16_t>(std::trunc(scaled))) << i;
        rounded += static_cast<float>(std::lround(scaled)) != std::trunc(scaled);
    }
    EXPECT_GT(rounded, 1000) << "samples where rounding would have written another value";
}

// A microphone that clips (beyond +-1, infinities) or breaks (NaN): the voice is
// cleaned as if those samples were at full scale and silent.
TEST_F(Recorder, ClampsSamplesBeyondFullScaleAndReadsNaNAsSilenceBeforeCleaning) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    std::vector<float> capture = voice();
    std::vector<float> clamped = capture;
    const std::pair<float, float> broken[] = {
        {1.5f, 1.0f}, {-2.0f, -1.0f}, {inf, 1.0f}, {-inf, -1.0f}, {std::nanf(""), 0.0f}};
    for (std::size_t k = 0; k < 200; ++k) {
        const auto& [sample, read] = broken[k % std::size(broken)];
        const std::size_t at = 60 + 97 * k; // from the first window the cleaner looks at
        capture[at] = sample;
        clamped[at] = read;
    }
    microphoneFrom(capture);
    ASSERT_TRUE(record("Words/mama", framesFor(capture.size())));
    std::vector<std::int16_t> samples = samplesOf("Words/mama");
    EXPECT_TRUE(samples == savedFrom(part(clamped, 53, clamped.size())));
    EXPECT_NEAR(loudest(samples), 0.891 * 32760, 2);
}

TEST_F(Recorder, AStopHalfWayThroughKeepsTheTimeBetweenStartAndStop) {
    const std::vector<float> capture = sayingOnAndOn(5 * 44100);
    microphoneFrom(capture);
    ASSERT_TRUE(record("Sentences/mi mama me ama", 150, 5)); // 2.5 s of a 5 s recording
    std::vector<std::int16_t> samples = samplesOf("Sentences/mi mama me ama");
    // The frame clock is kept in single precision, so the count may fall one short.
    EXPECT_TRUE(samples == savedFrom(part(capture, 53, 110250)) ||
                samples == savedFrom(part(capture, 53, 110249)));
}

TEST_F(Recorder, ARecordingLeftRunningPastItsLengthKeepsTheWholeClip) {
    const std::vector<float> capture = sayingOnAndOn(2 * 44100);
    ASSERT_NE(capture[44099], 0.0f);
    microphoneFrom(capture);
    ASSERT_TRUE(record("Syllables/ma", 90, 1));
    EXPECT_TRUE(samplesOf("Syllables/ma") == savedFrom(part(capture, 53, 44100)));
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
    microphoneFrom(voice());
    ASSERT_TRUE(record("Temp/Syllables/ma", framesFor(voice().size())));
    std::vector<std::uint8_t> earlier = bytesOf("Temp/Syllables/ma");
    microphoneFrom(run(20, 0.5f));
    EXPECT_FALSE(record("Temp/Syllables/ma", 3));
    EXPECT_EQ(bytesOf("Temp/Syllables/ma"), earlier);
}

TEST_F(Recorder, AWriteThatFailsLeavesNoPartialRecordingAnywhere) {
    for (bool earlierRecording : {false, true}) {
        SCOPED_TRACE(earlierRecording ? "over an earlier recording" : "a first recording");
        std::string name = earlierRecording ? "Syllables/pa" : "Syllables/ma";
        if (earlierRecording) {
            microphoneFrom(voice());
            ASSERT_TRUE(record(name, framesFor(voice().size())));
        }
        std::vector<std::uint8_t> earlier = bytesOf(name);
        auto before = allFiles();
        microphoneFrom(voice()); // tens of KB of samples
        ASSERT_TRUE(AudioRecorder::StartRecording(1, name));
        test.frames(framesFor(voice().size()));
        {
            perico::test::FileSizeLimit full(1000);
            EXPECT_THROW(AudioRecorder::StopRecording(), std::runtime_error);
        }
        EXPECT_EQ(bytesOf(name), earlier);
        EXPECT_EQ(allFiles(), before);
        EXPECT_EQ(AudioRecorder::GetAudioRecorded(name) != nullptr, earlierRecording);
    }
}

TEST_F(Recorder, AFileThatCannotBeReplacedFailsAndTakesItsDraftAway) {
    std::filesystem::create_directories(fileOf("Syllables/ma")); // a folder where the file should go
    auto before = allFiles();
    microphoneFrom(voice());
    ASSERT_TRUE(AudioRecorder::StartRecording(1, "Syllables/ma"));
    test.frames(framesFor(voice().size()));
    EXPECT_THROW(AudioRecorder::StopRecording(), std::runtime_error);
    EXPECT_EQ(allFiles(), before);
}

TEST_F(Recorder, ARecorderKilledMidWriteLeavesNothingInTheFolderTheEditorCopies) {
    microphoneFrom(voice());
    ASSERT_TRUE(AudioRecorder::StartRecording(1, "Temp/Syllables/ma"));
    test.frames(framesFor(voice().size()));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Past 1000 bytes the kernel kills the writer, half-way through the file.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1000;
        std::signal(SIGXFSZ, SIG_DFL);
        setrlimit(RLIMIT_FSIZE, &limit);
        AudioRecorder::StopRecording();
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
    microphoneFrom(voice());
    ASSERT_TRUE(record("Syllables/Ma", framesFor(voice().size())));
    // Two samples make one declared frame; an odd last sample is no whole frame.
    std::vector<std::int16_t> written = samplesOf("Syllables/Ma");

    auto clip = AudioRecorder::GetAudioRecorded("Syllables/Ma");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Syllables/Ma");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    ASSERT_EQ(clip->sampleCount(), written.size() / 2);
    EXPECT_NEAR(clip->length(), static_cast<double>(written.size()) / 44100, 1.5 / 44100);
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

// A cleaned voice is never this short, but an older recording can be: the header of
// a recording over a single sample.
TEST_F(Recorder, ARecordingOfOneSampleHoldsNoFrameAndLoadsAsAbsent) {
    microphoneFrom(voice());
    ASSERT_TRUE(record("Syllables/ma", framesFor(voice().size())));
    std::vector<std::uint8_t> bytes = bytesOf("Syllables/ma");
    bytes.resize(46);
    bytes[4] = 38, bytes[5] = bytes[6] = bytes[7] = 0;    // 36 + 2
    bytes[40] = 2, bytes[41] = bytes[42] = bytes[43] = 0; // one sample
    perico::AtomicFile::write(fileOf("Syllables/ma"), std::as_bytes(std::span(bytes)));
    ASSERT_EQ(samplesOf("Syllables/ma").size(), 1u);
    EXPECT_EQ(AudioRecorder::GetAudioRecorded("Syllables/ma"), nullptr);
}
