/*
 * Runs the quiz as a chain of delayed calls, each due when the clip just started ends: table
 * number, "times", number, then keys on. CambiaComprobadorDeRespuesta holds the position in the
 * quiz, and a right answer also advances the sound counter of its pass. lateUpdate reads the
 * class-wide flags for the touched key and the answer to judge, ComprobadorDeRespuesta judges it,
 * and StopAnimSi asks the next question. update watches the options menu, which may cut the chain
 * and leave in reanuda_ the call that restarts it. awake has to find the button and the player
 * before a step runs.
 */
#include "Scripts/MateMatica/PreguntaTable.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/BotonSegunPausa.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ParteDeEscena.h"
#include "Scripts/Contenido/TablasDeMultiplicar.h"
#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/MateMatica/ActivaAyudaTocandoLapis.h"
#include "Scripts/MateMatica/TouchAnswerNumber.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "Scripts/Otros/TurnoDeVoz.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/animation/AnimationController.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

constexpr int finPrimerPase = 11;
// A second-pass counter less 12 is the index into ordenDesordenado: 12 gives [0], the number 1,
// and 21 gives [9], the number 7.
constexpr int primeraDelSegundoPase = 12;
constexpr int todoRespondido = 22;
constexpr int estrellasPorTabla = 3;
constexpr perico::Color verdePase{76 / 255.0f, 175 / 255.0f, 80 / 255.0f, 1};
constexpr perico::Vec3 escalaSinAyuda{1.3f, 1.3f, 1};

// The question 10 x 10 in either pass: its answer needs key 0 twice.
bool EsDiezPorDiez(int contador) {
    return contador == 10 || contador == 13;
}

// The steps of a question being asked, from the table's number to the keys coming on.
constexpr const char* pasosDePregunta[] = {"PlaySonidoPor", "PlaySonidoNumeroMultiplicadoDe1al10",
                                           "PlaySonidoNumeroMultiplicadoDesordenado",
                                           "ActivaColliderNumerosRestantes_Tables", "StopAnimSpeak"};

// AtiendeTeclaTocada compares the whole name, space and brackets included, so it must match what
// the touched key reports: digit 7 gives "ButtonTeclaNumero (7)".
std::string NombreTecla(std::size_t digito) {
    return "ButtonTeclaNumero (" + std::to_string(digito) + ")";
}

perico::AnimationController& AnimadorDe(const perico::SceneObject& objeto) {
    return ParteDeEscena::Requerida(objeto.getComponent<perico::AnimationController>(), objeto,
                                    "animation controller");
}

} // namespace

// invoke, isInvoking and cancelInvoke find a step by the text given here. Renaming one means
// changing it in pasosDePregunta, Interrumpe and CancelaPasos as well, where it appears.
PreguntaTable::PreguntaTable() {
    registerCall("TocaPericoPreguntaTablasMultiplicar", &PreguntaTable::TocaPericoPreguntaTablasMultiplicar);
    registerCall("PlaySonidoPor", &PreguntaTable::PlaySonidoPor);
    registerCall("PlaySonidoNumeroMultiplicadoDe1al10", &PreguntaTable::PlaySonidoNumeroMultiplicadoDe1al10);
    registerCall("PlaySonidoNumeroMultiplicadoDesordenado",
                 &PreguntaTable::PlaySonidoNumeroMultiplicadoDesordenado);
    registerCall("ActivaColliderNumerosRestantes_Tables",
                 &PreguntaTable::ActivaColliderNumerosRestantes_Tables);
    registerCall("StopAnimSpeak", &PreguntaTable::StopAnimSpeak);
    registerCall("StopAnimSi", &PreguntaTable::StopAnimSi);
    registerCall("StopAnimNo", &PreguntaTable::StopAnimNo);
    registerCall("AnimHelpManager", &PreguntaTable::AnimHelpManager);
    registerCall("PlaySonidoCongratulations", &PreguntaTable::PlaySonidoCongratulations);
    registerCall("activaColliderPericoDespuesDeFelicitacion",
                 &PreguntaTable::activaColliderPericoDespuesDeFelicitacion);
}

