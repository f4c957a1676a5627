/*
 * Reads JSON content into values that know their file and path, and checks the type of each value
 * when it is asked for. A file is parsed once; each field or element taken from it is a small view
 * that points into the same shared document and extends the path. A failed check goes through
 * fallar, which throws with that path. When the parsing itself fails there is no document to point
 * into, so the text is read a second time just to work out the path.
 */
#include "Scripts/Contenido/CampoDeContenido.h"

#include "Scripts/Contenido/ErrorDeContenido.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

CampoDeContenido::CampoDeContenido(std::shared_ptr<const nlohmann::json> documento,
                                   const nlohmann::json* valor,
                                   std::shared_ptr<const std::filesystem::path> archivo, std::string ruta)
    : documento_(std::move(documento)), valor_(valor), archivo_(std::move(archivo)), ruta_(std::move(ruta)) {}

namespace {

// Follows where a reading of the document has got to ("lecciones[2].silabas[0]"),
// so that a text the parser refuses is reported at its field.
class RutaDeLectura : public nlohmann::json_sax<nlohmann::json> {
  public:
    // Joins the open levels from the outside in. A list shows the index of its latest element, the
    // count less one: with three elements begun in "lecciones" it gives "lecciones[2]". An object
    // with no key read yet adds nothing.
    std::string ruta() const {
        std::string texto;
        for (const Nivel& nivel : niveles_) {
            if (nivel.esLista)
                texto += "[" + std::to_string(nivel.elementos == 0 ? 0 : nivel.elementos - 1) + "]";
            else if (!nivel.clave.empty())
                texto += (texto.empty() ? "" : ".") + nivel.clave;
        }
        return texto;
    }

    bool null() override { return valor(); }
    bool boolean(bool) override { return valor(); }
    bool number_integer(number_integer_t) override { return valor(); }
    bool number_unsigned(number_unsigned_t) override { return valor(); }
    bool number_float(number_float_t, const string_t&) override { return valor(); }
    bool string(string_t&) override { return valor(); }
    bool binary(binary_t&) override { return valor(); }
    bool start_object(std::size_t) override { return abrir(false); }
    // The key stays until the next one replaces it, so a syntax error after a value is reported at
    // the field just read.
    bool key(string_t& clave) override {
        niveles_.back().clave = clave;
        return true;
    }
    bool end_object() override { return cerrar(); }
    bool start_array(std::size_t) override { return abrir(true); }
    bool end_array() override { return cerrar(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        // A value that fails to read still counts as the element being read.
        if (!niveles_.empty() && niveles_.back().esLista) ++niveles_.back().elementos;
        // False stops the parser at the first error, with the levels still open as they were
        // there.
        return false;
    }

  private:
    struct Nivel {
        bool esLista;
        std::size_t elementos = 0;
        std::string clave;
    };
    // Called for each value that begins, plain or nested. Only lists count them, as a value in an
    // object is already placed by its key.
    bool valor() {
        if (!niveles_.empty() && niveles_.back().esLista) ++niveles_.back().elementos;
        return true;
    }
    bool abrir(bool esLista) {
        // Counts the new object or list in its parent before opening its own level; afterwards the
        // parent would no longer be the last level and its index would lag by one.
        valor();
        niveles_.push_back({esLista, 0, {}});
        return true;
    }
    bool cerrar() {
        niveles_.pop_back();
        return true;
    }
    std::vector<Nivel> niveles_;
};

} // namespace

CampoDeContenido CampoDeContenido::leerArchivo(const std::filesystem::path& archivo) {
    // Binary mode keeps the bytes as they are, with no line-end translation on Windows.
    std::ifstream entrada(archivo, std::ios::binary);
    if (!entrada) throw ErrorDeContenido(archivo, "", "no se puede abrir");
    return leerTexto(std::string((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>()),
                     archivo);
}

CampoDeContenido CampoDeContenido::leerTexto(const std::string& texto, const std::filesystem::path& archivo) {
    auto documento = std::make_shared<nlohmann::json>();
    try {
        *documento = nlohmann::json::parse(texto);
    } catch (const nlohmann::json::exception& error) {
        // Every kind the parser raises (syntax, a number too large, broken UTF-8)
        // is read again to find the field it stopped at.
        RutaDeLectura ruta;
        // The result is not needed: this pass is run for the levels it leaves in ruta, while the
        // message comes from the first error.
        nlohmann::json::sax_parse(texto, &ruta);
        throw ErrorDeContenido(archivo, ruta.ruta(), std::string("no es JSON válido (") + error.what() + ")");
    }
    // The raw pointer is the document's root, and the shared pointer beside it keeps that alive.
    return CampoDeContenido(documento, documento.get(),
                            std::make_shared<const std::filesystem::path>(archivo), "");
}

// The value must belong to documento_: the child shares ownership of the document, so it stays
// usable after its parent is gone, but holds only a plain pointer to the value.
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
    // Only a member that is not there counts as missing. One written as null is returned, and then
    // fails in whichever typed reading it is given to.
    if (encontrado == miembros.end()) return std::nullopt;
    return hijo(*encontrado, ruta_.empty() ? nombre : ruta_ + "." + nombre);
}

CampoDeContenido CampoDeContenido::campo(const std::string& nombre) const {
    auto encontrado = campoOpcional(nombre);
    // There is no value to point at, so this object's own is used; the child exists only to carry
    // the missing field's path into the error.
    if (!encontrado) hijo(*valor_, ruta_.empty() ? nombre : ruta_ + "." + nombre).fallar("falta este campo");
    return *encontrado;
}

// Stops at the first unknown member and reports it under its own path. On a value that is no
// object it fails too.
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
    // An empty text is an error even in an optional field, which has to be left out instead.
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
    // True for signed and unsigned integers alike, but not for 3.0, which the parser holds as a
    // float.
    if (!valor_->is_number_integer()) fallar("se esperaba un número entero");
    // get<int> would wrap a larger number silently.
    auto valor = valor_->get<std::int64_t>();
    // Numbers above the signed 64-bit range have already wrapped in valor: 18446744073709551615
    // reads as -1 and would pass the range check below, so the unsigned value is tested first.
    if (valor_->is_number_unsigned() && valor_->get<std::uint64_t>() > std::uint64_t(INT32_MAX))
        fallar("el número es demasiado grande");
    if (valor < INT32_MIN || valor > INT32_MAX) fallar("el número es demasiado grande");
    return static_cast<int>(valor);
}

bool CampoDeContenido::booleano() const {
    if (!valor_->is_boolean()) fallar("se esperaba true o false");
    return valor_->get<bool>();
}

// Never returns, which is why the callers go on without a return after it.
void CampoDeContenido::fallar(const std::string& problema) const {
    throw ErrorDeContenido(*archivo_, ruta_, problema);
}
