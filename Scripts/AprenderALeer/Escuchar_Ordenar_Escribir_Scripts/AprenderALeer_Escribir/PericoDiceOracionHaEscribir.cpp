/*
 * Has the parrot read a sentence aloud, as a chain of overlapping syllables or as one recording,
 * and write it when the stage calls for that. Each syllable step schedules its successor by name,
 * and both ways of reading end in DesactivaAnimSPEAKPerico, which gives the buttons back. The
 * field cambiaColoresSilabasOracionCompleta tells a mere reading from a writing one: it holds the
 * number of the next syllable to write, or oracionEscrita once the sentence stands. Animation goes
 * through activaAnimacionPerico, where the steps leave a request that update carries out.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/PericoDiceOracionHaEscribir.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/AyudasEscribir.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/TocaSilabasParaFormarOracion.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ParteDeEscena.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "Scripts/Otros/TurnoDeVoz.h"
#include "platform/animation/AnimationController.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::size_t silabasMaximas = 10;
constexpr std::size_t silabasMinimas = 6;

// Counted from 0 while the steps count from 1, so miembros[k] names the step after syllable k.
// Leyendo searches the same list for pending steps.
constexpr std::array<const char*, silabasMaximas> miembros{
    "PlaySonidoSilabaUnoOracion",    "PlaySonidoSilabaDosOracion",   "PlaySonidoSilabaTresOracion",
    "PlaySonidoSilabaCuatroOracion", "PlaySonidoSilabaCincoOracion", "PlaySonidoSilabaSeisOracion",
    "PlaySonidoSilabaSieteOracion",  "PlaySonidoSilabaOchoOracion",  "PlaySonidoSilabaNueveOracion",
    "PlaySonidoSilabaDiezOracion",
};

void EstadoDePausa(std::string_view estado) {
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = estado;
}

} // namespace

// Steps are scheduled by text, so each name used with invoke has to be registered here in the same
// spelling.
PericoDiceOracionHaEscribir::PericoDiceOracionHaEscribir() {
    registerCall(miembros[0], &PericoDiceOracionHaEscribir::PlaySonidoSilabaUnoOracion);
    registerCall(miembros[1], &PericoDiceOracionHaEscribir::PlaySonidoSilabaDosOracion);
    registerCall(miembros[2], &PericoDiceOracionHaEscribir::PlaySonidoSilabaTresOracion);
    registerCall(miembros[3], &PericoDiceOracionHaEscribir::PlaySonidoSilabaCuatroOracion);
    registerCall(miembros[4], &PericoDiceOracionHaEscribir::PlaySonidoSilabaCincoOracion);
    registerCall(miembros[5], &PericoDiceOracionHaEscribir::PlaySonidoSilabaSeisOracion);
    registerCall(miembros[6], &PericoDiceOracionHaEscribir::PlaySonidoSilabaSieteOracion);
    registerCall(miembros[7], &PericoDiceOracionHaEscribir::PlaySonidoSilabaOchoOracion);
    registerCall(miembros[8], &PericoDiceOracionHaEscribir::PlaySonidoSilabaNueveOracion);
    registerCall(miembros[9], &PericoDiceOracionHaEscribir::PlaySonidoSilabaDiezOracion);
    registerCall("PlayCustomWordAudio", &PericoDiceOracionHaEscribir::PlayCustomWordAudio);
    registerCall("ShowTextByAudioPlay", &PericoDiceOracionHaEscribir::ShowTextByAudioPlay);
    registerCall("DesactivaAnimSPEAKPerico", &PericoDiceOracionHaEscribir::DesactivaAnimSPEAKPerico);
    registerCall("DejaDeActivarDesactivarInteraccionConUsuario",
                 &PericoDiceOracionHaEscribir::DejaDeActivarDesactivarInteraccionConUsuario);
}

void PericoDiceOracionHaEscribir::awake() {
    boton_ = ParteDeEscena::Requerida(sceneObject().getComponent<perico::Button>(), sceneObject(), "button");
}

void PericoDiceOracionHaEscribir::onEnable() {
    if (habilitado_) return;
    habilitado_ = true;
    cambiaColoresSilabasOracionCompleta = 0;
    activaAnimacionPerico = pedirQuieto;
    tocoPericoEscribeOracion = false;
    // This switch is static and outlives the stage, so each new stage has to clear it.
    TocaSilabasParaFormarOracion::interruptorCompruebaRespuesta = 0;

    perico::Text& texto = textoOracionTerminada.require();
    // The text, the syllables and the word ends must all get the same case, because they are later
    // compared for equality. The recording comes last, as its sentence is built from the converted
    // lists.
    texto.setText(AyudasEscribir::AplicaCaso(texto.text()));
    AyudasEscribir::AplicaCaso(ordenSilabasCorrectasOracion);
    AyudasEscribir::AplicaCaso(spaceInPalabrasCorrectas);
    CustomAudioCreatedByUser();
}

void PericoDiceOracionHaEscribir::update() {
    // Any other value leaves the button as it was. That lets the pause text return to neutral
    // while the parrot is still speaking without unlocking the button.
    const std::string& pausa = ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio;
    if (pausa == SenalesCompartidas::NoPausa)
        boton_->setInteractable(cambiaColoresSilabasOracionCompleta <= 21);
    else if (pausa == SenalesCompartidas::Pausa)
        boton_->setInteractable(false);
    AnimPericoInEscribeOracionTest();
}

void PericoDiceOracionHaEscribir::CustomAudioCreatedByUser() {
    if (!VocesGrabadas::UsarGrabaciones()) return;
    sentenceFolder = ClavesGuardado::carpetaOraciones;
    // Rebuilds the sentence with its spaces, which serves both to look up the recording and to
    // write it letter by letter. Each word end is the whole sentence up to that point: for the
    // syllables "la", "ca", "sa" and the word end "la", the text grows as "la ", "la ca", "la
    // casa".
    oracion.clear();
    for (const std::string& silaba : ordenSilabasCorrectasOracion) {
        oracion += silaba;
        for (const std::string& finDePalabra : spaceInPalabrasCorrectas)
            if (oracion == finDePalabra) {
                oracion += ' ';
                break;
            }
    }
    // The sentence's recording goes to player B, the one PlayCustomWordAudio plays.
    isThereCustomAudio =
        VocesGrabadas::Reemplazar(Reproductor(reproductoSilabaSiguiente_Actual), sentenceFolder, oracion);
    VocesGrabadas::Reemplazar(escribe, ClavesGuardado::carpetaOtrosSonidos, VocesDelCurso::escribe);
}

void PericoDiceOracionHaEscribir::AnimPericoInEscribeOracionTest() {
    struct Banderas {
        bool si, habla, no;
        std::uint8_t despues;
    };
    Banderas banderas{};
    switch (activaAnimacionPerico) {
    case pedirAsiente:
        banderas = {true, false, false, 11};
        break;
    case pedirHabla:
        banderas = {false, true, false, 12};
        break;
    case pedirNiega:
        banderas = {false, false, true, 12};
        break;
    case pedirQuieto:
        banderas = {false, false, false, 0};
        break;
    default:
        // Without a request the animator keeps the flags it was last given.
        return;
    }
    // The request is replaced before the figure is looked for, so it is also used up in a stage
    // without one.
    activaAnimacionPerico = banderas.despues;
    // A stage without the parrot figure still runs.
    if (!animsPerico) return;
    auto& animador = ParteDeEscena::Requerida(animsPerico->getComponent<perico::AnimationController>(),
                                              *animsPerico, "animation controller");
    animador.setBool("AnimSi", banderas.si);
    animador.setBool("AnimSpeak", banderas.habla);
    animador.setBool("AnimNo", banderas.no);
}

// The prompt clip plays on player A, and the reading is scheduled for the moment it ends, starting
// on player B. The pause text is set back to neutral after 0.2 s, by which time update has
// normally locked the parrot's button.
void PericoDiceOracionHaEscribir::TocaPericoPreguntaOracion() {
    InstruccionHablada::CedeLaPalabra();
    activaAnimacionPerico = pedirHabla;
    EstadoDePausa(SenalesCompartidas::Pausa);
    tocoPericoEscribeOracion = true;
    BotonUsable(botonAjustesPlanet, false);
    perico::AudioPlayer& a = Reproductor(reproductoSilabaActual_Siguiente);
    a.setClip(escribe);
    TurnoDeVoz::Dice(a);
    invoke(isThereCustomAudio ? "PlayCustomWordAudio" : miembros[0], AyudasEscribir::Largo(escribe));
    invoke("DejaDeActivarDesactivarInteraccionConUsuario", 0.2f);
}

void PericoDiceOracionHaEscribir::PlayOracionCompletada() {
    if (!isThereCustomAudio) {
        PlaySonidoSilabaUnoOracion();
        return;
    }
    // Marking the sentence as written beforehand makes the end of the recording offer the next
    // stage. PlayCustomWordAudio must come before ShowTextByAudioPlay, since it works out the
    // letter pace. The syllable path above does not empty the text, so it relies on finding it
    // empty.
    cambiaColoresSilabasOracionCompleta = oracionEscrita;
    PlayCustomWordAudio();
    textoOracionTerminada.require().setText("");
    ShowTextByAudioPlay();
}

float PericoDiceOracionHaEscribir::SilencioPorDelante() const {
    const std::uint8_t estado = cambiaColoresSilabasOracionCompleta;
    // While syllables are being written, states 1 up to but not including oracionEscrita, there is
    // no silence ahead. Before and after that the answer is unlimited.
    return estado >= 1 && estado < oracionEscrita ? 0 : std::numeric_limits<float>::infinity();
}

bool PericoDiceOracionHaEscribir::Leyendo() const {
    // A reading always has a step pending: each syllable schedules the next one or the end, and
    // the prompt schedules the first. The end step stays pending until the last clip is over, so
    // the final syllable counts too.
    if (isInvoking("DesactivaAnimSPEAKPerico") || isInvoking("PlayCustomWordAudio")) return true;
    return std::any_of(miembros.begin(), miembros.end(),
                       [this](const char* paso) { return isInvoking(paso); });
}

void PericoDiceOracionHaEscribir::PlaySonidoSilabaUnoOracion() {
    BotonUsable(BotonActivaSiguientePrueba, false);
    PlaySonidoSilaba(1);
    activaAnimacionPerico = pedirHabla;
}
void PericoDiceOracionHaEscribir::PlaySonidoSilabaDosOracion() {
    PlaySonidoSilaba(2);
}
void PericoDiceOracionHaEscribir::PlaySonidoSilabaTresOracion() {
    PlaySonidoSilaba(3);
}
void PericoDiceOracionHaEscribir::PlaySonidoSilabaCuatroOracion() {
    PlaySonidoSilaba(4);
}
void PericoDiceOracionHaEscribir::PlaySonidoSilabaCincoOracion() {
    PlaySonidoSilaba(5);
}
void PericoDiceOracionHaEscribir::PlaySonidoSilabaSeisOracion() {
    PlaySonidoSilaba(6);
}
void PericoDiceOracionHaEscribir::PlaySonidoSilabaSieteOracion() {
    PlaySonidoSilaba(7);
}
void PericoDiceOracionHaEscribir::PlaySonidoSilabaOchoOracion() {
    PlaySonidoSilaba(8);
}
void PericoDiceOracionHaEscribir::PlaySonidoSilabaNueveOracion() {
    PlaySonidoSilaba(9);
}
void PericoDiceOracionHaEscribir::PlaySonidoSilabaDiezOracion() {
    PlaySonidoSilaba(10);
}

// Odd syllables on player B, even ones on player A.
void PericoDiceOracionHaEscribir::PlaySonidoSilaba(std::size_t k) {
    const std::size_t i = k - 1;
    // Alternating players let a syllable start while the one before is still sounding.
    perico::AudioPlayer& reproductor =
        Reproductor(k % 2 == 1 ? reproductoSilabaSiguiente_Actual : reproductoSilabaActual_Siguiente);
    const auto& clip = audioSilabaOpalabraOracion.at(i);
    reproductor.setVolume(AyudasEscribir::ValorDe(volumenDeCadaSilaba, i, 1));
    reproductor.setClip(clip);
    TurnoDeVoz::Dice(reproductor);
    const float largo = AyudasEscribir::Largo(clip);
    if (EsUltimaSilaba(k))
        invoke("DesactivaAnimSPEAKPerico", largo);
    else
        invoke(miembros[k], largo - AyudasEscribir::ValorDe(timeCombinacionEntreSilabas, i, 0));
    // Started at 1, the state matches syllable 1, becomes 2, matches syllable 2 and so on; started
    // at 0 it matches none and the sentence is only heard. It must advance before the writing
    // call, which sets oracionEscrita on the last syllable and would otherwise be overwritten.
    if (static_cast<std::size_t>(cambiaColoresSilabasOracionCompleta) == k) {
        cambiaColoresSilabasOracionCompleta = static_cast<std::uint8_t>(k + 1);
        muestraComoSeEscribeLaOracionCompleta(k);
    }
}

// Never before the sixth syllable: a sentence has six to ten.
bool PericoDiceOracionHaEscribir::EsUltimaSilaba(std::size_t k) const {
    // With eight syllables, k = 7 gives 8 < 8, so the chain goes on, and k = 8 gives 8 < 9, so it
    // ends. The tenth is last whatever the list's size. The count is taken from the texts, so
    // there must be a clip for each of them.
    return k == silabasMaximas || (k >= silabasMinimas && ordenSilabasCorrectasOracion.size() < k + 1);
}

void PericoDiceOracionHaEscribir::muestraComoSeEscribeLaOracionCompleta(std::size_t k) {
    const std::size_t i = k - 1;
    perico::Text& texto = textoOracionTerminada.require();
    texto.setText(texto.text() + ordenSilabasCorrectasOracion.at(i));
    if (EsUltimaSilaba(k)) {
        cambiaColoresSilabasOracionCompleta = oracionEscrita;
        if (esOracion2 && botonAjustesPlanet) botonAjustesPlanet->setActive(false);
        return;
    }
    // Only the entry at the syllable's own index is compared, so the word ends must line up with
    // the syllables: entry i holds the whole text up to syllable i when a word ends there. The
    // early return above keeps a space from following the last syllable.
    if (i < spaceInPalabrasCorrectas.size() && texto.text() == spaceInPalabrasCorrectas[i])
        texto.setText(texto.text() + " ");
}

void PericoDiceOracionHaEscribir::PlayCustomWordAudio() {
    activaAnimacionPerico = pedirHabla;
    perico::AudioPlayer& b = Reproductor(reproductoSilabaSiguiente_Actual);
    const float largo = AyudasEscribir::Largo(b.clip());
    // Zero means not yet worked out. A recording of 3 s for a sentence of 12 characters, spaces
    // included, gives 0.25 s per character; an empty sentence leaves it at zero.
    if (speedShowText == 0) {
        const std::size_t letras = AyudasEscribir::Caracteres(oracion);
        if (letras) speedShowText = largo / static_cast<float>(letras);
    }
    TurnoDeVoz::Dice(b);
    invoke("DesactivaAnimSPEAKPerico", largo);
}

void PericoDiceOracionHaEscribir::ShowTextByAudioPlay() {
    perico::Text& texto = textoOracionTerminada.require();
    // The length of the text decides when to stop, while letterCounter picks the character, so the
    // two agree only if the text starts empty. A sentence of 12 characters takes 12 writing calls,
    // and the 13th resets the counter.
    if (AyudasEscribir::Caracteres(texto.text()) < AyudasEscribir::Caracteres(oracion)) {
        texto.setText(texto.text() +
                      AyudasEscribir::Caracter(oracion, static_cast<std::size_t>(letterCounter)));
        invoke("ShowTextByAudioPlay", speedShowText);
        ++letterCounter;
        return;
    }
    activaAnimacionPerico = pedirQuieto;
    letterCounter = 0;
}

void PericoDiceOracionHaEscribir::DesactivaAnimSPEAKPerico() {
    activaAnimacionPerico = pedirQuieto;
    // After a mere reading the parrot can be pressed again; once the sentence is written the
    // button to the next stage appears instead.
    if (cambiaColoresSilabasOracionCompleta < oracionEscrita)
        boton_->setInteractable(true);
    else if (BotonActivaSiguientePrueba)
        BotonActivaSiguientePrueba->setActive(true);
    BotonUsable(botonAjustesPlanet, true);
    EstadoDePausa(SenalesCompartidas::NoPausa);
    // The released state stands for 0.2 s so that update can act on it, then gives way to the
    // neutral value.
    invoke("DejaDeActivarDesactivarInteraccionConUsuario", 0.2f);
}

void PericoDiceOracionHaEscribir::DejaDeActivarDesactivarInteraccionConUsuario() {
    EstadoDePausa(SenalesCompartidas::Null);
}

void PericoDiceOracionHaEscribir::BotonUsable(const perico::Ref<perico::SceneObject>& objeto,
                                              bool usable) const {
    // The buttons are optional: an unset reference or an object without a button is passed over.
    if (!objeto) return;
    if (auto* boton = objeto->getComponent<perico::Button>()) boton->setInteractable(usable);
}

perico::AudioPlayer&
PericoDiceOracionHaEscribir::Reproductor(const perico::Ref<perico::SceneObject>& objeto) const {
    perico::SceneObject& reproductor = objeto.require();
    return ParteDeEscena::Requerida(reproductor.getComponent<perico::AudioPlayer>(), reproductor,
                                    "audio player");
}
