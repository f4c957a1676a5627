/*
 * Keeps one overlay alive across scene loads and runs the cover from flags that other behaviours
 * set. `activaEfectoCubrirPantalla` asks for the cover, `nombreDeNivelACargar` chooses its message
 * and `desactivaMensajeEscenaCargada` says that it can go; `update` reads and clears the two
 * flags. While the cover is up the shared interaction order keeps buttons off, and two delayed
 * calls give them back afterwards. The same object plays the soundtrack, which goes on in menus
 * and pauses for lessons and games.
 */
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"

#include "Scripts/Ajustes/cambiaMayusculasMinusculas.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "Scripts/Padres/AjustesDePantalla.h"
#include "Scripts/Padres/AjustesDeSonido.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using perico::PicturePtr;
using Mensajes = mensajesParaMostrarAlCargarEscena;

namespace {

// The text sits 60 units lower when a picture shares the cover with it.
constexpr perico::Vec3 posicionConDibujo{0, -60, 0};
constexpr perico::Vec3 posicionSinDibujo{0, 0, 0};
constexpr const char* banderaMostrar = "mostrarMensaje";

// The syllables, pictures and words of each planet menu scene.
struct CamposDePlaneta {
    std::string_view escena;
    // Pointers to members name which list to use, not its contents, so one constant table serves
    // whatever lists the instance holds.
    std::vector<std::string> Mensajes::*silabas;
    std::vector<PicturePtr> Mensajes::*dibujos;
    std::vector<std::string> Mensajes::*palabras;
};

// A planet scene needs a row here; without one it is treated like a lesson and shows the last
// stored menu's message.
const CamposDePlaneta planetas[] = {
    {NombresDeEscenas::NivelNeptuno, &Mensajes::silabasNeptuno, &Mensajes::dibujosPalabrasNeptuno,
     &Mensajes::palabrasNeptuno},
    {NombresDeEscenas::NivelUrano, &Mensajes::silabasUrano, &Mensajes::dibujosPalabrasUrano,
     &Mensajes::palabrasUrano},
    {NombresDeEscenas::NivelSaturno, &Mensajes::silabasSaturno, &Mensajes::dibujosPalabrasSaturno,
     &Mensajes::palabrasSaturno},
    {NombresDeEscenas::NivelJupiter, &Mensajes::silabasJupiter, &Mensajes::dibujosPalabrasJupiter,
     &Mensajes::palabrasJupiter},
    {NombresDeEscenas::NivelMarte, &Mensajes::silabasMarte, &Mensajes::dibujosPalabrasMarte,
     &Mensajes::palabrasMarte},
    {NombresDeEscenas::NivelTierra, &Mensajes::silabasTierra, &Mensajes::dibujosPalabrasTierra,
     &Mensajes::palabrasTierra},
    {NombresDeEscenas::NivelVenus, &Mensajes::silabasVenus, &Mensajes::dibujosPalabrasVenus,
     &Mensajes::palabrasVenus},
    {NombresDeEscenas::NivelMercurio, &Mensajes::silabasMercurio, &Mensajes::dibujosPalabrasMercurio,
     &Mensajes::palabrasMercurio},
};

const CamposDePlaneta* planetaDeEscena(std::string_view escena) {
    for (const CamposDePlaneta& planeta : planetas)
        if (planeta.escena == escena) return &planeta;
    return nullptr;
}

// The upper bound is left out: 1 and 10 draw from 1 to 9, and 0 and a list's size draw a valid
// index.
int sorteo(perico::Random& azar, int desde, int hastaSinIncluir) {
    return azar.range(desde, hastaSinIncluir);
}

void guardaColor(const Clave<perico::Color32>& clave, perico::Color32 color) {
    SaveOpenPlayerData::SetColor32(std::string(clave.nombre), color);
}

} // namespace

Mensajes::mensajesParaMostrarAlCargarEscena() {
    registerCall("funcionEnviaAvisoDesactivarInteraccionConBotones",
                 &Mensajes::funcionEnviaAvisoDesactivarInteraccionConBotones);
    registerCall("dejaDeActivarOdesactivarInteraccionDeBotones",
                 &Mensajes::dejaDeActivarOdesactivarInteraccionDeBotones);
}

