#pragma once

#include <string>

// One child of the family: the number of their folder (1 is the data folder's own
// records), their animal (an index of Familia::Animales) and the name a parent
// typed, which may be empty.
struct Nino {
    int numero = 1;
    int animal = 0;
    std::string nombre;

    bool operator==(const Nino&) const = default;
};