// Sets the quiz to its first question with keys, equals and eraser off. The recordings are chosen
// here, so NumeroDeTabla has to hold its value already.
void PreguntaTable::awake() {
    const perico::SceneObject& perico = sceneObject();
    boton_ = ParteDeEscena::Requerida(perico.getComponent<perico::Button>(), perico, "button");
    voz_ = ParteDeEscena::Requerida(perico.getComponent<perico::AudioPlayer>(), perico, "audio player");
    ReiniciaTeclas();
    CambiaSonidoNumeroMultiplicadoDe1a10 = 1;
    CambiaSonidoNumeroMultiplicadoDesordenadas = 1;
    CambiaComprobadorDeRespuesta = 1;
    Teclas(false);
    Usable(BotonIgual, false);
    Usable(borradorTablas, false);
    ColoresEnReposo();
    DesactivaColliderSettingAlterminarTabla = 50;
    activaAnimacionParrot = 0;
    ColorSenal(0);
    CustomAudioCreatedByUser();
    menu_.Empieza();
}

void PreguntaTable::update() {
    VigilaMenuDeOpciones();
    BotonSegunPausa::Aplicar(*boton_);
}

// Closing the menu only arms esperaCierre_; the noted call goes out in the first update where the
// signal is no longer NoPausa. If the menu opens again before that, the arming is withdrawn and
// reanuda_ keeps its step for the next closing.
void PreguntaTable::VigilaMenuDeOpciones() {
    switch (menu_.Mira()) {
    case VigiaMenuDeOpciones::Cambio::Abierto:
        Interrumpe();
        esperaCierre_ = false;
        break;
    case VigiaMenuDeOpciones::Cambio::Cerrado:
        esperaCierre_ = !reanuda_.empty();
        break;
    case VigiaMenuDeOpciones::Cambio::Ninguno:
        break;
    }
    // While the closing signal lasts the keys follow it on; the question then takes them off.
    if (!esperaCierre_ ||
        ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio == SenalesCompartidas::NoPausa)
        return;
    esperaCierre_ = false;
    // Cancelling has to come before the invoke: reanuda_ may itself be StopAnimSi or
    // PlaySonidoCongratulations, which CancelaPasos would remove.
    CancelaPasos();
    invoke(reanuda_, 0);
    reanuda_.clear();
}

// Notes the call that restarts the quiz, then stops the voice and the steps. A step noted earlier
// and not yet resumed is kept. With nothing to resume, as while the child types, it returns with
// the keys untouched; a pending StopAnimNo alone is left to run.
void PreguntaTable::Interrumpe() {
    if (reanuda_.empty()) {
        // After the last right answer StopAnimSi and PlaySonidoCongratulations are pending
        // together. The second is looked for first, because resuming only StopAnimSi would not
        // bring up the finish screen.
        if (isInvoking("PlaySonidoCongratulations"))
            reanuda_ = "PlaySonidoCongratulations";
        else if (isInvoking("StopAnimSi"))
            reanuda_ = "StopAnimSi";
        else if (std::any_of(std::begin(pasosDePregunta), std::end(pasosDePregunta),
                             [this](const char* paso) { return isInvoking(paso); }))
            reanuda_ = "TocaPericoPreguntaTablasMultiplicar";
    }
    if (reanuda_.empty()) return;
    CancelaPasos();
    voz_->stop();
    activaAnimacionParrot = 4;
    Teclas(false);
    Usable(BotonIgual, false);
    Usable(borradorTablas, false);
}

void PreguntaTable::CancelaPasos() {
    for (const char* paso : pasosDePregunta)
        cancelInvoke(paso);
    cancelInvoke("StopAnimSi");
    cancelInvoke("StopAnimNo");
    cancelInvoke("PlaySonidoCongratulations");
}

// The parrot's request is applied first, so one made by the answer check further down waits for
// the next frame.
void PreguntaTable::lateUpdate() {
    AplicaAnimacionParrot();
    AtiendeTeclaTocada();
    // After a right answer the typed text stays until StopAnimSi clears it; meanwhile the 1 in the
    // flag keeps equals and the eraser off.
    if (!Respuesta().empty() && desactivaColliderBotonIgualConRespuestaCorrecta != 1) {
        desactivaColliderBotonIgualConRespuestaCorrecta = 0;
        Usable(BotonIgual, true);
        Usable(borradorTablas, true);
    }
    if (TouchAnswerNumber::EscribioAlgo_Tables != 1) return;
    const int contador = CambiaComprobadorDeRespuesta;
    if (contador >= 1 && contador <= 10)
        ComprobadorDeRespuesta(contador);
    else if (contador >= primeraDelSegundoPase && contador < todoRespondido)
        ComprobadorDeRespuesta(ordenDesordenado[contador - primeraDelSegundoPase]);
}

