#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/ArrastraSilabasParaFormarPalabra.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/AyudasEscribir.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/BotonSegunPausa.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/ParteDeEscena.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "Scripts/Otros/SonidosDeRespuesta.h"
#include "Scripts/Otros/TurnoDeVoz.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/Engine.h"
#include "platform/math/Lerp.h"
#include "platform/physics/Collider2D.h"
#include "platform/services/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

ArrastraSilabasParaFormarPalabra::ArrastraSilabasParaFormarPalabra() {
    registerCall("desactivaSilabaColocadaEnPalabra", &ArrastraSilabasParaFormarPalabra::desactivaSilabaColocadaEnPalabra);
    registerCall("ActivaPantallaTerminaEscribir", &ArrastraSilabasParaFormarPalabra::ActivaPantallaTerminaEscribir);
}

void ArrastraSilabasParaFormarPalabra::awake() {
    const perico::SceneObject& ficha = sceneObject();
    fondo_ = ParteDeEscena::Requerida(ficha.getComponent<perico::Image>(), ficha, "background image");
    texto_ = ParteDeEscena::TextoHijo(ficha);
    voz_ = ParteDeEscena::Requerida(ficha.getComponent<perico::AudioPlayer>(), ficha, "audio player");
    area_ = ParteDeEscena::Requerida(ficha.getComponent<perico::Collider2D>(), ficha, "trigger area");
    boton_ = ficha.getComponent<perico::Button>();

    ColoreaSilaba();
    permiteArrastrarSilaba = true;
    CustomAudioCreatedByUser();
    AnimateObject(); // empiezaArrastrar is set: the tile will grow in
}

// Only the first tile shows at the start; the others wait, their growth pending.
void ArrastraSilabasParaFormarPalabra::onEnable() {
    if (habilitado_) return;
    habilitado_ = true;
    if (sceneObject().activeSelf() && objectName() != nombrePrimeraSilaba) sceneObject().setActive(false);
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
    ++ControlDeAprendizaje::mistakesCounter;
    SonidosDeRespuesta::Equivocada();
    RegresaAlInicio();
}

void ArrastraSilabasParaFormarPalabra::AnimateObject() {
    animar = true;
    time = 0;
}

void ArrastraSilabasParaFormarPalabra::CustomAudioCreatedByUser() {
    if (!VocesGrabadas::UsarGrabaciones()) return;
    syllableFolder = ClavesGuardado::carpetaSilabas;
    VocesGrabadas::Reemplazar(*voz_, syllableFolder, VocesGrabadas::QuitarAcentos(texto_->text()));
}

void ArrastraSilabasParaFormarPalabra::ColoreaSilaba() {
    perico::Random& azar = engine().platform().random();
    r = AyudasEscribir::ComponenteAlAzar(azar);
    g = AyudasEscribir::ComponenteAlAzar(azar);
    b = AyudasEscribir::ComponenteAlAzar(azar);
    fondo_->setColor(ColorSilaba());
    texto_->setColor(perico::Color::white());
    ParteDeEscena::TextoHijo(objetivoSilaba.require()).setColor(ColorSilaba());
}

void ArrastraSilabasParaFormarPalabra::OnBeginDrag() {
    if (!permiteArrastrarSilaba) return;
    // The child's pick-up wins over the stage's instruction.
    InstruccionHablada::CedeLaPalabra();
    TurnoDeVoz::Dice(*voz_);
    empiezaArrastrar = true;
}

void ArrastraSilabasParaFormarPalabra::OnDrag(const perico::PointerEvent& event) {
    if (!permiteArrastrarSilaba || !empiezaArrastrar) return;
    AyudasEscribir::SigueAlPuntero(transform(), event);
}

void ArrastraSilabasParaFormarPalabra::OnEndDrag() {
    if (silabaCorrectaColocada || !permiteArrastrarSilaba) return;
    RegresaAlInicio();
}

void ArrastraSilabasParaFormarPalabra::Anima() {
    time += 3 * deltaTime();
    const float t = perico::Lerp::clamp01(time);
    if (empiezaArrastrar) {
        const float escala = silabaCorrectaColocada ? 1 - t : t;
        transform().setLocalScale({escala, escala, escala});
    } else {
        perico::RectTransform& rect = sceneObject().rect();
        rect.setAnchoredPosition(perico::Lerp::clamped(rect.anchoredPosition(), posInicialSilaba, t));
    }
    if (time >= 1) animar = false;
}

void ArrastraSilabasParaFormarPalabra::SiguePausa() {
    const std::string& pausa = ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio;
    if (pausa == SenalesCompartidas::NoPausa)
        permiteArrastrarSilaba = true;
    else if (pausa == SenalesCompartidas::Pausa)
        permiteArrastrarSilaba = false;
    if (boton_) BotonSegunPausa::Aplicar(*boton_);
}

// Its own slot shows the tile's text in the tile's colour.
bool ArrastraSilabasParaFormarPalabra::EsSuObjetivo(const perico::SceneObject& otro) const {
    const auto* texto = otro.getComponentInChildren<perico::Text>();
    return texto && texto->text() == texto_->text() && texto->color().approximately(fondo_->color());
}

void ArrastraSilabasParaFormarPalabra::ColocaEnObjetivo(perico::SceneObject& objetivo) {
    ++ActivadorNextsSilabas;
    if (ActivadorNextsSilabas == numeroSilabasEnLasDosPalbras) invoke("ActivaPantallaTerminaEscribir", 2);
    if (ActivadorNextsSilabas < numeroSilabasEnLasDosPalbras && nextSilabaEscribe)
        nextSilabaEscribe->setActive(true);
    transform().setPosition(objetivo.transform().position());
    if (auto* imagen = objetivo.getComponent<perico::Image>()) imagen->setColor(ColorSilaba());
    ParteDeEscena::TextoHijo(objetivo).setColor(perico::Color::white());
    // A tile shrinking on its slot is no slot: the next tile may pass over it.
    area_->setEnabled(false);

    permiteArrastrarSilaba = false;
    time = 0;
    silabaCorrectaColocada = true;
    animar = true;
    invoke("desactivaSilabaColocadaEnPalabra", AyudasEscribir::Largo(voz_->clip()));
}

void ArrastraSilabasParaFormarPalabra::RegresaAlInicio() {
    empiezaArrastrar = false;
    AnimateObject();
}

void ArrastraSilabasParaFormarPalabra::desactivaSilabaColocadaEnPalabra() {
    if (mostrarPalabraFormadaAnim) {
        const auto imagenes = mostrarPalabraFormadaAnim->getComponentsInChildren<perico::Image>(true);
        if (imagenes.size() > 1) imagenes[1]->setColor(ColorSilaba());
        mostrarPalabraFormadaAnim->setActive(true);
    }
    sceneObject().setActive(false);
}

void ArrastraSilabasParaFormarPalabra::ActivaPantallaTerminaEscribir() {
    ActivadorNextsSilabas = 0;
    if (botonParaIraEscribirOracion) botonParaIraEscribirOracion->setActive(true);
}

perico::Color ArrastraSilabasParaFormarPalabra::ColorSilaba() const {
    return AyudasEscribir::ColorDe(r, g, b);
}
