#pragma once

#include "Scripts/Contenido/Letra.h"
#include "platform/math/Vec2.h"

#include <vector>

// Where the letters stand on the drawing board, in world units (the camera shows
// ten units of height). Each letter is centred on the board and drawn as large as
// the board allows, but never larger than a capital of `largestScale`, so that
// small letters keep their body smaller than their ascenders.
class BoardGeometry {
  public:
    static constexpr perico::Vec2 centre{0, -0.3f};
    static constexpr perico::Vec2 size{8.4f, 6.3f};
    // The white face of the board's picture (formas/pizarra.svg: a 148 x 104 card at
    // (6, 6) of 160 x 120, its shadow below it): the letters stand on the face, whose
    // centre is a little above the board's.
    static constexpr perico::Vec2 faceSize{size.x * 148 / 160, size.y * 104 / 120};
    static constexpr perico::Vec2 faceOffset{0, size.y*(60.0f - 58) / 120};
    // The letter's band, the shape the pen must stay inside.
    static constexpr float bandWidth = 0.75f;
    static constexpr float strokeWidth = 0.3f;
    // Room between the band and the face's edge.
    static constexpr float margin = 0.35f;
    // World units per unit of the letters' grid, at most.
    static constexpr float largestScale = 0.0056f;
    // The trigger sizes: the verifier and a checkpoint meet well inside the band.
    static constexpr float verifierRadius = 0.12f;
    static constexpr float checkpointRadius = 0.12f;

    // The letter's strokes relative to the board's centre, centred on its face.
    static std::vector<Letra::Trazo> strokes(const Letra& letra, bool mayuscula);
    static float scale(const Letra& letra, bool mayuscula);
};