// A number without a recording keeps its scene clip. The recording of the table's own number also
// becomes the question's first word: for table 7, k = 6 replaces both clips.
void PreguntaTable::CustomAudioCreatedByUser() {
    if (!nombresGrabaciones || !VocesGrabadas::UsarGrabaciones()) return;
    otherSoundsFolder = ClavesGuardado::carpetaOtrosSonidos;
    const auto& nombres = nombresGrabaciones->numeros();
    for (std::size_t k = 0; k < SonidoNumeroMultiplicado_Tables.size() && k < nombres.size(); ++k) {
        auto grabacion = VocesGrabadas::Buscar(otherSoundsFolder, nombres[k]);
        if (!grabacion) continue;
        SonidoNumeroMultiplicado_Tables[k] = grabacion;
        if (static_cast<int>(k) + 1 == NumeroDeTabla) SonidoNumeroMultiplicador_Tables = grabacion;
    }
    VocesGrabadas::Reemplazar(SonidoNo, otherSoundsFolder, nombresGrabaciones->no());
    VocesGrabadas::Reemplazar(SonidoBien, otherSoundsFolder, nombresGrabaciones->bien());
    VocesGrabadas::Reemplazar(SonidoPor_Tables, otherSoundsFolder, nombresGrabaciones->por());
}

// First link of the chain, also called by StopAnimSi after a right answer. The parrot's button
// goes off so that a second touch does not start another chain over this one.
void PreguntaTable::TocaPericoPreguntaTablasMultiplicar() {
    // A touch on the parrot means the help was heard.
    InstruccionHablada::CedeLaPalabra();
    ReiniciaTeclas();
    Teclas(false);
    desactivaColliderBotonIgualConRespuestaCorrecta = 1;
    DesactivaColliderSettingAlterminarTabla = 0;
    activaAnimacionParrot = 1;
    Usable(borradorTablas, false);
    Usable(BotonIgual, false);
    boton_->setInteractable(false);
    invoke("PlaySonidoPor", Reproduce(SonidoNumeroMultiplicador_Tables));
}

void PreguntaTable::PlaySonidoPor() {
    const float duracion = Reproduce(SonidoPor_Tables);
    if (CambiaComprobadorDeRespuesta <= 10)
        invoke("PlaySonidoNumeroMultiplicadoDe1al10", duracion);
    else if (CambiaComprobadorDeRespuesta != finPrimerPase)
        invoke("PlaySonidoNumeroMultiplicadoDesordenado", duracion);
}

void PreguntaTable::PlaySonidoNumeroMultiplicadoDe1al10() {
    const int n = CambiaSonidoNumeroMultiplicadoDe1a10;
    if (n >= 1 && n <= 10) PreguntaNumero(n, n >= 2 ? n - 1 : 0);
    RepiteSonidoYEspera();
}

void PreguntaTable::PlaySonidoNumeroMultiplicadoDesordenado() {
    const int s = CambiaSonidoNumeroMultiplicadoDesordenadas;
    if (s >= 1 && s <= 10) {
        // Each step first lowers the number asked before it (step 1: the last of the first pass).
        const int anterior = s == 1 ? 10 : ordenDesordenado[s - 2];
        // Step 3, for example, asks ordenDesordenado[2], which is 5, and lowers the flag of
        // ordenDesordenado[1], the 10.
        PreguntaNumero(ordenDesordenado[s - 1], anterior);
    }
    RepiteSonidoYEspera();
}

// The number goes up on the board in the highlight colour, and its voice goes on the player.
void PreguntaTable::PreguntaNumero(int numero, int banderaApagada) {
    activadorDeAnimNumero = numero;
    const auto indice = static_cast<std::size_t>(numero - 1);
    perico::SceneObject& imagen = imagenNumerosMultiplicados.at(indice).require();
    ParteDeEscena::Requerida(imagen.getComponent<perico::Image>(), imagen, "image")
        .setColor(
            ParteDeEscena::Requerida(sceneObject().getComponent<perico::Image>(), sceneObject(), "image")
                .color());
    if (banderaApagada > 0) BanderaNumero(banderaApagada, false);
    BanderaNumero(numero, true);
    voz_->setClip(SonidoNumeroMultiplicado_Tables.at(indice));
}

