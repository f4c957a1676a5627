#include "Scripts/Contenido/Letra.h"

#include "Scripts/Contenido/CampoDeContenido.h"

Letra Letra::leer(const CampoDeContenido& campo) {
    campo.admiteSoloCampos({"letra", "nombre"});
    Letra letra;
    letra.letra_ = campo.campo("letra").texto();
    letra.nombre_ = campo.campo("nombre").texto();
    return letra;
}
