/*
 * Derives a short name from the menu's scene name, then the picture path and storage key from
 * that, so renaming the scene changes all three.
 */
#include "Scenes/Planetas/PlanetNames.h"

#include "Scripts/Contenido/Planeta.h"
#include "platform/text/TextCase.h"

namespace {

constexpr std::string_view menuPrefix = "Nivel ";

} // namespace

std::string PlanetNames::shortName(const Planeta& planet) {
    std::string_view scene = planet.escena();
    // A name without the prefix is kept whole.
    if (scene.starts_with(menuPrefix)) scene.remove_prefix(menuPrefix.size());
    return std::string(scene);
}

std::string PlanetNames::picture(const Planeta& planet) {
    return "planetas/" + perico::TextCase::lower(shortName(planet)) + ".svg";
}

std::string PlanetNames::stepKey(const Planeta& planet) {
    return "PosicionMenu" + shortName(planet);
}
