#pragma once

#include <string>

class Planeta;

// The names a planet's scenes give its objects, pictures and stored menu step,
// taken from its lesson menu's scene name ("Nivel Jupiter" gives "Jupiter"), which
// has no accents, unlike the planet's name as a parent reads it ("Júpiter").
class PlanetNames {
  public:
    static std::string shortName(const Planeta& planet);
    // Its picture in Assets/art: "planetas/jupiter.svg".
    static std::string picture(const Planeta& planet);
    // The stored step of its lesson menu, also for the lesson finder.
    static std::string stepKey(const Planeta& planet);
};
