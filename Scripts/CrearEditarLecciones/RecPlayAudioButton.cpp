#include "Scripts/CrearEditarLecciones/RecPlayAudioButton.h"

#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/CrearEditarLecciones/AudioRecorder.h"
#include "Scripts/CrearEditarLecciones/NombreDeGrabacion.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/SceneObject.h"
#include "platform/files/FileSystem.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"

namespace {

std::string ConExtension(const std::string& nombre) {
    return nombre + std::string(ClavesGuardado::extensionGrabacion);
}

bool HayGrabacion(const std::string& nombre) {
    return perico::FileSystem::isFile(SaveOpenPlayerData::GetFilePath(ConExtension(nombre)));
}

} // namespace

void RecPlayAudioButton::awake() {
    reproductor_ = sceneObject().getComponent<perico::AudioPlayer>();
    imagen_ = sceneObject().getComponent<perico::Image>();
    boton_ = sceneObject().getComponent<perico::Button>();
}

std::string RecPlayAudioButton::TextoDelItem() const {
    // The box shows the name as it reads; the file keeps the name it was recorded under.
    return silabaPalabraOracionText ? OtrosSonidos::nombreDe(silabaPalabraOracionText->text())
                                    : std::string();
}

void RecPlayAudioButton::RecAudio() {
    // An empty box (a slot the lesson does not use) ignores the button; a text that
    // would name a file outside the staging folder is refused before any file is touched.
    std::string texto = TextoDelItem();
    if (!NombreDeGrabacion::EsValido(texto)) return;
    // A new recording replaces the staged one whole when it is saved; a capture
    // too short to keep leaves the earlier one, so its red button stays true.
    tempPath = std::string(ClavesGuardado::carpetaTemporal) + "/" + syllableWordSentence + "/" + texto;
    if (isRecording) {
        TerminaGrabacion();
        return;
    }
    BloqueaLosDemas();
    isRecording = true;
    if (AudioRecorder::StartRecording(lenghtSecRec, tempPath)) return;
    // No microphone: nothing records, and the editor's permission dialog says why.
    engine().platform().log().warning("no microphone to record \"" + tempPath + "\"");
    isRecording = false;
    DesbloqueaTodos();
}

// Ends a recording, by a second press or when its longest length has run out. The
// button turns red only when a recording was saved: a capture too short to keep is
// not counted as done.
void RecPlayAudioButton::TerminaGrabacion() {
    if (AudioRecorder::StopRecording()) PintaBoton(colorGrabado);
    if (aviso)
        aviso->setText(AudioRecorder::ultimaSinSonido ? avisoSinSonido
                       : AudioRecorder::ultimaSinVoz  ? avisoSinVoz
                                                      : "");
    PonBarra(0);
    startTimeRec = 0;
    DesbloqueaTodos();
    isRecording = false;
}

void RecPlayAudioButton::PlayAudio() {
    if (!NombreDeGrabacion::EsValido(TextoDelItem())) return;
    if (isPlaying) {
        if (reproductor_) reproductor_->stop();
        PonBarra(0);
        DesbloqueaTodos();
        isPlaying = false;
        return;
    }
    isPlaying = true;
    checkIfAudioIsAlreadySaved();
    if (!reproductor_) return;
    if (const auto& clip = reproductor_->clip()) {
        savedAudioLegth = static_cast<float>(clip->sampleCount()) / static_cast<float>(clip->frequency());
        PintaBoton(colorConGrabacion);
        BloqueaLosDemas();
    }
    reproductor_->play();
}

// The staged recording first, then the saved one; without either the player has no
// clip, so a press plays nothing (not the clip of an item shown before).
void RecPlayAudioButton::checkIfAudioIsAlreadySaved() {
    if (!reproductor_) return;
    std::string nombre = syllableWordSentence + "/" + TextoDelItem();
    std::string temporal = std::string(ClavesGuardado::carpetaTemporal) + "/" + nombre;
    std::shared_ptr<const perico::AudioClip> clip;
    if (HayGrabacion(temporal))
        clip = AudioRecorder::GetAudioRecorded(temporal);
    else if (HayGrabacion(nombre))
        clip = AudioRecorder::GetAudioRecorded(nombre);
    reproductor_->setClip(std::move(clip));
}

void RecPlayAudioButton::update() {
    if (isPlaying && reproductor_ && reproductor_->clip())
        ActualizaReproduccion();
    else if (isRecording)
        ActualizaGrabacion();
}

void RecPlayAudioButton::ActualizaReproduccion() {
    PintaRelleno(colorReproduciendo, perico::Slider::Direction::LeftToRight);
    PonBarra(1 - (savedAudioLegth - reproductor_->time()) / savedAudioLegth);
    if (!audioProgresSlider || audioProgresSlider->value() < 1) return;
    DesbloqueaTodos();
    isPlaying = false;
    PonBarra(0);
}

void RecPlayAudioButton::ActualizaGrabacion() {
    float ahora = static_cast<float>(time());
    if (startTimeRec == 0) startTimeRec = ahora;
    PintaRelleno(colorGrabado, perico::Slider::Direction::RightToLeft);
    auto largo = static_cast<float>(lenghtSecRec);
    PonBarra(1 - (startTimeRec - ahora + largo) / largo);
    if (audioProgresSlider && audioProgresSlider->value() >= 1) TerminaGrabacion();
}

void RecPlayAudioButton::BloqueaLosDemas() {
    for (const auto& boton : allPlayRecButtons)
        if (boton) boton->setInteractable(false);
    if (boton_) boton_->setInteractable(true);
}

void RecPlayAudioButton::DesbloqueaTodos() {
    for (const auto& boton : allPlayRecButtons)
        if (boton) boton->setInteractable(true);
}

void RecPlayAudioButton::PintaBoton(perico::Color32 color) {
    if (imagen_) imagen_->setColor(color.toColor());
}

void RecPlayAudioButton::PintaRelleno(perico::Color32 color, perico::Slider::Direction direccion) {
    if (!audioProgresSlider) return;
    audioProgresSlider->setDirection(direccion);
    if (perico::Image* relleno = audioProgresSlider->fillImage()) relleno->setColor(color.toColor());
}

void RecPlayAudioButton::PonBarra(float valor) {
    if (audioProgresSlider) audioProgresSlider->setValue(valor);
}
