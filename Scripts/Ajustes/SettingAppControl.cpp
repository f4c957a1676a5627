/*
 * Drives a settings button that ticks itself, stores a value under `keyToSave`, and may also save
 * a background colour or slide the custom colour panel. Opening and closing the panel belong to
 * two controls that take turns: a press starts the slide and schedules
 * `desactivaScriptDeEsteGameObject`, which stops it, enables the partner and disables this
 * control. The strip is blocked when opening starts and is released only when closing ends.
 */
#include "Scripts/Ajustes/SettingAppControl.h"

#include "Scripts/Ajustes/SliderColor.h"
#include "Scripts/MainScene/sistemaSolar/InterruptorDeTira.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/ui/Image.h"

SettingAppControl::SettingAppControl() {
    // `invoke` finds the method by this text, so the name here and in the calls below must stay
    // the same.
    registerCall("desactivaScriptDeEsteGameObject", &SettingAppControl::desactivaScriptDeEsteGameObject);
}

void SettingAppControl::awake() {
    // Either component may be missing; the code that uses them checks for null.
    boton_ = sceneObject().getComponent<perico::Button>();
    sonido_ = sceneObject().getComponent<perico::AudioPlayer>();
}

// Only the first enable reads the store: the panel's buttons are switched off and
// on as they hand over, and must not tick themselves again.
void SettingAppControl::onEnable() {
    if (iniciado_) return;
    iniciado_ = true;
    const std::string guardado = SaveOpenPlayerData::GetString(keyToSave, "");
    // A match sets the tick, but a different value does not clear one that is already showing.
    if (guardado == dataToSave) marca(true);
}

void SettingAppControl::update() {
    if (animar) {
        // Time advances by a fixed step per update, and the curve moves the content's y, whatever
        // its name says. Nothing here ends the slide; the scheduled handover does.
        time += pasoDeslizamiento;
        perico::Transform& contenido = ContentScrollView.require().transform();
        perico::Vec3 posicion = contenido.localPosition();
        posicion.y = animCurvePosInicioX.evaluate(time);
        contenido.setLocalPosition(posicion);
    }
    if (!boton_) return;
    // No value means there is no order to follow, and the button keeps its state.
    if (std::optional<bool> usable = SenalesCompartidas::usableSegunOrden()) boton_->setEnabled(*usable);
}

void SettingAppControl::ToggleButton() {
    Suena();
    // Without a check mark `marcado` is false, so each press takes the second branch and stores
    // `dataToSave`.
    if (marcado()) {
        marca(false);
        Guarda(valorDesmarcado);
    } else {
        marca(true);
        Guarda(dataToSave);
    }
}

// A list button without a check mark (the colour buttons) stores its value at every press.
void SettingAppControl::ToggleListButton() {
    Suena();
    for (const auto& otro : toggleListButtons) {
        auto* control = otro ? otro->getComponent<SettingAppControl>() : nullptr;
        // The others lose only their tick; nothing is stored for them, since this button's own
        // value is saved below.
        if (control && control->marcado()) control->marca(false);
    }
    // If this button is in its own list, it was just unticked and is ticked and stored again. If
    // not, pressing it while ticked changes nothing here, so a choice cannot be undone by a second
    // tap.
    if (!marcado()) {
        marca(true);
        Guarda(dataToSave);
    }
    if (seccionCambiarColorFondo) seleccionColorFondoApp();
}

void SettingAppControl::seleccionColorFondoApp() {
    if (ordenColorSeleccionado == abreColorPersonalizado) {
        SliderColor::muestraColorElegidoEnSliders = true;
        invoke("desactivaScriptDeEsteGameObject", esperaTraspaso);
        InterruptorDeTira::Bloquea(scrollView.get(), true);
        animadorSilabaColocada(posInicioCustomColor, posFinalCustomColor);
    } else if (ordenColorSeleccionado == cierraColorPersonalizado) {
        invoke("desactivaScriptDeEsteGameObject", esperaTraspaso);
        // The same two positions in reverse order bring the panel back the way it came.
        animadorSilabaColocada(posFinalCustomColor, posInicioCustomColor);
    } else {
        // The press already sounded: once a tap. The button's own colour, each component cut to a byte, fully
        // opaque.
        perico::Color propio = perico::Color::white();
        if (auto* imagen = sceneObject().getComponent<perico::Image>()) propio = imagen->color();
        propio.a = 1;
        SaveOpenPlayerData::SetColor32(std::string(ClavesGuardado::ColorFondoElegido.nombre),
                                       perico::Color32(propio));
    }
}

void SettingAppControl::animadorSilabaColocada(float inicio, float final) {
    animar = true;
    time = 0;
    // The curve runs over `time` 0 to 1, so a step of 0.05 would cover it in 20 updates.
    animCurvePosInicioX = perico::Curve::easeInOut(0, inicio, 1, final);
}

// Ends the slide and hands control to the other panel button.
void SettingAppControl::desactivaScriptDeEsteGameObject() {
    time = 0;
    animar = false;
    if (ordenColorSeleccionado == cierraColorPersonalizado) {
        InterruptorDeTira::Bloquea(scrollView.get(), false);
        if (apareceCustomColor) apareceCustomColor->setEnabled(true);
    } else if (ordenColorSeleccionado == abreColorPersonalizado) {
        // The strip stays blocked here, because the panel is now open.
        if (ocultaCustomColor) ocultaCustomColor->setEnabled(true);
    }
    SliderColor::muestraColorElegidoEnSliders = false;
    // This control goes off after its partner is on; when enabled again, `iniciado_` keeps it from
    // reading the store.
    setEnabled(false);
}

bool SettingAppControl::marcado() const {
    return checkmarkToggle && checkmarkToggle->activeSelf();
}

void SettingAppControl::marca(bool activo) const {
    if (checkmarkToggle) checkmarkToggle->setActive(activo);
}

void SettingAppControl::Guarda(const std::string& valor) const {
    SaveOpenPlayerData::SetString(keyToSave, valor);
}

void SettingAppControl::Suena() const {
    if (sonido_) sonido_->play();
}
