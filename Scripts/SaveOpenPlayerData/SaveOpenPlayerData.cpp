/*
 * Stores typed values by key, one file for each record, and encrypted strings in a preference
 * store. A setter fills one member of a Data, which Guardar writes through SaveData and then
 * reports as an event; a getter goes through OpenData, where a missing or damaged record becomes
 * an empty Data and so the default. UbicacionDeRegistro turns a key into a path and caches it for
 * the current child and device. Encrypted strings take their own way through CryptDecrypString,
 * which also reads an older form kept in files. Both ways share danadosAvisados, the set that
 * limits damage warnings to one for each place until a new value is set.
 */
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/TablaDeClaves.h"
#include "platform/core/Platform.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Sha256.h"
#include "platform/crypto/TripleDes.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/files/StaleTemporaries.h"
#include "platform/serialization/NrbfError.h"
#include "platform/text/TextCase.h"
#include "platform/text/Utf8.h"

#include <array>
#include <span>

using perico::Color;
using perico::Color32;
using perico::Platform;
using perico::Vec2;
using perico::Vec3;

namespace {

// Two digits for each byte, high half first: 0x4A gives "4A". These strings become file, folder
// and preference names, so another letter case would lose what is already stored.
std::string upperHex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(2 * bytes.size());
    for (std::uint8_t b : bytes) {
        hex.push_back(digits[b >> 4]);
        hex.push_back(digits[b & 0x0F]);
    }
    return hex;
}

// A view of the string's own bytes without a copy; the string must outlive it.
std::span<const std::uint8_t> utf8(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The member pointer chooses which field of the record is filled, and the rest keep their
// defaults: with<&Data::_in>(5) is a record whose _in is 5. A getter for another member therefore
// finds only a default there.
template <auto Member, typename T> Data with(const T& value) {
    Data data;
    data.*Member = value;
    return data;
}

// How a compound value is packed into the float or byte array of a record.
template <typename T> struct Packing;
// parts and build must keep the same order of components, and that order is part of the stored
// format: changing it would swap the components of saved values.
template <> struct Packing<Vec2> {
    static constexpr std::size_t size = 2;
    static std::array<float, size> parts(Vec2 v) { return {v.x, v.y}; }
    static Vec2 build(const float* p) { return {p[0], p[1]}; }
};
template <> struct Packing<Vec3> {
    static constexpr std::size_t size = 3;
    static std::array<float, size> parts(Vec3 v) { return {v.x, v.y, v.z}; }
    static Vec3 build(const float* p) { return {p[0], p[1], p[2]}; }
};
template <> struct Packing<Color> {
    static constexpr std::size_t size = 4;
    static std::array<float, size> parts(Color c) { return {c.r, c.g, c.b, c.a}; }
    static Color build(const float* p) { return {p[0], p[1], p[2], p[3]}; }
};
// Holds bytes rather than floats, so it is stored in aBy and its build reads from a byte array.
template <> struct Packing<Color32> {
    static constexpr std::size_t size = 4;
    static std::array<std::uint8_t, size> parts(Color32 c) { return {c.r, c.g, c.b, c.a}; }
    static Color32 build(const std::uint8_t* p) { return {p[0], p[1], p[2], p[3]}; }
};

// Vectors and Color share aFl with plain float arrays, and Color32 shares aBy with plain byte
// arrays. The record does not say which of them was written, so the reader must ask for the type
// that was set.
template <typename T> auto& packedMember(Data& data) {
    if constexpr (std::is_same_v<T, Color32>)
        return data.aBy;
    else
        return data.aFl;
}

// Lays the items end to end: the Vec2 values (1, 2) and (3, 4) become the array 1, 2, 3, 4. An
// empty list still creates the array, which tells it apart from an absent one when read.
template <typename T> Data packed(const std::vector<T>& items) {
    Data data;
    auto& member = packedMember<T>(data).emplace();
    member.reserve(items.size() * Packing<T>::size);
    for (const T& item : items)
        for (auto part : Packing<T>::parts(item))
            member.push_back(part);
    return data;
}

template <typename T> T unpackedOne(Data data, const T& defaultValue) {
    const auto& member = packedMember<T>(data);
    // A shorter array would make build read past its end, so it counts as absent. Elements beyond
    // the first value are ignored.
    if (!member || member->size() < Packing<T>::size) return defaultValue;
    return Packing<T>::build(member->data());
}

template <typename T> std::vector<T> unpackedAll(Data data, const std::vector<T>& defaultValue) {
    const auto& member = packedMember<T>(data);
    // Only an absent array gives the default; a stored empty one gives an empty list.
    if (!member) return defaultValue;
    std::vector<T> items;
    items.reserve(member->size() / Packing<T>::size);
    // Takes whole items only: seven floats read as Vec3 give two items, and the last float is
    // dropped.
    for (std::size_t at = 0; at + Packing<T>::size <= member->size(); at += Packing<T>::size)
        items.push_back(Packing<T>::build(member->data() + at));
    return items;
}

const std::string& storeRootName() {
    // Every record path needs this name, so it is made once. The text is lowered first, which
    // gives "646174617064".
    static const std::string name = SaveOpenPlayerData::TextToExadecimal("dataPD", false);
    return name;
}

} // namespace

