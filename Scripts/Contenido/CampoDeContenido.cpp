#include "Scripts/Contenido/CampoDeContenido.h"

#include "Scripts/Contenido/ErrorDeContenido.h"

#include <algorithm>
#include <fstream>

CampoDeContenido::CampoDeContenido(std::shared_ptr<const nlohmann::json> documento,
                                   const nlohmann::json* valor,
                                   std::shared_ptr<const std::filesystem::path> archivo, std::string ruta)
    : documento_(std::move(documento)), valor_(valor), archivo_(std::move(archivo)), ruta_(std::move(ruta)) {}

CampoDeContenido CampoDeContenido::leerArchivo(const std::filesystem::path& archivo) {
    std::ifstream entrada(archivo);
    if (!entrada) throw ErrorDeContenido(archivo, "", "no se puede abrir");
    auto documento = std::make_shared<nlohmann::json>();
    try {
        entrada >> *documento;
    } catch (const nlohmann::json::parse_error& error) {
        throw ErrorDeContenido(archivo, "", std::string("no es JSON válido (") + error.what() + ")");
    }
    return CampoDeContenido(documento, documento.get(),
                            std::make_shared<const std::filesystem::path>(archivo), "");
}

CampoDeContenido CampoDeContenido::hijo(const nlohmann::json& valor, std::string ruta) const {
    return CampoDeContenido(documento_, &valor, archivo_, std::move(ruta));
}

const nlohmann::json& CampoDeContenido::objeto() const {
    if (!valor_->is_object()) fallar("se esperaba un objeto { }");
    return *valor_;
}

std::optional<CampoDeContenido> CampoDeContenido::campoOpcional(const std::string& nombre) const {
    const auto& miembros = objeto();
    auto encontrado = miembros.find(nombre);
    if (encontrado == miembros.end()) return std::nullopt;
    return hijo(*encontrado, ruta_.empty() ? nombre : ruta_ + "." + nombre);
}

CampoDeContenido CampoDeContenido::campo(const std::string& nombre) const {
    auto encontrado = campoOpcional(nombre);
    if (!encontrado) hijo(*valor_, ruta_.empty() ? nombre : ruta_ + "." + nombre).fallar("falta este campo");
    return *encontrado;
}

void CampoDeContenido::admiteSoloCampos(std::initializer_list<const char*> nombres) const {
    for (const auto& miembro : objeto().items()) {
        const std::string& nombre = miembro.key();
        bool conocido =
            std::any_of(nombres.begin(), nombres.end(), [&](const char* n) { return nombre == n; });
        if (!conocido)
            hijo(miembro.value(), ruta_.empty() ? nombre : ruta_ + "." + nombre).fallar("campo desconocido");
    }
}

std::vector<CampoDeContenido> CampoDeContenido::elementos() const {
    if (!valor_->is_array()) fallar("se esperaba una lista [ ]");
    std::vector<CampoDeContenido> lista;
    for (std::size_t i = 0; i < valor_->size(); ++i)
        lista.push_back(hijo((*valor_)[i], ruta_ + "[" + std::to_string(i) + "]"));
    return lista;
}

std::string CampoDeContenido::texto() const {
    if (!valor_->is_string()) fallar("se esperaba un texto entre comillas");
    auto valor = valor_->get<std::string>();
    if (valor.empty()) fallar("el texto está vacío");
    return valor;
}

std::vector<std::string> CampoDeContenido::textos() const {
    std::vector<std::string> lista;
    for (const auto& elemento : elementos())
        lista.push_back(elemento.texto());
    return lista;
}

int CampoDeContenido::entero() const {
    if (!valor_->is_number_integer()) fallar("se esperaba un número entero");
    return valor_->get<int>();
}

bool CampoDeContenido::booleano() const {
    if (!valor_->is_boolean()) fallar("se esperaba true o false");
    return valor_->get<bool>();
}

void CampoDeContenido::fallar(const std::string& problema) const {
    throw ErrorDeContenido(*archivo_, ruta_, problema);
}
