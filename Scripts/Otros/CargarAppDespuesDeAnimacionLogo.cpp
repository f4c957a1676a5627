/*
 * Runs the start-up as a chain of delayed calls: awake restores or resets the stored fit,
 * LateStart measures the interface and picks a path, and showLoadingScreen and LoadApp end both
 * paths. An interface that is already high enough goes straight on to the loading screen. A
 * shorter one sets ajustarContenido, and update then raises the scaler's factor one step a frame
 * until terminaAjuste stores it and rejoins the chain. Heights here are in interface units, which
 * change with the factor, not in screen pixels.
 */
#include "Scripts/Otros/CargarAppDespuesDeAnimacionLogo.h"

#include "Scripts/Ajustes/VozDePerico.h"
#include "Scripts/Ajustes/cambiaMayusculasMinusculas.h"
#include "Scripts/Otros/AjusteGuardadoDePantalla.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "Scripts/Padres/AjustesDeLetra.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceScaler.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using CG = ClavesGuardado;
using SO = SaveOpenPlayerData;

namespace {

std::string nombre(std::string_view clave) {
    return std::string(clave);
}

// "No colour chosen yet", in the form the colour reads take for the default colour.
constexpr int colorSinElegir = 1010;
constexpr int componentePorDefecto = 50;

} // namespace

CargarAppDespuesDeAnimacionLogo::CargarAppDespuesDeAnimacionLogo() {
    // The delayed calls find their methods by these strings, so each must stay equal to the one
    // passed to invoke.
    registerCall("LateStart", &CargarAppDespuesDeAnimacionLogo::LateStart);
    registerCall("showLoadingScreen", &CargarAppDespuesDeAnimacionLogo::showLoadingScreen);
    registerCall("LoadApp", &CargarAppDespuesDeAnimacionLogo::LoadApp);
}

perico::InterfaceScaler& CargarAppDespuesDeAnimacionLogo::escalador() const {
    auto* escalador = sceneObject().getComponent<perico::InterfaceScaler>();
    if (!escalador) throw std::logic_error("the start-up interface has no interface scaler");
    return *escalador;
}

float CargarAppDespuesDeAnimacionLogo::alturaInterfaz() const {
    return sceneObject().rect().size().y;
}

void CargarAppDespuesDeAnimacionLogo::awake() {
    // Before any voice is loaded: the first start speaks the system's Spanish.
    VozDePerico::GuardaSegunElIdiomaSiFalta();
    VozDePerico::TraeLaElegida();
    AjustesDeLetra::TraeLaEscolarSiElegida();
    // The fit found for a screen of this height is reused; another height fits again from 0.
    int altoPantalla = static_cast<int>(engine().screenSize().y);
    int altoGuardado = SO::GetInt(nombre(CG::aspectration.nombre));
    auto factorGuardado = AjusteGuardadoDePantalla::factor();
    // All the conditions must hold to reuse a fit: a stored height of 1080 on a screen 1080 high
    // passes only if the factor and the difference are valid too.
    if (altoGuardado != 0 && altoGuardado == altoPantalla && factorGuardado &&
        AjusteGuardadoDePantalla::diferenciaValida()) {
        escalador().setMatchWidthOrHeight(*factorGuardado);
    } else {
        // The height is stored before the fit has run, with a factor of 0. If the app closes
        // halfway, the next start finds no finished factor, LateStart measures a short interface
        // again and the fit starts over.
        SO::SetInt(nombre(CG::aspectration.nombre), altoPantalla);
        SO::SetFloat(nombre(CG::datoAjusteContenidoAppAlaPantalla.nombre), 0);
    }
    // LateStart reads the interface's height, which depends on the factor set above, so it runs a
    // little later.
    invoke("LateStart", 0.25f);
}

void CargarAppDespuesDeAnimacionLogo::LateStart() {
    mensajesParaMostrarAlCargarEscena::activaEfectoCubrirPantalla = true;
    mensajesParaMostrarAlCargarEscena::nombreDeNivelACargar = NombresDeEscenas::WELCOME;
    float altura = alturaInterfaz();
    if (altura < alturaMinima) {
        ajustarContenido = true;
        // Above 0 in this branch, which lets ajustaUnPaso divide by it. A height of 400 gives 62.
        diferenciaParaAjustarContenido = alturaMinima - altura;
        SO::SetFloat(nombre(CG::diferenciaParaEscalarContenido.nombre), diferenciaParaAjustarContenido);
        adaptadorDeContenido = primerFactor();
    } else {
        cargando->setText("100%");
        indicadorProgresoCarga->setFillAmount(1);
        // A factor above 0 means the height was reached through an earlier fit, whose difference
        // is kept; it is cleared only when no factor was needed.
        if (AjusteGuardadoDePantalla::factor().value_or(0) == 0)
            SO::SetFloat(nombre(CG::diferenciaParaEscalarContenido.nombre), 0);
        ajustarContenido = false;
        invoke("showLoadingScreen", TiempoParaCargarAPP * 0.5f);
    }
    GuardaValoresDelNinoSiFaltan();
}