// Typed sets and gets.

void SaveOpenPlayerData::SetBool(const std::string& key, bool value) {
    Guardar(key, with<&Data::_bo>(value), "bool");
}
bool SaveOpenPlayerData::GetBool(const std::string& key) {
    // There is no default to pass for the scalar getters: a missing or damaged record reads as
    // false or 0, the same as a stored false or 0.
    return OpenData(key)._bo;
}
void SaveOpenPlayerData::SetByte(const std::string& key, std::uint8_t value) {
    Guardar(key, with<&Data::_by>(value), "byte");
}
std::uint8_t SaveOpenPlayerData::GetByte(const std::string& key) {
    return OpenData(key)._by;
}
void SaveOpenPlayerData::SetDouble(const std::string& key, double value) {
    Guardar(key, with<&Data::_do>(value), "double");
}
double SaveOpenPlayerData::GetDouble(const std::string& key) {
    return OpenData(key)._do;
}
void SaveOpenPlayerData::SetFloat(const std::string& key, float value) {
    Guardar(key, with<&Data::_fl>(value), "float");
}
float SaveOpenPlayerData::GetFloat(const std::string& key) {
    return OpenData(key)._fl;
}
void SaveOpenPlayerData::SetInt(const std::string& key, std::int32_t value) {
    Guardar(key, with<&Data::_in>(value), "int");
}
std::int32_t SaveOpenPlayerData::GetInt(const std::string& key) {
    return OpenData(key)._in;
}
void SaveOpenPlayerData::SetString(const std::string& key, const std::string& value) {
    Guardar(key, with<&Data::_st>(value), "string");
}
std::string SaveOpenPlayerData::GetString(const std::string& key, const std::string& defaultValue) {
    // The default also stands in when the key holds a value of another type, since _st is then
    // unset. A stored empty string is returned as it is.
    return OpenData(key)._st.value_or(defaultValue);
}

void SaveOpenPlayerData::SetBoolArray(const std::string& key, const std::vector<bool>& value) {
    Guardar(key, with<&Data::aBo>(value), "bool-array");
}
std::vector<bool> SaveOpenPlayerData::GetBoolArray(const std::string& key,
                                                   const std::vector<bool>& defaultValue) {
    // As with strings, a stored empty array is a value and does not give way to the default; this
    // holds for all the array getters.
    return OpenData(key).aBo.value_or(defaultValue);
}
void SaveOpenPlayerData::SetByteArray(const std::string& key, const std::vector<std::uint8_t>& value) {
    Guardar(key, with<&Data::aBy>(value), "byte-array");
}
std::vector<std::uint8_t> SaveOpenPlayerData::GetByteArray(const std::string& key,
                                                           const std::vector<std::uint8_t>& defaultValue) {
    return OpenData(key).aBy.value_or(defaultValue);
}
void SaveOpenPlayerData::SetDoubleArray(const std::string& key, const std::vector<double>& value) {
    Guardar(key, with<&Data::aDo>(value), "double-array");
}
std::vector<double> SaveOpenPlayerData::GetDoubleArray(const std::string& key,
                                                       const std::vector<double>& defaultValue) {
    return OpenData(key).aDo.value_or(defaultValue);
}
void SaveOpenPlayerData::SetFloatArray(const std::string& key, const std::vector<float>& value) {
    Guardar(key, with<&Data::aFl>(value), "float-array");
}
std::vector<float> SaveOpenPlayerData::GetFloatArray(const std::string& key,
                                                     const std::vector<float>& defaultValue) {
    return OpenData(key).aFl.value_or(defaultValue);
}
void SaveOpenPlayerData::SetIntArray(const std::string& key, const std::vector<std::int32_t>& value) {
    Guardar(key, with<&Data::aIn>(value), "int-array");
}
std::vector<std::int32_t> SaveOpenPlayerData::GetIntArray(const std::string& key,
                                                          const std::vector<std::int32_t>& defaultValue) {
    return OpenData(key).aIn.value_or(defaultValue);
}
void SaveOpenPlayerData::SetStringArray(const std::string& key, const perico::StringArray& value) {
    Guardar(key, with<&Data::aSt>(value), "string-array");
}
perico::StringArray SaveOpenPlayerData::GetStringArray(const std::string& key,
                                                       const perico::StringArray& defaultValue) {
    return OpenData(key).aSt.value_or(defaultValue);
}

