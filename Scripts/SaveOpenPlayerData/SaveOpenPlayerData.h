#pragma once

#include "Scripts/SaveOpenPlayerData/Alcance.h"
#include "Scripts/SaveOpenPlayerData/Data.h"
#include "platform/core/ClassWide.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace perico {
class PreferenceStore;
}

// The keyed record store: every value that outlives a scene or a run lives under a
// string key, one small record file per key under the data folder, named so that
// it is bound to the device. A few values are kept encrypted in the preference
// store instead. Class-wide operations only; services come from the current
// platform context. No cache: every get reads its file again. A child's value
// lives in the folder of the child who plays (TablaDeClaves says whose a key is),
// laid out as the data folder is: the same files, the same bytes.
//
// A record that does not decode, or a value that does not decrypt, reads as absent
// and is logged (once per file and run); the next set replaces it. File-system
// failures throw, and a failed set leaves the previous value in place.
class SaveOpenPlayerData {
  public:
    SaveOpenPlayerData() = delete;

    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key);
    static void SetByte(const std::string& key, std::uint8_t value);
    static std::uint8_t GetByte(const std::string& key);
    static void SetDouble(const std::string& key, double value);
    static double GetDouble(const std::string& key);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key);
    static void SetInt(const std::string& key, std::int32_t value);
    static std::int32_t GetInt(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    // An empty stored string is returned as it is; only a missing one gives the default.
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    static void SetBoolArray(const std::string& key, const std::vector<bool>& value);
    static std::vector<bool> GetBoolArray(const std::string& key, const std::vector<bool>& defaultValue);
    static void SetByteArray(const std::string& key, const std::vector<std::uint8_t>& value);
    static std::vector<std::uint8_t> GetByteArray(const std::string& key,
                                                  const std::vector<std::uint8_t>& defaultValue);
    static void SetDoubleArray(const std::string& key, const std::vector<double>& value);
    static std::vector<double> GetDoubleArray(const std::string& key,
                                              const std::vector<double>& defaultValue);
    static void SetFloatArray(const std::string& key, const std::vector<float>& value);
    static std::vector<float> GetFloatArray(const std::string& key, const std::vector<float>& defaultValue);
    static void SetIntArray(const std::string& key, const std::vector<std::int32_t>& value);
    static std::vector<std::int32_t> GetIntArray(const std::string& key,
                                                 const std::vector<std::int32_t>& defaultValue);
    static void SetStringArray(const std::string& key, const perico::StringArray& value);
    static perico::StringArray GetStringArray(const std::string& key,
                                              const perico::StringArray& defaultValue);

    // Compound values are packed into the float or byte array. A stored array too
    // short for the value reads as absent.
    static void SetVector2(const std::string& key, perico::Vec2 value);
    static perico::Vec2 GetVector2(const std::string& key, perico::Vec2 defaultValue);
    static void SetVector3(const std::string& key, perico::Vec3 value);
    static perico::Vec3 GetVector3(const std::string& key, perico::Vec3 defaultValue);
    static void SetColor(const std::string& key, perico::Color value);
    static perico::Color GetColor(const std::string& key, perico::Color defaultValue);
    static void SetColor32(const std::string& key, perico::Color32 value);
    static perico::Color32 GetColor32(const std::string& key, perico::Color32 defaultValue);
    static void SetVector2Array(const std::string& key, const std::vector<perico::Vec2>& vectors);
    static std::vector<perico::Vec2> GetVector2Array(const std::string& key,
                                                     const std::vector<perico::Vec2>& defaultValue);
    static void SetVector3Array(const std::string& key, const std::vector<perico::Vec3>& vectors);
    static std::vector<perico::Vec3> GetVector3Array(const std::string& key,
                                                     const std::vector<perico::Vec3>& defaultValue);
    static void SetColorArray(const std::string& key, const std::vector<perico::Color>& color);
    static std::vector<perico::Color> GetColorArray(const std::string& key,
                                                    const std::vector<perico::Color>& defaultValue);
    static void SetColor32Array(const std::string& key, const std::vector<perico::Color32>& color);
    static std::vector<perico::Color32> GetColor32Array(const std::string& key,
                                                        const std::vector<perico::Color32>& defaultValue);

    // The store path of a key as it stands (no extension added); a key without a
    // dot names a folder, which is created.
    static std::string GetFilePath(const std::string& key);

    // Encrypted texts, kept in the preference store.
    static void SetEncryptedString(const std::string& key, const std::string& data);
    // The stored text, or the default when nothing or the empty text is stored.
    static std::string GetDecryptedString(const std::string& key, const std::string& defaultValue);

    // Inner operations, public for the store tool and the tests.
    static void SaveData(const std::string& key, const Data& data);
    static Data OpenData(const std::string& key);
    // The record of a key, or nothing when it has no file or its file is damaged.
    static std::optional<Data> LeerRegistro(const std::string& key);
    static std::string GetFilePathInfo(const std::string& key);
    static std::string TextToExadecimal(const std::string& text, bool isCryptFile);
    static std::string DeviceInfo();
    static std::vector<std::uint8_t> SHA256_KeyGenerator(const std::string& text);
    static std::vector<std::uint8_t> CustomKeyIVGenerator(const std::string& rawKey, int returnSize);
    static void EncryptString(const std::string& key, const std::string& data);
    static std::string DecryptString(const std::string& key);
    static std::string CryptDecrypString(const std::string& name, bool encrypt, const std::string& dataIn);

    // Whose a key's value is, and the folder that keeps such values now: the data
    // folder for the family's, the folder of the child who plays for a child's.
    static Alcance AlcanceDe(const std::string& key);
    static std::filesystem::path CarpetaDe(Alcance alcance);
    // Every value of the child who plays now, removed: their whole folder, or, for
    // the child kept in the data folder itself, every record and encrypted value
    // there that is not the family's.
    static void BorraLoDelNino();

  private:
    // Where a key's value lives: its folder and its file.
    struct Ubicacion {
        std::filesystem::path carpeta;
        std::string archivo;
    };
    // The locations of the records met so far, for one data folder and device.
    struct Ubicaciones {
        std::string carpetaDeDatos;
        std::string dispositivo;
        std::unordered_map<std::string, Ubicacion> porClave;
    };

    static Ubicacion Ubicar(const std::string& key, Alcance alcance);
    static const Ubicacion& UbicacionDeRegistro(const std::string& key);
    static void Guardar(const std::string& key, const Data& data, const char* tipo);
    static void Emitir(const std::string& key, const char* tipo);
    static std::string RutaCifradaAntigua(const std::string& name);
    static std::string NombrePreferencia(const std::string& name);
    static perico::PreferenceStore& PreferenciasDe(const std::string& name);
    static std::set<std::filesystem::path> ArchivosDeLaFamilia();
    static void AvisarDanado(const std::string& key, const std::string& path, const std::string& reason);

    // Damaged files already logged in this run, so that a key read every scene
    // logs once; a set of the key forgets it.
    static inline perico::ClassWide<std::set<std::string>> danadosAvisados;
    static inline perico::ClassWide<Ubicaciones> ubicaciones;
};
