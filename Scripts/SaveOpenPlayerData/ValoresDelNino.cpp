/*
 * Points the shared data folder at one child's folder and puts the former path back on
 * destruction, so nested objects must end last first.
 */
#include "Scripts/SaveOpenPlayerData/ValoresDelNino.h"

#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "platform/core/Platform.h"

ValoresDelNino::ValoresDelNino(int numero) {
    perico::DataFolder& folder = perico::Platform::current().dataFolder();
    anterior = folder.personPath();
    folder.setPersonPath(Familia::Carpeta(numero));
}

ValoresDelNino::~ValoresDelNino() {
    perico::Platform::current().dataFolder().setPersonPath(anterior);
}
