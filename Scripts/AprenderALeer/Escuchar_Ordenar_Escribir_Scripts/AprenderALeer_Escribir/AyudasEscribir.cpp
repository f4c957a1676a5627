/*
 * Small stateless helpers for colours, letter case, clip lengths and characters, written to give a
 * usable result when a clip or a list entry is missing.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/AyudasEscribir.h"

#include "Scripts/Ajustes/cambiaMayusculasMinusculas.h"
#include "platform/core/Transform.h"
#include "platform/services/Random.h"
#include "platform/text/Utf8.h"
#include "platform/ui/PointerEvent.h"

std::uint8_t AyudasEscribir::ComponenteAlAzar(perico::Random& azar) {
    // The upper end is excluded: 149 is the highest value, dark enough for white text.
    return static_cast<std::uint8_t>(azar.range(0, 150));
}

perico::Color AyudasEscribir::ColorDe(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Bytes become fractions, so 149 gives about 0.58; the colour is fully opaque.
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

void AyudasEscribir::AplicaCaso(std::vector<std::string>& textos) {
    // The reference makes the change in place; the list keeps its length and order.
    for (std::string& texto : textos)
        texto = AplicaCaso(texto);
}

std::string AyudasEscribir::AplicaCaso(const std::string& texto) {
    return cambiaMayusculasMinusculas::AplicaMayusculaOminuscula(texto);
}

float AyudasEscribir::Largo(const std::shared_ptr<const perico::AudioClip>& clip) {
    return clip ? clip->length() : 0.0f;
}

float AyudasEscribir::ValorDe(const std::vector<float>& valores, std::size_t indice, float siFalta) {
    // With 3 values, index 2 gives the last one and index 3 gives siFalta.
    return indice < valores.size() ? valores[indice] : siFalta;
}

std::size_t AyudasEscribir::Caracteres(const std::string& texto) {
    return perico::Utf8::length(texto);
}

std::string AyudasEscribir::Caracter(const std::string& texto, std::size_t indice) {
    // Counts characters, not bytes: in "ñu" index 1 is "u", although "ñ" takes two bytes in UTF-8.
    return perico::Utf8::substring(texto, indice, 1);
}

void AyudasEscribir::SigueAlPuntero(perico::Transform& ficha, const perico::PointerEvent& evento) {
    // The pointer gives only x and y; z comes from the tile itself, so it keeps its place in
    // depth.
    ficha.setPosition({evento.position, ficha.position().z});
}
