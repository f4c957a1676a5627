// The parents' "Copia" page: a copy saved to the Documents folder that
// user-dirs.dirs names, a damaged one refused with nothing changed, and a whole
// one read back (held like the gate) with what it replaced kept aside.

#include "Scenes/Padres/PadresScene.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/CrearEditarLecciones/PuertaParaPadres.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/files/FileSystem.h"
#include "platform/services/DataFolderCopy.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace perico;
namespace fs = std::filesystem;

namespace {

// This number marks which data is in force: 3 goes into the copy, 7 is stored afterwards, and the
// value read later tells whether a restore took place.
const std::string hint = std::string(ClavesGuardado::AyudaWelcome.nombre);

// A home of its own for the run: its Documents folder is "Documentos", as user-dirs.dirs says.
class OwnHome {
  public:
    OwnHome() {
        // Only variables that are set get remembered, and this happens before either one is
        // changed. One that was unset stays out of saved_ and so ends up unset again.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
        ::setenv("HOME", home_.path().c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        // With XDG_CONFIG_HOME unset, the configuration folder falls back to .config under HOME,
        // which is why user-dirs.dirs is written there.
        fs::create_directories(home_.path() / ".config");
        std::ofstream(home_.path() / ".config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n";
    }
    // HOME is cleared first in case it had no earlier value. XDG_CONFIG_HOME needs no clearing, as
    // the constructor left it unset. The body runs before home_ is destroyed, so HOME stops naming
    // the temporary folder before that folder goes.
    ~OwnHome() {
        ::unsetenv("HOME");
        for (const auto& [name, value] : saved_)
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    // The constructor names this folder in user-dirs.dirs but does not create it, so saving a copy
    // has to work when it does not exist yet.
    fs::path documents() const { return home_.path() / "Documentos"; }

  private:
    test::TemporaryFolder home_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

std::string message(test::TestEngine& test) {
    SceneObject* box = test.engine().find("MensajeCopia");
    return box ? box->getComponentInChildren<Text>()->text() : "no message";
}

// Held for the gate's two seconds and a little more.
void holdRestore(test::TestEngine& test) {
    // The gate is looked up on every call, because a successful restore builds the area again and
    // a pointer kept from before would belong to the old scene. Only a Down is sent, with no Up,
    // so the hold lasts while the time passes.
    auto* gate = test.engine().find("ButtonRecuperarCopia")->getComponent<PuertaParaPadres>();
    gate->onPointer(PointerEventType::Down, {});
    test.seconds(2.2);
    test.frames(2);
}

} // namespace

TEST(ParentsCopyFlow, ACopySavedThereIsRefusedDamagedAndComesBackWhole) {
    // Declared before the engine, so the environment is ready when the engine starts and is put
    // back only after the engine is gone.
    OwnHome home;
    test::TestEngine test;
    // The fixed clock makes both file names predictable: 2027-01-04 for the copy and
    // 2027-01-04-1730 for what is kept aside.
    test.platform().dateTime().fix({2027, 1, 4, 17, 30, 0, 1});
    SceneCatalog::addAll(test.engine().sceneLoader());
    SaveOpenPlayerData::SetInt(hint, 3);
    test.engine().startWith(PadresScene::name);
    test.frames(2);
    EXPECT_EQ(message(test), "Aún no hay copias en la carpeta Documentos.");

    test.engine().find("ButtonGuardarCopia")->getComponent<Button>()->click();
    const fs::path copy = home.documents() / "perico-2027-01-04.perico";
    ASSERT_TRUE(fs::exists(copy)) << message(test);
    EXPECT_EQ(message(test), "Copia guardada: «perico-2027-01-04.perico», en la carpeta Documentos.");

    SaveOpenPlayerData::SetInt(hint, 7);
    auto bytes = *FileSystem::readBytes(copy);
    auto damaged = bytes;
    // Flipping one bit in the middle leaves the length unchanged, so the damage shows only in the
    // content. For 1001 bytes the one changed is at index 500. The whole bytes stay in their own
    // variable for the second attempt.
    damaged[damaged.size() / 2] ^= 1;
    std::ofstream(copy, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
    // Counted before both attempts, so the later check for one more scene also shows that the
    // refused copy built none.
    const auto built = test.engine().scenesBuilt();
    holdRestore(test);
    EXPECT_EQ(message(test),
              "La copia está dañada: algún dato no es el que se guardó. No se ha cambiado nada.");
    EXPECT_EQ(SaveOpenPlayerData::GetInt(hint), 7);
    EXPECT_FALSE(fs::exists(test.dataDir() / DataFolderCopy::asideFolder));

    std::ofstream(copy, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    holdRestore(test);
    EXPECT_EQ(SaveOpenPlayerData::GetInt(hint), 3) << message(test);
    EXPECT_EQ(test.engine().scenesBuilt(), built + 1) << "the area is built again with the restored settings";
    EXPECT_EQ(message(test), "Copia recuperada. Lo que había se guardó aparte en "
                             "«antes-de-recuperar-2027-01-04-1730.perico», en los "
                             "datos de Perico.");
    auto kept = FileSystem::readBytes(test.dataDir() / DataFolderCopy::asideFolder /
                                      "antes-de-recuperar-2027-01-04-1730.perico");
    ASSERT_TRUE(kept);
    test::TemporaryFolder aside;
    // Unpacking into an empty folder means that the value read at the end can come only from the
    // file kept aside, while the first engine's data already holds 3 again.
    DataFolderCopy::restore(aside.path(), DataFolderCopy::check(*kept), aside.path() / "x" / "y.perico", {});
    test::TestEngine check;
    // What the restore replaced reads back: the 7 stored before it.
    fs::copy(aside.path(), check.dataDir(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    EXPECT_EQ(SaveOpenPlayerData::GetInt(hint), 7);
}