// Runs for each copy that a scene brings, before the copy knows whether it stays, so the shared
// delay and flag are set again each time.
void Mensajes::awake() {
    cambiaMayusculasMinusculas::GuardaMinusculaSiFalta(2);
    tintaContenedor();
    AjustesDeSonido::Aplica();
    AjustesDePantalla::Aplica();
    musica_ = sceneObject().getComponent<perico::AudioPlayer>();
    // Effects play slightly louder than the music: a soundtrack at 0.5 gives 0.55. Buttons and
    // answer sounds read this shared value.
    if (musica_) volumenEfectosDeSonidoBotonesYScrolls = musica_->volume() + 0.05f;
    // Switched off, the soundtrack does not even start.
    if (musica_ && !AjustesDeSonido::ConMusica()) musica_->setPlayOnStart(false);
    ControladorSoundtrackApp();
    // Seconds between a press and its load, which loadLevel passes to `invoke`.
    tiempoParaCargarNivel = 2;
    activaEfectoCubrirPantalla = false;
    // The first overlay becomes the instance and is kept across loads; any later one destroys its
    // own object.
    if (!Instance) {
        Instance = this;
        engine().keepAcrossLoads(sceneObject());
    } else if (Instance != this) {
        engine().destroy(sceneObject());
    }
}

void Mensajes::onEnable() {
    // Only the surviving overlay works; a copy that a later scene brings is on its way out.
    if (Instance != this || activado_) return;
    activado_ = true;
    // Refusals are told by comparing counts, so those from before this moment must not look new.
    cargasRechazadas_ = engine().refusedLoads();
    if (perico::SceneObject* anuncios = engine().find("MyAdsManager"))
        _myAdsManager = anuncios->getComponent<MyAdsManager>();
    activaEfectoCubrirPantalla = false;
    desactivaMensajeEscenaCargada = false;
    mensajesAleatoriosAlUsuario();
    guardaColoresPorDefecto();
}

void Mensajes::update() {
    // The cover goes first because it clears the lifting flag; a refusal noticed in the same frame
    // then sets it again and is not lost.
    if (activaEfectoCubrirPantalla) cubrePantalla();
    if (engine().refusedLoads() != cargasRechazadas_) {
        cargasRechazadas_ = engine().refusedLoads();
        desactivaMensajeEscenaCargada = true; // no scene is coming: lift the cover as if it had
    }
    if (desactivaMensajeEscenaCargada && contenedorMensajeAusuario->activeSelf()) ocultaMensaje();
}

void Mensajes::cubrePantalla() {
    // Buttons poll this order in their own updates and switch themselves off.
    activaOdesactivaInteraccionConBotones = SenalesCompartidas::DesactivarInterraccion;
    if (auto* cubierta = contenedorAnimLoadScene->getComponent<perico::AnimationController>())
        cubierta->setEnabled(true);
    tintaContenedor();
    contenedorMensajeAusuario->setActive(true);
    // A signal left over from an earlier load would lift the new cover at once.
    desactivaMensajeEscenaCargada = false;
    // The request is used up here; left set, each frame would cover again and draw another
    // message.
    activaEfectoCubrirPantalla = false;
    if (auto* animacion = contenedorMensajeAusuario->getComponent<perico::AnimationController>())
        animacion->setBool(banderaMostrar, true);
    mensajesAleatoriosAlUsuario();
}

// Starts the hiding animation and gives the buttons back in two steps: the enabling order after
// half a second, and no order at all half a second later.
void Mensajes::ocultaMensaje() {
    if (auto* animacion = contenedorMensajeAusuario->getComponent<perico::AnimationController>())
        animacion->setBool(banderaMostrar, false);
    desactivaMensajeEscenaCargada = false;
    if (auto* cubierta = contenedorAnimLoadScene->getComponent<perico::AnimationController>())
        cubierta->setEnabled(false);
    invoke("funcionEnviaAvisoDesactivarInteraccionConBotones", 0.5f);
}

void Mensajes::funcionEnviaAvisoDesactivarInteraccionConBotones() {
    // Only an order that still disables is turned round; a different one written meanwhile stays.
    if (activaOdesactivaInteraccionConBotones == SenalesCompartidas::DesactivarInterraccion)
        activaOdesactivaInteraccionConBotones = SenalesCompartidas::ActivarInterraccion;
    // The enabling order lasts half a second, time for each polling control to see it.
    invoke("dejaDeActivarOdesactivarInteraccionDeBotones", 0.5f);
}

