#pragma once

#include "Scripts/Contenido/CampoDeContenido.h"
#include "Scripts/Contenido/ErrorDeContenido.h"
#include "Scripts/Contenido/Planeta.h"
#include "Scripts/Contenido/TablasDeMultiplicar.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace perico::fuzz {

// One input of the content loader, read as a planet file and as the tables file.
// A reading may only succeed or throw ErrorDeContenido naming the file, with no
// raw byte of the input in its message. Returns whether either reading succeeded.
inline bool readContent(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool accepted = false;
    auto attempt = [&](auto read) {
        try {
            read(CampoDeContenido::leerTexto(text, "contenido.json"));
            accepted = true;
        } catch (const ErrorDeContenido& error) {
            if (error.archivo() != "contenido.json")
                throw std::logic_error("a content error names another file");
            for (unsigned char byte : std::string(error.what()))
                if (byte < 0x20) throw std::logic_error("a content error quotes a raw control byte");
        }
    };
    attempt([](const CampoDeContenido& campo) { Planeta::leer(campo); });
    attempt([](const CampoDeContenido& campo) { TablasDeMultiplicar::leer(campo); });
    return accepted;
}

} // namespace perico::fuzz
