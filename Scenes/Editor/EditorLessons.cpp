#include "Scenes/Editor/EditorLessons.h"

#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/CrearEditarLecciones/EditLessonManager.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace {

std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

// One line under the button's title.
std::string shortened(const std::string& text) {
    constexpr std::size_t longest = 30;
    if (perico::Utf8::length(text) <= longest) return text;
    return perico::Utf8::substring(text, 0, longest - 1) + "…";
}

// Shorter names first: other sound k takes slot k, and the wide boxes of words
// and sentences come after the five small ones.
std::vector<std::string> shortestFirst(std::vector<std::string> names) {
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return perico::Utf8::length(a) < perico::Utf8::length(b);
    });
    return names;
}

} // namespace

std::vector<EditorLessons::Entry> EditorLessons::from(const BibliotecaDeContenido& course) {
    std::vector<Entry> entries;
    for (const auto& planet : course.planetas())
        for (const auto& lesson : planet.lecciones())
            entries.push_back({lesson.titulo(), joined(lesson.silabas(), " "), LessonsInfo::DeLeccion(lesson)});
    for (auto& group : OtrosSonidos::enGrupos(course, EditLessonManager::slots)) {
        std::vector<std::string> names = shortestFirst(group.nombres);
        std::vector<std::string> read;
        for (const auto& name : names)
            read.push_back(OtrosSonidos::comoSeLee(name));
        entries.push_back({group.titulo, shortened(joined(read, ", ")), LessonsInfo::DeOtrosSonidos(names)});
    }
    return entries;
}
