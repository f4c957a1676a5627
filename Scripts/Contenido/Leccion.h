#pragma once

#include "Scripts/Contenido/OracionConSilabas.h"
#include "Scripts/Contenido/PalabraConSilabas.h"

#include <string>
#include <vector>

class CampoDeContenido;

// One lesson of the reading course and what each of its three tests shows.
class Leccion {
  public:
    static Leccion leer(const CampoDeContenido& campo);

    const std::string& titulo() const { return titulo_; }
    // The text in the lesson's progress keys ("Progress" + clave + "Listen", ...).
    const std::string& clave() const { return clave_; }
    // The lesson's scene, "Leccion" followed by its syllables: "LeccionMaMeMiMoMu".
    const std::string& escena() const { return escena_; }
    // The five syllables of the menu entry and of the Order test's buttons.
    const std::vector<std::string>& silabas() const { return silabas_; }
    // The ten Listen cards in the order they come up.
    const std::vector<std::string>& escuchar() const { return escuchar_; }
    // The ten Order cards in the order they come up, and the ten slots they go to.
    const std::vector<std::string>& tarjetasOrdenar() const { return tarjetasOrdenar_; }
    const std::vector<std::string>& casillasOrdenar() const { return casillasOrdenar_; }
    // The ten buttons of the Order test's second stage: button k and button 9 - k show
    // the same syllable, so the five are asked forwards and then backwards.
    std::vector<std::string> botonesTocar() const;
    // The vowels have no Write test: then there are no words and no sentences.
    bool tieneEscribir() const { return tieneEscribir_; }
    const std::vector<PalabraConSilabas>& palabras() const { return palabras_; }
    // The two sentences of the Write test, in the order of their stages.
    const std::vector<OracionConSilabas>& oraciones() const { return oraciones_; }

  private:
    void leerEscribir(const CampoDeContenido& campo);

    std::string titulo_;
    std::string clave_;
    std::string escena_;
    std::vector<std::string> silabas_;
    std::vector<std::string> escuchar_;
    std::vector<std::string> tarjetasOrdenar_;
    std::vector<std::string> casillasOrdenar_;
    bool tieneEscribir_ = true;
    std::vector<PalabraConSilabas> palabras_;
    std::vector<OracionConSilabas> oraciones_;
};