// Plays the clip PreguntaNumero left on the player and schedules two calls for its end: one turns
// the keys on, the other rests the parrot and clears the flag that holds equals and the eraser
// off.
void PreguntaTable::RepiteSonidoYEspera() {
    const float duracion = Reproduce(voz_->clip());
    invoke("ActivaColliderNumerosRestantes_Tables", duracion);
    invoke("StopAnimSpeak", duracion);
}

void PreguntaTable::ActivaColliderNumerosRestantes_Tables() {
    Teclas(true);
    boton_->setInteractable(true);
}

void PreguntaTable::StopAnimSpeak() {
    activaAnimacionParrot = 4;
    desactivaColliderBotonIgualConRespuestaCorrecta = 0;
    boton_->setInteractable(true);
    if (ActivaAyudaTocandoLapis::avisoDeAyuda == 1) {
        AnimHelpManager();
        return;
    }
    for (const auto& tecla : botonesTecladoNumerico) {
        perico::SceneObject& objeto = tecla.require();
        objeto.transform().setLocalScale(escalaSinAyuda);
        objeto.transform().setLocalRotation(0);
        AnimadorDe(objeto).setEnabled(false);
    }
}

// Moves the keys of the product's first two digits: 7 x 8 is 56, keys 5 and 6. For 10 x 10 they
// are 1 and 0; the last 0 is left to AtiendeTeclaTocada, which keeps that key going.
void PreguntaTable::AnimHelpManager() {
    const std::string producto = std::to_string(NumeroDeTabla * activadorDeAnimNumero);
    if (producto.size() == 1) {
        ActivaAnimTecla(static_cast<std::size_t>(producto[0] - '0'));
    } else if (producto.size() == 2 || producto.size() == 3) {
        ActivaAnimTecla(static_cast<std::size_t>(producto[0] - '0'));
        ActivaAnimTecla(static_cast<std::size_t>(producto[1] - '0'));
    }
}

// Zeroes the request even when it cannot be applied, so it is used once; of several written
// between two calls, the last one counts.
void PreguntaTable::AplicaAnimacionParrot() {
    const int pedido = activaAnimacionParrot;
    activaAnimacionParrot = 0;
    if (pedido < 1 || pedido > 4 || !animsPerico) return;
    perico::AnimationController& animador = AnimadorDe(*animsPerico);
    // The two flags that go off first, then the one asked for.
    switch (pedido) {
    case 1:
        animador.setBool("AnimNo", false);
        animador.setBool("AnimSi", false);
        animador.setBool("AnimSpeak", true);
        break;
    case 2:
        animador.setBool("AnimSpeak", false);
        animador.setBool("AnimSi", false);
        animador.setBool("AnimNo", true);
        break;
    case 3:
        animador.setBool("AnimSpeak", false);
        animador.setBool("AnimNo", false);
        animador.setBool("AnimSi", true);
        break;
    default:
        animador.setBool("AnimNo", false);
        animador.setBool("AnimSi", false);
        animador.setBool("AnimSpeak", false);
        break;
    }
}

void PreguntaTable::AtiendeTeclaTocada() {
    std::string& tocada = NameNumeroTecladoTocado;
    for (std::size_t digito = 1; digito < numeros; ++digito)
        if (tocada == NombreTecla(digito)) ReiniciaTecla(digito);
    if (tocada == NombreTecla(0)) {
        // With "10" typed, two characters, key 0 goes on dancing for the last 0; with "100" it
        // stops.
        if (NumeroDeTabla == 10 && Respuesta().size() <= 2 && EsDiezPorDiez(CambiaComprobadorDeRespuesta))
            ActivaAnimTecla(0);
        else
            ReiniciaTecla(0);
    }
    // With the hint off this also undoes the dance just started for key 0, and stops keys still
    // moving when the pencil switched it off.
    if (ActivaAyudaTocandoLapis::avisoDeAyuda == 0) ReiniciaTeclas();
    tocada.clear();
}