// Packed values.

void SaveOpenPlayerData::SetVector2(const std::string& key, Vec2 value) {
    // The type is spelled out because a braced list gives the template nothing to deduce from; the
    // array setters pass a vector and need no such help.
    Guardar(key, packed<Vec2>({value}), "vector2");
}
Vec2 SaveOpenPlayerData::GetVector2(const std::string& key, Vec2 defaultValue) {
    // The default also comes back when the stored array has fewer than two floats.
    return unpackedOne(OpenData(key), defaultValue);
}
void SaveOpenPlayerData::SetVector3(const std::string& key, Vec3 value) {
    Guardar(key, packed<Vec3>({value}), "vector3");
}
Vec3 SaveOpenPlayerData::GetVector3(const std::string& key, Vec3 defaultValue) {
    return unpackedOne(OpenData(key), defaultValue);
}
void SaveOpenPlayerData::SetColor(const std::string& key, Color value) {
    Guardar(key, packed<Color>({value}), "color");
}
Color SaveOpenPlayerData::GetColor(const std::string& key, Color defaultValue) {
    return unpackedOne(OpenData(key), defaultValue);
}
void SaveOpenPlayerData::SetColor32(const std::string& key, Color32 value) {
    Guardar(key, packed<Color32>({value}), "color32");
}
Color32 SaveOpenPlayerData::GetColor32(const std::string& key, Color32 defaultValue) {
    return unpackedOne(OpenData(key), defaultValue);
}
void SaveOpenPlayerData::SetVector2Array(const std::string& key, const std::vector<Vec2>& vectors) {
    Guardar(key, packed(vectors), "vector2-array");
}
std::vector<Vec2> SaveOpenPlayerData::GetVector2Array(const std::string& key,
                                                      const std::vector<Vec2>& defaultValue) {
    return unpackedAll(OpenData(key), defaultValue);
}
void SaveOpenPlayerData::SetVector3Array(const std::string& key, const std::vector<Vec3>& vectors) {
    Guardar(key, packed(vectors), "vector3-array");
}
std::vector<Vec3> SaveOpenPlayerData::GetVector3Array(const std::string& key,
                                                      const std::vector<Vec3>& defaultValue) {
    return unpackedAll(OpenData(key), defaultValue);
}
void SaveOpenPlayerData::SetColorArray(const std::string& key, const std::vector<Color>& color) {
    Guardar(key, packed(color), "color-array");
}
std::vector<Color> SaveOpenPlayerData::GetColorArray(const std::string& key,
                                                     const std::vector<Color>& defaultValue) {
    return unpackedAll(OpenData(key), defaultValue);
}
void SaveOpenPlayerData::SetColor32Array(const std::string& key, const std::vector<Color32>& color) {
    Guardar(key, packed(color), "color32-array");
}
std::vector<Color32> SaveOpenPlayerData::GetColor32Array(const std::string& key,
                                                         const std::vector<Color32>& defaultValue) {
    return unpackedAll(OpenData(key), defaultValue);
}

// Records and their files.

void SaveOpenPlayerData::Guardar(const std::string& key, const Data& data, const char* tipo) {
    // The event follows the write, so a save that throws is not reported. It carries the key and
    // the type but not the value.
    SaveData(key, data);
    Emitir(key, tipo);
}