void Mensajes::dejaDeActivarOdesactivarInteraccionDeBotones() {
    // With no order standing, behaviours can switch their own buttons again without being
    // overruled each frame.
    activaOdesactivaInteraccionConBotones = SenalesCompartidas::NoHaceNada;
}

// Called at start and at every cover, so a newly chosen colour shows from the next cover on.
void Mensajes::tintaContenedor() {
    if (auto* imagen = contenedorMensajeAusuario->getComponent<perico::Image>())
        imagen->setColor(colorElegidoUser.toColor());
}

// Picks the message by target scene: the goodbye, the recommendation for general scenes, the
// menu's own content for planets and tables, and for the rest the content of the last stored menu.
void Mensajes::mensajesAleatoriosAlUsuario() {
    // Hidden first, since the branches that show only text do not all hide it themselves.
    contenedorImagenPalabraDeLeccion->setEnabled(false);
    const std::string escena = nombreDeNivelACargar;
    if (escena == NombresDeEscenas::CloseAppWindowsPC) return muestraDespedida();
    bool esAjustes = escena == NombresDeEscenas::Ajustes;
    if (escena == NombresDeEscenas::WELCOME || esAjustes || escena == NombresDeEscenas::SistemaSolar ||
        escena == NombresDeEscenas::Store) {
        // Without an advertising object there is simply no ad.
        if (esAjustes && _myAdsManager) _myAdsManager->ShowInterstitialAd();
        ControladorSoundtrackApp();
        // Neither name is a planet or the tables, so after storing one, lessons show the icon
        // alone until a menu is stored.
        if (escena == NombresDeEscenas::WELCOME || esAjustes) guardaTipoDeMensaje(escena);
        return ShowIconAndMessageShareApp();
    }
    // A menu stores its own name here, which the lessons opened from it read back below.
    if (muestraMensajeDeMenu(escena, true)) return;
    // Lessons, games and the other scenes show the message of the last menu that stored one.
    const auto& tipo = ClavesGuardado::TipoMensajeAlCargarEscena;
    std::string ultimoMenu =
        SaveOpenPlayerData::GetString(std::string(tipo.nombre), std::string(tipo.ausente));
    if (!muestraMensajeDeMenu(ultimoMenu, false)) {
        // No target yet is the app's own start, which is no lesson or game.
        if (escena.empty())
            ShowIconAndMessageShareApp();
        else
            ShowIconOnly();
    }
    // Must come last: showing a menu's message may just have resumed the soundtrack.
    if (musica_ && musica_->isPlaying()) musica_->pause();
}

// Returns false, with nothing changed, for a name that is no menu. `guardaTipo` is false when the
// name was itself read from storage.
bool Mensajes::muestraMensajeDeMenu(const std::string& escena, bool guardaTipo) {
    bool esTablas = escena == NombresDeEscenas::MenuTablas;
    const CamposDePlaneta* planeta = planetaDeEscena(escena);
    if (!esTablas && !planeta) return false;
    ControladorSoundtrackApp();
    if (guardaTipo) guardaTipoDeMensaje(escena);
    if (esTablas)
        mensajeAlCargarEscenaMuestraMultiplicacion();
    else
        mensajeAlCargarEscenaMuestraSilabasyPalabrasDeNivelPlaneta(
            this->*planeta->silabas, this->*planeta->dibujos, this->*planeta->palabras);
    return true;
}

void Mensajes::ShowIconAndMessageShareApp() {
    muestraTexto(std::string(textoRecomendacion), posicionConDibujo);
    contenedorImagenPalabraDeLeccion->setPicture(iconoApp);
    contenedorImagenPalabraDeLeccion->setEnabled(true);
}

// The empty text replaces the previous cover's message, which would otherwise stay beside the
// icon.
void Mensajes::ShowIconOnly() {
    muestraTexto("", posicionConDibujo);
    contenedorImagenPalabraDeLeccion->setPicture(iconoApp);
    contenedorImagenPalabraDeLeccion->setEnabled(true);
}

void Mensajes::mensajeAlCargarEscenaMuestraMultiplicacion() {
    perico::Random& azar = engine().platform().random();
    // Both factors run from 1 to 9, so a message may read 7 × 8 = 56.
    int a = sorteo(azar, 1, 10);
    int b = sorteo(azar, 1, 10);
    muestraTexto(std::to_string(a) + " × " + std::to_string(b) + " = " + std::to_string(a * b),
                 posicionSinDibujo);
}