// Zeroing the signal first makes one press count once. The answer is compared as text, so "07"
// does not match "7".
void PreguntaTable::ComprobadorDeRespuesta(int numero) {
    TouchAnswerNumber::EscribioAlgo_Tables = 0;
    if (Respuesta() != Answer.at(static_cast<std::size_t>(numero - 1))) {
        TiempoAgotado();
        return;
    }
    // Has to run before the increment, since it picks the sound counter by the position of the
    // answered question. At the tenth answer it sees 10 and advances the first-pass counter; at 11
    // it would advance neither.
    PlaySonidoBien();
    activaAnimacionParrot = 3;
    ++CambiaComprobadorDeRespuesta;
    BanderaNumero(numero, false);
    // The number alone is not enough, as 7 and 10 come up in both passes. 7 ends the quiz only
    // when the counter goes from 21 to 22; 10 ends the first pass at 11, while in the second it
    // leaves 14.
    if (numero == 7 && CambiaComprobadorDeRespuesta == todoRespondido) {
        const std::string clave(ClavesGuardado::EstrellasGanadas.nombre);
        const int estrellas = SaveOpenPlayerData::GetInt(clave);
        // A damaged or edited count near the top stays at the top instead of wrapping.
        const int maximo = std::numeric_limits<int>::max() - estrellasPorTabla;
        SaveOpenPlayerData::SetInt(clave, estrellas > maximo ? std::numeric_limits<int>::max()
                                                             : estrellas + estrellasPorTabla);
        invoke("PlaySonidoCongratulations", SonidoBien ? SonidoBien->length() : 0.0f);
        boton_->setInteractable(false);
        ActivaAyudaTocandoLapis::avisoDeAyuda = 2;
    } else if (numero == 10 && CambiaComprobadorDeRespuesta == finPrimerPase) {
        ColoresEnReposo();
        ++CambiaComprobadorDeRespuesta;
        ColorSenal(1);
    }
}

// The child's answer is judged aloud: a help step still speaking gives way.
void PreguntaTable::PlaySonidoBien() {
    InstruccionHablada::CedeLaPalabra();
    // Cleared before ActivaNumerosDeNuevo, which would otherwise take a pending erase as a cue to
    // show the hint for the question just answered.
    TouchAnswerNumber::borraRespuestaTablas = 0;
    boton_->setInteractable(false);
    Usable(BotonIgual, false);
    Usable(borradorTablas, false);
    Teclas(false);
    ActivaNumerosDeNuevo();
    invoke("StopAnimSi", Reproduce(SonidoBien));
    desactivaColliderBotonIgualConRespuestaCorrecta = 1;
    if (CambiaComprobadorDeRespuesta <= 10)
        ++CambiaSonidoNumeroMultiplicadoDe1a10;
    else if (CambiaComprobadorDeRespuesta != finPrimerPase)
        ++CambiaSonidoNumeroMultiplicadoDesordenadas;
    ReiniciaTeclas();
}

// Runs when the praise clip ends, with the counter already advanced. At 22 or more the parrot only
// rests. The answer is cleared last, so it stays on view while the call waits its turn.
void PreguntaTable::StopAnimSi() {
    // The next question waits for a help step speaking.
    if (CambiaComprobadorDeRespuesta < todoRespondido && TurnoDeVoz::EsperaSuTurno(*this, "StopAnimSi"))
        return;
    if (CambiaComprobadorDeRespuesta < todoRespondido) {
        boton_->setInteractable(false);
        TocaPericoPreguntaTablasMultiplicar();
    } else {
        activaAnimacionParrot = 4;
    }
    BorraRespuesta();
}

// The first key stands for the keypad, since Teclas switches the keys together. An empty reference
// or a key without a button gives false.
bool PreguntaTable::EsperaRespuestaDesordenada() const {
    const int contador = CambiaComprobadorDeRespuesta;
    const perico::SceneObject* tecla = botonesTecladoNumerico.front().get();
    const perico::Button* boton = tecla ? tecla->getComponent<perico::Button>() : nullptr;
    return contador >= primeraDelSegundoPase && contador < todoRespondido && boton && boton->interactable() &&
           desactivaColliderBotonIgualConRespuestaCorrecta == 0;
}

// The counters do not move, so the same product is expected again. PlaySonidoNo comes second and
// stops a dance that ActivaNumerosDeNuevo may have started.
void PreguntaTable::TiempoAgotado() {
    ActivaNumerosDeNuevo();
    PlaySonidoNo();
    activaAnimacionParrot = 2;
}