// The events line of a write. The value's type is "valueType": "type" is the
// line's own kind ("store").
void SaveOpenPlayerData::Emitir(const std::string& key, const char* tipo) {
    Platform::current().events().emit("store", {{"key", key}, {"valueType", tipo}});
}

void SaveOpenPlayerData::SaveData(const std::string& key, const Data& data) {
    const Ubicacion& ubicacion = UbicacionDeRegistro(key);
    // The record is coded before the disk is touched, so a failure to code it leaves folder and
    // file as they were.
    std::vector<std::uint8_t> message = data.toMessage();
    // The folder may have been removed since (a lesson's folder is, when it is deleted).
    perico::FileSystem::createFolders(ubicacion.carpeta);
    // A record that already holds these bytes is left alone: the default colours are
    // saved on every start, and a synced write is the dearest step of it.
    if (perico::FileSystem::readBytes(ubicacion.archivo) != message)
        // The whole message replaces the file at once: a crash or a full disk leaves
        // the previous record, never a torn one.
        perico::AtomicFile::write(ubicacion.archivo, std::as_bytes(std::span(message)));
    // The record now holds good bytes, so a later damage to it deserves a warning of its own.
    danadosAvisados.erase(ubicacion.archivo);
}

Data SaveOpenPlayerData::OpenData(const std::string& key) {
    // Turns "no record" into one with every member at its default, which is why the getters need
    // no check for absence.
    return LeerRegistro(key).value_or(Data{});
}

std::optional<Data> SaveOpenPlayerData::LeerRegistro(const std::string& key) {
    const std::string& path = UbicacionDeRegistro(key).archivo;
    // No file means that the key was never set or has been erased, and gives no warning.
    auto message = perico::FileSystem::readBytes(path);
    if (!message) return std::nullopt;
    try {
        return Data::fromMessage(*message);
    } catch (const perico::NrbfError& error) {
        // The damaged file is left where it is, and the next SaveData for the key replaces it.
        // Only NrbfError is handled here; other exceptions pass on to the caller.
        AvisarDanado(key, path, error.what());
        return std::nullopt;
    }
}

void SaveOpenPlayerData::AvisarDanado(const std::string& key, const std::string& path,
                                      const std::string& reason) {
    // insert reports false for a path already in the set, so a value that is read over and over is
    // logged once.
    if (!danadosAvisados.insert(path).second) return;
    Platform::current().log().warning("the stored value of \"" + key + "\" (" + path +
                                      ") is damaged and reads as absent until it is set again: " + reason);
}

std::string SaveOpenPlayerData::GetFilePath(const std::string& key) {
    return GetFilePathInfo(key);
}

std::string SaveOpenPlayerData::GetFilePathInfo(const std::string& key) {
    // A record's path is asked with its extension; its key is whose the key without it is.
    const std::string_view extension = ".dat";
    // "puntos.dat" is looked up as the key "puntos", while the path is still made from the full
    // text. A key of just ".dat" is not shortened, as nothing would be left.
    const bool record = key.size() > extension.size() && key.ends_with(extension);
    Ubicacion ubicacion = Ubicar(key, AlcanceDe(record ? key.substr(0, key.size() - extension.size()) : key));
    // Asking for a path has a side effect: the folder exists afterwards, so a caller may write
    // there straight away.
    perico::FileSystem::createFolders(ubicacion.carpeta);
    // Writers killed mid-write leave their temporaries behind; the first visit cleans them up.
    perico::StaleTemporaries::removeOnce(ubicacion.carpeta);
    return ubicacion.archivo;
}

std::filesystem::path SaveOpenPlayerData::CarpetaDe(Alcance alcance) {
    const perico::DataFolder& folder = Platform::current().dataFolder();
    // For the child whose folder is the data folder itself, both branches give the same path.
    return alcance == Alcance::Nino ? folder.personPath() : folder.path();
}

Alcance SaveOpenPlayerData::AlcanceDe(const std::string& key) {
    return TablaDeClaves::AlcanceDe(key, ClavesGuardado::sufijoFechaCreacion);
}

// Encrypted values must be written, read and deleted through the same choice of store, so all
// three go by the plain name, not by the hashed preference name.
perico::PreferenceStore& SaveOpenPlayerData::PreferenciasDe(const std::string& name) {
    Platform& platform = Platform::current();
    return AlcanceDe(name) == Alcance::Nino ? platform.personPreferences() : platform.preferences();
}

