/*
 * Reads a letter and turns its capital and small strokes into evenly spaced points. Each stroke is
 * cut into runs at its sharp corners, and each run is divided into equal lengths, so corners stay
 * exact points while the curves between them are resampled. Reading fails on a stroke without two
 * distinct points.
 */
#include "Scripts/Contenido/Letra.h"

#include "Scripts/Contenido/CampoDeContenido.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using perico::Vec2;

namespace {

// The change of direction at punto, in degrees: 0 straight on, 90 a right angle, 180 straight
// back. Neighbouring points must differ, or a length of zero would divide.
float Giro(Vec2 antes, Vec2 punto, Vec2 despues) {
    Vec2 a = punto - antes, b = despues - punto;
    float coseno = (a.x * b.x + a.y * b.y) / (a.length() * b.length());
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return std::acos(std::clamp(coseno, -1.0f, 1.0f)) * 180 / std::numbers::pi_v<float>;
}

// The points of one corner-free run, `partes` equal lengths apart, without its first point.
void Repartir(const Letra::Trazo& tramo, int partes, Letra::Trazo& salida) {
    float largo = 0;
    for (std::size_t i = 1; i < tramo.size(); ++i)
        largo += Vec2::distance(tramo[i - 1], tramo[i]);
    std::size_t segmento = 1;
    float inicioSegmento = 0;
    // The targets only grow, so the segment reached is kept from one to the next. With segments of
    // 10 and 20 and three parts, the targets are 10, 20 and 30: the end of the first segment,
    // halfway along the second, and the last point.
    for (int k = 1; k <= partes; ++k) {
        float buscado = largo * static_cast<float>(k) / static_cast<float>(partes);
        while (segmento + 1 < tramo.size() &&
               inicioSegmento + Vec2::distance(tramo[segmento - 1], tramo[segmento]) < buscado) {
            inicioSegmento += Vec2::distance(tramo[segmento - 1], tramo[segmento]);
            ++segmento;
        }
        float tramoLargo = Vec2::distance(tramo[segmento - 1], tramo[segmento]);
        float f = tramoLargo > 0 ? std::clamp((buscado - inicioSegmento) / tramoLargo, 0.0f, 1.0f) : 1.0f;
        // The end is copied, not computed, so that the corner where the next run starts is met
        // exactly.
        salida.push_back(k == partes ? tramo.back() : Vec2::lerp(tramo[segmento - 1], tramo[segmento], f));
    }
}

float Largo(const Letra::Trazo& tramo) {
    float largo = 0;
    for (std::size_t i = 1; i < tramo.size(); ++i)
        largo += Vec2::distance(tramo[i - 1], tramo[i]);
    return largo;
}

} // namespace

Letra::Trazo Letra::Remuestrear(const Trazo& puntos, float separacion) {
    Trazo limpio;
    for (Vec2 p : puntos)
        if (limpio.empty() || limpio.back() != p) limpio.push_back(p);
    if (limpio.size() < 2) return limpio;
    Trazo salida{limpio.front()};
    Trazo tramo{limpio.front()};
    for (std::size_t i = 1; i < limpio.size(); ++i) {
        tramo.push_back(limpio[i]);
        bool esquina = i + 1 < limpio.size() && Giro(limpio[i - 1], limpio[i], limpio[i + 1]) > anguloEsquina;
        if (!esquina && i + 1 < limpio.size()) continue;
        // Rounds up, so the steps do not exceed separacion beyond the small tolerance: with 10, a
        // run of 31 gets four steps of 7.75. The tolerance keeps a run of 30.001 at three.
        int partes = std::max(1, static_cast<int>(std::ceil(Largo(tramo) / separacion - 1e-3f)));
        Repartir(tramo, partes, salida);
        // The next run starts at the corner, which salida already holds; Repartir leaves out a
        // run's first point, so it is not doubled.
        tramo = {limpio[i]};
    }
    return salida;
}

std::vector<Letra::Trazo> Letra::leerTrazos(const CampoDeContenido& campo) {
    std::vector<Trazo> trazos;
    for (const CampoDeContenido& trazo : campo.elementos()) {
        Trazo puntos;
        for (const CampoDeContenido& punto : trazo.elementos()) {
            auto xy = punto.elementos();
            if (xy.size() != 2) punto.fallar("un punto es [x, y]");
            // Coordinates are whole numbers in the file; a decimal one fails in entero.
            puntos.push_back({static_cast<float>(xy[0].entero()), static_cast<float>(xy[1].entero())});
        }
        Trazo parejo = Remuestrear(puntos);
        if (parejo.size() < 2) trazo.fallar("un trazo necesita dos puntos distintos");
        trazos.push_back(std::move(parejo));
    }
    if (trazos.empty()) campo.fallar("la letra necesita al menos un trazo");
    return trazos;
}

std::string Letra::nombreConEjemplo() const {
    // "be" with the example "burro" gives "be, de burro".
    return ejemplo_.empty() ? nombre_ : nombre_ + ", de " + ejemplo_;
}

Letra Letra::leer(const CampoDeContenido& campo) {
    campo.admiteSoloCampos({"letra", "nombre", "ejemplo", "mayuscula", "minuscula"});
    Letra letra;
    letra.letra_ = campo.campo("letra").texto();
    letra.nombre_ = campo.campo("nombre").texto();
    if (auto ejemplo = campo.campoOpcional("ejemplo")) letra.ejemplo_ = ejemplo->texto();
    letra.mayuscula_ = leerTrazos(campo.campo("mayuscula"));
    letra.minuscula_ = leerTrazos(campo.campo("minuscula"));
    return letra;
}
