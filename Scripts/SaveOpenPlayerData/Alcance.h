#pragma once

// Whose a stored value is: the family's (the parents' recordings and settings, the
// privacy acceptance, the voice, the screen's fit) or the child's who is playing
// (course progress, coins, stars, game records, tutorials, appearance).
enum class Alcance { Familia, Nino };