// Splits the lowered key at slashes: each part before the last becomes a folder named by the hex
// of its bytes, and the last part becomes the file name, a digest taken with the device. "a/b.dat"
// gives folder "61" and a file named by the digest of "b.dat" plus the device. Without a dot in
// the key the last part is a folder too and the path ends in a slash, which BorraLoDelNino uses to
// find the folder of a prefix.
SaveOpenPlayerData::Ubicacion SaveOpenPlayerData::Ubicar(const std::string& key, Alcance alcance) {
    const std::filesystem::path data = CarpetaDe(alcance);
    std::vector<std::string> folders;
    std::string segment;
    bool dot = false;
    for (char c : perico::TextCase::lower(key)) {
        if (c == '/') {
            folders.push_back(segment);
            segment.clear();
            continue;
        }
        segment.push_back(c);
        dot = dot || c == '.';
    }
    std::string fileName;
    if (dot)
        fileName = TextToExadecimal(segment + DeviceInfo(), true);
    else
        folders.push_back(segment);
    std::string folderPath;
    for (std::size_t i = 0; i < folders.size(); ++i)
        folderPath += (i ? "/" : "") + TextToExadecimal(folders[i], false);
    std::filesystem::path folder = data / storeRootName() / folderPath;
    // The separator is added only when there are folders; a key without slashes puts its file
    // directly under the store's root.
    if (!folders.empty()) folderPath += "/";
    return {folder, data.string() + "/" + storeRootName() + "/" + folderPath + fileName};
}

// A record's location depends only on the key, the data folder, the child and the
// device, and computing it takes a digest: it is computed once per key while those
// stay the same.
const SaveOpenPlayerData::Ubicacion& SaveOpenPlayerData::UbicacionDeRegistro(const std::string& key) {
    const std::string& data = Platform::current().dataFolder().personPath().native();
    std::string device = DeviceInfo();
    // The child's folder and the device both go into a path, so a change of either drops all
    // entries at once. Without this, the next child would read and write the previous child's
    // files.
    if (ubicaciones.carpetaDeDatos != data || ubicaciones.dispositivo != device)
        ubicaciones = {data, device, {}};
    auto known = ubicaciones.porClave.find(key);
    if (known != ubicaciones.porClave.end()) return known->second;
    // Records always carry ".dat" here, so Ubicar gives them a file name. The scope is asked with
    // the bare key, as in GetFilePathInfo.
    Ubicacion ubicacion = Ubicar(key + ".dat", AlcanceDe(key));
    // Writers killed mid-write leave their temporaries behind; the first visit cleans them up.
    perico::StaleTemporaries::removeOnce(ubicacion.carpeta);
    return ubicaciones.porClave.emplace(key, std::move(ubicacion)).first->second;
}

// Folder names are the plain hex of the bytes, file names the hex of a digest, 64 digits whatever
// the length of the text. Lowering first makes "Ab" and "ab" one name, "6162" as a folder, so keys
// that differ only in case share a record.
std::string SaveOpenPlayerData::TextToExadecimal(const std::string& text, bool isCryptFile) {
    std::string lower = perico::TextCase::lower(text);
    return upperHex(isCryptFile ? SHA256_KeyGenerator(lower) : perico::Utf8::asciiBytes(lower));
}

std::string SaveOpenPlayerData::DeviceInfo() {
    return Platform::current().device().identity();
}

// Gives 32 bytes. Letter case is dropped here as well, so seeds that differ only in case give the
// same bytes.
std::vector<std::uint8_t> SaveOpenPlayerData::SHA256_KeyGenerator(const std::string& text) {
    auto digest = perico::Sha256::digest(perico::TextCase::lower(text));
    return {digest.begin(), digest.end()};
}

// Encrypted values.

std::vector<std::uint8_t> SaveOpenPlayerData::CustomKeyIVGenerator(const std::string& rawKey,
                                                                   int returnSize) {
    std::vector<std::uint8_t> digest = SHA256_KeyGenerator(rawKey);
    std::size_t count = returnSize > 0 ? static_cast<std::size_t>(returnSize) : 0;
    // The inner max avoids a division by zero when no bytes are wanted; the outer one keeps the
    // stride at 1 when more than 32 are, so that the walk still advances.
    std::size_t stride = std::max<std::size_t>(digest.size() / std::max<std::size_t>(count, 1), 1);
    std::vector<std::uint8_t> out;
    out.reserve(count);
    for (std::size_t i = 0, at = 0; i < count; ++i) {
        out.push_back(digest[at]);
        at += stride;
        // Testing for equality is enough: up to 32 bytes the stride times the count never exceeds
        // 32, and beyond that the stride is 1, so the index cannot jump over the end.
        if (at == digest.size()) at = 0;
    }
    return out;
}

