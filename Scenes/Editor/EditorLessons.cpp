#include "Scenes/Editor/EditorLessons.h"

#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/CrearEditarLecciones/EditLessonManager.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <set>

namespace {

std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

// One line under the button's title, in letters an upright phone's band still shows
// large enough to read.
std::string shortened(const std::string& text) {
    constexpr std::size_t longest = 17;
    if (perico::Utf8::length(text) <= longest) return text;
    return perico::Utf8::substring(text, 0, longest - 1) + "…";
}

// Shorter names first: other sound k takes slot k, and the wide boxes of words
// and sentences come after the five small ones.
std::vector<std::string> shortestFirst(std::vector<std::string> names) {
    // A stable sort keeps names of equal length in the order they came.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return perico::Utf8::length(a) < perico::Utf8::length(b);
    });
    return names;
}

// The syllables the tests say that no lesson has among its five, in course order:
// without a page of their own a parent could never record them, and a test would
// speak them in the built-in voice beside the parent's.
std::vector<std::string> looseSyllables(const BibliotecaDeContenido& course) {
    std::set<std::string> inLessons;
    for (const auto& planet : course.planetas())
        for (const auto& lesson : planet.lecciones())
            inLessons.insert(lesson.silabas().begin(), lesson.silabas().end());
    std::vector<std::string> loose;
    for (const auto& planet : course.planetas())
        for (const auto& lesson : planet.lecciones())
            for (const auto& syllable : LessonsInfo::SilabasQueDice(lesson))
                if (inLessons.insert(syllable).second) loose.push_back(syllable);
    return loose;
}

} // namespace

std::vector<EditorLessons::Entry> EditorLessons::from(const BibliotecaDeContenido& course) {
    std::vector<Entry> entries;
    for (const auto& planet : course.planetas())
        for (const auto& lesson : planet.lecciones())
            entries.push_back(
                {lesson.titulo(), joined(lesson.silabas(), " "), LessonsInfo::DeLeccion(lesson)});
    for (auto& group : OtrosSonidos::enPartes(looseTitle, looseSyllables(course), EditLessonManager::slots))
        entries.push_back({group.titulo, shortened(joined(group.nombres, " ")),
                           LessonsInfo::DeSilabasSueltas(group.nombres)});
    for (auto& group : OtrosSonidos::enGrupos(course, EditLessonManager::slots)) {
        std::vector<std::string> names = shortestFirst(group.nombres);
        std::vector<std::string> read;
        for (const auto& name : names)
            read.push_back(OtrosSonidos::comoSeLee(name));
        entries.push_back({group.titulo, shortened(joined(read, ", ")), LessonsInfo::DeOtrosSonidos(names)});
    }
    return entries;
}
