#include "Scenes/Leccion/OrderDragStage.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Leccion/LessonLayout.h"
#include "Scenes/Leccion/SyllableCard.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/DragAndDropSilabas.h"
#include "Scripts/Contenido/Leccion.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

using namespace perico;

namespace {

// With these radii and sizes a card on its way out from the middle keeps more than
// 15 units from every slot but the one it is aimed at, and the ring stays inside
// its box (lessonLayout::orderRing), clear of the gear.
constexpr Vec2 ringRadii{330, 235};
constexpr float firstAngle = 108; // degrees; the ring has no slot straight above the middle
constexpr float slotSize = lessonLayout::orderCard;

void addTrigger(SceneObject& object, float size) {
    auto& area = object.addComponent<BoxCollider2D>();
    area.setSize({size, size});
    area.setTrigger(true);
}

std::vector<Ref<SceneObject>> buildSlots(Scene& scene, SceneObject& group,
                                         const std::vector<std::string>& syllables) {
    SceneObject& slots = kit::area(scene, group, "CasillasOrdenar", {0, 0, 1, 1});
    std::vector<Ref<SceneObject>> built;
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        SceneObject& slot =
            SyllableCard::build(scene, slots, "Casilla (" + std::to_string(i) + ")",
                                OrderDragStage::slotPosition(i), slotSize, "formas/casilla.svg");
        SyllableCard::write(scene, slot, syllables[i], slotSize);
        addTrigger(slot, slotSize);
        built.emplace_back(slot);
    }
    return built;
}

// Each card colours the text of one slot of its syllable; every slot is some card's.
std::vector<Ref<SceneObject>> slotsOfCards(const Leccion& lesson,
                                           const std::vector<Ref<SceneObject>>& slots) {
    const auto& cards = lesson.tarjetasOrdenar();
    const auto& places = lesson.casillasOrdenar();
    std::vector<bool> taken(places.size(), false);
    std::vector<Ref<SceneObject>> matched;
    for (const std::string& card : cards) {
        std::size_t j = 0;
        while (j < places.size() && (taken[j] || places[j] != card))
            ++j;
        if (j == places.size())
            throw std::logic_error(lesson.escena() + ": the Order card \"" + card + "\" has no free slot");
        taken[j] = true;
        matched.push_back(slots[j]);
    }
    return matched;
}

} // namespace

Vec2 OrderDragStage::slotPosition(std::size_t index) {
    const double degrees = firstAngle - 36.0 * static_cast<double>(index);
    const double radians = degrees * std::numbers::pi / 180.0;
    return lessonLayout::orderCentre + Vec2{ringRadii.x * static_cast<float>(std::cos(radians)),
                                            ringRadii.y * static_cast<float>(std::sin(radians))};
}

std::vector<DragAndDropSilabas*> OrderDragStage::build(Scene& scene, SceneObject& group,
                                                       const Leccion& lesson) {
    std::vector<Ref<SceneObject>> targets =
        slotsOfCards(lesson, buildSlots(scene, group, lesson.casillasOrdenar()));
    // The cards are the only children of their parent, in the order they come up.
    SceneObject& cards = kit::area(scene, group, "TarjetasOrdenar", {0, 0, 1, 1});
    std::vector<DragAndDropSilabas*> built;
    const auto& syllables = lesson.tarjetasOrdenar();
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        SceneObject& card =
            SyllableCard::build(scene, cards, "SilabaOrdenar (" + std::to_string(i) + ")",
                                lessonLayout::orderCentre, lessonLayout::orderCard, "formas/tarjeta.svg");
        SyllableCard::write(scene, card, syllables[i], lessonLayout::orderCard);
        SyllableCard::voice(card, syllables[i]);
        addTrigger(card, lessonLayout::orderCard);
        card.addComponent<Button>();
        auto& drag = card.addComponent<DragAndDropSilabas>();
        drag.objetivoSilaba = targets[i];
        if (!built.empty()) built.back()->nextSilaba = card;
        built.push_back(&drag);
    }
    return built;
}