std::string SaveOpenPlayerData::NombrePreferencia(const std::string& name) {
    return TextToExadecimal(DeviceInfo() + name + ".dat", true);
}

std::string SaveOpenPlayerData::RutaCifradaAntigua(const std::string& name) {
    // This goes through GetFilePathInfo, so even a check for the older file creates its folder.
    return GetFilePathInfo("cdata/" + DeviceInfo() + name + ".dat");
}

// Does both directions. Encrypting writes the preference and returns an empty string; decrypting
// returns the clear text, or an empty string when neither form is stored. Key and initialisation
// vector are derived from a seed, so both directions must build it in the same way.
std::string SaveOpenPlayerData::CryptDecrypString(const std::string& name, bool encrypt,
                                                  const std::string& dataIn) {
    auto clear = [](const std::vector<std::uint8_t>& bytes) {
        return std::string(bytes.begin(), bytes.end());
    };
    if (encrypt) {
        std::string preference = NombrePreferencia(name);
        std::string seed = preference + DeviceInfo();
        auto cipher =
            perico::TripleDes::encrypt(CustomKeyIVGenerator(seed, perico::TripleDes::keySize),
                                       CustomKeyIVGenerator(seed, perico::TripleDes::ivSize), utf8(dataIn));
        // The cipher is raw bytes and the preference holds text, hence Base64.
        PreferenciasDe(name).setString(preference, perico::Base64::encode(cipher));
        return {};
    }
    std::string older = RutaCifradaAntigua(name);
    // An older file is preferred to the preference, so it hides a newer value until
    // SetEncryptedString deletes it.
    if (perico::FileSystem::isFile(older)) {
        // The older form is seeded with the file's whole path, the newer one with the preference
        // name; mixing them up would give the wrong key.
        std::string seed = older + DeviceInfo();
        auto cipher = perico::FileSystem::readBytes(older).value_or(std::vector<std::uint8_t>{});
        return clear(perico::TripleDes::decrypt(CustomKeyIVGenerator(seed, perico::TripleDes::keySize),
                                                CustomKeyIVGenerator(seed, perico::TripleDes::ivSize),
                                                cipher));
    }
    std::string preference = NombrePreferencia(name);
    auto stored = PreferenciasDe(name).get(preference);
    if (!stored) return {};
    std::string seed = preference + DeviceInfo();
    return clear(perico::TripleDes::decrypt(CustomKeyIVGenerator(seed, perico::TripleDes::keySize),
                                            CustomKeyIVGenerator(seed, perico::TripleDes::ivSize),
                                            perico::Base64::decode(*stored)));
}

void SaveOpenPlayerData::EncryptString(const std::string& key, const std::string& data) {
    CryptDecrypString(key, true, data);
}

std::string SaveOpenPlayerData::DecryptString(const std::string& key) {
    try {
        return CryptDecrypString(key, false, {});
    } catch (const perico::CryptoError& error) {
        // The warning is filed under the preference name, which is what SetEncryptedString removes
        // from the set. The caller gets the same empty string as for a value that was never
        // stored.
        AvisarDanado(key, NombrePreferencia(key), error.what());
        return {};
    }
}

void SaveOpenPlayerData::SetEncryptedString(const std::string& key, const std::string& data) {
    // Older files could have the text of a companion value added to their name, so that text is
    // needed to find them. Without a companion the name is the key alone.
    std::string companion = DecryptString(key + std::string(ClavesGuardado::sufijoFechaCreacion));
    std::string older = RutaCifradaAntigua(key + companion);
    // The new value goes in first: if that fails, the older file still holds the old one.
    EncryptString(key, data);
    danadosAvisados.erase(NombrePreferencia(key));
    // Left in place, the older file would still be found first and the value just written would
    // not be seen.
    if (perico::FileSystem::isFile(older)) perico::FileSystem::deleteFile(older);
    Emitir(key, "encrypted");
}

