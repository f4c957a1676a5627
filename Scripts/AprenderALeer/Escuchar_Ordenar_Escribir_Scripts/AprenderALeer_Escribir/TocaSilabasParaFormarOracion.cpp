#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/TocaSilabasParaFormarOracion.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/AyudasEscribir.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/PericoDiceOracionHaEscribir.h"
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

TocaSilabasParaFormarOracion::TocaSilabasParaFormarOracion() {
    registerCall("completoOracion", &TocaSilabasParaFormarOracion::completoOracion);
    registerCall("desactivaAnimacionpericoNo", &TocaSilabasParaFormarOracion::desactivaAnimacionpericoNo);
    registerCall("desactivaSilabaArrastrada", &TocaSilabasParaFormarOracion::desactivaSilabaArrastrada);
}

void TocaSilabasParaFormarOracion::awake() {
    const perico::SceneObject& ficha = sceneObject();
    fondo_ = ParteDeEscena::Requerida(ficha.getComponent<perico::Image>(), ficha, "background image");
    texto_ = ParteDeEscena::TextoHijo(ficha);
    voz_ = VozDe(ficha);
    area_ = ParteDeEscena::Requerida(ficha.getComponent<perico::Collider2D>(), ficha, "trigger area");
    boton_ = ficha.getComponent<perico::Button>();

    perico::Random& azar = engine().platform().random();
    r = AyudasEscribir::ComponenteAlAzar(azar);
    g = AyudasEscribir::ComponenteAlAzar(azar);
    b = AyudasEscribir::ComponenteAlAzar(azar);
    fondo_->setColor(AyudasEscribir::ColorDe(r, g, b));
    texto_->setColor(perico::Color::white());
    AyudasEscribir::AplicaCaso(OrdenSilabasCorrectas);
    AyudasEscribir::AplicaCaso(espacioEntrePalabrasCorrectasOracion);
    CustomAudioCreatedByUser();
}

void TocaSilabasParaFormarOracion::onEnable() {
    if (habilitado_) return;
    habilitado_ = true;
    posInicialSilaba = sceneObject().rect().anchoredPosition();
    permiteArrastrarSilaba = false;
    BuscaEreYerre();
}

void TocaSilabasParaFormarOracion::update() {
    if (animar) Anima();
    if (PericoDiceOracionHaEscribir::tocoPericoEscribeOracion) SiguePausa();
}

void TocaSilabasParaFormarOracion::onTriggerEnter2D(perico::Collider2D& other) {
    perico::SceneObject& caja = other.sceneObject();
    if (caja.name() != cajaOracionUno && caja.name() != cajaOracionDos) return;
    const std::string* esperada = SilabaEsperada();
    const bool ultima = esperada && OrdenSilabasCorrectas.size() == interruptorCompruebaRespuesta + 1u;
    if (ultima) {
        // Another tile than the last syllable changes nothing.
        if (!EsLaEsperada()) return;
        empiezaArrastrar = true;
        area_->setEnabled(false);
        permiteArrastrarSilaba = false;
        AgregaACaja(caja);
        interruptorCompruebaRespuesta = oracionCompleta;
        PericoDiceOracionHaEscribir::cambiaColoresSilabasOracionCompleta = 1;
        desactivaSilabaCorrecta();
        if (perico)
            if (auto* boton = perico->getComponent<perico::Button>()) boton->setInteractable(false);
        invoke("completoOracion", LargoDeVoz());
    } else if (EsLaEsperada()) {
        area_->setEnabled(false);
        empiezaArrastrar = true;
        permiteArrastrarSilaba = false;
        AgregaACaja(caja);
        perico::Text& oracion = ParteDeEscena::TextoHijo(caja);
        const std::size_t i = interruptorCompruebaRespuesta;
        if (i < espacioEntrePalabrasCorrectasOracion.size() &&
            oracion.text() == espacioEntrePalabrasCorrectasOracion[i])
            oracion.setText(oracion.text() + " ");
        ++interruptorCompruebaRespuesta;
        desactivaSilabaCorrecta();
    } else {
        ++ControlDeAprendizaje::mistakesCounter;
        SonidosDeRespuesta::Equivocada();
        empiezaArrastrar = false;
        AnimateObject();
        PericoDiceOracionHaEscribir::activaAnimacionPerico = PericoDiceOracionHaEscribir::pedirNiega;
        invoke("desactivaAnimacionpericoNo", LargoDeVoz());
    }
}

void TocaSilabasParaFormarOracion::AnimateObject() {
    animar = true;
    time = 0;
}

void TocaSilabasParaFormarOracion::CustomAudioCreatedByUser() {
    if (!VocesGrabadas::UsarGrabaciones()) return;
    syllableFolder = ClavesGuardado::carpetaSilabas;
    VocesGrabadas::Reemplazar(*voz_, syllableFolder, VocesGrabadas::QuitarAcentos(texto_->text()));
}

