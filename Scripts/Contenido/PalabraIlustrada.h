#pragma once

#include <string>

class CampoDeContenido;

// A word of a planet with its picture, shown while one of the planet's scenes loads.
class PalabraIlustrada {
  public:
    static PalabraIlustrada leer(const CampoDeContenido& campo);

    const std::string& palabra() const { return palabra_; }
    // The picture's file, relative to the pictures folder (Assets/art).
    const std::string& dibujo() const { return dibujo_; }

  private:
    std::string palabra_;
    std::string dibujo_;
};
