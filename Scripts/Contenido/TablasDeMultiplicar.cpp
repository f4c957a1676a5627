/*
 * Reads the tables in file order together with the spoken words of their quiz, which OtrosSonidos
 * later takes from here as recording names.
 */
#include "Scripts/Contenido/TablasDeMultiplicar.h"

#include "Scripts/Contenido/CampoDeContenido.h"

TablasDeMultiplicar TablasDeMultiplicar::leer(const CampoDeContenido& campo) {
    campo.admiteSoloCampos({"tablas", "numeros", "por", "bien", "no"});
    TablasDeMultiplicar tablas;
    for (const auto& tabla : campo.campo("tablas").elementos())
        tablas.tablas_.push_back(TablaDeMultiplicar::leer(tabla));
    // Kept as texts, not numbers, because they serve as names.
    tablas.numeros_ = campo.campo("numeros").textos();
    tablas.por_ = campo.campo("por").texto();
    tablas.bien_ = campo.campo("bien").texto();
    tablas.no_ = campo.campo("no").texto();
    return tablas;
}