// The partner holds the strong sound when the second character of its clip's name is r
// (rra against ra).
void TocaSilabasParaFormarOracion::BuscaEreYerre() {
    if (!ereYerreIgualEnTexto) return;
    const auto& propio = voz_->clip();
    const auto& deLaPareja = VozDe(*ereYerreIgualEnTexto).clip();
    const bool parejaFuerte = deLaPareja && deLaPareja->name().size() > 1 && deLaPareja->name()[1] == 'r';
    ere = parejaFuerte ? propio : deLaPareja;
    erre = parejaFuerte ? deLaPareja : propio;
}

void TocaSilabasParaFormarOracion::Anima() {
    if (!empiezaArrastrar) {
        time += 3 * deltaTime();
        perico::RectTransform& rect = sceneObject().rect();
        rect.setAnchoredPosition(perico::Lerp::clamped(rect.anchoredPosition(), posInicialSilaba, time));
    } else if (silabaCorrectaColocada) {
        time += 3 * deltaTime();
        const float escala = 1 - perico::Lerp::clamp01(time);
        transform().setLocalScale({escala, escala, escala});
    }
    if (time >= 1) animar = false;
}

void TocaSilabasParaFormarOracion::SiguePausa() {
    const std::string& pausa = ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio;
    if (pausa == SenalesCompartidas::NoPausa)
        permiteArrastrarSilaba = true;
    else if (pausa == SenalesCompartidas::Pausa)
        permiteArrastrarSilaba = false;
    if (boton_) BotonSegunPausa::Aplicar(*boton_);
}

void TocaSilabasParaFormarOracion::OnBeginDrag() {
    if (!permiteArrastrarSilaba) return;
    EligeEreOerre();
    InstruccionHablada::CedeLaPalabra();
    if (EsLaEsperada()) TurnoDeVoz::Dice(*voz_);
    sceneObject().setAsLastSibling();
    empiezaArrastrar = true;
}

// The first sound while no more syllables are placed than numeroElementoEspacioEntrepalabras,
// the other one after; both tiles of the pair take it.
void TocaSilabasParaFormarOracion::EligeEreOerre() {
    if (!ereYerreIgualEnTexto) return;
    const bool primero = numeroElementoEspacioEntrepalabras >= interruptorCompruebaRespuesta;
    std::shared_ptr<const perico::AudioClip> elegido;
    if (silabaAusarprimeroEreOerre == "r")
        elegido = primero ? ere : erre;
    else if (silabaAusarprimeroEreOerre == "rr")
        elegido = primero ? erre : ere;
    else
        return;
    VozDe(*ereYerreIgualEnTexto).setClip(elegido);
    voz_->setClip(elegido);
}

void TocaSilabasParaFormarOracion::OnDrag(const perico::PointerEvent& event) {
    if (!permiteArrastrarSilaba || !empiezaArrastrar) return;
    AyudasEscribir::SigueAlPuntero(transform(), event);
}

void TocaSilabasParaFormarOracion::OnEndDrag() {
    if (silabaCorrectaColocada || !permiteArrastrarSilaba) return;
    empiezaArrastrar = false;
    AnimateObject();
}

void TocaSilabasParaFormarOracion::AgregaACaja(perico::SceneObject& caja) {
    perico::Text& oracion = ParteDeEscena::TextoHijo(caja);
    oracion.setText(oracion.text() + texto_->text());
}

void TocaSilabasParaFormarOracion::desactivaSilabaCorrecta() {
    SonidosDeRespuesta::Correcta();
    silabaCorrectaColocada = true;
    AnimateObject();
    PericoDiceOracionHaEscribir::activaAnimacionPerico = PericoDiceOracionHaEscribir::pedirAsiente;
    invoke("desactivaSilabaArrastrada", LargoDeVoz());
}

void TocaSilabasParaFormarOracion::desactivaSilabaArrastrada() {
    if (interruptorCompruebaRespuesta != oracionCompleta) PericoDiceOracionHaEscribir::activaAnimacionPerico = PericoDiceOracionHaEscribir::pedirQuieto;
    sceneObject().setActive(false);
}

void TocaSilabasParaFormarOracion::completoOracion() {
    if (!perico) return;
    ParteDeEscena::Requerida(perico->getComponent<PericoDiceOracionHaEscribir>(), *perico, "parrot behaviour").PlayOracionCompletada();
}

void TocaSilabasParaFormarOracion::desactivaAnimacionpericoNo() {
    PericoDiceOracionHaEscribir::activaAnimacionPerico = PericoDiceOracionHaEscribir::pedirQuieto;
}

const std::string* TocaSilabasParaFormarOracion::SilabaEsperada() const {
    const std::size_t i = interruptorCompruebaRespuesta;
    return i < OrdenSilabasCorrectas.size() ? &OrdenSilabasCorrectas[i] : nullptr;
}

bool TocaSilabasParaFormarOracion::EsLaEsperada() const {
    const std::string* esperada = SilabaEsperada();
    return esperada && *esperada == texto_->text();
}

float TocaSilabasParaFormarOracion::LargoDeVoz() const {
    return AyudasEscribir::Largo(voz_->clip());
}

perico::AudioPlayer& TocaSilabasParaFormarOracion::VozDe(const perico::SceneObject& ficha) const {
    return ParteDeEscena::Requerida(ficha.getComponent<perico::AudioPlayer>(), ficha, "audio player");
}
