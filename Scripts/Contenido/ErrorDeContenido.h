#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// A content file that cannot be used: says which file, which field and what is wrong,
// so that whoever edits the course finds the line to fix.
class ErrorDeContenido : public std::runtime_error {
  public:
    ErrorDeContenido(const std::filesystem::path& archivo, const std::string& campo,
                     const std::string& problema);

    const std::filesystem::path& archivo() const { return archivo_; }
    const std::string& campo() const { return campo_; }

  private:
    std::filesystem::path archivo_;
    std::string campo_;
};