// With the text cleared, lateUpdate leaves equals off until the child types again. The hint
// returns after half a second, as the keys have just been reset.
void PreguntaTable::PlaySonidoNo() {
    InstruccionHablada::CedeLaPalabra();
    ReiniciaTeclas();
    const float duracion = Reproduce(SonidoNo);
    boton_->setInteractable(true);
    invoke("StopAnimNo", duracion);
    BorraRespuesta();
    if (ActivaAyudaTocandoLapis::avisoDeAyuda == 1) invoke("AnimHelpManager", 0.5f);
}

void PreguntaTable::StopAnimNo() {
    activaAnimacionParrot = 4;
}

// An erase is used up only while the hint is 1; otherwise its flag stays set. Equals and the
// eraser go off either way.
void PreguntaTable::ActivaNumerosDeNuevo() {
    if (TouchAnswerNumber::borraRespuestaTablas == 1 && ActivaAyudaTocandoLapis::avisoDeAyuda == 1) {
        AnimHelpManager();
        TouchAnswerNumber::borraRespuestaTablas = 0;
    }
    Usable(BotonIgual, false);
    Usable(borradorTablas, false);
}

// Takes the counter from 22 to 23. StopAnimSi, due at the same time, takes its resting branch at
// either value, so it does not matter which runs first.
void PreguntaTable::PlaySonidoCongratulations() {
    ColoresEnReposo();
    boton_->setInteractable(false);
    pantallaTerminaPrueba.require().setActive(true);
    DesactivaColliderSettingAlterminarTabla = 0;
    ++CambiaComprobadorDeRespuesta;
    invoke("activaColliderPericoDespuesDeFelicitacion", 1);
}

void PreguntaTable::activaColliderPericoDespuesDeFelicitacion() {
    if (CambiaComprobadorDeRespuesta < todoRespondido) boton_->setInteractable(true);
}

float PreguntaTable::Reproduce(const std::shared_ptr<const perico::AudioClip>& clip) {
    // The player keeps its own reference: the clip may be the one it holds already.
    std::shared_ptr<const perico::AudioClip> sonido = clip;
    voz_->setLoop(false);
    voz_->setClip(sonido);
    TurnoDeVoz::Dice(*voz_);
    // A missing clip counts as 0 seconds, so a step scheduled with this length follows without
    // waiting and the chain does not stall.
    return sonido ? sonido->length() : 0.0f;
}

void PreguntaTable::ColoresEnReposo() {
    for (const auto& imagen : imagenNumerosMultiplicados) {
        perico::SceneObject& objeto = imagen.require();
        ParteDeEscena::Requerida(objeto.getComponent<perico::Image>(), objeto, "image")
            .setColor(colorIncialNumArriba.toColor());
    }
}

void PreguntaTable::ReiniciaTecla(std::size_t digito) {
    perico::SceneObject& tecla = botonesTecladoNumerico.at(digito).require();
    tecla.transform().setLocalScale({1, 1, 1});
    tecla.transform().setLocalRotation(0);
    AnimadorDe(tecla).setEnabled(false);
}

void PreguntaTable::ReiniciaTeclas() {
    for (std::size_t digito = 0; digito < botonesTecladoNumerico.size(); ++digito)
        ReiniciaTecla(digito);
}

void PreguntaTable::ActivaAnimTecla(std::size_t digito) {
    AnimadorDe(botonesTecladoNumerico.at(digito).require()).setEnabled(true);
}

void PreguntaTable::Teclas(bool usables) {
    for (const auto& tecla : botonesTecladoNumerico)
        Usable(tecla, usables);
}

void PreguntaTable::Usable(const perico::Ref<perico::SceneObject>& objeto, bool usable) {
    perico::SceneObject& boton = objeto.require();
    ParteDeEscena::Requerida(boton.getComponent<perico::Button>(), boton, "button").setInteractable(usable);
}

void PreguntaTable::BanderaNumero(int numero, bool valor) {
    // Number 7 drives the flag "Num7", so the board's animation controller has to use the same
    // names.
    AnimadorDe(AnimadorNumerosMultiplicados.require()).setBool("Num" + std::to_string(numero), valor);
}

void PreguntaTable::ColorSenal(std::size_t pase) {
    perico::SceneObject& senal = SeñalDePrueba.at(pase).require();
    ParteDeEscena::Requerida(senal.getComponent<perico::Image>(), senal, "image").setColor(verdePase);
}

const std::string& PreguntaTable::Respuesta() const {
    return ContenedorDeRespuesta.require().text();
}

void PreguntaTable::BorraRespuesta() {
    ContenedorDeRespuesta.require().setText("");
}
