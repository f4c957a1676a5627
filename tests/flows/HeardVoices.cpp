/*
 * Turns the events file of a run into time spans of speech and checks that chosen voices overlap
 * no other. The data goes from heard, which keeps the sound and silence events in file order, to
 * voices, which gives each spoken clip an end, and on to expectHeardAlone, which compares the
 * spans in pairs.
 */
#include "tests/flows/HeardVoices.h"

#include "Scenes/Common/Sounds.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "platform/audio/AudioClip.h"
#include "tests/support/AppRun.h"

#include <gtest/gtest.h>

namespace perico::test::heard {

std::vector<Heard> heard(const std::filesystem::path& events) {
    std::vector<Heard> all;
    for (const auto& event : test::readEvents(events)) {
        const std::string type = event.value("type", "");
        if (type == "sound" || type == "silence") all.push_back({type, event["clip"], event["time"]});
    }
    return all;
}

float lengthOf(const std::string& otherSound) {
    return Sounds::voice(VozIncorporada(VocesDelCurso::carpetaOtrosSonidos, otherSound))->length();
}

std::vector<Stretch> voices(const std::vector<Heard>& all) {
    static const std::set<std::string> effects = {"musica", "boton", "toque", "acierto", "error", "moneda"};
    std::vector<Stretch> stretches;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Heard& h = all[i];
        if (h.type != "sound" || effects.count(h.clip)) continue;
        // Half a minute stands in as the length when neither folder has a file for the clip.
        double end = h.time + 30;
        for (const std::string& folder :
             {VocesDelCurso::carpetaOtrosSonidos, VocesDelCurso::carpetaSilabas}) {
            const VozIncorporada voice(folder, h.clip);
            if (std::filesystem::exists(voice.archivo())) end = h.time + Sounds::voice(voice)->length();
        }
        // The end can only shrink here: a clip started at 2 s and lasting 3 s ends at 5, or at 3.5
        // if it is silenced then.
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (all[j].clip == h.clip && all[j].time < end) end = all[j].time; // cut off or restarted
        stretches.push_back({h.clip, h.time, end});
    }
    return stretches;
}

void expectHeardAlone(const std::vector<Heard>& all, const std::set<std::string>& ours) {
    const auto stretches = voices(all);
    for (const Stretch& mine : stretches) {
        if (!ours.count(mine.clip)) continue;
        for (const Stretch& other : stretches) {
            // Compared by address, so another utterance of the same clip still counts as another
            // voice.
            if (&other == &mine) continue;
            const bool overlap = other.from < mine.to - 1e-6 && mine.from < other.to - 1e-6;
            EXPECT_FALSE(overlap) << "'" << mine.clip << "' at " << mine.from << " s and '" << other.clip
                                  << "' at " << other.from << " s are heard together";
        }
    }
}

} // namespace perico::test::heard
