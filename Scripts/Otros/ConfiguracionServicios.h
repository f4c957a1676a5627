#pragma once

#include <string_view>

// The addresses and identifiers of the outside services, in one place. They are
// the maker's settings: the values here are stand-ins on a reserved domain until
// the maker's own account and pages are filled in.
struct ConfiguracionServicios {
    // The interstitial ad unit of the maker's advertising account.
    static constexpr std::string_view idUnidadAnuncioIntersticial = "perico-intersticial";
    // The maker's privacy-policy page.
    static constexpr std::string_view direccionPoliticaPrivacidad = "https://perico.example/privacidad";
    // The maker's developer page in the app store.
    static constexpr std::string_view direccionPaginaDesarrollador = "https://perico.example/apps";
};
