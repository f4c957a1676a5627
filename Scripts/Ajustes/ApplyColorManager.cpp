/*
 * Works in two steps, choosing a colour into `color` and then painting it on one component of the
 * same object. `awake` runs both, and `CambiaColorObjeto` can repeat them at any time. Apart from
 * that, `lateUpdate` keeps a camera's background in step with the stored user colour. The user's
 * colour is also copied to `mensajesParaMostrarAlCargarEscena`, which shares it beyond this
 * object.
 */
#include "Scripts/Ajustes/ApplyColorManager.h"

#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"

using perico::Color32;

namespace {

Color32 leerColor(const Clave<Color32>& clave) {
    return SaveOpenPlayerData::GetColor32(std::string(clave.nombre), clave.ausente);
}

} // namespace

void ApplyColorManager::CambiaColorObjeto() {
    eligeColor();
    aplicaColor();
}

void ApplyColorManager::lateUpdate() {
    // The store is read again at each call, so a newly saved colour shows without anyone calling
    // this object. `color` itself is left as it was.
    if (!esSeleccionColorFondo) return;
    Color32 elegido = leerColor(ClavesGuardado::ColorFondoElegido);
    mensajesParaMostrarAlCargarEscena::colorElegidoUser = elegido;
    if (auto* camara = sceneObject().getComponent<perico::Camera>())
        camara->setBackgroundColor(elegido.toColor());
}

std::uint8_t ApplyColorManager::componenteAleatoria() const {
    int valor = engine().platform().random().range(valorMinimoColorAleatorio, valorMaximoColorAleatorio);
    return static_cast<std::uint8_t>(valor);
}

// The first flag set wins, in this order: user, random, light, dark, accent. With none set,
// `color` keeps its present value. The random case leaves alpha alone.
void ApplyColorManager::eligeColor() {
    if (colorPorUsuario) {
        color = leerColor(ClavesGuardado::ColorFondoElegido);
        mensajesParaMostrarAlCargarEscena::colorElegidoUser = color;
    } else if (ColorAleatorio) {
        color.r = componenteAleatoria();
        color.g = componenteAleatoria();
        color.b = componenteAleatoria();
    } else if (appDefaultColorLight) {
        color = leerColor(ClavesGuardado::AppDeafaultColorLight);
    } else if (appDefaultColorDark) {
        color = leerColor(ClavesGuardado::AppDeafaultColorDark);
    } else if (appDefaultColorAccent) {
        color = leerColor(ClavesGuardado::AppDeafaultColorAccent);
    }
}

void ApplyColorManager::aplicaColor() {
    perico::SceneObject& objeto = sceneObject();
    // Interface parts and pictures take the colour with this behaviour's own alpha.
    perico::Color conAlpha = color.toColor();
    // A `valorAlphaColor` of 51 gives 51 / 255 = 0.2. The camera branch does not use it and keeps
    // the alpha of `color`.
    conAlpha.a = static_cast<float>(valorAlphaColor) / 255.0f;
    // Only the first target flag set is served, and a missing component is passed over quietly.
    if (cambiarColorFondoCamara) {
        if (auto* camara = objeto.getComponent<perico::Camera>()) camara->setBackgroundColor(color.toColor());
    } else if (cambiarcolorImagenUI) {
        if (auto* imagen = objeto.getComponent<perico::Image>()) imagen->setColor(conAlpha);
    } else if (cambiarColorSprite) {
        if (auto* dibujo = objeto.getComponent<perico::SpriteRenderer>()) dibujo->setColor(conAlpha);
    } else if (cambiarColorTextUI) {
        if (auto* texto = objeto.getComponent<perico::Text>()) texto->setColor(conAlpha);
    }
}