void Mensajes::mensajeAlCargarEscenaMuestraSilabasyPalabrasDeNivelPlaneta(
    const std::vector<std::string>& silabas, const std::vector<PicturePtr>& dibujos,
    const std::vector<std::string>& palabras) {
    perico::Random& azar = engine().platform().random();
    // A planet with nothing to show gets the recommendation; one with only words shows a word.
    if (silabas.empty() && palabras.empty()) return ShowIconAndMessageShareApp();
    // 0 shows a syllable and 1 a word. An empty list is never chosen, because the draws below need
    // at least one element.
    if (palabras.empty())
        silaba_O_Palabra_A_Mostrar = 0;
    else if (silabas.empty())
        silaba_O_Palabra_A_Mostrar = 1;
    else
        silaba_O_Palabra_A_Mostrar = sorteo(azar, 0, 2);

    if (silaba_O_Palabra_A_Mostrar == 1) {
        textoAleatorio = sorteo(azar, 0, static_cast<int>(palabras.size()));
        auto indice = static_cast<std::size_t>(textoAleatorio);
        // Pictures match words by index and may be fewer: with 5 words and 3 pictures, index 3 or
        // 4 shows its word without a picture.
        bool conDibujo = indice < dibujos.size();
        if (conDibujo) contenedorImagenPalabraDeLeccion->setPicture(dibujos[indice]);
        contenedorImagenPalabraDeLeccion->setEnabled(conDibujo);
        // Upper or lower case is applied when the word is shown, so the lists keep their own
        // spelling.
        muestraTexto(cambiaMayusculasMinusculas::AplicaMayusculaOminuscula(palabras[indice]),
                     posicionConDibujo);
    } else {
        contenedorImagenPalabraDeLeccion->setEnabled(false);
        textoAleatorio = sorteo(azar, 0, static_cast<int>(silabas.size()));
        muestraTexto(cambiaMayusculasMinusculas::AplicaMayusculaOminuscula(
                         silabas[static_cast<std::size_t>(textoAleatorio)]),
                     posicionSinDibujo);
    }
}

void Mensajes::muestraDespedida() {
    // Not switched on again in this class, as the app is about to quit.
    contenedorAnimLoadScene->setActive(false);
    muestraTexto(std::string(textoDespedida), posicionSinDibujo);
}

void Mensajes::muestraTexto(const std::string& texto, perico::Vec3 posicion) {
    textoMensajeAlUsuario->transform().setLocalPosition(posicion);
    textoMensajeAlUsuario->setText(texto);
    // Each message passes through here, so the event reports every text shown, the empty one
    // included.
    engine().platform().events().emit("overlay", {{"text", texto}});
}

// Applies a changed music setting to the player at once. Switching off pauses, which keeps the
// place in the tune; switching on resumes a paused player and starts one that was not playing.
void Mensajes::SigueAjusteDeMusica() {
    if (!musica_) return;
    if (!AjustesDeSonido::ConMusica()) {
        musica_->pause();
        return;
    }
    if (musica_->isPaused())
        musica_->resume();
    else if (!musica_->isPlaying())
        musica_->play();
}

void Mensajes::ControladorSoundtrackApp() {
    // A soundtrack already playing is left alone, so going from menu to menu neither restarts nor
    // retunes it.
    if (!musica_ || musica_->isPlaying() || !AjustesDeSonido::ConMusica()) return;
    float t = musica_->time();
    // Without a clip the length counts as 0.
    float largo = musica_->clip() ? musica_->clip()->length() : 0.0f;
    // Only a play near either end of the clip takes a new pitch, so a pause in the middle keeps its tune.
    if (t < 0.25f * largo || t > largo - 0.25f * largo)
        musica_->setPitch(static_cast<float>(sorteo(engine().platform().random(), 90, 125)) / 100.0f);
    musica_->resume();
}

void Mensajes::guardaTipoDeMensaje(const std::string& escena) {
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::TipoMensajeAlCargarEscena.nombre), escena);
}

// Writes the three default colours each time the surviving overlay starts, over whatever those
// keys held.
void Mensajes::guardaColoresPorDefecto() {
    guardaColor(ClavesGuardado::AppDeafaultColorLight, {0, 230, 118, 255});
    guardaColor(ClavesGuardado::AppDeafaultColorDark, {0, 178, 72, 255});
    guardaColor(ClavesGuardado::AppDeafaultColorAccent, {102, 255, 166, 255});
}
