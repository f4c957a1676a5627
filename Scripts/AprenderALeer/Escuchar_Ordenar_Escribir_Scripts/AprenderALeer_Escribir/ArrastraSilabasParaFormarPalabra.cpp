/*
 * Runs one syllable tile from its first appearance to its placement. On waking it draws a colour
 * and paints its slot's text with it; that shared colour is later the proof that tile and slot
 * belong together. A contact with the right slot raises the class-wide count, which brings up the
 * next tile or, after the last one, the button to the next stage. The placed tile then goes
 * through its animation and is switched off by a delayed call, which also shows the formed word if
 * one is set.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/ArrastraSilabasParaFormarPalabra.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/AyudasEscribir.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ParteDeEscena.h"
#include "Scripts/Otros/SonidosDeRespuesta.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/RectTransform.h"
#include "platform/physics/Collider2D.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

ArrastraSilabasParaFormarPalabra::ArrastraSilabasParaFormarPalabra() : FichaArrastrable(true) {
    // Delayed calls find their method by these names, so they must match the strings given to
    // invoke().
    registerCall("desactivaSilabaColocadaEnPalabra",
                 &ArrastraSilabasParaFormarPalabra::desactivaSilabaColocadaEnPalabra);
    registerCall("ActivaPantallaTerminaEscribir",
                 &ArrastraSilabasParaFormarPalabra::ActivaPantallaTerminaEscribir);
}

void ArrastraSilabasParaFormarPalabra::awake() {
    BuscaPartes();
    ColoreaSilaba();
    permiteArrastrarSilaba = true;
    BuscaGrabacion(true);
    AnimateObject(); // empiezaArrastrar is set: the tile will grow in
}

// Only the first tile shows at the start; the others wait, their growth pending.
void ArrastraSilabasParaFormarPalabra::onEnable() {
    // Only the first enabling counts. The tile before this one switches it on again later; without
    // this guard it would hide itself once more and never be seen.
    if (habilitado_) return;
    habilitado_ = true;
    if (sceneObject().activeSelf() && objectName() != nombrePrimeraSilaba) sceneObject().setActive(false);
    // Recorded for hidden tiles too, while they still stand where the scene put them.
    posInicialSilaba = sceneObject().rect().anchoredPosition();
}

void ArrastraSilabasParaFormarPalabra::update() {
    if (animar) Anima();
    SiguePausa();
}

void ArrastraSilabasParaFormarPalabra::onTriggerEnter2D(perico::Collider2D& other) {
    perico::SceneObject& otro = other.sceneObject();
    if (EsSuObjetivo(otro)) {
        SonidosDeRespuesta::Correcta();
        ColocaEnObjetivo(otro);
        return;
    }
    // Any trigger area other than its own slot counts, so one drag across two wrong slots can cost
    // two mistakes.
    ++ControlDeAprendizaje::mistakesCounter;
    SonidosDeRespuesta::Equivocada();
    RegresaAlInicio();
}

void ArrastraSilabasParaFormarPalabra::ColoreaSilaba() {
    perico::Random& azar = engine().platform().random();
    r = AyudasEscribir::ComponenteAlAzar(azar);
    g = AyudasEscribir::ComponenteAlAzar(azar);
    b = AyudasEscribir::ComponenteAlAzar(azar);
    PintaFicha();
    // The slot's text takes the tile's colour here; EsSuObjetivo() relies on it to tell apart two
    // slots with the same syllable.
    ParteDeEscena::TextoHijo(objetivoSilaba.require()).setColor(ColorSilaba());
}

// Its own slot shows the tile's text in the tile's colour.
bool ArrastraSilabasParaFormarPalabra::EsSuObjetivo(const perico::SceneObject& otro) const {
    const auto* texto = otro.getComponentInChildren<perico::Text>();
    // A filled slot no longer matches, since ColocaEnObjetivo() has turned its text white.
    return texto && texto->text() == texto_->text() && texto->color().approximately(fondo_->color());
}

void ArrastraSilabasParaFormarPalabra::ColocaEnObjetivo(perico::SceneObject& objetivo) {
    ++ActivadorNextsSilabas;
    // With 5 tiles, counts 1 to 4 each switch on the next tile and count 5 schedules the end of
    // the stage in 2 seconds.
    if (ActivadorNextsSilabas == numeroSilabasEnLasDosPalbras) invoke("ActivaPantallaTerminaEscribir", 2);
    if (ActivadorNextsSilabas < numeroSilabasEnLasDosPalbras && nextSilabaEscribe)
        nextSilabaEscribe->setActive(true);
    // The tile jumps to the slot's exact position, wherever within the area it was dropped.
    transform().setPosition(objetivo.transform().position());
    if (auto* imagen = objetivo.getComponent<perico::Image>()) imagen->setColor(ColorSilaba());
    ParteDeEscena::TextoHijo(objetivo).setColor(perico::Color::white());
    // A tile shrinking on its slot is no slot: the next tile may pass over it.
    area_->setEnabled(false);

    permiteArrastrarSilaba = false;
    // The animation clock starts again from zero, and animar lets update() advance it from the
    // next frame on.
    time = 0;
    silabaCorrectaColocada = true;
    animar = true;
    // The tile stays for the length of its voice clip; with no clip the delay is 0.
    invoke("desactivaSilabaColocadaEnPalabra", AyudasEscribir::Largo(voz_->clip()));
}

void ArrastraSilabasParaFormarPalabra::desactivaSilabaColocadaEnPalabra() {
    if (mostrarPalabraFormadaAnim) {
        const auto imagenes = mostrarPalabraFormadaAnim->getComponentsInChildren<perico::Image>(true);
        // The second image found takes this tile's colour, before the object is shown. The search
        // includes inactive children, as the object may still be off.
        if (imagenes.size() > 1) imagenes[1]->setColor(ColorSilaba());
        mostrarPalabraFormadaAnim->setActive(true);
    }
    sceneObject().setActive(false);
}

void ArrastraSilabasParaFormarPalabra::ActivaPantallaTerminaEscribir() {
    // The count is class-wide, so it must return to 0 or the next set of tiles would start from
    // the old total.
    ActivadorNextsSilabas = 0;
    if (botonParaIraEscribirOracion) botonParaIraEscribirOracion->setActive(true);
}
