/*
 * Joins the asset folder and the page's relative path, then turns the result into an address.
 */
#include "Scripts/Otros/ConfiguracionServicios.h"

#include "platform/files/AssetFolder.h"
#include "platform/files/FileAddress.h"

std::string ConfiguracionServicios::direccionPoliticaPrivacidad() {
    return perico::FileAddress::of(perico::AssetFolder::source() / paginaPoliticaPrivacidad);
}
