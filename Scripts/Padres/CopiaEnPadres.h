#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <filesystem>
#include <functional>
#include <string>

namespace perico {
class UserFiles;
}

// The copy's page of the parents' area: "Guardar una copia" writes the family's
// data to the user's Documents folder; "Recuperar una copia" (held, as the gate)
// reads the newest copy there back. In a browser the copy is downloaded instead, and
// the one to read back is chosen in the browser's file picker. Each says what
// happened in `mensaje`. After a
// copy is restored the area is built again, so that every page shows the restored
// settings, and the message waits for it.
class CopiaEnPadres : public perico::Behaviour {
  public:
    perico::Ref<perico::Text> mensaje;
    // Before the area is built again (the builder keeps this page in view).
    std::function<void()> antesDeRecargar;

    void start() override;
    void update() override;

    void Guardar();
    void Recuperar();

    // The Documents folder; a test may give another.
    static std::filesystem::path Carpeta();

  private:
    perico::UserFiles& Archivos();
    void RecuperaDe(const std::filesystem::path& archivo);
    void Muestra(const std::string& texto);

    static inline perico::ClassWide<std::string> mensajeTrasRecargar;
};
