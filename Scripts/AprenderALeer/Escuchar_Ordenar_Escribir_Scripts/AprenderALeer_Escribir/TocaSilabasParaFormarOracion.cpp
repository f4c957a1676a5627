/*
 * Judges a syllable tile as it enters a sentence box, comparing its text with the syllable at a
 * class-wide index, so the tiles of a stage share one progress count. A match adds its text to the
 * box, moves the index on and hides the tile after its voice's length; a mismatch counts a mistake
 * and sends the tile back. The last syllable sets the index to 22 and the parrot's state to 1, and
 * after the same delay the parrot is told to read. Tiles steer the parrot through one class-wide
 * request field, where a later request replaces an earlier one.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/TocaSilabasParaFormarOracion.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/AyudasEscribir.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/PericoDiceOracionHaEscribir.h"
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

// The tiles wait for the parrot's dictation before they may be dragged.
TocaSilabasParaFormarOracion::TocaSilabasParaFormarOracion() : FichaArrastrable(false) {
    permiteArrastrarSilaba = false;
    // invoke finds the delayed methods by these exact strings, so a name changed here must change
    // at its invoke too.
    registerCall("completoOracion", &TocaSilabasParaFormarOracion::completoOracion);
    registerCall("desactivaAnimacionpericoNo", &TocaSilabasParaFormarOracion::desactivaAnimacionpericoNo);
    registerCall("desactivaSilabaArrastrada", &TocaSilabasParaFormarOracion::desactivaSilabaArrastrada);
}

void TocaSilabasParaFormarOracion::awake() {
    BuscaPartes();
    // The three components are drawn before PintaFicha, which paints the tile with them.
    perico::Random& azar = engine().platform().random();
    r = AyudasEscribir::ComponenteAlAzar(azar);
    g = AyudasEscribir::ComponenteAlAzar(azar);
    b = AyudasEscribir::ComponenteAlAzar(azar);
    PintaFicha();
    AyudasEscribir::AplicaCaso(OrdenSilabasCorrectas);
    AyudasEscribir::AplicaCaso(espacioEntrePalabrasCorrectasOracion);
    BuscaGrabacion(true);
}

void TocaSilabasParaFormarOracion::onEnable() {
    // Runs once per tile: a second enabling must not take a dragged position for the home
    // position, nor read the r pair again after EligeEreOerre has changed its clips.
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
    // With six syllables this holds at index 5. The null check comes first, because past the end
    // of the list there is no syllable to expect.
    const bool ultima = esperada && OrdenSilabasCorrectas.size() == interruptorCompruebaRespuesta + 1u;
    if (ultima) {
        // Another tile than the last syllable changes nothing.
        if (!EsLaEsperada()) return;
        empiezaArrastrar = true;
        // With its trigger area off, the same tile cannot enter a box again and be counted twice
        // while it waits to be hidden.
        area_->setEnabled(false);
        permiteArrastrarSilaba = false;
        AgregaACaja(caja);
        // Set before the delayed calls run: desactivaSilabaArrastrada reads the 22 to leave the
        // parrot alone, and SilabaEsperada finds no further syllable.
        interruptorCompruebaRespuesta = oracionCompleta;
        // PlayOracionCompletada relies on this being 1 already when completoOracion calls it.
        PericoDiceOracionHaEscribir::cambiaColoresSilabasOracionCompleta = 1;
        desactivaSilabaCorrecta();
        if (perico)
            if (auto* boton = perico->getComponent<perico::Button>()) boton->setInteractable(false);
        // Due after the same delay as the hiding of the tile, so the sentence is read once the
        // tile's voice has had its time.
        invoke("completoOracion", LargoDeVoz());
    } else if (EsLaEsperada()) {
        area_->setEnabled(false);
        empiezaArrastrar = true;
        permiteArrastrarSilaba = false;
        AgregaACaja(caja);
        perico::Text& oracion = ParteDeEscena::TextoHijo(caja);
        // The entry is compared with the whole text of the box, earlier spaces included. For "la",
        // "ca", "sa", entry 0 "la" turns the box into "la "; a word end at entry 2 must then read
        // "la casa". The index is raised afterwards, so i is still the place of the syllable just
        // added.
        const std::size_t i = interruptorCompruebaRespuesta;
        if (i < espacioEntrePalabrasCorrectasOracion.size() &&
            oracion.text() == espacioEntrePalabrasCorrectasOracion[i])
            oracion.setText(oracion.text() + " ");
        ++interruptorCompruebaRespuesta;
        desactivaSilabaCorrecta();
    } else {
        ++ControlDeAprendizaje::mistakesCounter;
        SonidosDeRespuesta::Equivocada();
        RegresaAlInicio();
        PericoDiceOracionHaEscribir::activaAnimacionPerico = PericoDiceOracionHaEscribir::pedirNiega;
        // The head shake lasts as long as this tile's clip, then the parrot is asked to stop.
        invoke("desactivaAnimacionpericoNo", LargoDeVoz());
    }
}

// The partner holds the strong sound when the second character of its clip's name is r
// (rra against ra).
void TocaSilabasParaFormarOracion::BuscaEreYerre() {
    // Both clips are read here as the scene or a recording left them. For a partner clip named
    // "rra" the partner becomes erre and this tile ere; for "ra" it is the reverse. A partner
    // without a clip counts as the soft one.
    if (!ereYerreIgualEnTexto) return;
    const auto& propio = voz_->clip();
    const auto& deLaPareja = VozDe(*ereYerreIgualEnTexto).clip();
    const bool parejaFuerte = deLaPareja && deLaPareja->name().size() > 1 && deLaPareja->name()[1] == 'r';
    ere = parejaFuerte ? propio : deLaPareja;
    erre = parejaFuerte ? deLaPareja : propio;
}

void TocaSilabasParaFormarOracion::dragStarted() {
    if (!permiteArrastrarSilaba) return;
    // The sound is settled before TomaLaFicha, so the tile is picked up with the right clip
    // already on its player.
    EligeEreOerre();
    TomaLaFicha(EsLaEsperada());
    sceneObject().setAsLastSibling();
}

// The first sound while no more syllables are placed than numeroElementoEspacioEntrepalabras,
// the other one after; both tiles of the pair take it.
void TocaSilabasParaFormarOracion::EligeEreOerre() {
    if (!ereYerreIgualEnTexto) return;
    // With numeroElementoEspacioEntrepalabras at 2 and "r" first, a tile picked up after 0, 1 or 2
    // placed syllables sounds soft, and from 3 on strong; "rr" swaps the two. Any other setting
    // leaves both clips as they are.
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

void TocaSilabasParaFormarOracion::AgregaACaja(perico::SceneObject& caja) {
    perico::Text& oracion = ParteDeEscena::TextoHijo(caja);
    oracion.setText(oracion.text() + texto_->text());
}

void TocaSilabasParaFormarOracion::desactivaSilabaCorrecta() {
    SonidosDeRespuesta::Correcta();
    silabaCorrectaColocada = true;
    AnimateObject();
    PericoDiceOracionHaEscribir::activaAnimacionPerico = PericoDiceOracionHaEscribir::pedirAsiente;
    // The delay is the length of the clip now on the player, which for an r tile is the one chosen
    // at pick-up.
    invoke("desactivaSilabaArrastrada", LargoDeVoz());
}

void TocaSilabasParaFormarOracion::desactivaSilabaArrastrada() {
    // After the last syllable the reading starts at about the same moment, and a stop request here
    // could replace the parrot's own.
    if (interruptorCompruebaRespuesta != oracionCompleta)
        PericoDiceOracionHaEscribir::activaAnimacionPerico = PericoDiceOracionHaEscribir::pedirQuieto;
    sceneObject().setActive(false);
}

void TocaSilabasParaFormarOracion::completoOracion() {
    if (!perico) return;
    ParteDeEscena::Requerida(perico->getComponent<PericoDiceOracionHaEscribir>(), *perico, "parrot behaviour")
        .PlayOracionCompletada();
}

void TocaSilabasParaFormarOracion::desactivaAnimacionpericoNo() {
    PericoDiceOracionHaEscribir::activaAnimacionPerico = PericoDiceOracionHaEscribir::pedirQuieto;
}

const std::string* TocaSilabasParaFormarOracion::SilabaEsperada() const {
    // The pointer leads into the list itself, so it holds only while the list is unchanged. At 22
    // a sentence of six syllables yields null.
    const std::size_t i = interruptorCompruebaRespuesta;
    return i < OrdenSilabasCorrectas.size() ? &OrdenSilabasCorrectas[i] : nullptr;
}

bool TocaSilabasParaFormarOracion::EsLaEsperada() const {
    // Text decides, not the tile: two tiles showing the same syllable are interchangeable, the r
    // partners among them.
    const std::string* esperada = SilabaEsperada();
    return esperada && *esperada == texto_->text();
}

float TocaSilabasParaFormarOracion::LargoDeVoz() const {
    return AyudasEscribir::Largo(voz_->clip());
}

perico::AudioPlayer& TocaSilabasParaFormarOracion::VozDe(const perico::SceneObject& ficha) const {
    return ParteDeEscena::Requerida(ficha.getComponent<perico::AudioPlayer>(), ficha, "audio player");
}