std::string SaveOpenPlayerData::GetDecryptedString(const std::string& key, const std::string& defaultValue) {
    std::string companion = DecryptString(key + std::string(ClavesGuardado::sufijoFechaCreacion));
    // The longer name is used only if its file exists; otherwise the plain key is read, which
    // again looks for an older file before the preference.
    std::string name =
        perico::FileSystem::isFile(RutaCifradaAntigua(key + companion)) ? key + companion : key;
    std::string value = DecryptString(name);
    // Absent, damaged and stored-as-empty cannot be told apart here, and all three give the
    // default.
    return value.empty() ? defaultValue : value;
}

// A child's values.

std::set<std::filesystem::path> SaveOpenPlayerData::ArchivosDeLaFamilia() {
    std::set<std::filesystem::path> archivos;
    // Encrypted entries are left out because they are kept as preferences, not as record files.
    for (const TablaDeClaves::Entrada& entrada : TablaDeClaves::Fijas())
        if (entrada.alcance == Alcance::Familia && entrada.tipo != "encrypted")
            archivos.insert(std::filesystem::path(UbicacionDeRegistro(std::string(entrada.nombre)).archivo)
                                .lexically_normal());
    // Both ends of the range are included, with one record for each table.
    for (int tabla = ClavesGuardado::primeraTabla; tabla <= ClavesGuardado::ultimaTabla; ++tabla)
        archivos.insert(
            std::filesystem::path(UbicacionDeRegistro(ClavesGuardado::TablaBloqueada(tabla)).archivo)
                .lexically_normal());
    // The paths are normalised so that they compare equal to those met in the directory walk of
    // BorraLoDelNino.
    return archivos;
}

// Erases the values of whichever child the data folder points at, so the caller must choose the
// child first.
void SaveOpenPlayerData::BorraLoDelNino() {
    const perico::DataFolder& folder = Platform::current().dataFolder();
    if (folder.personPath() != folder.path()) {
        // A child with a separate folder shares it with nobody, so the whole tree can go; SaveData
        // creates it again when needed.
        perico::FileSystem::deleteTree(folder.personPath());
        danadosAvisados = {};
        return;
    }
    // The child kept in the data folder itself: the family's records and the
    // recordings' folders stay, every other record goes.
    const std::set<std::filesystem::path> familia = ArchivosDeLaFamilia();
    std::set<std::filesystem::path> carpetasDeLaFamilia;
    // A prefix ending in a slash stands for a folder. The slash is cut off because Ubicar would
    // otherwise add an empty last part.
    for (const TablaDeClaves::Prefijo& prefijo : TablaDeClaves::Prefijos())
        if (prefijo.alcance == Alcance::Familia && prefijo.comienzo.ends_with('/'))
            carpetasDeLaFamilia.insert(
                Ubicar(std::string(prefijo.comienzo.substr(0, prefijo.comienzo.size() - 1)), Alcance::Familia)
                    .carpeta.lexically_normal());
    // Paths are gathered first and deleted after the walk, so that the directories do not change
    // under the iterator.
    std::vector<std::filesystem::path> delNino;
    const std::filesystem::path registros = folder.path() / storeRootName();
    // With an error code, a store that has no root folder yet gives an empty walk instead of an
    // exception.
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(registros, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::filesystem::path path = it->path().lexically_normal();
        // Not entering the folder spares all that is in it, without having to know the names of
        // its files.
        if (it->is_directory() && carpetasDeLaFamilia.count(path))
            it.disable_recursion_pending();
        else if (it->is_regular_file() && !familia.count(path))
            delNino.push_back(path);
    }
    for (const std::filesystem::path& path : delNino)
        perico::FileSystem::deleteFile(path.string());
    // Encrypted values are not found by walking the record files, so each is deleted by name,
    // together with its companion.
    for (const TablaDeClaves::Entrada& entrada : TablaDeClaves::Fijas())
        if (entrada.alcance == Alcance::Nino && entrada.tipo == "encrypted")
            for (const std::string& name :
                 {std::string(entrada.nombre),
                  std::string(entrada.nombre) + std::string(ClavesGuardado::sufijoFechaCreacion)})
                PreferenciasDe(name).deleteKey(NombrePreferencia(name));
    // The erased records may be written and damaged anew, so earlier warnings no longer count.
    danadosAvisados = {};
}
