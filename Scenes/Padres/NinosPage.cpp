/*
 * Lays out a tall card where a parent picks a child, types a name with on-screen keys, and adds,
 * resets or removes children. The code here only builds objects and wires them: one PaginaDeNinos
 * on the card receives each press and is handed Refs to the parts it has to update. Resetting and
 * removing take two holds, the first calling Pide with what is wanted and the second, on the
 * covering panel, calling Confirma. That panel is built last, over everything else on the card.
 */
#include "Scenes/Padres/NinosPage.h"

#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/SettingsPage.h"
#include "Scripts/CrearEditarLecciones/PuertaParaPadres.h"
#include "Scripts/Padres/PaginaDeNinos.h"
#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <array>
#include <functional>
#include <string>

using namespace perico;

namespace {

const Color keyTint{0.93f, 0.95f, 1, 1};
// The page stands taller than the others: its keys take a fingertip each, on an
// upright phone's band too, where the page grows with the interface.
constexpr float pageHeight = 536;
constexpr float keySide = 64;
// 8 more than a key's side, the gap left between neighbouring keys and between the rows from the
// name down to the actions.
constexpr float keyStep = 72;
constexpr float rowHeight = 64; // the name's row, the actions' and the keys'
constexpr int pageLetters = 22; // the least the page's letters take
// The page's letters, row by row, for a name typed on a tablet as on a desktop.
const std::array<std::vector<std::string>, 3> keyRows{{{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"},
                                                       {"K", "L", "M", "N", "O", "P", "Q", "R", "S", "T"},
                                                       {"U", "V", "W", "X", "Y", "Z", "Ñ"}}};

// Builds a button with a centred caption. With an empty action no listener is added, which is how
// the buttons that need a hold are made: held() gives them their action instead.
kit::ButtonParts pill(Scene& scene, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                      const std::string& caption, int fontSize, std::function<void()> action) {
    kit::ButtonParts parts = kit::button(scene, parent, name, at, size, "botones/boton.svg", "", keyTint);
    kit::stretched(*parts.face.getComponent<Image>()); // a square key too, not a pill within it
    NavigationButton::pressable(parts);
    SceneObject& text = kit::area(scene, parts.face, "Leyenda", {0, 0, 1, 1});
    // The caption covers the whole face, so it must not take the touches meant for the button.
    kit::label(scene, text, caption, fontSize).setRaycastTarget(false);
    if (action) parts.button.addListener(std::move(action));
    return parts;
}

// A button that acts after the 2 s hold of the parents' gate, its ring filling meanwhile.
void held(Scene& scene, kit::ButtonParts& parts, std::function<void()> action) {
    // The ring is laid over the face, added after the caption, and half transparent, so the words
    // still show through as it fills.
    SceneObject& ring = kit::area(scene, parts.face, "AnilloEspera", {0, 0, 1, 1});
    Image& fill = kit::picture(ring, "formas/circulo.svg", {1, 1, 1, 0.55f});
    fill.setRaycastTarget(false);
    fill.setFillMethod(Image::FillMethod::Radial360);
    fill.setFillOrigin(Image::FillOrigin::Top);
    auto& gate = parts.object.addComponent<PuertaParaPadres>();
    gate.anilloDeEspera = fill;
    // The action goes to the gate and not to the button's listeners, so a short tap does not run
    // it.
    gate.alAbrir = std::move(action);
}

// Makes one slot for each child the family may have, whether or not it is in use; names start
// empty and PaginaDeNinos gets the parts to fill in.
void addChildren(Scene& scene, SceneObject& card, PaginaDeNinos& page) {
    const Ref<PaginaDeNinos> ref(page);
    for (std::size_t i = 0; i < Familia::maximo; ++i) {
        // Centres stand 120 apart, so 114-wide slots leave 6 between them: slot 0 is at -300, slot
        // 2 at -60.
        const Vec2 at{-300.0f + 120.0f * static_cast<float>(i), 141};
        SceneObject& slot = kit::box(scene, card, "Hijo (" + std::to_string(i + 1) + ")", at, {114, 84});
        // 10 wider and 8 taller than the face added after it, so the mark shows as a rim of 5 at
        // the sides and 4 above and below.
        SceneObject& mark = kit::box(scene, slot, "Elegido", {0, 0}, {114, 84});
        kit::card(mark, kit::colors::sun).setRaycastTarget(false);
        SceneObject& face = kit::box(scene, slot, "Cara", {0, 0}, {104, 76});
        kit::card(face, keyTint);
        // The index is captured by value and matches the slot's place in casillas, since both
        // follow the same loop; keep them in step.
        face.addComponent<Button>().addListener([ref, i] {
            if (ref) ref->Elige(i);
        });
        SceneObject& animal = kit::box(scene, face, "Animal", {0, 22}, {30, 30});
        Image& picture = kit::picture(animal, "ninos/gato.svg");
        picture.setRaycastTarget(false);
        // Two lines for a long name.
        SceneObject& name = kit::box(scene, face, "Nombre", {0, -15}, {100, 44});
        Text& label = kit::label(scene, name, "", pageLetters);
        label.setRaycastTarget(false);
        page.casillas.push_back(
            {Ref<SceneObject>(slot), Ref<Image>(picture), Ref<Text>(label), Ref<SceneObject>(mark)});
    }
}

void addName(Scene& scene, SceneObject& card, PaginaDeNinos& page) {
    const Ref<PaginaDeNinos> ref(page);
    constexpr float y = 59;
    SceneObject& caption = kit::box(scene, card, "TituloNombre", {-320, y}, {110, 44});
    kit::label(scene, caption, "Nombre:", 24).setRaycastTarget(false);
    SceneObject& box = kit::box(scene, card, "NombreDelNino", {-80, y}, {360, rowHeight});
    kit::card(box, keyTint).setRaycastTarget(false);
    SceneObject& written = kit::area(scene, box, "Texto", {0, 0, 1, 1});
    // Only a label, not an input field: the text changes through Escribe and BorraLetra, called by
    // the keys below.
    page.nombreElegido = kit::label(scene, written, "", 26, kit::colors::ink, Text::Style::Normal);
    page.nombreElegido->setRaycastTarget(false);
    pill(scene, card, "ButtonOtroAnimal", {250, y}, {220, rowHeight}, "Otro animal", pageLetters, [ref] {
        if (ref) ref->OtroAnimal();
    });
}

void addKeys(Scene& scene, SceneObject& card, PaginaDeNinos& page) {
    const Ref<PaginaDeNinos> ref(page);
    for (std::size_t row = 0; row < keyRows.size(); ++row) {
        // Rows fall at -13, -85 and -157; in each, the ten columns run from -324 to 324.
        const float y = -13.0f - keyStep * static_cast<float>(row);
        for (std::size_t k = 0; k < keyRows[row].size(); ++k) {
            // Letters are strings and not chars because Ñ takes more than one byte in UTF-8. Each
            // listener captures its own copy.
            const std::string letter = keyRows[row][k];
            pill(scene, card, "Letra " + letter, {-324.0f + keyStep * static_cast<float>(k), y},
                 {keySide, keySide}, letter, pageLetters, [ref, letter] {
                     if (ref) ref->Escribe(letter);
                 });
        }
    }
    // After the last row's seven letters.
    const float y = -13.0f - keyStep * 2;
    // The seventh letter, Z's neighbour Ñ, is centred at 108 and ends at 140. This key spans 148
    // to 248 and the next 256 to 356, where the tenth column of the rows above also ends.
    pill(scene, card, "ButtonEspacio", {198, y}, {100, rowHeight}, "Espacio", pageLetters, [ref] {
        if (ref) ref->Escribe(" ");
    });
    pill(scene, card, "ButtonBorrarLetra", {306, y}, {100, rowHeight}, "Borrar", pageLetters, [ref] {
        if (ref) ref->BorraLetra();
    });
}

void addActions(Scene& scene, SceneObject& card, PaginaDeNinos& page) {
    const Ref<PaginaDeNinos> ref(page);
    // One key step below the last row of keys: -157 - 72.
    constexpr float y = -229;
    page.botonAnadir =
        pill(scene, card, "ButtonAnadirNino", {-250, y}, {220, rowHeight}, "Añadir un niño", pageLetters,
             [ref] {
                 if (ref) ref->Anade();
             })
            .object;
    // No action is passed, so the hold set up next is the only thing wired to this button. It
    // merely opens the question; nothing is reset until Confirma.
    kit::ButtonParts fresh = pill(scene, card, "ButtonEmpezarDeCero", {0, y}, {240, rowHeight},
                                  "Empezar de cero", pageLetters, {});
    held(scene, fresh, [ref] {
        if (ref) ref->Pide(PaginaDeNinos::Pendiente::EmpezarDeCero);
    });
    kit::ButtonParts remove =
        pill(scene, card, "ButtonQuitarNino", {250, y}, {220, rowHeight}, "Quitar", pageLetters, {});
    held(scene, remove, [ref] {
        if (ref) ref->Pide(PaginaDeNinos::Pendiente::Quitar);
    });
    page.botonQuitar = remove.object;
}

// Over the whole card: what would be lost, the second hold and the way back.
void addConfirmation(Scene& scene, SceneObject& card, PaginaDeNinos& page) {
    const Ref<PaginaDeNinos> ref(page);
    SceneObject& cover = kit::area(scene, card, "ConfirmaNino", {0, 0, 1, 1});
    // Unlike the other cards on this page it stays a raycast target, so touches on the panel do
    // not reach the keys beneath.
    kit::card(cover, kit::colors::paper);
    SceneObject& text = kit::box(scene, cover, "TextoConfirma", {0, 60}, {700, 200});
    page.textoConfirmacion = kit::label(scene, text, "", 26, kit::colors::ink, Text::Style::Normal);
    page.textoConfirmacion->setRaycastTarget(false);
    kit::ButtonParts confirm =
        pill(scene, cover, "ButtonConfirmaNino", {-170, -130}, {280, rowHeight}, "", 24, {});
    // The caption starts empty because the same button confirms both resetting and removing. Its
    // Text is found as a child of the face, so pill() must go on creating a label even for an
    // empty caption.
    page.etiquetaConfirma = *confirm.face.getComponentInChildren<Text>();
    held(scene, confirm, [ref] {
        if (ref) ref->Confirma();
    });
    pill(scene, cover, "ButtonNoQuitar", {170, -130}, {280, rowHeight}, "No, déjalo", 24, [ref] {
        if (ref) ref->Cancela();
    });
    page.confirmacion = cover;
}

} // namespace

void NinosPage::build(Scene& scene, const SteppedStrip::Parts& strip, int step) {
    SceneObject& card = SettingsPage::buildTall(scene, strip, "PaginaNinos", step, "Niños", pageHeight);
    auto& page = card.addComponent<PaginaDeNinos>();
    addChildren(scene, card, page);
    addName(scene, card, page);
    addKeys(scene, card, page);
    addActions(scene, card, page);
    // Must stay last: objects added to the card after the panel would be drawn over it.
    addConfirmation(scene, card, page);
}
