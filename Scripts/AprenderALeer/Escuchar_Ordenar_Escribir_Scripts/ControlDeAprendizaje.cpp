#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"

#include "Scripts/Otros/EnteroDeTexto.h"
#include "Scripts/Padres/FechaDeJuego.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"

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

// The balance as the store holds it, by the rule the coin counter and the games
// button read it with. Nothing stored (or the empty text) reads as "0"; a text
// that is not a whole number can only come from a damaged store and counts as 0.
int ControlDeAprendizaje::LeerMonedas() {
    return EnteroDeTexto::LeerContador(SaveOpenPlayerData::GetDecryptedString(claveMonedas, "0"));
}

void ControlDeAprendizaje::GuardarPrueba(std::string_view prueba, int progreso, int monedasGanadas,
                                         int& monedas) const {
    SaveOpenPlayerData::SetInt(ClavesGuardado::Progreso(claveGuardaProgresoLeccion, prueba), progreso);
    FechaDeJuego::AnotaHoy();
    // Held at the top of the range instead of wrapping round to a debt.
    monedas = monedas > std::numeric_limits<int>::max() - monedasGanadas ? std::numeric_limits<int>::max()
                                                                         : monedas + monedasGanadas;
    SaveOpenPlayerData::SetEncryptedString(claveMonedas, std::to_string(monedas));
}
