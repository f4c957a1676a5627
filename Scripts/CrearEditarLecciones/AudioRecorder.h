#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/ClassWide.h"

#include <cstddef>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The app's one voice recorder: records from the microphone, keeps the useful part
// of the capture, cleans it as the built-in voices are made (VoiceCleaner: noise
// suppressed, trimmed to the voice, peak at -1 dBFS) and writes it into the store as a WAV file with the
// extension
// ".data" under a recording name (folder + "/" + name); loads such a file back.
// Class-wide state and operations only; one recording at a time.
//
// The file declares 2 channels at 22050 frames per second over the microphone's
// mono 44100 Hz samples: the declared byte rate is the real one, so a recording
// plays at its own speed and length.
class AudioRecorder {
  public:
    AudioRecorder() = delete;

    // The microphone clip of the recording in progress (or of the last one); none
    // when the microphone could not start.
    static inline perico::ClassWide<std::shared_ptr<const perico::AudioClip>> audioRec;
    // The recording name given to StartRecording, used when the recording is saved.
    static inline perico::ClassWide<std::string> _fileAudioName;
    // Frame clock, in seconds, when the recording started and stopped.
    static inline perico::ClassWide<float> startTime{0};
    static inline perico::ClassWide<float> stopTime{0};
    // The last capture held no sound at all (every sample would be written as 0):
    // a microphone that delivers silence, unplugged or muted.
    static inline perico::ClassWide<bool> ultimaSinSonido{false};
    // The last capture had sound but no voice in it (a hum, a tone, a far-off
    // room): nothing of it is saved.
    static inline perico::ClassWide<bool> ultimaSinVoz{false};

    // Starts a recording of at most lengthSec seconds (1 to the microphone's
    // longest) to be saved as fileAudioName. False when there is no microphone or
    // it refuses to capture; StopRecording then saves nothing.
    static bool StartRecording(int lengthSec, const std::string& fileAudioName);
    // Stops the microphone and saves the voice of what was captured, cleaned, from
    // the capture without its trailing silence and its first samples. False when
    // nothing was saved: no capture, too little left to be a recording, or no voice
    // in it (an earlier file of the name stays).
    // A failed write throws and leaves no partial file.
    static bool StopRecording();
    // The recording of that name, or none when it has no file, or its file does not
    // decode or holds no whole frame (such a file is logged once per run).
    static std::shared_ptr<const perico::AudioClip> GetAudioRecorded(const std::string& key);

    // Samples dropped from the start of every capture (about 1.2 ms at 44100 Hz).
    static constexpr std::size_t muestrasIniciales = 53;
    // Where a recording is written before it is renamed into place: a folder of
    // its own, so that no walker of the recording folders (the lesson editor's
    // copy of its staged files) ever meets a half-written file.
    static constexpr std::string_view carpetaEscrituras = "GrabacionesEnCurso";

  private:
    static bool SaveAudioRecorded(const std::string& key, const perico::AudioClip& clip);
    static void SaveWav(const std::string& path, const perico::AudioClip& clip);
    static void FloatToByte(const perico::AudioClip& clip, std::vector<std::byte>& fs);

    static std::size_t MuestrasGrabadas(const perico::AudioClip& clip);
    static std::vector<float> MuestrasUtiles(std::span<const float> captura);
    static void EscribirEnSuSitio(const std::string& path, std::span<const std::byte> bytes);
    static void AvisarDanada(const std::string& key, const std::string& path, const std::string& reason);

    // Damaged recordings already logged in this run; saving the file forgets it.
    static inline perico::ClassWide<std::set<std::string>> danadasAvisadas;
};