void CargarAppDespuesDeAnimacionLogo::GuardaValoresDelNinoSiFaltan() {
    guardaColoresPrimeraVez();
    cambiaMayusculasMinusculas::GuardaMinusculaSiFalta(1);
}

// The steps start a few short of the factor the scaler's formula gives for 462
// units, on a whole step, so they arrive where stepping from 0 would, in a second.
float CargarAppDespuesDeAnimacionLogo::primerFactor() const {
    // The scaler blends the width and height ratios by their logarithms, so the factor wanted is
    // where the blend meets the scale that makes the screen 462 units high. A 1848x924 screen with
    // a 462x924 reference gives porAncho 2, porAlto 0 and buscado 1, so the factor is 0.5: about
    // 2500 steps, less 30, starting near 0.494.
    const perico::Vec2 pantalla = engine().screenSize();
    const perico::Vec2 referencia = escalador().referenceResolution();
    const float porAncho = std::log2(pantalla.x / referencia.x);
    const float porAlto = std::log2(pantalla.y / referencia.y);
    const float buscado = std::log2(pantalla.y / alturaMinima);
    // Raising the factor makes the interface higher only when the width ratio is the larger one;
    // otherwise there is nothing to solve and the steps start from 0.
    if (!(porAncho > porAlto) || !std::isfinite(buscado)) return 0;
    const float factor = std::clamp((porAncho - buscado) / (porAncho - porAlto), 0.0f, 1.0f);
    const float pasos = std::max(0.0f, std::floor(factor / pasoDeAjuste) - pasosDeMargen);
    return pasos * pasoDeAjuste;
}

void CargarAppDespuesDeAnimacionLogo::guardaColoresPrimeraVez() {
    const auto& cambio = CG::usuarioCambioColorFondopantalla;
    // Until a colour has been chosen the defaults are written again at each call, which changes
    // nothing for the child.
    if (SO::GetString(nombre(cambio.nombre), nombre(cambio.ausente)) == "Si") return;
    for (const Clave<int>* componente :
         {&CG::ColorFondoElegidoR, &CG::ColorFondoElegidoG, &CG::ColorFondoElegidoB})
        SO::SetInt(nombre(componente->nombre), componentePorDefecto);
    SO::SetInt(nombre(CG::ColorFondoElegido.nombre), colorSinElegir);
}

void CargarAppDespuesDeAnimacionLogo::update() {
    if (!ajustarContenido) return;
    float altura = alturaInterfaz();
    // A factor of 1 is as far as the fit can go: an interface that is still short stays so.
    if (altura < alturaMinima && adaptadorDeContenido < 1)
        ajustaUnPaso(altura);
    else
        terminaAjuste();
}

void CargarAppDespuesDeAnimacionLogo::ajustaUnPaso(float altura) {
    // The cap keeps the last step from passing 1, the value at which update ends the fit.
    adaptadorDeContenido = std::min(adaptadorDeContenido + pasoDeAjuste, 1.0f);
    escalador().setMatchWidthOrHeight(adaptadorDeContenido);
    float d = diferenciaParaAjustarContenido;
    // Progress is the share of the first shortfall already made up: with d at 62 and a height of
    // 431, (62 - 31) / 62 shows 50%. The height was read before this step, so the figure trails by
    // one.
    muestraProgreso((d - std::abs(altura - alturaMinima)) / d);
}

void CargarAppDespuesDeAnimacionLogo::muestraProgreso(float progreso) {
    // Halves go to the even whole number, as the percentages were always shown.
    cargando->setText(std::to_string(static_cast<int>(std::nearbyint(progreso * 100))) + "%");
    indicadorProgresoCarga->setFillAmount(progreso);
}

void CargarAppDespuesDeAnimacionLogo::terminaAjuste() {
    // Only a finished fit stores its factor, which awake can then apply at once on the next start.
    SO::SetFloat(nombre(CG::datoAjusteContenidoAppAlaPantalla.nombre), adaptadorDeContenido);
    ajustarContenido = false;
    pantallaCargaEscena->setActive(true);
    invoke("showLoadingScreen", TiempoParaCargarAPP * 0.5f);
}

void CargarAppDespuesDeAnimacionLogo::showLoadingScreen() {
    // After a fit the screen is already on; on the other path this is what shows it. Each path
    // waits half of TiempoParaCargarAPP before this call and half after it.
    pantallaCargaEscena->setActive(true);
    invoke("LoadApp", TiempoParaCargarAPP * 0.5f);
}

// A family of several children first says who plays.
void CargarAppDespuesDeAnimacionLogo::LoadApp() {
    engine().loadScene(Familia::Ninos().size() > 1 ? std::string(NombresDeEscenas::QuienJuega)
                                                   : NombreSceneAfterLogo);
}
