/*
 * Reads a multiplication table within its allowed range and works out its ten answers as text.
 */
#include "Scripts/Contenido/TablaDeMultiplicar.h"

#include "Scripts/Contenido/CampoDeContenido.h"

TablaDeMultiplicar TablaDeMultiplicar::leer(const CampoDeContenido& campo) {
    campo.admiteSoloCampos({"numero", "escena"});
    TablaDeMultiplicar tabla;
    auto numero = campo.campo("numero");
    // Kept as its own field so that a number out of range is reported there, not on the whole
    // table.
    tabla.numero_ = numero.entero();
    // The quiz's typing hint handles answers of up to three digits: tables 1 to 10.
    if (tabla.numero_ < 1 || tabla.numero_ > 10) numero.fallar("las tablas van del 1 al 10");
    tabla.escena_ = campo.campo("escena").texto();
    return tabla;
}

// Table 7 gives "7", "14" ... "70". The largest answer, 10 x 10 = 100, is what reaches three
// digits.
std::vector<std::string> TablaDeMultiplicar::respuestas() const {
    std::vector<std::string> respuestas;
    for (int multiplicado = 1; multiplicado <= 10; ++multiplicado)
        respuestas.push_back(std::to_string(numero_ * multiplicado));
    return respuestas;
}
