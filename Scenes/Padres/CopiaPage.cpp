/*
 * Builds the settings page for saving and restoring a copy of the player's data. Both buttons work
 * through a single CopiaEnPadres on the card, but by different routes: saving runs on a plain
 * touch, while restoring has no touch listener and is reached only through the gate's callback.
 */
#include "Scenes/Padres/CopiaPage.h"

#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/SettingsPage.h"
#include "Scenes/Padres/PadresScene.h"
#include "Scripts/CrearEditarLecciones/PuertaParaPadres.h"
#include "Scripts/Padres/CopiaEnPadres.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

// With centres at -180 and 180, this width leaves 30 between the two buttons.
constexpr Vec2 buttonSize{330, 90};

kit::ButtonParts addButton(Scene& scene, SceneObject& card, const std::string& name,
                           const std::string& caption, float x, Color tint) {
    kit::ButtonParts parts =
        kit::button(scene, card, name, {x, 20}, buttonSize, "botones/boton.svg", "", tint);
    NavigationButton::pressable(parts);
    SceneObject& label = kit::box(scene, parts.face, "Leyenda", {0, 0}, {buttonSize.x - 30, buttonSize.y});
    kit::label(scene, label, caption, 30, kit::colors::ink).setRaycastTarget(false);
    return parts;
}

// Restoring replaces everything: it asks for the gate's hold, its ring filling.
void holdToRestore(Scene& scene, SceneObject& card, const kit::ButtonParts& parts, CopiaEnPadres& copy) {
    // The ring is a pale copy of the button's own shape laid over its face. It lets touches
    // through, so the hold still reaches the button, and its horizontal fill shows how far the
    // hold has got.
    SceneObject& ring = kit::area(scene, parts.face, "AnilloEspera", {0, 0, 1, 1});
    Image& fill = kit::picture(ring, "botones/boton.svg", {1, 1, 1, 0.55f});
    fill.setRaycastTarget(false);
    fill.setFillMethod(Image::FillMethod::Horizontal);
    kit::stretched(fill);
    SceneObject& hint =
        kit::box(scene, card, "PistaRecuperar", {0, -50}, {SettingsPage::cardSize.x - 120, 44});
    kit::card(hint, kit::colors::night);
    kit::label(scene, hint, "Mantén pulsado para recuperar", 24, kit::colors::paper, Text::Style::Normal)
        .setRaycastTarget(false);
    // Starts hidden; the gate holds it and decides when it shows.
    hint.setActive(false);
    auto& gate = parts.object.addComponent<PuertaParaPadres>();
    gate.objetoPista = hint;
    gate.anilloDeEspera = fill;
    // Captures the script by reference, so the script has to live as long as the gate. It sits on
    // the card that contains this button.
    gate.alAbrir = [&copy] { copy.Recuperar(); };
}

} // namespace

void CopiaPage::build(Scene& scene, const SteppedStrip::Parts& strip, int step) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaCopia", step, "Copia");
    // The wording follows the platform: where files are handed over the browser downloads the
    // copy, otherwise it lies in the Documents folder.
    const char* where = scene.engine().platform().userFiles().handedOver() ? "que el navegador descarga"
                                                                           : "de la carpeta Documentos";
    SettingsPage::note(
        scene, card,
        std::string("Todo lo de Perico (el progreso, los ajustes y tus grabaciones) en un archivo ") + where +
            ", para tenerlo a salvo o llevarlo a otro aparato.",
        100);
    auto& copy = card.addComponent<CopiaEnPadres>();
    // Stores this page's step under the area's key before a reload. The step is captured by value
    // because the callback runs long after build has returned.
    copy.antesDeRecargar = [step] { SaveOpenPlayerData::SetInt(PadresScene::stepKey, step); };
    kit::ButtonParts save =
        addButton(scene, card, "ButtonGuardarCopia", "Guardar una copia", -180, kit::colors::sun);
    save.button.addListener(Ref<CopiaEnPadres>(copy), &CopiaEnPadres::Guardar);
    holdToRestore(
        scene, card,
        addButton(scene, card, "ButtonRecuperarCopia", "Recuperar una copia", 180, {0.93f, 0.95f, 1, 1}),
        copy);
    SceneObject& message =
        kit::box(scene, card, "MensajeCopia", {0, -130}, {SettingsPage::cardSize.x - 120, 110});
    // Empty at first; the script keeps the label to write its messages in.
    copy.mensaje = kit::label(scene, message, "", 24, kit::colors::ink, Text::Style::Normal);
}
