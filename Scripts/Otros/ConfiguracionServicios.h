#pragma once

#include <string>
#include <string_view>

// The addresses and identifiers of the outside services, in one place. They are
// the maker's settings: the ad unit is a stand-in until the maker's own account is
// filled in, the privacy policy is a page shipped with the app, and the maker's
// page of other apps is empty while there is none (its button then hides).
struct ConfiguracionServicios {
    // The interstitial ad unit of the maker's advertising account.
    static constexpr std::string_view idUnidadAnuncioIntersticial = "perico-intersticial";
    // The privacy-policy page, a file of the app's assets.
    static constexpr std::string_view paginaPoliticaPrivacidad = "privacidad/politica.html";
    // The maker's developer page in the app store; empty: none yet.
    static constexpr std::string_view direccionPaginaDesarrollador = "";

    // The address of the privacy-policy page as the browser opens it.
    static std::string direccionPoliticaPrivacidad();
};
