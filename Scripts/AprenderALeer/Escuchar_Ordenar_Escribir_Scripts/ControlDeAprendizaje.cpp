#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"

#include <charconv>
#include <limits>

namespace {

const std::string claveMonedas{ClavesGuardado::SavedCoins.nombre};

} // namespace

void ControlDeAprendizaje::awake() {
    int monedas = LeerMonedas();
    const int puntaje = PuntajeSegunErrores(mistakesCounter);
    if (progresoEscuchar) GuardarPrueba(ClavesGuardado::pruebaEscuchar, 100, 1, monedas);
    if (progresoOrdenar) GuardarPrueba(ClavesGuardado::pruebaOrdenar, puntaje, 2, monedas);
    if (progresoEscribir) GuardarPrueba(ClavesGuardado::pruebaEscribir, puntaje, 3, monedas);
    mistakesCounter = 0;
}

int ControlDeAprendizaje::PuntajeSegunErrores(int errores) {
    // Counted in a wide type: a counter past half the int range must not wrap to a high score.
    const long long puntaje = 100 - 2 * static_cast<long long>(errores);
    return puntaje < 0 ? 0 : static_cast<int>(puntaje);
}

// The balance as the store holds it. Nothing stored (or the empty text) reads as
// "0"; a text that is not a whole number can only come from a damaged store and
// counts as 0, as the games button counts it, so the reward is not lost.
int ControlDeAprendizaje::LeerMonedas() {
    const std::string texto = SaveOpenPlayerData::GetDecryptedString(claveMonedas, "0");
    int monedas = 0;
    auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), monedas);
    if (error != std::errc{} || fin != texto.data() + texto.size()) return 0;
    return monedas;
}

void ControlDeAprendizaje::GuardarPrueba(std::string_view prueba, int progreso, int monedasGanadas,
                                         int& monedas) const {
    SaveOpenPlayerData::SetInt(ClavesGuardado::Progreso(claveGuardaProgresoLeccion, prueba), progreso);
    // Held at the top of the range instead of wrapping round to a debt.
    monedas = monedas > std::numeric_limits<int>::max() - monedasGanadas ? std::numeric_limits<int>::max()
                                                                         : monedas + monedasGanadas;
    SaveOpenPlayerData::SetEncryptedString(claveMonedas, std::to_string(monedas));
}
