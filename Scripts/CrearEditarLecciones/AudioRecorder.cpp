#include "Scripts/CrearEditarLecciones/AudioRecorder.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/VoiceCleaner.h"
#include "platform/audio/WavError.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Platform.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

constexpr std::uint32_t bytesPorMuestra = 2;
constexpr float escala16Bits = 32760.0f;

void poner(std::vector<std::byte>& fs, std::uint32_t valor, int ancho) {
    for (int i = 0; i < ancho; ++i)
        fs.push_back(static_cast<std::byte>((valor >> (8 * i)) & 0xFF));
}

void ponerEtiqueta(std::vector<std::byte>& fs, std::string_view etiqueta) {
    for (char c : etiqueta)
        fs.push_back(static_cast<std::byte>(c));
}

// The fixed 44-byte header: always 2 channels of 16 bits at 22050 frames a second,
// whatever the microphone delivered; n is the number of samples that follow.
void ponerCabecera(std::vector<std::byte>& fs, std::uint32_t n) {
    std::uint32_t datos = bytesPorMuestra * n;
    ponerEtiqueta(fs, "RIFF");
    poner(fs, 36 + datos, 4);
    ponerEtiqueta(fs, "WAVE");
    ponerEtiqueta(fs, "fmt ");
    poner(fs, 16, 4);
    poner(fs, 1, 2);
    poner(fs, 2, 2);
    poner(fs, 22050, 4);
    poner(fs, 88200, 4);
    poner(fs, 4, 2);
    poner(fs, 16, 2);
    ponerEtiqueta(fs, "data");
    poner(fs, datos, 4);
}

// Scaled by 32760 and truncated toward zero, not rounded. Beyond +-1 the product
// would not fit 16 bits, and a NaN has no value to write.
std::int16_t a16Bits(float muestra) {
    if (std::isnan(muestra)) return 0;
    return static_cast<std::int16_t>(std::clamp(muestra, -1.0f, 1.0f) * escala16Bits);
}

std::string claveDeArchivo(const std::string& key) {
    return key + std::string(ClavesGuardado::extensionGrabacion);
}

} // namespace

bool AudioRecorder::StartRecording(int lengthSec, const std::string& fileAudioName) {
    perico::Platform& platform = perico::Platform::current();
    _fileAudioName = fileAudioName;
    audioRec = platform.microphone().start(lengthSec, perico::Microphone::defaultFrequency);
    startTime = static_cast<float>(platform.clock().time());
    return audioRec != nullptr;
}

bool AudioRecorder::StopRecording() {
    perico::Platform& platform = perico::Platform::current();
    stopTime = static_cast<float>(platform.clock().time());
    platform.microphone().end();
    ultimaSinSonido = false;
    ultimaSinVoz = false;
    if (!audioRec) return false;
    // The microphone records mono, so its samples are its frames.
    std::span<const float> captura = audioRec->samples().first(MuestrasGrabadas(*audioRec));
    // Silence is no recording, however long: nothing of it would be heard.
    ultimaSinSonido = !captura.empty() && std::none_of(captura.begin(), captura.end(),
                                                       [](float muestra) { return a16Bits(muestra) != 0; });
    if (ultimaSinSonido) return false;
    std::vector<float> utiles = MuestrasUtiles(captura);
    if (utiles.empty()) return false;
    std::optional<std::vector<float>> voz = perico::VoiceCleaner::clean(utiles, audioRec->frequency());
    ultimaSinVoz = !voz;
    if (!voz) return false;
    perico::AudioClip clip("tempAudio", audioRec->channels(), audioRec->frequency(), std::move(*voz));
    return SaveAudioRecorded(_fileAudioName, clip);
}

// The time between start and stop in samples, in single precision, capped at the clip.
std::size_t AudioRecorder::MuestrasGrabadas(const perico::AudioClip& clip) {
    float length = clip.length();
    float muestras = (length - (length - (stopTime - startTime))) * static_cast<float>(clip.frequency());
    if (!(muestras > 0)) return 0;
    if (muestras >= static_cast<double>(clip.sampleCount())) return clip.sampleCount();
    return static_cast<std::size_t>(muestras);
}

// Drops the silence at the end (the scan never looks at the first sample) and then
// the first samples. Empty when nothing would be left.
std::vector<float> AudioRecorder::MuestrasUtiles(std::span<const float> captura) {
    std::size_t fin = captura.size();
    while (fin > 1 && captura[fin - 1] == 0.0f)
        --fin;
    if (fin <= muestrasIniciales) return {};
    return {captura.begin() + static_cast<std::ptrdiff_t>(muestrasIniciales),
            captura.begin() + static_cast<std::ptrdiff_t>(fin)};
}

bool AudioRecorder::SaveAudioRecorded(const std::string& key, const perico::AudioClip& clip) {
    SaveWav(SaveOpenPlayerData::GetFilePath(claveDeArchivo(key)), clip);
    return true;
}

void AudioRecorder::SaveWav(const std::string& path, const perico::AudioClip& clip) {
    std::vector<std::byte> fs;
    auto n = static_cast<std::uint32_t>(clip.samples().size());
    fs.reserve(44 + bytesPorMuestra * n);
    ponerCabecera(fs, n);
    FloatToByte(clip, fs);
    EscribirEnSuSitio(path, fs);
    danadasAvisadas.erase(path);
}

void AudioRecorder::FloatToByte(const perico::AudioClip& clip, std::vector<std::byte>& fs) {
    for (float muestra : clip.samples())
        poner(fs, static_cast<std::uint16_t>(a16Bits(muestra)), 2);
}

// The file is written whole in the writing folder and then renamed over the
// recording, so a failed write never leaves a partial recording that "exists".
void AudioRecorder::EscribirEnSuSitio(const std::string& path, std::span<const std::byte> bytes) {
    std::filesystem::path destino(path);
    std::filesystem::path borrador =
        std::filesystem::path(SaveOpenPlayerData::GetFilePath(std::string(carpetaEscrituras))) /
        destino.filename();
    perico::AtomicFile::write(borrador, bytes);
    try {
        perico::FileSystem::move(borrador, destino);
    } catch (...) {
        // The move's failure is the one to report; the draft just goes.
        std::error_code ignorado;
        std::filesystem::remove(borrador, ignorado);
        throw;
    }
}

std::shared_ptr<const perico::AudioClip> AudioRecorder::GetAudioRecorded(const std::string& key) {
    std::string path = SaveOpenPlayerData::GetFilePath(claveDeArchivo(key));
    auto bytes = perico::FileSystem::readBytes(path);
    if (!bytes) return nullptr;
    try {
        perico::AudioClip decoded = perico::WavFile::decode(std::as_bytes(std::span(*bytes)), key);
        // A parent's recording stands for Perico's voice, and has the voices' volume.
        decoded.setGroup(perico::AudioGroup::Voices);
        auto clip = std::make_shared<const perico::AudioClip>(std::move(decoded));
        if (clip->sampleCount() > 0) return clip;
        AvisarDanada(key, path, "it holds no whole frame of sound");
    } catch (const perico::WavError& error) {
        AvisarDanada(key, path, error.what());
    }
    return nullptr;
}

void AudioRecorder::AvisarDanada(const std::string& key, const std::string& path, const std::string& reason) {
    if (!danadasAvisadas.insert(path).second) return;
    perico::Platform::current().log().warning("the recording \"" + key + "\" (" + path +
                                              ") does not decode and is left unused: " + reason);
}
