#pragma once

#include <string_view>

// An item's text becomes the last part of a recording's name, and so a file name
// in its folder: a text that could reach another folder ("/", "\", "..") or that
// is empty names no recording. Refusals are logged as errors.
class NombreDeGrabacion {
  public:
    NombreDeGrabacion() = delete;

    static bool EsValido(std::string_view texto);
};
