#pragma once

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"

#include <string>
#include <vector>

// Which Spanish the parrot's built-in voices speak: "España" (distinción: ce, ci
// and z as /θ/) or "Latinoamérica" (seseo). The choice is stored under
// "VozDePerico" by the settings' radio list; every built-in voice is looked up in
// the folder of the stored choice when it is loaded, so a choice is heard from the
// next screen on. A parent's recordings are the same in both.
class VozDePerico {
  public:
    static inline const std::string clave{ClavesGuardado::VozDePerico.nombre};
    static inline const std::string espana = "España";
    static inline const std::string latinoamerica = "Latinoamérica";

    // The generated voices' folder of the stored choice: "es-ES" for España, "es-419"
    // for anything else (Latinoamérica, nothing stored, no store, a damaged value).
    static std::string carpeta();
    // Both variants' folders, the stored choice's first: a voice missing from it (a
    // browser still fetching the variant just chosen) is said in the other one.
    static std::vector<std::string> carpetas();
    // Asks the platform for the stored choice's voices: a browser fetches the
    // variant when it is missing; an installed copy has both.
    static void TraeLaElegida();
    // The variant a system in `locale` speaks: España for "es_ES", Latinoamérica
    // for any other Spanish, another language or none.
    static const std::string& SegunElIdioma(const std::string& locale);
    // The first start stores the variant of the system's locale; later starts keep
    // what is stored.
    static void GuardaSegunElIdiomaSiFalta();
};
