#include "Scripts/Contenido/PalabraIlustrada.h"

#include "Scripts/Contenido/CampoDeContenido.h"

PalabraIlustrada PalabraIlustrada::leer(const CampoDeContenido& campo) {
    campo.admiteSoloCampos({"palabra", "dibujo"});
    PalabraIlustrada ilustrada;
    ilustrada.palabra_ = campo.campo("palabra").texto();
    auto dibujo = campo.campo("dibujo");
    ilustrada.dibujo_ = dibujo.texto();
    // Pictures are named inside their folder only: no way up and out of it.
    if (ilustrada.dibujo_.front() == '/' || ilustrada.dibujo_.find("..") != std::string::npos)
        dibujo.fallar("debe ser un archivo dentro de la carpeta de dibujos, como \"palabras/oso.svg\"");
    return ilustrada;
}
