#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One value of a content file together with where it sits ("lecciones[2].silabas"),
// so that every reading that fails names the file and the field.
class CampoDeContenido {
  public:
    static CampoDeContenido leerArchivo(const std::filesystem::path& archivo);
    // The text of a content file, read as if from `archivo` (which names it in errors).
    static CampoDeContenido leerTexto(const std::string& texto, const std::filesystem::path& archivo);

    CampoDeContenido campo(const std::string& nombre) const;
    std::optional<CampoDeContenido> campoOpcional(const std::string& nombre) const;
    // Fails on a member not in the list, so that a misspelt field is not silently ignored.
    void admiteSoloCampos(std::initializer_list<const char*> nombres) const;

    std::vector<CampoDeContenido> elementos() const;
    bool esTexto() const { return valor_->is_string(); }
    std::string texto() const; // a text that is not empty
    std::vector<std::string> textos() const;
    int entero() const;
    bool booleano() const;

    [[noreturn]] void fallar(const std::string& problema) const;
    const std::filesystem::path& archivo() const { return *archivo_; }
    const std::string& ruta() const { return ruta_; }

  private:
    CampoDeContenido(std::shared_ptr<const nlohmann::json> documento, const nlohmann::json* valor,
                     std::shared_ptr<const std::filesystem::path> archivo, std::string ruta);
    CampoDeContenido hijo(const nlohmann::json& valor, std::string ruta) const;
    const nlohmann::json& objeto() const;

    std::shared_ptr<const nlohmann::json> documento_;
    const nlohmann::json* valor_;
    std::shared_ptr<const std::filesystem::path> archivo_;
    std::string ruta_;
};
